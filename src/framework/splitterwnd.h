#pragma once
// A static splitter: a grid of panes made once, each pane a window of its own (usually a view), laid out
// by the ideal sizes of its rows and columns with a gap between neighbours. The last row and the last
// column take what is left.
//
// Sizes are pixels. A row or column whose ideal size is below its minimum is not shown (size 0). Pane
// (row, col) has the control id IdFromRowCol(row, col) = AFX_IDW_PANE_FIRST + row * 16 + col. Made inside a
// frame, the splitter is the frame's client window and its panes are the frame's views.
//
// The bars between panes are not dragged: the mouse handlers do nothing.

#include "framework/afxids.h"
#include "framework/wnd.h"

#include <QWidget>
#include <vector>

struct CCreateContext;
struct CRuntimeClass;

class CSplitterWnd : public QWidget, public CWnd {
    Q_OBJECT
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // nRows x nCols panes (each 1 to 16) in pParentWnd; FALSE for sizes out of range.
    virtual BOOL CreateStatic(QWidget* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // A window of pViewClass in the pane, attached to the context's document; sizeInit becomes the ideal
    // width of the column and height of the row. FALSE when the class cannot be made.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, CSize sizeInit,
                            CCreateContext* pContext);

    int GetRowCount() const { return int(m_rowInfo.size()); }
    int GetColumnCount() const { return int(m_colInfo.size()); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    int IdFromRowCol(int row, int col) const;
    // The window of the pane, or null.
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const;
    // The pane's view becomes its frame's active view (another window takes the focus).
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
    // The frame's active view when it is a pane of this splitter, else the pane with the focus; null when
    // neither.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) const;
    // The keyboard's way from pane to pane (F6, Shift+F6).
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE) const;
    virtual void ActivateNext(BOOL bPrev = FALSE);

    // Lays the panes out for the current size and the row and column sizes.
    virtual void RecalcLayout();

    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    struct CRowColInfo {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };

    // The bars' width and height, the share of the border on either side of a bar, the gap between two
    // panes and the border around each pane.
    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorderShare = 1;
    int m_cyBorderShare = 1;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    int m_cxBorder = 0;
    int m_cyBorder = 0;
    std::vector<CRowColInfo> m_rowInfo;
    std::vector<CRowColInfo> m_colInfo;
};
