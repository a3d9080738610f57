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
    const std::vector<GuardBarText> texts = {{Place::Under, 27.5f, strMsg.substr(1, 5)},
                                             {Place::Under, 67.5f, strMsg.substr(6, 5)},
                                             {Place::Before, 0.0f, strMsg.substr(0, 1)},
                                             {Place::After, 0.0f, std::string(1, char('0' + nCheck))}};

    std::vector<GuardBarPattern> bars;
    bars.push_back(GuardBarPattern::Guard("bsb"));
    for (std::size_t i = 0; i < 6; ++i)
        bars.push_back(GuardBarPattern::Data(GetSetAPattern(ean::DigitOf(strMsg[i]))));
    bars.push_back(GuardBarPattern::Guard("sbsbs"));
    for (std::size_t i = 6; i < 11; ++i)
        bars.push_back(GuardBarPattern::Data(GetSetCPattern(ean::DigitOf(strMsg[i]))));
    bars.push_back(GuardBarPattern::Data(GetSetCPattern(nCheck)));
    bars.push_back(GuardBarPattern::Guard("bsb"));

    DrawGuardBarSymbol(*this, pDC, pt, size, fZoom, bBitmap, 95, nModuleWidth, texts, bars,
                       [&](const std::string& p, CPoint at, int h) { DrawBars(p, pDC, at, h, fZoom, bBitmap); });
}
