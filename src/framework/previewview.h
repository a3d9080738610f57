#pragma once
// Print preview: the pages of a view as its printer would print them, shown in the main frame in place of
// the document windows, with the preview's bar of commands above them: Print..., Next Page, Prev Page,
// One Page / Two Page, Zoom In, Zoom Out and Close (AFX_ID_PREVIEW_...). The keyboard has Page Down and
// Page Up for the pages, Home and End, + and - for the zoom, the arrows to scroll, and Escape to close; a
// click on a page zooms in there, and at the closest zoom a click zooms out again.
//
// Each page is drawn by the printed view's OnPrepareDC and OnPrint into a picture of the whole sheet: a
// context whose output is the picture and whose attributes (mapping, fonts, metrics) are the printer's, its
// output resolution the picture's. At the printer's own resolution the picture is what the printer prints.
// The preview draws only the pages it shows.

#include "framework/scrollview.h"
#include "platform/dc.h"

#include <QImage>
#include <QPointer>

#include <map>
#include <memory>

class CFrameWnd;
struct CPrintInfo;
struct CPrintPreviewState;
class QPushButton;

class CPreviewView : public CScrollView {
    Q_OBJECT
public:
    enum ZoomState { ZOOM_OUT, ZOOM_MIDDLE, ZOOM_IN };

    CPreviewView();
    ~CPreviewView() override;

    // Prepares the preview of pPrintView's pages: its OnPreparePrinting (as a preview) and OnBeginPrinting.
    // FALSE when the view refuses or there is no printer.
    BOOL SetPrintView(CView* pPrintView);
    // Takes over the frame with the preview window (the bar and this view) until Hide.
    void Show(CFrameWnd* pFrame);
    // Gives the frame back; the window goes at the next turn of the event loop.
    void Hide();

    // The sheet of page nPage as printed, white, at nDpi pixels per inch.
    QImage RenderPage(UINT nPage, int nDpi);

    UINT GetCurrentPage() const { return m_nCurrentPage; }
    UINT GetPagesShown() const;
    ZoomState GetZoomState() const { return m_nZoomState; }
    CView* GetPrintView() const;
    CPrintInfo* GetPreviewInfo() const { return m_pPreviewInfo.get(); }
    // The picture resolution of the current zoom.
    int GetDisplayDpi() const;

    // The commands of the bar.
    void OnPreviewClose();
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    void OnUpdateNextPage(CCmdUI* pCmdUI);
    void OnUpdatePrevPage(CCmdUI* pCmdUI);
    void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);

    void OnDraw(CDC* pDC) override;
    // The drawing covers every pixel.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnSize(UINT nType, int cx, int cy) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The current page becomes nPage (held to the pages there are).
    void SetCurrentPage(UINT nPage);
    // The new zoom, keeping the sheet point under ptClient (client pixels) where it was.
    void SetZoomState(ZoomState nState, CPoint ptClient);
    int FitDpi() const;
    // Where page i of those shown lies, in pixels of the whole preview (scrolling not applied).
    QRect PageRect(UINT i) const;
    QSize SheetPixels(int nDpi) const;
    void UpdateLayout();
    void ShowPageNumbers();
    void OnPrintViewGone();
    QWidget* MakeBar();

    QPointer<QAbstractScrollArea> m_pPrintView;
    std::unique_ptr<CPrintInfo> m_pPreviewInfo;
    // The printer's metrics, which the printed view draws with.
    DeviceCaps m_printerCaps;
    // A context on the printer's metrics that only measures, for the calls that draw no page.
    std::unique_ptr<CDC> m_pPreviewDC;
    UINT m_nCurrentPage = 1;
    UINT m_nPages = 1;
    ZoomState m_nZoomState = ZOOM_OUT;
    // The pictures of the pages shown, by page, at m_nCacheDpi.
    std::map<UINT, QImage> m_cache;
    int m_nCacheDpi = 0;

    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<CPrintPreviewState> m_pState;
    QPointer<QWidget> m_pWindow;
    bool m_bClosing = false;
};
