/*
 * Turns a value into Code 128 symbol values and paints a finished list of them. The walk reads the
 * characters under a current subset that switch characters can change. The symbol builder puts the
 * start value and an optional FNC1 before the walk's result, then computes the check over that
 * list and closes it with the stop. Drawing is a separate step that takes such a list, so a value
 * the walk rejects yields no list to paint.
 */
#include "barcode/code128symbol.h"

#include "barcode/barcode.h"
#include "barcode/code128tables.h"
#include "barcode/drawframe.h"

namespace {
enum { SUBSET_A = 0, SUBSET_B = 1, SUBSET_C = 2 };

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<std::vector<int>> Code128Walk(const std::string& strValue, int nSubset)
{
    if (nSubset < SUBSET_A || nSubset > SUBSET_C)
        return std::nullopt;
    std::vector<int> symbols;
    symbols.reserve(strValue.size());
    const size_t n = strValue.size();
    auto code = [&](size_t i) { return static_cast<unsigned char>(strValue[i]); };
    int s = nSubset;
    for (size_t i = 0; i < n;) {
        const unsigned char c = code(i);
        if (s == SUBSET_C) {
            const int v = Code128Value(SUBSET_A, c);
            // Byte codes 200 to 202 give these three values in either table row, while digits give
            // 16 to 25 and fall through to the pairing below.
            if (v == CODE128_CODE_A || v == CODE128_CODE_B || v == CODE128_FNC1) {
                symbols.push_back(v);
                s = v == CODE128_CODE_A ? SUBSET_A : v == CODE128_CODE_B ? SUBSET_B : SUBSET_C;
                ++i;
            } else if (!IsDigit(c)) {
                return std::nullopt;
            } else if (i + 1 < n && IsDigit(code(i + 1))) {
                symbols.push_back((c - '0') * 10 + (code(i + 1) - '0'));
                i += 2;
            } else {
                // The last digit of an odd run has no pair; subset B takes it on the next turn.
                symbols.push_back(CODE128_CODE_B);
                // The index stays put, so "123" from subset C gives 12, 100, then 19 for the '3'.
                // The walk remains in B afterwards.
                s = SUBSET_B;
            }
            continue;
        }

        const int v = Code128Value(s, c);
        if (v < 0)
            return std::nullopt;
        symbols.push_back(v);
        ++i;
        if (v == CODE128_SHIFT) {
            // The shifted character is read from the other subset; the walk stays where it was.
            const int w = i < n ? Code128Value(1 - s, code(i)) : -1;
            // A SHIFT that ends the value fails here too, as it has nothing to shift.
            if (w < 0)
                return std::nullopt;
            symbols.push_back(w);
            ++i;
        } else if (v == CODE128_CODE_C) {
            s = SUBSET_C;
        } else if (s == SUBSET_A && v == CODE128_CODE_B) {
            // CODE B read in subset B is FNC4, so it is emitted above without a switch; likewise
            // CODE A in A.
            s = SUBSET_B;
        } else if (s == SUBSET_B && v == CODE128_CODE_A) {
            s = SUBSET_A;
        }
    }
    return symbols;
}

int Code128CheckValue(const std::vector<int>& symbols)
{
    if (symbols.empty())
        return 0;
    // Reduced as it goes, so that no length of value can overflow the sum.
    int sum = symbols[0] % 103;
    // Start C (105) with the pair 12 gives 105 % 103 = 2, then 2 + 1 * 12 = 14.
    for (size_t i = 1; i < symbols.size(); ++i)
        sum = (sum + int(i % 103) * symbols[i]) % 103;
    return sum;
}

std::optional<std::vector<int>> Code128Symbols(const std::string& strValue, int nSubset, bool bFnc1)
{
    auto walk = Code128Walk(strValue, nSubset);
    if (!walk)
        return std::nullopt;
    // The walk has already refused subsets outside 0 to 2, so this is 103, 104 or 105.
    std::vector<int> symbols{CODE128_START_A + nSubset};
    if (bFnc1)
        symbols.push_back(CODE128_FNC1);
    symbols.insert(symbols.end(), walk->begin(), walk->end());
    // Must precede the stop, which the check does not cover; an FNC1 is covered and moves each
    // later weight up by one.
    symbols.push_back(Code128CheckValue(symbols));
    symbols.push_back(CODE128_STOP);
    return symbols;
}

void DrawCode128Symbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::vector<int>& symbols, int& nModuleWidth, const Code128Painter& drawBars)
{
    CDrawFrame frame(code, pDC, pt, size, fZoom, bBitmap);
    if (!frame.Begin(DEFAULT_CHARSET, code.strMsg))
        return;

    static const std::string quiet = "ss";
    std::vector<const std::string*> elements;
    elements.reserve(symbols.size() + 2);
    elements.push_back(&quiet);
    for (int v : symbols)
        elements.push_back(&Code128Pattern(v));
    elements.push_back(&quiet);
    long long nModules = 0;
    for (const std::string* e : elements)
        nModules += static_cast<long long>(e->size());

    const int nWidth = frame.cx - 2 * frame.mx;
    // The quiet spaces keep the divisor above zero. Start, one pair, check and stop make 11 + 11 +
    // 11 + 13 + 4 = 50 modules, so a width of 520 gives 10.
    nModuleWidth = nWidth > 0 ? int(nWidth / nModules) : 0;
    frame.Layout(CDrawFrame::Form::Standard, int(float(nWidth) * fZoom));
    frame.Rotate();

    // Each symbol character starts where the one before it ends, rounded in its own zoomed width.
    std::vector<int> xs;
    xs.reserve(elements.size());
    int x = frame.xs;
    for (const std::string* e : elements) {
        xs.push_back(x);
        x += int(float(int(e->size()) * nModuleWidth) * fZoom);
    }
    DrawSideBySide(elements, xs, int(float(nModuleWidth) * fZoom),
                   [&](const std::string& modules, int at) { drawBars(modules, pDC, CPoint(at, frame.barTop), frame.barH); });
    frame.DrawTexts();
}
