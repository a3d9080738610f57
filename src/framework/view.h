#pragma once
// The framework's view: a window that shows a document, draws it through OnDraw into a device context, is
// told when the document changes, and hands the mouse, the wheel, the cursor and the scroll bars to
// handlers that derived views replace.
//
// The view is a QAbstractScrollArea: the drawing lands on its viewport, and its client area is the
// viewport's rectangle (client pixels start at the viewport's top-left corner). A plain view shows no
// scroll bars; CScrollView shows them as its sizes need.
//
// Painting. A paint event erases the exposed region with the background of the view's window class (the
// document window's colour unless PreCreateWindow names another class), then calls OnPrepareDC and OnDraw
// with a context on the viewport whose mapping is that of the screen (DeviceCaps::ForScreen at the
// viewport's resolution) and whose clip box is the exposed region. Invalidate(FALSE) leaves what is there
// unerased, as the drawing covers it.
//
// Drawing outside a paint. A view that draws at once (CClientDC: a ruler that follows the mouse) gets a
// surface of its own on the first such drawing: from then on its paints go into the surface, immediate
// drawings too, and the viewport shows the surface. What the surface holds stays until it is invalidated,
// as a window's pixels stay on the screen.
//
// Scroll notifications. OnHScroll and OnVScroll are called whenever the user moves a scroll bar, by any
// means: its arrows, its page areas, dragging its thumb (SB_THUMBTRACK while dragging, SB_THUMBPOSITION and
// SB_ENDSCROLL when released), the keyboard, the mouse wheel and touchpads (through OnMouseWheel). They come
// before the view moves: GetScrollPosition still answers the old position; nPos is the position asked for
// with SB_THUMBTRACK and SB_THUMBPOSITION, and the old position with the other codes.
// Positions that the program sets (CScrollView::ScrollToPosition, SetScrollPos, a change of the scroll
// sizes) notify nothing.
//
// Printing. OnPreparePrinting, OnBeginPrinting, OnPrint, OnEndPrinting and OnEndPrintPreview are the
// places of the print job and print preview; OnPrint draws the page through OnDraw, so the screen and the
// printer share one drawing, which tells them apart with CDC::IsPrinting.
//
// The print job (OnFilePrint, viewprint.cpp): OnPreparePrinting (which calls DoPreparePrinting for the job's
// printer), OnBeginPrinting, then for every page OnPrepareDC and OnPrint on the printer's context, then
// OnEndPrinting. The context is the printer's printable area at the printer's resolution, as a printer's
// device context is, clipped to that area. A job of more than a few pages shows its progress with a Cancel
// button; a cancelled job stops before its next page and is withdrawn, so the printer gets nothing of it.
//
// Print preview (OnFilePrintPreview): the main frame shows the pages in place of its document windows, with
// the preview's bar of commands (CPreviewView), drawn by OnPrepareDC and OnPrint as the printer would draw
// them; OnEndPrintPreview, when the preview closes, gives the frame back.

#include "framework/document.h"
#include "framework/wnd.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRegion>

class CFrameWnd;
class QScrollBar;
struct CCreateContext;
struct CPrintInfo;

class CView : public QAbstractScrollArea, public CWnd {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // ---- creation, by a frame or a splitter
    // Changes what the view is created with; the framework's gives it the class of document windows.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Makes the view a child of pParentWnd with the control id nID, attaches it to the context's document
    // and applies the window class: FALSE when PreCreateWindow refuses.
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, QWidget* pParentWnd, UINT nID, CCreateContext* pContext);

    // ---- drawing
    virtual void OnDraw(CDC* pDC);
    // The framework's does nothing; a scroll view sets its mapping and scroll offset here.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Fills the clip box with the window class's background; TRUE when the background is erased.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    void Invalidate(BOOL bErase = TRUE);
    // lpRect in client pixels; null for the whole client area.
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    // Paints what is invalid now rather than at the next turn of the event loop.
    void UpdateWindow();
    void GetClientRect(CRect* lpRect) const;
    // The mapping of the screen at the view's resolution.
    DeviceCaps GetScreenCaps() const;

    // ---- the document
    // Once, when the view is attached to its document in a new frame; the framework's calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed; the framework's repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view became, or stopped being, its frame's active view; the framework's takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    // Routes what the view does not take to its document.
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;

    // ---- printing
    // The job's printer: the print dialog runs first unless the job is direct or a preview; otherwise the
    // application's printer is taken as it is. FALSE when the dialog was cancelled or there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The print job: ID_FILE_PRINT through the print dialog, ID_FILE_PRINT_DIRECT without it. A view that
    // prints registers it for those commands.
    void OnFilePrint(UINT nID);
    // Print preview in the main frame (ID_FILE_PRINT_PREVIEW).
    void OnFilePrintPreview();
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The framework's ends the job (OnEndPrinting), gives the frame back and closes the preview window pView.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint point, CView* pView);

    // ---- input; points are client pixels, nFlags the MK_ states
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    // zDelta in 120ths of a notch (WHEEL_DELTA), positive away from the user; pt in screen pixels. TRUE
    // when the wheel was used.
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // A sideways wheel or touchpad swipe, positive to the right.
    virtual void OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt);
    // The mouse is over the view (HTCLIENT) or one of its scroll bars (HTHSCROLL, HTVSCROLL); SetCursor
    // sets the cursor there. The framework's sets the class cursor (the arrow over the scroll bars).
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, QScrollBar* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, QScrollBar* pScrollBar);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    // The client area's new size.
    virtual void OnSize(UINT nType, int cx, int cy);

    // The surface of a view that draws outside its paints (see above); made on first use.
    QPaintDevice* GetDrawingSurface();

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The scroll bar whose user action is being notified: a scroll view moves it through the action.
    QScrollBar* m_pScrollActionBar = nullptr;

private:
    friend class CDocument;
    void OnScrollBarAction(QScrollBar* pBar, int nAction);
    void DispatchSetCursor(QWidget* pTarget, UINT nHitTest);
    // Erases (where asked) and draws the region on the painter's device.
    void Render(QPainter& painter, const QRegion& region);
    void Activate();

    CDocument* m_pDocument = nullptr;
    const WNDCLASS* m_pWndClass = nullptr;
    // Invalidated without erasing since the last paint.
    QRegion m_rgnNoErase;
    bool m_bSurface = false;
    QImage m_surface;
    QRegion m_rgnSurfaceInvalid;
    // The whole client area waits to be erased and drawn: invalidating it again changes nothing, which a
    // document that updates its views after each of many changes relies on to stay cheap.
    bool m_bWholeInvalid = false;
};
