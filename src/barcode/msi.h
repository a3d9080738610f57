#pragma once
// MSI (Modified Plessey): a start, each digit as its four bits, a modulo-10 check digit, a stop.

#include "barcode/barcode.h"

#include <string>

class CBarCodeMsi : public CBarCode {
public:
    CBarCodeMsi();
    ~CBarCodeMsi() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The 12 modules of a digit 0 to 9; empty for any other number.
    static std::string GetCharPattern(int nDigit);
    // The modulo-10 check digit of strMsg, 0 to 9.
    int CalcCheckDigit() const;
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;

    int nModuleWidth = 100;
};
