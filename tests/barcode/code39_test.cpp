#include "barcode/barcodefactory.h"
#include "barcode/code39.h"
#include "barcode/code39ext.h"
#include "barcode/code93.h"

#include "linearimage.h"

#include <gtest/gtest.h>

using namespace linearimage;

namespace {

CBarCodeCode39 Code39(const std::string& value, int align = 0)
{
    CBarCodeCode39 code;
    code.strMsg = value;
    code.eHorAlign = align;
    code.strUserField1.clear();
    code.strUserField2.clear();
    return code;
}

} // namespace

TEST(CBarCodeCode39, DecodesOverEveryCharacterAtBothZoomsAndAlignments)
{
    const char* values[] = {"0123456789", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "-. $/+%", "CODE39", "A"};
    for (const char* value : values)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(testing::Message() << value << " zoom " << zoom << " align " << align);
            CBarCodeCode39 code;
            code.strMsg = value;
            code.eHorAlign = align;
            Decoded d = DecodeImage(RenderLabel(code, CSize(800, 200), 40, zoom), ZXing::BarcodeFormat::Code39);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.bytes, value);
        });
}

TEST(CBarCodeCode39, ElementWidthsAndPlacement)
{
    // The narrow element is (cx - 4 mx) / 14.5 / (n + 2), the wide 2.5 times that; the centred start takes
    // the symbol as (n + 2) * trunc(14.5 narrow) wide. The last narrow space of the stop does not show.
    struct Case {
        const char* value;
        int cx, align;
        int narrow, wide, firstDark, darkWidth;
    } cases[] = {
        // 8 characters of 7 * 7 + 3 * 17 = 100; centred: 40 + (1000 - 8 * 101) / 2
        {"CODE39", 1000, 0, 7, 17, 40 + 25, 8 * 100 - 7},
        {"CODE39", 1000, 1, 7, 17, 40 + 96, 8 * 100 - 7},
        // the 2000-unit cell with ten characters: 1800 / 14.5 / 12 = 10.3
        {"0123456789", 2000, 0, 10, 25, 40 + 50, 12 * 145 - 10},
        {"0123456789", 2000, 1, 10, 25, 40 + 130, 12 * 145 - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " align " << c.align);
        CBarCodeCode39 code = Code39(c.value, c.align);
        QImage image = RenderLabel(code, CSize(c.cx, 200));
        EXPECT_EQ(code.nNarrowWidth, c.narrow);
        EXPECT_EQ(code.nWideWidth, c.wide);
        const int y = BarRow(image);
        EXPECT_EQ(FirstDark(image, y), c.firstDark);
        EXPECT_EQ(DarkWidth(image, y), c.darkWidth);
        EXPECT_EQ(code.strCaption, c.value);
    }
}

TEST(CBarCodeCode39, CharacterWithoutPatternLeavesABlankCharacterWidth)
{
    // AbC in a 1000-unit cell: narrow 900 / 14.5 / 5 = 12, wide 30, a character 174 wide from x 65.
    CBarCodeCode39 code = Code39("AbC");
    QImage image = RenderLabel(code, CSize(1000, 200));
    ASSERT_EQ(code.nNarrowWidth, 12);
    const int y = BarRow(image);
    const int xA = 65 + 174, xb = xA + 174, xC = xb + 174;
    EXPECT_TRUE(Dark(image, xA, y));
    EXPECT_TRUE(Dark(image, xC, y));
    for (int x = xb - 12; x < xC; ++x)
        ASSERT_FALSE(Dark(image, x, y)) << x;
    EXPECT_EQ(DarkWidth(image, y), 5 * 174 - 12);
}

TEST(CBarCodeCode39, EmptyValueDrawsNothing)
{
    CBarCodeCode39 code;
    code.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(800, 200))));
    EXPECT_TRUE(code.strCaption.empty());
}

TEST(CBarCodeCode39, CheckSizeAtTheSmallestNarrowElement)
{
    // At 19 units a character is trunc(7 * 19 + 3 * 19 * 2.5) = 275; ABC with start and stop is 1375,
    // which 19/20 of 1448 holds and 19/20 of 1447 does not.
    struct Case {
        int cx, cy;
        float rotation;
        int expected;
    } cases[] = {
        {1448, 10, 0.0f, 2},  {1447, 10, 0.0f, 1},  {1448, 10, 45.0f, 2}, {10, 1448, 90.0f, 2},
        {10, 1447, 90.0f, 1}, {10, 1448, 270.0f, 2}, {1448, 10, 90.0f, 1}, {10, 1448, 180.0f, 1},
    };
    for (const auto& c : cases) {
        CBarCodeCode39 code = Code39("ABC");
        code.fRotation = c.rotation;
        EXPECT_EQ(code.CheckSize(c.cx, c.cy), c.expected) << c.cx << " x " << c.cy << " at " << c.rotation;
    }
}

TEST(CBarCodeCode39, FitModuleWidthNarrowsUntilNineteenTwentiethsHoldTheSymbol)
{
    struct Case {
        int narrow, cx;
        int fittedNarrow, fittedWide, width;
    } cases[] = {
        {10, 1000, 10, 300, 3 * 145}, // fits as it is; the wide width is left alone
        {10, 400, 8, 20, 3 * 116},    // 19/20 of 400 is 380: 3 * 130 at 9 is still too wide
        {10, 30, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CBarCodeCode39 code = Code39("A");
        code.nNarrowWidth = c.narrow;
        EXPECT_EQ(code.FitModuleWidth(c.cx, 0), c.width) << c.cx;
        EXPECT_EQ(code.nNarrowWidth, c.fittedNarrow);
        EXPECT_EQ(code.nWideWidth, c.fittedWide);
    }
}

TEST(Code39Factory, TypeNumbersSelectTheClasses)
{
    EXPECT_NE(dynamic_cast<CBarCodeCode39*>(CreateBarCode(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBarCodeCode39Ext*>(CreateBarCode(11).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBarCodeCode93*>(CreateBarCode(4).get()), nullptr);
    EXPECT_EQ(CreateBarCode(4)->eSymbolType, 1);
}
