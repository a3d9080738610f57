#include "platform/codepage.h"
#include "platform/wintypes.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripsEveryDefinedByte)
{
    for (int c = 1; c < 256; ++c) {
        std::string s(1, char(c));
        EXPECT_EQ(ToAnsi(FromAnsi(s)), s) << c;
    }
}

TEST(CodePage, KnownCharacters)
{
    struct Case { const char* ansi; QString unicode; };
    const Case cases[] = {
        {"\x80", QString(QChar(0x20AC))},   // euro sign
        {"\xBD", QString(QChar(0x00BD))},   // one half, as in the paper names
        {"\x9F", QString(QChar(0x0178))},   // Y with diaeresis
        {"abc", QStringLiteral("abc")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromAnsi(c.ansi), c.unicode);
        EXPECT_EQ(ToAnsi(c.unicode), std::string(c.ansi));
    }
}

TEST(CodePage, UnrepresentableBecomesQuestionMark)
{
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a\u4E2Db")), "a?b");
    EXPECT_EQ(ToAnsi(QString::fromUtf8("\U0001F600")), "?");
}

TEST(WinTypes, MulDivRoundsHalfAwayFromZero)
{
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {12, 96, 72, 16}, {11, 96, 72, 15}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3},
        {7, 1, 0, -1}, {0x7FFFFFFF, 2, 1, -1}, {100000, 100000, 100000, 100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}
