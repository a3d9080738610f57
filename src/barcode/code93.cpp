/*
 * Turns a text into a Code 93 symbol and paints it. Draw translates the value into symbol values,
 * works out two check characters from them, looks up a module pattern for each and paints the
 * patterns in a row inside a CDrawFrame, which supplies the layout and the texts. The module width
 * is shared state: Draw sets nModuleWidth from the cell before it paints, and DrawBars reads it.
 * Characters that are not among the 43 data characters borrow their shift pair from the Code 39
 * full-ASCII table.
 */
#include "barcode/code93.h"

#include "barcode/code39ext.h"
#include "barcode/drawframe.h"
#include "barcode/patternsymbol.h"
#include "barcode/sizecheck.h"

#include <array>
#include <string_view>

namespace {

// Bar and space widths in modules (bar first) of the symbol values 0..47, as the Code 93 table has them.
constexpr std::array<std::string_view, 48> kCode93Widths{{
    // 0: 0..9
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
    "131211", "141111",
    // 10: A..Z
    "211113", "211212", "211311", "221112", "221211", "231111",
    // 16
    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
    // 24
    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
    // 32
    "112122", "112221", "122121", "123111",
    // 36: - . space $ / + %
    "121131", "311112", "311211", "321111", "112131", "113121", "211131",
    // 43: ($) (%) (/) (+), start/stop
    "121221", "312111", "311121", "122211", "111141",
}};
static_assert(kCode93Widths.size() == 48);

// The 43 data characters in the order of their symbol values.
constexpr std::string_view kDataChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
static_assert(kDataChars.size() == 43);

// A character outside the 43 gives -1, which npos becomes as an int; SymbolValues leaves negative
// values out.
int DataValue(char c) { return int(kDataChars.find(c)); }

int ShiftValue(char shift)
{
    switch (shift) {
    case '$': return CBarCodeCode93::SHIFT_DOLLAR;
    case '%': return CBarCodeCode93::SHIFT_PERCENT;
    case '/': return CBarCodeCode93::SHIFT_SLASH;
    default: return CBarCodeCode93::SHIFT_PLUS;
    }
}

// Weights run from the last value leftward and start again at 1 after nMaxWeight: 1, 2, 3 give 3*1
// + 2*2 + 1*3 = 10. Reducing at each step keeps the sum of a long value small without changing the
// remainder.
int WeightedSum(const std::vector<int>& values, int nMaxWeight)
{
    int nSum = 0;
    int nWeight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        nSum = (nSum + *it * nWeight) % 47;
        nWeight = nWeight == nMaxWeight ? 1 : nWeight + 1;
    }
    return nSum;
}

} // namespace

CBarCodeCode93::CBarCodeCode93() = default;

CBarCodeCode93::~CBarCodeCode93() = default;

std::string CBarCodeCode93::GetCharPattern(int nValue)
{
    if (nValue < 0 || nValue > STOP)
        return {};
    std::string pattern;
    bool bar = true;
    // Each digit is a run length, bars and spaces alternating: value 0, "131112", becomes
    // bsssbsbss, nine modules. STOP has no entry of its own and takes the widths of START; the bar
    // added after the loop makes it ten modules.
    for (char w : kCode93Widths[size_t(nValue == STOP ? START : nValue)]) {
        pattern.append(size_t(w - '0'), bar ? 'b' : 's');
        bar = !bar;
    }
    if (nValue == STOP)
        pattern += 'b';
    return pattern;
}

void CBarCodeCode93::MapFullAscii(char c, int& nFirstNumber, int& nSecondNumber)
{
    nFirstNumber = nSecondNumber = -1;
    if (static_cast<unsigned char>(c) > 127)
        return;
    // Code 93 has its shifts as characters of their own, so all 43 data characters stand for
    // themselves; every other character takes the shift pair of the Code 39 full-ASCII table.
    if (kDataChars.find(c) != std::string_view::npos) {
        nFirstNumber = DataValue(c);
        return;
    }
    const std::string pair = CBarCodeCode39Ext::MapFullAscii(c);
    if (pair.size() != 2)
        return;
    // The pair is a shift and a data character: 'a' is "+A", which gives 46 and 10.
    nFirstNumber = ShiftValue(pair[0]);
    nSecondNumber = DataValue(pair[1]);
}

std::vector<int> CBarCodeCode93::SymbolValues() const
{
    std::vector<int> values;
    values.reserve(strMsg.size() * 2);
    for (char c : strMsg) {
        int nFirst, nSecond;
        MapFullAscii(c, nFirst, nSecond);
        if (nFirst >= 0)
            values.push_back(nFirst);
        if (nSecond >= 0)
            values.push_back(nSecond);
    }
    return values;
}

int CBarCodeCode93::CountSymbolChars() const { return int(SymbolValues().size()); }

int CBarCodeCode93::CheckCharC(const std::vector<int>& values) { return WeightedSum(values, 20); }

// C joins the values as the rightmost one with weight 1, so it has to be known first. For 1, 2, 3
// and C = 10 the sum is 10*1 + 3*2 + 2*3 + 1*4 = 26.
int CBarCodeCode93::CheckCharK(const std::vector<int>& values, int nC)
{
    std::vector<int> withC(values);
    withC.push_back(nC);
    return WeightedSum(withC, 15);
}

int CBarCodeCode93::FitModuleWidth(int cx, int)
{
    const long long n = static_cast<long long>(strMsg.size());
    long long nWidth = 9LL * nModuleWidth * (n + 4);
    // Only ever narrows the modules, one unit at a time, until the width is at most 95% of cx.
    // With n = 6 and cx = 10000, a width of 120 gives 10800, over the limit of 9500, and the loop
    // ends at 105 with 9450. Draw later replaces the result with its own.
    while (nWidth > 19LL * cx / 20) {
        --nModuleWidth;
        nWideWidth = int(2.5 * nModuleWidth);
        nWidth = 9LL * nModuleWidth * (n + 4);
    }
    return int(nWidth);
}

int CBarCodeCode93::CheckSize(int cx, int cy)
{
    const int m = nMinNarrowWidth;
    const long long nSmallest = (static_cast<long long>(strMsg.size()) + 2) * int(6.0 * m + 3.0 * m * 2.5);
    return CheckSizeInCell(nSmallest, cx, cy, fRotation);
}

void CBarCodeCode93::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCode93::GetClassFlag() { return FALSE; }

void CBarCodeCode93::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    if (strCaption.empty())
        strCaption = strMsg;

    CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(DEFAULT_CHARSET, strCaption))
        return;

    const std::vector<int> values = SymbolValues();
    const long long S = static_cast<long long>(values.size());
    // The 4 added to S stands for start, C, K and stop, and keeps the divisor above zero even when
    // no character could be translated. With cx = 4000 and mx = 100, 3600 / 9 = 400, and three
    // values give 400 / 7 = 57 units a module.
    nModuleWidth = int(((frame.cx - 4 * frame.mx) / 9) / (S + 4));
    nWideWidth = int(2.5 * nModuleWidth);

    frame.Layout(CDrawFrame::Form::Standard, int(float(9 * nModuleWidth * (S + 4)) * fZoom));
    frame.Rotate();

    // Start, the values, C, K and the stop, each nine modules after the one before it.
    static const auto kPatterns = PatternTable<STOP + 1>(&GetCharPattern);
    const int nC = CheckCharC(values);
    const int nK = CheckCharK(values, nC);
    // Pointers suffice because the table is static and outlives the drawing; C and K are
    // remainders modulo 47, so they index it within range.
    std::vector<const std::string*> patterns;
    patterns.reserve(values.size() + 4);
    patterns.push_back(&kPatterns[START]);
    for (int v : values)
        patterns.push_back(&kPatterns[size_t(v)]);
    patterns.push_back(&kPatterns[size_t(nC)]);
    patterns.push_back(&kPatterns[size_t(nK)]);
    patterns.push_back(&kPatterns[STOP]);
    // The stop advances by nine like the rest although it has ten modules: nothing follows it, and
    // its last bar falls in the margin room left over.
    PaintSideBySide(
        patterns, [](size_t) { return 9; }, frame.xs, nModuleWidth, 1, fZoom,
        [&](const std::string& pattern, int x) {
            DrawBars(pattern, pDC, CPoint(x, frame.barTop), frame.barH, fZoom, bBitmap);
        });

    frame.DrawTexts();
}

void CBarCodeCode93::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                              BYTE bBitmap) const
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}
