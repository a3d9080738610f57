/*
 * Builds a UPC-A symbol as a list of guard and data patterns and passes it, with the four pieces
 * of caption, to the shared guard bar layout. The check digit is worked out before either, because
 * it is both printed after the symbol and encoded as its last digit.
 */
#include "barcode/upca.h"

#include "barcode/eantables.h"
#include "barcode/gtin.h"
#include "barcode/guardbarlayout.h"

CBarCodeUpcA::CBarCodeUpcA() = default;

CBarCodeUpcA::~CBarCodeUpcA() = default;

void CBarCodeUpcA::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeUpcA::GetClassFlag() { return TRUE; }

// For 03600029145, weights 3 and 1 in turn give 42 + 16 = 58, so the check digit is 2.
int CBarCodeUpcA::CalcCheckDigit() { return GtinCheckDigit(strMsg, 11); }

std::string CBarCodeUpcA::GetSetAPattern(int digit) { return ean::Entry(ean::kSetA, digit); }

std::string CBarCodeUpcA::GetSetCPattern(int digit) { return ean::Entry(ean::kSetC, digit); }

void CBarCodeUpcA::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeUpcA::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    // A value too short for the symbol draws nothing at all, not even the user texts.
    if (strMsg.size() < 11)
        return;

    const int nCheck = CalcCheckDigit();
    using Place = GuardBarText::Place;
    // Under texts are placed by their centre in modules. Digits two to six span modules 10 to 45,
    // centre 27.5; the next five span 50 to 85, centre 67.5. The first and check digits stand
    // outside the bars.
    const GuardBarText texts[] = {{Place::Under, 27.5f, strMsg.substr(1, 5)},
                                  {Place::Under, 67.5f, strMsg.substr(6, 5)},
                                  {Place::Before, 0.0f, strMsg.substr(0, 1)},
                                  {Place::After, 0.0f, std::string(1, char('0' + nCheck))}};

    GuardBarPatterns bars;
    bars.Add(GuardBarPattern::Guard("bsb"));
    for (std::size_t i = 0; i < 6; ++i)
        bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetA, ean::DigitOf(strMsg[i]))));
    bars.Add(GuardBarPattern::Guard("sbsbs"));
    // The right half takes set C, whose patterns start with a bar because the centre guard ends
    // with a space.
    for (std::size_t i = 6; i < 11; ++i)
        bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetC, ean::DigitOf(strMsg[i]))));
    bars.Add(GuardBarPattern::Data(ean::EntryOf(ean::kSetC, nCheck)));
    bars.Add(GuardBarPattern::Guard("bsb"));

    // 95 modules: guards of 3, 5 and 3 and twelve digits of 7. Adding or dropping a pattern above
    // must change this width too.
    DrawGuardBarSymbol(*this, pDC, pt, size, fZoom, bBitmap, 95, nModuleWidth, texts, bars.All(),
                       [this, fZoom, bBitmap](const std::string& p, CDC* dc, CPoint at, int h) {
                           DrawBars(p, dc, at, h, fZoom, bBitmap);
                       });
}
