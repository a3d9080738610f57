#include "barcode/patternsymbol.h"

#include "barcode/barcode.h"
#include "barcode/drawframe.h"

void DrawPatternSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::string& strCaption, const std::vector<SymbolPart>& parts, int& nModuleWidth,
                       const SymbolPartPainter& paint)
{
    CDrawFrame frame(code, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(ANSI_CHARSET, strCaption))
        return;

    // Counted wide: a value of some hundred million digits must not wrap the count round to a width.
    long long nModules = 0;
    for (const auto& part : parts)
        nModules += part.nModules;
    const int nRoom = frame.cx - 2 * frame.mx;
    nModuleWidth = nRoom > 0 && nModules > 0 ? int(nRoom / nModules) : 0;
    frame.Layout(CDrawFrame::Form::Standard, int(float(nModules * nModuleWidth) * fZoom));
    frame.Rotate();

    CPoint at(frame.xs, frame.barTop);
    for (const auto& part : parts) {
        paint(part.pattern, at, frame.barH);
        at.x += int(float(part.nModules * nModuleWidth) * fZoom);
    }
    frame.DrawTexts();
}

std::vector<SymbolPart> DigitSymbolParts(const SymbolPart& start, const std::string& strValue,
                                         std::string (*pattern)(int nDigit), int nDigitModules,
                                         const SymbolPart& stop)
{
    std::vector<SymbolPart> parts;
    parts.reserve(strValue.size() + 2);
    parts.push_back(start);
    for (char c : strValue)
        parts.push_back({pattern(DigitValue(c)), nDigitModules});
    parts.push_back(stop);
    return parts;
}
