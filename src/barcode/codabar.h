#pragma once
// Codabar: a start letter, one symbol character per value character, a stop letter; no check character.

#include "barcode/barcode.h"

#include <string>

class CBarCodeCodabar : public CBarCode {
public:
    CBarCodeCodabar();
    ~CBarCodeCodabar() override;

    int CheckSize(int cx, int cy) override;
    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The modules of a character ('b' bar, 's' space) with the gap that follows it; empty for a character
    // that Codabar has no symbol for.
    static std::string GetCharPattern(char c);
    // A value that begins and ends with one of A..D carries its own start and stop; any other is wrapped
    // in A ... A.
    static std::string SymbolText(const std::string& strValue);

    // Narrows the module until ten modules a character fit 19/20 of the cell; the resulting width.
    int FitModuleWidth(int cx, int cy);

    std::string strCaption; // the caption; the first drawing fills it with the value when empty
    int nModuleWidth = 120;

private:
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;
};
