#include "framework/dialog.h"

#include "framework/mainwnd.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

CDialog::CDialog(UINT nIDTemplate, QWidget* pParentWnd) : QDialog(pParentWnd), CWnd(this), m_nIDHelp(nIDTemplate)
{
}

CDialog::~CDialog() = default;

BOOL CDialog::InitDialog()
{
    if (!m_bConnected) {
        m_bConnected = true;
        if (auto* pOK = qobject_cast<QAbstractButton*>(GetDlgItem(IDOK)))
            connect(pOK, &QAbstractButton::clicked, this, [this] { OnOK(); });
        if (auto* pCancel = qobject_cast<QAbstractButton*>(GetDlgItem(IDCANCEL)))
            connect(pCancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
        // Enter means OK unless the layout made another button the default.
        bool bDefault = false;
        for (QPushButton* pButton : findChildren<QPushButton*>())
            bDefault = bDefault || pButton->isDefault();
        if (auto* pOK = qobject_cast<QPushButton*>(GetDlgItem(IDOK)); pOK && !bDefault)
            pOK->setDefault(true);
    }
    return OnInitDialog();
}

int CDialog::DoModal()
{
    // Without an owner of its own the dialog belongs to the main window, as the framework's dialogs do.
    if (parentWidget() == nullptr)
        if (QWidget* pMain = AfxGetMainWnd())
            setParent(pMain, windowFlags());
    // The dialog that ends with OK or Cancel before it shows (an OnInitDialog that ends it) still answers.
    setResult(0);
    InitDialog();
    if (result() != 0)
        return result();
    return exec();
}

BOOL CDialog::Create(UINT nIDTemplate, QWidget* pParentWnd)
{
    m_nIDHelp = nIDTemplate;
    if (pParentWnd != nullptr)
        setParent(pParentWnd, windowFlags() | Qt::Tool);
    setModal(false);
    InitDialog();
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) { QDialog::done(nResult); }

void CDialog::accept() { OnOK(); }

void CDialog::reject() { OnCancel(); }

void CDialog::GotoDlgCtrl(QWidget* pWndCtrl)
{
    if (pWndCtrl == nullptr)
        return;
    pWndCtrl->setFocus(Qt::TabFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWndCtrl))
        pEdit->selectAll();
}

void CDialog::NextDlgCtrl() { focusNextChild(); }

void CDialog::PrevDlgCtrl() { focusPreviousChild(); }
