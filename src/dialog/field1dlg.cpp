/*
 * Keeps one text of the label design in step with an editable box that offers earlier texts.
 * SetUserField1 takes the document's text and shows it. A choice or an edit is read into
 * m_strUserField1, from where ApplyToDocument writes it into the active document's design and
 * rebuilds the barcodes.
 */
#include "dialog/field1dlg.h"

#include "dialog/barexchange.h"
#include "dialog/fromdatabase.h"
#include "framework/dataexchange.h"
#include "framework/diagnostics.h"
#include "globals.h"
#include "platform/codepage.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "ui_field1dlg.h"

#include <QLineEdit>

const CRuntimeClass CField1Dlg::classCField1Dlg = {"CField1Dlg", 0xFFFF, nullptr};

CField1Dlg::CField1Dlg() : m_pUi(std::make_unique<Ui::CField1Dlg>())
{
    m_pUi->setupUi(this);
    setWindowTitle(QStringLiteral("User Field 1"));
    connect(m_pUi->IDC_1000, &QComboBox::activated, this, [this] { OnSelchangeUserField1(); });
    connect(m_pUi->IDC_1000->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditupdateUserField1(); });
}

CField1Dlg::~CField1Dlg() = default;

const CRuntimeClass* CField1Dlg::GetRuntimeClass() const { return &classCField1Dlg; }

void CField1Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, 1000, m_cbUserField1);
    DDX_ComboText(pDX, 1000, m_strUserField1);
}

BOOL CField1Dlg::OnInitDialog()
{
    const BOOL bResult = CDialogBar::OnInitDialog();
    if (!UpdateData(FALSE))
        TRACE0("Warning: UpdateData failed during dialog init.\n");
    std::vector<std::string> lstHistory;
    CIniFile ini;
    ini.LoadUserField1History(lstHistory);
    for (const std::string& strText : lstHistory)
        m_cbUserField1->addItem(FromAnsi(strText));
    SetComboDroppedWidth(m_cbUserField1);
    // The sample for the box's width is the text that a default-constructed CLabelSettings holds.
    FitComboWidth(m_cbUserField1, {FromAnsi(CLabelSettings().strUserField1)});
    UpdateData(FALSE); // the first item added became the box's text
    return bResult;
}

void CField1Dlg::SetUserField1(const std::string& strUserField1)
{
    m_strUserField1 = strUserField1;
    UpdateData(FALSE);
}

void CField1Dlg::EnableControls(BOOL bEnable) { m_pUi->IDC_1000->setEnabled(bEnable); }

void CField1Dlg::ApplyToDocument()
{
    CTavolinDoc* pDoc = CFromDataBase::GetActiveDocument();
    // Without an active document the text stays in the field and nothing is rebuilt.
    if (pDoc == nullptr)
        return;
    pDoc->m_LabelSettings.strUserField1 = m_strUserField1;
    pDoc->CreateBarCodes(TRUE);
}

void CField1Dlg::OnSelchangeUserField1()
{
    // DDX_ComboText reads what the edit part shows, so the chosen item's text is put there before
    // UpdateData.
    ReselectItem(m_cbUserField1);
    UpdateData(TRUE);
    ApplyToDocument();
}

void CField1Dlg::OnEditupdateUserField1()
{
    // The check comes before UpdateData because m_strUserField1 must still hold the last accepted
    // text, which replaces the refused one in the box.
    if (RefuseTypedText(m_cbUserField1, m_strUserField1))
        return;
    UpdateData(TRUE);
    ApplyToDocument();
}
