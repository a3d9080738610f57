#pragma once
// The drawing frame that every symbology shares: margins, text font, line breaking, the vertical layout of
// user text 1, bars, caption and user text 2, the horizontal start, rotation about the cell centre and the
// text output. A symbology's Draw makes one frame, supplies its module width, symbol width and bars, and
// the frame's destructor restores the device context.
//
// Lengths are computed in unzoomed logical units and multiplied by the zoom at the end, each product
// truncated toward zero; the float and double types of the intermediate values are those the labels were
// always laid out with, because the truncations depend on them.
//
// Every length the frame and the symbologies compute is a position (the cell's corner) and fewer than 64
// extents (the cell, its margins, the text blocks, the symbol), each zoomed. Begin refuses a label whose
// zoomed position passes 2^30 or whose zoomed extents pass 2^24 logical units, a zoom outside (0, 64], a
// cell of negative size and a font larger than fonts are: such a label draws nothing, so that no sum or
// product of the drawing can leave the range of int.

#include "platform/dc.h"
#include "platform/wintypes.h"

#include <functional>
#include <string>

class CBarCode;

class CDrawFrame {
public:
    enum class Form { Standard, HalfCaption };

    CDrawFrame(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap);
    CDrawFrame(const CDrawFrame&) = delete;
    CDrawFrame& operator=(const CDrawFrame&) = delete;
    ~CDrawFrame();

    // User-text flags, margins, rotation centre, font height and creation, text metrics and line breaking.
    // strCaption is the caption text of the standard form. False when no font can be made or the label
    // passes the limits above: nothing is drawn.
    bool Begin(BYTE nCharSet, const std::string& strCaption);

    static constexpr double kMaxZoomedPosition = double(1 << 30);
    static constexpr double kMaxZoomedExtent = double(1 << 24);
    static constexpr float kMaxZoom = 64.0f;

    // Horizontal start and vertical layout for a symbol nSymbolWidth wide (zoomed units). In the
    // half-caption form user text 2 stands nGap2 margin units below the bars.
    void Layout(Form form, int nSymbolWidth, int nGap2 = 1);

    // Rotates everything drawn from here on about the cell centre, when the object is rotated.
    void Rotate();

    // User text 1, the caption, user text 2. The standard form draws its caption lines itself; in the
    // half-caption form the symbology draws its own caption through drawCaption (with the text alignment
    // and font of the texts already set).
    void DrawTexts(const std::function<void()>& drawCaption = {});

    // Zoomed length, truncated toward zero.
    int Zoom(int v) const { return int(float(v) * z); }
    // Device-side y of a distance below the cell's top edge (unzoomed units).
    int OffsetY(float offset) const { return int((float(y) + float(s) * offset) * z); }
    // x of every text line, and the y of line i of each text.
    enum class Text { UserField1, Caption, UserField2 };
    int TextX() const;
    int LineY(Text text, int i) const;
    // The line i of a text broken every cpl characters.
    std::string LineText(const std::string& text, int i) const;
    // At most INT_MAX, which no label within the limits reaches.
    int Lines(const std::string& text) const;

    CDC* pDC;
    int x, y, cx, cy;
    float z;
    BYTE bBitmap;
    int s;           // +1 in the bitmap (y down), -1 on screen and printer (y up)
    int mx = 0, my = 0;
    CPoint ptCenter;
    bool uf1 = false, uf2 = false;
    CSize szFont;    // the font's requested size in logical units
    int lineH = 0;   // zoomed logical units
    int cpl = 1;     // characters per line
    int h1 = 0, h2 = 0, hc = 0;
    int xs = 0;      // horizontal start of the symbol (zoomed)
    int barTop = 0;  // zoomed
    int barH = 0;    // zoomed
    Form form = Form::Standard;
    int nGap2 = 1;
    TEXTMETRIC tm;

private:
    // The height of a text's lines in unzoomed units, as the layout truncates it.
    float BlockHeight(const std::string& text) const;

    CBarCode& m_code;
    std::string m_strCaption;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    bool m_bFontSelected = false;
    bool m_bRotated = false;
    int m_nOldGraphicsMode = GM_COMPATIBLE;
    bool m_bTextsAligned = false;
    UINT m_nOldAlign = 0;
    // The bars' fills are held and painted together when the frame ends.
    CFillBatch m_fills;
};
