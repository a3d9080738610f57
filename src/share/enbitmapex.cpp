/*
 * Turns each image processor into a single call on the bitmap: a method builds its processor on
 * the stack, hands it to ProcessImage and returns that result. The processor need only outlive the
 * call, because the pipeline uses it without owning it. Graying, lightening and tinting pass the
 * caller's mask on, while the other effects run unmasked.
 */
#include "share/enbitmapex.h"

#include "share/imageprocessors.h"

namespace {

// All 32 bits set, which no RGB() value can equal: white is 0x00FFFFFF, so even white pixels are
// processed.
constexpr COLORREF NoMask = COLORREF(-1);

} // namespace

BOOL CEnBitmapEx::LoadSysColorBitmap(UINT nID)
{
    // FALSE can come from either step, so after a failure the picture may already be loaded but
    // not remapped.
    if (!LoadImage(nID, "BITMAP"))
        return FALSE;
    return RemapSysColors();
}

BOOL CEnBitmapEx::RotateImage(int nDegrees, BOOL bEnableWeighting)
{
    CRotateProcessor processor(nDegrees, bEnableWeighting);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::ShearImage(int nHorz, int nVert, BOOL bEnableWeighting)
{
    CShearProcessor processor(nHorz, nVert, bEnableWeighting);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::GrayImage(COLORREF crMask)
{
    CGrayProcessor processor;
    // Pixels of exactly crMask keep their colour, which lets a background survive; the default of
    // -1 masks nothing.
    return ProcessImage(&processor, crMask);
}

BOOL CEnBitmapEx::BlurImage(int nAmount)
{
    CBlurProcessor processor(nAmount);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::SharpenImage(int nAmount)
{
    CSharpenProcessor processor(nAmount);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::ResizeImage(double dFactor)
{
    CResizeProcessor processor(dFactor);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::LightenImage(double dAmount, COLORREF crMask)
{
    CLightenProcessor processor(dAmount);
    return ProcessImage(&processor, crMask);
}

BOOL CEnBitmapEx::FlipImage(BOOL bHorz, BOOL bVert)
{
    CFlipProcessor processor(bHorz, bVert);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::NegateImage()
{
    CNegateProcessor processor;
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::ReplaceColor(COLORREF crFrom, COLORREF crTo)
{
    CColorReplaceProcessor processor(crFrom, crTo);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::ColorizeImage(COLORREF color)
{
    CColorizeProcessor processor(color);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::ContrastImage(int nAmount)
{
    CContrastProcessor processor(nAmount);
    return ProcessImage(&processor, NoMask);
}

BOOL CEnBitmapEx::TintImage(COLORREF color, int nAmount, COLORREF crMask)
{
    CTintProcessor processor(color, nAmount);
    return ProcessImage(&processor, crMask);
}

BOOL CEnBitmapEx::RemapSysColors()
{
    CSysColorProcessor processor;
    return ProcessImage(&processor, NoMask);
}
