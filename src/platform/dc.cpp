/*
 * Offers a GDI-style device context on top of a QPainter. Logical points pass through the world
 * transform, if one is set, and then through the page mapping made of window and viewport origins
 * and extents. Two sets of capabilities are kept: the attribute device, which answers queries and
 * defines the mapping modes, and the output device, which is painted on; when they differ, as in
 * print preview, the ratio of their resolutions links them. The constructor records the painter's
 * state and the destructor puts it back, so the painter has to outlive the context.
 */
#include "platform/dc.h"

#include "platform/dcprivate.h"
#include "platform/codepage.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>
#include <QPrinter>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

using namespace dcdetail;

// ---------------------------------------------------------------------------------------------------------
// Device capabilities

DeviceCaps DeviceCaps::FromDevice(const QPaintDevice* device)
{
    // Without a device the default values are returned. Sizes follow from pixels and resolution:
    // 960 pixels at 96 dpi give 960 x 254 / 960 = 254 mm.
    DeviceCaps caps;
    if (device == nullptr)
        return caps;
    caps.logPixelsX = Dpi(device->logicalDpiX());
    caps.logPixelsY = Dpi(device->logicalDpiY());
    caps.horzRes = device->width();
    caps.vertRes = device->height();
    // round(res x 25.4 / dpi) in integers
    caps.horzSize = MulDiv(caps.horzRes, 254, caps.logPixelsX * 10);
    caps.vertSize = MulDiv(caps.vertRes, 254, caps.logPixelsY * 10);
    if (device->devType() == QInternal::Printer) {
        // If the cast fails, the paper measures and the micrometre sizes keep their defaults, and
        // SizeUm falls back to millimetres.
        if (const auto* printer = dynamic_cast<const QPrinter*>(device)) {
            const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
            const QRectF page = printer->pageRect(QPrinter::DevicePixel);
            caps.physicalWidth = qRound(paper.width());
            caps.physicalHeight = qRound(paper.height());
            // The offsets run from the paper's edge to the printable area.
            caps.physicalOffsetX = qRound(page.left() - paper.left());
            caps.physicalOffsetY = qRound(page.top() - paper.top());
            // Micrometres keep what whole millimetres lose: 4961 pixels at 600 dpi are 210016
            // micrometres, but only 210 mm. The metric mapping modes would otherwise drift across
            // a page.
            caps.horzSizeUm = MulDiv(caps.horzRes, 25400, caps.logPixelsX);
            caps.vertSizeUm = MulDiv(caps.vertRes, 25400, caps.logPixelsY);
        }
    }
    return caps;
}

// Describes a screen of ten by ten inches, whatever the real one measures. Ten inches are exactly
// 254 mm, so no rounding enters the mapping modes: 96 dpi gives 960 pixels for 254 mm.
DeviceCaps DeviceCaps::ForScreen(int dpiX, int dpiY)
{
    DeviceCaps caps;
    caps.logPixelsX = Dpi(dpiX);
    caps.logPixelsY = Dpi(dpiY);
    caps.horzRes = caps.logPixelsX * 10;
    caps.vertRes = caps.logPixelsY * 10;
    caps.horzSize = 254;
    caps.vertSize = 254;
    return caps;
}

namespace {
// Serves both the attribute and the output capabilities. An index not listed here yields 0.
int CapsValue(const DeviceCaps& caps, int nIndex)
{
    switch (nIndex) {
    case HORZSIZE: return caps.horzSize;
    case VERTSIZE: return caps.vertSize;
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    case LOGPIXELSX: return caps.logPixelsX;
    case LOGPIXELSY: return caps.logPixelsY;
    case PHYSICALWIDTH: return caps.physicalWidth;
    case PHYSICALHEIGHT: return caps.physicalHeight;
    case PHYSICALOFFSETX: return caps.physicalOffsetX;
    case PHYSICALOFFSETY: return caps.physicalOffsetY;
    default: return 0;
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Objects

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_crColor = crColor;
    // SelectObject refuses an object until a create call has set this flag.
    m_bValid = TRUE;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    // Cleared so that an object that held a null brush can be made solid again.
    m_bNull = false;
    m_crColor = crColor;
    m_bValid = TRUE;
    return TRUE;
}

BOOL CBrush::CreateNullBrush()
{
    m_bNull = true;
    m_bValid = TRUE;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Construction and saved states

CDC::CDC(QPainter* painter)
    : CDC(painter, DeviceCaps::FromDevice(painter ? painter->device() : nullptr), FALSE)
{
}

// With bDistinct the attribute describes another device than the painter's, for example a printer
// shown in a preview. Otherwise both sets of capabilities are the same.
CDC::CDC(QPainter* painter, const DeviceCaps& attribute, BOOL bDistinct) : m_pPainter(painter), m_attrib(attribute)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    m_output = device && bDistinct ? DeviceCaps::FromDevice(device) : attribute;
    m_bDistinctAttribute = bDistinct != FALSE;
    m_bPrinting = device != nullptr && device->devType() == QInternal::Printer;

    m_defaultPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    m_defaultBrush.CreateSolidBrush(RGB(255, 255, 255));
    LOGFONT lf;
    m_defaultFont.CreateFontIndirect(&lf);
    // These pointers are not null from here on, since SelectObject refuses null. The context does
    // not own what is selected later: a pen, brush or font must live as long as it is selected or
    // held in a saved state.
    m_pPen = &m_defaultPen;
    m_pBrush = &m_defaultBrush;
    m_pFont = &m_defaultFont;

    if (m_pPainter != nullptr && m_pPainter->isActive()) {
        // The clip box is kept in device pixels. The painter reports its clip in logical
        // coordinates, so it is mapped first and rounded outwards, to keep pixels that are only
        // partly covered.
        m_rcClipDevice = QRect(0, 0, device->width(), device->height());
        if (m_pPainter->hasClipping())
            m_rcClipDevice &= m_pPainter->worldTransform().mapRect(m_pPainter->clipBoundingRect()).toAlignedRect();
        m_painterState = std::make_unique<PainterState>(PainterState{
            m_pPainter->worldTransform(), m_pPainter->renderHints(), m_pPainter->compositionMode(),
            m_pPainter->pen(), m_pPainter->brush(), m_pPainter->font()});
        if (device->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(device);
            const QImage::Format f = image->format();
            // Pixels may be written directly only where a device coordinate is also a pixel index:
            // 32 bits per pixel, a device pixel ratio of 1 and no transform on the painter.
            if ((f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) &&
                image->devicePixelRatio() == 1.0 && m_painterState->transform.type() == QTransform::TxNone)
                m_pDirectImage = image;
        }
    } else {
        // An inactive painter is dropped, so later code need only test the pointer. The context
        // can then still convert coordinates, with the attribute device's area as its clip box.
        m_pPainter = nullptr;
        m_rcClipDevice = QRect(0, 0, m_attrib.horzRes, m_attrib.vertRes);
    }
}

// Fills a rectangle by writing to the image's memory. False means that nothing was done and the
// painter must do it; true includes a rectangle that lies wholly outside the image.
bool CDC::FillDirect(const QRect& device, COLORREF color)
{
    // Asked again at each call because a clip may be set later, and a direct write would ignore
    // it.
    if (m_pDirectImage == nullptr || m_pPainter->hasClipping())
        return false;
    // This intersection is what keeps the writes below inside the buffer.
    const QRect r = device.intersected(QRect(0, 0, m_pDirectImage->width(), m_pDirectImage->height()));
    if (r.isEmpty())
        return true;
    // The painter's own buffer: constBits does not detach the picture from the engine that paints it.
    uchar* bits = const_cast<uchar*>(m_pDirectImage->constBits());
    const qsizetype stride = m_pDirectImage->bytesPerLine();
    // COLORREF has red in its lowest byte, the image has blue there: RGB(255, 0, 0) becomes
    // 0xFFFF0000. With full alpha, the plain and the premultiplied formats hold the same value.
    const quint32 pixel = 0xFF000000u | (quint32(GetRValue(color)) << 16) | (quint32(GetGValue(color)) << 8) |
                          quint32(GetBValue(color));
    // A 32-bit pixel is a wchar_t here, and the C library's wmemset is its fastest fill.
    static_assert(sizeof(wchar_t) == sizeof(quint32));
    // QRect::bottom() is the last row itself, hence the <= in the test.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The stride counts bytes, so it is added before the cast; r.left() counts pixels and is
        // added after it.
        auto* line = reinterpret_cast<wchar_t*>(bits + y * stride) + r.left();
        std::wmemset(line, wchar_t(pixel), size_t(r.width()));
    }
    return true;
}

CDC::~CDC()
{
    // Must come first, while the painter still has the state that the drawing set up.
    PaintHeldFills();
    // The owner may have ended the painter in the meantime, and a painter that is not active
    // cannot take settings.
    if (m_pPainter != nullptr && m_painterState && m_pPainter->isActive()) {
        // Only what differs is set back: a label drawn into a picture's pixels leaves the painter as it was,
        // and each setting costs the painter a change of its state.
        const PainterState& was = *m_painterState;
        if (m_pPainter->worldTransform() != was.transform)
            m_pPainter->setWorldTransform(was.transform);
        if (m_pPainter->renderHints() != was.hints) {
            // setRenderHints changes only the hints it is given, so those now on are switched off
            // before the old ones are switched on.
            m_pPainter->setRenderHints(m_pPainter->renderHints(), false);
            m_pPainter->setRenderHints(was.hints, true);
        }
        if (m_pPainter->compositionMode() != was.composition)
            m_pPainter->setCompositionMode(was.composition);
        if (m_pPainter->pen() != was.pen)
            m_pPainter->setPen(was.pen);
        if (m_pPainter->brush() != was.brush)
            m_pPainter->setBrush(was.brush);
        if (m_pPainter->font() != was.font)
            m_pPainter->setFont(was.font);
    }
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return CapsValue(m_attrib, nIndex);
}

// Answers for the surface that is really painted on, which differs from GetDeviceCaps only for a
// distinct attribute device.
int CDC::GetOutputDeviceCaps(int nIndex) const
{
    return CapsValue(m_output, nIndex);
}

CDC::State CDC::Capture() const
{
    // The values are matched to the members of State by position. A new attribute has to be added
    // to State, here and in Apply, or RestoreDC will not bring it back. The clip box is not part
    // of a saved state.
    return State{m_nMapMode, m_ptWindowOrg, m_ptViewportOrg, m_szWindowExt, m_szViewportExt, m_pPen, m_pBrush,
                 m_pFont, m_ptCurrent, m_crTextColor, m_crBkColor, m_nBkMode, m_nTextAlign, m_dwMapperFlags,
                 m_nGraphicsMode, m_xform};
}

void CDC::Apply(const State& s)
{
    m_nMapMode = s.nMapMode;
    m_ptWindowOrg = s.ptWindowOrg;
    m_ptViewportOrg = s.ptViewportOrg;
    m_szWindowExt = s.szWindowExt;
    m_szViewportExt = s.szViewportExt;
    m_pPen = s.pPen;
    m_pBrush = s.pBrush;
    m_pFont = s.pFont;
    m_ptCurrent = s.ptCurrent;
    m_crTextColor = s.crTextColor;
    m_crBkColor = s.crBkColor;
    m_nBkMode = s.nBkMode;
    m_nTextAlign = s.nTextAlign;
    m_dwMapperFlags = s.dwMapperFlags;
    m_nGraphicsMode = s.nGraphicsMode;
    m_xform = s.xform;
}

// Returns the level of the saved state, counted from 1, which RestoreDC accepts.
int CDC::SaveDC()
{
    m_saved.push_back(std::make_unique<State>(Capture()));
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    // A negative number counts back from the newest state: with three saved, -1 gives level 3 and
    // -3 gives level 1. Zero falls below 1 and is refused.
    const int level = nSavedDC < 0 ? int(m_saved.size()) + nSavedDC + 1 : nSavedDC;
    if (level < 1 || level > int(m_saved.size()))
        return FALSE;
    Apply(*m_saved[std::size_t(level - 1)]);
    // Drops the restored state and those saved after it. It follows Apply because Apply still
    // reads the state.
    m_saved.resize(std::size_t(level - 1));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Mapping

namespace {
// The device's size in micrometres.
int SizeUm(int nUm, int nMm) { return nUm > 0 ? nUm : nMm * 1000; }
} // namespace

// Sets the extents so that the window extent is the device's size in logical units and the
// viewport extent the same size in pixels. A device 254 mm wide with 960 pixels maps 2540 units to
// 960 pixels in MM_LOMETRIC, and 14400 units to 960 in MM_TWIPS. The origins are left alone.
void CDC::ResetMapping()
{
    const int hs = SizeUm(m_attrib.horzSizeUm, m_attrib.horzSize);
    const int vs = SizeUm(m_attrib.vertSizeUm, m_attrib.vertSize);
    switch (m_nMapMode) {
    case MM_TEXT:
        // One unit is one pixel with y running down, so the viewport extent below, with its
        // negative height, must not be reached.
        m_szWindowExt = {1, 1};
        m_szViewportExt = {1, 1};
        return;
    case MM_LOMETRIC:
    case MM_ISOTROPIC: // starts from the metric extents, as GDI's does
        m_szWindowExt = {MulDiv(hs, 1, 100), MulDiv(vs, 1, 100)};
        break;
    case MM_HIMETRIC:
        m_szWindowExt = {MulDiv(hs, 1, 10), MulDiv(vs, 1, 10)};
        break;
    case MM_LOENGLISH:
        m_szWindowExt = {MulDiv(100, hs, 25400), MulDiv(100, vs, 25400)};
        break;
    case MM_HIENGLISH:
        m_szWindowExt = {MulDiv(1000, hs, 25400), MulDiv(1000, vs, 25400)};
        break;
    case MM_TWIPS:
        m_szWindowExt = {MulDiv(1440, hs, 25400), MulDiv(1440, vs, 25400)};
        break;
    default: // MM_ANISOTROPIC keeps the extents it has
        // Coming from MM_TWIPS, for example, the mapping goes on in twips until SetWindowExt or
        // SetViewportExt changes it.
        return;
    }
    // The negative height makes y grow upwards in these modes.
    m_szViewportExt = {m_attrib.horzRes, -m_attrib.vertRes};
    // A device without a size must not leave a zero extent to divide by.
    if (m_szWindowExt.cx == 0 || m_szWindowExt.cy == 0 || m_szViewportExt.cx == 0 || m_szViewportExt.cy == 0) {
        m_szWindowExt = {1, 1};
        m_szViewportExt = {1, -1};
    }
}

void CDC::FixIsotropic()
{
    // Both axes get the smaller of the two scales in millimetres per pixel, as GDI's isotropic mode does.
    if (m_attrib.horzRes == 0 || m_attrib.vertRes == 0 || m_szWindowExt.cx == 0 || m_szWindowExt.cy == 0)
        return;
    // Each value is the physical size of one logical unit along its axis; only their ratio is
    // used. On a 96 dpi device with square pixels, a window of 100 x 100 and a viewport of 200 x
    // 400 make y twice as large as x, and the viewport height is cut from 400 to 200.
    const double xdim = std::fabs(double(m_szViewportExt.cx) * SizeUm(m_attrib.horzSizeUm, m_attrib.horzSize)
                                  / (double(m_attrib.horzRes) * m_szWindowExt.cx));
    const double ydim = std::fabs(double(m_szViewportExt.cy) * SizeUm(m_attrib.vertSizeUm, m_attrib.vertSize)
                                  / (double(m_attrib.vertRes) * m_szWindowExt.cy));
    // A device without a physical size gives no ratio, and the extents stay as they were set.
    if (xdim == 0.0 || ydim == 0.0)
        return;
    if (xdim > ydim) {
        // Keeps the direction of the axis, and replaces an extent that rounds to 0, which later
        // conversions would divide by.
        const int minimum = m_szViewportExt.cx >= 0 ? 1 : -1;
        m_szViewportExt.cx = GdiRound(m_szViewportExt.cx * ydim / xdim);
        if (m_szViewportExt.cx == 0)
            m_szViewportExt.cx = minimum;
    } else {
        const int minimum = m_szViewportExt.cy >= 0 ? 1 : -1;
        m_szViewportExt.cy = GdiRound(m_szViewportExt.cy * xdim / ydim);
        if (m_szViewportExt.cy == 0)
            m_szViewportExt.cy = minimum;
    }
}

// Returns the previous mode, or 0 when the mode is refused. Setting the current mode again also
// resets its extents, except in MM_ANISOTROPIC.
int CDC::SetMapMode(int nMapMode)
{
    if (nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC)
        return 0;
    const int previous = m_nMapMode;
    m_nMapMode = nMapMode;
    ResetMapping();
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint previous = m_ptWindowOrg;
    m_ptWindowOrg = {x, y};
    return previous;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    // The sum is formed in 64 bits and then brought back into range, as two large int values could
    // overflow.
    return SetWindowOrg(Saturate(std::int64_t(m_ptWindowOrg.x) + dx), Saturate(std::int64_t(m_ptWindowOrg.y) + dy));
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint previous = m_ptViewportOrg;
    m_ptViewportOrg = {x, y};
    return previous;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(Saturate(std::int64_t(m_ptViewportOrg.x) + dx),
                          Saturate(std::int64_t(m_ptViewportOrg.y) + dy));
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return SetExtent(m_szWindowExt, cx, cy);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return SetExtent(m_szViewportExt, cx, cy);
}

// Extents can change only in the isotropic and anisotropic modes. A refused call also returns the
// current extent, so the result does not tell whether the change was made.
CSize CDC::SetExtent(CSize& extent, int cx, int cy)
{
    const CSize previous = extent;
    if ((m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
        return previous;
    extent = {cx, cy};
    // The viewport extent is what gets reduced, even when the window extent was just set. Callers
    // should therefore set the window extent first, or the viewport is fitted to the old window
    // and is not enlarged again.
    if (m_nMapMode == MM_ISOTROPIC)
        FixIsotropic();
    return previous;
}

// Output pixels per attribute pixel, vertically: a 600 dpi printer shown at 96 dpi gives 0.16. The
// horizontal scale is separate because the two resolutions of a device may differ.
double CDC::OutputScale() const
{
    return m_bDistinctAttribute ? double(m_output.logPixelsY) / Dpi(m_attrib.logPixelsY) : 1.0;
}

double CDC::OutputScaleX() const
{
    return m_bDistinctAttribute ? double(m_output.logPixelsX) / Dpi(m_attrib.logPixelsX) : 1.0;
}

// Writes (x - window origin) x m11 + viewport origin as one matrix. With a window extent of 100, a
// viewport extent of 200, origins 10 and 5 and a scale of 1, m11 is 2 and the offset 5 - 20 = -15,
// so x = 10 lands on 5.
QTransform CDC::PageTransform() const
{
    const double sx = OutputScaleX();
    const double sy = OutputScale();
    const double m11 = double(m_szViewportExt.cx) * sx / m_szWindowExt.cx;
    const double m22 = double(m_szViewportExt.cy) * sy / m_szWindowExt.cy;
    return QTransform(m11, 0, 0, m22, m_ptViewportOrg.x * sx - m_ptWindowOrg.x * m11,
                      m_ptViewportOrg.y * sy - m_ptWindowOrg.y * m22);
}

QTransform CDC::WorldTransform() const
{
    return QTransform(m_xform.eM11, m_xform.eM12, m_xform.eM21, m_xform.eM22, m_xform.eDx, m_xform.eDy);
}

bool CDC::HasWorldTransform() const
{
    // Asked for every fill and every point: read the fields rather than build a matrix.
    const XFORM& x = m_xform;
    // An identity transform counts as none, so points then take the per-axis path through MapAxis
    // instead of a matrix.
    return m_nGraphicsMode == GM_ADVANCED &&
           !(x.eM11 == 1.0f && x.eM12 == 0.0f && x.eM21 == 0.0f && x.eM22 == 1.0f && x.eDx == 0.0f && x.eDy == 0.0f);
}

// On a single device this goes through LPtoDP, so that drawing lands where the caller's own
// conversions say.
QPoint CDC::ToOutput(CPoint logical) const
{
    if (!m_bDistinctAttribute) {
        CPoint p = logical;
        LPtoDP(&p);
        return {ClampToDevice(p.x), ClampToDevice(p.y)};
    }
    // For a distinct output, the point is scaled and rounded once. Rounding to attribute pixels
    // first would add a second error. In Qt's products the left matrix is applied first, so the
    // world transform precedes the page.
    const QPointF p = (HasWorldTransform() ? WorldTransform() * PageTransform() : PageTransform())
                          .map(QPointF(logical.x, logical.y));
    return {ClampToDevice(GdiRound(p.x())), ClampToDevice(GdiRound(p.y()))};
}

// Leaves the result unrounded and unclamped, for callers that need fractions of a pixel.
QPointF CDC::ToOutputExact(double x, double y) const
{
    return (WorldTransform() * PageTransform()).map(QPointF(x, y));
}

void CDC::MapThroughWorld(CPoint* lpPoints, int nCount, bool toLogical) const
{
    // The attribute side's page, not the output's: conversions answer in attribute pixels.
    const double m11 = double(m_szViewportExt.cx) / m_szWindowExt.cx;
    const double m22 = double(m_szViewportExt.cy) / m_szWindowExt.cy;
    const QTransform page(m11, 0, 0, m22, m_ptViewportOrg.x - m_ptWindowOrg.x * m11,
                          m_ptViewportOrg.y - m_ptWindowOrg.y * m22);
    // The inverse exists because SetWorldTransform refuses a singular matrix and the extents are
    // kept from being zero.
    const QTransform t = toLogical ? (WorldTransform() * page).inverted() : WorldTransform() * page;
    for (int i = 0; i < nCount; ++i) {
        const QPointF p = t.map(QPointF(lpPoints[i].x, lpPoints[i].y));
        lpPoints[i] = {GdiRound(p.x()), GdiRound(p.y())};
    }
}

void CDC::LPtoDP(CPoint* lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    if (HasWorldTransform())
        return MapThroughWorld(lpPoints, nCount, false);
    for (int i = 0; i < nCount; ++i) {
        // The arguments run from source to target: source origin, source extent, target extent,
        // target origin. DPtoLP passes the same values with window and viewport exchanged.
        lpPoints[i].x = MapAxis(lpPoints[i].x, m_ptWindowOrg.x, m_szWindowExt.cx, m_szViewportExt.cx,
                                m_ptViewportOrg.x);
        lpPoints[i].y = MapAxis(lpPoints[i].y, m_ptWindowOrg.y, m_szWindowExt.cy, m_szViewportExt.cy,
                                m_ptViewportOrg.y);
    }
}

void CDC::DPtoLP(CPoint* lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    if (HasWorldTransform())
        return MapThroughWorld(lpPoints, nCount, true);
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i].x = MapAxis(lpPoints[i].x, m_ptViewportOrg.x, m_szViewportExt.cx, m_szWindowExt.cx,
                                m_ptWindowOrg.x);
        lpPoints[i].y = MapAxis(lpPoints[i].y, m_ptViewportOrg.y, m_szViewportExt.cy, m_szWindowExt.cy,
                                m_ptWindowOrg.y);
    }
}

// Only two corners are converted and the result is not normalised. Where y grows upwards, top and
// bottom change order, and under a rotation the result is not the bounding box.
void CDC::LPtoDP(CRect* lpRect) const
{
    if (lpRect == nullptr)
        return;
    CPoint p[2] = {lpRect->TopLeft(), lpRect->BottomRight()};
    LPtoDP(p, 2);
    *lpRect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::DPtoLP(CRect* lpRect) const
{
    if (lpRect == nullptr)
        return;
    CPoint p[2] = {lpRect->TopLeft(), lpRect->BottomRight()};
    DPtoLP(p, 2);
    *lpRect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

// Returns 0 for a null pointer, 1 for an empty box and 2 otherwise. The box is the one found at
// construction, converted to logical units.
int CDC::GetClipBox(CRect* lpRect) const
{
    if (lpRect == nullptr)
        return 0;
    QRect box = m_rcClipDevice;
    // Print preview draws on a surface of its own resolution: its pixels are taken back to the printer's.
    if (m_bDistinctAttribute && m_pPainter != nullptr)
        box = QRectF(box.left() / OutputScaleX(), box.top() / OutputScale(), box.width() / OutputScaleX(),
                     box.height() / OutputScale())
                  .toAlignedRect();
    *lpRect = CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    // Tested before the conversion: where y grows upwards, the converted rectangle has its top
    // above its bottom in value and would look empty.
    const bool bEmpty = lpRect->IsRectEmpty();
    DPtoLP(lpRect);
    return bEmpty ? 1 : 2;
}

// Sizes take no part in the origins or the world transform; only the extents count.
void CDC::LPtoDP(CSize* lpSize) const
{
    if (lpSize == nullptr)
        return;
    lpSize->cx = MulDivMagnitude(lpSize->cx, m_szViewportExt.cx, m_szWindowExt.cx);
    lpSize->cy = MulDivMagnitude(lpSize->cy, m_szViewportExt.cy, m_szWindowExt.cy);
}

void CDC::DPtoLP(CSize* lpSize) const
{
    if (lpSize == nullptr)
        return;
    lpSize->cx = MulDivMagnitude(lpSize->cx, m_szWindowExt.cx, m_szViewportExt.cx);
    lpSize->cy = MulDivMagnitude(lpSize->cy, m_szWindowExt.cy, m_szViewportExt.cy);
}

// Converts a length without its sign. With a ratio of extents of 1 and an output scale of 0.16,
// 600 units are 600 attribute pixels but 96 output pixels.
int CDC::ToPixels(int logical, bool vertical, bool onOutput) const
{
    const int we = vertical ? m_szWindowExt.cy : m_szWindowExt.cx;
    const int ve = vertical ? m_szViewportExt.cy : m_szViewportExt.cx;
    // Taken as a double, because the absolute value of the smallest int does not fit in an int.
    const double magnitude = std::fabs(double(logical));
    if (!onOutput || !m_bDistinctAttribute)
        return MulDivMagnitude(Saturate(std::int64_t(magnitude)), ve, we);
    return GdiRound(magnitude * std::fabs(double(ve)) * (vertical ? OutputScale() : OutputScaleX()) /
                    std::fabs(double(we)));
}

// The reverse of ToPixels with the same choice of device: 96 output pixels at a scale of 0.16 are
// 600 units again. Short lengths need not survive the round trip, as both directions round.
int CDC::ToLogical(int pixels, bool vertical, bool onOutput) const
{
    const int we = vertical ? m_szWindowExt.cy : m_szWindowExt.cx;
    const int ve = vertical ? m_szViewportExt.cy : m_szViewportExt.cx;
    const double magnitude = std::fabs(double(pixels));
    if (!onOutput || !m_bDistinctAttribute)
        return MulDivMagnitude(Saturate(std::int64_t(magnitude)), we, ve);
    return GdiRound(magnitude * std::fabs(double(we)) /
                    (std::fabs(double(ve)) * (vertical ? OutputScale() : OutputScaleX())));
}

// ---------------------------------------------------------------------------------------------------------
// Object selection

CPen* CDC::SelectObject(CPen* pPen)
{
    // Null tells the caller that the selection is unchanged. Otherwise the previous pen is
    // returned, to be selected again before the new one is destroyed. Brushes and fonts follow the
    // same rule.
    if (pPen == nullptr || !pPen->IsValid())
        return nullptr;
    return std::exchange(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (pBrush == nullptr || !pBrush->IsValid())
        return nullptr;
    return std::exchange(m_pBrush, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (pFont == nullptr || !pFont->IsValid())
        return nullptr;
    return std::exchange(m_pFont, pFont);
}

// Returns the previous mode, or 0 when the change is refused.
int CDC::SetGraphicsMode(int iMode)
{
    if (iMode != GM_COMPATIBLE && iMode != GM_ADVANCED)
        return 0;
    // GDI refuses to go back to the compatible mode while a transform is set; the drawing stays turned.
    if (iMode == GM_COMPATIBLE && !WorldTransform().isIdentity())
        return 0;
    return std::exchange(m_nGraphicsMode, iMode);
}

BOOL CDC::SetWorldTransform(const XFORM* pXform)
{
    if (pXform == nullptr || m_nGraphicsMode != GM_ADVANCED)
        return FALSE;
    // A zero determinant cannot be inverted, which DPtoLP needs: 2 x 2 against 4 x 1 is refused.
    // Products of two floats fit exactly in a double, so the comparison has no rounding error.
    if (double(pXform->eM11) * pXform->eM22 == double(pXform->eM12) * pXform->eM21)
        return FALSE;
    m_xform = *pXform;
    return TRUE;
}

BOOL CDC::ModifyWorldTransform(const XFORM* pXform, DWORD iMode)
{
    if (m_nGraphicsMode != GM_ADVANCED)
        return FALSE;
    // Handled before the null check, since a reset does not read pXform.
    if (iMode == MWT_IDENTITY) {
        m_xform = XFORM{};
        return TRUE;
    }
    if (pXform == nullptr || (iMode != MWT_LEFTMULTIPLY && iMode != MWT_RIGHTMULTIPLY))
        return FALSE;
    // The order matters: with a current shift of 10 and a given scale of 2, x = 3 becomes 3 x 2 +
    // 10 = 16 by left multiplication and (3 + 10) x 2 = 26 by right.
    const QTransform given(pXform->eM11, pXform->eM12, pXform->eM21, pXform->eM22, pXform->eDx, pXform->eDy);
    // Left multiplication applies the given transform first.
    const QTransform t = iMode == MWT_LEFTMULTIPLY ? given * WorldTransform() : WorldTransform() * given;
    XFORM x;
    x.eM11 = float(t.m11());
    x.eM12 = float(t.m12());
    x.eM21 = float(t.m21());
    x.eM22 = float(t.m22());
    x.eDx = float(t.dx());
    x.eDy = float(t.dy());
    // Going through the setter refuses a singular product as well, and the current transform then
    // stays in force.
    return SetWorldTransform(&x);
}

BOOL CDC::GetWorldTransform(XFORM* pXform) const
{
    if (pXform == nullptr)
        return FALSE;
    *pXform = m_xform;
    return TRUE;
}
