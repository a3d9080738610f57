#pragma once
// The PDF417 symbology object: encodes its value at every draw with the application's PDF417 options and
// lays the codewords out as rows inside the common drawing frame.

#include "barcode/barcode.h"
#include "barcode/pdf417/pdf417encoder.h"

#include <string>

class CBarCodePdf417 : public CBarCode, public CPdf417Encoder {
public:
    CBarCodePdf417();
    ~CBarCodePdf417() override;

    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);

    int nModuleWidth = 100;  // unzoomed logical units
    int nRowHeight = 0;      // zoomed
};
