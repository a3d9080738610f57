#pragma once
// The sheet view: every page of the document's label stock stacked from top to bottom, grey around and
// between the pages with black shadows, the dotted grid of label cells, and each label drawn by its own
// symbology object. One drawing serves the screen and the printer (CDC::IsPrinting tells them apart); the
// page and cell geometry here is the one every other part of the program uses.
//
// Units: logical units of the display unit, 0.001 inch (MM_HIENGLISH) or 0.01 mm (MM_HIMETRIC), y upward,
// so everything below the top of the sheet has a negative y. "Zoomed" is multiplied by the document's zoom
// and truncated toward zero.
//
// A paint draws only the pages, cells, grid lines and labels that the exposed area touches: a sheet of a
// thousand pages paints as fast as one of a single page, and the pixels are those of drawing everything.
//
// Printing (tavolinviewprint.cpp). The printer and the print preview draw the same sheet at zoom 1 without
// the grey surround, placed from the paper's corner (the printer's unprintable margins taken off its
// device's origin) and moved by the printer adjustment of the options, with the grid only when "PrintGrid"
// is set; page n of a job is the n-th page band of the sheet, cut out by the page. The view prints on a
// printer of its own: copies of the application's printer with the stock's paper, renewed at every update
// of the document and replaced by its print and print-setup dialogs. Export and Copy to Clipboard give the first label as a black-and-white
// picture of the label cell's size in screen pixels.

#include "framework/scrollview.h"
#include "platform/dc.h"
#include "platform/image.h"
#include "platform/printers.h"

#include <QImage>

#include <string>

class CChildFrame;
class CLabelStock;
class CPrintDialog;
struct CPrintInfo;
class QPrinter;
class CTavolinDoc;

class CTavolinView : public CScrollView {
    Q_OBJECT
public:
    CTavolinView();
    ~CTavolinView() override;

    static const CRuntimeClass classCTavolinView;
    const CRuntimeClass* GetRuntimeClass() const override;

    // The attached document, which is a CTavolinDoc; null once the view has left it.
    CTavolinDoc* GetDocument() const;
    CLabelStock& GetLabelStock() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Links the view to its frame, shows the rulers and takes the document's sizes.
    void OnInitialUpdate() override;
    // The sheet's size and scroll sizes, the rulers' record, a repaint: no drawing.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // ---- navigation: the page commands, the current page and its pane, Move Page and its drag
    void OnToolsMovePage();
    void OnUpdateToolsMovePage(CCmdUI* pCmdUI);
    void OnToolsFirstPage();
    void OnUpdateToolsFirstPage(CCmdUI* pCmdUI);
    void OnToolsPrevPage();
    void OnUpdateToolsPrevPage(CCmdUI* pCmdUI);
    void OnToolsNextPage();
    void OnUpdateToolsNextPage(CCmdUI* pCmdUI);
    void OnToolsEndPage();
    void OnUpdateToolsEndPage(CCmdUI* pCmdUI);
    // "Page: %d/%d" with the current page and the page count, in the status bar's page pane.
    void UpdatePageIndicator();
    // The hand in Move Page mode, the arrow over the scroll bars, the cross-hair over the sheet.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    // Drags the sheet in Move Page mode; otherwise the rulers' markers follow the mouse.
    void OnMouseMove(UINT nFlags, CPoint point) override;
    // The bars, the tool box and the status bar show the activated view's document.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnSize(UINT nType, int cx, int cy) override;

    // x: the centring offset of the sheet in client pixels, (client width - sheet width) / 2 truncated
    // (negative for a sheet wider than the window); y: the height to paint, the larger of the client
    // height and the sheet's height in pixels.
    CPoint GetPageOrigin();
    // The top-left corner of cell i of a page whose first label's top-left corner is (x0, y).
    CPoint GetCellTopLeft(int i, int x0, int y, int Hp, int V, int a, int d);
    static CPoint CalcCellTopLeft(int i, int x0, int y, int Hp, int V, int a, int d);
    // Sends the rulers the record: code 1 vertical and 2 horizontal movement, 3 a mouse position.
    void UpdateRulersInfo(int nCode, CPoint ptScrollPos, CPoint ptMousePos);

    // ---- printing, print preview, export and the clipboard (tavolinviewprint.cpp)
    // The print dialog on the view's printer, then the job on it (ID_FILE_PRINT).
    void OnFilePrint();
    // The print-setup form for the view's printer only (ID_FILE_PRINT_SETUP).
    void OnFilePrintSetup();
    // The preview, with the close veto set and the bars disabled while it runs (ID_FILE_PRINT_PREVIEW).
    void OnFilePrintPreview();
    // The pages of the sheet, the job's printer lent from the view's copies.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Page n: the window's origin at the top of the n-th page band.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint point, CView* pView) override;
    // The first label saved as a BMP, PNG, JPEG or GIF file (ID_FILE_EXPORT).
    void OnFileExport();
    // The same picture on the clipboard (ID_EDIT_COPY).
    void OnEditCopy();
    // The view's printer copies from the application's printer. Always TRUE.
    BOOL CopyPrinterDefaults();
    // The first label, drawn as a bitmap in black and white on white, at the label cell's size in pixels of
    // the screen; white only when the document has no label.
    QImage CreateLabelBitmap();

    // The view's own printer copies.
    HDEVMODE m_hDevMode;
    HDEVNAMES m_hDevNames;
    // The whole sheet, zoomed: (trunc(W x z), trunc(H x z) x pages), held to what a scroll bar can take.
    CSize m_sizeTotal;
    CChildFrame* m_pFrame = nullptr;
    // The grey of the surround and of the gaps between pages.
    CBrush m_brBackground;
    // The carrier of an exported picture while it is saved.
    CImage m_image;
    CPoint m_ptScrollStart;
    CPoint m_ptMouseStart;
    BOOL m_bMovePage = FALSE;
    int m_nCurPage = 1;

private:
    void AddNavigationCommands();
    void AddPrintCommands();
    // Runs a print or print-setup dialog on the view's own printer copies and keeps what OK chose.
    BOOL DoPrinterDialog(CPrintDialog& dialog);
    // The labels of the pages to print that reach past the area the printer can print, and the edges they
    // cross.
    struct UnprintableLabels {
        long long nLabels = 0;
        bool bLeft = false, bTop = false, bRight = false, bBottom = false;
        // The warning, naming the printer.
        std::string Describe(const std::string& strPrinter) const;
    };
    UnprintableLabels FindUnprintableLabels(const QPrinter& printer, UINT nFromPage, UINT nToPage);
    // Such labels are not printed in silence: the user may go on or cancel (FALSE); a print from the command
    // line goes on and writes the warning to the standard error.
    BOOL ConfirmUnprintableLabels(CPrintInfo& info);
    // The pages typed into the view's print dialog, for the job that follows it; 0 for all.
    UINT m_nPrintFromPage = 0;
    UINT m_nPrintToPage = 0;
    // The scroll bars moved, by the user or by the program: the rulers, the current page and its pane follow.
    void OnVerticalPositionChanged(int nPos);
    void OnHorizontalPositionChanged();
    // The page count of the document's labels.
    int PageCount() const;
    // The pixel row of page nPage's top on the sheet (positive downward), as dc (the window's, in the
    // display unit's mapping) maps its logical top.
    long long PageTopPixel(CDC& dc, long long nPage) const;
    // The page whose top is at or just above the vertical position nPos in pixels.
    int PageAtPosition(int nPos);
    // FALSE for a paper without a size, whose pages all lie at the top of the sheet.
    bool HasPageHeight() const;
    // The current page of a vertical position in pixels.
    void UpdateCurrentPage(int nPos);
    // Goes to page nPage (held within the sheet): its top at the top of the window, or as near as the
    // scroll range goes; bEnd goes to the end of the range.
    void GoToPage(int nPage, bool bEnd = false);
    // Next and End have somewhere to go: a later page, and the sheet can move further down.
    bool HasPagesBelow();
    // The vertical scroll steps: a page of the window, a line of one label row at most.
    void UpdateScrollSteps();
    BOOL IsActiveView() const;
    // A page command sets the current page itself once it has scrolled.
    BOOL m_bPageCommand = FALSE;
    // A drag of Move Page began with a press in this view.
    BOOL m_bDragPage = FALSE;

    struct SheetGeometry;
    SheetGeometry Geometry(CDC* pDC) const;
    void DrawSurround(CDC* pDC, const SheetGeometry& g, const CRect& rcClient, CPoint ptOrigin,
                      const CRect& rcVisible);
    void DrawGrid(CDC* pDC, const SheetGeometry& g, const CRect& rcVisible);
    void DrawLabels(CDC* pDC, const SheetGeometry& g, const CRect& rcVisible);
    int MapMode() const;
    // Where a printer's printable area starts on the paper, in logical units of the map mode (0 x 0 on a
    // device without unprintable margins).
    static CSize PrintableOffset(const CDC* pDC, int nMapMode);
};
