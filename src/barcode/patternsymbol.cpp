/*
 * Lays out and paints a label that is one row of patterns. DigitSymbolParts makes the row from a
 * value; DrawPatternSymbol fits its module count to the frame, stores the module width for the
 * caller's painter, then paints the bars and after them the texts.
 */
#include "barcode/patternsymbol.h"

#include "barcode/drawframe.h"

void DrawPatternSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts, int& nModuleWidth,
                       const SymbolPartPainter& paint, int nLetterModules)
{
    CDrawFrame frame(code, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(ANSI_CHARSET, strCaption))
        return;

    // Counted wide: a value of some hundred million digits must not wrap the count round to a width.
    long long nModules = 0;
    for (const auto& part : parts)
        nModules += part.nModules;
    const int nRoom = frame.cx - 2 * frame.mx;
    // Rounded down to whole units: a room of 1000 for 95 modules gives 10, and the symbol is 950
    // wide before zoom. Without room the width is 0. It must be stored before painting, since the
    // class painters read it.
    nModuleWidth = nRoom > 0 && nModules > 0 ? int(nRoom / nModules) : 0;
    frame.Layout(CDrawFrame::Form::Standard, int(float(nModules * nModuleWidth) * fZoom));
    frame.Rotate();

    std::vector<const std::string*> patterns;
    patterns.reserve(parts.size());
    for (const auto& part : parts)
        patterns.push_back(part.pattern);
    PaintSideBySide(
        patterns, [&](size_t k) { return parts[k].nModules; }, frame.xs, nModuleWidth, nLetterModules, fZoom,
        [&](const std::string& pattern, int x) { paint(pattern, CPoint(x, frame.barTop), frame.barH); });
    frame.DrawTexts();
}

std::vector<SymbolPart> DigitSymbolParts(const SymbolPart& start, const std::string& strValue,
                                         const std::array<std::string, 10>& digits, int nDigitModules,
                                         const SymbolPart& stop)
{
    std::vector<SymbolPart> parts;
    parts.reserve(strValue.size() + 2);
    parts.push_back(start);
    for (char c : strValue) {
        const int d = DigitValue(c);
        parts.push_back({d < 0 ? &kNoPattern : &digits[size_t(d)], nDigitModules});
    }
    parts.push_back(stop);
    return parts;
}
