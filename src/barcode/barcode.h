#pragma once
// The base of every symbology object: one object is one label's content (bars, caption, two user texts).

#include "barcode/symboltype.h"
#include "framework/object.h"
#include "platform/dc.h"
#include "platform/wintypes.h"

#include <cstdint>
#include <span>
#include <string>

class CArchive;

// The enlarged point size of every symbology text font: n + 1 + (n - 1) / 3.
int ScaleFontPointSize(int n);

// The point sizes that fonts have, 1 to 1 638 (the largest a Windows font dialog offers). The document
// gives its labels a font size in this range; a label asking for more is not drawn.
inline constexpr int kMinFontPointSize = 1;
inline constexpr int kMaxFontPointSize = 1638;

// A label turned by an odd number of quarter turns (90°, 270°, -90°, 450°, ...) stands upright in its cell:
// its symbol and texts are laid out with the cell's width and height exchanged.
bool IsQuarterTurn(float fRotation);

class CBarCode : public CObject {
public:
    CBarCode();
    ~CBarCode() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCBarCode;

    void Serialize(CArchive& ar) override;
    // 2 when the smallest legible symbol fits a cell of cx x cy, 1 when it does not.
    virtual int CheckSize(int cx, int cy);
    virtual void DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap);
    // pt is the cell's top-left corner and size the cell, unzoomed, in pDC's logical units; bBitmap 1
    // draws in device pixels with y growing downward (the exported image), 0 with y growing upward.
    virtual void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap);
    virtual BOOL GetClassFlag();
    // Device units to logical units through the extents of the last screen drawing (print preview).
    virtual void ScaleToDevice(CSize* p);

    CSize szSymbol{0, 0};
    int nSpare1 = 0;
    int nMinNarrowWidth = 19;
    int nSpare2 = 30;
    int nSpare3 = 0;
    BYTE bShowText = 1;
    CSize szViewportExt{0, 0};
    CSize szWindowExt{0, 0};
    int nSpare4 = 0;
    CPoint ptLocation{0, 0};
    int nIndex = 1;
    int nUserFieldHeight1 = 800;
    int nUserFieldHeight2 = 0;
    int eSymbolType = SYM_CODE39;
    COLORREF crBGColor = RGB(255, 255, 255);
    COLORREF crBarColor = 0;
    COLORREF crUserField = 0;
    std::string strMsg = "01111111111";
    std::string strUserField1 = "User Define Field1";
    std::string strUserField2 = "User Define Field2";
    std::string strFontFaceName = "Arial";
    UINT nFontWeight = 9; // the text font's point size
    BYTE bItalic = 0;
    BYTE bUnderline = 0;
    BYTE cStrikeOut = 0;
    BOOL bBold = 0;
    int eHorAlign = 0;
    BOOL bShowUserField1 = 1;
    BOOL bShowUserField2 = 1;
    float fRotation = 0.0f;

protected:
    // Paints one module per letter of the pattern from pt: 'b' (or any letter in barLetters) in the bar
    // colour, every other letter in the background colour; each module trunc(nModuleWidth * fZoom) wide and
    // nHeight high, downward in the bitmap and upward-growing y elsewhere.
    void PaintModules(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap,
                      int nModuleWidth, const char* barLetters = "b") const;
};

// Draws patterns side by side, each with draw(pattern, x) at its own x (xs[k], as the symbology rounds it).
// Where every pattern starts where the one before it ends in modules of w device units (always at the
// export's zoom of 1), the patterns are one row of modules, drawn once from xs[0]: the same modules at the
// same places, converted once.
template <class Draw>
void DrawSideBySide(std::span<const std::string* const> patterns, std::span<const int> xs, int w, Draw draw)
{
    bool bOneRow = !patterns.empty() && xs.size() == patterns.size();
    size_t nModules = 0;
    for (size_t k = 0; k < patterns.size() && bOneRow; ++k) {
        bOneRow = std::int64_t(xs[k]) == std::int64_t(xs[0]) + std::int64_t(nModules) * w;
        nModules += patterns[k]->size();
    }
    if (!bOneRow) {
        for (size_t k = 0; k < patterns.size() && k < xs.size(); ++k)
            draw(*patterns[k], xs[k]);
        return;
    }
    std::string modules;
    modules.reserve(nModules);
    for (const std::string* p : patterns)
        modules += *p;
    draw(modules, xs[0]);
}
