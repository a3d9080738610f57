/*
 * Ties the second user text and its increment to two editable boxes. SetUserField2 brings both in
 * from the document; the handlers read both boxes together, and ApplyToDocument stores both before
 * one rebuild. The text box also offers a database entry, whose choice goes through CFromDataBase,
 * and m_bUserField2FromDB helps to decide whether the increment box can be used.
 */
#include "dialog/field2dlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/diagnostics.h"
#include "globals.h"
#include "platform/codepage.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "ui_field2dlg.h"

#include <QLineEdit>

const CRuntimeClass CField2Dlg::classCField2Dlg = {"CField2Dlg", 0xFFFF, nullptr};

CField2Dlg::CField2Dlg() : m_pUi(std::make_unique<Ui::CField2Dlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(QStringLiteral("User Field 2"));
    connect(m_pUi->IDC_1008, &QComboBox::activated, this, [this] { OnSelchangeUserField2(); });
    connect(m_pUi->IDC_1008->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateUserField2(); });
    connect(m_pUi->IDC_1023->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateInc(); });
    connect(m_pUi->IDC_1023, &QComboBox::activated, this, [this] { OnSelchangeInc(); });
}

CField2Dlg::~CField2Dlg() = default;

const CRuntimeClass* CField2Dlg::GetRuntimeClass() const { return &classCField2Dlg; }

void CField2Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, 1008, m_cbUserField2);
    DDX_Control(pDX, 1023, m_cbInc);
    DDX_ComboText(pDX, 1008, m_strUserField2);
    DDX_IncCombo(pDX, 1023, m_nUserField2Inc);
}

void CField2Dlg::DDX_IncCombo(CDataExchange* pDX, int nIDC, int& value) { DDX_NumberCombo(pDX, nIDC, value); }

BOOL CField2Dlg::OnInitDialog()
{
    const BOOL bResult = CDialogBar::OnInitDialog();
    if (!UpdateData(FALSE))
        TRACE0("Warning: UpdateData failed during dialog init.\n");
    // m_cbInc is set by DDX_Control during the data exchange, so the mask can be attached only
    // after it.
    m_edtInc.Attach(m_cbInc);
    std::vector<std::string> lstHistory;
    CIniFile ini;
    ini.LoadUserField2History(lstHistory);
    for (const std::string& strText : lstHistory)
        m_cbUserField2->addItem(FromAnsi(strText));
    m_cbUserField2->addItem(FromAnsi(kFromDataBase));
    SetComboDroppedWidth(m_cbUserField2);
    FitComboWidth(m_cbUserField2, {FromAnsi(CLabelSettings().strUserField2)});
    UpdateData(FALSE); // the first item added became the box's text
    return bResult;
}

void CField2Dlg::SetUserField2(const std::string& strUserField2, int nUserField2Inc)
{
    m_edtInc.SetMask("+-0123456789", FALSE);
    m_strUserField2 = strUserField2;
    m_nUserField2Inc = nUserField2Inc;
    UpdateData(FALSE);
}

void CField2Dlg::EnableControls(BOOL bEnable, BOOL bAll)
{
    // Remembered for EnableInc, which is told only where the texts come from and has to combine
    // that with the bar's state.
    m_bEnabled = bEnable;
    m_cbUserField2->setEnabled(bEnable);
    m_cbInc->setEnabled(CFromDataBase::IsIncEnabled(bEnable, bAll, m_bUserField2FromDB));
}

void CField2Dlg::EnableInc(BOOL bEnable)
{
    m_bUserField2FromDB = !bEnable;
    m_cbInc->setEnabled(CFromDataBase::IsIncEnabled(m_bEnabled, FALSE, m_bUserField2FromDB));
}

void CField2Dlg::ApplyToDocument()
{
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    if (pDoc == nullptr)
        return;
    pDoc->m_LabelSettings.strUserField2 = m_strUserField2;
    pDoc->m_LabelSettings.nUserField2Inc = m_nUserField2Inc;
    pDoc->CreateBarCodes(TRUE);
}

void CField2Dlg::OnSelchangeUserField2()
{
    ReselectItem(m_cbUserField2);
    // UpdateData replaces the field with the chosen text, so the old one is saved first and handed
    // to OnChoice. With an answer other than Apply, this handler leaves the document as it is.
    const std::string strPrevious = m_strUserField2;
    UpdateData(TRUE);
    if (CFromDataBase::OnChoice(CFromDataBase::UserField2Texts, m_cbUserField2, m_strUserField2, strPrevious) == CFromDataBase::Apply)
        ApplyToDocument();
}

void CField2Dlg::OnEditupdateUserField2()
{
    // A refused text ends the handler before EndImport and before the document is touched; the
    // field, not yet read again, supplies the text put back.
    if (RefuseTypedText(m_cbUserField2, m_strUserField2))
        return;
    UpdateData(TRUE);
    CFromDataBase::EndImport(CFromDataBase::UserField2Texts);
    ApplyToDocument();
}

void CField2Dlg::OnEditupdateInc()
{
    // The exchange reads the text box as well, but unlike an edit of the text, a new increment
    // does not call EndImport.
    UpdateData(TRUE);
    ApplyToDocument();
}

void CField2Dlg::OnSelchangeInc()
{
    // The increment is converted from the shown text, so the chosen item has to be there first; an
    // item such as "+5" then reads as 5.
    ReselectItem(m_cbInc);
    UpdateData(TRUE);
    ApplyToDocument();
}
