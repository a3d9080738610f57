// The bars painted together (the context's held fills) leave every pixel as the plain path leaves it, which
// paints each rectangle through the context when it is asked for: on every kind of device, at every zoom,
// in the four rotations, with the texts drawn before and after the bars.
#include "barcode/barcodefactory.h"
#include "barcode/symboltype.h"
#include "support/imagedevice.h"
#include "support/dcsurface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Symbology {
    int type;
    const char* value;
};

void PrintTo(const Symbology& s, std::ostream* os)
{
    *os << "type " << s.type << " \"" << s.value << '"';
}

const Symbology kSymbologies[] = {
    {SYM_CODE128B, "Tavolin-0042-ABCDE"},
    {SYM_CODE128C, "12345678901234"},
    {SYM_UCCEAN128B, "0109501101530003"},
    {SYM_PDF417, "Tavolin Ltd., Unit 4 - 12 Harbour Road; Order 20240611734512 qty 24"},
    {SYM_CODE16K, "CODE 16K: 0123456789 abcdef"},
    {SYM_EAN13, "590123412345"},
    {SYM_EAN8, "9638507"},
    {SYM_UPCA, "03600029145"},
    {SYM_UPCE, "0425261"},
    {SYM_CODE39, "CODE-39 $12"},
    {SYM_CODE39EXT, "Mixed case"},
    {SYM_CODE93, "CODE 93 TEST"},
    {SYM_CODABAR, "A40156B"},
    {SYM_INTERLEAVED25, "12345670"},
    {SYM_INDUSTRIAL25, "123456"},
    {SYM_MATRIX25, "123456"},
    {SYM_IATA25, "123456"},
    {SYM_MSI, "80523"},
    {SYM_POSTNET, "555551237"},
    {SYM_CODE11, "123-45"},
};

// The devices the program draws on: the export picture (device pixels, y down), the screen's mapping on a
// 32-bit picture (y up), print preview (the printer's attributes on a screen picture), a clipped painter
// and a picture of another pixel format, which both go through the painter rather than into the pixels.
enum class Device { Export, Screen, Preview, Clipped, Rgb888 };

const char* Name(Device d)
{
    switch (d) {
    case Device::Export: return "export";
    case Device::Screen: return "screen";
    case Device::Preview: return "preview";
    case Device::Clipped: return "clipped";
    case Device::Rgb888: return "rgb888";
    }
    return "";
}

struct Case {
    const Symbology* symbology;
    Device device;
    CSize cell;
    float zoom;
    float rotation;
};

QImage Draw(const Case& c, bool bHold)
{
    const bool bBitmap = c.device == Device::Export;
    // Export cells are pixels; the others thousandths of an inch on a 96-dpi picture.
    const double fPixels = bBitmap ? 1.0 : 0.096;
    const int side = int(std::ceil(double(std::max(c.cell.cx, c.cell.cy)) * c.zoom * fPixels * 1.2)) + 16;
    QImage image = BlankImage(side, side, 96);
    if (c.device == Device::Rgb888)
        image = image.convertToFormat(QImage::Format_RGB888);
    QPainter painter(&image);
    if (c.device == Device::Clipped)
        painter.setClipRect(QRect(side / 5, side / 3, side / 2, side / 3));
    auto draw = [&](CDC& dc) {
        dc.SetPlainDrawing(bHold ? FALSE : TRUE);
        std::unique_ptr<CBarCode> code = CreateBarCode(c.symbology->type);
        code->strMsg = c.symbology->value;
        code->strUserField1 = "Lot 7";
        code->strUserField2 = "Best before 12/2031";
        code->fRotation = c.rotation;
        if (bBitmap) {
            dc.SetViewportOrg(side / 2, side / 2);
            code->Draw(&dc, CPoint(-c.cell.cx / 2, -c.cell.cy / 2), c.cell, c.zoom, 1);
        } else {
            dc.SetMapMode(MM_HIENGLISH);
            dc.SetViewportOrg(side / 2, side / 2);
            code->Draw(&dc, CPoint(-c.cell.cx / 2, c.cell.cy / 2), c.cell, c.zoom, 0);
        }
    };
    if (c.device == Device::Preview) {
        CDC dc(&painter, PrinterCaps600());
        draw(dc);
    } else {
        CDC dc(&painter);
        draw(dc);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

bool Inked(const QImage& image)
{
    return !InkBounds(image).isEmpty();
}

class HeldFillsOf : public testing::TestWithParam<Symbology> {};

TEST_P(HeldFillsOf, DrawThePixelsOfThePlainPath)
{
    const Symbology& s = GetParam();
    const Device devices[] = {Device::Export, Device::Screen, Device::Preview, Device::Clipped, Device::Rgb888};
    const float zooms[] = {0.125f, 0.5f, 0.75f, 1.0f, 1.5f, 4.0f};
    const float rotations[] = {0.0f, 90.0f, 180.0f, 270.0f};
    for (Device device : devices) {
        const bool bBitmap = device == Device::Export;
        // A wide cell and a small one whose module width truncates; each in pixels or thousandths.
        const CSize cells[] = {bBitmap ? CSize(420, 170) : CSize(3700, 1500),
                               bBitmap ? CSize(173, 97) : CSize(1730, 1010)};
        for (CSize cell : cells) {
            for (float zoom : zooms) {
                for (float rotation : rotations) {
                    // Rotations on the export picture and the screen; the other devices upright.
                    if (rotation != 0.0f && device != Device::Export && device != Device::Screen)
                        continue;
                    const Case c{&s, device, cell, zoom, rotation};
                    const QImage plain = Draw(c, false);
                    ASSERT_TRUE(Draw(c, true) == plain)
                        << "on " << Name(device) << ", cell " << cell.cx << " x " << cell.cy << ", zoom " << zoom
                        << ", rotation " << rotation;
                    if (zoom >= 1.0f) {
                        EXPECT_TRUE(Inked(plain)) << Name(device);
                    }
                }
            }
        }
    }
}

// A picture far larger than the caches (a page at a printer's resolution), whose bands go past the caches
// in whole cache lines and the rest of each line as it is: the plain path's pixels, at every place of a
// symbol's left edge within a cache line and for bars over a background.
TEST(HeldFills, APagePastTheCachesHasThePlainPathsPixels)
{
    const Symbology* symbologies[] = {&kSymbologies[0], &kSymbologies[3], &kSymbologies[4], &kSymbologies[9]};
    auto draw = [&](bool bHold) {
        QImage image = BlankImage(4800, 4000, 600);
        QPainter painter(&image);
        CDC dc(&painter);
        dc.SetPlainDrawing(bHold ? FALSE : TRUE);
        CBrush grey(RGB(128, 128, 128));
        dc.FillRect(CRect(0, 2000, 4800, 4000), &grey);
        for (int i = 0; i < 16; ++i) {
            std::unique_ptr<CBarCode> code = CreateBarCode(symbologies[i % 4]->type);
            code->strMsg = symbologies[i % 4]->value;
            // Large text takes a path of its own, whose edges round apart from the painter's.
            code->bShowText = 0;
            code->strUserField1.clear();
            code->strUserField2.clear();
            // Four across and four down, each a unit further right than the one before it.
            code->Draw(&dc, CPoint((i % 4) * 182 + i, 10 + (i / 4) * 140), CSize(175, 130), 6.25f, 1);
        }
        painter.end();
        return image;
    };
    const QImage held = draw(true);
    EXPECT_TRUE(held == draw(false));
    EXPECT_TRUE(Inked(held));
}

INSTANTIATE_TEST_SUITE_P(Symbologies, HeldFillsOf, testing::ValuesIn(kSymbologies),
                         [](const testing::TestParamInfo<Symbology>& info) {
                             return "type" + std::to_string(info.param.type);
                         });

// Fills that overlap in another colour, drawn in an order that a painter merging by colour alone would
// get wrong; with lines and text between them, which must land between the fills before and after.
TEST(HeldFills, OverlapsAndOtherDrawingKeepTheirOrder)
{
    auto draw = [](bool bHold) {
        DcSurface surface(120, 80, 96);
        CDC& dc = surface.dc;
        dc.SetPlainDrawing(bHold ? FALSE : TRUE);
        CBrush black(RGB(0, 0, 0)), white(RGB(255, 255, 255)), red(RGB(200, 0, 0));
        {
            CFillBatch batch(&dc);
            dc.FillRect(CRect(10, 10, 60, 40), &black);
            dc.FillRect(CRect(20, 20, 30, 70), &red);   // over the black, longer
            dc.FillRect(CRect(60, 10, 80, 40), &black); // the black run goes on
            dc.FillRect(CRect(25, 5, 70, 25), &white);  // over both
            CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
            CPen* pOldPen = dc.SelectObject(&blue);
            dc.MoveTo(0, 30);
            dc.LineTo(119, 30);                         // over everything so far
            dc.FillRect(CRect(40, 28, 45, 60), &black); // over the line
            dc.TextOut(70, 45, "Ab");
            dc.SelectObject(pOldPen);
            dc.FillRect(CRect(72, 50, 90, 52), &red);   // over the text
            dc.FillRect(CRect(-20, 75, 200, 95), &red); // past the picture's edges
        }
        return surface.Pixels();
    };
    const QImage held = draw(true);
    EXPECT_TRUE(held == draw(false));
    // Read from the picture: the white went over the black, the line over the white, the black over the line.
    EXPECT_EQ(held.pixel(28, 22), qRgb(255, 255, 255));
    EXPECT_EQ(held.pixel(22, 35), qRgb(200, 0, 0));
    EXPECT_EQ(held.pixel(35, 30), qRgb(0, 0, 255));
    EXPECT_EQ(held.pixel(42, 30), qRgb(0, 0, 0));
    EXPECT_EQ(held.pixel(0, 79), qRgb(200, 0, 0));
}

// Rows of fills held among other fills: a row with gaps that keep what lies under them, a row that goes on
// from the one before, rows past the picture's edges and a fill over a row, through mappings that turn x
// and y round and through a clipped painter (the pixels then go through the painter).
TEST(HeldFills, RowsAmongFillsKeepTheirOrderOnEveryMapping)
{
    struct Mapping {
        const char* name;
        int mode;
        CSize window, viewport;
        bool clipped;
    };
    const Mapping mappings[] = {
        {"pixels", MM_TEXT, {1, 1}, {1, 1}, false},
        {"y up, x mirrored", MM_ANISOTROPIC, {100, 100}, {-100, -100}, false},
        {"scaled by 3/7", MM_ANISOTROPIC, {7, 7}, {3, 3}, false},
        {"clipped", MM_TEXT, {1, 1}, {1, 1}, true},
    };
    for (const Mapping& m : mappings) {
        auto draw = [&m](bool bHold) {
            DcSurface surface(160, 90, 96);
            CDC& dc = surface.dc;
            if (m.clipped)
                surface.painter.setClipRect(QRect(5, 5, 140, 70));
            dc.SetPlainDrawing(bHold ? FALSE : TRUE);
            dc.SetMapMode(m.mode);
            dc.SetWindowExt(m.window);
            dc.SetViewportExt(m.viewport);
            dc.SetViewportOrg(80, 45);
            const int s = m.mode == MM_TEXT ? 1 : -1;
            const COLORREF k = RGB(0, 0, 0), w = RGB(255, 255, 255), r = RGB(200, 0, 0), n = CDC::kNoFill;
            CBrush grey(RGB(128, 128, 128)), blue(RGB(0, 0, 200));
            // Painted at once, before the held fills: stripes of other colours under the bars below.
            for (int y = 0; y < 12; ++y) {
                CBrush stripe(RGB(20 * y, 100, 0));
                dc.FillRect(CRect(-75, s * (42 + 2 * y), 75, s * (44 + 2 * y)), &stripe);
            }
            {
                CFillBatch batch(&dc);
                // Bars only, more than a few, over the stripes and over a band of plain grey lines.
                std::vector<int> bars{-70};
                std::vector<COLORREF> barColors;
                for (int i = 0; i < 24; ++i) {
                    bars.push_back(bars.back() + 2 + i % 3);
                    barColors.push_back(i % 2 == 0 ? RGB(0, 0, 0) : CDC::kNoFill);
                }
                dc.FillRow(s * 30, s * 66, bars, barColors);
                dc.FillRect(CRect(-70, s * -40, 70, s * 40), &grey);
                const int edges1[] = {-60, -57, -50, -49, -40, -31};
                const COLORREF colors1[] = {k, n, k, w, r};
                dc.FillRow(s * -35, s * -10, edges1, colors1);
                // Goes on from the row above on the same lines.
                const int edges2[] = {-31, -28, -20};
                const COLORREF colors2[] = {w, k};
                dc.FillRow(s * -35, s * -10, edges2, colors2);
                dc.FillRect(CRect(-45, s * -30, -25, s * -20), &blue);
                // Past the left and right edges of the picture, with a gap at each end.
                const int edges3[] = {-300, -90, -85, 10, 11, 90, 400};
                const COLORREF colors3[] = {k, n, r, n, k, r};
                dc.FillRow(s * -5, s * 5, edges3, colors3);
                // Over the row below, which overlaps it, with a gap showing the row under it.
                const int edges4[] = {-20, -10, -5, 30};
                const COLORREF colors4[] = {w, n, k};
                dc.FillRow(s * 0, s * 60, edges4, colors4);
                dc.FillRect(CRect(0, s * 20, 25, s * 30), &grey);
                // Modules one after another in rows of every width: narrower than a store, one, two and
                // four stores, wider than a store; the last row past the right edge. Then a row of bars
                // only from past the left edge, over the rows above it.
                const std::uint8_t modules[] = {1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0};
                int x = -72;
                for (int step : {1, 3, 6, 11, 17}) {
                    dc.FillModules(s * 8, s * 14, x, step, modules, w, k);
                    x += 12 * step;
                }
                dc.FillModules(s * 12, s * 18, -200, 9, modules, n, r);
                dc.FillModules(s * 22, s * 24, 40, 0, modules, k, r);
                // Edges that run far past the row's end, or before its start, and come back.
                const int edges5[] = {-10, 100000, 20};
                const int edges6[] = {30, -100000, 50};
                const COLORREF colors5[] = {r, k};
                dc.FillRow(s * 26, s * 28, edges5, colors5);
                dc.FillRow(s * 29, s * 31, edges6, colors5);
            }
            return surface.Pixels();
        };
        const QImage held = draw(true);
        EXPECT_TRUE(held == draw(false)) << m.name;
        EXPECT_TRUE(Inked(held)) << m.name;
    }
    // Read from the export mapping's picture: the gap keeps the grey, the blue lies over the row.
    DcSurface surface(160, 90, 96);
    {
        CFillBatch batch(&surface.dc);
        CBrush grey(RGB(128, 128, 128));
        surface.dc.FillRect(CRect(0, 0, 160, 90), &grey);
        const int edges[] = {10, 13, 20};
        const COLORREF colors[] = {RGB(0, 0, 0), CDC::kNoFill};
        surface.dc.FillRow(5, 15, edges, colors);
    }
    const QImage& image = surface.Pixels();
    EXPECT_EQ(image.pixel(11, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 10), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(11, 15), qRgb(128, 128, 128));
}

} // namespace
