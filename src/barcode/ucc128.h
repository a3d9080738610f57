#pragma once
// UCC/EAN-128: a Code 128 symbol whose FNC1 right after the start marks its data as UCC/EAN data. The
// value is encoded literally; no Application Identifier is read.

#include "barcode/barcode.h"

#include <string>

class CBarCodeUccEan128 : public CBarCode {
public:
    CBarCodeUccEan128();
    ~CBarCodeUccEan128() override;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    static std::string GetCharPattern(int nValue);
    // The check value of the symbol of text; -1 when a character has no value where it stands.
    int CalcCheckValue(const std::string& text);
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);
    int FitModuleWidth(int cx, int cy);

    int nSubset = 0; // start subset: 0 A, 1 B, 2 C
    int nModuleWidth = 0;
};
