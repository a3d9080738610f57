#include "barcode/upce.h"

#include "barcode/eantables.h"
#include "barcode/gtin.h"
#include "barcode/guardbarlayout.h"

namespace {

// The eleven-digit UPC-A number (without its check digit) that a number-system digit and six UPC-E
// digits stand for; the last symbol digit says where the zeros were suppressed. Missing characters
// count as 0.
std::string ExpandToUpcA(const std::string& value)
{
    std::string v = value.substr(0, 7);
    v.resize(7, '0');
    const char ns = v[0];
    const std::string d = v.substr(1);
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        return ns + d.substr(0, 2) + d[5] + "0000" + d.substr(2, 3);
    case '3':
        return ns + d.substr(0, 3) + "00000" + d.substr(3, 2);
    case '4':
        return ns + d.substr(0, 4) + "00000" + d[4];
    default:
        return ns + d.substr(0, 5) + "0000" + d[5];
    }
}

} // namespace

CBarCodeUpcE::CBarCodeUpcE() = default;

CBarCodeUpcE::~CBarCodeUpcE() = default;

void CBarCodeUpcE::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeUpcE::GetClassFlag() { return TRUE; }

int CBarCodeUpcE::CalcCheckDigit() { return GtinCheckDigit(ExpandToUpcA(strMsg), 11); }

std::string CBarCodeUpcE::GetParityPattern(int nNumberSystem, int nCheckDigit)
{
    std::string parity = ean::Entry(ean::kUpcEParity, nCheckDigit);
    if (nNumberSystem != 0)
        for (char& c : parity)
            c = c == 'O' ? 'E' : 'O';
    return parity;
}

std::string CBarCodeUpcE::GetSetAPattern(int digit) { return ean::Entry(ean::kSetA, digit); }

std::string CBarCodeUpcE::GetSetBPattern(int digit) { return ean::Entry(ean::kSetB, digit); }

void CBarCodeUpcE::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

void CBarCodeUpcE::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    // A value too short for the symbol draws nothing at all, not even the user texts.
    if (strMsg.size() < 7)
        return;

    const int nCheck = CalcCheckDigit();
    using Place = GuardBarText::Place;
    const GuardBarText texts[] = {{Place::Under, 24.0f, strMsg.substr(1, 6)},
                                  {Place::Before, 0.0f, strMsg.substr(0, 1)},
                                  {Place::After, 0.0f, std::string(1, char('0' + nCheck))}};

    // Neither the number system nor the check digit has bars of its own: both are carried by the number
    // sets of the six symbol digits.
    const std::string parity = GetParityPattern(ean::DigitOf(strMsg[0]), nCheck);
    GuardBarPatterns bars;
    bars.Add(GuardBarPattern::Guard("bsb"));
    for (std::size_t i = 0; i < 6; ++i) {
        const int digit = ean::DigitOf(strMsg[i + 1]);
        const bool bSetA = i < parity.size() && parity[i] == 'O';
        bars.Add(GuardBarPattern::Data(ean::EntryOf(bSetA ? ean::kSetA : ean::kSetB, digit)));
    }
    // The standard end guard and one more space module.
    bars.Add(GuardBarPattern::Guard("sbsbsbs"));

    DrawGuardBarSymbol(*this, pDC, pt, size, fZoom, bBitmap, 52, nModuleWidth, texts, bars.All(),
                       [this, fZoom, bBitmap](const std::string& p, CDC* dc, CPoint at, int h) {
                           DrawBars(p, dc, at, h, fZoom, bBitmap);
                       });
}
