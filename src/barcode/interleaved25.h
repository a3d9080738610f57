#pragma once
// Interleaved 2 of 5: digit pairs, the first digit in the bars and the second in the spaces, between a
// start and a stop; no check digit.

#include "barcode/barcode.h"

#include <string>

class CBarCodeInterleaved25 : public CBarCode {
public:
    CBarCodeInterleaved25();
    ~CBarCodeInterleaved25() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The 14 modules of a pair value 0 to 99 (wide elements two modules); empty for any other number.
    static std::string GetPairPattern(int nPair);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;

    int nModuleWidth = 100;
};
