#pragma once
// One-call forms of the image processors over a bitmap.

#include "share/enbitmap.h"

class CEnBitmapEx : public CEnBitmap {
public:
    explicit CEnBitmapEx(COLORREF crBkgnd) : CEnBitmap(crBkgnd) {}

    // Loads the bitmap resource, then remaps its standard button colours.
    BOOL LoadSysColorBitmap(UINT nID);

    BOOL RotateImage(int nDegrees, BOOL bEnableWeighting = FALSE);
    BOOL ShearImage(int nHorz, int nVert, BOOL bEnableWeighting = FALSE);
    BOOL GrayImage(COLORREF crMask = COLORREF(-1));
    BOOL BlurImage(int nAmount);
    BOOL SharpenImage(int nAmount);
    BOOL ResizeImage(double dFactor);
    BOOL LightenImage(double dAmount, COLORREF crMask = COLORREF(-1));
    BOOL FlipImage(BOOL bHorz, BOOL bVert);
    BOOL NegateImage();
    BOOL ReplaceColor(COLORREF crFrom, COLORREF crTo);
    BOOL ColorizeImage(COLORREF color);
    BOOL ContrastImage(int nAmount);
    BOOL TintImage(COLORREF color, int nAmount, COLORREF crMask = COLORREF(-1));
    BOOL RemapSysColors();
};
