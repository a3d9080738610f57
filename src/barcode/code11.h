#pragma once
// Code 11: start/stop, one symbol character per value character, the check characters C and K, start/stop.

#include "barcode/barcode.h"

#include <string>

class CBarCodeCode11 : public CBarCode {
public:
    CBarCodeCode11();
    ~CBarCodeCode11() override;

    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    enum : int { MINUS = 45 }; // the symbol value of the minus sign, its character code

    // The modules ('b' bar, 's' space) of a digit 0..9 or of MINUS, with the gap that follows; empty
    // for any other value.
    static std::string GetCharPattern(int nValue);
    // C weighs the value's characters from the right 1..10 and K the value followed by C 1..9, each
    // repeating, modulo 11; 10 is written as the minus sign.
    int CalcCheckDigitC() const;
    int CalcCheckDigitK() const;

    int nModuleWidth = 100;

private:
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;
};
