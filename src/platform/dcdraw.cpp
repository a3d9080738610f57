#include "platform/dc.h"

#include "platform/dcprivate.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace dcdetail;

// ---------------------------------------------------------------------------------------------------------
// Drawing

void CDC::PreparePainter()
{
    // Module edges must land on whole pixels: no antialiasing of shapes, and the painter's own transform
    // under everything this context computes.
    if (m_bPainterPlain)
        return;
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pPainter->setWorldTransform(m_painterState->transform);
    m_bPainterPlain = true;
}

void CDC::FillDeviceRect(const CRect& logical, COLORREF color, bool invert)
{
    if (m_pPainter == nullptr)
        return;
    QRect device;
    if (!HasWorldTransform()) {
        // ToOutput of both corners, the mapping looked up once: a symbol asks this for every bar.
        QPoint a, b;
        if (!m_bDistinctAttribute) {
            a = QPoint(MapX(logical.left), MapY(logical.top));
            b = QPoint(MapX(logical.right), MapY(logical.bottom));
        } else {
            const QTransform page = PageTransform();
            auto map = [&page](int px, int py) {
                const QPointF p = page.map(QPointF(px, py));
                return QPoint(ClampToDevice(GdiRound(p.x())), ClampToDevice(GdiRound(p.y())));
            };
            a = map(logical.left, logical.top);
            b = map(logical.right, logical.bottom);
        }
        device = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        if (device.isEmpty() || (!invert && HoldFill(device, color)))
            return;
    }
    PaintHeldFills();
    PreparePainter();
    if (invert) {
        m_pPainter->setCompositionMode(QPainter::RasterOp_NotDestination);
        m_bPainterPlain = false;
    }
    const QColor qcolor = ToQColor(color);
    if (!HasWorldTransform()) {
        if (invert || !FillDirect(device, color))
            m_pPainter->fillRect(device, qcolor);
        return;
    }
    m_pPainter->setWorldTransform(WorldTransform() * PageTransform() * m_painterState->transform);
    m_bPainterPlain = false;
    m_pPainter->setPen(Qt::NoPen);
    m_pPainter->setBrush(qcolor);
    m_pPainter->drawPolygon(QPolygonF(QVector<QPointF>{
        QPointF(logical.left, logical.top), QPointF(logical.right, logical.top),
        QPointF(logical.right, logical.bottom), QPointF(logical.left, logical.bottom)}));
}

void CDC::FillRect(const CRect& rect, CBrush* pBrush)
{
    if (pBrush != nullptr && !pBrush->m_bNull)
        FillDeviceRect(rect, pBrush->m_crColor);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor)
{
    // MFC fills through an opaque ExtTextOut, which leaves the colour as the background colour.
    SetBkColor(crColor);
    FillDeviceRect(rect, crColor);
}

void CDC::DrawOutputLine(QPointF from, QPointF to, const CPen& pen)
{
    if (m_pPainter == nullptr || pen.m_nStyle == PS_NULL)
        return;
    PaintHeldFills();
    PreparePainter();
    const QColor color = ToQColor(pen.m_crColor);
    const int width = pen.m_nWidth <= 0 ? 1 : ToPixels(pen.m_nWidth, false, true);
    if (width > 1) {
        // Geometric pens: round ends and solid whatever the style, as GDI's wide pens are.
        m_pPainter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_pPainter->drawLine(QPointF(GdiRound(from.x()), GdiRound(from.y())),
                             QPointF(GdiRound(to.x()), GdiRound(to.y())));
        return;
    }
    // One-pixel lines run pixel by pixel like GDI's: the last pixel is left out, dots fall on every other.
    // Ends far off the device are held near it, which keeps the steps of the walk within int.
    int x = ClampToDevice(GdiRound(from.x())), y = ClampToDevice(GdiRound(from.y()));
    const int x1 = ClampToDevice(GdiRound(to.x())), y1 = ClampToDevice(GdiRound(to.y()));
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    const bool dotted = pen.m_nStyle == PS_DOT;
    QRect run;
    auto flush = [&]() {
        if (!run.isNull())
            m_pPainter->fillRect(run, color);
        run = QRect();
    };
    // A line along an axis walks only its pixels on the device: those before it are stepped over in one
    // (the dots keep their places along the line) and the walk ends where the line leaves the device.
    const QPaintDevice* pDevice = m_pPainter->device();
    if ((dx == 0 || dy == 0) && pDevice != nullptr && m_pPainter->transform().isIdentity()) {
        const bool bAcross = dy == 0;
        const int nFrom = bAcross ? x : y, nTo = bAcross ? x1 : y1, nStep = bAcross ? sx : sy;
        const int nFixed = bAcross ? y : x;
        const int nLimit = bAcross ? pDevice->width() : pDevice->height();
        if (nFixed < 0 || nFixed >= (bAcross ? pDevice->height() : pDevice->width()))
            return;
        // Steps i from 0 to |nTo - nFrom| - 1 land on nFrom + i * nStep; those within 0 .. nLimit - 1.
        const long long nLength = std::abs((long long)nTo - nFrom);
        long long iFirst = nStep > 0 ? -(long long)nFrom : (long long)nFrom - (nLimit - 1);
        long long iLast = nStep > 0 ? (long long)nLimit - 1 - nFrom : (long long)nFrom;
        iFirst = std::max(iFirst, 0LL);
        iLast = std::min(iLast, nLength - 1);
        if (dotted)
            iFirst += iFirst % 2;
        for (long long i = iFirst; i <= iLast; i += dotted ? 2 : 1) {
            const int v = int(nFrom + i * nStep);
            const int px = bAcross ? v : nFixed, py = bAcross ? nFixed : v;
            if (!run.isNull() && run.top() == py && (run.right() + 1 == px || run.left() - 1 == px))
                run = run.united(QRect(px, py, 1, 1));
            else {
                flush();
                run = QRect(px, py, 1, 1);
            }
        }
        flush();
        return;
    }
    for (int i = 0; x != x1 || y != y1; ++i) {
        if (!dotted || i % 2 == 0) {
            if (!run.isNull() && run.top() == y && (run.right() + 1 == x || run.left() - 1 == x))
                run = run.united(QRect(x, y, 1, 1));
            else {
                flush();
                run = QRect(x, y, 1, 1);
            }
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    flush();
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_ptCurrent, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = std::exchange(m_ptCurrent, CPoint(x, y));
    if (HasWorldTransform())
        DrawOutputLine(ToOutputExact(from.x, from.y), ToOutputExact(x, y), *m_pPen);
    else
        DrawOutputLine(ToOutput(from), ToOutput({x, y}), *m_pPen);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (m_pPainter == nullptr)
        return TRUE;
    PaintHeldFills();
    const bool nullPen = m_pPen->m_nStyle == PS_NULL;
    if (HasWorldTransform()) {
        if (!m_pBrush->m_bNull)
            FillDeviceRect({x1, y1, x2, y2}, m_pBrush->m_crColor);
        const QPointF c[4] = {ToOutputExact(x1, y1), ToOutputExact(x2, y1), ToOutputExact(x2, y2),
                              ToOutputExact(x1, y2)};
        for (int i = 0; i < 4; ++i)
            DrawOutputLine(c[i], c[(i + 1) % 4], *m_pPen);
        return TRUE;
    }
    const QPoint a = ToOutput({x1, y1});
    const QPoint b = ToOutput({x2, y2});
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    if (!m_pBrush->m_bNull) {
        // Without a pen GDI's rectangle is one pixel smaller on the right and at the bottom.
        const QRect inside(QPoint(l, t), QPoint(r - (nullPen ? 2 : 1), bottom - (nullPen ? 2 : 1)));
        if (inside.isValid()) {
            PreparePainter();
            m_pPainter->fillRect(inside, ToQColor(m_pBrush->m_crColor));
        }
    }
    if (!nullPen && r > l && bottom > t) {
        const QPointF c[4] = {QPointF(l, t), QPointF(r - 1, t), QPointF(r - 1, bottom - 1), QPointF(l, bottom - 1)};
        for (int i = 0; i < 4; ++i)
            DrawOutputLine(c[i], c[(i + 1) % 4], *m_pPen);
        if (r - l == 1 && bottom - t == 1)
            DrawOutputLine(c[0], c[0] + QPointF(1, 0), *m_pPen); // four empty sides, one pixel
    }
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    const CRect rect(x, y, Saturate(std::int64_t(x) + nWidth), Saturate(std::int64_t(y) + nHeight));
    switch (dwRop) {
    case DSTINVERT:
        FillDeviceRect(rect, RGB(255, 255, 255), true);
        return TRUE;
    case PATCOPY:
        FillRect(rect, m_pBrush);
        return TRUE;
    case BLACKNESS:
        FillDeviceRect(rect, RGB(0, 0, 0));
        return TRUE;
    case WHITENESS:
        FillDeviceRect(rect, RGB(255, 255, 255));
        return TRUE;
    default:
        return FALSE;
    }
}
