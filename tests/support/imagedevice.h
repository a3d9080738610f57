#pragma once
// Image devices of a known size and resolution for drawing tests, and what was inked on them.

#include <QColor>
#include <QImage>
#include <QRect>

// A white (or filled) RGB32 image whose logical resolution is dpi in both directions.
QImage BlankImage(int width, int height, int dpi, QColor fill = Qt::white);
// The bounding box of the pixels darker than threshold (grey level); empty when nothing is inked.
QRect InkBounds(const QImage& image, int threshold = 128);
