/*
 * Checks Code 93 from both ends: rendered labels are decoded, compared module by module with zint
 * and measured in pixels, while the check characters, the full-ASCII mapping and the size
 * arithmetic are called directly. Most tests build their object with Code93(), draw it with
 * RenderLabel and then read nModuleWidth, which the drawing has set to suit the cell. The tests of
 * CheckSize, FitModuleWidth and CountSymbolChars need no drawing first.
 */
#include "barcode/code93.h"

#include "linearimage.h"

#include <gtest/gtest.h>

using namespace linearimage;

namespace {

using namespace std::string_literals;

CBarCodeCode93 Code93(const std::string& value, int align = 0)
{
    CBarCodeCode93 code;
    code.strMsg = value;
    code.eHorAlign = align;
    code.strUserField1.clear();
    code.strUserField2.clear();
    return code;
}

// Data characters, shifted characters of every class, and values long enough for both weight cycles.
const std::string kValues[] = {
    "TEST93",
    "CODE 93",
    "-. $/+%",
    "abc",
    "\x01\x1a\x1b\x1f !\"#&'()*,:;<?@[\\]^_`{|}~\x7f",
    "A\0B"s,
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
    "Hello, World! 0123",
};

} // namespace

TEST(CBarCodeCode93, DecodesToTheValueAtBothZoomsAndAlignments)
{
    for (const auto& value : kValues)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(testing::Message() << value << " zoom " << zoom << " align " << align);
            CBarCodeCode93 code;
            code.strMsg = value;
            code.eHorAlign = align;
            Decoded d = DecodeImage(RenderLabel(code, CSize(1600, 200), 40, zoom), ZXing::BarcodeFormat::Code93);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.bytes, value);
        });
}

TEST(CBarCodeCode93, ModulesAreThoseOfZint)
{
    for (const auto& value : kValues) {
        if (value.find('\0') != std::string::npos)
            continue; // a command line cannot carry it
        SCOPED_TRACE(value);
        std::vector<std::string> reference = ZintModules(25, value);
        ASSERT_EQ(reference.size(), 1u);
        CBarCodeCode93 code = Code93(value);
        const CSize cell(1600, 200);
        QImage image = RenderLabel(code, cell);
        // The control and punctuation value is the tightest: 29 shifted characters and a space
        // count 59, and (1600 - 160) / 9 / (59 + 4) truncates to 2.
        ASSERT_GE(code.nModuleWidth, 2);
        std::string modules =
            ReadModules(image, BarRow(image), 40 + cell.cx / 40, code.nModuleWidth, int(reference[0].size()));
        // ReadModules writes bars as b, zint writes them as 1.
        for (char& m : modules)
            m = m == 'b' ? '1' : '0';
        EXPECT_EQ(modules, reference[0]);
        // The comparison above covers just the modules zint reports; the dark span also catches a
        // bar drawn before or after them.
        EXPECT_EQ(DarkWidth(image, BarRow(image)), int(reference[0].size()) * code.nModuleWidth);
    }
}

TEST(CBarCodeCode93, CheckCharacters)
{
    // The standard's example TEST93: C = 41 (+), K = 6. Then the weight cycles: C weighs 1..20 from the
    // right, K 1..15 with C first.
    struct Case {
        // In the rows after the first a single 1 stands leftmost, so C equals that place's weight
        // and K is C plus the weight one place further on. These sums stay below 47, so no
        // reduction hides a wrong weight.
        std::vector<int> values;
        int c, k;
    } cases[] = {
        {{29, 14, 28, 29, 9, 3}, 41, 6},
        {[] { std::vector<int> v(21, 0); v[0] = 1; return v; }(), 1, 1 + 7},     // 21st weighs 1 in C, 22nd 7 in K
        {[] { std::vector<int> v(20, 0); v[0] = 1; return v; }(), 20, 20 + 6},   // 20th weighs 20 in C, 21st 6 in K
        {[] { std::vector<int> v(15, 0); v[0] = 1; return v; }(), 15, 15 + 1},   // 16th in K (C first) weighs 1
        {[] { std::vector<int> v(14, 0); v[0] = 1; return v; }(), 14, 15 + 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.size());
        // C comes first because K weighs it as the rightmost character. For TEST93 the C sum is
        // 464, which leaves 41 modulo 47; the K sum is 41 + 576 = 617, which leaves 6.
        int nC = CBarCodeCode93::CheckCharC(c.values);
        EXPECT_EQ(nC, c.c);
        EXPECT_EQ(CBarCodeCode93::CheckCharK(c.values, nC), c.k);
    }
}

TEST(CBarCodeCode93, ModuleWidthSymbolWidthAndPlacement)
{
    // TEST93 in a 2000-unit cell: ((2000 - 200) / 9) / (6 + 4) = 20; nine characters of 9 modules and the
    // ten-module stop; centred by 9 * 20 * 10.
    for (int align : {0, 1}) {
        CBarCodeCode93 code = Code93("TEST93", align);
        QImage image = RenderLabel(code, CSize(2000, 200));
        EXPECT_EQ(code.nModuleWidth, 20);
        EXPECT_EQ(code.nWideWidth, 50);
        const int y = BarRow(image);
        // Centring takes the symbol as 1800 wide, so the margin is (2000 - 1800) / 2 = 100,
        // although the bars span 1820 with the stop's tenth module.
        EXPECT_EQ(FirstDark(image, y), align ? 40 + 100 : 40 + 50);
        EXPECT_EQ(DarkWidth(image, y), 91 * 20);
        EXPECT_EQ(code.strCaption, "TEST93");
    }
}

TEST(CBarCodeCode93, SymbolCharacterCount)
{
    struct Case {
        std::string value;
        // Data characters without start, stop and check characters; a shifted character counts as
        // two, a code above 127 as none.
        int count;
    } cases[] = {{"TEST93", 6}, {"abc", 6}, {"$/+%", 4}, {"\x7f", 2}, {"A\xE9\x80\xFF", 1}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Code93(c.value).CountSymbolChars(), c.count) << c.value;
}

TEST(CBarCodeCode93, CodesAbove127NeverReachTheTables)
{
    for (int code = 128; code < 256; ++code) {
        // Started at 0, itself a character value, so that the -1 must come from the call.
        int first = 0, second = 0;
        CBarCodeCode93::MapFullAscii(char(code), first, second);
        EXPECT_EQ(first, -1) << code;
        EXPECT_EQ(second, -1) << code;
    }
    CBarCodeCode93 code = Code93("A\xE9" "b");
    Decoded d = DecodeImage(RenderLabel(code, CSize(1000, 200)), ZXing::BarcodeFormat::Code93);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.bytes, "Ab");
    EXPECT_TRUE(CBarCodeCode93::GetCharPattern(49).empty());
    EXPECT_TRUE(CBarCodeCode93::GetCharPattern(-1).empty());
}

TEST(CBarCodeCode93, EmptyValueDrawsNothing)
{
    // Not built with Code93(), which would clear the user texts.
    CBarCodeCode93 code;
    code.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(800, 200))));
}

TEST(CBarCodeCode93, CheckSizeAndFitModuleWidth)
{
    // The smallest character is trunc(6 * 19 + 3 * 19 * 2.5) = 256; ABC counts 5 of them, 1280.
    CBarCodeCode93 code = Code93("ABC");
    EXPECT_EQ(code.CheckSize(1348, 10), 2);
    EXPECT_EQ(code.CheckSize(1347, 10), 1);
    // At 270 degrees the symbol runs along cy, so cx no longer matters: 1348 x 1347 fails on its
    // height.
    code.fRotation = 270.0f;
    EXPECT_EQ(code.CheckSize(10, 1348), 2);
    EXPECT_EQ(code.CheckSize(1348, 1347), 1);

    // AB: 9 * module * 6 against 19/20 of cx.
    struct Case {
        // At 500 the limit is 475: module 9 needs 486, module 8 needs 432 and fits, and the wide
        // width becomes 2.5 * 8 = 20. At 1000 the 540 fits at once and the wide width keeps its
        // initial 300. At 5 not even module 1 fits, which gives zeros.
        int module, cx;
        int fitted, wide, width;
    } cases[] = {{10, 1000, 10, 300, 540}, {10, 500, 8, 20, 432}, {10, 5, 0, 0, 0}};
    for (const auto& c : cases) {
        // A new object for each row, since FitModuleWidth overwrites both widths.
        CBarCodeCode93 ab = Code93("AB");
        ab.nModuleWidth = c.module;
        EXPECT_EQ(ab.FitModuleWidth(c.cx, 0), c.width) << c.cx;
        EXPECT_EQ(ab.nModuleWidth, c.fitted);
        EXPECT_EQ(ab.nWideWidth, c.wide);
    }
}
