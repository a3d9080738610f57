/*
 * Keeps a label stock and a symbology choice in step between two combo boxes, two members and the
 * active document. A push through SetPaperType sets the members and then the boxes. A user's
 * choice runs the other way: UpdateData(TRUE) reads the boxes into the members, and
 * ApplyToDocument copies these into the document and has its barcodes made again. OnInitDialog
 * binds the boxes, fills them and only then shows the members in them.
 */
#include "dialog/paperrebardlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/diagnostics.h"
#include "globals.h"
#include "platform/codepage.h"
#include "tavolindoc.h"
#include "ui_paperrebardlg.h"

#include <QComboBox>

#include <map>

const CRuntimeClass CPaperRebarDlg::classCPaperRebarDlg = {"CPaperRebarDlg", 0xFFFF, nullptr};

CPaperRebarDlg::CPaperRebarDlg() : m_pUi(std::make_unique<Ui::CPaperRebarDlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(QStringLiteral("Paper"));
    // Qt emits activated only for a choice the user makes, so the UpdateData(FALSE) in
    // SetPaperType does not start these handlers and rebuild the document.
    connect(m_pUi->IDC_1006, &QComboBox::activated, this, [this] { OnSelchangePaper(); });
    connect(m_pUi->IDC_1007, &QComboBox::activated, this, [this] { OnSelchangeSymbology(); });
}

CPaperRebarDlg::~CPaperRebarDlg() = default;

const CRuntimeClass* CPaperRebarDlg::GetRuntimeClass() const { return &classCPaperRebarDlg; }

void CPaperRebarDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, 1006, m_cbPaper);
    DDX_Control(pDX, 1007, m_cbSymbology);
    DDX_ItemDataCombo(pDX, 1006, m_nPaperID);
    DDX_ItemDataCombo(pDX, 1007, m_eSymbo);
}

BOOL CPaperRebarDlg::OnInitDialog()
{
    const BOOL bResult = CDialogBar::OnInitDialog();
    // The box pointers are null until an exchange has run DDX_Control, and everything below uses
    // them.
    if (!UpdateData(FALSE))
        TRACE0("Warning: UpdateData failed during dialog init.\n");
    FillPaperList();

    CSymbologyNameMap mapNames;
    FillSymbologyNameMap(mapNames);
    CSortedItems items;
    for (const auto& [eSymbo, strName] : mapNames)
        items.emplace_back(FromAnsi(strName), QVariant(eSymbo));
    FillSorted(m_cbSymbology, std::move(items));
    SetComboDroppedWidth(m_cbSymbology);
    FitComboWidth(m_cbPaper, ComboItemTexts(m_cbPaper));
    // The two names need less than the template gives them; what the label-stock box takes more, this
    // one gives back, so that the row of the font and paper bars still fits a frame 800 pixels wide.
    m_cbSymbology->setFixedWidth(ComboWidthFor(m_cbSymbology, ComboItemTexts(m_cbSymbology)));
    UpdateData(FALSE); // the first item added became the selection
    return bResult;
}

void CPaperRebarDlg::FillPaperList()
{
    std::map<int, std::string> mapLabels;
    m_PaperDB.LoadLabelNames(mapLabels, std::string(), -1);
    FillLabelStockList(m_cbPaper, mapLabels);
    SetComboDroppedWidth(m_cbPaper);
}

void CPaperRebarDlg::SetPaperType(int nPaperID, int eSymbo)
{
    m_nPaperID = nPaperID;
    m_eSymbo = eSymbo;
    UpdateData(FALSE);
}

void CPaperRebarDlg::EnableControls(BOOL bEnable)
{
    m_cbPaper->setEnabled(bEnable);
    m_cbSymbology->setEnabled(bEnable);
}

void CPaperRebarDlg::ApplyToDocument()
{
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    if (pDoc == nullptr)
        return;
    // Only these two settings are replaced; the rest of the design stays as it is. The values come
    // from the members, not from the boxes, so both handlers run UpdateData(TRUE) first.
    pDoc->m_LabelSettings.nPaperID = m_nPaperID;
    pDoc->m_LabelSettings.eSymbo = m_eSymbo;
    pDoc->CreateBarCodes(TRUE);
}

void CPaperRebarDlg::OnSelchangePaper()
{
    UpdateData(TRUE);
    ApplyToDocument();
}

void CPaperRebarDlg::OnSelchangeSymbology()
{
    UpdateData(TRUE);
    ApplyToDocument();
}
