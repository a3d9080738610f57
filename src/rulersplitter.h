#pragma once
// The child frame's client window: a static splitter of 2 x 2 panes that cannot be moved with the mouse.
// Pane (0, 0) is an empty corner, (0, 1) the horizontal ruler, (1, 0) the vertical ruler and (1, 1) the
// sheet view. The rulers' row and column are 16 pixels when shown (the column wider where the sheet's
// numbers need it) and 0 when hidden, with gaps of 2 and 1 pixels between the panes; below 100 % zoom the rulers hide and they come back at 100 % or more.

#include "framework/splitterwnd.h"
#include "rulerinfo.h"

class CFrameWnd;
struct CCreateContext;

class CRulerSplitter : public CSplitterWnd {
    Q_OBJECT
public:
    CRulerSplitter();
    ~CRulerSplitter() override;

    // The four panes in pParent, the sheet view of the context's view class; FALSE when one cannot be made.
    BOOL CreateRulers(CFrameWnd* pParent, CCreateContext* pContext);
    // With bSave, whether the rulers are wanted is remembered.
    void ShowRulers(BOOL bShow, BOOL bSave = TRUE);
    // Both rulers take the record; then the rulers hide below 100 % zoom and show again when wanted.
    void UpdateRulersInfo(RulerInfo stRulerInfo);

    // The splitter cannot be moved.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

    // The rulers are wanted.
    BOOL m_bRulersVisible;

private:
    // What the vertical ruler's widest number needs across, in pixels.
    int m_nNumbersWidth = 0;
};
