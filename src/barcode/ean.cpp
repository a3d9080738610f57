/*
 * Draws EAN-13 and EAN-8 symbols, with bEan13 choosing the digit count, texts and number sets.
 * Draw computes the check digit, gathers the digit texts and the bar patterns from left to right,
 * and hands both to DrawGuardBarSymbol. That function sets nModuleWidth from the cell and then
 * calls back into DrawBars, which paints with it.
 */
#include "barcode/ean.h"

#include "barcode/eantables.h"
#include "barcode/gtin.h"
#include "barcode/guardbarlayout.h"

#include <array>
#include <cstddef>

CBarCodeEan::CBarCodeEan() = default;

CBarCodeEan::~CBarCodeEan() = default;

void CBarCodeEan::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeEan::GetClassFlag() { return TRUE; }

int CBarCodeEan::CalcCheckDigit() { return GtinCheckDigit(strMsg, bEan13 ? 12 : 7); }

std::string CBarCodeEan::GetParityPattern(int digit) { return ean::Entry(ean::kEan13Parity, digit); }

std::string CBarCodeEan::GetSetAPattern(int digit) { return ean::Entry(ean::kSetA, digit); }

std::string CBarCodeEan::GetSetBPattern(int digit) { return ean::Entry(ean::kSetB, digit); }

std::string CBarCodeEan::GetSetCPattern(int digit) { return ean::Entry(ean::kSetC, digit); }

void CBarCodeEan::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeEan::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    // A value too short for the symbol draws nothing at all, not even the user texts.
    const std::size_t nData = bEan13 ? 12 : 7;
    // This must come before the check digit and the texts, since the indexing below relies on
    // nData characters being there.
    if (strMsg.size() < nData)
        return;

    const int nCheck = CalcCheckDigit();
    auto digit = [&](std::size_t i) { return ean::DigitOf(strMsg[i]); };

    // The digits, made only where they are shown.
    using Place = GuardBarText::Place;
    std::array<GuardBarText, 3> texts;
    std::size_t nTexts = 0;
    if (bShowText) {
        const std::string strCheck(1, char('0' + nCheck));
        if (bEan13) {
            // The numbers are the centres of the halves in modules: the left one spans 3 to 45,
            // centre 24, and the right one 50 to 92, centre 71.
            texts = {{{Place::Under, 24.0f, strMsg.substr(1, 6)},
                      {Place::Under, 71.0f, strMsg.substr(7, 5) + strCheck},
                      {Place::Before, 0.0f, strMsg.substr(0, 1)}}};
            nTexts = 3;
        } else {
            // Four digits a half here: modules 3 to 31 centre on 17, and 36 to 64 on 50.
            texts[0] = {Place::Under, 17.0f, strMsg.substr(0, 4)};
            texts[1] = {Place::Under, 50.0f, strMsg.substr(4, 3) + strCheck};
            nTexts = 2;
        }
    }

    GuardBarPatterns bars;
    bars.Add(GuardBarPattern::Guard("bsb"));
    if (bEan13) {
        // The first digit is encoded only in the number sets of the next five.
        const std::string_view parity = ean::EntryOf(ean::kEan13Parity, digit(0));
        bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetA, digit(1))));
        for (std::size_t i = 0; i < 5; ++i) {
            // A first digit of 4 has "EOOEE", so the next five digits take sets B, A, A, B, B. If
            // the first character is no digit, parity is empty and all five take set B.
            const bool bSetA = i < parity.size() && parity[i] == 'O';
            bars.Add(GuardBarPattern::Data(ean::EntryOf(bSetA ? ean::kSetA : ean::kSetB, digit(i + 2))));
        }
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetA, digit(i))));
    }
    bars.Add(GuardBarPattern::Guard("sbsbs"));
    // Characters from nData on are not read; the computed check digit completes the right half.
    const std::size_t nRightHalf = bEan13 ? 7 : 4;
    for (std::size_t i = nRightHalf; i < nData; ++i)
        bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetC, digit(i))));
    bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetC, nCheck)));
    bars.Add(GuardBarPattern::Guard("bsb"));

    // The totals are guards plus seven modules a digit: 3 + 42 + 5 + 42 + 3 = 95 and 3 + 28 + 5 +
    // 28 + 3 = 67.
    DrawGuardBarSymbol(*this, pDC, pt, size, fZoom, bBitmap, bEan13 ? 95 : 67, nModuleWidth,
                       std::span(texts.data(), nTexts), bars.All(),
                       [this, fZoom, bBitmap](const std::string& p, CDC* dc, CPoint at, int h) {
                           DrawBars(p, dc, at, h, fZoom, bBitmap);
                       });
}
