#include "linearsupport.h"

#include "barcode/barcode.h"
#include "platform/dc.h"
#include "support/decode.h"
#include "support/imagedevice.h"

#include <QPainter>
#include <gtest/gtest.h>

std::string ZintPattern(int zintSymbology, const std::string& data, const std::vector<std::string>& extraArgs)
{
    const auto rows = ZintModules(zintSymbology, data, extraArgs);
    if (rows.size() != 1)
        return {};
    std::string modules;
    for (char m : rows[0])
        modules.push_back(m == '1' ? 'b' : 's');
    return modules;
}

std::string NarrowWide(const std::string& modules)
{
    std::string elements;
    for (size_t i = 0; i < modules.size();) {
        size_t j = i;
        while (j < modules.size() && modules[j] == modules[i])
            ++j;
        elements.push_back(j - i == 1 ? 'n' : 'w');
        i = j;
    }
    return elements;
}

std::string DrawnModules(CBarCode& code, const int& nModuleWidth, int nModules, float zoom, int align)
{
    BarsOnly(code);
    code.eHorAlign = align;
    const int quiet = 40;
    // Three to four units a module, and a cell wider than the symbol, so that centring shows.
    const CSize cell(4 * nModules + 40, 120);
    const int mx = cell.cx / 40;
    QImage image = RenderLabel(code, cell, quiet, zoom);
    EXPECT_EQ(nModuleWidth, (cell.cx - 2 * mx) / nModules);
    const int m = int(float(nModuleWidth) * zoom);
    if (m <= 0)
        return {};

    const int y = int(float(quiet + cell.cy / 2) * zoom);
    const int x0 = FirstDark(image, y);
    const int end = LastDarkEnd(image, y);
    if (align == 1) {
        // As much room on either side of the symbol within the cell, to a pixel.
        const int right = int(float(quiet + cell.cx) * zoom) - (x0 + nModules * m);
        EXPECT_NEAR(x0 - int(float(quiet) * zoom), right, 1);
    } else {
        EXPECT_EQ(x0, int(float(quiet + mx) * zoom));
    }
    EXPECT_LE(end, x0 + nModules * m);
    return ReadModules(image, y, x0, m, nModules);
}

QImage RenderUpward(CBarCode& code, CSize cell, int quiet, float zoom)
{
    const int height = int(float(cell.cy + 2 * quiet) * zoom);
    QImage image = BlankImage(int(float(cell.cx + 2 * quiet) * zoom), height, 96);
    QPainter painter(&image);
    CDC dc(&painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, -1);
    dc.SetViewportOrg(0, height);
    // Logical y is the distance above the picture's bottom edge; the zoom scales the position too.
    code.Draw(&dc, CPoint(quiet, cell.cy + quiet), cell, zoom, 0);
    painter.end();
    return image;
}

namespace {
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The first dark row and one past the last in a column, or {-1, -1}.
std::pair<int, int> DarkSpan(const QImage& image, int x)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        if (Dark(image, x, y)) {
            if (top < 0)
                top = y;
            bottom = y + 1;
        }
    return {top, bottom};
}
} // namespace

std::string ReadTallShort(const QImage& image, int x0, int width, int pitch, int nBars)
{
    const auto [fullTop, baseline] = DarkSpan(image, x0 + width / 2);
    const int fullHeight = baseline - fullTop;
    std::string bars;
    for (int i = 0; i < nBars; ++i) {
        const int x = x0 + i * pitch;
        const auto [top, bottom] = DarkSpan(image, x + width / 2);
        // Every column of the bar alike, and nothing in the gap after it.
        bool even = true;
        for (int c = x; c < x + width; ++c)
            even = even && DarkSpan(image, c) == std::make_pair(top, bottom);
        for (int c = x + width; c < x + pitch && c < image.width(); ++c)
            even = even && DarkSpan(image, c).first < 0;
        if (!even || fullTop < 0)
            bars.push_back('?');
        else if (top < 0)
            bars.push_back(' ');
        else if (bottom != baseline)
            bars.push_back('?');
        else if (top == fullTop)
            bars.push_back('b');
        else if (bottom - top == fullHeight / 2)
            bars.push_back('s');
        else
            bars.push_back('?');
    }
    return bars;
}
