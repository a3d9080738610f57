#pragma once
// UPC-E, the zero-suppressed UPC: the value is the number-system digit and the six symbol digits.

#include "barcode/barcode.h"

#include <string>

class CBarCodeUpcE : public CBarCode {
public:
    CBarCodeUpcE();
    ~CBarCodeUpcE() override;

    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The UPC-A check digit of the eleven-digit number that the first 7 characters stand for; an eighth
    // digit in the value is ignored.
    int CalcCheckDigit();
    // The six number-set letters of the symbol digits: number system 0 by its table, any other number
    // system by the inverse (that of number system 1).
    std::string GetParityPattern(int nNumberSystem, int nCheckDigit);
    std::string GetSetAPattern(int digit);
    std::string GetSetBPattern(int digit);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);

    int nModuleWidth = 100;
};
