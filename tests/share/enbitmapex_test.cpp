// The one-call forms over a small bitmap, and the tool bar's disabled-picture chain.
#include "share/enbitmapex.h"
#include "share/imageprocessors.h"

#include "imagingtest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace imagingtest;

namespace {

// The three channels differ, so swapped channels or unequal weights show in the result, which a
// grey could not reveal.
const COLORREF Brown = RGB(30, 20, 10);

TEST(EnBitmapEx, Shortcuts)
{
    // One call, with the size and the colours, left to right, that it must leave behind.
    struct Case {
        std::string name;
        std::function<BOOL(CEnBitmapEx&)> run;
        CSize size;
        Colours out;
    };
    // On the picture (30, 20, 10), grey 128.
    const Case cases[] = {
        {"gray", [](CEnBitmapEx& b) { return b.GrayImage(); }, {2, 1}, Greys({22, 128})},
        {"gray masked", [](CEnBitmapEx& b) { return b.GrayImage(Brown); }, {2, 1}, {Brown, Grey(128)}},
        {"lighten masked", [](CEnBitmapEx& b) { return b.LightenImage(0.2, Brown); }, {2, 1}, {Brown, Grey(179)}},
        {"negate", [](CEnBitmapEx& b) { return b.NegateImage(); }, {2, 1}, {RGB(225, 235, 245), Grey(127)}},
        {"flip", [](CEnBitmapEx& b) { return b.FlipImage(TRUE, FALSE); }, {2, 1}, {Grey(128), Brown}},
        {"replace", [](CEnBitmapEx& b) { return b.ReplaceColor(Grey(128), Red); }, {2, 1}, {Brown, Red}},
        {"tint", [](CEnBitmapEx& b) { return b.TintImage(Grey(128), 10); }, {2, 1}, {RGB(42, 32, 22), Grey(140)}},
        {"contrast", [](CEnBitmapEx& b) { return b.ContrastImage(-50); }, {2, 1}, {RGB(79, 74, 69), Grey(128)}},
        {"colorize white", [](CEnBitmapEx& b) { return b.ColorizeImage(RGB(255, 255, 255)); }, {2, 1},
         Greys({22, 128})},
        // Centre weight 5, one neighbour of weight 1: (5 * 30 + 128) / 6 = 46, (100 + 128) / 6 = 38, ...
        {"blur", [](CEnBitmapEx& b) { return b.BlurImage(100); }, {2, 1}, {RGB(46, 38, 29), RGB(111, 110, 108)}},
        {"sharpen", [](CEnBitmapEx& b) { return b.SharpenImage(100); }, {2, 1}, {Brown, Grey(128)}},
        {"rotate 0", [](CEnBitmapEx& b) { return b.RotateImage(0); }, {2, 1}, {Brown, Grey(128)}},
        {"shear", [](CEnBitmapEx& b) { return b.ShearImage(1, 0); }, {3, 1}, {Grey(255), Brown, Grey(128)}},
    };
    // Each case starts from a new bitmap, so no effect builds on the one before. Lighten adds to
    // the lightness: 128 / 255 + 0.2 = 0.702, which is 179. Tint adds trunc(128 * 10 / 100) = 12
    // to each channel, so 30 becomes 42. Contrast -50 halves the distance from 128: 128 + (30 -
    // 128) / 2 = 79, and 128 itself stays. In the masked cases Brown is the mask colour and comes
    // back unchanged.
    for (const Case& c : cases) {
        CEnBitmapEx bitmap(RGB(255, 255, 255));
        bitmap.Attach(Picture(2, 1, {Brown, Grey(128)}));
        EXPECT_TRUE(c.run(bitmap)) << c.name;
        EXPECT_EQ(SizeOf(bitmap), c.size) << c.name;
        EXPECT_EQ(ColoursOf(bitmap), c.out) << c.name;
    }
}

TEST(EnBitmapEx, ResizeByHalfTwiceAndZero)
{
    struct Case {
        double dFactor;
        BOOL bResult;
        CSize size;
    };
    // The side of 4 is multiplied by the factor, giving 2 and 8. Factor 0 must fail and leave the
    // 4 x 4 picture as it was.
    const Case cases[] = {{0.5, TRUE, {2, 2}}, {2, TRUE, {8, 8}}, {0, FALSE, {4, 4}}};
    for (const Case& c : cases) {
        CEnBitmapEx bitmap(RGB(255, 255, 255));
        // With a single colour, resampling has nothing to mix, so every pixel must be exactly red
        // at any size.
        bitmap.Attach(Picture(4, 4, Colours(16, Red)));
        EXPECT_EQ(bitmap.ResizeImage(c.dFactor), c.bResult) << c.dFactor;
        EXPECT_EQ(SizeOf(bitmap), c.size) << c.dFactor;
        EXPECT_EQ(ColoursOf(bitmap), Colours(size_t(c.size.cx * c.size.cy), Red)) << c.dFactor;
    }
}

// A single pixel has no neighbours, which is the edge case for blur, sharpen, rotate and shear.
// Only success and a remaining bitmap are checked here, not colours.
TEST(EnBitmapEx, EveryShortcutRunsOnOnePixel)
{
    // Held for the whole test because the result of RemapSysColors depends on the system colours
    // in force.
    StandardScheme scheme;
    const std::function<BOOL(CEnBitmapEx&)> runs[] = {
        [](CEnBitmapEx& b) { return b.RotateImage(45, TRUE); },
        [](CEnBitmapEx& b) { return b.ShearImage(-3, 2, TRUE); },
        [](CEnBitmapEx& b) { return b.GrayImage(); },
        [](CEnBitmapEx& b) { return b.BlurImage(50); },
        [](CEnBitmapEx& b) { return b.SharpenImage(50); },
        [](CEnBitmapEx& b) { return b.ResizeImage(3); },
        [](CEnBitmapEx& b) { return b.LightenImage(-0.5); },
        [](CEnBitmapEx& b) { return b.FlipImage(TRUE, TRUE); },
        [](CEnBitmapEx& b) { return b.NegateImage(); },
        [](CEnBitmapEx& b) { return b.ReplaceColor(Red, Blue); },
        [](CEnBitmapEx& b) { return b.ColorizeImage(Green); },
        [](CEnBitmapEx& b) { return b.ContrastImage(100); },
        [](CEnBitmapEx& b) { return b.TintImage(Red, -40); },
        [](CEnBitmapEx& b) { return b.RemapSysColors(); },
    };
    // The lambdas carry no names, so a failure prints this index: 0 is the rotation, 13 is
    // RemapSysColors.
    int n = 0;
    for (const auto& run : runs) {
        CEnBitmapEx bitmap(RGB(255, 255, 255));
        bitmap.Attach(Picture(1, 1, {Red}));
        EXPECT_TRUE(run(bitmap)) << n;
        EXPECT_NE(bitmap.GetSafeHandle(), nullptr) << n;
        n++;
    }
    // Nothing is attached here, so there is no picture to work on and the call must report
    // failure.
    CEnBitmapEx empty(RGB(255, 255, 255));
    EXPECT_FALSE(empty.NegateImage());
}

TEST(EnBitmapEx, RemapSysColorsWithDarkGreyButtonText)
{
    // Black becomes the button text, dark grey, which the next row turns into the shadow colour.
    SchemeGuard scheme(Grey(128), RGB(10, 20, 30), Grey(192), Grey(255));
    CEnBitmapEx bitmap(RGB(255, 255, 255));
    bitmap.Attach(Picture(4, 1, Greys({0, 128, 192, 255})));
    EXPECT_TRUE(bitmap.RemapSysColors());
    // The first pixel goes 0, then 128, then (10, 20, 30); the second takes only the last of these
    // steps, so both end equal. Face and highlight have their standard values in this scheme and
    // stay as they are.
    EXPECT_EQ(ColoursOf(bitmap), Colours({RGB(10, 20, 30), RGB(10, 20, 30), Grey(192), Grey(255)}));
}

TEST(EnBitmapEx, LoadSysColorBitmap)
{
    // Only the highlight differs from the standard colours, so only the white pixel of the loaded
    // bitmap may change.
    SchemeGuard scheme(RGB(0, 0, 0), Grey(128), Grey(192), RGB(1, 2, 3));
    CEnBitmapEx bitmap(RGB(255, 255, 255));
    ASSERT_TRUE(bitmap.LoadSysColorBitmap(9001)); // red, green / blue, white
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Green, Blue, RGB(1, 2, 3)}));
    CEnBitmapEx missing(RGB(255, 255, 255));
    EXPECT_FALSE(missing.LoadSysColorBitmap(9999));
}

TEST(EnBitmapEx, DisabledPictureChainKeepsSizeAndFace)
{
    // The tool bar's chain under the standard scheme, the face masked from the second step on:
    // black: 0, gray 0, lighten to 0.2 -> 51, contrast 128 + trunc(-77 * 0.5) = 90, tint 90 + 12 = 102.
    // white: white, gray trunc(0.33 * 765) = 252, lighten to 1 -> 255, contrast 128 + 63 = 191, 203.
    StandardScheme scheme;
    CEnBitmapEx bitmap(RGB(255, 255, 255));
    bitmap.Attach(Picture(3, 1, Greys({192, 0, 255})));
    CSysColorProcessor sysColors;
    CGrayProcessor gray(0.33, 0.33, 0.33);
    CLightenProcessor lighten(0.2);
    CContrastProcessor contrast(-50);
    CTintProcessor tint(Grey(128), 10);
    // The array holds pointers, so the processors must live until the call returns. Their order
    // matters: with tint before contrast, black would end at 128 + trunc((51 + 12 - 128) * 0.5) =
    // 96 instead of 102.
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{&sysColors, &gray, &lighten, &contrast, &tint}, Grey(192)));
    EXPECT_EQ(SizeOf(bitmap), CSize(3, 1));
    EXPECT_EQ(ColoursOf(bitmap), Greys({192, 102, 203}));
}

} // namespace
