// The sheet view's printing, print preview, export and clipboard copy.

#include "barcode/barcode.h"
#include "framework/appoptions.h"
#include "framework/filedialog.h"
#include "framework/messagebox.h"
#include "framework/printinfo.h"
#include "framework/winapp.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "resource.h"
#include "store/labelstock.h"
#include "store/papersize.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kExportFilter =
    "BMP(*.bmp)|*.bmp|PNG(*.png)|*.png|JPG JPEG(*.jpg)|*.jpg|GIF(*.gif)|*.gif|All Files (*.*)|*.*||";

// The stock's paper as a printer's settings name it: a portrait paper number and sizes with the orientation
// that gives the stock's page. A paper the table has no size for leaves the printer's own.
void SetStockPaper(DEVMODE& dm, const CLabelStock& stock)
{
    CPaperSizeMap mapPaperSize;
    FillPaperSizeMap(mapPaperSize);
    const auto it = mapPaperSize.find(stock.nPageSize);
    if (it == mapPaperSize.end() || !(it->second.Width > 0 && it->second.Height > 0))
        return;
    int nPaper = stock.nPageSize;
    int nOrientation = DMORIENT_PORTRAIT;
    NormalizePaperId(mapPaperSize, nPaper, nOrientation);
    const auto tenthsOfMm = [](float fInches) { return short(std::clamp(std::lround(fInches * 254.0), 1L, 32767L)); };
    dm.dmPaperSize = short(nPaper);
    dm.dmPaperWidth = tenthsOfMm(std::min(it->second.Width, it->second.Height));
    dm.dmPaperLength = tenthsOfMm(std::max(it->second.Width, it->second.Height));
    dm.dmOrientation = short(nOrientation);
}

UINT PageCountOf(const CTavolinDoc& doc)
{
    return UINT(std::max(0, doc.m_LabelStock.GetPageCount(int(doc.m_BarCodeList.size()))));
}

} // namespace

void CTavolinView::AddPrintCommands()
{
    AddCommand(ID_FILE_PRINT, &CTavolinView::OnFilePrint);
    AddCommandRange(ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_DIRECT, &CView::OnFilePrint);
    AddCommand(ID_FILE_PRINT_PREVIEW, &CTavolinView::OnFilePrintPreview);
    AddCommand(ID_FILE_PRINT_SETUP, &CTavolinView::OnFilePrintSetup);
    AddCommand(ID_FILE_EXPORT, &CTavolinView::OnFileExport);
    AddCommand(ID_EDIT_COPY, &CTavolinView::OnEditCopy);
}

// ---------------------------------------------------------------------------------------------------------
// The view's printer

BOOL CTavolinView::CopyPrinterDefaults()
{
    PRINTDLG defaults;
    if (CWinApp* pApp = AfxGetApp())
        pApp->GetPrinterDeviceDefaults(&defaults);
    ::CopyPrinterDefaults(defaults, m_hDevMode, m_hDevNames);
    // A sheet of labels prints on the paper it is made of, whatever the printer's own paper is.
    if (m_hDevMode && GetDocument() != nullptr)
        SetStockPaper(*m_hDevMode, GetLabelStock());
    return TRUE;
}

BOOL CTavolinView::DoPrinterDialog(CPrintDialog& dialog)
{
    dialog.m_pd.hDevMode = CopyGlobalHandle(m_hDevMode);
    dialog.m_pd.hDevNames = CopyGlobalHandle(m_hDevNames);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_hDevMode = CopyGlobalHandle(dialog.m_pd.hDevMode);
    m_hDevNames = CopyGlobalHandle(dialog.m_pd.hDevNames);
    return TRUE;
}

void CTavolinView::OnFilePrint()
{
    CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    CPrintDialog dialog(FALSE, PD_PAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE, this);
    // The job that follows makes its own printer device.
    dialog.m_pd.Flags &= ~PD_RETURNDC;
    const UINT nPages = std::max<UINT>(1, PageCountOf(*pDoc));
    dialog.m_pd.nMinPage = 1;
    dialog.m_pd.nMaxPage = WORD(std::min<UINT>(nPages, 0xFFFF));
    dialog.m_pd.nFromPage = 1;
    dialog.m_pd.nToPage = dialog.m_pd.nMaxPage;
    if (!DoPrinterDialog(dialog))
        return;
    // The pages asked for are the pages printed: a sheet of labels is not printed whole for one page.
    m_nPrintFromPage = dialog.PrintRange() ? UINT(dialog.GetFromPage()) : 0;
    m_nPrintToPage = dialog.PrintRange() ? UINT(dialog.GetToPage()) : 0;
    OnCmdMsg(ID_FILE_PRINT_DIRECT, nullptr);
    m_nPrintFromPage = 0;
    m_nPrintToPage = 0;
}

void CTavolinView::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    if (!DoPrinterDialog(dialog))
        return;
}

BOOL CTavolinView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CTavolinDoc* pDoc = GetDocument();
    CWinApp* pApp = AfxGetApp();
    if (pDoc == nullptr || pApp == nullptr)
        return FALSE;
    pInfo->SetMaxPage(PageCountOf(*pDoc));
    // The job prints on the view's printer: it is lent to the application for the preparation only.
    PRINTDLG defaults;
    pApp->GetPrinterDeviceDefaults(&defaults);
    pApp->SelectPrinter(m_hDevNames, m_hDevMode, FALSE);
    const BOOL bResult = DoPreparePrinting(pInfo);
    pApp->SelectPrinter(defaults.hDevNames, defaults.hDevMode, FALSE);
    if (bResult && !pInfo->m_bPreview && m_nPrintFromPage > 0) {
        CPrintDialog& pd = *pInfo->m_pPD;
        pd.m_pd.Flags |= PD_PAGENUMS;
        pd.m_pd.nFromPage = WORD(std::min<UINT>(m_nPrintFromPage, 0xFFFF));
        pd.m_pd.nToPage = WORD(std::min<UINT>(std::max(m_nPrintToPage, m_nPrintFromPage), 0xFFFF));
    }
    if (bResult && !pInfo->m_bPreview && !ConfirmUnprintableLabels(*pInfo))
        return FALSE;
    return bResult;
}

std::string CTavolinView::UnprintableLabels::Describe(const std::string& strPrinter) const
{
    std::vector<const char*> edges;
    for (auto [bEdge, pszEdge] : {std::pair{bLeft, "left"}, {bTop, "top"}, {bRight, "right"}, {bBottom, "bottom"}})
        if (bEdge)
            edges.push_back(pszEdge);
    std::string strEdges;
    for (size_t i = 0; i < edges.size(); ++i)
        strEdges += std::string(i == 0 ? "" : i + 1 == edges.size() ? " and " : ", ") + edges[i];
    const bool bOne = nLabels == 1;
    return std::to_string(nLabels) + (bOne ? " label lies" : " labels lie") +
           " partly outside the area that the printer \"" + strPrinter + "\" can print, at the " + strEdges +
           (edges.size() == 1 ? " edge" : " edges") + " of the paper: " + (bOne ? "part of it" : "parts of them") +
           " will not be printed.";
}

BOOL CTavolinView::ConfirmUnprintableLabels(CPrintInfo& info)
{
    QPrinter* pPrinter = info.m_pPD->GetPrinterDC();
    if (pPrinter == nullptr)
        return TRUE;
    const UnprintableLabels found = FindUnprintableLabels(*pPrinter, info.GetFromPage(), info.GetToPage());
    if (found.nLabels == 0)
        return TRUE;
    const std::string strMessage = found.Describe(info.m_pPD->GetDeviceName());
    // Printed from the command line, nobody is there to answer: the sheet is printed and the words go to the
    // standard error.
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pCmdInfo != nullptr) {
        std::fprintf(stderr, "%s\n", FromAnsi(strMessage).toLocal8Bit().constData());
        return TRUE;
    }
    return AfxMessageBox(strMessage + "\n\nPrint anyway?", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

void CTavolinView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CTavolinView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CTavolinView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const int H = GetLabelStock().GetPageSize(CAppOptions::Get().GetUserInch()).cy;
    const long long y = -(long long)H * ((long long)pInfo->m_nCurPage - 1);
    pDC->SetWindowOrg(pInfo->m_rectDraw.left, int(std::clamp<long long>(y, INT_MIN, INT_MAX)));
    CScrollView::OnPrint(pDC, pInfo);
}

// ---------------------------------------------------------------------------------------------------------
// Print preview

void CTavolinView::OnFilePrintPreview()
{
    CTavolinDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pDoc->m_bVetoClose = TRUE;
    CMainFrame* pFrame = CMainFrame::Get();
    if (pFrame != nullptr)
        pFrame->EnableDialogBars(FALSE);
    CView::OnFilePrintPreview();
    // A preview that did not start (no printer) leaves the bars and the next close as they were.
    if (pFrame != nullptr && !pFrame->IsInPreviewMode()) {
        pFrame->EnableDialogBars(TRUE);
        pDoc->m_bVetoClose = FALSE;
    }
}

void CTavolinView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint point, CView* pView)
{
    if (CMainFrame* pFrame = CMainFrame::Get())
        pFrame->EnableDialogBars(TRUE);
    CScrollView::OnEndPrintPreview(pDC, pInfo, point, pView);
}

// ---------------------------------------------------------------------------------------------------------
// Export and the clipboard

QImage CTavolinView::CreateLabelBitmap()
{
    CTavolinDoc* pDoc = GetDocument();
    const BOOL bInch = CAppOptions::Get().GetUserInch();
    const DeviceCaps screen = GetScreenCaps();
    // The cell's size in pixels of a memory context compatible with the screen.
    CDC dcMem(nullptr, screen, FALSE);
    const int nOldMapMode = dcMem.SetMapMode(bInch ? MM_HIENGLISH : MM_HIMETRIC);
    CSize size(pDoc->m_LabelStock.GetHorPitch(bInch), pDoc->m_LabelStock.GetVerPitch(bInch));
    dcMem.LPtoDP(&size);
    dcMem.SetMapMode(nOldMapMode);

    // A bitmap of no size is one pixel, as the window system makes it.
    QImage bitmap(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_RGB32);
    const int nDpm = qRound(screen.logPixelsX / 0.0254);
    bitmap.setDotsPerMeterX(nDpm);
    bitmap.setDotsPerMeterY(qRound(screen.logPixelsY / 0.0254));
    {
        QPainter painter(&bitmap);
        CDC dc(&painter, screen, FALSE);
        dc.FillSolidRect(CRect(0, 0, bitmap.width(), bitmap.height()), RGB(255, 255, 255));
        dc.SetMapMode(MM_TEXT);
        if (!pDoc->m_BarCodeList.empty())
            pDoc->m_BarCodeList.front()->Draw(&dc, CPoint(0, 0), CSize(bitmap.width(), bitmap.height()), 1.0f, 1);
    }
    // A bitmap compatible with a memory context is monochrome: every pixel black or white.
    return bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither | Qt::MonoOnly);
}

void CTavolinView::OnFileExport()
{
    if (GetDocument() == nullptr)
        return;
    // An existing file is replaced only after the question.
    CFileDialog dialog(FALSE, "bmp", QString(), OFN_OVERWRITEPROMPT, kExportFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const QString strPath = dialog.GetPathName();
    std::string strReason;
    ImageWriteResult result;
    {
        CWaitCursor wait;
        m_image.Attach(CreateLabelBitmap());
        result = m_image.Save(strPath, &strReason);
        m_image.Detach();
    }
    if (result == ImageWriteResult::NoEncoder)
        AfxMessageBox(QStringLiteral("The picture was not saved: the file name %1 ends in no picture format. Use "
                                     ".bmp, .png, .jpg or .gif.")
                          .arg(QFileInfo(strPath).fileName()),
                      MB_OK | MB_ICONEXCLAMATION);
    else if (result == ImageWriteResult::Failed)
        AfxMessageBox(QStringLiteral("The picture could not be saved as %1.\n").arg(strPath) + FromAnsi(strReason),
                      MB_OK | MB_ICONEXCLAMATION);
}

void CTavolinView::OnEditCopy()
{
    if (GetDocument() == nullptr)
        return;
    // The first label, as the export draws it.
    QGuiApplication::clipboard()->setImage(CreateLabelBitmap());
}
