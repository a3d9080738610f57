#pragma once
// Reading a linear symbol off an exported picture: where its bars are and what lies below them.

#include <QImage>

namespace linearimage {

inline bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The first and last dark x of row y, or {-1, -1}.
struct Extent {
    int first = -1;
    int last = -1;
    int width() const { return first < 0 ? 0 : last - first + 1; }
};

inline Extent DarkExtent(const QImage& image, int y)
{
    Extent e;
    for (int x = 0; x < image.width(); ++x)
        if (Dark(image, x, y)) {
            if (e.first < 0)
                e.first = x;
            e.last = x;
        }
    return e;
}

// The first row below the bars: the leftmost bar is followed down from the first dark row.
inline int BarsBottom(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const int x = DarkExtent(image, y).first;
        if (x < 0)
            continue;
        while (y < image.height() && Dark(image, x, y))
            ++y;
        return y;
    }
    return image.height();
}

// A row through the middle of the bars.
inline int BarRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        if (DarkExtent(image, y).first >= 0)
            return (y + BarsBottom(image)) / 2;
    return 0;
}

inline bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        if (DarkExtent(image, y).first >= 0)
            return false;
    return true;
}

} // namespace linearimage
