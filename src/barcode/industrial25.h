#pragma once
// Industrial (Standard) 2 of 5 and IATA 2 of 5: one digit in every five bars, the spaces all narrow,
// between a start and a stop of the variant; no check digit.

#include "barcode/barcode.h"

#include <string>

class CBarCodeIndustrial25 : public CBarCode {
public:
    CBarCodeIndustrial25();
    ~CBarCodeIndustrial25() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The 14 modules of a digit 0 to 9 (wide bars three modules, each bar followed by a narrow space);
    // empty for any other number.
    static std::string GetCharPattern(int nDigit);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;

    int bIata = 0; // 0 Industrial 2 of 5, 1 IATA 2 of 5
    int nModuleWidth = 100;
};
