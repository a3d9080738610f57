#pragma once
// Full-ASCII Code 39: each character of codes 0..127 becomes one or two Code 39 characters, and an inner
// Code 39 object draws the translated text with the value as typed for its caption.

#include "barcode/barcode.h"
#include "barcode/code39.h"

#include <string>

class CBarCodeCode39Ext : public CBarCode {
public:
    CBarCodeCode39Ext();
    ~CBarCodeCode39Ext() override;

    int CheckSize(int cx, int cy) override;
    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // The Code 39 characters that stand for one character; empty for codes 128..255, which full ASCII
    // has no place for.
    static std::string MapFullAscii(char c);

    CBarCodeCode39 bcCode39;
};
