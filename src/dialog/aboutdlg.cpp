/*
 * Gives the two link controls of the About box their targets and cursor, once the base class's
 * initialisation has run the data exchange that sets their pointers.
 */
#include "dialog/aboutdlg.h"

#include "framework/dataexchange.h"
#include "framework/winapp.h"
#include "resource.h"
#include "share/staticlink.h"
#include "ui_aboutdlg.h"

#include <QCursor>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent), m_pUi(std::make_unique<Ui::CAboutDlg>())
{
    m_pUi->setupUi(this);
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1084, m_wndLink1);
    DDX_Control(pDX, 1085, m_wndLink2);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QCursor* pHand = CWinApp::LoadCursor(IDC_HAND);
    // The pairs copy the pointers as they stand, so the base call must have bound them before this
    // loop.
    for (auto [pLink, pszTarget] : {std::pair{m_wndLink1, kAboutWebLink}, std::pair{m_wndLink2, kAboutMailLink}}) {
        pLink->SetLink(pszTarget);
        if (pHand != nullptr)
            pLink->SetLinkCursor(*pHand);
    }
    return TRUE;
}
