/*
 * Converts a document's logical size to pixels and runs the two scroll bars from it.
 * SetScrollSizes stores the pixel sizes, and UpdateBars combines them with the viewport's size,
 * then and after each OnSize. The scroll position is kept nowhere but in the bars: the getters
 * read it there, scroll notifications and the wheel change it through MoveBar, and OnPrepareDC
 * turns it into the viewport origin for drawing.
 */
#include "framework/scrollview.h"

#include "framework/clientdc.h"

#include <QApplication>
#include <QScrollBar>

#include <climits>
#include <cstdlib>

const CSize CScrollView::sizeDefault(0, 0);

CScrollView::CScrollView(QWidget* parent) : CView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CScrollView::~CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage, const CSize& sizeLine)
{
    const int nOldMapMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    {
        // The sizes go through the screen's mapping as points; y comes out negative in the upward modes.
        CWindowDC dc(this);
        // The mode must be set before the conversions, which depend on it.
        dc.SetMapMode(m_nMapMode);
        CPoint total(m_totalLog.cx, m_totalLog.cy);
        CPoint page(sizePage.cx, sizePage.cy);
        CPoint line(sizeLine.cx, sizeLine.cy);
        dc.LPtoDP(&total);
        dc.LPtoDP(&page);
        dc.LPtoDP(&line);
        m_totalDev = {std::abs(total.x), std::abs(total.y)};
        m_pageDev = {std::abs(page.x), std::abs(page.y)};
        m_lineDev = {std::abs(line.x), std::abs(line.y)};
    }
    // A step that is zero in pixels gets its default. The page comes first because the line is
    // derived from it: a total of 2000 gives a page of 200 and a line of 20. Without given steps,
    // a total below 100 leaves the line at 0, which UpdateBars raises to 1.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    UpdateBars();
    // The bars cover a change of size, but a new mapping mode changes the scale of everything
    // already drawn.
    if (nOldMapMode != m_nMapMode)
        Invalidate(TRUE);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage, CSize& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::UpdateBars()
{
    // The client size becomes the bars' own page step, which sets the length of the thumb. The
    // distance of a page scroll is m_pageDev, applied in OnHScroll and OnVScroll.
    const QSize client = viewport()->size();
    QScrollBar* pH = horizontalScrollBar();
    QScrollBar* pV = verticalScrollBar();
    // Setting a range lays the scroll area out again, which may show or hide the other bar and call this
    // once more with the new client size.
    pH->setPageStep(std::max(client.width(), 1));
    pH->setSingleStep(std::max(m_lineDev.cx, 1));
    // A total of 2000 in a client width of 800 gives positions 0 to 1200. When everything fits,
    // the maximum is 0 and the bar hides under the as-needed policy.
    pH->setRange(0, std::max(0, m_totalDev.cx - client.width()));
    pV->setPageStep(std::max(client.height(), 1));
    pV->setSingleStep(std::max(m_lineDev.cy, 1));
    pV->setRange(0, std::max(0, m_totalDev.cy - client.height()));
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint pt = GetDeviceScrollPosition();
    // In MM_TEXT a logical unit is one pixel, so no conversion is needed.
    if (m_nMapMode != MM_TEXT) {
        CWindowDC dc(const_cast<CScrollView*>(this));
        dc.SetMapMode(m_nMapMode);
        dc.DPtoLP(&pt);
    }
    return pt;
}

void CScrollView::ScrollToPosition(CPoint pt)
{
    if (m_nMapMode != MM_TEXT) {
        CWindowDC dc(this);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&pt);
    }
    ScrollToDevicePosition(pt);
}

void CScrollView::ScrollToDevicePosition(CPoint ptDev)
{
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
}

int CScrollView::GetScrollPos(int nBar) const
{
    // Any value other than SB_VERT means the horizontal bar, here and in the next two methods.
    return nBar == SB_VERT ? verticalScrollBar()->value() : horizontalScrollBar()->value();
}

int CScrollView::SetScrollPos(int nBar, int nPos, BOOL)
{
    QScrollBar* pBar = nBar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
    const int nPrevious = pBar->value();
    pBar->setValue(nPos);
    return nPrevious;
}

int CScrollView::GetScrollLimit(int nBar) const
{
    return nBar == SB_VERT ? verticalScrollBar()->maximum() : horizontalScrollBar()->maximum();
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const int xOrig = GetScrollPos(SB_HORZ);
    const int yOrig = GetScrollPos(SB_VERT);
    // The sum is made in 64 bits so that a huge offset cannot overflow before it is clamped. From
    // 1150 with a limit of 1200, a scroll by 100 ends at 1200 and answers TRUE; the same call
    // again answers FALSE. Without bDoScroll the answer is the same but the bars stay put.
    const int x = int(std::clamp<long long>((long long)xOrig + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ)));
    const int y = int(std::clamp<long long>((long long)yOrig + sizeScroll.cy, 0, GetScrollLimit(SB_VERT)));
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        SetScrollPos(SB_HORZ, x);
        SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    CPoint ptVpOrg(0, 0);
    if (!pDC->IsPrinting()) {
        const CPoint ptDev = GetDeviceScrollPosition();
        // At scroll position 300 the origin is -300, so document pixel 300 falls on the window's
        // edge. A printing context keeps the origin at 0, independent of what the window shows.
        ptVpOrg = {-ptDev.x, -ptDev.y};
    }
    pDC->SetViewportOrg(ptVpOrg);
    CView::OnPrepareDC(pDC, pInfo);
}

int CScrollView::ScrollTarget(QScrollBar* pBar, UINT nSBCode, UINT nPos, int nLine, int nPage) const
{
    const long long nNow = pBar->value();
    long long nTarget = nNow;
    switch (nSBCode) {
    case SB_TOP: nTarget = 0; break;
    // Stands for the end of the range; the clamp below brings it down to the bar's maximum.
    case SB_BOTTOM: nTarget = INT_MAX; break;
    case SB_LINEUP: nTarget = nNow - nLine; break;
    case SB_LINEDOWN: nTarget = nNow + nLine; break;
    case SB_PAGEUP: nTarget = nNow - nPage; break;
    case SB_PAGEDOWN: nTarget = nNow + nPage; break;
    case SB_THUMBTRACK:
    // The cast through int restores the sign of a position that was passed as unsigned. An unknown
    // code keeps the current position.
    case SB_THUMBPOSITION: nTarget = (long long)int(nPos); break;
    default: break;
    }
    return int(std::clamp<long long>(nTarget, pBar->minimum(), pBar->maximum()));
}

void CScrollView::MoveBar(QScrollBar* pBar, int nTarget)
{
    // Inside the scroll bar's own action the bar takes the position when the notification returns;
    // otherwise the view moves now.
    if (pBar == m_pScrollActionBar)
        pBar->setSliderPosition(nTarget);
    else
        pBar->setValue(nTarget);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, QScrollBar*)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    QScrollBar* pBar = horizontalScrollBar();
    MoveBar(pBar, ScrollTarget(pBar, nSBCode, nPos, m_lineDev.cx, m_pageDev.cx));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, QScrollBar*)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    QScrollBar* pBar = verticalScrollBar();
    MoveBar(pBar, ScrollTarget(pBar, nSBCode, nPos, m_lineDev.cy, m_pageDev.cy));
}

BOOL CScrollView::WheelScroll(QScrollBar* pBar, int nLine, short zDelta, int& nRemainder, bool bVertical)
{
    // Lines in 120ths of a notch add up, so that a touchpad's small deltas scroll too.
    const long long nSum = (long long)zDelta * QApplication::wheelScrollLines() + nRemainder;
    // At three lines per notch a delta of 30 gives 90, no line yet; the next 30 makes 180, one
    // line with 60 carried over. Division truncates toward zero, so the remainder keeps its sign
    // and both directions behave alike.
    const long long nLines = nSum / WHEEL_DELTA;
    nRemainder = int(nSum % WHEEL_DELTA);
    if (nLines == 0)
        return FALSE;
    // A positive delta moves toward the start: from 100, three lines of 20 lead to 40.
    const long long nTarget =
        std::clamp<long long>(pBar->value() - nLines * nLine, pBar->minimum(), pBar->maximum());
    if (nTarget == pBar->value())
        return FALSE;
    // The move goes through the scroll handler, so a class that overrides it sees wheel scrolling
    // as well.
    if (bVertical)
        OnVScroll(SB_THUMBPOSITION, UINT(nTarget), pBar);
    else
        OnHScroll(SB_THUMBPOSITION, UINT(nTarget), pBar);
    return TRUE;
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    const bool bVertical = verticalScrollBar()->maximum() > 0;
    const bool bHorizontal = horizontalScrollBar()->maximum() > 0;
    // The vertical bar takes the wheel whenever it has a range, even if it is already at its end.
    if (bVertical)
        return WheelScroll(verticalScrollBar(), std::max(m_lineDev.cy, 1), zDelta, m_nWheelRemainderV, true);
    if (bHorizontal)
        return WheelScroll(horizontalScrollBar(), std::max(m_lineDev.cx, 1), zDelta, m_nWheelRemainderH, false);
    return FALSE;
}

void CScrollView::OnMouseHWheel(UINT, short zDelta, CPoint)
{
    // A positive horizontal delta means right, but WheelScroll subtracts, hence the changed sign.
    if (horizontalScrollBar()->maximum() > 0)
        WheelScroll(horizontalScrollBar(), std::max(m_lineDev.cx, 1), short(-zDelta), m_nWheelRemainderH, false);
}
