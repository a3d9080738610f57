#include "rulersplitter.h"

#include "framework/afxids.h"
#include "framework/createcontext.h"
#include "framework/framewnd.h"
#include "rulercornerview.h"
#include "rulerview.h"

#include <algorithm>

namespace {
// The ruler's row height and column width, and the gap between the panes, with the rulers shown or not.
constexpr int kRulerSize = 16;
constexpr int kGapShown = 2;
constexpr int kGapHidden = 1;
} // namespace

CRulerSplitter::CRulerSplitter() : m_bRulersVisible(FALSE)
{
    m_cxSplitter = m_cySplitter = 0;
    m_cxBorderShare = m_cyBorderShare = 0;
    m_cxSplitterGap = m_cySplitterGap = kGapHidden;
}

CRulerSplitter::~CRulerSplitter() = default;

BOOL CRulerSplitter::CreateRulers(CFrameWnd* pParent, CCreateContext* pContext)
{
    if (pParent == nullptr || pContext == nullptr)
        return FALSE;
    if (!CreateStatic(pParent->GetClientParent(), 2, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!CreateView(0, 0, &CRulerCornerView::classCRulerCornerView, CSize(0, 0), pContext) ||
        !CreateView(0, 1, &CRulerView::classCRulerView, CSize(0, 0), pContext) ||
        !CreateView(1, 0, &CRulerView::classCRulerView, CSize(0, 0), pContext) ||
        !CreateView(1, 1, pContext->m_pNewViewClass, CSize(0, 0), pContext))
        return FALSE;
    // The rulers stay hidden until the sheet view shows them.
    SetColumnInfo(0, 0, 0);
    SetRowInfo(0, 0, 0);
    static_cast<CRulerView*>(GetPane(0, 1))->SetRulerType(1);
    static_cast<CRulerView*>(GetPane(1, 0))->SetRulerType(0);
    SetActivePane(1, 1);
    return TRUE;
}

void CRulerSplitter::ShowRulers(BOOL bShow, BOOL bSave)
{
    const int nSize = bShow ? kRulerSize : 0;
    // The vertical ruler's column is as wide as its widest number needs: a long sheet counts its inches or
    // centimetres in five digits and more.
    const int nColumn = bShow ? std::max(kRulerSize, m_nNumbersWidth) : 0;
    const int nGap = bShow ? kGapShown : kGapHidden;
    if (bSave)
        m_bRulersVisible = bShow;
    // Every update of the view comes here: the layout is made again only when it changes.
    if (m_colInfo[0].nIdealSize == nColumn && m_rowInfo[0].nIdealSize == nSize && m_cxSplitterGap == nGap)
        return;
    SetColumnInfo(0, nColumn, 0);
    SetRowInfo(0, nSize, 0);
    m_cxSplitterGap = m_cySplitterGap = nGap;
    RecalcLayout();
}

void CRulerSplitter::UpdateRulersInfo(RulerInfo stRulerInfo)
{
    if (auto* pRuler = dynamic_cast<CRulerView*>(GetPane(0, 1)))
        pRuler->UpdateRulersInfo(stRulerInfo);
    if (auto* pRuler = dynamic_cast<CRulerView*>(GetPane(1, 0))) {
        pRuler->UpdateRulersInfo(stRulerInfo);
        m_nNumbersWidth = pRuler->NumbersWidth();
    }
    const double z = stRulerInfo.fZoomFactor;
    const CSize size = stRulerInfo.sizeTotal;
    // Below 100 % (for a sheet of some size) the zoomed total falls short of the total.
    if ((long long)(size.cx * z) < size.cx || (long long)(size.cy * z) < size.cy)
        ShowRulers(FALSE, FALSE);
    else if (m_bRulersVisible)
        ShowRulers(TRUE, FALSE);
}

void CRulerSplitter::OnLButtonDown(UINT, CPoint) {}

void CRulerSplitter::OnMouseMove(UINT, CPoint) {}
