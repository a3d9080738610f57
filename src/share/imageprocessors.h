/*
 * Declares the effects as subclasses of CImageProcessor, each taking its settings in the
 * constructor and applying them in ProcessPixels. The three that change the picture's size also
 * override CalcDestSize, which gives the size for the destination buffer before ProcessPixels
 * fills it; the others need source and destination of equal size. HLSColor is the helper for
 * changing lightness without changing hue. The settings are not altered by processing, so one
 * object can serve several pictures.
 */
#pragma once
// The image processors that the bitmap pipeline runs: each turns a source buffer into a destination
// buffer with one effect. Those that honour a mask copy every source pixel of the mask colour unchanged.

#include "share/enbitmap.h"

// Hue (degrees, 0 to 360), lightness and saturation (0 to 1) of one pixel.
struct HLSColor {
    // Set to 0 for a grey, which has no hue.
    float fHue = 0;
    float fLightness = 0;
    float fSaturation = 0;

    void FromRGB(const Pixel32& pixel);
    // Sets the three colour channels of the pixel and leaves anything else in it alone.
    void ToRGB(Pixel32& pixel) const;

    // One channel, 0 to 255, still to be truncated by the caller.
    static float HueToChannel(float m1, float m2, float fHue);
};

// Turns the picture about its centre into a larger box that holds it.
class CRotateProcessor : public CImageProcessor {
public:
    CRotateProcessor(int nDegrees, BOOL bEnableWeighting);
    explicit CRotateProcessor(double dRadians);

    CSize CalcDestSize(CSize sizeSrc) override;
    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // Brought into a single turn from 0 upwards by both constructors; exactly 0 means a plain
    // copy.
    double m_dRadians;
};

// Slants the picture by shifting its rows sideways and its columns downwards.
class CShearProcessor : public CImageProcessor {
public:
    CShearProcessor(int nHorz, int nVert, BOOL bEnableWeighting);

    CSize CalcDestSize(CSize sizeSrc) override;
    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // The full shift in pixels, spread over the destination's height or width; the sign picks the
    // end that moves.
    int m_nHorz;
    int m_nVert;
};

class CGrayProcessor : public CImageProcessor {
public:
    // Integer luminance.
    CGrayProcessor();
    // Takes the weights for red, green and blue.
    CGrayProcessor(double dRed, double dGreen, double dBlue);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    double m_dRed;
    double m_dGreen;
    double m_dBlue;
    // TRUE when the weights are unused.
    BOOL m_bDefault;
};

class CLightenProcessor : public CImageProcessor {
public:
    explicit CLightenProcessor(double dAmount);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // Added to a lightness of 0 to 1, so 1 turns everything white and -1 everything black.
    double m_dAmount;
};

// Averages each pixel with its direct and diagonal neighbours; mask-coloured pixels are blurred
// too.
class CBlurProcessor : public CImageProcessor {
public:
    explicit CBlurProcessor(int nAmount);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // Limited to 0 ... 100; 0 copies the picture.
    int m_nAmount;
};

// Strengthens the difference between a pixel and its neighbours, leaving the border unchanged.
class CSharpenProcessor : public CImageProcessor {
public:
    explicit CSharpenProcessor(int nAmount);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;
    // Relief of the upper-left neighbour about mid grey; no caller uses it.
    BOOL Emboss(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                COLORREF crMask = COLORREF(-1));

protected:
    int m_nAmount;
};

class CResizeProcessor : public CImageProcessor {
public:
    explicit CResizeProcessor(double dFactor);

    CSize CalcDestSize(CSize sizeSrc) override;
    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // Above 1 enlarges by blending, below 1 shrinks by averaging blocks; 0, a negative or NaN
    // makes ProcessPixels fail.
    double m_dFactor;
};

class CNegateProcessor : public CImageProcessor {
public:
    CNegateProcessor() = default;

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;
};

class CFlipProcessor : public CImageProcessor {
public:
    CFlipProcessor(BOOL bHorz, BOOL bVert);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    BOOL m_bHorz;
    BOOL m_bVert;
};

// Handles pixels one at a time, a property CSysColorProcessor depends on to work in place.
class CColorReplaceProcessor : public CImageProcessor {
public:
    CColorReplaceProcessor(COLORREF crFrom, COLORREF crTo);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    COLORREF m_crFrom;
    COLORREF m_crTo;
};

// Derives from the grey effect because colorizing keeps only a pixel's luminance, and white is
// handed to that base directly.
class CColorizeProcessor : public CGrayProcessor {
public:
    explicit CColorizeProcessor(COLORREF color);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    COLORREF m_crColor;
};

class CTintProcessor : public CImageProcessor {
public:
    CTintProcessor(COLORREF color, int nAmount);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    COLORREF m_crTint;
    // A percentage of the tint colour, limited to -100 ... 100; below 0 the colour is taken away.
    int m_nAmount;
};

class CContrastProcessor : public CImageProcessor {
public:
    explicit CContrastProcessor(int nAmount);

    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;

protected:
    // Limited to -100 ... 200; negative values flatten the picture towards mid grey.
    int m_nAmount;
};

// Replaces the four standard button colours by the colours of the scheme in force.
class CSysColorProcessor : public CImageProcessor {
public:
    CSysColorProcessor() = default;

    // Looks the system colours up on each call, so a changed scheme takes effect on the next
    // picture.
    BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                       COLORREF crMask = COLORREF(-1)) override;
};
