#pragma once
// The automation VARIANT as the database layer passes values: a type tag and the value in the slot the
// tag names. Only the types that the database wrappers read and write exist here.

#include "platform/wintypes.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace ado {

using VARTYPE = std::uint16_t;
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_DECIMAL = 14,
    VT_UI1 = 17,
    VT_UI4 = 19,
    VT_INT = 22,
};

// Days since 30 December 1899; the time of day is the fraction, counted forward from midnight also
// for days before that date (-1.25 is 29 December 1899, 06:00).
using DATE = double;

using VARIANT_BOOL = std::int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Currency: the amount times 10000.
struct CY {
    std::int64_t int64;
};

// A 96-bit unsigned mantissa, a power-of-ten scale (0 to 28) and a sign byte.
struct DECIMAL {
    WORD wReserved = 0;
    BYTE scale = 0;
    BYTE sign = 0;
    ULONG Hi32 = 0;
    std::uint64_t Lo64 = 0;
};
constexpr BYTE DECIMAL_NEG = 0x80;

class Variant {
public:
    Variant() = default;
    explicit Variant(std::int16_t iValue) : vt(VT_I2) { iVal = iValue; }
    explicit Variant(BYTE bValue) : vt(VT_UI1) { bVal = bValue; }
    // VT_I4 or VT_INT.
    explicit Variant(LONG lValue, VARTYPE vtType = VT_I4);
    explicit Variant(ULONG ulValue) : vt(VT_UI4) { ulVal = ulValue; }
    explicit Variant(bool bValue) : vt(VT_BOOL) { boolVal = bValue ? VARIANT_TRUE : VARIANT_FALSE; }
    explicit Variant(float fValue) : vt(VT_R4) { fltVal = fValue; }
    // VT_R8 or VT_DATE.
    explicit Variant(double dValue, VARTYPE vtType = VT_R8);
    explicit Variant(CY cyValue) : vt(VT_CY) { cyVal = cyValue; }
    explicit Variant(const DECIMAL& decValue) : vt(VT_DECIMAL), decVal(decValue) {}
    explicit Variant(const QString& strValue) : vt(VT_BSTR), bstrVal(strValue) {}
    // A pointer would silently become a boolean.
    Variant(const char*) = delete;

    static Variant Null();

    void Clear();
    bool operator==(const Variant& other) const;

    VARTYPE vt = VT_EMPTY;
    // One slot for the scalar types, as in the automation VARIANT, so that a reader may take the bytes
    // of a slot written as another type; the bytes a type does not use stay 0.
    union {
        std::uint64_t llSlot = 0;
        std::int16_t iVal;
        BYTE bVal;
        LONG lVal;
        LONG intVal;
        ULONG ulVal;
        VARIANT_BOOL boolVal;
        float fltVal;
        double dblVal;
        DATE date;
        CY cyVal;
    };
    DECIMAL decVal;
    QString bstrVal;
};

// The calendar time of a DATE, to the millisecond; invalid when the date lies outside the years 100 to
// 9999.
QDateTime DateTimeFromDate(DATE dtValue);
DATE DateFromDateTime(const QDateTime& dtValue);

} // namespace ado
