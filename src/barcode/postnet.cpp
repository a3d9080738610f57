#include "barcode/postnet.h"

#include "barcode/patternsymbol.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    if (pattern.empty())
        return;
    const int s = bBitmap ? 1 : -1;
    const int w = int(float(nModuleWidth) * fZoom);
    const int nStep = int(float(2 * nModuleWidth) * fZoom);
    // Every bar ends on the same baseline; a half bar is the lower half of a full one, truncated.
    const int nBottom = pt.y + s * nHeight;
    const int nHalfTop = nBottom - s * (nHeight / 2);
    // The full bars as one row and the half bars as another, each bar the rectangle it is on its own: no
    // two bars overlap, so the order in which they are filled leaves the same pixels. Where a bar's step
    // is two bar widths, a row is modules of a bar's width, the gaps between the bars left as they are.
    const bool bModules = nStep == 2 * w;
    std::vector<std::uint8_t> modules;
    std::vector<int> edges;
    std::vector<COLORREF> colors;
    for (const bool bFull : {true, false}) {
        if ((bFull ? pattern.find('b') : pattern.find_first_not_of('b')) == std::string::npos)
            continue;
        const int nTop = bFull ? pt.y : nHalfTop;
        if (bModules) {
            modules.assign(2 * pattern.size() - 1, 0);
            for (size_t i = 0; i < pattern.size(); ++i)
                modules[2 * i] = (pattern[i] == 'b') == bFull;
            pDC->FillModules(nTop, nBottom, pt.x, w, modules, CDC::kNoFill, crBarColor);
            continue;
        }
        edges.clear();
        colors.clear();
        int x = pt.x;
        for (char c : pattern) {
            if (!colors.empty())
                colors.push_back(CDC::kNoFill);
            edges.push_back(x);
            edges.push_back(x + w);
            colors.push_back((c == 'b') == bFull ? crBarColor : CDC::kNoFill);
            x += nStep;
        }
        pDC->FillRow(nTop, nBottom, edges, colors);
    }
}

void CBarCodePostnet::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    // Each bar is a module with a module's gap after it: a frame bar takes 2 modules, a digit 10.
    const std::string strDigits = strMsg + char('0' + CalcCheckDigit());
    static const auto kDigits = PatternTable<10>(&GetCharPattern);
    static const std::string kFrame = "b";
    const auto parts = DigitSymbolParts({&kFrame, 2}, strDigits, kDigits, 10, {&kFrame, 2});

    // The caption is the value alone; the check digit is not printed.
    DrawPatternSymbol(*this, pDC, pt, size, fZoom, bBitmap, strMsg, parts, 2);
}
