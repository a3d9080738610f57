#include "barcode/barcodefactory.h"
#include "barcode/code11.h"

#include "support/decode.h"
#include "symbolrow.h"

#include <gtest/gtest.h>

namespace {

CBarCodeCode11 Code11(const std::string& value, int align = 0)
{
    return symbolrow::Linear<CBarCodeCode11>(value, align);
}

constexpr int kZintCode11 = 1;

} // namespace

TEST(CBarCodeCode11, PatternsOfTheWidthTable)
{
    // Narrow elements one module, wide two, and the one-module gap after each character.
    const std::pair<int, const char*> cases[] = {
        {0, "bsbsbbs"},   {1, "bbsbsbbs"}, {3, "bbssbsbs"}, {7, "bsbssbbs"}, {9, "bbsbsbs"},
        {CBarCodeCode11::MINUS, "bsbbsbs"}, {10, ""}, {-1, ""}, {'0', ""}, {44, ""}, {46, ""},
    };
    for (auto [value, pattern] : cases)
        EXPECT_EQ(CBarCodeCode11::GetCharPattern(value), pattern) << value;
}

TEST(CBarCodeCode11, CheckCharactersOfTheStandard)
{
    // 10 stands for the check character drawn as the minus sign.
    struct Case {
        const char* value;
        int c, k;
    } cases[] = {
        {"123-45", 5, 2}, // 5 + 8 + 30 + 12 + 10 + 6 = 71 = 5 mod 11; 101 = 2 mod 11
        {"1", 1, 3},
        {"18", 10, 7},
        {"0", 0, 0},
        {"7", 7, 10},
        {"93", 10, 10},
        {"-", 10, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CBarCodeCode11 code = Code11(c.value);
        EXPECT_EQ(code.CalcCheckDigitC(), c.c);
        EXPECT_EQ(code.CalcCheckDigitK(), c.k);
    }
}

TEST(CBarCodeCode11, ModulesMatchZintWithBothCheckCharacters)
{
    // Among them values whose C, K or both are 10 and a value longer than ten characters, where some
    // encoders leave K out.
    const char* values[] = {"123-45", "1", "18", "7", "93", "-", "0123456789", "12345678901", "0"};
    for (const char* value : values)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(testing::Message() << value << " zoom " << zoom << " align " << align);
            CBarCodeCode11 code = Code11(value, align);
            QImage image = RenderLabel(code, CSize(1000, 200), 40, zoom);
            const std::string expected = symbolrow::ZintPattern(kZintCode11, value);
            ASSERT_FALSE(expected.empty());
            const int module = int(float(code.nModuleWidth) * zoom);
            ASSERT_GT(module, 1);
            EXPECT_EQ(symbolrow::WithoutTrailingSpace(symbolrow::Modules(image, module, int(expected.size()) + 1)),
                      expected);
        });
}

TEST(CBarCodeCode11, ModuleWidthAndStartOfTheWholeSymbol)
{
    // 123-45 with C 5 and K 2: 6 characters and two checks, 63 modules, and 2 x 8 for start and stop; 79
    // modules of (1000 - 4 x 25) / 79 = 11. Centred: 40 + (1000 - 79 x 11) / 2 = 105.5.
    struct Case {
        int align, firstDark;
    } cases[] = {{0, 40 + 25}, {1, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        CBarCodeCode11 code = Code11("123-45", c.align);
        QImage image = RenderLabel(code, CSize(1000, 200));
        EXPECT_EQ(code.nModuleWidth, 11);
        EXPECT_EQ(FirstDark(image, linearimage::BarRow(image)), c.firstDark);
    }
}

TEST(CBarCodeCode11, EmptyValueDrawsNothing)
{
    CBarCodeCode11 code = Code11("");
    code.strUserField1 = "shown only with a value";
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(800, 200))));
}

TEST(CBarCodeCode11, CharactersWithoutSymbolLeaveNoTraceInTheBars)
{
    // '1x' weighs x as its code less that of 0 (72): C = (72 + 2) mod 11 = 8, K over 1x8 = (8 + 144 + 3)
    // mod 11 = 1. Drawn: start, 1, 8, 1, stop = 8 + 8 + 8 + 8 + 8 = 40 modules of 900 / 40 = 22.
    CBarCodeCode11 code = Code11("1x");
    EXPECT_EQ(code.CalcCheckDigitC(), 8);
    EXPECT_EQ(code.CalcCheckDigitK(), 1);
    QImage image = RenderLabel(code, CSize(1000, 200));
    EXPECT_EQ(code.nModuleWidth, 22);
    EXPECT_EQ(symbolrow::Modules(image, 22, 40), "bsbbssbs" "bbsbsbbs" "bbsbssbs" "bbsbsbbs" "bsbbssbs");
}

TEST(CBarCodeCode11, ClassAndFactory)
{
    auto code = CreateBarCode(SYM_CODE11);
    ASSERT_NE(dynamic_cast<CBarCodeCode11*>(code.get()), nullptr);
    EXPECT_EQ(code->GetClassFlag(), TRUE);
    EXPECT_EQ(code->CheckSize(1, 1), 2);
    EXPECT_EQ(static_cast<CBarCodeCode11*>(code.get())->nModuleWidth, 100);
}
