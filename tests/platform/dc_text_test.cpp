// Fonts and text of the device context: GDI's TrueType metrics and where TextOut puts the text.
//
// "Arial" is Liberation Sans here, metric-compatible with it. From the face's own tables: 2048 units per em,
// usWinAscent 1854, usWinDescent 434, hhea ascender 1854, descender -434, line gap 67; advances 'H' 1479 and
// ' ' 569; the OS/2 version-2 weighted average of 'a'..'z' and the space is 904.46 units.
#include "support/dcsurface.h"

#include <QRawFont>
#include <gtest/gtest.h>

#include <climits>

namespace {

LOGFONT Arial(int height)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfFaceName = "Arial";
    return lf;
}

struct TextSurface : DcSurface {
    CFont font;
    TextSurface(int width, int height, int dpi, int fontHeight) : DcSurface(width, height, dpi)
    {
        const LOGFONT lf = Arial(fontHeight);
        font.CreateFontIndirect(&lf);
        dc.SelectObject(&font);
    }
};

TEST(CdcText, MetricsOfArialInPixels)
{
    struct Case {
        int lfHeight, ppem;
        LONG height, ascent, descent, internal, external, average;
    };
    // At ppem p: ascent round(1854 p / 2048), descent round(434 p / 2048), external round(67 p / 2048),
    // average round(904.46 p / 2048); a positive height is the cell: p = MulDiv(2048, h, 1854 + 434).
    const Case cases[] = {
        // 14.48 -> 14, 3.39 -> 3, 0.52 -> 1, 7.07 -> 7
        {-16, 16, 17, 14, 3, 1, 1, 7},
        // 28.97 -> 29, 6.78 -> 7, 1.05 -> 1, 14.13 -> 14
        {-32, 32, 36, 29, 7, 4, 1, 14},
        // 9.96 -> 10, 2.33 -> 2, 0.36 -> 0, 4.86 -> 5
        {-11, 11, 12, 10, 2, 1, 0, 5},
        // p = 2048 x 36 / 2288 = 32.2 -> 32: the -32 row
        {36, 32, 36, 29, 7, 4, 1, 14},
        // p = 2048 x 17 / 2288 = 15.2 -> 15: 13.58 -> 14, 3.18 -> 3, 0.49 -> 0, 6.62 -> 7
        {17, 15, 17, 14, 3, 2, 0, 7},
        // 0 is 12 points at 96 dpi, 16 px
        {0, 16, 17, 14, 3, 1, 1, 7},
    };
    for (const Case& c : cases) {
        TextSurface s(10, 10, 96, c.lfHeight);
        EXPECT_EQ(s.dc.FontPixelSize(Arial(c.lfHeight), false), c.ppem) << c.lfHeight;
        TEXTMETRIC tm;
        ASSERT_TRUE(s.dc.GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmHeight, c.height) << c.lfHeight;
        EXPECT_EQ(tm.tmAscent, c.ascent) << c.lfHeight;
        EXPECT_EQ(tm.tmDescent, c.descent) << c.lfHeight;
        EXPECT_EQ(tm.tmInternalLeading, c.internal) << c.lfHeight;
        EXPECT_EQ(tm.tmExternalLeading, c.external) << c.lfHeight;
        EXPECT_EQ(tm.tmAveCharWidth, c.average) << c.lfHeight;
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - c.ppem);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        TEXTMETRIC out;
        ASSERT_TRUE(s.dc.GetOutputTextMetrics(&out));
        EXPECT_EQ(out.tmHeight, tm.tmHeight);
        EXPECT_EQ(out.tmAveCharWidth, tm.tmAveCharWidth);
    }
}

TEST(CdcText, MetricsInHiEnglishAreLogicalAndPositive)
{
    // 192 px at 96 dpi: window 2008, viewport (192, -192). lfHeight -167 -> MulDiv(167, 192, 2008) = 15.97 -> 16 px.
    // Back in logical units, each on its own: 17 x 2008 / 192 = 177.8 -> 178, 14 -> 146.4 -> 146,
    // 3 -> 31.4 -> 31, 1 -> 10.5 -> 10, average 7 -> 73.2 -> 73.
    TextSurface s(192, 192, 96, -167);
    s.dc.SetMapMode(MM_HIENGLISH);
    EXPECT_EQ(s.dc.FontPixelSize(Arial(-167), true), 16);
    TEXTMETRIC tm;
    ASSERT_TRUE(s.dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 178);
    EXPECT_EQ(tm.tmAscent, 146);
    EXPECT_EQ(tm.tmDescent, 31);
    EXPECT_EQ(tm.tmInternalLeading, 10);
    EXPECT_EQ(tm.tmExternalLeading, 10);
    EXPECT_EQ(tm.tmAveCharWidth, 73);
    // 'H' is 1479 x 16 / 2048 = 11.55 -> 12 px; "HH" 24 px -> 24 x 2008 / 192 = 251 exactly.
    EXPECT_EQ(s.dc.GetTextExtent("HH"), CSize(251, 178));
}

TEST(CdcText, ExtentIsTheSumOfWholePixelAdvances)
{
    TextSurface s(10, 10, 96, -16);
    EXPECT_EQ(s.dc.GetTextExtent("HH"), CSize(24, 17));
    // ' ' is 569 x 16 / 2048 = 4.45 -> 4 px
    EXPECT_EQ(s.dc.GetTextExtent("H H"), CSize(28, 17));
    EXPECT_EQ(s.dc.GetOutputTextExtent("H H"), CSize(28, 17));
    EXPECT_EQ(s.dc.GetTextExtent(""), CSize(0, 17));
}

TEST(CdcText, FacesResolveThroughFontconfig)
{
    DcSurface s(10, 10, 96);
    LOGFONT lf = Arial(-16);
    EXPECT_EQ(QRawFont::fromFont(s.dc.QtFont(lf, true)).familyName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(s.dc.QtFont(lf, true).pixelSize(), 16);
    lf.lfFaceName = "Times New Roman";
    EXPECT_EQ(QRawFont::fromFont(s.dc.QtFont(lf, true)).familyName(), QStringLiteral("Liberation Serif"));

    // Like GDI's, creation succeeds for a face that is not there; only a missing record fails.
    CFont unknown;
    lf.lfFaceName = "No Such Face";
    EXPECT_TRUE(unknown.CreateFontIndirect(&lf));
    s.dc.SelectObject(&unknown);
    TEXTMETRIC tm;
    s.dc.GetTextMetrics(&tm);
    EXPECT_GT(tm.tmHeight, 0);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    CFont none;
    EXPECT_FALSE(none.CreateFontIndirect(nullptr));
}

TEST(CdcText, BoldWeighsMore)
{
    TextSurface s(10, 10, 96, -16);
    CFont bold;
    ASSERT_TRUE(bold.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial"));
    s.dc.SelectObject(&bold);
    TEXTMETRIC tm;
    s.dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmHeight, 17);
    EXPECT_TRUE(s.dc.QtFont(bold.GetLogFont(), true).bold());
}

TEST(CdcText, PointFontFollowsTheContext)
{
    // 120 tenths of a point at 96 dpi: MulDiv(96, 120, 720) = 16 px; in MM_HIENGLISH on the 192 px device
    // that is |DPtoLP(16) - DPtoLP(0)| = 16 x 2008 / 192 = 167.3 -> 167 units.
    DcSurface s(192, 192, 96);
    CFont pixels;
    ASSERT_TRUE(pixels.CreatePointFont(120, "Arial", &s.dc));
    EXPECT_EQ(pixels.GetLogFont().lfHeight, -16);
    s.dc.SetMapMode(MM_HIENGLISH);
    CFont logical;
    ASSERT_TRUE(logical.CreatePointFont(120, "Arial", &s.dc));
    EXPECT_EQ(logical.GetLogFont().lfHeight, -167);
}

struct AlignCase {
    UINT align;
    int x, y;
    int inkLeftMin, inkLeftMax, inkRightMin, inkRightMax; // the inked extent, inclusive
    int inkBottom;                                        // 'H' stands on the baseline
};

TEST(CdcText, TextOutAlignment)
{
    // "HHHH" at -16 is 4 x 12 = 48 px wide, ascent 14, descent 3. 'H' has side bearings of about
    // 1.3 px, so the ink of a left-aligned string starts one or two pixels after x.
    const AlignCase cases[] = {
        {TA_LEFT | TA_TOP, 100, 5, 100, 102, 145, 147, 5 + 14 - 1},
        {TA_CENTER | TA_TOP, 100, 5, 76, 78, 121, 123, 18},
        {TA_RIGHT | TA_TOP, 100, 5, 52, 54, 97, 99, 18},
        {TA_CENTER | TA_BASELINE, 100, 20, 76, 78, 121, 123, 19},
        {TA_CENTER | TA_BOTTOM, 100, 22, 76, 78, 121, 123, 22 - 3 - 1},
    };
    for (const AlignCase& c : cases) {
        TextSurface s(200, 40, 96, -16);
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SetTextAlign(c.align);
        ASSERT_TRUE(s.dc.TextOut(c.x, c.y, "HHHH"));
        const QRect ink = InkBounds(s.Pixels());
        EXPECT_GE(ink.left(), c.inkLeftMin) << c.align;
        EXPECT_LE(ink.left(), c.inkLeftMax) << c.align;
        EXPECT_GE(ink.right(), c.inkRightMin) << c.align;
        EXPECT_LE(ink.right(), c.inkRightMax) << c.align;
        EXPECT_EQ(ink.bottom(), c.inkBottom) << c.align;
        if ((c.align & TA_CENTER) == TA_CENTER) {
            EXPECT_LE(std::abs(ink.left() + ink.right() + 1 - 2 * c.x), 1) << "centred on x";
        }
    }
}

TEST(CdcText, UnderlineAndStrikeOutLieAcrossTheTextItself)
{
    // "HHHH" at -16 is 48 px wide from x = 60, baseline at 14. 'H' has no ink below its baseline, so ink
    // there is the underline; the strike-out is the one row between baseline and top that runs unbroken
    // across all four letters (their bars alone have gaps between the stems). Either line spans the text,
    // neither reaches past it.
    struct Case {
        BYTE bUnderline, bStrikeOut;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        DcSurface s(240, 40, 96);
        LOGFONT lf = Arial(-16);
        lf.lfUnderline = c.bUnderline;
        lf.lfStrikeOut = c.bStrikeOut;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SetTextAlign(TA_LEFT | TA_TOP);
        ASSERT_TRUE(s.dc.TextOut(60, 0, "HHHH"));
        const QImage& image = s.Pixels();
        const std::string what = std::to_string(c.bUnderline) + std::to_string(c.bStrikeOut);
        const QRect under = InkBounds(image.copy(0, 15, 240, 25));
        EXPECT_EQ(!under.isNull(), c.bUnderline != 0) << what;
        if (!under.isNull()) {
            EXPECT_GE(under.left(), 59) << what;
            EXPECT_LE(under.right(), 60 + 48) << what;
            EXPECT_GE(under.width(), 44) << what;
        }
        int nFullRows = 0;
        for (int y = 1; y < 14; ++y) {
            int nInk = 0;
            for (int x = 0; x < 240; ++x)
                nInk += qGray(image.pixel(x, y)) < 128 ? (x < 59 || x > 108 ? 1000 : 1) : 0;
            nFullRows += nInk >= 44 && nInk < 1000;
        }
        EXPECT_EQ(nFullRows > 0, c.bStrikeOut != 0) << what;
    }
}

TEST(CdcText, OpaqueTextFillsItsCell)
{
    // "HH" at (10, 5): the cell is 24 x 17 px from (10, 5).
    TextSurface s(60, 40, 96, -16);
    s.dc.SetBkColor(RGB(255, 0, 0));
    s.dc.SetTextColor(RGB(0, 0, 255));
    s.dc.TextOut(10, 5, "HH");
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.TextOut(40, 5, "H");
    const QImage& image = s.Pixels();
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(33, 21), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(34, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 22), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 4), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 5), qRgb(255, 255, 255)); // transparent: no cell
    // The text itself is in the text colour: the bar of each 'H' is a hinted full-pixel row.
    int blue = 0;
    for (int x = 10; x < 34; ++x)
        blue += image.pixel(x, 12) == qRgb(0, 0, 255);
    EXPECT_GE(blue, 12);
}

TEST(CdcText, TextInHiEnglishIsUprightBelowItsTop)
{
    // (1000, -500) is device (96, 48) on the 192 px device; TA_TOP puts the baseline at 48 + 14.
    TextSurface s(192, 192, 96, -167);
    s.dc.SetMapMode(MM_HIENGLISH);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.TextOut(1000, -500, "HH");
    const QRect ink = InkBounds(s.Pixels());
    EXPECT_EQ(ink.bottom(), 61);
    EXPECT_GE(ink.top(), 48);
    EXPECT_GE(ink.left(), 96);
    EXPECT_LE(ink.right(), 96 + 24);
}

TEST(CdcText, TextTurnsWithTheWorldLikeTheBars)
{
    // A quarter turn about P = (1000, -1000) in MM_HIENGLISH, y up: x' = -y + (px + py), y' = x + (py - px).
    // A bar to the right of P and above its line, and text on P's baseline, both turn to the upper left of P,
    // which is device (96, 96) on the 192 px device (window 2008, viewport 192: 1000 x 192 / 2008 -> 96).
    TextSurface s(192, 192, 96, -167);
    s.dc.SetMapMode(MM_HIENGLISH);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    s.dc.SetGraphicsMode(GM_ADVANCED);
    const XFORM turn{0.0f, 1.0f, -1.0f, 0.0f, 0.0f, -2000.0f};
    ASSERT_TRUE(s.dc.SetWorldTransform(&turn));
    s.dc.TextOut(1000, -1000, "HHHH");
    const QRect text = InkBounds(s.Pixels());
    EXPECT_GT(text.height(), 2 * text.width()); // runs upward
    EXPECT_LE(text.right(), 96);
    EXPECT_LE(text.bottom(), 96);
    EXPECT_GE(text.bottom(), 94);
    EXPECT_GE(text.top(), 96 - 48 - 2);

    TextSurface bars(192, 192, 96, -167);
    bars.dc.SetMapMode(MM_HIENGLISH);
    bars.dc.SetGraphicsMode(GM_ADVANCED);
    ASSERT_TRUE(bars.dc.SetWorldTransform(&turn));
    CBrush black(0);
    // 1000 units right of P and 100 up: after the turn 1000 up and 100 to the left,
    // device x 96 - 9.56 .. 96, y 96 - 95.6 .. 96
    bars.dc.FillRect(CRect(1000, -900, 2000, -1000), &black);
    const QRect bar = InkBounds(bars.Pixels());
    EXPECT_EQ(bar.right(), 95);
    EXPECT_EQ(bar.bottom(), 95);
    EXPECT_NEAR(bar.left(), 86, 1);
    EXPECT_NEAR(bar.top(), 0, 1);
}

TEST(CdcText, PreviewFontsAndMetricsOfBothSides)
{
    // Printer 4800 x 6000 px at 600 dpi shown at 96 dpi (scale 0.16); MM_HIENGLISH window (7992, 10000),
    // viewport (4800, -6000). lfHeight -200: on the printer MulDiv(200, 6000, 10000) = 120 px; on the output
    // 200 x 6000 x 0.16 / 10000 = 19.2 -> 19 px.
    DcSurface s(300, 300, 96, PrinterCaps600());
    s.dc.SetMapMode(MM_HIENGLISH);
    CFont font;
    const LOGFONT lf = Arial(-200);
    font.CreateFontIndirect(&lf);
    s.dc.SelectObject(&font);
    EXPECT_EQ(s.dc.FontPixelSize(lf, false), 120);
    EXPECT_EQ(s.dc.FontPixelSize(lf, true), 19);
    EXPECT_EQ(s.dc.QtFont(lf, true).pixelSize(), 19);

    // Printer: ascent 108.6 -> 109, descent 25.4 -> 25, height 134 -> 134 x 10000 / 6000 = 223.3 -> 223;
    // average 52.996 -> 53 -> 53 x 7992 / 4800 = 88.2 -> 88.
    TEXTMETRIC tm;
    s.dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 223);
    EXPECT_EQ(tm.tmAveCharWidth, 88);
    // Output at 19 px: 17.2 -> 17, 4.03 -> 4, height 21 -> 21 x 10000 / (6000 x 0.16) = 218.75 -> 219;
    // average 8.39 -> 8 -> 8 x 7992 / (4800 x 0.16) = 83.25 -> 83.
    TEXTMETRIC out;
    s.dc.GetOutputTextMetrics(&out);
    EXPECT_EQ(out.tmHeight, 219);
    EXPECT_EQ(out.tmAveCharWidth, 83);
}

} // namespace

// The largest heights a LOGFONT can ask for make the largest font the context makes, not the smallest:
// INT_MIN has no magnitude in int, and a conversion past int must not wrap round to one pixel.
TEST(CdcText, TheLargestHeightsGiveTheLargestFont)
{
    DcSurface s(20, 20, 96);
    const int nLarge = s.dc.FontPixelSize(Arial(-100000), false);
    EXPECT_EQ(nLarge, 100000);
    for (int h : {INT_MIN, INT_MIN + 1, INT_MAX}) {
        EXPECT_GE(s.dc.FontPixelSize(Arial(h), false), nLarge) << h;
        CFont font;
        const LOGFONT lf = Arial(h);
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        s.dc.SelectObject(&font);
        TEXTMETRIC tm;
        ASSERT_TRUE(s.dc.GetTextMetrics(&tm));
        EXPECT_GE(tm.tmHeight, nLarge) << h;
        EXPECT_TRUE(s.dc.TextOut(0, 0, "Wide text"));
    }
    s.dc.SetMapMode(MM_HIENGLISH);
    EXPECT_GE(s.dc.FontPixelSize(Arial(INT_MIN), false), nLarge);
}
