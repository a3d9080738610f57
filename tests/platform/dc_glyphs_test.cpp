// Large black text written into a 32-bit picture from glyphs rendered once is the painter's own outline
// fill of the whole line but for the rounding of curve points where a glyph stands: the same pixels of no
// and of full coverage, a few edge pixels a level or two apart. Glyphs that share pixels, texts across the
// picture's edges and other colours go through the painter and are its pixels exactly. Faces, sizes around
// the painter's 64-pixel limit, glyphs that nearly touch or overlap, opaque backgrounds.
#include "platform/dcprivate.h"
#include "support/dcsurface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* face;
    int lfHeight;
    int weight;
    BYTE italic;
    const char* text;
};

QImage Draw(const TextCase& c, COLORREF colour, int bkMode, CPoint at, bool bPlain)
{
    DcSurface surface(1700, 300, 96);
    CDC& dc = surface.dc;
    dc.SetPlainDrawing(bPlain ? TRUE : FALSE);
    CFont font;
    font.CreateFont(c.lfHeight, 0, 0, 0, c.weight, c.italic, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, c.face);
    CFont* pOld = dc.SelectObject(&font);
    dc.SetTextColor(colour);
    dc.SetBkMode(bkMode);
    dc.SetBkColor(RGB(250, 240, 200));
    // Something under the text for its partial coverage to blend with.
    CBrush grey(RGB(90, 160, 220));
    dc.FillRect(CRect(0, 100, 1700, 140), &grey);
    dc.TextOut(at.x, at.y, c.text);
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(850, 160, c.text);
    dc.SelectObject(pOld);
    return surface.Pixels();
}

// Every pixel that the painter leaves as it was or paints black is the same; any other is at most a few
// levels apart, and few are.
void ExpectEdgeRounding(const QImage& plain, const QImage& ours, const std::string& name)
{
    int nInked = 0, nApart = 0, nMost = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y), b = ours.pixel(x, y);
            const QRgb under = y >= 100 && y < 140 ? qRgb(90, 160, 220) : qRgb(255, 255, 255);
            if (a != under)
                ++nInked;
            if (a == under || a == qRgb(0, 0, 0)) {
                ASSERT_EQ(a, b) << name << " at " << x << ", " << y;
                continue;
            }
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            nMost = std::max(nMost, d);
            nApart += d != 0;
        }
    EXPECT_LE(nMost, 3) << name;
    EXPECT_LE(nApart * 100, nInked) << name << ": " << nApart << " of " << nInked;
}

// Black at every coverage over pixels of every kind is what the painter's fill of black at that alpha
// leaves, on lines long and short, with runs of no and of full coverage among the partial ones.
TEST(CdcGlyphs, BlackIsBlendedAsThePainterBlendsIt)
{
    const QRgb unders[] = {qRgb(255, 255, 255), qRgb(90, 160, 220), qRgb(1, 254, 127), qRgb(0, 0, 0),
                           qRgb(250, 240, 200)};
    for (QRgb under : unders)
        for (int n : {1, 7, 8, 9, 16, 31, 256 + 5}) {
            std::vector<uchar> coverage(static_cast<size_t>(n));
            for (int x = 0; x < n; ++x)
                coverage[size_t(x)] = uchar((x / 8) % 3 == 1 ? 0 : (x / 8) % 3 == 2 && n > 16 ? 255 : (x * 37 + n) % 256);
            QImage expected(n, 1, QImage::Format_RGB32);
            expected.fill(under);
            {
                QPainter painter(&expected);
                for (int x = 0; x < n; ++x)
                    painter.fillRect(QRect(x, 0, 1, 1), QColor(0, 0, 0, coverage[size_t(x)]));
            }
            QImage ours(n, 1, QImage::Format_RGB32);
            ours.fill(under);
            dcdetail::BlendBlackLine(reinterpret_cast<quint32*>(ours.bits()), coverage.data(), n);
            for (int x = 0; x < n; ++x)
                ASSERT_EQ(ours.pixel(x, 0), expected.pixel(x, 0))
                    << "coverage " << int(coverage[size_t(x)]) << " over " << std::hex << under << " at " << x
                    << " of " << std::dec << n;
        }
}

TEST(CdcGlyphs, LargeTextHasThePaintersPixels)
{
    const TextCase cases[] = {
        {"Arial", -100, FW_NORMAL, 0, "User Define Field1"},
        {"Arial", -65, FW_NORMAL, 0, "A0001 Tavolin"},
        {"Arial", -64, FW_NORMAL, 0, "A0001 Tavolin"},
        {"Arial", -140, FW_BOLD, 0, "WAVY rf 0123"},
        {"Arial", -90, FW_NORMAL, 1, "ffff Italic AVA"},
        {"Times New Roman", -110, FW_NORMAL, 0, "Best before 12/2031"},
        {"Times New Roman", -80, FW_BOLD, 1, "Tff jy Q"},
        {"Arial", -100, FW_NORMAL, 0, "caf\xE9 \xC5 \xA9 ~"},
    };
    const CPoint places[] = {{10, 10}, {-30, 120}, {1500, 40}};
    for (const TextCase& c : cases)
        for (int bkMode : {TRANSPARENT, OPAQUE})
            for (CPoint at : places)
                for (COLORREF colour : {RGB(0, 0, 0), RGB(200, 0, 0)}) {
                    const QImage plain = Draw(c, colour, bkMode, at, true);
                    const QImage ours = Draw(c, colour, bkMode, at, false);
                    const std::string name = std::string(c.face) + " " + std::to_string(c.lfHeight) + " \"" +
                                             c.text + "\" at " + std::to_string(at.x) + ", " + std::to_string(at.y) +
                                             (bkMode == OPAQUE ? " opaque" : "") + (colour != 0 ? " red" : "");
                    if (colour != RGB(0, 0, 0)) {
                        EXPECT_TRUE(ours == plain) << name;
                    } else {
                        ExpectEdgeRounding(plain, ours, name);
                    }
                    EXPECT_FALSE(InkBounds(plain).isEmpty());
                }
}

} // namespace
