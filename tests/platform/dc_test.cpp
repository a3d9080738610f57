// Mapping of the device context: GDI's integer results, worked out by hand from GDI's formulas.
#include "support/dcsurface.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The two devices of the tables:
//   A: 816 x 1056 px at 96 dpi (a Letter page on screen).
//      HORZSIZE = round(816 x 25.4 / 96) = round(215.9) = 216 mm, VERTSIZE = round(1056 x 25.4 / 96) = round(279.4) = 279
//      MM_HIENGLISH window (MulDiv(10000, 216, 254), MulDiv(10000, 279, 254)) = (8503.9 -> 8504, 10984.3 -> 10984)
//      MM_HIMETRIC  window (21600, 27900); viewport (816, -1056) in both
//   B: 1200 x 1440 px at 600 dpi.
//      HORZSIZE = round(1200 x 25.4 / 600) = round(50.8) = 51 mm, VERTSIZE = round(1440 x 25.4 / 600) = round(60.96) = 61
//      MM_HIENGLISH window (MulDiv(10000, 51, 254), MulDiv(10000, 61, 254)) = (2007.9 -> 2008, 2401.6 -> 2402)
//      MM_HIMETRIC  window (5100, 6100); viewport (1200, -1440) in both
struct Device {
    int width, height, dpi;
};
constexpr Device kA{816, 1056, 96};
constexpr Device kB{1200, 1440, 600};

TEST(CdcMapping, DeviceCapsOfAnImage)
{
    DcSurface a(kA.width, kA.height, kA.dpi);
    EXPECT_EQ(a.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(a.dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(a.dc.GetDeviceCaps(HORZRES), 816);
    EXPECT_EQ(a.dc.GetDeviceCaps(VERTRES), 1056);
    EXPECT_EQ(a.dc.GetDeviceCaps(HORZSIZE), 216);
    EXPECT_EQ(a.dc.GetDeviceCaps(VERTSIZE), 279);
    EXPECT_FALSE(a.dc.HasDistinctAttribute());
    EXPECT_FALSE(a.dc.IsPrinting());
    a.dc.SetPrinting(TRUE);
    EXPECT_TRUE(a.dc.IsPrinting());

    DcSurface b(kB.width, kB.height, kB.dpi);
    EXPECT_EQ(b.dc.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(b.dc.GetDeviceCaps(HORZSIZE), 51);
    EXPECT_EQ(b.dc.GetDeviceCaps(VERTSIZE), 61);
}

TEST(CdcMapping, FixedModeExtents)
{
    struct Case {
        Device device;
        int mode;
        CSize window, viewport;
    };
    const Case cases[] = {
        {kA, MM_HIENGLISH, {8504, 10984}, {816, -1056}},
        {kA, MM_HIMETRIC, {21600, 27900}, {816, -1056}},
        {kB, MM_HIENGLISH, {2008, 2402}, {1200, -1440}},
        {kB, MM_HIMETRIC, {5100, 6100}, {1200, -1440}},
        // MM_LOMETRIC (2160, 2790); MM_LOENGLISH MulDiv(1000, 216, 254) = 850.4 -> 850, 1098.4 -> 1098;
        // MM_TWIPS MulDiv(14400, 216, 254) = 12245.7 -> 12246, MulDiv(14400, 279, 254) = 15817.3 -> 15817
        {kA, MM_LOMETRIC, {2160, 2790}, {816, -1056}},
        {kA, MM_LOENGLISH, {850, 1098}, {816, -1056}},
        {kA, MM_TWIPS, {12246, 15817}, {816, -1056}},
        {kA, MM_TEXT, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        DcSurface s(c.device.width, c.device.height, c.device.dpi);
        EXPECT_EQ(s.dc.SetMapMode(c.mode), MM_TEXT);
        EXPECT_EQ(s.dc.GetWindowExt(), c.window) << c.mode << " at " << c.device.dpi;
        EXPECT_EQ(s.dc.GetViewportExt(), c.viewport) << c.mode << " at " << c.device.dpi;
        // Fixed modes ignore extents, as GDI does, and answer the previous one.
        EXPECT_EQ(s.dc.SetWindowExt(7, 7), c.window);
        EXPECT_EQ(s.dc.GetWindowExt(), c.window);
    }
}

TEST(CdcMapping, PointsBothWays)
{
    struct Case {
        Device device;
        int mode;
        CPoint logical;
        CPoint device_;
    };
    // Dx = floor((Lx - WOx) x VEx / WEx + VOx + 0.5), origins 0 here.
    const Case toDevice[] = {
        // A, HIENGLISH: 1000 x 816 / 8504 = 95.96 -> 96; 1000 x 1056 / 10984 = 96.14 -> 96
        {kA, MM_HIENGLISH, {1000, -1000}, {96, 96}},
        // 4250 x 816 / 8504 = 407.81 -> 408; 5500 x 1056 / 10984 = 528.77 -> 529
        {kA, MM_HIENGLISH, {4250, -5500}, {408, 529}},
        // -95.96 -> -96; -96.14 -> -96
        {kA, MM_HIENGLISH, {-1000, 1000}, {-96, -96}},
        // A, HIMETRIC: 2540 x 816 / 21600 = 95.96 -> 96; 2540 x 1056 / 27900 = 96.14 -> 96
        {kA, MM_HIMETRIC, {2540, -2540}, {96, 96}},
        // 10000 x 816 / 21600 = 377.78 -> 378; 20000 x 1056 / 27900 = 757.0 -> 757
        {kA, MM_HIMETRIC, {10000, -20000}, {378, 757}},
        // B, HIENGLISH: 1000 x 1200 / 2008 = 597.61 -> 598; 1000 x 1440 / 2402 = 599.5004 -> 600
        {kB, MM_HIENGLISH, {1000, -1000}, {598, 600}},
        // 1999 x 1200 / 2008 = 1194.62 -> 1195; 2401 x 1440 / 2402 = 1439.40 -> 1439
        {kB, MM_HIENGLISH, {1999, -2401}, {1195, 1439}},
        // B, HIMETRIC: 2540 x 1200 / 5100 = 597.65 -> 598; 2540 x 1440 / 6100 = 599.61 -> 600
        {kB, MM_HIMETRIC, {2540, -2540}, {598, 600}},
        // 85 x 1200 / 5100 = 20 exactly; 85 x 1440 / 6100 = 20.07 -> 20
        {kB, MM_HIMETRIC, {85, -85}, {20, 20}},
    };
    // Lx = floor((Dx - VOx) x WEx / VEx + WOx + 0.5)
    const Case toLogical[] = {
        // A, HIENGLISH: 96 x 8504 / 816 = 1000.47 -> 1000; 96 x 10984 / -1056 = -998.55 -> -999
        {kA, MM_HIENGLISH, {1000, -999}, {96, 96}},
        // 408 x 8504 / 816 = 4252 exactly; 529 x 10984 / -1056 = -5502.40 -> -5502
        {kA, MM_HIENGLISH, {4252, -5502}, {408, 529}},
        // B, HIMETRIC: 2 x 5100 / 1200 = 8.5 -> 9; 2 x 6100 / -1440 = -8.47 -> -8
        {kB, MM_HIMETRIC, {9, -8}, {2, 2}},
        // 36 x 5100 / 1200 = 153 exactly; 36 x 6100 / -1440 = -152.5, and GDI's floor(v + 0.5) gives -152
        {kB, MM_HIMETRIC, {153, -152}, {36, 36}},
    };
    auto check = [](const Case& c, bool toLogical) {
        DcSurface s(c.device.width, c.device.height, c.device.dpi);
        s.dc.SetMapMode(c.mode);
        CPoint p = toLogical ? c.device_ : c.logical;
        toLogical ? s.dc.DPtoLP(&p) : s.dc.LPtoDP(&p);
        EXPECT_EQ(p, toLogical ? c.logical : c.device_)
            << c.logical.x << "," << c.logical.y << " mode " << c.mode << " at " << c.device.dpi;
    };
    for (const Case& c : toDevice)
        check(c, false);
    for (const Case& c : toLogical)
        check(c, true);
}

TEST(CdcMapping, RectsConvertCornerByCorner)
{
    DcSurface s(kA.width, kA.height, kA.dpi);
    s.dc.SetMapMode(MM_HIENGLISH);
    CRect r(1000, -1000, 4250, -5500);
    s.dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(96, 96, 408, 529)); // the corners of the point table
    s.dc.DPtoLP(&r);
    EXPECT_EQ(r, CRect(1000, -999, 4252, -5502));
}

TEST(CdcMapping, SizesByTheMagnitudesOfTheExtents)
{
    struct Case {
        Device device;
        int mode;
        CSize logical, device_;    // logical -> device
        CSize deviceIn, logicalOut; // device -> logical
    };
    const Case cases[] = {
        // MulDiv(1000, 816, 8504) = 96, MulDiv(1000, 1056, 10984) = 96;
        // MulDiv(96, 8504, 816) = 1000.47 -> 1000, MulDiv(96, 10984, 1056) = 998.55 -> 999
        {kA, MM_HIENGLISH, {1000, 1000}, {96, 96}, {96, 96}, {1000, 999}},
        // MulDiv(2540, 1200, 5100) = 597.65 -> 598, MulDiv(2540, 1440, 6100) = 599.61 -> 600;
        // MulDiv(600, 5100, 1200) = 2550, MulDiv(600, 6100, 1440) = 2541.67 -> 2542
        {kB, MM_HIMETRIC, {2540, 2540}, {598, 600}, {600, 600}, {2550, 2542}},
        // B, HIENGLISH: MulDiv(2008, 1200, 2008) = 1200, MulDiv(2402, 1440, 2402) = 1440;
        // MulDiv(1, 2008, 1200) = 1.67 -> 2, MulDiv(1, 2402, 1440) = 1.67 -> 2
        {kB, MM_HIENGLISH, {2008, 2402}, {1200, 1440}, {1, 1}, {2, 2}},
    };
    for (const Case& c : cases) {
        DcSurface s(c.device.width, c.device.height, c.device.dpi);
        s.dc.SetMapMode(c.mode);
        CSize a = c.logical;
        s.dc.LPtoDP(&a);
        EXPECT_EQ(a, c.device_) << c.mode << " at " << c.device.dpi;
        CSize b = c.deviceIn;
        s.dc.DPtoLP(&b);
        EXPECT_EQ(b, c.logicalOut) << c.mode << " at " << c.device.dpi;
    }
}

TEST(CdcMapping, WindowAndViewportOrigins)
{
    DcSurface s(kA.width, kA.height, kA.dpi);
    s.dc.SetMapMode(MM_HIENGLISH);
    EXPECT_EQ(s.dc.SetWindowOrg(-500, 250), CPoint(0, 0));
    EXPECT_EQ(s.dc.SetViewportOrg(10, 20), CPoint(0, 0));
    // (1000 + 500) x 816 / 8504 + 10 = 153.93 -> 154; (-1000 - 250) x -1056 / 10984 + 20 = 140.17 -> 140
    CPoint p(1000, -1000);
    s.dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(154, 140));
    // (154 - 10) x 8504 / 816 - 500 = 1000.71 -> 1001; (140 - 20) x 10984 / -1056 + 250 = -998.18 -> -998
    s.dc.DPtoLP(&p);
    EXPECT_EQ(p, CPoint(1001, -998));
    // Sizes do not see the origins.
    CSize size(1000, 1000);
    s.dc.LPtoDP(&size);
    EXPECT_EQ(size, CSize(96, 96));

    EXPECT_EQ(s.dc.OffsetWindowOrg(100, -50), CPoint(-500, 250));
    EXPECT_EQ(s.dc.GetWindowOrg(), CPoint(-400, 200));
    EXPECT_EQ(s.dc.OffsetViewportOrg(-10, -20), CPoint(10, 20));
    EXPECT_EQ(s.dc.GetViewportOrg(), CPoint(0, 0));
}

TEST(CdcMapping, TextModeIsTheIdentityBesideTheOrigins)
{
    DcSurface s(kA.width, kA.height, kA.dpi);
    EXPECT_EQ(s.dc.GetMapMode(), MM_TEXT);
    CPoint p[2] = {{123, -45}, {0, 7}};
    s.dc.LPtoDP(p, 2);
    EXPECT_EQ(p[0], CPoint(123, -45));
    EXPECT_EQ(p[1], CPoint(0, 7));
    s.dc.SetWindowOrg(20, 30);
    s.dc.SetViewportOrg(5, 6);
    CPoint q(100, 100);
    s.dc.LPtoDP(&q);
    EXPECT_EQ(q, CPoint(85, 76)); // 100 - 20 + 5, 100 - 30 + 6
}

TEST(CdcMapping, IsotropicShrinksTheLongerViewportAxis)
{
    DcSurface s(kA.width, kA.height, kA.dpi);
    s.dc.SetMapMode(MM_ISOTROPIC);
    s.dc.SetWindowExt(1000, 1000);
    s.dc.SetViewportExt(816, -1056);
    // mm per logical unit: x 816 x 216 / (816 x 1000) = 0.216, y 1056 x 279 / (1056 x 1000) = 0.279;
    // y is the larger, so VEy = floor(-1056 x 0.216 / 0.279 + 0.5) = floor(-817.05) = -818
    EXPECT_EQ(s.dc.GetWindowExt(), CSize(1000, 1000));
    EXPECT_EQ(s.dc.GetViewportExt(), CSize(816, -818));

    s.dc.SetMapMode(MM_ANISOTROPIC);
    s.dc.SetWindowExt(1000, 1000);
    s.dc.SetViewportExt(816, -1056);
    EXPECT_EQ(s.dc.GetViewportExt(), CSize(816, -1056));
    EXPECT_EQ(s.dc.SetWindowExt(0, 5), CSize(1000, 1000)); // a zero extent is refused
    EXPECT_EQ(s.dc.GetWindowExt(), CSize(1000, 1000));
}

TEST(CdcMapping, SaveAndRestoreTheState)
{
    DcSurface s(kA.width, kA.height, kA.dpi);
    s.dc.SetMapMode(MM_HIENGLISH);
    s.dc.SetTextAlign(TA_CENTER);
    const int first = s.dc.SaveDC();
    EXPECT_EQ(first, 1);
    s.dc.SetMapMode(MM_HIMETRIC);
    s.dc.SetWindowOrg(10, 10);
    const int second = s.dc.SaveDC();
    EXPECT_EQ(second, 2);
    s.dc.SetMapMode(MM_TEXT);
    s.dc.SetTextAlign(TA_RIGHT);

    EXPECT_TRUE(s.dc.RestoreDC(-1));
    EXPECT_EQ(s.dc.GetMapMode(), MM_HIMETRIC);
    EXPECT_EQ(s.dc.GetWindowOrg(), CPoint(10, 10));
    EXPECT_EQ(s.dc.GetTextAlign(), UINT(TA_CENTER));
    EXPECT_TRUE(s.dc.RestoreDC(first));
    EXPECT_EQ(s.dc.GetMapMode(), MM_HIENGLISH);
    EXPECT_EQ(s.dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_EQ(s.dc.GetWindowExt(), CSize(8504, 10984));
    EXPECT_FALSE(s.dc.RestoreDC(-1)); // nothing left to restore
    EXPECT_FALSE(s.dc.RestoreDC(3));
}

TEST(CdcMapping, StateSettersAnswerThePreviousValue)
{
    DcSurface s(10, 10, 96);
    EXPECT_EQ(s.dc.SetMapperFlags(1), DWORD(0));
    EXPECT_EQ(s.dc.SetMapperFlags(0), DWORD(1));
    EXPECT_EQ(s.dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(s.dc.SetBkMode(99), 0);
    EXPECT_EQ(s.dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(s.dc.SetTextColor(RGB(1, 2, 3)), COLORREF(0));
    EXPECT_EQ(s.dc.SetTextColor(0), RGB(1, 2, 3));
    EXPECT_EQ(s.dc.SetMapMode(42), 0);
    EXPECT_EQ(s.dc.GetMapMode(), MM_TEXT);
}

} // namespace

// Origins and coordinates from hostile files reach the context: a conversion is worked out in full and
// held at the ends of int, never wrapped round to the other side of the device.
TEST(CdcMapping, ConversionsAtTheEndsOfInt)
{
    DcSurface text(kA.width, kA.height, kA.dpi);
    text.dc.SetWindowOrg(INT_MAX, INT_MIN);
    CPoint p(INT_MIN, INT_MAX);
    text.dc.LPtoDP(&p);
    // INT_MIN - INT_MAX and INT_MAX - INT_MIN are 2^32 - 1 away: past either end.
    EXPECT_EQ(p, CPoint(INT_MIN, INT_MAX));
    text.dc.OffsetWindowOrg(1, -1);
    EXPECT_EQ(text.dc.GetWindowOrg(), CPoint(INT_MAX, INT_MIN));

    DcSurface inches(kA.width, kA.height, kA.dpi);
    inches.dc.SetMapMode(MM_HIENGLISH);
    inches.dc.SetWindowOrg(INT_MAX, INT_MIN);
    CPoint q(INT_MIN, INT_MAX);
    inches.dc.LPtoDP(&q);
    // x: round(-(2^32 - 1) x 816 / 8504) = round(-412122920.12); y: round((2^32 - 1) x -1056 / 10984)
    EXPECT_EQ(q, CPoint(-412122920, -412917468));
}
