/*
 * Draws a value as Code 128 in the subset that nSubset selects. Draw and CalcCheckValue both start
 * from the symbol list that Code128Symbols makes of strMsg, so the check value reported is the one
 * drawn.
 */
#include "barcode/code128.h"

#include "barcode/code128symbol.h"
#include "barcode/code128tables.h"

CBarCodeCode128::CBarCodeCode128() = default;

CBarCodeCode128::~CBarCodeCode128() = default;

BOOL CBarCodeCode128::GetClassFlag() { return FALSE; }

std::string CBarCodeCode128::GetCharPattern(int nValue) { return Code128Pattern(nValue); }

int CBarCodeCode128::CalcCheckValue()
{
    auto symbols = Code128Symbols(strMsg, nSubset, false);
    // The check symbol stands just before the stop symbol, hence size() - 2; -1 means that the
    // value gave no symbols.
    return symbols ? (*symbols)[symbols->size() - 2] : -1;
}

void CBarCodeCode128::DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom,
                               BYTE bBitmap)
{
    PaintModules(pattern, pDC, pt, nHeight, fZoom, bBitmap, nModuleWidth);
}

int CBarCodeCode128::FitModuleWidth(int, int) { return 0; }

void CBarCodeCode128::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    if (strMsg.empty())
        return;
    auto symbols = Code128Symbols(strMsg, nSubset, false);
    if (!symbols)
        return;
    // The callback adds fZoom and bBitmap, which its own parameters do not carry.
    DrawCode128Symbol(*this, pDC, pt, size, fZoom, bBitmap, *symbols, nModuleWidth,
                      [&](const std::string& pattern, CDC* dc, CPoint at, int nHeight) {
                          DrawBars(pattern, dc, at, nHeight, fZoom, bBitmap);
                      });
}
