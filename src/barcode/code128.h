#pragma once
// Code 128 in subset A, B or C: start, the value's symbols, a modulo-103 check, stop.

#include "barcode/barcode.h"

#include <string>

class CBarCodeCode128 : public CBarCode {
public:
    CBarCodeCode128();
    ~CBarCodeCode128() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    static std::string GetCharPattern(int nValue);
    // The check value of strMsg; -1 when a character has no value where it stands.
    int CalcCheckValue();
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);
    int FitModuleWidth(int cx, int cy);

    int nSubset = 0; // start subset: 0 A, 1 B, 2 C
    int nModuleWidth = 0;
};
