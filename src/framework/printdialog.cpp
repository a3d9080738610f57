#include "framework/printdialog.h"

#include "framework/printsetupform.h"
#include "framework/messagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include <optional>

namespace {

// Qt's print dialog on CUPS fills the paper of its Properties page from the printer's PPD default instead of
// the printer it is given, and applies that paper when the dialog is accepted, even when the Properties were
// never opened or were cancelled: a sheet of A4 labels would print on a Letter queue's Letter. This keeps
// the paper given: the Properties page starts from it, and only a paper chosen there with OK replaces it.
class PaperKeeper : public QObject {
public:
    PaperKeeper(QPrintDialog& dialog, const QPageLayout& layout) : m_dialog(dialog), m_layout(layout)
    {
        qApp->installEventFilter(this);
    }
    ~PaperKeeper() override { qApp->removeEventFilter(this); }
    PaperKeeper(const PaperKeeper&) = delete;
    PaperKeeper& operator=(const PaperKeeper&) = delete;

    // The paper and orientation to print with: those given, or those the user chose on a Properties page
    // left with OK.
    QPageSize Paper() const { return m_chosen.isValid() ? m_chosen : m_layout.pageSize(); }
    QPageLayout::Orientation Orientation() const { return m_orientation.value_or(m_layout.orientation()); }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show || !pObject->isWidgetType() || !pObject->inherits("QPrintPropertiesDialog"))
            return false;
        auto* pProperties = static_cast<QWidget*>(pObject);
        // Each page once: the dialog makes a new one for every printer chosen.
        if (!IsOfTheDialog(pProperties) || pProperties->property(kKept).toBool())
            return false;
        pProperties->setProperty(kKept, true);
        auto* pSize = pProperties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* pPage = qobject_cast<QDialog*>(pProperties);
        if (pSize == nullptr || pPage == nullptr)
            return false;
        const int nFound = pSize->findText(Paper().name());
        if (nFound >= 0)
            pSize->setCurrentIndex(nFound);
        // What Qt makes of the page's choice differs with the printer's driver; the name shown is the choice.
        connect(pPage, &QDialog::accepted, this, [this, pPage, pSize] {
            const QString strName = pSize->currentText();
            for (const QPageSize& paper : QPrinterInfo::printerInfo(m_dialog.printer()->printerName()).supportedPageSizes())
                if (paper.name() == strName)
                    m_chosen = paper;
            if (const auto* pLandscape = pPage->findChild<QRadioButton*>(QStringLiteral("landscape")))
                m_orientation = pLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        });
        return false;
    }

private:
    // The Properties page is a window of its own, a child of the dialog's printer page.
    bool IsOfTheDialog(const QObject* pObject) const
    {
        for (; pObject != nullptr; pObject = pObject->parent())
            if (pObject == &m_dialog)
                return true;
        return false;
    }

    static constexpr const char* kKept = "tavolinPaperKept";
    QPrintDialog& m_dialog;
    QPageLayout m_layout;
    QPageSize m_chosen;
    std::optional<QPageLayout::Orientation> m_orientation;
};

} // namespace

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
    const QPageLayout layout = pPrinter->pageLayout();
    {
        PaperKeeper keeper(dialog, layout);
        if (dialog.exec() != QDialog::Accepted)
            return IDCANCEL;
        pPrinter->setPageSize(keeper.Paper());
        pPrinter->setPageOrientation(keeper.Orientation());
    }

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
