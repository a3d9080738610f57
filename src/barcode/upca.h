#pragma once
// UPC-A.

#include "barcode/barcode.h"

#include <string>

class CBarCodeUpcA : public CBarCode {
public:
    CBarCodeUpcA();
    ~CBarCodeUpcA() override;

    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The check digit of the first 11 characters; a twelfth digit in the value is ignored.
    int CalcCheckDigit();
    std::string GetSetAPattern(int digit);
    std::string GetSetCPattern(int digit);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);

    int nModuleWidth = 100;
};
