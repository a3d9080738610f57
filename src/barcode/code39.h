#pragma once
// Code 39: the start/stop character '*', one symbol character per value character, '*' again, no check
// character. It draws with a narrow and a wide element width instead of modules.

#include "barcode/barcode.h"

#include <string>

class CBarCodeCode39 : public CBarCode {
public:
    CBarCodeCode39();
    ~CBarCodeCode39() override;

    int CheckSize(int cx, int cy) override;
    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The ten elements of a character ('n' narrow, 'w' wide; bar first, the last one the inter-character
    // space), or an empty text for a character Code 39 has no symbol for.
    static std::string GetCharPattern(char c);
    // Narrows the elements until the symbol takes at most 19/20 of cx; returns the symbol width.
    int FitModuleWidth(int cx, int cy);

    std::string strCaption; // the caption; the first drawing fills it with the value when empty
    int nNarrowWidth = 120;
    int nWideWidth = 300;

private:
    // Bars at the even element positions; spaces are not painted, so the background shows through.
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;
    // The width of the symbol for the value with a narrow element of nNarrow (wide enough for any value).
    long long SymbolWidth(int nNarrow) const;
};
