/*
 * Turns a buffer of source pixels into a buffer of destination pixels, one effect per class. When
 * CanProcess or CanProcessSameSize refuses the buffers or sizes, the result is FALSE and the
 * effect writes nothing. Colour effects that treat each pixel alone run through ForEachPixel,
 * which also applies the mask. Rotation, shear and resizing walk the destination and look back
 * into the source, so a destination pixel that finds no source keeps what the buffer held; fill it
 * with the background first. Blur, sharpen and flip read pixels other than the one they write, so
 * their two buffers must not overlap.
 */
#include "share/imageprocessors.h"

#include "platform/shell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Widened before the multiplication, because a picture of 50000 by 50000 has 2,500,000,000 pixels,
// more than an int holds.
long long PixelCount(CSize size)
{
    return (long long)size.cx * size.cy;
}

// A channel value truncated into 0 ... 255; anything that is not a number gives 0.
BYTE ToChannel(double d)
{
    // Written as a negated comparison because every comparison with NaN is false; NaN therefore
    // takes this branch along with zero and the negatives, and never reaches the cast.
    if (!(d > 0))
        return 0;
    return d >= 255 ? 255 : BYTE(d);
}

// Limits before narrowing: 300 becomes 255, where a bare cast to BYTE would wrap it to 44.
BYTE ClampChannel(int n)
{
    return BYTE(std::clamp(n, 0, 255));
}

// Runs an effect over every pixel; with a mask, pixels of the mask colour are copied as they are.
template <typename Effect>
void ForEachPixel(const Pixel32* pSrcPixels, Pixel32* pDestPixels, long long nCount, COLORREF crMask,
                  Effect effect)
{
    // Source and destination are read and written at the same index only, so one buffer can serve
    // as both if the effect itself allows its two pixels to be the same object.
    Pixel32 pxMask(crMask);
    // COLORREF(-1) stands for no mask. It differs from RGB(255, 255, 255), whose top byte is zero,
    // so white can still be used as a mask colour.
    bool bMask = crMask != COLORREF(-1);
    for (long long n = 0; n < nCount; n++) {
        if (bMask && pSrcPixels[n] == pxMask)
            pDestPixels[n] = pSrcPixels[n];
        else
            effect(pSrcPixels[n], pDestPixels[n]);
    }
}

// The standard button colours and the system colours that replace them.
struct SysColorRow {
    COLORREF crStandard;
    int nSysColor;
};
// The order of the rows matters, since CSysColorProcessor applies them one after another to the
// same pixels.
constexpr std::array<SysColorRow, 4> kSysColors = {{
    {RGB(0, 0, 0), COLOR_BTNTEXT},
    {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_BTNFACE},
    {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
}};
static_assert(kSysColors.size() == 4);

} // namespace

// ---- HLSColor ----

void HLSColor::FromRGB(const Pixel32& pixel)
{
    // Copied to int so that the differences below can go negative and the sums can pass 255.
    int nRed = pixel.btRed, nGreen = pixel.btGreen, nBlue = pixel.btBlue;
    int nMax = std::max({nRed, nGreen, nBlue});
    int nMin = std::min({nRed, nGreen, nBlue});
    // The mean of the strongest and weakest channel, scaled to 0 ... 1: their sum is at most 510.
    fLightness = (nMax + nMin) / 510.0f;
    // A grey has no hue, and leaving here also keeps the divisions below from dividing by zero: d
    // would be 0, and for black and white one of the saturation divisors too.
    if (nMax == nMin) {
        fSaturation = 0;
        fHue = 0;
        return;
    }
    float d = float(nMax - nMin);
    fSaturation = fLightness < 0.5f ? d / float(nMax + nMin) : d / float(510 - nMax - nMin);
    // The strongest channel picks the sector and the other two the place in it. Adding 6 rather
    // than 0 for red keeps the hue from going negative: (255, 0, 128) gives about 330. Pure red
    // comes out as 360, not 0, which HueToChannel accepts.
    if (nRed == nMax)
        fHue = 60 * ((nGreen - nBlue) / d + 6);
    else if (nGreen == nMax)
        fHue = 60 * ((nBlue - nRed) / d + 2);
    else
        fHue = 60 * ((nRed - nGreen) / d + 4);
    // Red leaning to green overshoots the circle: (255, 128, 0) gives about 390, brought back to
    // about 30.
    if (fHue > 360)
        fHue -= 360;
}

void HLSColor::ToRGB(Pixel32& pixel) const
{
    // For a grey the hue means nothing, so the lightness goes straight to all three channels.
    if (fSaturation == 0) {
        pixel.btRed = pixel.btGreen = pixel.btBlue = ToChannel(std::min(fLightness * 255, 255.0f));
        return;
    }
    // m2 is the level of the strongest channel and m1 that of the weakest; their mean is the
    // lightness. Hue 120, lightness 0.5 and saturation 1 give m2 = 1 and m1 = 0, hence (0, 255,
    // 0).
    float m2 = fLightness < 0.5f ? fLightness * (1 + fSaturation)
                                 : fLightness + fSaturation - fLightness * fSaturation;
    float m1 = 2 * fLightness - m2;
    // The channels read the same curve a third of a circle apart, red ahead of green and blue
    // behind it.
    pixel.btRed = ToChannel(HueToChannel(m1, m2, fHue + 120));
    pixel.btGreen = ToChannel(HueToChannel(m1, m2, fHue));
    pixel.btBlue = ToChannel(HueToChannel(m1, m2, fHue - 120));
}

float HLSColor::HueToChannel(float m1, float m2, float fHue)
{
    // One turn is enough, as ToRGB passes a hue of 0 ... 360 shifted by at most 120 either way.
    if (fHue < 0)
        fHue += 360;
    else if (fHue > 360)
        fHue -= 360;
    float fValue;
    // Over the circle the channel climbs from m1 to m2 in the first 60 degrees, stays at m2 up to
    // 180, falls back by 240 and stays at m1 for the rest.
    if (fHue < 60)
        fValue = m1 + (m2 - m1) * fHue / 60;
    else if (fHue < 180)
        fValue = m2;
    else if (fHue < 240)
        fValue = m1 + (m2 - m1) * (240 - fHue) / 60;
    else
        fValue = m1;
    // Rounding in the float arithmetic can land a little above 255. The low side is left to
    // ToChannel.
    return std::min(fValue * 255, 255.0f);
}

// ---- CRotateProcessor ----

CRotateProcessor::CRotateProcessor(int nDegrees, BOOL bEnableWeighting) : CImageProcessor(bEnableWeighting)
{
    // The remainder keeps the sign of the dividend, so -90 stays -90 here and becomes 270 below. A
    // multiple of 360 ends as exactly 0, which ProcessPixels takes as a plain copy.
    nDegrees %= 360;
    if (nDegrees < 0)
        nDegrees += 360;
    m_dRadians = nDegrees * std::numbers::pi / 180;
}

CRotateProcessor::CRotateProcessor(double dRadians)
{
    // An infinite or NaN angle counts as no rotation; otherwise it would spread through every
    // sine, cosine and coordinate.
    constexpr double dTurn = 2 * std::numbers::pi;
    m_dRadians = std::isfinite(dRadians) ? std::fmod(dRadians, dTurn) : 0.0;
    if (m_dRadians < 0)
        m_dRadians += dTurn;
}

CSize CRotateProcessor::CalcDestSize(CSize sizeSrc)
{
    // Without a rotation the size stays as it is, without the margin added below; a negative side
    // becomes 0.
    if (m_dRadians == 0 || sizeSrc.cx <= 0 || sizeSrc.cy <= 0)
        return CSize(std::max(sizeSrc.cx, 0), std::max(sizeSrc.cy, 0));
    // Turns the four corners about the centre of the picture and keeps the farthest reach on each
    // axis. The box is twice that reach plus 2 to make up for the truncation: 100 by 50 at 90
    // degrees reaches 25 and 50, so 52 by 102 goes to ToDimension.
    double dCos = std::cos(m_dRadians), dSin = std::sin(m_dRadians);
    double dMaxX = 0, dMaxY = 0;
    for (double dX : {-sizeSrc.cx / 2.0, sizeSrc.cx / 2.0}) {
        for (double dY : {-sizeSrc.cy / 2.0, sizeSrc.cy / 2.0}) {
            dMaxX = std::max(dMaxX, std::fabs(std::trunc(dX * dCos + dY * dSin)));
            dMaxY = std::max(dMaxY, std::fabs(std::trunc(dY * dCos - dX * dSin)));
        }
    }
    return CSize(ToDimension(2 * dMaxX + 2), ToDimension(2 * dMaxY + 2));
}

BOOL CRotateProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                     CSize sizeDest, COLORREF crMask)
{
    if (!CanProcess(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    if (m_dRadians == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    // Each destination pixel is turned back to its place in the source. Going the other way, from
    // source to destination, would leave holes where no source pixel happens to land.
    double dCos = std::cos(m_dRadians), dSin = std::sin(m_dRadians);
    // Centres at half the size, rounded up.
    int nSrcCentreX = (sizeSrc.cx + 1) / 2, nSrcCentreY = (sizeSrc.cy + 1) / 2;
    // The destination centre comes from the size passed in, so the picture stays centred in a
    // buffer of another size than CalcDestSize returns.
    int nDestCentreX = (sizeDest.cx + 1) / 2, nDestCentreY = (sizeDest.cy + 1) / 2;
    for (int i = 0; i < sizeDest.cy; i++) {
        for (int j = 0; j < sizeDest.cx; j++) {
            double dX = j + 1 - nDestCentreX;
            double dY = i - nDestCentreY;
            double dSrcX = nSrcCentreX + (dX * dCos + dY * dSin);
            double dSrcY = nSrcCentreY + (dY * dCos - dX * dSin);
            // The range is tested on the doubles, before they are turned into an index, so a point
            // outside the source never addresses memory.
            double dTruncX = std::trunc(dSrcX), dTruncY = std::trunc(dSrcY);
            // The last column and row of the source are never sampled.
            if (dTruncX < 0 || dTruncX >= sizeSrc.cx - 1 || dTruncY < 0 || dTruncY >= sizeSrc.cy - 1)
                continue;
            Pixel32& pxDest = pDestPixels[(long long)i * sizeDest.cx + j];
            // Weighting hands over the fractional position to blend around it; without it the
            // truncated position picks a single source pixel.
            if (m_bWeighting)
                CalcWeightedColor(pSrcPixels, sizeSrc, dSrcX, dSrcY, pxDest);
            else
                pxDest = pSrcPixels[(long long)dTruncY * sizeSrc.cx + (long long)dTruncX];
        }
    }
    return TRUE;
}

// ---- CShearProcessor ----

CShearProcessor::CShearProcessor(int nHorz, int nVert, BOOL bEnableWeighting)
    : CImageProcessor(bEnableWeighting), m_nHorz(nHorz), m_nVert(nVert)
{
}

CSize CShearProcessor::CalcDestSize(CSize sizeSrc)
{
    // Added as doubles, so a large shear cannot overflow an int before ToDimension sees it. The
    // sign of a shear does not affect the size, only which side is displaced.
    return CSize(ToDimension(double(std::max(sizeSrc.cx, 0)) + std::fabs(double(m_nHorz))),
                 ToDimension(double(std::max(sizeSrc.cy, 0)) + std::fabs(double(m_nVert))));
}

BOOL CShearProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                    CSize sizeDest, COLORREF crMask)
{
    if (!CanProcess(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // The mask plays a part only in this plain copy; a real shear moves mask-coloured pixels like
    // the rest.
    if (m_nHorz == 0 && m_nVert == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    // The offsets are spread over the destination size, the shear included. The divisions by these
    // values are reached only inside the loops, which do not run for a zero size.
    double dWidth = sizeDest.cx, dHeight = sizeDest.cy;
    double dHorz = m_nHorz, dVert = m_nVert;
    for (int j = 0; j < sizeDest.cy; j++) {
        // The horizontal offset falls from the top row down for a positive shear, grows for a negative.
        double dOffsetX = 0;
        // In a destination 10 rows high, a shear of 20 shifts row 0 by 20, row 5 by 10 and row 9
        // by 2; a shear of -20 shifts row 0 by 0 and row 9 by 18.
        if (m_nHorz > 0)
            dOffsetX = dHorz * (dHeight - j) / dHeight;
        else if (m_nHorz < 0)
            dOffsetX = -dHorz * j / dHeight;
        for (int i = 0; i < sizeDest.cx; i++) {
            double dOffsetY = 0;
            // The vertical offset goes the opposite way: for a positive shear it grows from 0 at
            // the left column, for a negative one it starts at its full amount there and falls to
            // the right.
            if (m_nVert > 0)
                dOffsetY = dVert * i / dWidth;
            else if (m_nVert < 0)
                dOffsetY = -dVert * (dWidth - i) / dWidth;
            // Subtracting the offsets finds the source point that the shear moves to this pixel.
            // The triangles left uncovered at the sides fail the range test and are not written.
            double dSrcX = i - dOffsetX, dSrcY = j - dOffsetY;
            double dTruncX = std::trunc(dSrcX), dTruncY = std::trunc(dSrcY);
            if (dTruncX < 0 || dTruncX >= sizeSrc.cx || dTruncY < 0 || dTruncY >= sizeSrc.cy)
                continue;
            Pixel32& pxDest = pDestPixels[(long long)j * sizeDest.cx + i];
            if (m_bWeighting)
                CalcWeightedColor(pSrcPixels, sizeSrc, dSrcX, dSrcY, pxDest);
            else
                pxDest = pSrcPixels[(long long)dTruncY * sizeSrc.cx + (long long)dTruncX];
        }
    }
    return TRUE;
}

// ---- CGrayProcessor ----

CGrayProcessor::CGrayProcessor() : m_dRed(0), m_dGreen(0), m_dBlue(0), m_bDefault(TRUE)
{
}

CGrayProcessor::CGrayProcessor(double dRed, double dGreen, double dBlue)
    : m_dRed(dRed), m_dGreen(dGreen), m_dBlue(dBlue), m_bDefault(FALSE)
{
}

BOOL CGrayProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                   CSize sizeDest, COLORREF crMask)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), crMask, [&](const Pixel32& src, Pixel32& dest) {
        // Chosen for each pixel by the constructor used: the default one ignores the three
        // weights, the other passes them on.
        if (m_bDefault)
            dest.SetGray(src);
        else
            dest.SetGrayWeighted(src, m_dRed, m_dGreen, m_dBlue);
    });
    return TRUE;
}

// ---- CLightenProcessor ----

CLightenProcessor::CLightenProcessor(double dAmount) : m_dAmount(dAmount)
{
}

BOOL CLightenProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                      CSize sizeDest, COLORREF crMask)
{
    // Taken before any conversion, since going to HLS and back truncates the channels and could
    // change a picture that should stay the same.
    if (m_dAmount == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), crMask, [&](const Pixel32& src, Pixel32& dest) {
        HLSColor hls;
        hls.FromRGB(src);
        // Only the lightness moves; hue and saturation stay. With an amount of 0.25, pure red goes
        // from 0.5 to 0.75 and comes out as (255, 127, 127). The clamp stops at black and white.
        hls.fLightness = float(std::clamp(hls.fLightness + m_dAmount, 0.0, 1.0));
        hls.ToRGB(dest);
    });
    return TRUE;
}

// ---- CBlurProcessor ----

CBlurProcessor::CBlurProcessor(int nAmount) : m_nAmount(std::clamp(nAmount, 0, 100))
{
}

BOOL CBlurProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                   CSize sizeDest, COLORREF crMask)
{
    // Needed for the effect to be off at 0: the formula below would still give the centre a weight
    // of only 55 against its neighbours.
    if (m_nAmount == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // The centre weighs 54 at amount 1 and 5 at amount 100, each neighbour 1. It is never 0, so
    // the sum of the weights cannot be 0 even for a picture of one pixel.
    int nCentreWeight = int((110 - m_nAmount) * 0.5);
    int nWidth = sizeSrc.cx, nHeight = sizeSrc.cy;
    for (int y = 0; y < nHeight; y++) {
        for (int x = 0; x < nWidth; x++) {
            int nRed = 0, nGreen = 0, nBlue = 0, nWeights = 0;
            // Neighbours outside the picture take no part, nor their weights.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, nHeight - 1); ny++) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, nWidth - 1); nx++) {
                    int nWeight = (nx == x && ny == y) ? nCentreWeight : 1;
                    const Pixel32& px = pSrcPixels[(long long)ny * nWidth + nx];
                    nRed += px.btRed * nWeight;
                    nGreen += px.btGreen * nWeight;
                    nBlue += px.btBlue * nWeight;
                    // Dividing by the weights actually used keeps the edges from darkening: at
                    // amount 100 an inner pixel divides by 5 + 8 = 13, a corner by 5 + 3 = 8. A
                    // lone white pixel on black then becomes 1275 / 13 = 98.
                    nWeights += nWeight;
                }
            }
            Pixel32& pxDest = pDestPixels[(long long)y * nWidth + x];
            pxDest.btRed = BYTE(std::min(nRed / nWeights, 255));
            pxDest.btGreen = BYTE(std::min(nGreen / nWeights, 255));
            pxDest.btBlue = BYTE(std::min(nBlue / nWeights, 255));
        }
    }
    return TRUE;
}

// ---- CSharpenProcessor ----

CSharpenProcessor::CSharpenProcessor(int nAmount) : m_nAmount(std::clamp(nAmount, 0, 100))
{
}

namespace {

// A 3 x 3 kernel over the inner pixels; the outermost rows and columns are copied, and so are the
// pixels of the mask colour.
BOOL Convolve(const Pixel32* pSrcPixels, CSize size, Pixel32* pDestPixels, COLORREF crMask,
              const std::array<double, 9>& kernel, double dOffset)
{
    Pixel32 pxMask(crMask);
    bool bMask = crMask != COLORREF(-1);
    for (int y = 0; y < size.cy; y++) {
        for (int x = 0; x < size.cx; x++) {
            long long nIndex = (long long)y * size.cx + x;
            const Pixel32& pxSrc = pSrcPixels[nIndex];
            // An inner pixel has all eight neighbours, so the index below needs no range test. A
            // picture less than 3 pixels wide or high is all border and is simply copied.
            if (x == 0 || y == 0 || x == size.cx - 1 || y == size.cy - 1 || (bMask && pxSrc == pxMask)) {
                pDestPixels[nIndex] = pxSrc;
                continue;
            }
            // The sums stay in double and start from the offset; they may leave 0 ... 255 on the
            // way and are only cut back by ToChannel at the end.
            double dRed = dOffset, dGreen = dOffset, dBlue = dOffset;
            for (int k = 0; k < 9; k++) {
                // k runs through the kernel row by row: k / 3 - 1 is the row step and k % 3 - 1
                // the column step, so k = 0 is the upper-left neighbour, 4 the pixel itself and 8
                // the lower-right.
                const Pixel32& px = pSrcPixels[nIndex + (long long)(k / 3 - 1) * size.cx + (k % 3 - 1)];
                dRed += kernel[size_t(k)] * px.btRed;
                dGreen += kernel[size_t(k)] * px.btGreen;
                dBlue += kernel[size_t(k)] * px.btBlue;
            }
            pDestPixels[nIndex].btRed = ToChannel(dRed);
            pDestPixels[nIndex].btGreen = ToChannel(dGreen);
            pDestPixels[nIndex].btBlue = ToChannel(dBlue);
        }
    }
    return TRUE;
}

} // namespace

BOOL CSharpenProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                      CSize sizeDest, COLORREF crMask)
{
    // The formula for the kernel still sharpens at 0, so no sharpening has to be a separate case.
    if (m_nAmount == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // The kernel sums to 1: 2 - 4g - 4fg = 2 - 4g(1 + f) = 1.
    double f = 1 / ((100 - m_nAmount) * 0.5 + 1);
    // f is the weight of a diagonal neighbour relative to a direct one, g the weight of a direct
    // one. At amount 100, f = 1 and g = 0.125, so all eight neighbours count alike; at amount 50,
    // f = 1 / 26 and the diagonals hardly count.
    double g = 1 / ((1 + f) * 4);
    const std::array<double, 9> kernel = {
        -f * g, -g, -f * g, //
        -g,     2,  -g,     //
        -f * g, -g, -f * g,
    };
    // No mask is passed on, so pixels of the mask colour are sharpened like the others.
    return Convolve(pSrcPixels, sizeSrc, pDestPixels, COLORREF(-1), kernel, 0);
}

BOOL CSharpenProcessor::Emboss(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels, CSize sizeDest,
                               COLORREF crMask)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // Half of the upper-left neighbour is taken from the pixel and 128 added. A pixel of 100
    // beside a neighbour of 200 gives 128, beside one of 100 gives 178.
    const std::array<double, 9> kernel = {
        -0.5, 0, 0, //
        0,    1, 0, //
        0,    0, 0,
    };
    return Convolve(pSrcPixels, sizeSrc, pDestPixels, crMask, kernel, 128);
}

// ---- CResizeProcessor ----

CResizeProcessor::CResizeProcessor(double dFactor) : CImageProcessor(dFactor > 1), m_dFactor(dFactor)
{
}

CSize CResizeProcessor::CalcDestSize(CSize sizeSrc)
{
    return CSize(ToDimension(sizeSrc.cx * m_dFactor), ToDimension(sizeSrc.cy * m_dFactor));
}

BOOL CResizeProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                     CSize sizeDest, COLORREF crMask)
{
    // The negated test also refuses a NaN factor; 1 / factor further down relies on a factor above
    // 0.
    if (!(m_dFactor > 0) || !CanProcess(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    if (m_dFactor == 1)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (PixelCount(sizeSrc) == 0)
        return TRUE; // nothing to sample: the destination keeps the background
    // Enlarging samples the source at the destination position divided by the factor: at factor 2,
    // column 5 reads position 2.5, blended between its neighbours.
    if (m_dFactor > 1) {
        for (int j = 0; j < sizeDest.cy; j++)
            for (int i = 0; i < sizeDest.cx; i++)
                CalcWeightedColor(pSrcPixels, sizeSrc, i / m_dFactor, j / m_dFactor,
                                  pDestPixels[(long long)j * sizeDest.cx + i]);
        return TRUE;
    }
    // Shrinking: each destination pixel is the mean of the block of source pixels it covers, the block
    // of column i ending at min(trunc(s (i + 0.5)) + 1, width - 1), s = 1 / factor.
    double s = 1 / m_dFactor;
    // Limiting to the last index before the cast keeps the value within int and the block inside
    // the source.
    auto blockEnd = [s](int i, int nCount) {
        return int(std::min(s * (i + 0.5) + 1, double(nCount - 1)));
    };
    // Each block starts just after the previous one, so no source pixel counts twice. At factor
    // 0.5, a width of 8 is split into columns 0-2, 3-4, 5-6 and 7.
    int nFirstY = 0;
    for (int j = 0; j < sizeDest.cy; j++) {
        int nLastY = blockEnd(j, sizeSrc.cy);
        int nFirstX = 0;
        for (int i = 0; i < sizeDest.cx; i++) {
            int nLastX = blockEnd(i, sizeSrc.cx);
            // 64-bit sums, because a small factor can put millions of pixels into one block.
            long long nRed = 0, nGreen = 0, nBlue = 0, nCount = 0;
            for (int y = nFirstY; y <= nLastY; y++) {
                for (int x = nFirstX; x <= nLastX; x++) {
                    const Pixel32& px = pSrcPixels[(long long)y * sizeSrc.cx + x];
                    nRed += px.btRed;
                    nGreen += px.btGreen;
                    nBlue += px.btBlue;
                    nCount++;
                }
            }
            // A block is empty once the earlier ones have reached the last row or column. The
            // pixel then keeps its value, and the division by zero is avoided.
            if (nCount > 0) {
                Pixel32& pxDest = pDestPixels[(long long)j * sizeDest.cx + i];
                pxDest.btRed = BYTE(nRed / nCount);
                pxDest.btGreen = BYTE(nGreen / nCount);
                pxDest.btBlue = BYTE(nBlue / nCount);
            }
            nFirstX = nLastX + 1;
        }
        nFirstY = nLastY + 1;
    }
    return TRUE;
}

// ---- CNegateProcessor ----

BOOL CNegateProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                     CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // Every pixel is inverted, mask colour or not; running the effect twice restores the picture.
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), COLORREF(-1), [](const Pixel32& src, Pixel32& dest) {
        dest.btRed = BYTE(255 - src.btRed);
        dest.btGreen = BYTE(255 - src.btGreen);
        dest.btBlue = BYTE(255 - src.btBlue);
    });
    return TRUE;
}

// ---- CFlipProcessor ----

CFlipProcessor::CFlipProcessor(BOOL bHorz, BOOL bVert) : m_bHorz(bHorz), m_bVert(bVert)
{
}

BOOL CFlipProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                   CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    int nWidth = sizeSrc.cx, nHeight = sizeSrc.cy;
    for (int j = 0; j < nHeight; j++) {
        // Mirrored about the middle: in 4 rows, row 0 goes to 3 and row 1 to 2. With both
        // directions set the picture is turned by 180 degrees, with neither it is copied.
        int nDestY = m_bVert ? nHeight - 1 - j : j;
        for (int i = 0; i < nWidth; i++) {
            int nDestX = m_bHorz ? nWidth - 1 - i : i;
            pDestPixels[(long long)nDestY * nWidth + nDestX] = pSrcPixels[(long long)j * nWidth + i];
        }
    }
    return TRUE;
}

// ---- CColorReplaceProcessor ----

CColorReplaceProcessor::CColorReplaceProcessor(COLORREF crFrom, COLORREF crTo) : m_crFrom(crFrom), m_crTo(crTo)
{
}

BOOL CColorReplaceProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                           CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // Written pixel by pixel, so that the source and the destination may be one buffer.
    Pixel32 pxFrom(m_crFrom), pxTo(m_crTo);
    // Only an exact match is replaced; a colour one step away stays.
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), COLORREF(-1), [&](const Pixel32& src, Pixel32& dest) {
        dest = src == pxFrom ? pxTo : src;
    });
    return TRUE;
}

// ---- CColorizeProcessor ----

CColorizeProcessor::CColorizeProcessor(COLORREF color) : m_crColor(color)
{
}

BOOL CColorizeProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                       CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    Pixel32 pxColor(m_crColor);
    // Colorizing with white leaves plain greys, so the grey effect does the work. The base was
    // built by its default constructor, so it uses the integer luminance.
    if (pxColor == Pixel32(RGB(255, 255, 255)))
        return CGrayProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, COLORREF(-1));
    int nLuminance = pxColor.Luminance();
    // Also guards the scaling below, where this luminance is the divisor.
    if (nLuminance == 0) { // black, or a colour too dark to scale by
        std::memset(static_cast<void*>(pDestPixels), 0, size_t(PixelCount(sizeDest)) * sizeof(Pixel32));
        return TRUE;
    }
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), COLORREF(-1), [&](const Pixel32& src, Pixel32& dest) {
        // Scales the colour by the ratio of the luminances, so a pixel as bright as the colour
        // takes exactly that colour. With a colour luminance of 100 and a channel of 200, a pixel
        // of luminance 50 gets 100, and one of 200 would get 400, limited to 255.
        int nGray = src.Luminance();
        dest.btRed = BYTE(std::min(MulDiv(pxColor.btRed, nGray, nLuminance), 255));
        dest.btGreen = BYTE(std::min(MulDiv(pxColor.btGreen, nGray, nLuminance), 255));
        dest.btBlue = BYTE(std::min(MulDiv(pxColor.btBlue, nGray, nLuminance), 255));
    });
    return TRUE;
}

// ---- CTintProcessor ----

CTintProcessor::CTintProcessor(COLORREF color, int nAmount) : m_crTint(color), m_nAmount(std::clamp(nAmount, -100, 100))
{
}

BOOL CTintProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                   CSize sizeDest, COLORREF crMask)
{
    if (m_nAmount == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    Pixel32 pxTint(m_crTint);
    // The shift is the same for every pixel, so it is worked out once. A tint channel of 200 at 50
    // percent adds 100; a negative amount subtracts, 255 at -50 percent giving -127 since the
    // division truncates towards zero.
    int nRed = pxTint.btRed * m_nAmount / 100;
    int nGreen = pxTint.btGreen * m_nAmount / 100;
    int nBlue = pxTint.btBlue * m_nAmount / 100;
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), crMask, [&](const Pixel32& src, Pixel32& dest) {
        // The sum can leave the range at either end, such as 200 + 100, and must be limited before
        // it is stored.
        dest.btRed = ClampChannel(src.btRed + nRed);
        dest.btGreen = ClampChannel(src.btGreen + nGreen);
        dest.btBlue = ClampChannel(src.btBlue + nBlue);
    });
    return TRUE;
}

// ---- CContrastProcessor ----

CContrastProcessor::CContrastProcessor(int nAmount) : m_nAmount(std::clamp(nAmount, -100, 200))
{
}

BOOL CContrastProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                       CSize sizeDest, COLORREF crMask)
{
    if (m_nAmount == 0)
        return CImageProcessor::ProcessPixels(pSrcPixels, sizeSrc, pDestPixels, sizeDest, crMask);
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // The amount of -100 ... 200 becomes a factor of 0 ... 3: at 0 every channel collapses to 128,
    // at 3 the distances from 128 triple.
    float fFactor = m_nAmount / 100.0f + 1;
    // Distances are taken from 128, which stays fixed. At factor 3, 150 becomes 22 * 3 + 128 = 194
    // and 100 becomes 44; larger distances are limited at 0 and 255.
    auto stretch = [fFactor](BYTE btChannel) { return ClampChannel(int((btChannel - 128) * fFactor) + 128); };
    ForEachPixel(pSrcPixels, pDestPixels, PixelCount(sizeDest), crMask, [&](const Pixel32& src, Pixel32& dest) {
        dest.btRed = stretch(src.btRed);
        dest.btGreen = stretch(src.btGreen);
        dest.btBlue = stretch(src.btBlue);
    });
    return TRUE;
}

// ---- CSysColorProcessor ----

BOOL CSysColorProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                       CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // Each row works on the result of the one before, so a colour one row produces is remapped again by
    // a later row that names it.
    const Pixel32* pFrom = pSrcPixels;
    // If the scheme's button shadow is RGB(192, 192, 192), for example, the second row turns mid
    // grey into it and the third row turns that into the button face colour.
    for (const SysColorRow& row : kSysColors) {
        CColorReplaceProcessor replace(row.crStandard, GetSysColor(row.nSysColor));
        replace.ProcessPixels(pFrom, sizeSrc, pDestPixels, sizeDest, COLORREF(-1));
        // From the second row on the destination is both read and written, which
        // CColorReplaceProcessor allows. Reading the source again would undo the earlier rows.
        pFrom = pDestPixels;
    }
    return TRUE;
}
