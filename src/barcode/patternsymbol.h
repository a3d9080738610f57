#pragma once
// The symbols that are one row of patterns in the standard form with a margin unit at each side: the
// 2 of 5 family, MSI and POSTNET.

#include "platform/dc.h"
#include "platform/wintypes.h"

#include <functional>
#include <string>
#include <vector>

class CBarCode;

struct SymbolPart {
    std::string pattern; // what the class's painter draws; empty for a character it has no pattern for
    int nModules;        // the room it takes: x moves this many modules after it, pattern or none
};

// Paints one pattern from pt with the given height (zoomed units), in the class's own bar painter.
using SymbolPartPainter = std::function<void(const std::string& pattern, CPoint pt, int nHeight)>;

// Draws the label with strCaption under the bars: the module width (cx - 2 mx) / N for the N modules of
// all parts, left in nModuleWidth, and the parts from the symbol's start.
void DrawPatternSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts, int& nModuleWidth,
                       const SymbolPartPainter& paint);

// The same for a symbology class, through its own painter DrawBars and into its nModuleWidth.
template <class T>
void DrawPatternSymbol(T& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts)
{
    DrawPatternSymbol(code, pDC, pt, size, fZoom, bBitmap, strCaption, parts, code.nModuleWidth,
                      [&](const std::string& pattern, CPoint at, int nHeight) {
                          code.DrawBars(pattern, pDC, at, nHeight, fZoom, bBitmap);
                      });
}

// The start, the pattern of each character's digit value (nDigitModules wide, the characters that are no
// digit included), the stop.
std::vector<SymbolPart> DigitSymbolParts(const SymbolPart& start, const std::string& strValue,
                                         std::string (*pattern)(int nDigit), int nDigitModules,
                                         const SymbolPart& stop);

// 0 to 9 for a digit, -1 for any other character.
inline int DigitValue(char c)
{
    const int v = static_cast<unsigned char>(c) - '0';
    return v >= 0 && v <= 9 ? v : -1;
}
