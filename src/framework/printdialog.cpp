#include "framework/printdialog.h"

#include "framework/printsetupform.h"
#include "framework/messagebox.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, QWidget* pParentWnd)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pParentWnd(pParentWnd)
{
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::GetDefaults() { return GetDefaultPrinterDevice(&m_pd.hDevNames, &m_pd.hDevMode); }

QPrinter* CPrintDialog::CreatePrinterDC()
{
    m_pPrinter = CreatePrinterDevice(m_pd.hDevNames, m_pd.hDevMode);
    return m_pPrinter.get();
}

int CPrintDialog::DoModal() { return m_bPrintSetupOnly ? DoSetupForm() : DoPrintForm(); }

int CPrintDialog::DoSetupForm()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        AfxMessageBox("No printers are installed. Add a printer to the system's printer settings first.",
                      MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    CPrintSetupForm form(m_pd.hDevNames, m_pd.hDevMode, m_pParentWnd);
    if (form.DoModal() != IDOK)
        return IDCANCEL;
    m_pd.hDevNames = form.m_hDevNames;
    m_pd.hDevMode = form.m_hDevMode;
    return IDOK;
}

int CPrintDialog::DoPrintForm()
{
    std::unique_ptr<QPrinter> pPrinter = CreatePrinterDevice(m_pd.hDevNames, m_pd.hDevMode);
    if (!pPrinter) {
        // Blocks of a printer that is gone: the dialog starts with the default printer.
        HDEVNAMES hNames;
        HDEVMODE hMode;
        if (GetDefaultPrinterDevice(&hNames, &hMode))
            pPrinter = CreatePrinterDevice(hNames, hMode);
    }
    if (!pPrinter) {
        AfxMessageBox("No printers are installed. Add a printer to the system's printer settings first.",
                      MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }

    QPrintDialog dialog(pPrinter.get(), m_pParentWnd);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (!(m_pd.Flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    if (!(m_pd.Flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!(m_pd.Flags & PD_HIDEPRINTTOFILE))
        options |= QAbstractPrintDialog::PrintToFile;
    if (m_pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE)
        options |= QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if ((m_pd.Flags & PD_PAGENUMS) && !(m_pd.Flags & PD_NOPAGENUMS)) {
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        dialog.setFromTo(m_pd.nFromPage, m_pd.nToPage);
    } else if (m_pd.Flags & PD_SELECTION) {
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    }
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;

    GetPrinterDeviceSettings(*pPrinter, &m_pd.hDevNames, &m_pd.hDevMode);
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = WORD(dialog.fromPage());
        m_pd.nToPage = WORD(dialog.toPage());
    } else if (dialog.printRange() == QAbstractPrintDialog::Selection) {
        m_pd.Flags |= PD_SELECTION;
    }
    m_pd.nCopies = WORD(pPrinter->copyCount());
    if (m_pd.Flags & PD_RETURNDC)
        m_pPrinter = std::move(pPrinter);
    return IDOK;
}
