/*
 * Checks CBarCodeUccEan128 at three levels: the check value as a number, the sequence of symbols,
 * and a rendered label read back by the ZXing decoder. A test sets nSubset (0, 1 or 2 for code
 * sets A, B and C), then passes the text to CalcCheckValue or stores it in strMsg and renders.
 * Rendering must leave both fields as they were.
 */
#include "barcode/code128symbol.h"
#include "barcode/ucc128.h"
#include "support/decode.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Check values worked by hand: start value + 1 * FNC1 (102) + each data symbol times 2, 3, ..., mod 103.
TEST(UccEan128, CheckValues)
{
    struct Case {
        std::string value;
        int subset;
        int check;
    } cases[] = {
        {"1234", 2, 24},             // 105 + 102 + 2*12 + 3*34
        {"12345", 2, 14},            // ... + 4*100 (CODE B) + 5*21 ('5' in B)
        {"0112345678901231", 2, 74}, // eight digit pairs
        {"(01)ABC", 1, 69},
        {"0012345", 0, 41},          // 103 + 102 + 2*16 + 3*16 + 4*17 + 5*18 + 6*19 + 7*20 + 8*21
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CBarCodeUccEan128 code;
        code.nSubset = c.subset;
        EXPECT_EQ(code.CalcCheckValue(c.value), c.check);
    }
    // Set A has no lower-case letters. -1 cannot be mistaken for a check value, which is a
    // remainder from 0 to 102.
    CBarCodeUccEan128 code;
    code.nSubset = 0;
    EXPECT_EQ(code.CalcCheckValue("a"), -1);
}

TEST(UccEan128, ParenthesesAreDataRightAfterFNC1)
{
    auto symbols = Code128Symbols("(01)ABC", 1, true);
    ASSERT_TRUE(symbols.has_value());
    // Start B, FNC1, then character code minus 32: '(' is 40 - 32 = 8. The sum 1099 mod 103 gives
    // the check value 69, and 106 is the stop symbol.
    EXPECT_EQ(*symbols, (std::vector<int>{104, 102, 8, 16, 17, 9, 33, 34, 35, 69, 106}));
}

TEST(UccEan128, DecodesAsGS1InEverySubset)
{
    // The 0xC7 literal is split because the hex escape would otherwise swallow the digits after
    // it.
    struct Case {
        std::string value;
        int subset;
    } cases[] = {
        {"0112345678901231", 2}, {"12345", 2}, {"1234", 2}, {"(01)ABC", 1}, {"10abc-1", 1},
        {"0012345", 0},          {"21ABC-123", 0}, {"01\xC7" "12345678901231", 0},
    };
    for (const auto& c : cases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << c.value << " zoom " << zoom << " align " << align);
            CBarCodeUccEan128 code;
            code.nSubset = c.subset;
            code.strMsg = c.value;
            code.eHorAlign = align;
            Decoded d = DecodeImage(RenderLabel(code, CSize(700, 220), 40, zoom), ZXing::BarcodeFormat::Code128);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.symbologyIdentifier, "]C1");
            std::string expected = c.value;
            std::erase(expected, '\xC7');
            EXPECT_EQ(d.bytes, expected);
            EXPECT_EQ(code.strMsg, c.value);
        });
}

TEST(UccEan128, OddDigitCountIsDrawnAsTypedEveryTime)
{
    CBarCodeUccEan128 code;
    code.nSubset = 2;
    code.strMsg = "12345";
    QImage first = RenderLabel(code, CSize(500, 200));
    // 12, 34, CODE B, 5: four data symbols, 11 * 4 + 50 modules.
    EXPECT_EQ(code.nModuleWidth, (500 - 2 * 12) / 94);
    // Drawing the same object again would expose a switch to set B that was written back into it.
    EXPECT_EQ(RenderLabel(code, CSize(500, 200)), first);
    EXPECT_EQ(code.strMsg, "12345");
    EXPECT_EQ(code.nSubset, 2);
}

TEST(UccEan128, ValuesItCannotEncodeDrawNothing)
{
    for (int ch = 207; ch <= 255; ++ch)
        for (int subset = 0; subset < 3; ++subset) {
            SCOPED_TRACE(::testing::Message() << "code " << ch << " subset " << subset);
            CBarCodeUccEan128 code;
            code.nSubset = subset;
            // The s suffix makes this a string; a plain literal plus a char would only move a
            // pointer.
            code.strMsg = "01"s + char(ch);
            EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(300, 150))));
            EXPECT_EQ(code.CalcCheckValue(code.strMsg), -1);
        }
}

} // namespace
