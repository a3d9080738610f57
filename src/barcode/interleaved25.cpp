#include "barcode/interleaved25.h"

#include "barcode/patternsymbol.h"
#include "barcode/twooffive.h"

CBarCodeInterleaved25::CBarCodeInterleaved25() = default;

CBarCodeInterleaved25::~CBarCodeInterleaved25() = default;

BOOL CBarCodeInterleaved25::GetClassFlag() { return TRUE; }

std::string CBarCodeInterleaved25::GetPairPattern(int nPair)
{
    if (nPair < 0 || nPair > 99)
        return {};
    const std::string_view bars = kTwoOfFive[size_t(nPair / 10)];
    const std::string_view spaces = kTwoOfFive[size_t(nPair % 10)];
    std::string pattern;
    for (size_t i = 0; i < 5; ++i) {
        pattern.append(bars[i] == '1' ? 2 : 1, 'b');
        pattern.append(spaces[i] == '1' ? 2 : 1, 's');
    }
    return pattern;
}

void CBarCodeInterleaved25::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                                     BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeInterleaved25::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    // Digits go in pairs. A leading zero keeps the number an odd count of digits stands for, where
    // dropping the last digit would change it; the object's own value stays as it was given.
    const std::string strValue = strMsg.size() % 2 != 0 ? "0" + strMsg : strMsg;

    static const auto kPairs = PatternTable<100>(&GetPairPattern);
    static const std::string kStart = "bsbs", kStop = "bbsb";
    std::vector<SymbolPart> parts{{&kStart, 4}};
    parts.reserve(strValue.size() / 2 + 2);
    for (size_t i = 0; i < strValue.size(); i += 2) {
        // A pair with a character that is no digit has no pattern, whatever number its codes make.
        const int hi = DigitValue(strValue[i]);
        const int lo = DigitValue(strValue[i + 1]);
        parts.push_back({hi < 0 || lo < 0 ? &kNoPattern : &kPairs[size_t(10 * hi + lo)], 14});
    }
    parts.push_back({&kStop, 4});

    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strValue, parts);
}
