/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, the search for
 * the first character that the code page cannot hold, and the rounding of MulDiv. The cases stand
 * in tables, and most loops print the input of a row that fails.
 */
#include "platform/codepage.h"
#include "platform/wintypes.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripsEveryDefinedByte)
{
    // Zero is left out. The loop also passes bytes that Windows-1252 leaves undefined, such as
    // 0x81, and these must come back unchanged too.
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
    // This character takes two UTF-16 units but must give one question mark, not two.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("\U0001F600")), "?");
}

TEST(CodePage, FirstNonAnsiNamesTheFirstCharacterThatWouldBeLost)
{
    struct Case { QString text; qsizetype index; QString character; };
    const Case cases[] = {
        {QString::fromUtf8("M\u00FCller \u20AC \u201Cok\u201D"), -1, {}},  // ü, €, curly quotes: all held
        {QString(), -1, {}},
        {QString::fromUtf8("ab\u0416c\u0416"), 2, QString::fromUtf8("\u0416")},  // Cyrillic Zhe
        {QString::fromUtf8("\u0395\u03BB"), 0, QString::fromUtf8("\u0395")},      // Greek Epsilon
        {QString::fromUtf8("x\u4E2D"), 1, QString::fromUtf8("\u4E2D")},            // CJK
        {QString::fromUtf8("1\U0001F600"), 1, QString::fromUtf8("\U0001F600")},    // outside the BMP: both halves
        {QString(QChar(0x81)), -1, {}},  // an undefined byte's C1 control round-trips, so it is kept
    };
    for (const auto& c : cases) {
        qsizetype i = FirstNonAnsi(c.text);
        EXPECT_EQ(i, c.index) << c.text.toStdString();
        // With nothing lost, i is -1, and NonAnsiCharacterAt must answer that with an empty
        // string.
        EXPECT_EQ(NonAnsiCharacterAt(c.text, i), c.character) << c.text.toStdString();
    }
}

TEST(WinTypes, MulDivRoundsHalfAwayFromZero)
{
    // 11 x 96 / 72 = 14.67 gives 15, and -5 / 2 = -2.5 gives -3. A zero divisor or a result too
    // large for int gives -1, but a product beyond 32 bits is fine while the quotient fits, as in
    // the last row.
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {12, 96, 72, 16}, {11, 96, 72, 15}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3},
        {7, 1, 0, -1}, {0x7FFFFFFF, 2, 1, -1}, {100000, 100000, 100000, 100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}
