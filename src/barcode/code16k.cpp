#include "barcode/code16k.h"

#include "barcode/code128tables.h"
#include "barcode/drawframe.h"

#include <algorithm>
#include <utility>

namespace {

// The eight start/stop characters of Code 16K, bar first (bar, space, bar, space), as the standard prints
// their widths.
constexpr std::array<const char*, 8> aszC16KStartStopWidths = {
    /* 0 */ "3211", "2221", "2122", "1411",
    /* 4 */ "1132", "1231", "1114", "3112",
};
static_assert(aszC16KStartStopWidths.size() == 8);

// The start and the stop character of each row, rows 1 to 16 of the standard.
constexpr std::array<std::pair<int, int>, CBarCodeCode16K::MaxRows> anC16KRowStartStop = {{
    /*  1 */ {0, 0}, {1, 1}, {2, 2}, {3, 3},
    /*  5 */ {4, 4}, {5, 5}, {6, 6}, {7, 7},
    /*  9 */ {0, 4}, {1, 5}, {2, 6}, {3, 7},
    /* 13 */ {4, 0}, {5, 1}, {6, 2}, {7, 3},
}};
static_assert(anC16KRowStartStop.size() == CBarCodeCode16K::MaxRows);

// Code 16K's symbol character 106 has Code 128's three bars and three spaces (the Code 128 stop
// belongs to linear symbols only).
constexpr const char* szC16KChar106Widths = "211133";

// Modules of an element width string, the first element in letter `first` and then alternating.
std::string WidthsToModules(const char* widths, char first, char second)
{
    std::string modules;
    bool bFirst = true;
    for (const char* w = widths; *w; ++w, bFirst = !bFirst)
        modules.append(size_t(*w - '0'), bFirst ? first : second);
    return modules;
}

// Start: the character bar first, then the one-module bar. Stop: the character space first. The painter
// takes 's' as a bar, so bars are written 's' here.
std::array<std::string, CBarCodeCode16K::MaxRows> BuildStarts()
{
    std::array<std::string, CBarCodeCode16K::MaxRows> a;
    for (size_t r = 0; r < a.size(); ++r)
        a[r] = WidthsToModules(aszC16KStartStopWidths[size_t(anC16KRowStartStop[r].first)], 's', 'b') + 's';
    return a;
}

std::array<std::string, CBarCodeCode16K::MaxRows> BuildStops()
{
    std::array<std::string, CBarCodeCode16K::MaxRows> a;
    for (size_t r = 0; r < a.size(); ++r)
        a[r] = WidthsToModules(aszC16KStartStopWidths[size_t(anC16KRowStartStop[r].second)], 'b', 's');
    return a;
}

constexpr int C16K_PAD = 103;
constexpr int C16K_CHAR_COUNT = 107;

const std::array<std::string, C16K_CHAR_COUNT> csC16KChars = [] {
    std::array<std::string, C16K_CHAR_COUNT> a;
    for (int v = 0; v < C16K_CHAR_COUNT - 1; ++v)
        a[size_t(v)] = Code128Pattern(v);
    a[C16K_CHAR_COUNT - 1] = WidthsToModules(szC16KChar106Widths, 'b', 's');
    return a;
}();

// The two modulo-107 check characters over the m - 2 symbol characters before them (pads included):
// C1 weighs character i by i + 2, C2 by i + 1 and C1 itself by m - 1, its own position plus one.
std::pair<int, int> C16KCheckCharacters(const int* c, int m)
{
    int s1 = 0, s2 = 0;
    for (int i = 0; i < m - 2; ++i) {
        s1 += (i + 2) * c[i];
        s2 += (i + 1) * c[i];
    }
    const int c1 = s1 % 107;
    return {c1, (s2 + (m - 1) * c1) % 107};
}

} // namespace

const std::array<std::string, CBarCodeCode16K::MaxRows> CBarCodeCode16K::csC16KStart = BuildStarts();
const std::array<std::string, CBarCodeCode16K::MaxRows> CBarCodeCode16K::csC16KStop = BuildStops();

CBarCodeCode16K::CBarCodeCode16K() = default;

CBarCodeCode16K::~CBarCodeCode16K() = default;

int CBarCodeCode16K::CheckSize(int, int) { return 2; }

void CBarCodeCode16K::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCode16K::GetClassFlag() { return FALSE; }

int CBarCodeCode16K::FitModuleWidth(int, int) { return 0; }

int CBarCodeCode16K::GetCharValue(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 33 && u <= 126 ? u - 32 : 0;
}

std::string CBarCodeCode16K::GetCharPattern(int nValue)
{
    if (nValue < 0 || nValue >= C16K_CHAR_COUNT)
        return {};
    return csC16KChars[size_t(nValue)];
}

bool CBarCodeCode16K::BuildCodewords()
{
    anCodewords.fill(0);
    if (strMsg.size() > size_t(MaxChars)) {
        nRows = 0;
        nCodewords = 0;
        return false;
    }
    const int n = int(strMsg.size());

    // The row-count character, the data and the two checks, in rows of five.
    nRows = std::max(2, (n + 3 + 4) / 5);
    nCodewords = 5 * nRows;
    std::fill_n(anCodewords.begin(), nCodewords, C16K_PAD);
    // Mode 1: the data starts in subset B.
    anCodewords[0] = 7 * (nRows - 2) + 1;
    for (int i = 0; i < n; ++i)
        anCodewords[size_t(i) + 1] = GetCharValue(strMsg[size_t(i)]);
    auto [c1, c2] = C16KCheckCharacters(anCodewords.data(), nCodewords);
    anCodewords[size_t(nCodewords) - 2] = c1;
    anCodewords[size_t(nCodewords) - 1] = c2;
    return true;
}

void CBarCodeCode16K::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                               BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth, "s");
}

void CBarCodeCode16K::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    // A value too long for 16 rows draws its texts without a symbol.
    const bool bEncoded = BuildCodewords();

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(DEFAULT_CHARSET, strMsg))
        return;

    const float z = fZoom;
    const int s = frame.s;
    const int mx = frame.mx;
    const int t = frame.my / 2; // separator thickness
    // A row is 8 + 5 x 11 + 7 = 70 modules across the cell less six margins.
    const int nWidth = frame.cx - 6 * mx;
    nModuleWidth = nWidth > 0 ? nWidth / 70 : 0;
    const int W = int(float(nWidth) * z);
    frame.Layout(CDrawFrame::Form::Standard, W);
    frame.Rotate();

    if (bEncoded) {
        const int rowH = frame.barH / nRows;
        CBrush bshBlackBar(crBarColor);
        // Each separator reaches 2 x mx beyond the characters on both sides.
        auto separator = [&](int yTop) {
            const int left = int(float(frame.xs) - float(2 * mx) * z);
            CRect rect(left, yTop, int(float(left) + float(4 * mx) * z + float(W)), int(float(yTop) + float(s * t) * z));
            pDC->FillRect(rect, &bshBlackBar);
        };
        auto advance = [&](int x, int nModules) { return int(float(x) + float(nModules * nModuleWidth) * z); };

        int yRow = frame.barTop;
        for (int r = 0; r < nRows; ++r) {
            const int top = int(float(yRow) + float(s * t) * z);
            const int nHeight = int(float(rowH) - float(t) * z);
            // Start, five characters and stop, each at its own rounded x.
            std::array<std::string, 5> chars;
            std::array<const std::string*, 7> parts;
            std::array<int, 7> xs;
            int x = frame.xs;
            parts[0] = &csC16KStart[size_t(r)];
            xs[0] = x;
            x = advance(x, 8);
            for (int i = 0; i < 5; ++i) {
                chars[size_t(i)] = GetCharPattern(anCodewords[size_t(5 * r + i)]);
                parts[size_t(i) + 1] = &chars[size_t(i)];
                xs[size_t(i) + 1] = x;
                x = advance(x, 11);
            }
            parts[6] = &csC16KStop[size_t(r)];
            xs[6] = x;
            DrawSideBySide(parts, xs, int(float(nModuleWidth) * z), [&](const std::string& modules, int at) {
                DrawBars(modules, pDC, CPoint(at, top), nHeight, z, bBitmap);
            });
            separator(yRow);
            yRow += s * rowH;
        }
        // The separator below the last row closes the symbol.
        separator(yRow);
        bshBlackBar.DeleteObject();
    }

    frame.DrawTexts();
}
