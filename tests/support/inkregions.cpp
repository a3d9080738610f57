/*
 * Finds and compares ink in pictures, after turning each into 8-bit grey so that a pixel is one
 * byte of a scan line. A pixel counts as ink when its grey is strictly below the threshold. The
 * comparison also works on grey, so two colours of equal grey count as the same.
 */
#include "support/inkregions.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {
QImage Grey(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
}
} // namespace

QRect InkBoundsIn(const QImage& image, QRect area, int threshold)
{
    const QImage grey = Grey(image);
    // Clipping keeps the scan line reads inside the picture. An area wholly outside it becomes
    // empty, and the loops do not run.
    area = (area.isNull() ? grey.rect() : area).intersected(grey.rect());
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (line[x] < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // Without ink the limits keep their starting values, so left is still above right.
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<QRect> InkRegions(const QImage& image, int threshold)
{
    const QImage grey = Grey(image);
    const int w = grey.width();
    const int h = grey.height();
    std::vector<unsigned char> seen(size_t(w) * size_t(h), 0);
    auto dark = [&](int x, int y) { return grey.constScanLine(y)[x] < threshold; };
    std::vector<QRect> regions;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * w + x] || !dark(x, y))
                continue;
            QRect box(x, y, 1, 1);
            stack.assign(1, {x, y});
            seen[size_t(y) * w + x] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                box = box.united(QRect(cx, cy, 1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx;
                        const int ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * w + nx] || !dark(nx, ny))
                            continue;
                        // Marked when pushed, not when popped, so no pixel is stacked twice.
                        seen[size_t(ny) * w + nx] = 1;
                        stack.emplace_back(nx, ny);
                    }
            }
            regions.push_back(box);
        }
    // Regions are found by their first pixel in scan order, which need not be at their left edge.
    // One starting at (10, 0) and reaching down to x = 2 is found after a dot at (5, 0) but sorts
    // before it.
    std::sort(regions.begin(), regions.end(), [](const QRect& a, const QRect& b) {
        return std::make_tuple(a.top(), a.left()) < std::make_tuple(b.top(), b.left());
    });
    return regions;
}

int CountDifferentPixels(const QImage& a, const QImage& b, QRect* pBounds)
{
    const QImage ga = Grey(a);
    const QImage gb = Grey(b);
    // On different sizes pBounds is left untouched.
    if (ga.size() != gb.size())
        return -1;
    int nDifferent = 0;
    QRect bounds;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar* la = ga.constScanLine(y);
        const uchar* lb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x)
            if (la[x] != lb[x]) {
                ++nDifferent;
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
    }
    if (pBounds != nullptr)
        *pBounds = bounds;
    return nDifferent;
}
