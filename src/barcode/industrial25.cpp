/*
 * Turns digits into bars that alone carry the data, wide or narrow with narrow spaces between,
 * framed by the start and stop that bIata selects. Draw joins the parts and leaves sizing and text
 * to DrawPatternSymbol, which sets nModuleWidth before it calls back DrawBars.
 */
#include "barcode/industrial25.h"

#include "barcode/patternsymbol.h"
#include "barcode/twooffive.h"

CBarCodeIndustrial25::CBarCodeIndustrial25() = default;

CBarCodeIndustrial25::~CBarCodeIndustrial25() = default;

BOOL CBarCodeIndustrial25::GetClassFlag() { return TRUE; }

std::string CBarCodeIndustrial25::GetCharPattern(int nDigit)
{
    if (nDigit < 0 || nDigit > 9)
        return {};
    std::string pattern;
    // Elements 00110 give bsbsbbbsbbbsbs: three narrow and two wide bars plus five spaces, the 14
    // modules Draw counts for each digit.
    for (char element : kTwoOfFive[size_t(nDigit)]) {
        pattern.append(element == '1' ? 3 : 1, 'b');
        pattern += 's';
    }
    return pattern;
}

void CBarCodeIndustrial25::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                                    BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeIndustrial25::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    // The Industrial start (wide, wide, narrow bar) and stop (wide, narrow, wide) take the digits' wide
    // bar of three modules: a reader measures them against the same narrow-to-wide ratio.
    static const std::string kStart = "bbbsbbbsbs", kStop = "bbbsbsbbb", kIataStart = "bsbs", kIataStop = "bbbsb";
    // The number beside each pattern moves x, so it must equal the pattern's length.
    const SymbolPart start = bIata ? SymbolPart{&kIataStart, 4} : SymbolPart{&kStart, 10};
    const SymbolPart stop = bIata ? SymbolPart{&kIataStop, 5} : SymbolPart{&kStop, 9};
    static const auto kDigits = PatternTable<10>(&GetCharPattern);
    const auto parts = DigitSymbolParts(start, strMsg, kDigits, 14, stop);

    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strMsg, parts);
}
