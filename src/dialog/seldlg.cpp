#include "dialog/seldlg.h"

#include "framework/dataexchange.h"
#include "resource.h"
#include "ui_seldlg.h"

CSelDlg::CSelDlg(QWidget* pParent) : CDialog(IDD_SELDLG, pParent), m_pUi(std::make_unique<Ui::CSelDlg>())
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

CSelDlg::~CSelDlg() = default;

void CSelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 1024, m_bValue);
    // One radio button of a group always stays checked here, so FALSE checks the other one.
    if (!pDX->m_bSaveAndValidate && !m_bValue)
        CheckDlgButton(1025, 1);
}
