/*
 * Shows the pages of a print view on the screen, drawn with the printer's metrics. SetPrintView
 * must succeed before Show, because it makes the print info and reads the printer's capabilities
 * that the layout needs. Show then puts the view under a button bar and hands both to the frame.
 * Changes of page, zoom or size meet in UpdateLayout, which empties the image cache, and OnDraw
 * renders the missing pages again. Closing runs through OnPreviewClose, or OnPrintViewGone when
 * the printed view disappears first; m_bClosing keeps it from running twice.
 */
#include "framework/previewview.h"

#include "framework/framewnd.h"
#include "framework/printinfo.h"
#include "framework/winapp.h"
#include "platform/shell.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Pixels around the sheets and between two sheets.
constexpr int kMargin = 8;
constexpr int kGap = 8;
// The shadow lies to the right of and below each sheet, so the layout adds it once per sheet in
// both directions.
constexpr int kShadow = 3;
// The closest zoom shows the sheet at twice its size on the screen.
constexpr int kZoomInFactor = 2;

QColor WorkspaceGrey() { return QColor(128, 128, 128); }

// The bar's commands, in its order, with their texts.
struct BarButton {
    UINT nID;
    const char* pszText;
};
constexpr BarButton kBarButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "&Print..."},     {AFX_ID_PREVIEW_NEXT, "&Next Page"},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page"},     {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},     {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, "&Close"},
};

} // namespace

CPreviewView::CPreviewView() : CScrollView(nullptr)
{
    setObjectName(QStringLiteral("PreviewView"));
    AddCommand(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose);
    AddCommand(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint);
    AddCommand(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage);
    AddCommand(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage);
    AddCommand(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange);
    AddCommand(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn);
    AddCommand(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut);
    AddUpdateHandler(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage);
    AddUpdateHandler(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage);
    AddUpdateHandler(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange);
    AddUpdateHandler(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn);
    AddUpdateHandler(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut);
    viewport()->setCursor(Qt::ArrowCursor);
}

CPreviewView::~CPreviewView()
{
    // The frame holds a pointer to a state that this view owns, so it must leave preview mode
    // before the state goes. The comparison leaves a preview with another state alone.
    if (m_pFrame != nullptr && m_pState && m_pFrame->GetPreviewState() == m_pState.get())
        m_pFrame->OnSetPreviewMode(FALSE, m_pState.get());
}

CView* CPreviewView::GetPrintView() const { return dynamic_cast<CView*>(m_pPrintView.data()); }

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    if (pPrintView == nullptr)
        return FALSE;
    m_pPrintView = pPrintView;
    m_pPreviewInfo = std::make_unique<CPrintInfo>();
    m_pPreviewInfo->m_bPreview = TRUE;
    // The view may refuse to print, and without a printer device there are no metrics to lay pages
    // out with. Either way OnBeginPrinting has not run, so there is nothing to end.
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo.get()) || m_pPreviewInfo->m_pPD->GetPrinterDC() == nullptr)
        return FALSE;
    m_printerCaps = DeviceCaps::FromDevice(m_pPreviewInfo->m_pPD->GetPrinterDC());
    // This device context has no painter. It carries the printer's metrics for the begin and end
    // calls, while each page gets a context of its own in RenderPage.
    m_pPreviewDC = std::make_unique<CDC>(nullptr, m_printerCaps);
    m_pPreviewDC->SetPrinting(TRUE);
    // A request for anything other than two pages starts with one.
    m_nPages = m_pPreviewInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    m_nCurrentPage = m_pPreviewInfo->GetMinPage();
    pPrintView->OnBeginPrinting(m_pPreviewDC.get(), m_pPreviewInfo.get());
    // destroyed is sent from the QObject destructor, when the view's own class has already gone,
    // so the handler must not call into it.
    connect(pPrintView, &QObject::destroyed, this, [this] { OnPrintViewGone(); });
    return TRUE;
}

UINT CPreviewView::GetPagesShown() const
{
    const UINT nMax = m_pPreviewInfo ? m_pPreviewInfo->GetMaxPage() : 1;
    // Two sheets appear only at the smallest zoom and when a next page exists: page 5 of 5 stands
    // alone even in two-page mode.
    return m_nPages == 2 && m_nZoomState == ZOOM_OUT && m_nCurrentPage + 1 <= nMax ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------------------
// Taking over the frame

QWidget* CPreviewView::MakeBar()
{
    auto* pBar = new QWidget;
    pBar->setObjectName(QStringLiteral("PreviewBar"));
    auto* pLayout = new QHBoxLayout(pBar);
    pLayout->setContentsMargins(4, 4, 4, 4);
    for (const BarButton& button : kBarButtons) {
        // This is the frame's shared action for the command, so the update handlers that set its
        // text and state reach the button through the changed signal below.
        QAction* pAction = m_pFrame->GetCommandAction(button.nID);
        pAction->setText(QString::fromLatin1(button.pszText));
        auto* pButton = new QPushButton(pAction->text(), pBar);
        pButton->setObjectName(QStringLiteral("IDC_") + QString::number(button.nID));
        pButton->setAutoDefault(false);
        // A click leaves the keyboard with the pages, so that the page, zoom and Escape keys go on working.
        pButton->setFocusPolicy(Qt::TabFocus);
        pButton->setEnabled(pAction->isEnabled());
        // The button serves as the connection's context, so the link ends when the bar is deleted.
        connect(pAction, &QAction::changed, pButton, [pButton, pAction] {
            pButton->setText(pAction->text());
            pButton->setEnabled(pAction->isEnabled());
        });
        CFrameWnd* pFrame = m_pFrame;
        const UINT nID = button.nID;
        // A click goes through the frame's command routing instead of calling this view directly.
        // The frame and id are captured by value because the loop variables change.
        connect(pButton, &QPushButton::clicked, this, [pFrame, nID] { pFrame->OnCommand(nID); });
        pLayout->addWidget(pButton);
    }
    pLayout->addStretch(1);
    return pBar;
}

void CPreviewView::Show(CFrameWnd* pFrame)
{
    m_pFrame = pFrame;
    auto* pWindow = new QWidget;
    pWindow->setObjectName(QStringLiteral("PreviewWindow"));
    // Nothing of the covered document windows shows through the bar.
    pWindow->setAutoFillBackground(true);
    auto* pLayout = new QVBoxLayout(pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(MakeBar());
    // The layout makes this view a child of the preview window, so deleting that window deletes
    // the view too. The stretch of 1 gives the pages all the height the bar leaves.
    pLayout->addWidget(this, 1);
    m_pWindow = pWindow;

    m_pState = std::make_unique<CPrintPreviewState>();
    m_pState->pPreviewWindow = pWindow;
    m_pState->closeProc = [this] { OnPreviewClose(); };
    pFrame->OnSetPreviewMode(TRUE, m_pState.get());
    // Forces the layout now, so that the viewport has its real size before UpdateLayout derives
    // the fitting scale from it.
    pLayout->activate();
    pFrame->SetActiveView(this, FALSE);
    pFrame->OnIdleUpdateCmdUI();
    UpdateLayout();
    ShowPageNumbers();
    setFocus(Qt::OtherFocusReason);
}

void CPreviewView::Hide()
{
    // Does nothing to a frame that has already left this preview or shows another state.
    if (m_pFrame != nullptr && m_pState && m_pFrame->GetPreviewState() == m_pState.get()) {
        m_pFrame->OnSetPreviewMode(FALSE, m_pState.get());
        if (auto* pMain = qobject_cast<QMainWindow*>(m_pFrame->GetSafeHwnd()))
            if (QStatusBar* pStatus = pMain->findChild<QStatusBar*>())
                pStatus->clearMessage();
        m_pFrame->OnIdleUpdateCmdUI();
    }
    // Deleting the window takes this view with it; the view deletes itself only when it never got
    // a window. Both are deferred, because the call may come from a button inside that window.
    if (m_pWindow)
        m_pWindow->deleteLater();
    else
        deleteLater();
}

void CPreviewView::OnPrintViewGone()
{
    // The document went while its pages were shown: nothing of it may be called any more.
    m_pPrintView = nullptr;
    // Set before Hide so that a later close request returns at once and does not try to end the
    // preview on a view that is gone.
    m_bClosing = true;
    Hide();
}

// ---------------------------------------------------------------------------------------------------------
// Pages

QSize CPreviewView::SheetPixels(int nDpi) const
{
    // A device reporting zero resolution would otherwise divide by zero. The two axes are kept
    // apart because printers may differ between them.
    const int nPrinterDpi = std::max(1, m_printerCaps.logPixelsX);
    const int nPrinterDpiY = std::max(1, m_printerCaps.logPixelsY);
    // The whole sheet is preferred; a device that gives no physical size falls back to its
    // printable area.
    const int w = m_printerCaps.physicalWidth > 0 ? m_printerCaps.physicalWidth : m_printerCaps.horzRes;
    const int h = m_printerCaps.physicalHeight > 0 ? m_printerCaps.physicalHeight : m_printerCaps.vertRes;
    // A sheet 4960 dots wide at 600 dpi, shown at 96, gives 4960 * 96 / 600 = 793.6, which MulDiv
    // rounds to 794 pixels.
    return {std::max(1, MulDiv(w, nDpi, nPrinterDpi)), std::max(1, MulDiv(h, nDpi, nPrinterDpiY))};
}

QImage CPreviewView::RenderPage(UINT nPage, int nDpi)
{
    // Images store dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780.
    const int nDpm = qRound(nDpi / 0.0254);
    QImage sheet(SheetPixels(nDpi), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(nDpm);
    sheet.setDotsPerMeterY(nDpm);
    sheet.fill(Qt::white);
    CView* pPrintView = GetPrintView();
    // Without a view to print, the page stays a blank white sheet.
    if (pPrintView == nullptr || !m_pPreviewInfo)
        return sheet;

    // The printable area, as the printer's device has it: its own origin, its own size.
    const int nPrinterDpi = std::max(1, m_printerCaps.logPixelsX);
    const int nPrinterDpiY = std::max(1, m_printerCaps.logPixelsY);
    QImage area(std::max(1, MulDiv(m_printerCaps.horzRes, nDpi, nPrinterDpi)),
                std::max(1, MulDiv(m_printerCaps.vertRes, nDpi, nPrinterDpiY)), QImage::Format_RGB32);
    area.setDotsPerMeterX(nDpm);
    area.setDotsPerMeterY(nDpm);
    area.fill(Qt::white);
    {
        // The inner block ends the painter and its device context before the area image is drawn
        // onto the sheet.
        CWaitCursor wait;
        QPainter painter(&area);
        CDC dc(&painter, m_printerCaps);
        dc.SetPrinting(TRUE);
        // The order matters: the page number is set first because OnPrepareDC may set up the page
        // by it, and m_rectDraw is converted to logical units only after OnPrepareDC has chosen
        // the mapping.
        m_pPreviewInfo->m_nCurPage = nPage;
        pPrintView->OnPrepareDC(&dc, m_pPreviewInfo.get());
        m_pPreviewInfo->m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&m_pPreviewInfo->m_rectDraw);
        pPrintView->OnPrint(&dc, m_pPreviewInfo.get());
    }
    QPainter painter(&sheet);
    // Moves the printable area to its place on the paper: an offset of 100 dots at 600 dpi becomes
    // 16 pixels at 96.
    painter.drawImage(QPoint(MulDiv(m_printerCaps.physicalOffsetX, nDpi, nPrinterDpi),
                             MulDiv(m_printerCaps.physicalOffsetY, nDpi, nPrinterDpiY)),
                      area);
    return sheet;
}

void CPreviewView::SetCurrentPage(UINT nPage)
{
    const UINT nMin = m_pPreviewInfo->GetMinPage();
    // The upper limit is raised to the lower one when needed, since std::clamp requires them in
    // order.
    const UINT nMax = std::max(m_pPreviewInfo->GetMaxPage(), nMin);
    nPage = std::clamp(nPage, nMin, nMax);
    // Asking for the page already shown, as Next does on the last page, costs no new rendering.
    if (nPage == m_nCurrentPage)
        return;
    m_nCurrentPage = nPage;
    UpdateLayout();
    ShowPageNumbers();
}

void CPreviewView::ShowPageNumbers()
{
    if (m_pFrame == nullptr)
        return;
    auto* pMain = qobject_cast<QMainWindow*>(m_pFrame->GetSafeHwnd());
    QStatusBar* pStatus = pMain != nullptr ? pMain->findChild<QStatusBar*>() : nullptr;
    if (pStatus == nullptr)
        return;
    pStatus->showMessage(GetPagesShown() == 2 ? QStringLiteral("Pages %1-%2").arg(m_nCurrentPage).arg(m_nCurrentPage + 1)
                                              : QStringLiteral("Page %1").arg(m_nCurrentPage));
}

// ---------------------------------------------------------------------------------------------------------
// Zoom and layout

int CPreviewView::FitDpi() const
{
    // Unlike GetPagesShown this ignores the zoom state, so the fitting scale, from which the
    // closer zooms are derived, stays the same when the zoom changes.
    const UINT nShown = m_nPages == 2 && m_pPreviewInfo && m_nCurrentPage + 1 <= m_pPreviewInfo->GetMaxPage() ? 2 : 1;
    const QSize inch = SheetPixels(1000); // the sheet in thousandths of an inch
    const double wInches = inch.width() / 1000.0;
    const double hInches = inch.height() / 1000.0;
    // A viewport of 1000 by 800 leaves 981 by 781 for one sheet. For 8.5 by 11 inches that allows
    // 115 dpi across and 71 down, so the result is 71. With two sheets each gets 485 across, and
    // the result is 57.
    const double availW = (viewport()->width() - 2 * kMargin - kShadow - (nShown - 1) * (kGap + kShadow)) / double(nShown);
    const double availH = viewport()->height() - 2 * kMargin - kShadow;
    return std::max(1, int(std::floor(std::min(availW / wInches, availH / hInches))));
}

int CPreviewView::GetDisplayDpi() const
{
    const int nFit = FitDpi();
    // At least twice the fitting scale, so zooming in enlarges even in a very large window. With a
    // fit of 71 on a 96 dpi screen, the closest zoom is 192 and the middle one 131.
    const int nIn = std::max(kZoomInFactor * viewport()->logicalDpiX(), 2 * nFit);
    switch (m_nZoomState) {
    case ZOOM_IN: return nIn;
    case ZOOM_MIDDLE: return (nFit + nIn) / 2;
    default: return nFit;
    }
}

QRect CPreviewView::PageRect(UINT i) const
{
    const QSize sheet = SheetPixels(GetDisplayDpi());
    const UINT nShown = GetPagesShown();
    // Two sheets 400 wide need 2 * 403 + 8 = 814 pixels. In a viewport of 1000 the first starts at
    // 93 and the second at 93 + 411 = 504.
    const int nTotalW = int(nShown) * (sheet.width() + kShadow) + int(nShown - 1) * kGap;
    // A sheet larger than the viewport starts at the margin, since a negative start could not be
    // reached by scrolling. The result does not include the scroll position; callers subtract it.
    const int nLeft = std::max(kMargin, (viewport()->width() - nTotalW) / 2);
    const int nTop = std::max(kMargin, (viewport()->height() - sheet.height() - kShadow) / 2);
    return QRect(QPoint(nLeft + int(i) * (sheet.width() + kShadow + kGap), nTop), sheet);
}

void CPreviewView::UpdateLayout()
{
    // A size event can arrive before there is any print info, and then there is nothing to lay
    // out.
    if (!m_pPreviewInfo)
        return;
    // Page images are kept only between layout changes, so the cache saves work on repaints, not
    // when paging.
    m_cache.clear();
    if (m_nZoomState == ZOOM_OUT) {
        // At the smallest zoom the sheets fit the viewport, and a zero size leaves nothing to
        // scroll.
        SetScrollSizes(MM_TEXT, CSize(0, 0));
    } else {
        const QSize sheet = SheetPixels(GetDisplayDpi());
        // The extent has a margin on both sides plus the shadow, matching PageRect. A page step
        // moves nine tenths of the viewport, so a strip of the old part stays in sight.
        SetScrollSizes(MM_TEXT, CSize(sheet.width() + 2 * kMargin + kShadow, sheet.height() + 2 * kMargin + kShadow),
                       CSize(std::max(1, viewport()->width() * 9 / 10), std::max(1, viewport()->height() * 9 / 10)),
                       CSize(16, 16));
    }
    Invalidate(TRUE);
}

void CPreviewView::SetZoomState(ZoomState nState, CPoint ptClient)
{
    if (nState == m_nZoomState)
        return;
    // The sheet point under the mouse, as a fraction of the sheet.
    const QRect before = PageRect(0).translated(-GetDeviceScrollPosition().x, -GetDeviceScrollPosition().y);
    // With the sheet's left edge at 100, a width of 400 and the mouse at 300, fx is 0.5. If the
    // sheet then starts at 8 and is 1600 wide, that point lies at 808, and scrolling to 508 puts
    // it back under the mouse.
    const double fx = before.width() > 0 ? double(ptClient.x - before.left()) / before.width() : 0.5;
    const double fy = before.height() > 0 ? double(ptClient.y - before.top()) / before.height() : 0.5;
    m_nZoomState = nState;
    // The new scroll range must be set before the position, which is measured against it.
    UpdateLayout();
    const QRect after = PageRect(0);
    ScrollToDevicePosition(CPoint(int(after.left() + fx * after.width()) - ptClient.x,
                                  int(after.top() + fy * after.height()) - ptClient.y));
    ShowPageNumbers();
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    // The base class handles the size first; the fitting scale then depends on the new viewport.
    CScrollView::OnSize(nType, cx, cy);
    UpdateLayout();
}

// ---------------------------------------------------------------------------------------------------------
// Painting and input

void CPreviewView::OnDraw(CDC* pDC)
{
    QPainter* pPainter = pDC->GetPainter();
    if (pPainter == nullptr)
        return;
    const CPoint scroll = GetDeviceScrollPosition();
    pPainter->save();
    // Sheets are placed in device pixels with the scroll position subtracted by hand, so a
    // transform already on the painter would shift them twice.
    pPainter->resetTransform();
    pPainter->fillRect(viewport()->rect(), WorkspaceGrey());
    const int nDpi = GetDisplayDpi();
    // The cache is keyed by page number alone, so it may hold images of one resolution only.
    if (nDpi != m_nCacheDpi) {
        m_cache.clear();
        m_nCacheDpi = nDpi;
    }
    for (UINT i = 0; i < GetPagesShown(); ++i) {
        const UINT nPage = m_nCurrentPage + i;
        const QRect rect = PageRect(i).translated(-scroll.x, -scroll.y);
        auto it = m_cache.find(nPage);
        if (it == m_cache.end())
            it = m_cache.emplace(nPage, RenderPage(nPage, nDpi)).first;
        // The shadow is drawn first, so the sheet covers all of it but the strip on the right and
        // below.
        pPainter->fillRect(rect.translated(kShadow, kShadow), Qt::black);
        pPainter->drawImage(rect.topLeft(), it->second);
        pPainter->setPen(Qt::black);
        pPainter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; the
        // reduction keeps it on the sheet.
        pPainter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    pPainter->restore();
}

void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    const CPoint scroll = GetDeviceScrollPosition();
    for (UINT i = 0; i < GetPagesShown(); ++i) {
        const QRect rect = PageRect(i).translated(-scroll.x, -scroll.y);
        if (!rect.contains(point.x, point.y))
            continue;
        if (i == 1)
            // The right-hand page becomes the page shown when zooming in.
            SetCurrentPage(m_nCurrentPage + 1);
        // Clicks go from the smallest zoom through the middle to the closest and back. The
        // arithmetic here and in the zoom commands needs the states to have consecutive values in
        // that order.
        SetZoomState(m_nZoomState == ZOOM_IN ? ZOOM_OUT : ZoomState(m_nZoomState + 1), point);
        // The page and zoom have changed by now, so the loop must not test the remaining sheets.
        return;
    }
}

BOOL CPreviewView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // When zoomed in the wheel scrolls the sheet; with whole sheets in view it turns pages,
    // towards the user being forward.
    if (m_nZoomState != ZOOM_OUT)
        return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
    if (zDelta < 0)
        OnNextPage();
    else if (zDelta > 0)
        OnPrevPage();
    return TRUE;
}

void CPreviewView::keyPressEvent(QKeyEvent* event)
{
    // Close and zoom keys take the frame's command route, as the bar's buttons do. The arrow keys
    // move by 16 pixels, the same line step that UpdateLayout sets.
    switch (event->key()) {
    case Qt::Key_PageDown: OnNextPage(); return;
    case Qt::Key_PageUp: OnPrevPage(); return;
    case Qt::Key_Home: SetCurrentPage(m_pPreviewInfo->GetMinPage()); return;
    case Qt::Key_End: SetCurrentPage(m_pPreviewInfo->GetMaxPage()); return;
    case Qt::Key_Escape: m_pFrame->OnCommand(AFX_ID_PREVIEW_CLOSE); return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: m_pFrame->OnCommand(AFX_ID_PREVIEW_ZOOMIN); return;
    case Qt::Key_Minus: m_pFrame->OnCommand(AFX_ID_PREVIEW_ZOOMOUT); return;
    case Qt::Key_Left: OnScrollBy(CSize(-16, 0)); return;
    case Qt::Key_Right: OnScrollBy(CSize(16, 0)); return;
    case Qt::Key_Up: OnScrollBy(CSize(0, -16)); return;
    case Qt::Key_Down: OnScrollBy(CSize(0, 16)); return;
    default: CScrollView::keyPressEvent(event);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void CPreviewView::OnPreviewClose()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    // The printed view gets the chance to end its print job, with the same context and info that
    // OnBeginPrinting received. Hide is called from here only when that view is gone.
    if (CView* pPrintView = GetPrintView())
        pPrintView->OnEndPrintPreview(m_pPreviewDC.get(), m_pPreviewInfo.get(), CPoint(), this);
    else
        Hide();
}

void CPreviewView::OnPreviewPrint()
{
    // Kept in a local because this view may be deleted before the timer fires. The timer is tied
    // to the frame's widget, so it is dropped if that goes first.
    CFrameWnd* pFrame = m_pFrame;
    OnPreviewClose();
    // The print command runs once the preview has gone, on the view that was previewed.
    if (pFrame != nullptr)
        QTimer::singleShot(0, pFrame->GetSafeHwnd(), [pFrame] { pFrame->OnCommand(ID_FILE_PRINT); });
}

// Going past the end needs no test, as SetCurrentPage clamps to the last page.
void CPreviewView::OnNextPage() { SetCurrentPage(m_nCurrentPage + 1); }

void CPreviewView::OnPrevPage()
{
    // The page parameter is unsigned: one less than page 0 would wrap round and be clamped to the
    // last page.
    if (m_nCurrentPage > m_pPreviewInfo->GetMinPage())
        SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = m_nPages == 2 ? 1 : 2;
    UpdateLayout();
    ShowPageNumbers();
    // Refreshes at once, so the button's text changes with the click instead of at the next idle
    // pass.
    if (m_pFrame != nullptr)
        m_pFrame->OnIdleUpdateCmdUI();
}

void CPreviewView::OnZoomIn()
{
    // Without a mouse position the middle of the viewport is the point that stays in place.
    if (m_nZoomState != ZOOM_IN)
        SetZoomState(ZoomState(m_nZoomState + 1), CPoint(viewport()->width() / 2, viewport()->height() / 2));
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState != ZOOM_OUT)
        SetZoomState(ZoomState(m_nZoomState - 1), CPoint(viewport()->width() / 2, viewport()->height() / 2));
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    // Tests the last page in view: with pages 3 and 4 of 4 shown, 3 + 2 - 1 is not below 4 and the
    // command is disabled.
    pCmdUI->Enable(m_pPreviewInfo && m_nCurrentPage + GetPagesShown() - 1 < m_pPreviewInfo->GetMaxPage());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPreviewInfo && m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // The text names the mode a click would switch to, not the present one.
    pCmdUI->SetText(m_nPages == 1 ? "&Two Page" : "&One Page");
    // Two-page mode keeps the command enabled even for a single page, so that the user can leave
    // it.
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_pPreviewInfo &&
                   (m_pPreviewInfo->GetMaxPage() > m_pPreviewInfo->GetMinPage() || m_nPages > 1));
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_IN); }

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_OUT); }
