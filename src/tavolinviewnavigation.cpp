// The sheet view's navigation: the page commands, the current page with its status-bar pane, Move Page and
// its drag, the cursor, and what the view does when it is activated.
//
// The rulers and the current page follow the scroll bars' positions, whatever moved them: the scroll bars
// themselves, the wheel and touchpads, the keyboard, the drag and the page commands.

#include "tavolinview.h"

#include "framework/appoptions.h"
#include "framework/clientdc.h"
#include "framework/winapp.h"
#include "mainfrm.h"
#include "resource.h"
#include "store/labelstock.h"
#include "tavolindoc.h"

#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cstdlib>

void CTavolinView::AddNavigationCommands()
{
    AddCommand(ID_TOOLS_MOVE_PAGE, &CTavolinView::OnToolsMovePage);
    AddUpdateHandler(ID_TOOLS_MOVE_PAGE, &CTavolinView::OnUpdateToolsMovePage);
    AddCommand(ID_TOOLS_FIRST_PAGE, &CTavolinView::OnToolsFirstPage);
    AddUpdateHandler(ID_TOOLS_FIRST_PAGE, &CTavolinView::OnUpdateToolsFirstPage);
    AddCommand(ID_TOOLS_PREV_PAGE, &CTavolinView::OnToolsPrevPage);
    AddUpdateHandler(ID_TOOLS_PREV_PAGE, &CTavolinView::OnUpdateToolsPrevPage);
    AddCommand(ID_TOOLS_NEXT_PAGE, &CTavolinView::OnToolsNextPage);
    AddUpdateHandler(ID_TOOLS_NEXT_PAGE, &CTavolinView::OnUpdateToolsNextPage);
    AddCommand(ID_TOOLS_END_PAGE, &CTavolinView::OnToolsEndPage);
    AddUpdateHandler(ID_TOOLS_END_PAGE, &CTavolinView::OnUpdateToolsEndPage);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int nPos) { OnVerticalPositionChanged(nPos); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnHorizontalPositionChanged(); });
}

int CTavolinView::PageCount() const
{
    const CTavolinDoc* pDoc = GetDocument();
    return pDoc ? pDoc->m_LabelStock.GetPageCount(int(pDoc->m_BarCodeList.size())) : 0;
}

long long CTavolinView::PageTopPixel(CDC& dc, long long nPage) const
{
    const CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr || nPage <= 1)
        return 0;
    // Where the drawing puts the page: its logical top, zoomed and truncated, through the window's own
    // mapping. A page height in whole pixels would drift a page in every few thousand.
    const double dTop = double(GetLabelStock().GetPageSize(CAppOptions::Get().GetUserInch()).cy) * double(nPage - 1) *
                        double(pDoc->m_fZoomFactor);
    CPoint pt(0, -int(std::clamp(dTop, 0.0, double(INT_MAX))));
    dc.LPtoDP(&pt);
    return std::abs((long long)pt.y);
}

int CTavolinView::PageAtPosition(int nPos)
{
    const int P = PageCount();
    if (P <= 1 || nPos <= 0)
        return 1;
    CWindowDC dc(this);
    dc.SetMapMode(MapMode());
    // The last page whose top is at or above the window's top.
    int nLow = 1, nHigh = P;
    while (nLow < nHigh) {
        const int nMid = nLow + (nHigh - nLow + 1) / 2;
        if (PageTopPixel(dc, nMid) <= nPos)
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    return nLow;
}

bool CTavolinView::HasPageHeight() const
{
    const CTavolinDoc* pDoc = GetDocument();
    return pDoc != nullptr && (long long)(GetLabelStock().GetPageSize(FALSE).cy * double(pDoc->m_fZoomFactor)) > 0;
}

void CTavolinView::UpdateCurrentPage(int nPos)
{
    const int P = PageCount();
    // A paper without a size has all its pages at the top of the sheet: the page commands alone tell
    // them apart.
    if (nPos <= 0)
        m_nCurPage = 1;
    else if (HasPageHeight())
        m_nCurPage = PageAtPosition(nPos);
    m_nCurPage = std::clamp(m_nCurPage, 1, std::max(P, 1));
}

void CTavolinView::UpdateScrollSteps()
{
    const CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    // Down the sheet, a page step of the window and a line of one label row (or of a tenth of the window
    // when a row is taller): steps that grew with the sheet would skip most of a long one. Across, the
    // sheet is one page wide and keeps the steps of its width.
    const double dRow = GetLabelStock().GetVerPitch(CAppOptions::Get().GetUserInch()) * double(pDoc->m_fZoomFactor);
    CSize row(0, int(std::clamp(dRow, 0.0, double(INT_MAX))));
    {
        CWindowDC dc(this);
        dc.SetMapMode(MapMode());
        dc.LPtoDP(&row);
    }
    m_pageDev.cy = std::max(viewport()->height(), 1);
    m_lineDev.cy = std::clamp(std::abs(row.cy), 1, std::max(m_pageDev.cy / 10, 1));
    UpdateBars();
}

void CTavolinView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    UpdateScrollSteps();
}

BOOL CTavolinView::IsActiveView() const
{
    CMainFrame* pFrame = CMainFrame::Get();
    return pFrame != nullptr && pFrame->GetActiveViewOfChild() == this;
}

void CTavolinView::UpdatePageIndicator()
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->SetPaneText(ID_INDICATOR_PAGE,
                            "Page: " + std::to_string(m_nCurPage) + "/" + std::to_string(PageCount()));
}

void CTavolinView::OnVerticalPositionChanged(int nPos)
{
    UpdateRulersInfo(1, GetScrollPosition(), CPoint(0, 0));
    Invalidate(TRUE);
    if (m_bPageCommand)
        return;
    UpdateCurrentPage(nPos);
    // A window in the background keeps its page to itself; the pane is the active window's.
    if (IsActiveView())
        UpdatePageIndicator();
}

void CTavolinView::OnHorizontalPositionChanged()
{
    UpdateRulersInfo(2, GetScrollPosition(), CPoint(0, 0));
    Invalidate(TRUE);
}

// ---------------------------------------------------------------------------------------------------------
// The page commands

void CTavolinView::GoToPage(int nPage, bool bEnd)
{
    const int P = PageCount();
    nPage = std::clamp(nPage, 1, std::max(P, 1));
    long long nPos = GetScrollLimit(SB_VERT);
    if (!bEnd) {
        CWindowDC dc(this);
        dc.SetMapMode(MapMode());
        nPos = PageTopPixel(dc, nPage);
    }
    // The page shown is the page at the window's top once the scroll bar has taken the position (the last
    // pages of a sheet may never reach the top); only on a paper without a size is it the page asked for.
    m_bPageCommand = TRUE;
    SetScrollPos(SB_VERT, int(std::min<long long>(nPos, INT_MAX)));
    m_bPageCommand = FALSE;
    if (HasPageHeight())
        UpdateCurrentPage(GetScrollPos(SB_VERT));
    else
        m_nCurPage = nPage;
    UpdatePageIndicator();
    Invalidate(TRUE);
}

void CTavolinView::OnToolsFirstPage() { GoToPage(1); }

void CTavolinView::OnToolsPrevPage() { GoToPage(m_nCurPage - 1); }

void CTavolinView::OnToolsNextPage() { GoToPage(m_nCurPage + 1); }

void CTavolinView::OnToolsEndPage() { GoToPage(PageCount(), true); }

bool CTavolinView::HasPagesBelow()
{
    if (m_nCurPage >= PageCount())
        return false;
    // At the end of the scroll range the pages below the current one are all in the window already.
    return !HasPageHeight() || GetScrollPos(SB_VERT) < GetScrollLimit(SB_VERT);
}

void CTavolinView::OnUpdateToolsFirstPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage > 1); }

void CTavolinView::OnUpdateToolsPrevPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage > 1); }

void CTavolinView::OnUpdateToolsNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPagesBelow()); }

void CTavolinView::OnUpdateToolsEndPage(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPagesBelow()); }

// ---------------------------------------------------------------------------------------------------------
// Move Page, the mouse and the cursor

void CTavolinView::OnToolsMovePage() { m_bMovePage = !m_bMovePage; }

void CTavolinView::OnUpdateToolsMovePage(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bMovePage ? 1 : 0); }

BOOL CTavolinView::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (m_bMovePage)
        SetCursor(CWinApp::LoadCursor(IDC_HAND));
    else if (nHitTest == HTHSCROLL || nHitTest == HTVSCROLL)
        SetCursor(CWinApp::LoadStandardCursor(IDC_ARROW));
    else
        SetCursor(CWinApp::LoadStandardCursor(IDC_CROSS));
    return TRUE;
}

void CTavolinView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bDragPage = m_bMovePage;
    if (m_bMovePage) {
        m_ptScrollStart = GetDeviceScrollPosition();
        m_ptMouseStart = point;
    }
    CScrollView::OnLButtonDown(nFlags, point);
}

void CTavolinView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragPage = FALSE;
    CScrollView::OnLButtonUp(nFlags, point);
}

void CTavolinView::OnMouseMove(UINT nFlags, CPoint point)
{
    // Only a press in this view starts a drag: a button held since elsewhere has no start to drag from.
    if ((nFlags & MK_LBUTTON) && m_bMovePage && m_bDragPage) {
        // The rulers, the current page and the repaint follow the positions.
        SetScrollPos(SB_VERT, int(std::clamp<long long>((long long)m_ptScrollStart.y + m_ptMouseStart.y - point.y,
                                                        INT_MIN, INT_MAX)));
        if (GetPageOrigin().x <= 0)
            SetScrollPos(SB_HORZ, int(std::clamp<long long>((long long)m_ptScrollStart.x + m_ptMouseStart.x - point.x,
                                                            INT_MIN, INT_MAX)));
    } else {
        UpdateRulersInfo(3, GetScrollPosition(), point);
    }
    CScrollView::OnMouseMove(nFlags, point);
}

// ---------------------------------------------------------------------------------------------------------
// Activation

void CTavolinView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate) {
        if (CTavolinDoc* pDoc = GetDocument()) {
            pDoc->SyncValueSourceControls();
            pDoc->UpdateBarsFromDoc();
            pDoc->UpdateStatusBar();
        }
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
