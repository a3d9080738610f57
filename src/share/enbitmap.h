#pragma once
// A bitmap that runs a chain of image processors over its picture, the processor base and the pixel
// they work on.
//
// The bitmap is a QImage in Format_RGB32, the form a bitmap compatible with the screen has here.
// Processors see it as a buffer of width x height Pixel32 values, top row first, no gaps between rows:
// the pixel at column x of row y is element y * width + x.

#include "platform/wintypes.h"

#include <QImage>
#include <QList>

#include <memory>
#include <string>
#include <vector>

// One pixel in the memory order of a 32-bit top-down device-independent bitmap.
struct Pixel32 {
    BYTE btBlue = 0;
    BYTE btGreen = 0;
    BYTE btRed = 0;
    BYTE btUnused = 0; // no colour; 0 in a pixel made from a colour

    Pixel32() = default;
    Pixel32(const Pixel32&) = default;
    explicit Pixel32(COLORREF color);

    // Only the colour travels: the fourth byte keeps what the destination had.
    Pixel32& operator=(const Pixel32& other);
    // Blue, green and red; the fourth byte is no part of the colour.
    bool operator==(const Pixel32& other) const;

    COLORREF ToColorRef() const;
    // (blue + 6 green + 3 red) / 10, truncated.
    int Luminance() const;
    void SetGray(const Pixel32& other);
    // All three channels become the low 8 bits of the truncated weighted sum.
    void MakeGrayWeighted(double dRed, double dGreen, double dBlue);
    void SetGrayWeighted(const Pixel32& other, double dRed, double dGreen, double dBlue);
};
static_assert(sizeof(Pixel32) == 4);

// The base of the processors: a copy that keeps the size.
class CImageProcessor {
public:
    explicit CImageProcessor(BOOL bWeighting = FALSE) : m_bWeighting(bWeighting) {}
    virtual ~CImageProcessor() = default;

    // The size of the picture this processor makes from a picture of sizeSrc.
    virtual CSize CalcDestSize(CSize sizeSrc);
    // Writes sizeDest pixels from sizeSrc pixels. A source pixel equal to crMask (not -1) is copied
    // unchanged by the processors that honour a mask. FALSE for a negative size, a missing buffer, or
    // sizes that do not match what the processor makes.
    virtual BOOL ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                               CSize sizeDest, COLORREF crMask = COLORREF(-1));

protected:
    BOOL m_bWeighting; // sample bilinearly where pixels map to fractional positions

    // Bilinear sample of the source at (dX, dY); a negative coordinate takes the nearest edge pixel.
    void CalcWeightedColor(const Pixel32* pPixels, CSize size, double dX, double dY, Pixel32& pxDest) const;

    // Buffers and sizes that a processor can work on without reading or writing out of bounds.
    static bool CanProcess(const Pixel32* pSrcPixels, CSize sizeSrc, const Pixel32* pDestPixels,
                           CSize sizeDest);
    // Size-keeping processors need equal sizes as well.
    static bool CanProcessSameSize(const Pixel32* pSrcPixels, CSize sizeSrc, const Pixel32* pDestPixels,
                                   CSize sizeDest);
    // A computed length as a picture dimension: truncated, never negative, never beyond INT_MAX.
    static int ToDimension(double dLength);
    static bool IsMask(const Pixel32& pixel, COLORREF crMask);
};

// The caller owns the processors; the pipeline only calls them.
using CImageProcessorArray = std::vector<CImageProcessor*>;

// The header of a device-independent bitmap, as the pipeline describes its 32-bit buffers.
struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0; // negative: top row first
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
constexpr DWORD BI_RGB = 0;

class CEnBitmap {
public:
    // The file types that GetFileType tells apart.
    enum { FT_BMP, FT_ICO, FT_JPG, FT_GIF, FT_UNKNOWN };

    // A picture larger than this many pixels is refused rather than allocated.
    static constexpr long long MAX_PIXELS = 1LL << 26;

    explicit CEnBitmap(COLORREF crBkgnd);
    virtual ~CEnBitmap() = default;
    CEnBitmap(const CEnBitmap&) = delete;
    CEnBitmap& operator=(const CEnBitmap&) = delete;

    // The bitmap itself. Attach refuses a null picture and a second bitmap; Detach lets go of it.
    const QImage* GetSafeHandle() const { return m_bitmap.isNull() ? nullptr : &m_bitmap; }
    BOOL Attach(const QImage& bitmap);
    QImage Detach();
    BOOL DeleteObject();

    // A resource (nID, szType) is the Qt resource ":/<szType>/<nID>", for example ":/BITMAP/162".
    // A background of -1 stands for the bitmap's own.
    BOOL LoadImage(UINT nID, const char* szResourceType, COLORREF crBack = COLORREF(-1));
    BOOL LoadImage(const std::string& szImagePath, COLORREF crBack = COLORREF(-1));
    static int GetFileType(const std::string& szImagePath);
    // Without a buffer, nBufSize receives the resource's size; with one at least that large, its bytes.
    static BOOL GetResource(UINT nID, const char* szType, void* pResource, int& nBufSize);

    BOOL ProcessImage(const CImageProcessorArray& aProcessors, COLORREF crMask = COLORREF(-1));
    BOOL ProcessImage(CImageProcessor* pProcessor, COLORREF crMask);

    // A new buffer with the bitmap's pixels; null without a bitmap.
    std::unique_ptr<Pixel32[]> GetDIBits32();
    // Fills the header of a 32-bit top-down picture of the bitmap's size; the height, 0 without one.
    int PrepareBitmapInfo(BITMAPINFOHEADER& bih) const;
    static int PrepareBitmapInfo(BITMAPINFOHEADER& bih, const QImage& bitmap);

    BOOL CopyImage(const QImage& hBitmap);
    BOOL CopyImage(const CEnBitmap* pBitmap);
    // One horizontal strip of every picture of the list; the list's pictures have the size of its first.
    BOOL CopyImage(const QList<QImage>& imageList);

    // -1 and white set every byte to 255, black every byte to 0; FALSE only for a null buffer.
    static BOOL Fill(Pixel32* pPixels, int nWidth, int nHeight, COLORREF color);

protected:
    // A new bitmap of the picture's size, filled with crBack unless that is -1, the picture drawn on it.
    static QImage RenderPicture(const QImage& picture, COLORREF crBack);

    COLORREF m_crBkgnd;

private:
    QImage m_bitmap;
};
