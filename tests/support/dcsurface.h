#pragma once
// A device context drawing into an image of a known size and resolution.

#include "imagedevice.h"
#include "platform/dc.h"

#include <QPainter>

// A printer page of 4800 x 6000 px at 600 dpi (8 x 10 inches), as print preview's attribute device:
// HORZSIZE round(4800 x 25.4 / 600) = round(203.2) = 203 mm, VERTSIZE round(6000 x 25.4 / 600) = 254 mm.
inline DeviceCaps PrinterCaps600()
{
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 600;
    caps.horzRes = 4800;
    caps.vertRes = 6000;
    caps.horzSize = 203;
    caps.vertSize = 254;
    return caps;
}

struct DcSurface {
    QImage image;
    QPainter painter;
    CDC dc;

    DcSurface(int width, int height, int dpi) : image(BlankImage(width, height, dpi)), painter(&image), dc(&painter) {}
    DcSurface(int width, int height, int dpi, const DeviceCaps& attribute)
        : image(BlankImage(width, height, dpi)), painter(&image), dc(&painter, attribute)
    {
    }
    // Ends the painting and hands out what was drawn.
    const QImage& Pixels()
    {
        if (painter.isActive())
            painter.end();
        return image;
    }
};
