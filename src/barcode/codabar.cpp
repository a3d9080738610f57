#include "barcode/codabar.h"

#include "barcode/drawframe.h"
#include "barcode/narrowwide.h"
#include "barcode/patternsymbol.h"

#include <array>
#include <string_view>

namespace {

// The seven elements (bar, space, bar, space, bar, space, bar) of each character, 0 narrow and 1 wide,
// in the order of the Codabar width table.
constexpr std::string_view kCodabarChars = "0123456789-$:/.+ABCD";
constexpr std::array<std::string_view, 20> kCodabarWidths{{
    // 0: 0..4
    "0000011", "0000110", "0001001", "1100000", "0010010",
    // 5: 5..9
    "1000010", "0100001", "0100100", "0110000", "1001000",
    // 10: - $ : / . +
    "0001100", "0011000", "1000101", "1010001", "1010100", "0010101",
    // 16: the start and stop letters A B C D
    "0011010", "0101001", "0001011", "0001110",
}};
static_assert(kCodabarWidths.size() == 20);
static_assert(kCodabarChars.size() == kCodabarWidths.size());

bool IsStartStop(char c) { return c >= 'A' && c <= 'D'; }

// The modules of a character, made once for each; empty for a character without a symbol.
const std::string& PatternOf(char c)
{
    static const auto kPatterns =
        PatternTable<kCodabarWidths.size()>([](int i) { return ExpandNarrowWide(kCodabarWidths[size_t(i)]); });
    static const std::string kNone;
    const size_t i = kCodabarChars.find(c);
    return i == std::string_view::npos ? kNone : kPatterns[i];
}

} // namespace

CBarCodeCodabar::CBarCodeCodabar() = default;

CBarCodeCodabar::~CBarCodeCodabar() = default;

std::string CBarCodeCodabar::GetCharPattern(char c)
{
    return PatternOf(c);
}

std::string CBarCodeCodabar::SymbolText(const std::string& strValue)
{
    // A, B, C and D are read only as start and stop: inside a symbol they end it, and no reader accepts
    // the rest.
    if (strValue.size() >= 2 && IsStartStop(strValue.front()) && IsStartStop(strValue.back()))
        return strValue;
    return "A" + strValue + "A";
}

int CBarCodeCodabar::FitModuleWidth(int cx, int)
{
    const long long n = static_cast<long long>(strMsg.size());
    long long nWidth = 10LL * nModuleWidth * n;
    // Stops at a zero module: a cell too small for any width would otherwise never end the narrowing.
    while (nWidth > 19LL * cx / 20 && nModuleWidth > 0) {
        --nModuleWidth;
        nWidth = 10LL * nModuleWidth * n;
    }
    return int(nWidth);
}

int CBarCodeCodabar::CheckSize(int, int) { return 2; }

void CBarCodeCodabar::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCodabar::GetClassFlag() { return FALSE; }

void CBarCodeCodabar::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                               BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeCodabar::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    if (strCaption.empty())
        strCaption = strMsg;

    const std::string strValue = SymbolText(strMsg);
    // Counted wide: a value of hundreds of millions of characters must not wrap the count round.
    long long T = 0;
    std::vector<const std::string*> patterns;
    patterns.reserve(strValue.size());
    for (char c : strValue) {
        patterns.push_back(&PatternOf(c));
        T += static_cast<long long>(patterns.back()->size());
    }

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(DEFAULT_CHARSET, strCaption))
        return;

    nModuleWidth = int((frame.cx - 4 * frame.mx) / T);
    frame.Layout(CDrawFrame::Form::Standard, int(float(nModuleWidth * T) * fZoom));
    frame.Rotate();

    PaintSideBySide(
        patterns, [&](size_t k) { return int(patterns[k]->size()); }, frame.xs, nModuleWidth, 1, fZoom,
        [&](const std::string& pattern, int x) {
            DrawBars(pattern, pDC, CPoint(x, frame.barTop), frame.barH, fZoom, bBitmap);
        });

    frame.DrawTexts();
}
