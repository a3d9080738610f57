// The application's printer: the printer that print jobs and print preview use unless a view lends its own.

#include "framework/printdialog.h"
#include "framework/winapp.h"

namespace {
// The printer the application holds, looked up on first use.
BOOL EnsurePrinter(CWinApp& app)
{
    if (!app.m_hDevNames && !app.m_hDevMode)
        return GetDefaultPrinterDevice(&app.m_hDevNames, &app.m_hDevMode);
    return TRUE;
}
} // namespace

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    if (pPrintDlg == nullptr || !EnsurePrinter(*this))
        return FALSE;
    pPrintDlg->hDevNames = CopyGlobalHandle(m_hDevNames);
    pPrintDlg->hDevMode = CopyGlobalHandle(m_hDevMode);
    return TRUE;
}

void CWinApp::SelectPrinter(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode, BOOL)
{
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    EnsurePrinter(*this);
    pPD->m_pd.hDevNames = CopyGlobalHandle(m_hDevNames);
    pPD->m_pd.hDevMode = CopyGlobalHandle(m_hDevMode);
    const int nResult = pPD->DoModal();
    if (nResult == IDOK)
        SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode);
    return nResult;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        m_pMainWnd.data());
    DoPrintDialog(&dialog);
}
