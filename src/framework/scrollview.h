#pragma once
// A view whose document is larger than its window: it has a total size in a mapping mode, scroll bars
// that appear when the window is smaller than that size, and a scroll position.
//
// Positions. GetScrollPosition answers the logical point at the window's top-left corner: in the mapping
// modes with y upward (MM_HIENGLISH, MM_HIMETRIC, ...) its y is 0 at the top and negative below it.
// GetDeviceScrollPosition answers the same in pixels, positive downward. OnPrepareDC sets the mapping mode
// and puts the viewport origin at minus the device scroll position, so OnDraw draws in logical units of the
// whole document whatever part is shown; the document is not centred in a larger window.
//
// Steps. The scroll bars' line and page steps are those given to SetScrollSizes, in logical units; the
// defaults (sizeDefault) are a tenth of the total size for a page and a tenth of a page for a line, in
// pixels. The wheel scrolls by lines (the desktop's lines per notch), and touchpads in fractions of a notch
// that add up.

#include "framework/view.h"

class CScrollView : public CView {
    Q_OBJECT
public:
    explicit CScrollView(QWidget* parent = nullptr);
    ~CScrollView() override;

    static const CSize sizeDefault;

    // The total size (positive), page and line steps in logical units of nMapMode.
    void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                        const CSize& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage, CSize& sizeLine) const;

    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Held to the scroll range; notifies nothing.
    void ScrollToPosition(CPoint pt);
    void ScrollToDevicePosition(CPoint ptDev);
    // nBar SB_HORZ or SB_VERT, in pixels.
    int GetScrollPos(int nBar) const;
    // Held to the scroll range; notifies nothing. Answers the previous position.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    // The largest position of the bar.
    int GetScrollLimit(int nBar) const;
    // Moves by sizeScroll pixels within the range; FALSE when nothing moved.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // The framework's move the view as the notification says.
    void OnHScroll(UINT nSBCode, UINT nPos, QScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, QScrollBar* pScrollBar) override;
    // The framework's scroll by the wheel's lines (see above), through OnVScroll (OnHScroll when there is
    // only a horizontal scroll bar) with SB_THUMBPOSITION and the new position.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnSize(UINT nType, int cx, int cy) override;

protected:
    // The scroll bars' ranges and steps for the window's size.
    void UpdateBars();

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;

private:
    // The position that a notification asks for, for the bar that is moving.
    int ScrollTarget(QScrollBar* pBar, UINT nSBCode, UINT nPos, int nLine, int nPage) const;
    void MoveBar(QScrollBar* pBar, int nTarget);
    BOOL WheelScroll(QScrollBar* pBar, int nLine, short zDelta, int& nRemainder, bool bVertical);
    int m_nWheelRemainderV = 0;
    int m_nWheelRemainderH = 0;
};
