#include "barcode/code11.h"

#include "barcode/drawframe.h"
#include "barcode/narrowwide.h"
#include "barcode/patternsymbol.h"

#include <array>
#include <string_view>

namespace {

// The five elements (bar, space, bar, space, bar) of the digits 0..9 and the minus sign, 0 narrow and
// 1 wide, in the order of the Code 11 width table.
constexpr std::array<std::string_view, 11> kCode11Widths{{
    // 0: 0..4
    "00001", "10001", "01001", "11000", "00101",
    // 5: 5..9
    "10100", "01100", "00011", "10010", "10000",
    // 10: the minus sign
    "00100",
}};
static_assert(kCode11Widths.size() == 11);

constexpr std::string_view kStartStopWidths = "00110";

// What a character weighs in the check sums: its digit, 10 for the minus sign, and for anything else
// its code less that of the digit 0.
int CheckValue(char c)
{
    if (c == '-')
        return 10;
    return int(static_cast<unsigned char>(c)) - '0';
}

// The symbol value that draws a character, -1 for a character without a symbol.
int SymbolValue(char c)
{
    if (c == '-')
        return CBarCodeCode11::MINUS;
    if (c >= '0' && c <= '9')
        return c - '0';
    return -1;
}

char CheckChar(int nCheck) { return nCheck == 10 ? '-' : char('0' + nCheck); }

int WeightedSum(const std::string& text, int nMaxWeight)
{
    int nSum = 0;
    int nWeight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        nSum = (nSum + CheckValue(*it) * nWeight) % 11;
        nWeight = nWeight == nMaxWeight ? 1 : nWeight + 1;
    }
    // Characters below the digit 0 weigh negative; the check character is the remainder all the same.
    return (nSum + 11) % 11;
}

} // namespace

CBarCodeCode11::CBarCodeCode11() = default;

CBarCodeCode11::~CBarCodeCode11() = default;

std::string CBarCodeCode11::GetCharPattern(int nValue)
{
    if (nValue == MINUS)
        return ExpandNarrowWide(kCode11Widths[10]);
    if (nValue < 0 || nValue > 9)
        return {};
    return ExpandNarrowWide(kCode11Widths[size_t(nValue)]);
}

int CBarCodeCode11::CalcCheckDigitC() const { return WeightedSum(strMsg, 10); }

int CBarCodeCode11::CalcCheckDigitK() const
{
    const std::string strTmp = strMsg + CheckChar(CalcCheckDigitC());
    return WeightedSum(strTmp, 9);
}

void CBarCodeCode11::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCode11::GetClassFlag() { return TRUE; }

void CBarCodeCode11::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                              BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeCode11::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;

    const std::string strMsgValue = strMsg + CheckChar(CalcCheckDigitC()) + CheckChar(CalcCheckDigitK());
    // The start/stop, each character's modules and the start/stop again, made once for each.
    static const std::string kStartStop = ExpandNarrowWide(kStartStopWidths);
    static const auto kPatterns = PatternTable<11>([](int i) { return GetCharPattern(i == 10 ? MINUS : i); });
    static const std::string kNone;
    std::vector<const std::string*> patterns;
    patterns.reserve(strMsgValue.size() + 2);
    patterns.push_back(&kStartStop);
    // Counted wide: a value of hundreds of millions of characters must not wrap the count round.
    long long T = 0;
    for (char c : strMsgValue) {
        const int v = SymbolValue(c);
        patterns.push_back(v == MINUS ? &kPatterns[10] : v >= 0 && v <= 9 ? &kPatterns[size_t(v)] : &kNone);
        T += static_cast<long long>(patterns.back()->size());
    }
    patterns.push_back(&kStartStop);

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(ANSI_CHARSET, strMsg))
        return;

    const long long N = T + 2 * static_cast<long long>(kStartStop.size());
    nModuleWidth = int((frame.cx - 4 * frame.mx) / N);
    frame.Layout(CDrawFrame::Form::Standard, int(float(N * nModuleWidth) * fZoom));
    frame.Rotate();

    PaintSideBySide(
        patterns, [&](size_t k) { return int(patterns[k]->size()); }, frame.xs, nModuleWidth, 1, fZoom,
        [&](const std::string& pattern, int x) {
            DrawBars(pattern, pDC, CPoint(x, frame.barTop), frame.barH, fZoom, bBitmap);
        });

    frame.DrawTexts();
}
