#pragma once
// A GDI-like device context over QPainter.
//
// The label engine was written against GDI: logical units in fixed mapping modes with y growing upward,
// integer results of every conversion, fonts asked for by a LOGFONT and measured by TEXTMETRIC. Module
// widths and positions follow from those integers, so this context computes them itself, exactly as GDI
// does, and hands QPainter only device pixels (or, under a world transform, the combined matrix).
//
// A context has an output side (where drawing lands: the painter) and an attribute side (whose metrics
// decide the mapping and the fonts). They are the same device except in print preview, where the output is
// the preview surface and the attributes are the printer's; then the output is the attribute device scaled
// by the ratio of the two resolutions.

#include "platform/wintypes.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRawFont>
#include <QTransform>

#include <cstdint>
#include <span>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// GetDeviceCaps indexes.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// Text alignment.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Graphics modes and world-transform modifiers.
constexpr int GM_COMPATIBLE = 1;
constexpr int GM_ADVANCED = 2;
constexpr DWORD MWT_IDENTITY = 1;
constexpr DWORD MWT_LEFTMULTIPLY = 2;
constexpr DWORD MWT_RIGHTMULTIPLY = 3;

// Raster operations of PatBlt.
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Font constants.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_TT_ALWAYS = 0x20;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_SWISS = 0x10;

struct XFORM {
    float eM11 = 1.0f;
    float eM12 = 0.0f;
    float eM21 = 0.0f;
    float eM22 = 1.0f;
    float eDx = 0.0f;
    float eDy = 0.0f;
};

struct LOGFONT {
    LONG lfHeight = 0; // < 0: character (em) height, > 0: cell height, 0: a default size
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    std::string lfFaceName; // at most 31 characters, as in GDI
};

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmCharSet = 0;
};

// The metrics of a device that the mapping and the fonts are computed from.
struct DeviceCaps {
    int logPixelsX = 96;
    int logPixelsY = 96;
    int horzRes = 0;  // pixels
    int vertRes = 0;
    int horzSize = 0; // millimetres
    int vertSize = 0;
    // The same in micrometres where the device knows it that well (a printer's driver does): the metric
    // mapping modes are computed from it, so that an inch on paper is an inch. 0: horzSize and vertSize.
    int horzSizeUm = 0;
    int vertSizeUm = 0;
    int physicalWidth = 0;   // whole sheet in pixels (printers); 0 elsewhere
    int physicalHeight = 0;
    int physicalOffsetX = 0; // unprintable margin in pixels (printers)
    int physicalOffsetY = 0;

    static DeviceCaps FromDevice(const QPaintDevice* device);
    // A display whose logical inch is exactly dpi pixels in both directions (ten inches of 254 mm), as the
    // metric mapping modes of a window map on the screen, whatever the size of the window.
    static DeviceCaps ForScreen(int dpiX, int dpiY);
};

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    BOOL DeleteObject() { m_bValid = FALSE; return TRUE; }
    bool IsValid() const { return m_bValid != FALSE; }

protected:
    BOOL m_bValid = FALSE;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    int m_nStyle = PS_SOLID;
    int m_nWidth = 0; // logical units; 0 is one pixel whatever the mapping
    COLORREF m_crColor = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateNullBrush();

    bool m_bNull = false;
    COLORREF m_crColor = 0;
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, const std::string& lpszFacename);
    // Point size in tenths of a point, converted through the context's vertical resolution as MFC does.
    BOOL CreatePointFont(int nPointSize, const std::string& lpszFaceName, class CDC* pDC = nullptr);
    const LOGFONT& GetLogFont() const { return m_logFont; }

    LOGFONT m_logFont;
};

class CDC;

// Holds a context's solid fills for as long as it lives (CDC::BeginFills).
class CFillBatch {
public:
    explicit CFillBatch(CDC* pDC);
    ~CFillBatch();
    CFillBatch(const CFillBatch&) = delete;
    CFillBatch& operator=(const CFillBatch&) = delete;

private:
    CDC* m_pDC;
};

class CDC {
public:
    // Output and attributes on the painter's device.
    explicit CDC(QPainter* painter);
    // Print preview: output on the painter, attributes (mapping, fonts, metrics) of another device. With
    // bDistinct FALSE the attributes are the output device's own, described otherwise than the painter's
    // device describes itself (a window on the screen: DeviceCaps::ForScreen). A null painter gives a
    // context that only converts and measures.
    CDC(QPainter* painter, const DeviceCaps& attribute, BOOL bDistinct = TRUE);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC();

    QPainter* GetPainter() const { return m_pPainter; }
    bool HasOutput() const { return m_pPainter != nullptr; }
    // True in print preview, where the output and attribute devices differ.
    bool HasDistinctAttribute() const { return m_bDistinctAttribute; }
    BOOL IsPrinting() const { return m_bPrinting; }
    void SetPrinting(BOOL bPrinting) { m_bPrinting = bPrinting; }

    // Attribute device (GDI's m_hAttribDC) and output device (m_hDC).
    int GetDeviceCaps(int nIndex) const;
    int GetOutputDeviceCaps(int nIndex) const;
    const DeviceCaps& GetAttributeCaps() const { return m_attrib; }

    // Mapping.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_nMapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint pt) { return SetWindowOrg(pt.x, pt.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const { return m_ptWindowOrg; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }
    // Take effect only in MM_ISOTROPIC and MM_ANISOTROPIC, as in GDI; they return the previous extent.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(CSize size) { return SetWindowExt(size.cx, size.cy); }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(CSize size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetWindowExt() const { return m_szWindowExt; }
    CSize GetViewportExt() const { return m_szViewportExt; }

    // Conversions with GDI's rounding (to nearest, floor(v + 0.5)). Sizes convert by the
    // magnitudes of the extents, so they stay positive, as MFC's size conversions do.
    void LPtoDP(CPoint* lpPoints, int nCount = 1) const;
    void LPtoDP(CRect* lpRect) const;
    void LPtoDP(CSize* lpSize) const;
    void DPtoLP(CPoint* lpPoints, int nCount = 1) const;
    void DPtoLP(CRect* lpRect) const;
    void DPtoLP(CSize* lpSize) const;
    // The bounding box of what can be drawn on (the painter's clip when it has one, else the whole
    // device), in logical units: the device box's corners converted, so in the upward mapping modes its top
    // lies above its bottom (top > bottom). Answers 1 (NULLREGION) for an empty box, else 2 (SIMPLEREGION).
    int GetClipBox(CRect* lpRect) const;

    // Objects. Each returns the object that was selected before (the context's own default objects at
    // first), so that the caller can select it back.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }
    CFont* GetCurrentFont() const { return m_pFont; }

    // Drawing, in logical units.
    void FillRect(const CRect& rect, CBrush* pBrush);
    void FillSolidRect(const CRect& rect, COLORREF crColor);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint pt) { return LineTo(pt.x, pt.y); }
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

    // Text.
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_crTextColor; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_crBkColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_nBkMode; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_nTextAlign; }
    DWORD SetMapperFlags(DWORD dwFlag);
    BOOL TextOut(int x, int y, const std::string& str);
    CSize GetTextExtent(const std::string& str) const;        // attribute device, logical units
    CSize GetOutputTextExtent(const std::string& str) const;  // output device, logical units
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;          // attribute device, logical units
    BOOL GetOutputTextMetrics(TEXTMETRIC* lpMetrics) const;    // output device, logical units

    // World transform (only in GM_ADVANCED; applied before the mapping, in logical units).
    int SetGraphicsMode(int iMode);
    int GetGraphicsMode() const { return m_nGraphicsMode; }
    BOOL SetWorldTransform(const XFORM* pXform);
    BOOL ModifyWorldTransform(const XFORM* pXform, DWORD iMode);
    BOOL GetWorldTransform(XFORM* pXform) const;

    // Solid fills between BeginFills and the matching EndFills are held and painted together at the end:
    // every pixel as the fills one after another would leave it, but a 32-bit picture gets each band of
    // equal rows composed once and copied line by line, and any other device gets the visible result as
    // one rectangle per run of a colour, merged down the rows. Fills under a world transform are painted
    // when asked for, and any other drawing paints the held fills first, so that the order stays.
    void BeginFills();
    void EndFills();
    // A row of fills side by side, as FillRect with a solid brush of colors[i] from edges[i] to edges[i + 1]
    // across and from top to bottom down would paint them one after another, colors[i] kNoFill leaving its
    // part as it is. Held, the row is converted once and kept as one line of pixels: a symbol's modules.
    static constexpr COLORREF kNoFill = 0xFFFFFFFFu;
    // Pixels that a held row writes past a run's start in one go (and keeps past its end).
    static constexpr int kRunStore = 16;
    void FillRow(int top, int bottom, std::span<const int> edges, std::span<const COLORREF> colors);
    // A row of modules of step logical units each from x on, modules[i] non-zero a bar (bar) and zero a
    // space (space), as FillRow paints the runs of equal modules: a symbol's row written module by module
    // where the context's own scale makes every module as many pixels.
    void FillModules(int top, int bottom, int x, int step, std::span<const std::uint8_t> modules, COLORREF space,
                     COLORREF bar);
    // TRUE paints every fill when it is asked for, one rectangle after another, and every text through the
    // painter: the plain path that the held fills and the cached glyphs are measured against.
    void SetPlainDrawing(BOOL bPlain) { m_bPlainDrawing = bPlain != FALSE; }

    // Saves and restores the whole state above (not the painter's pixels).
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // The device pixel size that a font of this context is realised at on the output (the em size) and
    // the raw font that measures it; exposed for the rulers and the tests.
    int FontPixelSize(const LOGFONT& lf, bool onOutput) const;
    QFont QtFont(const LOGFONT& lf, bool onOutput) const;

private:
    struct State;        // what SaveDC keeps
    struct PainterState; // what the context changes on the painter, put back by the destructor

    void ResetMapping();
    void FixIsotropic();
    CSize SetExtent(CSize& extent, int cx, int cy);
    void MapThroughWorld(CPoint* lpPoints, int nCount, bool toLogical) const;
    double OutputScale() const;  // output dpi / attribute dpi, vertically
    double OutputScaleX() const; // and horizontally
    QTransform PageTransform() const;   // logical -> output pixels, without the world transform
    QTransform WorldTransform() const;
    bool HasWorldTransform() const;
    QPoint ToOutput(CPoint logical) const;          // through the page transform, rounded as GDI
    QPointF ToOutputExact(double x, double y) const; // through world and page, unrounded
    // Magnitudes of lengths between logical units and pixels of one side, rounded.
    int ToPixels(int logical, bool vertical, bool onOutput) const;
    int ToLogical(int pixels, bool vertical, bool onOutput) const;
    void PreparePainter();
    void FillDeviceRect(const CRect& logical, COLORREF color, bool invert = false);
    // A logical coordinate to its device pixel without a world transform and with the output's own
    // attributes, held near the device.
    int MapX(int v) const;
    int MapY(int v) const;
    void DrawOutputLine(QPointF from, QPointF to, const CPen& pen);
    TEXTMETRIC Metrics(const LOGFONT& lf, bool onOutput) const;
    CSize Extent(const std::string& str, bool onOutput) const;
    State Capture() const;
    void Apply(const State& state);

    QPainter* m_pPainter = nullptr;
    // The drawable part of the output in device pixels, as the painter was handed over.
    QRect m_rcClipDevice;
    DeviceCaps m_attrib;
    DeviceCaps m_output;
    bool m_bDistinctAttribute = false;
    BOOL m_bPrinting = FALSE;

    int m_nMapMode = MM_TEXT;
    CPoint m_ptWindowOrg;
    CPoint m_ptViewportOrg;
    CSize m_szWindowExt{1, 1};
    CSize m_szViewportExt{1, 1};

    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CFont m_defaultFont;
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
    CFont* m_pFont = nullptr;

    CPoint m_ptCurrent;
    COLORREF m_crTextColor = 0;
    COLORREF m_crBkColor = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    UINT m_nTextAlign = TA_LEFT | TA_TOP;
    DWORD m_dwMapperFlags = 0;
    int m_nGraphicsMode = GM_COMPATIBLE;
    XFORM m_xform;

    std::unique_ptr<PainterState> m_painterState;
    // The painter is set for plain fills (no antialiasing, source-over, the painter's own transform);
    // thousands of module fills a label must not each set it again.
    bool m_bPainterPlain = false;
    // A 32-bit picture painted without transform: solid fills are written straight into its pixels, as
    // GDI writes into a DIB section, instead of a painter call per bar (a label has a thousand of them).
    QImage* m_pDirectImage = nullptr;
    bool FillDirect(const QRect& device, COLORREF color);
    // The fills held since BeginFills, in device pixels and in the order asked for.
    struct HeldFill {
        QRect device;
        quint32 pixel; // 0xFF000000 | RGB, as a 32-bit picture holds it; 0 for a row
        int row = -1;  // a row's pixels from device.left() on, in m_heldRowPixels (0 where it leaves them)
        bool gaps = false; // some of the row's pixels are left as they are
    };
    std::vector<HeldFill> m_heldFills;
    // Grown without clearing what a row then writes whole, and handed from one context to the next on a
    // thread, so that a draw of a label neither clears nor allocates its rows' pixels afresh.
    struct RowPixels {
        std::unique_ptr<quint32[]> data;
        size_t size = 0;
        size_t capacity = 0;
        quint32* Grow(size_t n);
    };
    RowPixels m_heldRowPixels;
    static RowPixels& SpareRowPixels();
    int m_nFillDepth = 0;
    bool m_bPlainDrawing = false;
    bool HoldFill(const QRect& device, COLORREF color);
    // Rows are held while a batch is open on a painter that neither turns nor has another attribute device.
    bool CanHoldRows() const;
    struct HeldRow {
        QRect rows;
        size_t base = 0;
        bool bJoin = false;
    };
    quint32* StartHeldRow(int l, int r, int ya, int yb, HeldRow& row);
    void FinishHeldRow(const HeldRow& row, bool gaps);
    void PaintHeldFills();
    // Black text of glyphs that the painter fills as outlines (too large for its glyph cache), written into
    // the 32-bit picture from each glyph's coverage, rendered once, where no two glyphs share a pixel.
    // FALSE, with nothing drawn, where that cannot be done.
    bool DrawGlyphsFromCoverage(const QRawFont& raw, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                                QPoint origin);
    std::vector<std::unique_ptr<State>> m_saved;
};
