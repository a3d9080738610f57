#pragma once
// A ruler beside the sheet view: horizontal along the top (type 1) or vertical along the left (type 0),
// with an inch or centimetre scale that follows the sheet's zoom and scrolling, grey beside a page that is
// centred in a wider window, and an inverted strip that marks the mouse position.
//
// The ruler keeps only the last record the sheet view sent. A record for the ruler's own direction of
// movement redraws it at once over what it shows (no erase); any other record but a mouse position repaints
// it whole, which removes the marker.

#include "framework/view.h"
#include "rulerinfo.h"

class CRulerView : public CView {
    Q_OBJECT
public:
    CRulerView();
    ~CRulerView() override;

    static const CRuntimeClass classCRulerView;
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // Gives the keyboard back to the sheet view.
    void OnSetFocus(CWnd* pOldWnd) override;

    // The rulers' window class (the corner's too): the menu colour behind, no cursor of their own.
    static const char* RulerWindowClass();
    // A ruler or the corner that gets the keyboard gives it back to the sheet view, pane (1, 1).
    static void GiveFocusToSheet(CView* pPane);

    // The pixels that the vertical scale needs across for the widest number of the last record's sheet,
    // whole and clear of the ticks; 0 for the horizontal ruler, whose numbers stand along it.
    int NumbersWidth();

    // 1 horizontal, 0 vertical.
    void SetRulerType(int nRulerType = 1) { m_nRulerType = nRulerType; }
    void UpdateRulersInfo(RulerInfo stRulerInfo);

    int m_nRulerType = 1;
    CPoint m_ptScrollPos;
    // Where the marker strip is drawn now, in logical units.
    CPoint m_ptMarker;
    CSize m_sizeDocument;
    int m_nPageLeft = 0;
    int m_nPageRight = 0;
    int m_nPageCount = 0;
    float m_fZoomFactor = 1.0f;

protected:
    // The ruler font of the display unit, as both rulers draw with it.
    static void CreateRulerFont(CFont& font, int nHeight);
    // One pass of ticks every nStep units, nLength long, numbered in whole inches or centimetres.
    void DrawTicks(CDC* pDC, CRect rect, int nStep, int nLength, BOOL bShowNumbers);
    // Moves the marker to the mouse point pt (the sheet view's client pixels).
    void SetCursorMarker(CPoint pt);
};
