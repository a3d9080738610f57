/*
 * Lets a test state a whole picture as a flat list of colours, row after row from the top, and
 * compare the outcome with one equality. A source list becomes a pixel buffer or a QImage, and
 * what a processor or bitmap made of it is read back into a list of the same form. The size
 * travels beside the list, which does not tell its own width. The scheme guards act on the palette
 * of the whole application and hold until their scope ends.
 */
#pragma once
// Small pictures for the imaging tests: buffers and bitmaps written and read as lists of colours.

#include "share/enbitmap.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <vector>

namespace imagingtest {

using Colours = std::vector<COLORREF>;

// RGB() leaves the top byte 0, so no colour built with it equals 0xFFFFFFFF; as a mask it matches
// no pixel.
constexpr COLORREF NoColour = COLORREF(-1);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

constexpr COLORREF Grey(int n)
{
    // BYTE keeps the low 8 bits, so n belongs in 0 to 255: 300 would give grey 44.
    return RGB(BYTE(n), BYTE(n), BYTE(n));
}

inline Colours Greys(std::initializer_list<int> values)
{
    Colours colours;
    for (int n : values)
        colours.push_back(Grey(n));
    return colours;
}

inline std::vector<Pixel32> ToPixels(const Colours& colours)
{
    std::vector<Pixel32> pixels;
    for (COLORREF c : colours)
        pixels.emplace_back(c);
    return pixels;
}

inline Colours ToColours(const std::vector<Pixel32>& pixels)
{
    Colours colours;
    for (const Pixel32& p : pixels)
        colours.push_back(p.ToColorRef());
    return colours;
}

struct Result {
    BOOL bResult = FALSE;
    CSize size;
    Colours colours;
};

// Runs one processor the way the pipeline does: the destination at the processor's size, filled first.
inline Result Apply(CImageProcessor& processor, const Colours& source, CSize sizeSrc, COLORREF crMask = NoColour,
                  COLORREF crBkgnd = RGB(255, 255, 255))
{
    std::vector<Pixel32> src = ToPixels(source);
    Result result;
    result.size = processor.CalcDestSize(sizeSrc);
    std::vector<Pixel32> dest(size_t(result.size.cx) * size_t(result.size.cy));
    // Pixels that a processor leaves unwritten show up as crBkgnd, such as the corners a shear
    // uncovers.
    CEnBitmap::Fill(dest.data(), result.size.cx, result.size.cy, crBkgnd);
    result.bResult = processor.ProcessPixels(src.data(), sizeSrc, dest.data(), result.size, crMask);
    result.colours = ToColours(dest);
    return result;
}

inline QImage Picture(int nWidth, int nHeight, const Colours& colours)
{
    // The pixels are uninitialised until the loops set them, so colours must hold nWidth * nHeight
    // entries. In a picture 3 wide, (1, 1) is entry 4.
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++) {
            COLORREF c = colours[size_t(y * nWidth + x)];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return image;
}

inline Colours ColoursOf(const QImage& image)
{
    Colours colours;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0; x < image.width(); x++) {
            QRgb p = image.pixel(x, y);
            colours.push_back(RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p))));
        }
    return colours;
}

inline Colours ColoursOf(const CEnBitmap& bitmap)
{
    // A bitmap without an image gives an empty list instead of a null dereference.
    return bitmap.GetSafeHandle() ? ColoursOf(*bitmap.GetSafeHandle()) : Colours();
}

inline CSize SizeOf(const CEnBitmap& bitmap)
{
    const QImage* p = bitmap.GetSafeHandle();
    return p ? CSize(p->width(), p->height()) : CSize();
}

// Sets the four button colours of the scheme for one test and puts the palette back afterwards.
class SchemeGuard {
public:
    // The palette is saved before it is changed. Nested guards unwind correctly, because scopes
    // end in reverse order.
    SchemeGuard(COLORREF crText, COLORREF crShadow, COLORREF crFace, COLORREF crHighlight)
        : m_saved(QApplication::palette())
    {
        QPalette palette = m_saved;
        auto set = [&](QPalette::ColorRole role, COLORREF c) {
            palette.setColor(QPalette::All, role, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        };
        set(QPalette::ButtonText, crText);
        set(QPalette::Dark, crShadow);
        set(QPalette::Button, crFace);
        set(QPalette::Light, crHighlight);
        QApplication::setPalette(palette);
    }
    ~SchemeGuard() { QApplication::setPalette(m_saved); }
    // A copy would put the saved palette back a second time, at the end of another scope.
    SchemeGuard(const SchemeGuard&) = delete;
    SchemeGuard& operator=(const SchemeGuard&) = delete;

private:
    QPalette m_saved;
};

// Black text, (128, 128, 128) shadow, (192, 192, 192) face and white highlight.
struct StandardScheme : SchemeGuard {
    StandardScheme() : SchemeGuard(RGB(0, 0, 0), Grey(128), Grey(192), Grey(255)) {}
};

} // namespace imagingtest
