// The view's print job and print preview.

#include "framework/document.h"
#include "framework/framewnd.h"
#include "framework/messagebox.h"
#include "framework/previewview.h"
#include "framework/printinfo.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/codepage.h"
#include "platform/printjob.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// A job of more pages than this shows its progress and can be cancelled.
constexpr UINT kFewPages = 3;

// Looked up anew at each call, so callers must be ready for null, both before an application
// object exists and while it has no main frame.
CFrameWnd* MainFrame()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->GetMainFrame() : nullptr;
}

} // namespace

// Settles the printer and the page range in the dialog's PRINTDLG before a job or a preview
// begins. Preview and direct printing take the application's printer without asking; an ordinary
// print shows the dialog. TRUE means that a printer DC exists, which OnFilePrint relies on.
BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    CPrintDialog* pPD = pInfo->m_pPD.get();
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (!pApp->GetPrinterDeviceDefaults(&pPD->m_pd)) {
            // No printer at all: the dialog says so.
            if (pApp->DoPrintDialog(pPD) != IDOK)
                return FALSE;
        }
        // A DC that the dialog already holds is kept; a new one is made only when there is none.
        if (pPD->GetPrinterDC() == nullptr && pPD->CreatePrinterDC() == nullptr) {
            AfxMessageBox("The printer \"" + pPD->GetDeviceName() + "\" cannot be found. Choose another printer.",
                          MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        // The PRINTDLG fields hold 16 bits. A last page of 70000 is held at 65535, where a bare
        // cast would wrap it to 4464.
        pPD->m_pd.nFromPage = WORD(std::min<UINT>(pInfo->GetMinPage(), 0xFFFF));
        pPD->m_pd.nToPage = WORD(std::min<UINT>(pInfo->GetMaxPage(), 0xFFFF));
    } else {
        // Set before the dialog runs, so that it opens with the document's range and the user's
        // own choice is not overwritten afterwards.
        pPD->m_pd.nFromPage = WORD(std::min<UINT>(pInfo->GetMinPage(), 0xFFFF));
        pPD->m_pd.nToPage = WORD(std::min<UINT>(pInfo->GetMaxPage(), 0xFFFF));
        if (pApp->DoPrintDialog(pPD) != IDOK)
            return FALSE;
        if (pPD->GetPrinterDC() == nullptr && pPD->CreatePrinterDC() == nullptr)
            return FALSE;
    }
    // Only 2 gives two pages side by side; 0, 1 or a larger number gives one.
    pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages == 2 ? 2 : 1;
    return pPD->GetPrinterDC() != nullptr;
}

// Runs a whole job: prepare, start the painter, OnBeginPrinting, the page loop, then Submit or
// Abort, and OnEndPrinting. The returns before OnBeginPrinting skip OnEndPrinting too, so an
// override must not count on it after a failed start.
void CView::OnFilePrint(UINT nID)
{
    CPrintInfo printInfo;
    printInfo.m_bDirect = nID == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&printInfo))
        return;
    QPrinter* pTarget = printInfo.m_pPD->GetPrinterDC();
    if (pTarget == nullptr)
        return;
    const std::string strTitle = m_pDocument != nullptr ? ToAnsi(m_pDocument->GetTitle()) : std::string();
    pTarget->setDocName(FromAnsi(strTitle));
    CPrintJob job(*pTarget);
    QPrinter* pPrinter = job.Device();

    QPainter painter;
    if (pPrinter == nullptr || !painter.begin(pPrinter)) {
        AfxMessageBox("The print job could not be started on the printer \"" + printInfo.m_pPD->GetDeviceName() + "\".",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // As on a printer, nothing lands outside the printable area.
    painter.setClipRect(QRect(0, 0, pPrinter->width(), pPrinter->height()));

    bool bError = false;
    bool bCancelled = false;
    UINT nPrinted = 0;
    {
        CDC dcPrint(&painter);
        dcPrint.SetPrinting(TRUE);
        OnBeginPrinting(&dcPrint, &printInfo);

        // Read after OnBeginPrinting, which may still change the page range. A request for 2 to 9
        // in a document of 1 to 5 prints 2 to 5; a request for 7 to 9 gives 7 to 5, so no page is
        // drawn and the job is withdrawn.
        const UINT nFrom = std::max(printInfo.GetFromPage(), printInfo.GetMinPage());
        const UINT nTo = std::min(printInfo.GetToPage(), printInfo.GetMaxPage());
        std::unique_ptr<QProgressDialog> pProgress;
        // The order is tested first because the numbers are unsigned: 5 - 7 + 1 would wrap to a
        // huge count. Pages 2 to 4 show no progress, pages 2 to 5 do.
        if (nTo >= nFrom && nTo - nFrom + 1 > kFewPages) {
            pProgress = std::make_unique<QProgressDialog>(MainFrame() != nullptr ? MainFrame()->GetSafeHwnd() : nullptr);
            pProgress->setWindowTitle(QStringLiteral("Printing"));
            pProgress->setWindowModality(Qt::ApplicationModal);
            // Otherwise the dialog would reset and hide itself on reaching its last value, while
            // it is still asked about Cancel after the loop.
            pProgress->setAutoClose(false);
            pProgress->setAutoReset(false);
            pProgress->setMinimumDuration(0);
            pProgress->setRange(0, int(nTo - nFrom + 1));
            pProgress->setValue(0);
        }

        // Events handled between pages can destroy this view. The pointer then turns null, and no
        // member may be used after that.
        QPointer<QAbstractScrollArea> pSelf(this);
        for (printInfo.m_nCurPage = nFrom; printInfo.m_nCurPage <= nTo; ++printInfo.m_nCurPage) {
            if (pProgress) {
                pProgress->setLabelText(QStringLiteral("Printing \"%1\" on %2\nPage %3 of %4")
                                            .arg(pTarget->docName(), pTarget->printerName())
                                            .arg(printInfo.m_nCurPage - nFrom + 1)
                                            .arg(nTo - nFrom + 1));
                // The program repaints and the Cancel button works between pages.
                QApplication::processEvents();
                if (pProgress->wasCanceled() || pSelf.isNull()) {
                    bCancelled = true;
                    break;
                }
            }
            // Comes before newPage, so that an override which clears m_bContinuePrinting ends the
            // job without feeding an empty sheet.
            OnPrepareDC(&dcPrint, &printInfo);
            if (!printInfo.m_bContinuePrinting)
                break;
            printInfo.m_rectDraw = CRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
            // Turns the device rectangle into logical units, so it must follow OnPrepareDC, which
            // may set the mapping.
            dcPrint.DPtoLP(&printInfo.m_rectDraw);
            // The painter starts on a fresh page, so the first one needs no feed: pages 2 to 4
            // call newPage twice, before 3 and before 4.
            if (printInfo.m_nCurPage != nFrom && !pPrinter->newPage()) {
                bError = true;
                break;
            }
            OnPrint(&dcPrint, &printInfo);
            ++nPrinted;
            if (pProgress)
                pProgress->setValue(int(printInfo.m_nCurPage - nFrom + 1));
        }
        if (pProgress) {
            // Catches a Cancel pressed while the last page was being drawn, just before the job
            // would be submitted.
            QApplication::processEvents();
            bCancelled = bCancelled || pProgress->wasCanceled() || pSelf.isNull();
        }
        // The painter has to finish its output before the job is handed on.
        if (painter.isActive())
            painter.end();
        std::string strReason;
        if (bCancelled || bError || nPrinted == 0)
            // Withdrawn before it reaches the printer: no part of the job is printed or reported as done. A
            // job of no page has nothing to print.
            job.Abort();
        else if (!job.Submit(strTitle, &strReason))
            bError = true;
        if (pSelf.isNull())
            return;
        // Reached after a cancelled or failed job as well, so that what OnBeginPrinting set up can
        // be released.
        OnEndPrinting(&dcPrint, &printInfo);
        if (bError)
            AfxMessageBox("The document could not be printed on the printer \"" + printInfo.m_pPD->GetDeviceName() +
                              "\"." + (strReason.empty() ? std::string() : "\n" + strReason),
                          MB_OK | MB_ICONEXCLAMATION);
    }
}

void CView::OnFilePrintPreview()
{
    CFrameWnd* pFrame = MainFrame();
    if (pFrame == nullptr || pFrame->IsInPreviewMode())
        return;
    auto* pPreview = new CPreviewView();
    // The preview is still owned here until it is shown, so a refused one is deleted by hand.
    if (!pPreview->SetPrintView(this)) {
        delete pPreview;
        return;
    }
    pPreview->Show(pFrame);
}

// OnEndPrinting runs before the preview is hidden, and a pView of another type is left as it is.
void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint, CView* pView)
{
    OnEndPrinting(pDC, pInfo);
    if (auto* pPreview = dynamic_cast<CPreviewView*>(pView))
        pPreview->Hide();
    // The view that was printed has the keyboard again.
    if (window()->isActiveWindow())
        setFocus(Qt::OtherFocusReason);
}
