#pragma once
// The symbols that are one row of patterns in the standard form with a margin unit at each side: the
// 2 of 5 family, MSI and POSTNET; and the row of patterns that they, Code 93, Codabar and Code 11 share.

#include "barcode/barcode.h"
#include "platform/dc.h"
#include "platform/wintypes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct SymbolPart {
    const std::string* pattern; // what the class's painter draws, made once; kNoPattern for a character
                                // it has no pattern for
    int nModules;               // the room it takes: x moves this many modules after it, pattern or none
};

inline const std::string kNoPattern;

// Paints one pattern from pt with the given height (zoomed units), in the class's own bar painter.
using SymbolPartPainter = std::function<void(const std::string& pattern, CPoint pt, int nHeight)>;

// Draws the label with strCaption under the bars: the module width (cx - 2 mx) / N for the N modules of
// all parts, left in nModuleWidth, and the parts from the symbol's start. A letter of a pattern takes
// nLetterModules modules.
void DrawPatternSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts, int& nModuleWidth,
                       const SymbolPartPainter& paint, int nLetterModules);

// The same for a symbology class, through its own painter DrawBars and into its nModuleWidth.
template <class T>
void DrawPatternSymbol(T& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts, int nLetterModules = 1)
{
    DrawPatternSymbol(
        code, pDC, pt, size, fZoom, bBitmap, strCaption, parts, code.nModuleWidth,
        [&](const std::string& pattern, CPoint at, int nHeight) {
            code.DrawBars(pattern, pDC, at, nHeight, fZoom, bBitmap);
        },
        nLetterModules);
}

// Paints patterns side by side from x on with paint(pattern, x): each starts modulesOf(k) modules of
// nModuleWidth, zoomed and truncated, after the one before it, and a letter of a pattern takes
// nLetterModules modules. Where they all fall on whole letters, they are one pattern, painted once.
template <class ModulesOf, class Paint>
void PaintSideBySide(std::span<const std::string* const> patterns, ModulesOf modulesOf, int x, int nModuleWidth,
                     int nLetterModules, float fZoom, Paint paint)
{
    std::vector<int> xs;
    xs.reserve(patterns.size());
    for (size_t k = 0; k < patterns.size(); ++k) {
        xs.push_back(x);
        x += int(float(modulesOf(k) * nModuleWidth) * fZoom);
    }
    DrawSideBySide(patterns, xs, int(float(nLetterModules * nModuleWidth) * fZoom), paint);
}

// The patterns of the values 0 to N - 1, made once by the class's own pattern function.
template <size_t N, class Pattern>
std::array<std::string, N> PatternTable(Pattern pattern)
{
    std::array<std::string, N> table;
    for (size_t i = 0; i < N; ++i)
        table[i] = pattern(int(i));
    return table;
}

// The start, the pattern of each character's digit value (nDigitModules wide, the characters that are no
// digit included, with no pattern), the stop.
std::vector<SymbolPart> DigitSymbolParts(const SymbolPart& start, const std::string& strValue,
                                         const std::array<std::string, 10>& digits, int nDigitModules,
                                         const SymbolPart& stop);

// 0 to 9 for a digit, -1 for any other character.
inline int DigitValue(char c)
{
    const int v = static_cast<unsigned char>(c) - '0';
    return v >= 0 && v <= 9 ? v : -1;
}
