#pragma once
// EAN-13 (also printed as JAN) and EAN-8; bEan13 chooses.

#include "barcode/barcode.h"

#include <string>

class CBarCodeEan : public CBarCode {
public:
    CBarCodeEan();
    ~CBarCodeEan() override;

    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The check digit of the first 12 (EAN-13) or 7 (EAN-8) characters; a check digit in the value is
    // ignored.
    int CalcCheckDigit();
    // The five number-set letters of the second to sixth left-half digits for a first digit.
    std::string GetParityPattern(int digit);
    std::string GetSetAPattern(int digit);
    std::string GetSetBPattern(int digit);
    std::string GetSetCPattern(int digit);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);

    int bEan13 = 1;
    int nModuleWidth = 100;
};
