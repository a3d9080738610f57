#pragma once
// Full-ASCII Code 93: start, one or two symbol characters per value character, the check characters C
// and K, and the stop with its termination bar.

#include "barcode/barcode.h"

#include <string>
#include <vector>

class CBarCodeCode93 : public CBarCode {
public:
    CBarCodeCode93();
    ~CBarCodeCode93() override;

    int CheckSize(int cx, int cy) override;
    void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap) override;
    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override;
    BOOL GetClassFlag() override;

    // Symbol values 0..42 are the data characters, 43..46 the shifts ($) (%) (/) (+), 47 start/stop and
    // 48 the stop with its termination bar.
    enum : int { SHIFT_DOLLAR = 43, SHIFT_PERCENT = 44, SHIFT_SLASH = 45, SHIFT_PLUS = 46, START = 47, STOP = 48 };

    // The modules of a symbol value ('b' bar, 's' space), empty for a value outside 0..48.
    static std::string GetCharPattern(int nValue);
    // The one or two symbol values of a character; nSecondNumber is -1 when one suffices. Codes 128..255
    // have no place in full ASCII: both come back -1.
    static void MapFullAscii(char c, int& nFirstNumber, int& nSecondNumber);
    // C weighs the symbol characters from the right 1..20 and K 1..15, each repeating, modulo 47.
    static int CheckCharC(const std::vector<int>& values);
    static int CheckCharK(const std::vector<int>& values, int nC);

    int CountSymbolChars() const;
    int FitModuleWidth(int cx, int cy);

    std::string strCaption; // the caption; the first drawing fills it with the value when empty
    int nModuleWidth = 120;
    int nWideWidth = 300;

private:
    // The symbol values of the value in drawing order, without start, check characters and stop.
    std::vector<int> SymbolValues() const;
    void DrawBars(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap) const;
};
