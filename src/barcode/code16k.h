#pragma once
// Code 16K: 2 to 16 stacked rows of a start pattern, five symbol characters and a stop pattern, between
// separator bars. The value is read character by character in Code 128 subset B values; the first symbol
// character carries the row count, the last two are the check characters.

#include "barcode/barcode.h"

#include <array>
#include <string>

class CBarCodeCode16K : public CBarCode {
public:
    static constexpr int MaxRows = 16;
    static constexpr int MaxCodewords = 5 * MaxRows;
    // 16 rows of five characters, less the row-count character and the two checks.
    static constexpr int MaxChars = MaxCodewords - 3;

    CBarCodeCode16K();
    ~CBarCodeCode16K() override;

    int CheckSize(int cx, int cy) override;
    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // Fills nRows, nCodewords and anCodewords from strMsg. A value longer than MaxChars does not fit a
    // symbol: nothing is encoded (no rows, no codewords) and the answer is false.
    bool BuildCodewords();
    // Subset B value of a character, 0 (a space) for every character outside 33..126.
    static int GetCharValue(char c);
    // The 11 modules of a symbol character, 'b' and 's' as Code 128 prints them (this class's painter
    // paints them exchanged); empty for a value outside 0..106.
    static std::string GetCharPattern(int nValue);
    // Paints 's' in the bar colour and every other letter in the background colour.
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap);
    int FitModuleWidth(int cx, int cy);

    // Row start (8 modules) and stop (7 modules) patterns of rows 0 to 15, 's' a bar and 'b' a space.
    static const std::array<std::string, MaxRows> csC16KStart;
    static const std::array<std::string, MaxRows> csC16KStop;

    int nCodewords = 0;
    int nRows = 0;
    std::array<int, MaxCodewords> anCodewords{};
    int nModuleWidth = 0;
};
