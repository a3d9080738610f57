#include "barcode/msi.h"

#include "barcode/patternsymbol.h"

#include <algorithm>

CBarCodeMsi::CBarCodeMsi() = default;

CBarCodeMsi::~CBarCodeMsi() = default;

BOOL CBarCodeMsi::GetClassFlag() { return TRUE; }

std::string CBarCodeMsi::GetCharPattern(int nDigit)
{
    if (nDigit < 0 || nDigit > 9)
        return {};
    // Most significant bit first; a 1 is a wide bar and narrow space, a 0 a narrow bar and wide space.
    std::string pattern;
    for (int bit = 3; bit >= 0; --bit)
        pattern += (nDigit >> bit) & 1 ? "bbs" : "bss";
    return pattern;
}

int CBarCodeMsi::CalcCheckDigit() const
{
    // The Luhn scheme MSI readers check: from the rightmost digit every second digit is doubled and the
    // digits of the products are summed with the others. A character that is no digit counts as 0 (it
    // has no pattern either).
    int nSum = 0;
    bool bDouble = true;
    for (auto it = strMsg.rbegin(); it != strMsg.rend(); ++it, bDouble = !bDouble) {
        int d = std::max(DigitValue(*it), 0);
        if (bDouble)
            d = 2 * d / 10 + 2 * d % 10;
        nSum = (nSum + d) % 10;
    }
    return (10 - nSum) % 10;
}

void CBarCodeMsi::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                           BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeMsi::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    const std::string strDigits = strMsg + char('0' + CalcCheckDigit());
    static const auto kDigits = PatternTable<10>(&GetCharPattern);
    static const std::string kStart = "bbs", kStop = "bssb";
    const auto parts = DigitSymbolParts({&kStart, 3}, strDigits, kDigits, 12, {&kStop, 4});

    // The caption is the value alone; the check digit is not printed.
    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strMsg, parts);
}
