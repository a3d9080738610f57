#pragma once
// Matrix 2 of 5: one digit in every five elements, bars and spaces alike, between a start and a stop; no
// check digit.

#include "barcode/barcode.h"

#include <string>

class CBarCodeMatrix25 : public CBarCode {
public:
    CBarCodeMatrix25();
    ~CBarCodeMatrix25() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The 10 modules of a digit 0 to 9 (wide elements three modules, then a narrow space); empty for any
    // other number.
    static std::string GetCharPattern(int nDigit);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;

    int nModuleWidth = 100;
};
