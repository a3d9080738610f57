#include "framework/dialogbar.h"

#include "framework/editkeys.h"

CDialogBar::CDialogBar() : QWidget(nullptr), CWnd(this) {}

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(QWidget* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID)
{
    if (pParentWnd == nullptr || m_nIDTemplate != 0)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_dwStyle = nStyle;
    setParent(pParentWnd);
    SetDlgCtrlID(int(nID));
    AfxSetUpComboEdits(this);
    AfxIgnoreEnterAndEscape(this);
    OnInitDialog();
    return TRUE;
}

BOOL CDialogBar::OnInitDialog() { return TRUE; }
