// Every expected pixel below is worked out by hand from the processors' formulas on pictures of a few
// pixels, or follows from what the operation is.
#include "share/imageprocessors.h"

#include "imagingtest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

using namespace imagingtest;

namespace {

// ---- the pixel and its colour model ----

TEST(Pixel32, ColourFourthByteAndComparison)
{
    Pixel32 p(RGB(10, 20, 30));
    EXPECT_EQ(p.btRed, 10);
    EXPECT_EQ(p.btGreen, 20);
    EXPECT_EQ(p.btBlue, 30);
    EXPECT_EQ(p.btUnused, 0);
    EXPECT_EQ(p.ToColorRef(), RGB(10, 20, 30));

    Pixel32 q;
    q.btUnused = 0x5A;
    q = p; // the colour travels, the fourth byte stays
    EXPECT_EQ(q.ToColorRef(), RGB(10, 20, 30));
    EXPECT_EQ(q.btUnused, 0x5A);
    EXPECT_TRUE(q == p);
    EXPECT_FALSE(q == Pixel32(RGB(10, 20, 31)));
}

TEST(Pixel32, GrayForms)
{
    Pixel32 p(RGB(30, 20, 10)); // blue 10, green 20, red 30
    EXPECT_EQ(p.Luminance(), 22); // (10 + 120 + 90) / 10

    Pixel32 gray;
    gray.SetGray(p);
    EXPECT_EQ(gray.ToColorRef(), Grey(22));

    gray.SetGrayWeighted(p, 0.33, 0.33, 0.33); // 0.33 * 60 = 19.8
    EXPECT_EQ(gray.ToColorRef(), Grey(19));

    Pixel32 heavy(Grey(100));
    heavy.MakeGrayWeighted(1, 1, 1); // 300 keeps its low 8 bits: 44
    EXPECT_EQ(heavy.ToColorRef(), Grey(44));
    heavy = Pixel32(Grey(1));
    heavy.MakeGrayWeighted(-1, -1, -1); // -3 is 0xFD in its low byte
    EXPECT_EQ(heavy.ToColorRef(), Grey(253));
    heavy.MakeGrayWeighted(1e300, 1e300, 1e300); // far beyond any int: no undefined conversion
    heavy.MakeGrayWeighted(std::nan(""), 0, 0);
    EXPECT_EQ(heavy.ToColorRef(), Grey(0));
}

TEST(HLSColor, FromRGB)
{
    struct Case {
        COLORREF color;
        float fHue, fLightness, fSaturation;
    };
    const Case cases[] = {
        {Grey(128), 0, 256.0f / 510, 0},
        {Red, 360, 0.5f, 1},   // 60 * (0 / 255 + 6), not above 360
        {Green, 120, 0.5f, 1}, // 60 * (0 + 2)
        {Blue, 240, 0.5f, 1},  // 60 * (0 + 4)
        // max 200 (red), min 100: lightness 300/510 >= 0.5, saturation 100 / (510 - 300),
        // hue 60 * ((150 - 100) / 100 + 6) - 360 = 30
        {RGB(200, 150, 100), 30, 300.0f / 510, 100.0f / 210},
        // max 100 (green), min 0: lightness below 0.5, saturation 100 / 100, hue 60 * ((0 - 50) / 100 + 2)
        {RGB(50, 100, 0), 90, 100.0f / 510, 1},
    };
    for (const Case& c : cases) {
        HLSColor hls;
        hls.FromRGB(Pixel32(c.color));
        EXPECT_FLOAT_EQ(hls.fHue, c.fHue) << std::hex << c.color;
        EXPECT_FLOAT_EQ(hls.fLightness, c.fLightness) << std::hex << c.color;
        EXPECT_FLOAT_EQ(hls.fSaturation, c.fSaturation) << std::hex << c.color;
    }
}

TEST(HLSColor, HueToChannelAndBack)
{
    // m1 = 0, m2 = 1: the ramp up to 60, the plateau to 180, the ramp down to 240, then m1.
    struct Case {
        float fHue, fChannel;
    };
    const Case cases[] = {{30, 127.5f}, {90, 255}, {210, 127.5f}, {300, 0}, {-30, 0}, {390, 127.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HLSColor::HueToChannel(0, 1, c.fHue), c.fChannel) << c.fHue;

    for (COLORREF color : {Red, Green, Blue, Grey(0), Grey(255)}) {
        HLSColor hls;
        hls.FromRGB(Pixel32(color));
        Pixel32 back;
        hls.ToRGB(back);
        EXPECT_EQ(back.ToColorRef(), color) << std::hex << color;
    }
}

// ---- the colour processors ----

TEST(GrayProcessor, IntegerAndWeighted)
{
    const Colours source = {RGB(30, 20, 10), Grey(200)};
    CGrayProcessor integer;
    EXPECT_EQ(Apply(integer, source, {2, 1}).colours, Greys({22, 200}));
    CGrayProcessor weighted(0.33, 0.33, 0.33);
    EXPECT_EQ(Apply(weighted, source, {2, 1}).colours, Greys({19, 198})); // 0.33 * 600 = 198
}

TEST(LightenProcessor, MidGreyByTwoTenths)
{
    // Lightness 256/510 + 0.2 = 0.702; 0.702 * 255 = 179.
    CLightenProcessor lighten(0.2);
    EXPECT_EQ(Apply(lighten, Greys({128}), {1, 1}).colours, Greys({179}));
    // Lightness is held to 0 ... 1.
    CLightenProcessor far(5);
    EXPECT_EQ(Apply(far, {Red, Grey(0)}, {2, 1}).colours, Greys({255, 255}));
    CLightenProcessor dark(-5);
    EXPECT_EQ(Apply(dark, {Red, Grey(255)}, {2, 1}).colours, Greys({0, 0}));
    CLightenProcessor none(0);
    EXPECT_EQ(Apply(none, {Red}, {1, 1}).colours, Colours({Red}));
}

TEST(ContrastProcessor, StretchAboutMidGrey)
{
    struct Case {
        int nAmount;
        Colours in, out;
    };
    const Case cases[] = {
        {-50, Greys({0, 255}), Greys({64, 191})},     // 128 - 64, 128 + trunc(127 * 0.5)
        {200, Greys({100, 200}), Greys({44, 255})},   // 128 - 84, 128 + 216 held to 255
        {-150, Greys({0, 255}), Greys({128, 128})},   // acts as -100: k = 0
        {250, Greys({100, 200}), Greys({44, 255})},   // acts as 200
        {0, Greys({7, 250}), Greys({7, 250})},        // a copy
    };
    for (const Case& c : cases) {
        CContrastProcessor contrast(c.nAmount);
        EXPECT_EQ(Apply(contrast, c.in, {2, 1}).colours, c.out) << c.nAmount;
    }
}

TEST(TintProcessor, AddsAShareOfTheColour)
{
    struct Case {
        COLORREF crTint;
        int nAmount;
        Colours in, out;
    };
    const Case cases[] = {
        {Grey(128), 10, Greys({100, 250}), Greys({112, 255})},  // + trunc(12.8)
        {Grey(128), -10, Greys({100, 5}), Greys({88, 0})},      // - trunc(12.8)
        {Grey(128), 150, Greys({100}), Greys({228})},           // acts as 100
        {Grey(128), -150, Greys({100}), Greys({0})},            // acts as -100
        {RGB(200, 0, 50), 50, {Grey(10)}, {RGB(110, 10, 35)}},  // channel by channel
        {Grey(128), 0, Greys({100}), Greys({100})},             // a copy
    };
    for (const Case& c : cases) {
        CTintProcessor tint(c.crTint, c.nAmount);
        EXPECT_EQ(Apply(tint, c.in, {int(c.in.size()), 1}).colours, c.out) << c.nAmount;
    }
}

TEST(MaskedProcessors, LeaveButtonFacePixelsAlone)
{
    // A face colour that is not grey, so that every one of these processors would change it.
    const COLORREF crFace = RGB(212, 208, 200);
    struct Case {
        std::string name;
        std::function<std::unique_ptr<CImageProcessor>()> make;
        COLORREF crOther, crOtherOut; // another pixel and what it becomes
    };
    const Case cases[] = {
        {"gray", [] { return std::make_unique<CGrayProcessor>(); }, RGB(30, 20, 10), Grey(22)},
        {"weighted gray", [] { return std::make_unique<CGrayProcessor>(0.33, 0.33, 0.33); }, RGB(30, 20, 10),
         Grey(19)},
        {"lighten", [] { return std::make_unique<CLightenProcessor>(0.2); }, Grey(128), Grey(179)},
        {"tint", [] { return std::make_unique<CTintProcessor>(Grey(128), 10); }, RGB(30, 20, 10),
         RGB(42, 32, 22)},
        // 128 + trunc((30 - 128) * 0.5) = 79, 128 - 54, 128 - 59
        {"contrast", [] { return std::make_unique<CContrastProcessor>(-50); }, RGB(30, 20, 10),
         RGB(79, 74, 69)},
    };
    for (const Case& c : cases) {
        auto processor = c.make();
        const Colours source = {crFace, c.crOther};
        EXPECT_EQ(Apply(*processor, source, {2, 1}, crFace).colours, Colours({crFace, c.crOtherOut})) << c.name;
        // Without the mask the face changes too.
        EXPECT_NE(Apply(*processor, source, {2, 1}).colours[0], crFace) << c.name;
    }
}

TEST(NegateProcessor, Inverts)
{
    CNegateProcessor negate;
    EXPECT_EQ(Apply(negate, {RGB(0, 100, 255)}, {1, 1}).colours, Colours({RGB(255, 155, 0)}));
}

TEST(ColorReplaceProcessor, ReplacesOneColour)
{
    CColorReplaceProcessor replace(Red, Blue);
    EXPECT_EQ(Apply(replace, {Red, Green, Red}, {3, 1}).colours, Colours({Blue, Green, Blue}));
    CColorReplaceProcessor same(Red, Red);
    EXPECT_EQ(Apply(same, {Red, Green}, {2, 1}).colours, Colours({Red, Green}));
}

TEST(ColorizeProcessor, ScalesTheColourByEachPixelsGray)
{
    // Colour (200, 100, 50) has luminance (50 + 600 + 600) / 10 = 125.
    // Grey 100: 200 * 100 / 125 = 160, 80, 40. Pixel (30, 20, 10), luminance 22:
    // 200 * 22 / 125 = 35.2 -> 35, 17.6 -> 18, 8.8 -> 9 (rounded as a multiply-divide).
    struct Case {
        COLORREF color;
        Colours out;
    };
    const Colours source = {Grey(100), RGB(30, 20, 10)};
    const Case cases[] = {
        {RGB(200, 100, 50), {RGB(160, 80, 40), RGB(35, 18, 9)}},
        {RGB(0, 0, 0), {Grey(0), Grey(0)}},
        {White, {Grey(100), Grey(22)}}, // plain integer gray
        {RGB(1, 0, 0), {Grey(0), Grey(0)}}, // luminance 3 / 10 = 0
        {RGB(255, 0, 0), {RGB(255, 0, 0), RGB(74, 0, 0)}}, // 255 * 100 / 76 held to 255; 255 * 22 / 76
    };
    for (const Case& c : cases) {
        CColorizeProcessor colorize(c.color);
        EXPECT_EQ(Apply(colorize, source, {2, 1}).colours, c.out) << std::hex << c.color;
    }
}

// ---- the neighbourhood processors ----

TEST(BlurProcessor, WeightedMeanOfTheNeighbours)
{
    // Amount 100: centre weight trunc(10 * 0.5) = 5. A bright centre on black:
    // corner 255 / (5 + 3) = 31, edge 255 / (5 + 5) = 25, centre 5 * 255 / (5 + 8) = 98.
    const Colours source = Greys({0, 0, 0, 0, 255, 0, 0, 0, 0});
    const Colours blurred = Greys({31, 25, 31, 25, 98, 25, 31, 25, 31});
    CBlurProcessor blur(100);
    EXPECT_EQ(Apply(blur, source, {3, 3}).colours, blurred);
    CBlurProcessor over(300); // acts as 100
    EXPECT_EQ(Apply(over, source, {3, 3}).colours, blurred);
    CBlurProcessor under(-5); // acts as 0: a copy
    EXPECT_EQ(Apply(under, source, {3, 3}).colours, source);
}

TEST(SharpenProcessor, KernelOnInnerPixels)
{
    // Amount 100: f = 1, g = 1/8; centre 2, all eight neighbours -1/8.
    // Centre 120 among 100: 240 - 8 * 12.5 = 140; centre 250: 500 - 100 held to 255.
    CSharpenProcessor sharpen(100);
    EXPECT_EQ(Apply(sharpen, Greys({100, 100, 100, 100, 120, 100, 100, 100, 100}), {3, 3}).colours,
              Greys({100, 100, 100, 100, 140, 100, 100, 100, 100}));
    EXPECT_EQ(Apply(sharpen, Greys({100, 100, 100, 100, 250, 100, 100, 100, 100}), {3, 3}).colours,
              Greys({100, 100, 100, 100, 255, 100, 100, 100, 100}));
    // A picture without inner pixels is copied.
    EXPECT_EQ(Apply(sharpen, Greys({1, 2, 3, 4}), {2, 2}).colours, Greys({1, 2, 3, 4}));
    CSharpenProcessor under(-1); // acts as 0: a copy
    EXPECT_EQ(Apply(under, Greys({100, 100, 100, 100, 120, 100, 100, 100, 100}), {3, 3}).colours,
              Greys({100, 100, 100, 100, 120, 100, 100, 100, 100}));
}

TEST(SharpenProcessor, Emboss)
{
    // -0.5 * 100 + 60 + 128 = 138 at the centre; the border is copied; a masked centre is kept.
    const Colours source = Greys({100, 0, 0, 0, 60, 0, 0, 0, 0});
    CSharpenProcessor sharpen(50);
    std::vector<Pixel32> src = ToPixels(source), dest(9);
    EXPECT_TRUE(sharpen.Emboss(src.data(), {3, 3}, dest.data(), {3, 3}));
    EXPECT_EQ(ToColours(dest), Greys({100, 0, 0, 0, 138, 0, 0, 0, 0}));
    EXPECT_TRUE(sharpen.Emboss(src.data(), {3, 3}, dest.data(), {3, 3}, Grey(60)));
    EXPECT_EQ(ToColours(dest), source);
}

// ---- the processors that move pixels ----

TEST(FlipProcessor, MirrorsEachWay)
{
    const Colours source = Greys({1, 2, 3, 4}); // 2 x 2
    struct Case {
        BOOL bHorz, bVert;
        Colours out;
    };
    const Case cases[] = {
        {FALSE, FALSE, Greys({1, 2, 3, 4})},
        {TRUE, FALSE, Greys({2, 1, 4, 3})},
        {FALSE, TRUE, Greys({3, 4, 1, 2})},
        {TRUE, TRUE, Greys({4, 3, 2, 1})},
    };
    for (const Case& c : cases) {
        CFlipProcessor flip(c.bHorz, c.bVert);
        EXPECT_EQ(Apply(flip, source, {2, 2}).colours, c.out) << c.bHorz << c.bVert;
    }
}

TEST(ShearProcessor, SlantsAndGrows)
{
    // 2 x 2 picture a b / c d on a red background K.
    const COLORREF K = Red;
    const Colours source = Greys({10, 20, 30, 40});
    struct Case {
        int nHorz, nVert;
        CSize size;
        Colours out;
    };
    const Case cases[] = {
        // Horizontal 2: offset 2 * (2 - row) / 2, so the top row moves right by 2, the bottom by 1.
        {2, 0, {4, 2}, {K, K, Grey(10), Grey(20), K, Grey(30), Grey(40), K}},
        // Horizontal -2: offset row * 2 / 2.
        {-2, 0, {4, 2}, {Grey(10), Grey(20), K, K, K, Grey(30), Grey(40), K}},
        // Vertical 2: column i moves down by 2 * i / 2.
        {0, 2, {2, 4}, {Grey(10), K, Grey(30), Grey(20), K, Grey(40), K, K}},
        // Vertical -2: column i moves down by 2 * (2 - i) / 2.
        {0, -2, {2, 4}, {K, K, K, Grey(20), Grey(10), Grey(40), Grey(30), K}},
        {0, 0, {2, 2}, Greys({10, 20, 30, 40})},
    };
    for (const Case& c : cases) {
        CShearProcessor shear(c.nHorz, c.nVert, FALSE);
        Result r = Apply(shear, source, {2, 2}, NoColour, K);
        EXPECT_EQ(r.size, c.size) << c.nHorz << "," << c.nVert;
        EXPECT_EQ(r.colours, c.out) << c.nHorz << "," << c.nVert;
    }
}

TEST(ShearProcessor, WeightingSamplesBetweenPixels)
{
    // Horizontal 1 on 2 x 2 (0 100 / 100 200): 3 x 2; the bottom row is offset by 1 * 1 / 2 = 0.5, so its
    // source points are -0.5, 0.5 and 1.5.
    const Colours source = Greys({0, 100, 100, 200});
    CShearProcessor nearest(1, 0, FALSE);
    EXPECT_EQ(Apply(nearest, source, {2, 2}, NoColour, Red).colours,
              Colours({Red, Grey(0), Grey(100), Grey(100), Grey(100), Grey(200)}));
    CShearProcessor weighted(1, 0, TRUE);
    EXPECT_EQ(Apply(weighted, source, {2, 2}, NoColour, Red).colours,
              Colours({Red, Grey(0), Grey(100), Grey(100), Grey(150), Grey(200)}));
}

TEST(ResizeProcessor, ShrinkAveragesBlocks)
{
    // 4 x 4 with the grey 10 (x + 4y). Factor 0.5, s = 2: column 0 covers 0 ... min(trunc(1) + 1, 3) = 2,
    // column 1 covers 3; rows likewise. Means 10 (1 + 4), 10 (3 + 4), 10 (1 + 12), 10 (3 + 12).
    Colours source;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            source.push_back(Grey(10 * (x + 4 * y)));
    CResizeProcessor half(0.5);
    Result r = Apply(half, source, {4, 4});
    EXPECT_TRUE(r.bResult);
    EXPECT_EQ(r.size, CSize(2, 2));
    EXPECT_EQ(r.colours, Greys({50, 70, 130, 150}));
}

TEST(ResizeProcessor, EnlargeSamplesBilinearly)
{
    // 2 x 2 (0 100 / 100 200) by 2: destination (i, j) samples (i / 2, j / 2); the last row and column
    // of samples stay on the picture's edge.
    CResizeProcessor twice(2);
    Result r = Apply(twice, Greys({0, 100, 100, 200}), {2, 2});
    EXPECT_TRUE(r.bResult);
    EXPECT_EQ(r.size, CSize(4, 4));
    EXPECT_EQ(r.colours, Greys({0, 50, 100, 100,      //
                                50, 100, 150, 150,    //
                                100, 150, 200, 200,   //
                                100, 150, 200, 200}));
}

TEST(ResizeProcessor, FactorsThatMakeNothing)
{
    std::vector<Pixel32> src(16), dest(16);
    for (double dFactor : {0.0, -1.0, std::nan("")}) {
        CResizeProcessor resize(dFactor);
        EXPECT_EQ(resize.CalcDestSize({4, 4}), CSize(0, 0)) << dFactor;
        EXPECT_FALSE(resize.ProcessPixels(src.data(), {4, 4}, dest.data(), {0, 0})) << dFactor;
    }
    CResizeProcessor same(1);
    EXPECT_EQ(Apply(same, Greys({1, 2}), {2, 1}).colours, Greys({1, 2}));
    // A factor that would overflow a size gives the largest one instead; the pipeline then refuses it.
    CResizeProcessor huge(1e300);
    EXPECT_EQ(huge.CalcDestSize({4, 4}), CSize(INT_MAX, INT_MAX));
}

TEST(RotateProcessor, QuarterTurn)
{
    // 6 x 4: red left half, blue right half, the last column and last row green. A quarter turn turns
    // the corners (+-3, +-2) to (+-2, -+3): 2 * 2 + 2 by 2 * 3 + 2. The turn takes what was right of the
    // centre below it, so red lies above blue; the source's last column and row are never sampled.
    Colours source;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
            source.push_back(x == 5 || y == 3 ? Green : x < 3 ? Red : Blue);
    const COLORREF K = White;
    CRotateProcessor rotate(90, FALSE);
    Result r = Apply(rotate, source, {6, 4}, NoColour, K);
    ASSERT_TRUE(r.bResult);
    ASSERT_EQ(r.size, CSize(6, 8));
    // Destination column j, row i samples about (i - 1, 4 - j): rows 1-3 red, 4-5 blue, columns 2-4.
    for (int i = 0; i < 8; i++) {
        for (int j = 0; j < 6; j++) {
            COLORREF expected = K;
            if (j >= 2 && j <= 4 && i >= 1 && i <= 5)
                expected = i <= 3 ? Red : Blue;
            EXPECT_EQ(r.colours[size_t(i * 6 + j)], expected) << "column " << j << " row " << i;
        }
    }
}

TEST(RotateProcessor, AnglesAndSizes)
{
    const Colours source = Greys({1, 2, 3, 4, 5, 6}); // 3 x 2
    // No turn and whole turns copy.
    for (int nDegrees : {0, 360, -720}) {
        CRotateProcessor rotate(nDegrees, TRUE);
        Result r = Apply(rotate, source, {3, 2});
        EXPECT_EQ(r.size, CSize(3, 2)) << nDegrees;
        EXPECT_EQ(r.colours, source) << nDegrees;
    }
    // -270 degrees is the quarter turn of 90.
    CRotateProcessor quarter(90, FALSE), back(-270, FALSE);
    EXPECT_EQ(Apply(quarter, source, {3, 2}).colours, Apply(back, source, {3, 2}).colours);
    // One pixel turned by 45: corners (+-0.5, +-0.5) go to at most 0.707, truncated 0: 2 x 2.
    CRotateProcessor slant(45, FALSE);
    EXPECT_EQ(slant.CalcDestSize({1, 1}), CSize(2, 2));
    // An empty picture keeps its size.
    EXPECT_EQ(slant.CalcDestSize({0, 5}), CSize(0, 5));
    // Radians are brought into one turn.
    CRotateProcessor full(2 * std::numbers::pi);
    EXPECT_EQ(full.CalcDestSize({3, 2}), CSize(3, 2));
}

// ---- the system colours ----

TEST(SysColorProcessor, StandardColoursFollowTheScheme)
{
    const Colours source = {Grey(0), Grey(128), Grey(192), Grey(255), Red};
    {
        SchemeGuard scheme(RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12));
        CSysColorProcessor remap;
        EXPECT_EQ(Apply(remap, source, {5, 1}).colours,
                  Colours({RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12), Red}));
    }
    {
        StandardScheme scheme;
        CSysColorProcessor remap;
        EXPECT_EQ(Apply(remap, source, {5, 1}).colours, source);
    }
}

TEST(SysColorProcessor, AColourProducedByOneRowIsRemappedByALaterOne)
{
    // Button text dark grey: black becomes dark grey, which the shadow row then replaces.
    SchemeGuard scheme(Grey(128), RGB(10, 20, 30), Grey(192), Grey(255));
    CSysColorProcessor remap;
    EXPECT_EQ(Apply(remap, {Grey(0), Grey(128)}, {2, 1}).colours, Colours({RGB(10, 20, 30), RGB(10, 20, 30)}));
}

// ---- arithmetic that must not run away ----

TEST(ImageProcessors, RefuseSizesTheyCannotWorkOn)
{
    struct Named {
        std::string name;
        std::unique_ptr<CImageProcessor> processor;
    };
    std::vector<Named> all;
    all.push_back({"base", std::make_unique<CImageProcessor>()});
    all.push_back({"rotate", std::make_unique<CRotateProcessor>(30, TRUE)});
    all.push_back({"shear", std::make_unique<CShearProcessor>(3, -2, TRUE)});
    all.push_back({"gray", std::make_unique<CGrayProcessor>()});
    all.push_back({"lighten", std::make_unique<CLightenProcessor>(0.2)});
    all.push_back({"blur", std::make_unique<CBlurProcessor>(50)});
    all.push_back({"sharpen", std::make_unique<CSharpenProcessor>(50)});
    all.push_back({"resize", std::make_unique<CResizeProcessor>(0.5)});
    all.push_back({"enlarge", std::make_unique<CResizeProcessor>(3)});
    all.push_back({"negate", std::make_unique<CNegateProcessor>()});
    all.push_back({"flip", std::make_unique<CFlipProcessor>(TRUE, TRUE)});
    all.push_back({"replace", std::make_unique<CColorReplaceProcessor>(Red, Blue)});
    all.push_back({"colorize", std::make_unique<CColorizeProcessor>(Red)});
    all.push_back({"tint", std::make_unique<CTintProcessor>(Red, 10)});
    all.push_back({"contrast", std::make_unique<CContrastProcessor>(10)});
    all.push_back({"system colours", std::make_unique<CSysColorProcessor>()});

    std::vector<Pixel32> src(4), dest(64);
    for (Named& n : all) {
        CImageProcessor& p = *n.processor;
        // Negative sizes: refused, no pixel touched.
        EXPECT_FALSE(p.ProcessPixels(src.data(), {-2, 2}, dest.data(), {2, 2})) << n.name;
        EXPECT_FALSE(p.ProcessPixels(src.data(), {2, 2}, dest.data(), {2, -2})) << n.name;
        // A missing buffer.
        EXPECT_FALSE(p.ProcessPixels(nullptr, {2, 2}, dest.data(), p.CalcDestSize({2, 2}))) << n.name;
        EXPECT_FALSE(p.ProcessPixels(src.data(), {2, 2}, nullptr, p.CalcDestSize({2, 2}))) << n.name;
        // An empty picture.
        CSize empty = p.CalcDestSize({0, 0});
        EXPECT_LE(empty.cx * empty.cy, 64) << n.name;
        p.ProcessPixels(nullptr, {0, 0}, dest.data(), empty);
        // One pixel works everywhere.
        CSize one = p.CalcDestSize({1, 1});
        ASSERT_LE(one.cx * one.cy, 64) << n.name;
        EXPECT_TRUE(p.ProcessPixels(src.data(), {1, 1}, dest.data(), one)) << n.name;
    }
    // A size-keeping processor handed a destination of another size does not read past the source.
    CGrayProcessor gray;
    EXPECT_FALSE(gray.ProcessPixels(src.data(), {2, 2}, dest.data(), {8, 8}));
}

TEST(ImageProcessors, SizesNeverOverflow)
{
    CShearProcessor shear(INT_MAX, INT_MIN, FALSE);
    EXPECT_EQ(shear.CalcDestSize({INT_MAX, INT_MAX}), CSize(INT_MAX, INT_MAX));
    CRotateProcessor rotate(45, FALSE);
    EXPECT_EQ(rotate.CalcDestSize({INT_MAX, INT_MAX}), CSize(INT_MAX, INT_MAX));
    CRotateProcessor nan(std::nan(""));
    EXPECT_EQ(nan.CalcDestSize({3, 2}), CSize(3, 2));
}

} // namespace
