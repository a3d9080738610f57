/*
 * Checks COleDateTime in both directions: day numbers formatted as text, and calendar parts turned
 * into a day number. The status set on the way decides whether Format gives a date, an empty
 * string or an error text.
 */
#include "framework/oledatetime.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    ado::DATE dt;
    const char* text;
};

// GoogleTest finds this overload by argument type and shows the expected text as the parameter's
// value instead of its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.text;
}

class OleDateTimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(OleDateTimeFormat, DaysSinceTheLastDayOf1899)
{
    // Seconds round to the nearest: a tenth of a second short of day 2 prints as midnight of day
    // 2.
    EXPECT_EQ(COleDateTime(GetParam().dt).Format("%Y-%m-%d %H:%M:%S"), GetParam().text);
}

// 36526 is 1 January 2000; before day 0 the fraction still counts forward from midnight.
INSTANTIATE_TEST_SUITE_P(Dates, OleDateTimeFormat,
                         ::testing::Values(FormatCase{0.0, "1899-12-30 00:00:00"}, FormatCase{36526.5, "2000-01-01 12:00:00"},
                                           FormatCase{-1.25, "1899-12-29 06:00:00"}, FormatCase{-0.5, "1899-12-30 12:00:00"},
                                           FormatCase{2.0 - 0.1 / 86400, "1900-01-01 00:00:00"},
                                           FormatCase{36526.0 + 0.4 / 86400, "2000-01-01 00:00:00"},
                                           FormatCase{2958465.0, "9999-12-31 00:00:00"}, FormatCase{-657434.0, "100-01-01 00:00:00"}));

TEST(OleDateTime, FromItsParts)
{
    COleDateTime time(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(time.GetStatus(), COleDateTime::valid);
    // 1 January 2024 is 36526 + 24 * 365 + 6 leap days = 45292; 59 days on is 45351.
    EXPECT_DOUBLE_EQ(time.m_dt, 45351.0 + (13 * 3600 + 45 * 60 + 30) / 86400.0);
    EXPECT_EQ(time.Format("%d/%m/%y %H.%M"), "29/02/24 13.45");
    for (COleDateTime bad : {COleDateTime(2023, 2, 29, 0, 0, 0), COleDateTime(99, 1, 1, 0, 0, 0), COleDateTime(2000, 1, 1, 24, 0, 0)})
        EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
}

TEST(OleDateTime, NullAndInvalidValues)
{
    COleDateTime time(36526.0);
    time.SetStatus(COleDateTime::null);
    EXPECT_EQ(time.Format("%Y"), "");
    time.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(time.Format("%Y"), "Invalid DateTime");
    EXPECT_EQ(COleDateTime(1e9).Format("%Y"), "Invalid DateTime");
    EXPECT_EQ(COleDateTime(36526.0).Format(""), "");
}

} // namespace
