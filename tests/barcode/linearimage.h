#pragma once
// Reading a linear symbol off an exported picture: where its bars are and what lies below them.

#include "support/decode.h"

#include <QImage>

namespace linearimage {

inline bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The first row below the bars: the leftmost bar is followed down from the first dark row.
inline int BarsBottom(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const int x = FirstDark(image, y);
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
        if (FirstDark(image, y) >= 0)
            return (y + BarsBottom(image)) / 2;
    return 0;
}

// From the first to past the last dark pixel of a row.
inline int DarkWidth(const QImage& image, int y) { return LastDarkEnd(image, y) - FirstDark(image, y); }

} // namespace linearimage
