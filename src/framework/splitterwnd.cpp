/*
 * Divides a widget into a grid of at most 16 by 16 panes and places a child in each cell.
 * CreateStatic fixes the grid and must come first; CreateView then fills a cell, and RecalcLayout
 * turns ideal and minimum sizes into current ones and moves the children. Panes are not stored:
 * GetPane finds them by the control name of their identifier, and lookup, activation and layout
 * depend on that. Sizes set in between show at the next RecalcLayout, which a resize also runs.
 */
#include "framework/splitterwnd.h"

#include "framework/afxids.h"
#include "framework/createcontext.h"
#include "framework/framewnd.h"
#include "framework/runtimeclass.h"
#include "framework/view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// What the splitter's widget calls the mouse handlers with.
UINT ButtonFlags(const QMouseEvent* event)
{
    // buttons() tells which buttons are held, which also works for a move, where button() names
    // none.
    UINT nFlags = 0;
    if (event->buttons() & Qt::LeftButton)
        nFlags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        nFlags |= MK_RBUTTON;
    return nFlags;
}

} // namespace

CSplitterWnd::CSplitterWnd() : QWidget(nullptr), CWnd(this) {}

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(QWidget* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nRows > 16 || nCols < 1 || nCols > 16 || pParentWnd == nullptr)
        return FALSE;
    // Assigning fresh records also discards sizes set before this call.
    m_rowInfo.assign(size_t(nRows), CRowColInfo{});
    m_colInfo.assign(size_t(nCols), CRowColInfo{});
    setParent(pParentWnd);
    SetDlgCtrlID(int(nID));
    // In a frame the splitter becomes the client window; any other parent simply contains it.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(pParentWnd))
        pFrame->SetClientWindow(this);
    if (dwStyle & WS_VISIBLE)
        show();
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, CSize sizeInit,
                              CCreateContext* pContext)
{
    if (pViewClass == nullptr || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return FALSE;
    std::unique_ptr<CObject> pObject = pViewClass->CreateObject();
    // The class record may make an object that is no view; the smart pointer then destroys it on
    // return.
    auto* pView = dynamic_cast<CView*>(pObject.get());
    if (pView == nullptr)
        return FALSE;
    // From here the smart pointer no longer owns the view, so the failure branch has to delete it
    // itself.
    pObject.release();
    if (!pView->Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), sizeInit), this, UINT(IdFromRowCol(row, col)),
                       pContext)) {
        delete pView;
        return FALSE;
    }
    // The size belongs to the whole column and row, so the view created last in a column decides
    // its ideal width. The minimum sizes are left alone.
    m_colInfo[size_t(col)].nIdealSize = sizeInit.cx;
    m_rowInfo[size_t(row)].nIdealSize = sizeInit.cy;
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // at() throws for an index outside the grid, including a negative one, which becomes a huge
    // size_t.
    const CRowColInfo& info = m_rowInfo.at(size_t(row));
    cyCur = info.nCurSize;
    cyMin = info.nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    CRowColInfo& info = m_rowInfo.at(size_t(row));
    info.nIdealSize = cyIdeal;
    info.nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const CRowColInfo& info = m_colInfo.at(size_t(col));
    cxCur = info.nCurSize;
    cxMin = info.nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    CRowColInfo& info = m_colInfo.at(size_t(col));
    info.nIdealSize = cxIdeal;
    info.nMinSize = cxMin;
}

// Sixteen identifiers are set aside per row whatever the number of columns: row 1, column 2 is the
// first identifier plus 18. More than 16 columns would run into the next row.
int CSplitterWnd::IdFromRowCol(int row, int col) const { return int(AFX_IDW_PANE_FIRST) + row * 16 + col; }

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Only direct children count, because a splitter nested in a pane uses the same identifiers
    // for its own panes.
    return CWnd::FromHandle(findChild<QWidget*>(AfxControlName(IdFromRowCol(row, col)), Qt::FindDirectChildrenOnly));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col)
            if (pWnd != nullptr && GetPane(row, col) == pWnd) {
                // The outputs are optional and are written only when the pane is found.
                if (pRow)
                    *pRow = row;
                if (pCol)
                    *pCol = col;
                return TRUE;
            }
    return FALSE;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window that is passed in takes precedence over the row and column.
    CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (pPane == nullptr)
        return;
    auto* pView = dynamic_cast<CView*>(pPane);
    CFrameWnd* pFrame = GetParentFrame();
    if (pView != nullptr && pFrame != nullptr)
        pFrame->SetActiveView(pView);
    else
        pPane->GetSafeHwnd()->setFocus(Qt::OtherFocusReason);
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) const
{
    CWnd* pView = nullptr;
    if (CFrameWnd* pFrame = GetParentFrame())
        pView = pFrame->GetActiveView();
    // The frame's active view may lie outside this splitter. The child with the focus is tried
    // next, and it counts only if it is itself a pane.
    if (pView == nullptr || !IsChildPane(pView, pRow, pCol)) {
        pView = CWnd::FromHandle(focusWidget());
        if (pView == nullptr || !IsChildPane(pView, pRow, pCol))
            return nullptr;
    }
    return pView;
}

BOOL CSplitterWnd::CanActivateNext(BOOL) const { return GetRowCount() * GetColumnCount() > 1; }

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int row = 0;
    int col = 0;
    if (GetActivePane(&row, &col) == nullptr)
        return;
    const int nPanes = GetRowCount() * GetColumnCount();
    // Panes are numbered row by row and wrap around. In a grid of 2 by 3, row 1, column 2 is
    // number 5 and its successor is 0. Going back adds 5 rather than subtracting 1, so the
    // remainder cannot turn negative: 0 leads to 5.
    const int nNext = (row * GetColumnCount() + col + (bPrev ? nPanes - 1 : 1)) % nPanes;
    SetActivePane(nNext / GetColumnCount(), nNext % GetColumnCount());
}

namespace {
struct Extent {
    int nPos;
    int nSize;
};

// Every entry but the last gets its ideal size (none when it is below the minimum), as far as the space
// goes; the last one the rest. A gap follows every entry but the last.
std::vector<Extent> Lay(std::vector<int>& cur, const std::vector<int>& ideal, const std::vector<int>& minimum,
                        int nSpace, int nGap)
{
    // With a space of 500, a gap of 7 and an ideal size of 200 for the first of two entries, the
    // first lies at 0 with 200 and the last at 207 with 293.
    std::vector<Extent> extents(cur.size());
    int nLeft = std::max(nSpace, 0);
    int nPos = 0;
    for (size_t i = 0; i < cur.size(); ++i) {
        int nSize;
        if (i + 1 == cur.size())
            nSize = nLeft;
        else {
            // An entry whose ideal size is under its minimum collapses to 0 instead of being
            // raised to the minimum.
            nSize = ideal[i] < minimum[i] ? 0 : std::max(ideal[i], 0);
            nSize = std::min(nSize, nLeft);
            nLeft = std::max(nLeft - nSize - nGap, 0);
        }
        cur[i] = nSize;
        extents[i] = {nPos, nSize};
        // The gap is added even after a collapsed entry, and when the space has run out the later
        // entries get size 0 past the edge.
        nPos += nSize + nGap;
    }
    return extents;
}
} // namespace

void CSplitterWnd::RecalcLayout()
{
    auto layOut = [](std::vector<CRowColInfo>& infos, int nSpace, int nGap) {
        std::vector<int> cur(infos.size()), ideal(infos.size()), minimum(infos.size());
        for (size_t i = 0; i < infos.size(); ++i) {
            ideal[i] = infos[i].nIdealSize;
            minimum[i] = infos[i].nMinSize;
        }
        std::vector<Extent> extents = Lay(cur, ideal, minimum, nSpace, nGap);
        // Only the current size is written back. The ideal size survives, so a pane squeezed by a
        // small window regains its width when the window grows.
        for (size_t i = 0; i < infos.size(); ++i)
            infos[i].nCurSize = cur[i];
        return extents;
    };
    const std::vector<Extent> cols = layOut(m_colInfo, width(), m_cxSplitterGap);
    const std::vector<Extent> rows = layOut(m_rowInfo, height(), m_cySplitterGap);
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col)
            if (CWnd* pPane = GetPane(row, col)) {
                const Extent& x = cols[size_t(col)];
                const Extent& y = rows[size_t(row)];
                // The border is taken off on both sides: with a border of 2, an extent of 200
                // leaves 196 for the pane.
                pPane->GetSafeHwnd()->setGeometry(x.nPos + m_cxBorder, y.nPos + m_cyBorder,
                                                  std::max(x.nSize - 2 * m_cxBorder, 0),
                                                  std::max(y.nSize - 2 * m_cyBorder, 0));
            }
    update();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint) {}

void CSplitterWnd::OnMouseMove(UINT, CPoint) {}

void CSplitterWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout();
}

void CSplitterWnd::paintEvent(QPaintEvent*)
{
    // The gaps between the panes show the face of the splitter.
    QPainter painter(this);
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    // The whole area is filled; the child panes paint over it, so the colour stays visible in
    // gaps, borders and empty cells.
    painter.fillRect(rect(), QColor(GetRValue(crFace), GetGValue(crFace), GetBValue(crFace)));
}

void CSplitterWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        OnLButtonDown(ButtonFlags(event), {p.x(), p.y()});
    }
}

void CSplitterWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Unless mouse tracking is on, Qt sends moves only while a button is held.
    const QPoint p = event->position().toPoint();
    OnMouseMove(ButtonFlags(event), {p.x(), p.y()});
}
