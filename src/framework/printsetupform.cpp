/*
 * Lets the user pick a printer, paper and orientation, working on copies of the caller's two
 * optional device blocks. Opening the form fills the printer list and then the paper list, which
 * is rebuilt for each printer chosen. OK builds new blocks from the printer and lays the form's
 * choices over them. The caller reads the result from the same two members, which change only when
 * OK succeeds.
 */
#include "framework/printsetupform.h"

#include "platform/codepage.h"
#include "ui_printsetupform.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace {

// The paper of the blocks in the printer's list, by number, else by size.
int FindPaper(const QList<QPageSize>& papers, const DEVMODE& dm)
{
    // The whole list is searched by number first, so an exact number wins over an earlier entry
    // that merely has the same size.
    for (qsizetype i = 0; i < papers.size(); ++i)
        if (dm.dmPaperSize > 0 && dm.dmPaperSize != DMPAPER_USER && papers[i].windowsId() == dm.dmPaperSize)
            return int(i);
    // Block sizes are tenths of a millimetre: 2159 x 2794 becomes 215.9 x 279.4, and a paper
    // within half a millimetre on both sides matches.
    const QSizeF wanted(dm.dmPaperWidth / 10.0, dm.dmPaperLength / 10.0);
    for (qsizetype i = 0; i < papers.size(); ++i) {
        const QSizeF mm = papers[i].size(QPageSize::Millimeter);
        if (qAbs(mm.width() - wanted.width()) < 0.5 && qAbs(mm.height() - wanted.height()) < 0.5)
            return int(i);
    }
    return -1;
}

} // namespace

CPrintSetupForm::CPrintSetupForm(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode, QWidget* pParentWnd)
    : CDialog(0, pParentWnd), m_hDevNames(hDevNames), m_hDevMode(hDevMode), m_pUi(std::make_unique<Ui::CPrintSetupForm>())
{
    m_pUi->setupUi(this);
    // activated comes only from the user's choice, not from setCurrentIndex, so OnInitDialog has
    // to call OnPrinterChanged itself.
    connect(m_pUi->IDC_1139, &QComboBox::activated, this, [this] { OnPrinterChanged(); });
}

CPrintSetupForm::~CPrintSetupForm() = default;

BOOL CPrintSetupForm::OnInitDialog()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    m_pUi->IDC_1139->clear();
    m_pUi->IDC_1139->addItems(printers);
    QString strCurrent = m_hDevNames ? FromAnsi(m_hDevNames->strDevice)
                                     : (m_hDevMode ? FromAnsi(m_hDevMode->dmDeviceName) : QString());
    if (!printers.contains(strCurrent))
        strCurrent = QPrinterInfo::defaultPrinterName();
    // With no default printer either, indexOf gives -1 and the first row is taken.
    m_pUi->IDC_1139->setCurrentIndex(std::max<int>(0, int(printers.indexOf(strCurrent))));
    const bool bLandscape = m_hDevMode && m_hDevMode->dmOrientation == DMORIENT_LANDSCAPE;
    m_pUi->IDC_1057->setChecked(bLandscape);
    m_pUi->IDC_1056->setChecked(!bLandscape);
    OnPrinterChanged();
    return CDialog::OnInitDialog();
}

void CPrintSetupForm::OnPrinterChanged()
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_pUi->IDC_1139->currentText());
    m_pUi->IDC_1093->setText(info.location());
    m_pUi->IDC_1094->setText(info.description());

    const QList<QPageSize> papers = info.supportedPageSizes();
    // The paper chosen so far stays when this printer has it too.
    DEVMODE wanted = m_hDevMode.value_or(DEVMODE());
    // Must run before the list is cleared. On first opening the list is empty, the index is -1 and
    // the blocks' paper is wanted instead.
    if (const int nShown = m_pUi->IDC_1137->currentIndex(); nShown >= 0) {
        const QPageSize shown = m_pUi->IDC_1137->itemData(nShown).value<QPageSize>();
        wanted.dmPaperSize = short(shown.windowsId());
        const QSizeF mm = shown.size(QPageSize::Millimeter);
        wanted.dmPaperWidth = short(qRound(mm.width() * 10));
        wanted.dmPaperLength = short(qRound(mm.height() * 10));
    }
    m_pUi->IDC_1137->clear();
    for (const QPageSize& paper : papers)
        m_pUi->IDC_1137->addItem(paper.name(), QVariant::fromValue(paper));
    // Falls back from the wanted paper to the printer's default, then to the first row.
    int nPaper = FindPaper(papers, wanted);
    if (nPaper < 0)
        nPaper = int(papers.indexOf(info.defaultPageSize()));
    m_pUi->IDC_1137->setCurrentIndex(std::max(0, nPaper));
    m_pUi->IDC_1137->setEnabled(!papers.isEmpty());
}

void CPrintSetupForm::OnOK()
{
    const std::string strPrinter = ToAnsi(m_pUi->IDC_1139->currentText());
    HDEVNAMES hNames;
    HDEVMODE hMode;
    if (!GetPrinterDevice(strPrinter, &hNames, &hMode)) {
        // The printer went away while the form was open; the list is read again.
        OnInitDialog();
        return;
    }
    if (m_hDevMode && m_hDevMode->dmDeviceName == strPrinter) {
        // What this form does not show stays as it was.
        hMode->dmCopies = m_hDevMode->dmCopies;
        hMode->dmCollate = m_hDevMode->dmCollate;
        hMode->dmColor = m_hDevMode->dmColor;
        hMode->dmDuplex = m_hDevMode->dmDuplex;
        hMode->dmYResolution = m_hDevMode->dmYResolution;
    }
    // A printer that lists no papers leaves the index at -1, and the new block keeps its own
    // paper.
    if (const int nPaper = m_pUi->IDC_1137->currentIndex(); nPaper >= 0) {
        const QPageSize paper = m_pUi->IDC_1137->itemData(nPaper).value<QPageSize>();
        const int nId = paper.windowsId();
        const QSizeF mm = paper.size(QPageSize::Millimeter);
        // A paper without a usable number is stored as DMPAPER_USER, which makes FindPaper go by
        // size next time.
        hMode->dmPaperSize = short(nId > 0 && nId < DMPAPER_USER ? nId : DMPAPER_USER);
        // The short side is stored as the width, so a 297 x 210 mm sheet gives 2100 and 2970;
        // turning the page is left to dmOrientation.
        hMode->dmPaperWidth = short(qRound(std::min(mm.width(), mm.height()) * 10));
        hMode->dmPaperLength = short(qRound(std::max(mm.width(), mm.height()) * 10));
    }
    hMode->dmOrientation = m_pUi->IDC_1057->isChecked() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    m_hDevNames = hNames;
    m_hDevMode = hMode;
    CDialog::OnOK();
}
