#pragma once
// Where ink lies on a printed page read back as a grey picture (pdftoppm) or any picture.

#include <QImage>
#include <QRect>
#include <vector>

// The bounding box of the pixels darker than threshold inside area (the whole picture when area is null);
// empty when there is none there.
QRect InkBoundsIn(const QImage& image, QRect area = QRect(), int threshold = 128);
// The bounding boxes of the connected groups of dark pixels (touching sides or corners), top to bottom,
// then left to right.
std::vector<QRect> InkRegions(const QImage& image, int threshold = 128);
// Pixels that differ between two pictures of the same size (any difference of grey), and the box of them.
int CountDifferentPixels(const QImage& a, const QImage& b, QRect* pBounds = nullptr);
