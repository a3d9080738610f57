#pragma once
// A database value as the text the program keeps (an imported barcode value or user text). The forms
// are fixed and never follow the user's locale, so one column gives the same texts on every machine:
//
//   VT_EMPTY, VT_NULL            empty text
//   VT_UI1, VT_I2, VT_I4, VT_INT,
//   VT_UI4                       decimal digits, '-' before a negative number: "-42"
//   VT_BOOL                      "True" or "False"
//   VT_R4, VT_R8                 the shortest text that reads back as the same number of that size,
//                                with '.' and, where that is shorter, an exponent: "0.1", "1e+21", "-0",
//                                "inf", "nan"
//   VT_CY                        the amount with four decimals: "12.5000", "-0.0001"
//   VT_DECIMAL                   every digit at the value's own scale: "12.3400"
//   VT_DATE                      ISO 8601: "2024-02-29" at midnight, "2024-02-29T13:45:06" with a
//                                time, ".500" after the seconds when there are milliseconds; a time of
//                                day 0 (30 December 1899) alone, as a time column gives it: "13:45:06"
//   VT_BSTR                      the text itself
//
// A date outside the years 100 to 9999 throws Error with DISP_E_OVERFLOW, a type without a text form
// DISP_E_TYPEMISMATCH.

#include "platform/ado/variant.h"

#include <QString>
#include <string>

namespace ado {

QString VariantText(const Variant& v);
// The same text in Windows-1252, '?' for a character that the code page cannot hold.
std::string TextFromVariant(const Variant& v);

} // namespace ado
