#pragma once

#include "barcode/barcode.h"
// The size check of the element-width symbologies: the smallest legible symbol must fit 19/20 of the
// cell's width, or of its height when the label is turned upright.

// 2 when nSmallest fits, 1 when it does not.
inline int CheckSizeInCell(long long nSmallest, int cx, int cy, float fRotation)
{
    // In 64 bits: a cell of any size, a hostile label stock's included, takes its 19/20 without overflow.
    const long long nRoom = IsQuarterTurn(fRotation) ? 19LL * cy / 20 : 19LL * cx / 20;
    return nSmallest > nRoom ? 1 : 2;
}
