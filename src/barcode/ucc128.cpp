/*
 * Turns the value into Code 128 symbol values and paints them. The check value and the drawing
 * both build their sequence through Code128Symbols with the same nSubset, so the number reported
 * for a text is the one its bars carry. nSubset has to be set before either is called.
 */
#include "barcode/ucc128.h"

#include "barcode/code128symbol.h"
#include "barcode/code128tables.h"

CBarCodeUccEan128::CBarCodeUccEan128() = default;

CBarCodeUccEan128::~CBarCodeUccEan128() = default;

BOOL CBarCodeUccEan128::GetClassFlag() { return FALSE; }

std::string CBarCodeUccEan128::GetCharPattern(int nValue) { return Code128Pattern(nValue); }

int CBarCodeUccEan128::CalcCheckValue(const std::string& text)
{
    auto symbols = Code128Symbols(text, nSubset, true);
    // The sequence ends with the check value and then the stop, so the check value is second to
    // last.
    return symbols ? (*symbols)[symbols->size() - 2] : -1;
}

void CBarCodeUccEan128::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                                 BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

int CBarCodeUccEan128::FitModuleWidth(int, int) { return 0; }

void CBarCodeUccEan128::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    auto symbols = Code128Symbols(strMsg, nSubset, true);
    // A value that cannot be encoded in full draws nothing, rather than a partial symbol.
    if (!symbols)
        return;
    DrawCode128Symbol(*this, pDC, pt, size, fZoom, bBitmap, *symbols, nModuleWidth,
                      [&](const std::string& pattern, CDC* dc, CPoint at, int nHeight) {
                          DrawBars(pattern, dc, at, nHeight, fZoom, bBitmap);
                      });
}
