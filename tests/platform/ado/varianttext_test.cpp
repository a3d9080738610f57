/*
 * Checks the one fixed text that TextFromVariant gives a value, whatever the default locale, and
 * the errors it raises when a value has none. A table pairs values with their expected text, and
 * one parameterised body compares each row under a German locale. The failing inputs have a test
 * of their own, where AdoErrorOf yields an error code to compare.
 */
#include "platform/ado/varianttext.h"

#include "support/adoerrorof.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using namespace ado;

namespace {

// 2024-02-29 is OLE day 45351 (days since 1899-12-30); 13:45:06 is 49506 seconds into the day.
constexpr double kLeapDay = 45351.0;
constexpr double kSeconds = 86400.0;

Variant Date(double d)
{
    return Variant(d, VT_DATE);
}

// The value is (hi x 2^64 + lo) / 10^scale with the sign kept apart, so lo 5, scale 3 and
// bNegative give -0.005.
DECIMAL Decimal(std::uint64_t lo, BYTE scale, bool bNegative = false, ULONG hi = 0)
{
    DECIMAL dec;
    dec.Lo64 = lo;
    dec.Hi32 = hi;
    dec.scale = scale;
    dec.sign = bNegative ? DECIMAL_NEG : 0;
    return dec;
}

struct TextCase {
    const char* name;
    Variant value;
    std::string text; // Windows-1252
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class VariantText : public ::testing::TestWithParam<TextCase> {};

TEST_P(VariantText, FixedFormWhateverTheLocale)
{
    // A German locale would write a decimal comma and its own date order if the forms followed it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TextFromVariant(GetParam().value), GetParam().text);
    // The default locale is shared by the whole process, so it is set back for later tests;
    // EXPECT_EQ, unlike ASSERT_EQ, still reaches this line after a mismatch.
    QLocale::setDefault(QLocale::c());
}

// CY counts ten-thousandths, so 125000 is 12.5000. Before day zero the sign belongs to the day
// alone and the fraction still runs forward: -1.25 is one day back, then 0.25 of a day, 06:00. The
// Windows-1252 literal is split before its e, which would otherwise be read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Types, VariantText,
    ::testing::Values(
        TextCase{"empty", Variant(), ""}, TextCase{"null", Variant::Null(), ""},
        TextCase{"byte", Variant(BYTE(255)), "255"},
        TextCase{"short", Variant(std::int16_t(-32768)), "-32768"},
        TextCase{"long", Variant(LONG(std::numeric_limits<LONG>::min())), "-2147483648"},
        TextCase{"int", Variant(LONG(42), VT_INT), "42"},
        TextCase{"ulong", Variant(ULONG(4294967295u)), "4294967295"},
        TextCase{"true", Variant(true), "True"}, TextCase{"false", Variant(false), "False"},
        TextCase{"float", Variant(0.1f), "0.1"}, TextCase{"floatWhole", Variant(16777216.0f), "16777216"},
        TextCase{"double", Variant(0.1), "0.1"}, TextCase{"doubleThird", Variant(1.0 / 3.0), "0.3333333333333333"},
        TextCase{"doubleWhole", Variant(2.0), "2"}, TextCase{"doubleLarge", Variant(1e21), "1e+21"},
        TextCase{"doubleSmall", Variant(-1.5e-7), "-1.5e-07"}, TextCase{"negativeZero", Variant(-0.0), "-0"},
        TextCase{"currency", Variant(CY{125000}), "12.5000"}, TextCase{"currencyTiny", Variant(CY{-1}), "-0.0001"},
        TextCase{"currencyMin", Variant(CY{std::numeric_limits<std::int64_t>::min()}), "-922337203685477.5808"},
        TextCase{"decimal", Variant(Decimal(123400, 4)), "12.3400"},
        TextCase{"decimalNegative", Variant(Decimal(5, 3, true)), "-0.005"},
        TextCase{"decimalMax", Variant(Decimal(~std::uint64_t(0), 0, false, ~ULONG(0))),
                 "79228162514264337593543950335"},
        TextCase{"dateMidnight", Date(kLeapDay), "2024-02-29"},
        TextCase{"dateTime", Date(kLeapDay + 49506.0 / kSeconds), "2024-02-29T13:45:06"},
        TextCase{"dateMilliseconds", Date(kLeapDay + 49506.5 / kSeconds), "2024-02-29T13:45:06.500"},
        TextCase{"dayZero", Date(0.0), "1899-12-30"}, TextCase{"timeOnly", Date(0.75), "18:00:00"},
        TextCase{"beforeDayZero", Date(-1.25), "1899-12-29T06:00:00"},
        TextCase{"text", Variant(QString::fromUtf8("Gr\u00fc\u00dfe \u20ac")), "Gr\xfc\xdf" "e \x80"},
        TextCase{"textOutsideCodePage", Variant(QString::fromUtf8("\u0416")), "?"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(VariantTextErrors, DatesOutsideTheCalendarAndTypesWithoutText)
{
    EXPECT_EQ(AdoErrorOf([] { TextFromVariant(Date(1e10)); }), DISP_E_OVERFLOW);
    // 700000 days is some 1916 years, so this date falls before year 1.
    EXPECT_EQ(AdoErrorOf([] { TextFromVariant(Date(-700000.0)); }), DISP_E_OVERFLOW);
    Variant unknown;
    unknown.vt = 9; // VT_DISPATCH: no value the drivers give
    EXPECT_EQ(AdoErrorOf([&] { TextFromVariant(unknown); }), DISP_E_TYPEMISMATCH);
}

} // namespace
