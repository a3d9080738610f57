#pragma once
// POSTNET: a frame bar, five full or half bars for each digit and for the check digit, a frame bar.

#include "barcode/barcode.h"

#include <string>

class CBarCodePostnet : public CBarCode {
public:
    CBarCodePostnet();
    ~CBarCodePostnet() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The five bars of a digit 0 to 9, 'b' full and 's' half; empty for any other number.
    static std::string GetCharPattern(int nDigit);
    // The digit that brings the sum of all digits to a multiple of 10.
    int CalcCheckDigit() const;
    // One bar a module wide every two modules: 'b' the full height, any other letter the lower half.
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;

    int nModuleWidth = 100;
};
