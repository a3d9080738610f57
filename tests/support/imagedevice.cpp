/*
 * Makes blank images of a set resolution and finds the box around the dark pixels drawn on them.
 */
#include "imagedevice.h"

#include <cmath>

QImage BlankImage(int width, int height, int dpi, QColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    // An inch is 0.0254 metres, so 300 dpi gives 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(fill);
    return image;
}

QRect InkBounds(const QImage& image, int threshold)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}
