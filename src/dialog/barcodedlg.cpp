/*
 * Carries the value, its increment, the quantity and the show-value check between a dialog bar and
 * the active document's design. SetBarcodeInfo stores the document's values in the fields and
 * shows them. A user's action runs the other way: a handler reads all the controls with
 * UpdateData(TRUE), and ApplyToDocument copies the fields into the design and rebuilds it. Two
 * flags for values taken from a database, together with the bar's own enabled state, decide
 * whether the increment and quantity boxes can be used.
 */
#include "dialog/barcodedlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/diagnostics.h"
#include "globals.h"
#include "platform/codepage.h"
#include "share/encombobox.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "ui_barcodedlg.h"

#include <QCheckBox>
#include <QLineEdit>

const CRuntimeClass CBarCodeDlg::classCBarCodeDlg = {"CBarCodeDlg", 0xFFFF, nullptr};

CBarCodeDlg::CBarCodeDlg() : m_pUi(std::make_unique<Ui::CBarCodeDlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(QStringLiteral("Barcode"));
    connect(m_pUi->IDC_1002, &QAbstractButton::clicked, this, [this] { OnClickShowMsg(); });
    // textEdited and activated, unlike textChanged and currentIndexChanged, stay silent when the
    // program sets a text or an item, so showing a design does not write it back into the
    // document.
    for (QComboBox* pBox : std::initializer_list<QComboBox*>{m_pUi->IDC_1003, m_pUi->IDC_1004, m_pUi->IDC_1005})
        connect(pBox->lineEdit(), &QLineEdit::textEdited, this, [this] { OnChangeBarcode(); });
    connect(m_pUi->IDC_1003, &QComboBox::activated, this, [this] { OnSelchangeQuantity(); });
    connect(m_pUi->IDC_1004, &QComboBox::activated, this, [this] { OnSelchangeValue(); });
    connect(m_pUi->IDC_1005, &QComboBox::activated, this, [this] { OnSelchangeInc(); });
}

CBarCodeDlg::~CBarCodeDlg() = default;

const CRuntimeClass* CBarCodeDlg::GetRuntimeClass() const { return &classCBarCodeDlg; }

void CBarCodeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, 1004, m_cbValue);
    DDX_Control(pDX, 1003, m_cbQuantity);
    DDX_Check(pDX, 1002, m_bShowMsg);
    DDX_ComboText(pDX, 1004, m_strMsgValue);
    DDX_IncCombo(pDX, 1005, m_nBarCodeInc);
    DDX_QuantityCombo(pDX, 1003, m_nQuanlity);
}

void CBarCodeDlg::DDX_IncCombo(CDataExchange* pDX, int nIDC, int& value) { DDX_NumberCombo(pDX, nIDC, value); }

void CBarCodeDlg::DDX_QuantityCombo(CDataExchange* pDX, int nIDC, int& value) { DDX_NumberCombo(pDX, nIDC, value); }

BOOL CBarCodeDlg::OnInitDialog()
{
    const BOOL bResult = CDialogBar::OnInitDialog();
    if (!UpdateData(FALSE))
        TRACE0("Warning: UpdateData failed during dialog init.\n");
    m_edtInc.Attach(m_pUi->IDC_1005);
    m_edtQuantity.Attach(m_pUi->IDC_1003);

    std::vector<std::string> lstHistory;
    CIniFile ini;
    ini.LoadBarCodeHistory(lstHistory);
    for (const std::string& strValue : lstHistory)
        m_cbValue->addItem(FromAnsi(strValue));
    // Added after the history, so the database entry stays last in the list.
    m_cbValue->addItem(FromAnsi(kFromDataBase));
    SetComboDroppedWidth(m_cbValue);
    FitComboWidth(m_cbQuantity, {QString::number(kMaxLabels)});
    UpdateData(FALSE); // the first item added became the box's text
    return bResult;
}

void CBarCodeDlg::SetBarcodeInfo(BOOL bShowMsg, const std::string& strMsgValue, int nBarCodeInc, int nQuanlity)
{
    m_bShowMsg = bShowMsg;
    m_strMsgValue = strMsgValue;
    m_nBarCodeInc = nBarCodeInc;
    m_nQuanlity = nQuanlity;
    UpdateData(FALSE);
    m_edtQuantity.SetMask("0123456789", FALSE);
    m_edtInc.SetMask("+-0123456789", FALSE);
}

void CBarCodeDlg::EnableControls(BOOL bEnable, BOOL bAll)
{
    // Kept for UpdateEntries, which works out the two number boxes again when a flag changes. bAll
    // is not kept: it holds for this call, and UpdateEntries passes FALSE.
    m_bEnabled = bEnable;
    m_pUi->IDC_1002->setEnabled(bEnable);
    m_pUi->IDC_1004->setEnabled(bEnable);
    m_pUi->IDC_1005->setEnabled(CFromDataBase::IsIncEnabled(bEnable, bAll, m_bBarCodeFromDB));
    m_pUi->IDC_1003->setEnabled(CFromDataBase::IsQuantityEnabled(bEnable, bAll, m_bBarCodeFromDB, m_bUserField2FromDB));
}

void CBarCodeDlg::EnableIncQuantity(BOOL bEnable)
{
    // The argument says that the values do not come from a list, the flag that they do, hence the
    // negation.
    m_bBarCodeFromDB = !bEnable;
    UpdateEntries();
}

void CBarCodeDlg::EnableQuantity(BOOL bEnable)
{
    m_bUserField2FromDB = !bEnable;
    UpdateEntries();
}

void CBarCodeDlg::UpdateEntries()
{
    m_pUi->IDC_1005->setEnabled(CFromDataBase::IsIncEnabled(m_bEnabled, FALSE, m_bBarCodeFromDB));
    m_pUi->IDC_1003->setEnabled(
        CFromDataBase::IsQuantityEnabled(m_bEnabled, FALSE, m_bBarCodeFromDB, m_bUserField2FromDB));
}

void CBarCodeDlg::ApplyToDocument()
{
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    if (pDoc == nullptr)
        return;
    CLabelSettings& s = pDoc->m_LabelSettings;
    s.bShowMsg = m_bShowMsg;
    s.strMsgValue = m_strMsgValue;
    s.nBarCodeInc = m_nBarCodeInc;
    s.nQuanlity = m_nQuanlity;
    pDoc->CreateBarCodes(TRUE);
}

void CBarCodeDlg::OnChangeBarcode()
{
    // This handler serves all three edit parts, so the value box is checked after a quantity or
    // increment edit too. The check precedes UpdateData because m_strMsgValue must still hold the
    // last accepted text, which goes back into the box.
    if (RefuseTypedText(m_cbValue, m_strMsgValue))
        return;
    UpdateData(TRUE);
    CFromDataBase::EndImport(CFromDataBase::BarCodeValues);
    ApplyToDocument();
}

void CBarCodeDlg::OnClickShowMsg()
{
    UpdateData(TRUE);
    ApplyToDocument();
}

void CBarCodeDlg::OnSelchangeQuantity()
{
    // DDX_NumberCombo reads the shown text, not the index, so the chosen item's text has to be in
    // the edit part first.
    ReselectItem(m_pUi->IDC_1003);
    UpdateData(TRUE);
    ApplyToDocument();
}

void CBarCodeDlg::OnSelchangeInc()
{
    ReselectItem(m_pUi->IDC_1005);
    UpdateData(TRUE);
    ApplyToDocument();
}

void CBarCodeDlg::OnSelchangeValue()
{
    ReselectItem(m_cbValue);
    // UpdateData overwrites the field with the choice, which may be the database entry itself, so
    // the earlier value is saved for OnChoice. The document is changed here only when the answer
    // is Apply.
    const std::string strPrevious = m_strMsgValue;
    UpdateData(TRUE);
    if (CFromDataBase::OnChoice(CFromDataBase::BarCodeValues, m_cbValue, m_strMsgValue, strPrevious) == CFromDataBase::Apply)
        ApplyToDocument();
}
