#include "barcode/postnet.h"

#include "barcode/patternsymbol.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Two full bars in each digit's five, with the weights 7, 4, 2, 1, 0 (0 as 7 + 4).
constexpr std::array<std::string_view, 10> kPostnetBars{{
    // 0..4
    "bbsss", "sssbb", "ssbsb", "ssbbs", "sbssb",
    // 5..9
    "sbsbs", "sbbss", "bsssb", "bssbs", "bsbss",
}};
static_assert(kPostnetBars.size() == 10);
} // namespace

CBarCodePostnet::CBarCodePostnet() = default;

CBarCodePostnet::~CBarCodePostnet() = default;

BOOL CBarCodePostnet::GetClassFlag() { return TRUE; }

std::string CBarCodePostnet::GetCharPattern(int nDigit)
{
    if (nDigit < 0 || nDigit > 9)
        return {};
    return std::string(kPostnetBars[size_t(nDigit)]);
}

int CBarCodePostnet::CalcCheckDigit() const
{
    // A character that is no digit counts as 0 (it has no bars either).
    int nSum = 0;
    for (char c : strMsg)
        nSum = (nSum + std::max(DigitValue(c), 0)) % 10;
    return (10 - nSum) % 10;
}

void CBarCodePostnet::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                               BYTE bBitmap) const
{
    const int s = bBitmap ? 1 : -1;
    const int w = int(float(nModuleWidth) * fZoom);
    const int nStep = int(float(2 * nModuleWidth) * fZoom);
    // Every bar ends on the same baseline; a half bar is the lower half of a full one, truncated.
    const int nBottom = pt.y + s * nHeight;
    const int nHalfTop = nBottom - s * (nHeight / 2);
    CBrush brBar(crBarColor);
    int x = pt.x;
    for (char c : pattern) {
        pDC->FillRect(CRect(x, c == 'b' ? pt.y : nHalfTop, x + w, nBottom), &brBar);
        x += nStep;
    }
    brBar.DeleteObject();
}

void CBarCodePostnet::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    // Each bar is a module with a module's gap after it: a frame bar takes 2 modules, a digit 10.
    const std::string strDigits = strMsg + char('0' + CalcCheckDigit());
    const auto parts = DigitSymbolParts({"b", 2}, strDigits, &GetCharPattern, 10, {"b", 2});

    // The caption is the value alone; the check digit is not printed.
    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strMsg, parts);
}
