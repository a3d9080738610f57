#pragma once
// What the sheet view tells its rulers, copied by value from the view through the child frame and the
// ruler splitter to both rulers. Lengths are logical units of the display unit (0.001 inch or 0.01 mm).

#include "platform/wintypes.h"

struct RulerInfo {
    // 1 the vertical position changed, 2 the horizontal one (both come with every update and repaint of
    // the view, 1 also with vertical and 2 with horizontal scrolling), 3 the mouse moved.
    int nCode = 0;
    // The view's scroll position: x grows to the right, y is 0 at the top and negative below it.
    CPoint ptScrollPos;
    // With code 3 the mouse point in the view's client pixels, otherwise (0, 0).
    CPoint ptMousePos;
    // The view's whole sheet, zoomed.
    CSize sizeTotal;
    float fZoomFactor = 1.0f;
    // The page's left edge in the view's window: positive when the page is centred in a wider window.
    int nPageLeft = 0;
    int nPageRight = 0;
    int nPageCount = 0;
};
