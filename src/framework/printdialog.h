#pragma once
// The print dialogs: the print form (printer, page range, copies), which is Qt's print dialog, and the
// print-setup form (printer, paper size, orientation), which is the framework's own small dialog, as
// desktop print dialogs have no form that chooses a printer without printing.
//
// Both start from m_pd's two printer blocks (the system's default printer when they are null) and, on OK,
// put the chosen printer's blocks back into m_pd. PD_RETURNDC asks the print form to make the printer
// device as well (GetPrinterDC).

#include "framework/dialog.h"
#include "platform/printers.h"

#include <memory>

class QPrinter;

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          QWidget* pParentWnd = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK or IDCANCEL; IDCANCEL without a dialog when there is no printer at all.
    virtual int DoModal();
    // The default printer's blocks into m_pd, without a dialog; FALSE when there is no printer.
    BOOL GetDefaults();
    // The printer device of m_pd's blocks, kept by the dialog (GetPrinterDC); null when the printer is gone.
    QPrinter* CreatePrinterDC();
    QPrinter* GetPrinterDC() const { return m_pPrinter.get(); }

    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    int GetCopies() const { return m_pd.hDevMode ? m_pd.hDevMode->dmCopies : m_pd.nCopies; }
    std::string GetDeviceName() const { return m_pd.hDevNames ? m_pd.hDevNames->strDevice : std::string(); }

    PRINTDLG m_pd;

protected:
    int DoPrintForm();
    int DoSetupForm();

    BOOL m_bPrintSetupOnly;
    QWidget* m_pParentWnd;
    std::unique_ptr<QPrinter> m_pPrinter;
};
