/*
 * Turns Qt's events into calls of the view's virtual handlers and paints through Render, which
 * erases and then draws a region. InvalidateRect records what must not be erased and queues the
 * paint. Until GetDrawingSurface is first called, paints go straight to the viewport; afterwards
 * they go into an image of the viewport's size, which paintEvent brings up to date and copies out.
 * The invalidation state is shared by these paths and by resizing and scrolling, so a change to
 * one has to keep the others in step.
 */
#include "framework/view.h"

#include "framework/createcontext.h"
#include "framework/framewnd.h"
#include "framework/printinfo.h"
#include "framework/winapp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace afxdetail {
void SetCursorTarget(QWidget* pWidget);
}

namespace {

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT nFlags = 0;
    if (buttons & Qt::LeftButton)
        nFlags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        nFlags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        nFlags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        nFlags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        nFlags |= MK_CONTROL;
    return nFlags;
}

CPoint ClientPoint(const QMouseEvent* event)
{
    // The viewport passes its mouse events on to the view unchanged, so the position is already
    // relative to the viewport's corner.
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// A plain cast would turn a delta of 40000 into -25536 and reverse the direction; clamped, it is
// 32767.
short ClampDelta(int nDelta) { return short(std::clamp(nDelta, -32768, 32767)); }

// The class of document windows: their own colour behind the drawing, the arrow cursor.
const char* DefaultViewClass()
{
    static const char* lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, CWinApp::LoadStandardCursor(IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
    return lpszClass;
}

} // namespace

CView::CView(QWidget* parent) : QAbstractScrollArea(parent), CWnd(this)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click goes through the frame (Activate) before the view takes the keyboard, as the view that takes
    // it may hand it on; Tab reaches the view directly.
    setFocusPolicy(Qt::TabFocus);
    // Every pixel of the viewport is the view's to erase and draw.
    viewport()->setAutoFillBackground(false);
    // Qt then does not fill the viewport before a paint, so pixels invalidated without erasing are
    // still there when OnDraw runs.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held, and OnMouseMove and the
    // cursor would miss the rest.
    viewport()->setMouseTracking(true);
    for (QScrollBar* pBar : {horizontalScrollBar(), verticalScrollBar()}) {
        // The bars are widgets of their own, so their events do not come through viewportEvent;
        // the filter catches them.
        pBar->installEventFilter(this);
        pBar->setMouseTracking(true);
        connect(pBar, &QAbstractSlider::actionTriggered, this, [this, pBar](int nAction) { OnScrollBarAction(pBar, nAction); });
        // A release is no slider action, so it is notified here: first the final position, then
        // the end of the scroll. Unlike OnScrollBarAction, this does not set m_pScrollActionBar.
        connect(pBar, &QAbstractSlider::sliderReleased, this, [this, pBar] {
            const bool bVertical = pBar == verticalScrollBar();
            const UINT nPos = UINT(pBar->value());
            if (bVertical) {
                OnVScroll(SB_THUMBPOSITION, nPos, pBar);
                OnVScroll(SB_ENDSCROLL, 0, pBar);
            } else {
                OnHScroll(SB_THUMBPOSITION, nPos, pBar);
                OnHScroll(SB_ENDSCROLL, 0, pBar);
            }
        });
    }
    // A class is in place from the start, so a view that never goes through Create still has a
    // background to erase with.
    m_pWndClass = AfxFindWndClass(DefaultViewClass());
}

CView::~CView()
{
    // The document drops the view here, so that it does not go on updating a destroyed one.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// ---------------------------------------------------------------------------------------------------------
// Creation

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A derived view that names its class before calling this one keeps it; only an empty choice
    // is filled in.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = DefaultViewClass();
    return TRUE;
}

BOOL CView::Create(DWORD dwStyle, const CRect& rect, QWidget* pParentWnd, UINT nID, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.lpCreateParams = pContext;
    // Everything below reads style and position back from cs, so changes made by an override take
    // effect. A refusal comes before the view has been given a parent or a document.
    if (!PreCreateWindow(cs))
        return FALSE;
    // A name that is not registered leaves the class set by the constructor.
    if (const WNDCLASS* pClass = AfxFindWndClass(cs.lpszClass))
        m_pWndClass = pClass;
    if (m_pWndClass && m_pWndClass->hCursor)
        viewport()->setCursor(*m_pWndClass->hCursor);
    setParent(pParentWnd);
    SetDlgCtrlID(int(nID));
    setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    if (cs.style & WS_HSCROLL)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (cs.style & WS_VSCROLL)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The document is attached before the view is shown, so that the first paint does not come
    // ahead of it.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    // Giving a widget a parent hides it, so a visible view has to be shown explicitly afterwards.
    if (cs.style & WS_VISIBLE)
        show();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

// The clip box is the rectangle around the region, which may be larger than the region itself; the
// clip that Render sets on the painter keeps the fill inside. Without a background brush nothing
// is filled and the old pixels stay.
BOOL CView::OnEraseBkgnd(CDC* pDC)
{
    if (m_pWndClass == nullptr || m_pWndClass->hbrBackground == nullptr)
        return FALSE;
    CRect rect;
    pDC->GetClipBox(&rect);
    pDC->FillSolidRect(rect, m_pWndClass->hbrBackground->m_crColor);
    return TRUE;
}

DeviceCaps CView::GetScreenCaps() const
{
    return DeviceCaps::ForScreen(viewport()->logicalDpiX(), viewport()->logicalDpiY());
}

void CView::Invalidate(BOOL bErase) { InvalidateRect(nullptr, bErase); }

void CView::InvalidateRect(const CRect* lpRect, BOOL bErase)
{
    if (lpRect == nullptr && bErase && m_bWholeInvalid)
        return;
    const QRect rect = lpRect ? QRect(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height())
                              : viewport()->rect();
    // Only a request that erases and covers the whole viewport counts as whole. One that keeps
    // pixels must still be recorded in m_rgnNoErase.
    const bool bWhole = bErase && rect.contains(viewport()->rect());
    if (bWhole && m_bWholeInvalid)
        return;
    // A partial or non-erasing request also clears the flag. After Invalidate(TRUE) and then
    // Invalidate(FALSE), the region is marked as not to be erased, so another Invalidate(TRUE)
    // must get through to take that mark away.
    m_bWholeInvalid = bWhole;
    if (bErase)
        m_rgnNoErase -= rect;
    else
        m_rgnNoErase += rect;
    // Kept apart from Qt's own update region, because GetDrawingSurface may have to draw the
    // waiting parts before any paint event comes.
    if (m_bSurface)
        m_rgnSurfaceInvalid += rect;
    viewport()->update(rect);
}

void CView::UpdateWindow() { viewport()->repaint(); }

void CView::GetClientRect(CRect* lpRect) const
{
    if (lpRect != nullptr)
        *lpRect = CRect(0, 0, viewport()->width(), viewport()->height());
}

void CView::Render(QPainter& painter, const QRegion& region)
{
    // With a region 100 wide whose left 40 were invalidated without erasing, only the right 60 are
    // erased, but OnDraw below gets all 100. The state is reset before the handlers run, so an
    // invalidation made while drawing survives for the next paint.
    const QRegion erase = region - m_rgnNoErase;
    m_rgnNoErase = QRegion();
    m_bWholeInvalid = false;
    if (!erase.isEmpty()) {
        painter.setClipRegion(erase);
        CDC dc(&painter, GetScreenCaps(), FALSE);
        OnEraseBkgnd(&dc);
    }
    painter.setClipRegion(region);
    // A second context, so that whatever OnEraseBkgnd selected or set in the first is not carried
    // into the drawing.
    CDC dc(&painter, GetScreenCaps(), FALSE);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

QPaintDevice* CView::GetDrawingSurface()
{
    // Runs on first use and again whenever the viewport's size has changed; the old image is
    // dropped, not copied.
    if (!m_bSurface || m_surface.size() != viewport()->size()) {
        m_bSurface = true;
        // An empty viewport still gets an image of 1 by 1, as a QImage without pixels is null and
        // cannot be painted on.
        m_surface = QImage(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_surface.fill(Qt::white);
        // The window's pixels as they stand: what it last painted, drawn again.
        QPainter painter(&m_surface);
        // A new image holds no earlier pixels worth keeping, so the whole of it must be erased.
        m_rgnNoErase = QRegion();
        Render(painter, QRegion(m_surface.rect()));
        m_rgnSurfaceInvalid = QRegion();
    } else if (!m_rgnSurfaceInvalid.isEmpty()) {
        // What is waiting to be drawn is drawn first, so that drawings keep their order.
        QPainter painter(&m_surface);
        // The region is copied and cleared before drawing. Otherwise a handler that asks for the
        // surface would start the same drawing again, and what it invalidates would be lost.
        const QRegion invalid = m_rgnSurfaceInvalid;
        m_rgnSurfaceInvalid = QRegion();
        Render(painter, invalid);
    }
    return &m_surface;
}

void CView::paintEvent(QPaintEvent* event)
{
    if (!m_bSurface) {
        QPainter painter(viewport());
        Render(painter, event->region());
        return;
    }
    // Brings the image up to date and to the viewport's size, so each exposed rectangle can be
    // copied from the same place. Areas merely uncovered on the screen need no call of OnDraw.
    GetDrawingSurface();
    QPainter painter(viewport());
    for (const QRect& rect : event->region())
        painter.drawImage(rect, m_surface, rect);
}

void CView::resizeEvent(QResizeEvent* event)
{
    // A whole invalidation covered the old size only. If the view grows from 300 to 400 wide, the
    // next one must not be skipped, or it would leave out the new 100.
    m_bWholeInvalid = false;
    QAbstractScrollArea::resizeEvent(event);
    if (m_bSurface)
        GetDrawingSurface(); // a surface of the new size, drawn whole
    // Called last, so a handler that draws at once finds a surface of the new size.
    OnSize(0, viewport()->width(), viewport()->height());
}

void CView::scrollContentsBy(int dx, int dy)
{
    m_bWholeInvalid = false;
    // The image's pixels are not moved: all of it is marked and drawn again at the new offset on
    // the next paint.
    if (m_bSurface) {
        m_rgnSurfaceInvalid = QRegion(m_surface.rect());
        viewport()->update();
        return;
    }
    // What stays visible moves with the contents; only the strip that comes into view is painted.
    m_rgnNoErase.translate(dx, dy);
    viewport()->scroll(dx, dy);
}

// ---------------------------------------------------------------------------------------------------------
// The document

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // The view of an active window takes the keyboard, once it is shown.
    if (bActivate && isVisible() && window()->isActiveWindow() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    if (CWnd::OnCmdMsg(nID, pCmdUI))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, pCmdUI);
}

// ---------------------------------------------------------------------------------------------------------
// Printing

BOOL CView::OnPreparePrinting(CPrintInfo*) { return FALSE; }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

// ---------------------------------------------------------------------------------------------------------
// Input

void CView::OnLButtonDown(UINT, CPoint) {}
void CView::OnLButtonUp(UINT, CPoint) {}
void CView::OnLButtonDblClk(UINT, CPoint) {}
void CView::OnRButtonDown(UINT, CPoint) {}
void CView::OnRButtonUp(UINT, CPoint) {}
void CView::OnMouseMove(UINT, CPoint) {}
BOOL CView::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CView::OnMouseHWheel(UINT, short, CPoint) {}
void CView::OnHScroll(UINT, UINT, QScrollBar*) {}
void CView::OnVScroll(UINT, UINT, QScrollBar*) {}
void CView::OnSetFocus(CWnd*) {}
void CView::OnKillFocus(CWnd*) {}
void CView::OnSize(UINT, int, int) {}

// SetCursor acts on the widget that DispatchSetCursor has named, so one handler serves the
// viewport and both bars. A class without a cursor leaves the present one alone.
BOOL CView::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT)
        SetCursor(CWinApp::LoadStandardCursor(IDC_ARROW));
    else if (m_pWndClass && m_pWndClass->hCursor)
        SetCursor(m_pWndClass->hCursor);
    return TRUE;
}

void CView::Activate()
{
    // A click makes the view its frame's active view, or wakes it again when it already is.
    CFrameWnd* pFrame = GetParentFrame();
    // Without a frame there is no active view to switch, so OnActivateView would not be called and
    // the focus is taken directly.
    if (pFrame == nullptr) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    // The view takes the keyboard in OnActivateView.
    if (pFrame->GetActiveView() == this)
        OnActivateView(TRUE, this, this);
    else
        pFrame->SetActiveView(this);
}

void CView::mousePressEvent(QMouseEvent* event)
{
    // Comes first, so that the active view and the focus have changed by the time the handler
    // runs. A middle click activates the view too, but has no handler.
    Activate();
    const UINT nFlags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(nFlags, ClientPoint(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(nFlags, ClientPoint(event));
}

void CView::mouseReleaseEvent(QMouseEvent* event)
{
    // On a release Qt no longer counts the released button among those held, so lifting the left
    // button alone gives flags without MK_LBUTTON.
    const UINT nFlags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(nFlags, ClientPoint(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(nFlags, ClientPoint(event));
}

void CView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so a double click calls OnLButtonDown once and
    // then OnLButtonDblClk. The first press has already activated the view.
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseFlags(event->buttons(), event->modifiers()), ClientPoint(event));
}

void CView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), ClientPoint(event));
}

void CView::wheelEvent(QWheelEvent* event)
{
    const UINT nFlags = MouseFlags(event->buttons(), event->modifiers());
    const QPoint global = event->globalPosition().toPoint();
    const QPoint angle = event->angleDelta();
    // Shift turns the wheel sideways, as on the desktop.
    const bool bSideways = angle.y() == 0 || (event->modifiers() & Qt::ShiftModifier);
    // With Shift held, a turn of (0, -120) becomes a sideways delta of 120. Without Shift, a swipe
    // of (30, 10) counts as vertical with 10, and its sideways part is not passed on.
    if (bSideways)
        OnMouseHWheel(nFlags, ClampDelta(angle.x() != 0 ? angle.x() : -angle.y()), {global.x(), global.y()});
    else
        OnMouseWheel(nFlags, ClampDelta(angle.y()), {global.x(), global.y()});
    // Accepted whatever OnMouseWheel returns, so the wheel does not go on to the parent widget.
    event->accept();
}

void CView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Qt's focus event does not say which window had the focus, so the handler gets null.
    OnSetFocus(nullptr);
}

void CView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    OnKillFocus(nullptr);
}

void CView::DispatchSetCursor(QWidget* pTarget, UINT nHitTest)
{
    // The target holds only while OnSetCursor runs, and is cleared so that it does not outlast the
    // event.
    afxdetail::SetCursorTarget(pTarget);
    OnSetCursor(this, nHitTest, WM_MOUSEMOVE);
    afxdetail::SetCursorTarget(nullptr);
}

bool CView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // The event still goes to the base class below, so the cursor is chosen before OnMouseMove
        // is called. Enter counts as well, since the mouse may come to rest without a further
        // move.
        DispatchSetCursor(viewport(), HTCLIENT);
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool CView::eventFilter(QObject* watched, QEvent* event)
{
    auto* pBar = qobject_cast<QScrollBar*>(watched);
    if (pBar != nullptr && (pBar == horizontalScrollBar() || pBar == verticalScrollBar())) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            DispatchSetCursor(pBar, pBar == verticalScrollBar() ? HTVSCROLL : HTHSCROLL);
            break;
        case QEvent::Wheel:
            // The scroll bars are the view's own: the wheel over them turns the view's wheel.
            wheelEvent(static_cast<QWheelEvent*>(event));
            // Keeps the event from the bar, which would otherwise scroll by itself as well.
            return true;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CView::OnScrollBarAction(QScrollBar* pBar, int nAction)
{
    UINT nCode;
    switch (nAction) {
    // Both bars use these codes, since Windows gives the horizontal names the same values:
    // SB_LINEDOWN is also SB_LINERIGHT.
    case QAbstractSlider::SliderSingleStepAdd: nCode = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: nCode = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: nCode = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: nCode = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: nCode = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: nCode = SB_BOTTOM; break;
    // A move without the thumb held down is a single jump to a position, not part of a drag.
    case QAbstractSlider::SliderMove: nCode = pBar->isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION; break;
    default: return;
    }
    // Saved and put back rather than set to null, so that an action triggered from inside a
    // handler does not lose the outer one.
    QScrollBar* pPrevious = m_pScrollActionBar;
    m_pScrollActionBar = pBar;
    // Only a thumb's move carries a position to go to; the other codes carry the position they start from.
    const UINT nPos = UINT(nCode == SB_THUMBTRACK || nCode == SB_THUMBPOSITION ? pBar->sliderPosition() : pBar->value());
    if (pBar == verticalScrollBar())
        OnVScroll(nCode, nPos, pBar);
    else
        OnHScroll(nCode, nPos, pBar);
    m_pScrollActionBar = pPrevious;
}
