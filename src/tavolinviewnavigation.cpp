// The sheet view's navigation: the page commands, the current page with its status-bar pane, Move Page and
// its drag, the cursor, and what the view does when it is activated.
//
// The rulers and the current page follow the scroll bars' positions, whatever moved them: the scroll bars
// themselves, the wheel and touchpads, the keyboard, the drag and the page commands.

#include "tavolinview.h"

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

int CTavolinView::PageHeightPixels()
{
    const CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return 0;
    // In 0.01 mm whatever the unit shown, so that inches and centimetres find the same page.
    const long long nHeight = (long long)(pDoc->m_LabelStock.GetPageSize(FALSE).cy * double(pDoc->m_fZoomFactor));
    CSize size(0, int(std::clamp<long long>(nHeight, 0, INT_MAX)));
    CWindowDC dc(this);
    dc.SetMapMode(MM_HIMETRIC);
    dc.LPtoDP(&size);
    return std::abs(size.cy);
}

void CTavolinView::UpdateCurrentPage(int nPos)
{
    const int P = PageCount();
    const int hP = PageHeightPixels();
    // A paper without a size has all its pages at the top of the sheet.
    if (nPos <= 0 || hP <= 0)
        m_nCurPage = 1;
    else if (m_nCurPage < P)
        m_nCurPage = nPos / hP + 1;
    // Once at the last page it stays there until the top is reached or a page command moves it.
    m_nCurPage = std::clamp(m_nCurPage, 1, std::max(P, 1));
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

void CTavolinView::GoToPage(int nPage)
{
    m_nCurPage = std::clamp(nPage, 1, std::max(PageCount(), 1));
    const long long nPos = (long long)(m_nCurPage - 1) * PageHeightPixels();
    m_bPageCommand = TRUE;
    SetScrollPos(SB_VERT, int(std::min<long long>(nPos, INT_MAX)));
    m_bPageCommand = FALSE;
    UpdatePageIndicator();
    Invalidate(TRUE);
}

void CTavolinView::OnToolsFirstPage() { GoToPage(1); }

void CTavolinView::OnToolsPrevPage() { GoToPage(m_nCurPage - 1); }

void CTavolinView::OnToolsNextPage() { GoToPage(m_nCurPage + 1); }

void CTavolinView::OnToolsEndPage()
{
    m_nCurPage = std::max(PageCount(), 1);
    m_bPageCommand = TRUE;
    SetScrollPos(SB_VERT, GetScrollLimit(SB_VERT));
    m_bPageCommand = FALSE;
    UpdatePageIndicator();
    Invalidate(TRUE);
}

void CTavolinView::OnUpdateToolsFirstPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage > 1); }

void CTavolinView::OnUpdateToolsPrevPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage > 1); }

void CTavolinView::OnUpdateToolsNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage < PageCount()); }

void CTavolinView::OnUpdateToolsEndPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurPage < PageCount()); }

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
