#include "barcode/code39.h"

#include "barcode/drawframe.h"
#include "barcode/sizecheck.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

struct Code39Char {
    char c;
    std::string_view elements; // bar, space, bar, ... bar, then the narrow inter-character space
};

// The Code 39 character table, in the order of its character values 0..42, and the start/stop '*'.
constexpr std::array<Code39Char, 44> kCode39Table{{
    {'0', "nnnwwnwnnn"}, {'1', "wnnwnnnnwn"}, {'2', "nnwwnnnnwn"}, {'3', "wnwwnnnnnn"},
    {'4', "nnnwwnnnwn"}, {'5', "wnnwwnnnnn"}, {'6', "nnwwwnnnnn"}, {'7', "nnnwnnwnwn"},
    // 8
    {'8', "wnnwnnwnnn"}, {'9', "nnwwnnwnnn"}, {'A', "wnnnnwnnwn"}, {'B', "nnwnnwnnwn"},
    {'C', "wnwnnwnnnn"}, {'D', "nnnnwwnnwn"}, {'E', "wnnnwwnnnn"}, {'F', "nnwnwwnnnn"},
    // 16
    {'G', "nnnnnwwnwn"}, {'H', "wnnnnwwnnn"}, {'I', "nnwnnwwnnn"}, {'J', "nnnnwwwnnn"},
    {'K', "wnnnnnnwwn"}, {'L', "nnwnnnnwwn"}, {'M', "wnwnnnnwnn"}, {'N', "nnnnwnnwwn"},
    // 24
    {'O', "wnnnwnnwnn"}, {'P', "nnwnwnnwnn"}, {'Q', "nnnnnnwwwn"}, {'R', "wnnnnnwwnn"},
    {'S', "nnwnnnwwnn"}, {'T', "nnnnwnwwnn"}, {'U', "wwnnnnnnwn"}, {'V', "nwwnnnnnwn"},
    // 32
    {'W', "wwwnnnnnnn"}, {'X', "nwnnwnnnwn"}, {'Y', "wwnnwnnnnn"}, {'Z', "nwwnwnnnnn"},
    {'-', "nwnnnnwnwn"}, {'.', "wwnnnnwnnn"}, {' ', "nwwnnnwnnn"}, {'$', "nwnwnwnnnn"},
    // 40
    {'/', "nwnwnnnwnn"}, {'+', "nwnnnwnwnn"}, {'%', "nnnwnwnwnn"}, {'*', "nwnnwnwnnn"},
}};
static_assert(kCode39Table.size() == 44);

// The elements of every character by its code, empty where Code 39 has no symbol for it.
constexpr std::array<std::string_view, 256> kCode39Patterns = [] {
    std::array<std::string_view, 256> patterns{};
    for (const auto& entry : kCode39Table)
        patterns[static_cast<unsigned char>(entry.c)] = entry.elements;
    return patterns;
}();

// A character is 7 narrow and 3 wide elements, a wide one 2.5 narrow: 14.5 narrow widths.
int CharWidth(int nNarrow) { return int(7.0 * nNarrow + 3.0 * nNarrow * 2.5); }

} // namespace

CBarCodeCode39::CBarCodeCode39() = default;

CBarCodeCode39::~CBarCodeCode39() = default;

std::string CBarCodeCode39::GetCharPattern(char c)
{
    return std::string(kCode39Patterns[static_cast<unsigned char>(c)]);
}

long long CBarCodeCode39::SymbolWidth(int nNarrow) const
{
    return (static_cast<long long>(strMsg.size()) + 2) * CharWidth(nNarrow);
}

int CBarCodeCode39::FitModuleWidth(int cx, int)
{
    long long nWidth = SymbolWidth(nNarrowWidth);
    while (nWidth > 19LL * cx / 20) {
        --nNarrowWidth;
        nWideWidth = int(2.5 * nNarrowWidth);
        nWidth = SymbolWidth(nNarrowWidth);
    }
    return int(nWidth);
}

int CBarCodeCode39::CheckSize(int cx, int cy)
{
    return CheckSizeInCell(SymbolWidth(nMinNarrowWidth), cx, cy, fRotation);
}

void CBarCodeCode39::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCode39::GetClassFlag() { return FALSE; }

void CBarCodeCode39::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    if (strCaption.empty())
        strCaption = strMsg;

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(DEFAULT_CHARSET, strCaption))
        return;

    nNarrowWidth = int(double(frame.cx - 4 * frame.mx) / 14.5 / (double(strMsg.size()) + 2));
    nWideWidth = int(2.5 * nNarrowWidth);
    const int nWidth = FitModuleWidth(frame.cx, frame.cy);

    frame.Layout(CDrawFrame::Form::Standard, int(float(nWidth) * fZoom));
    frame.Rotate();

    const int nAdvance = int(float(7 * nNarrowWidth + 3 * nWideWidth) * fZoom);
    const CPoint ptTop(frame.xs, frame.barTop);
    // Where a character's zoomed advance is its zoomed elements (always at the export's zoom 1), each
    // character begins where the one before it ends and the symbol is one row of elements; otherwise, or
    // where a character has no symbol and leaves its place empty, each one is painted at its own x.
    const int nNarrow = int(float(nNarrowWidth) * fZoom);
    const int nWide = int(float(nWideWidth) * fZoom);
    std::string symbol;
    if (nNarrow > 0 && nAdvance == 7 * nNarrow + 3 * nWide) {
        symbol.reserve((strMsg.size() + 2) * kCode39Table[0].elements.size());
        auto append = [&symbol](char c) {
            const std::string_view elements = kCode39Patterns[static_cast<unsigned char>(c)];
            symbol += elements;
            return !elements.empty();
        };
        bool bKnown = append('*');
        for (char c : strMsg)
            bKnown = append(c) && bKnown;
        if (!(append('*') && bKnown))
            symbol.clear();
    }
    if (!symbol.empty()) {
        DrawBars(symbol, pDC, ptTop, frame.barH, fZoom, bBitmap);
    } else {
        int x = ptTop.x;
        auto paint = [&](char c) {
            DrawBars(GetCharPattern(c), pDC, CPoint(x, ptTop.y), frame.barH, fZoom, bBitmap);
            x += nAdvance;
        };
        paint('*');
        for (char c : strMsg)
            paint(c);
        paint('*');
    }

    frame.DrawTexts();
}

void CBarCodeCode39::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                              BYTE bBitmap) const
{
    const int s = bBitmap ? 1 : -1;
    const int nNarrow = int(float(nNarrowWidth) * fZoom);
    const int nWide = int(float(nWideWidth) * fZoom);
    // The bars only: the spaces keep what lies under them.
    thread_local std::vector<int> edges;
    thread_local std::vector<COLORREF> colors;
    const size_t n = pattern.size();
    edges.resize(n + 1);
    colors.resize(n);
    const COLORREF elementColor[2] = {crBarColor, CDC::kNoFill};
    int x = pt.x;
    edges[0] = x;
    for (size_t i = 0; i < n; ++i) {
        x += pattern[i] == 'n' ? nNarrow : nWide;
        edges[i + 1] = x;
        colors[i] = elementColor[i % 2];
    }
    pDC->FillRow(pt.y, pt.y + s * nHeight, edges, colors);
    // A huge value's elements go with it.
    constexpr size_t kKept = size_t(1) << 12;
    if (edges.capacity() > kKept) {
        edges = {};
        colors = {};
    }
}
