/*
 * Encodes digits in bars and spaces alike and draws them as one row of patterns. Draw builds its
 * parts from a table that GetCharPattern fills once, and DrawPatternSymbol paints them through
 * DrawBars.
 */
#include "barcode/matrix25.h"

#include "barcode/patternsymbol.h"
#include "barcode/twooffive.h"

CBarCodeMatrix25::CBarCodeMatrix25() = default;

CBarCodeMatrix25::~CBarCodeMatrix25() = default;

BOOL CBarCodeMatrix25::GetClassFlag() { return TRUE; }

std::string CBarCodeMatrix25::GetCharPattern(int nDigit)
{
    if (nDigit < 0 || nDigit > 9)
        return {};
    std::string pattern;
    for (size_t i = 0; i < 5; ++i)
        pattern.append(kTwoOfFive[size_t(nDigit)][i] == '1' ? 3 : 1, i % 2 == 0 ? 'b' : 's');
    // The fifth element is a bar, so this space keeps it apart from the next digit's first bar;
    // 00110 becomes bsbbbsssbs, 10 modules.
    return pattern + 's';
}

void CBarCodeMatrix25::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                                BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeMatrix25::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    static const auto kDigits = PatternTable<10>(&GetCharPattern);
    static const std::string kStart = "bbbsbsbs", kStop = "bbbsbsb";
    const auto parts = DigitSymbolParts({&kStart, 8}, strMsg, kDigits, 10, {&kStop, 7});

    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strMsg, parts);
}
