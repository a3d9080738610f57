/*
 * Shows the sheet's table names and keeps the highlighted one in the sheet for the next page. The
 * sheet calls OnSetActive on each entry, and the selection handler follows the user from there;
 * both announce a change so that the Next button is evaluated again.
 */
#include "dialog/getdbwizarddlg1.h"

#include "dialog/getdbwizardsheet.h"
#include "ui_getdbwizarddlg1.h"

#include <QAbstractButton>

CGetDBWizardDlg1::CGetDBWizardDlg1(CGetDBWizardSheet* pSheet)
    : QWizardPage(pSheet), m_pSheet(pSheet), m_pUi(std::make_unique<Ui::CGetDBWizardDlg1>())
{
    m_pUi->setupUi(this);
    m_lbTables = m_pUi->IDC_1039;
    connect(m_lbTables, &QListWidget::currentRowChanged, this, &CGetDBWizardDlg1::OnSelchangeTableList);
    connect(m_lbTables, &QListWidget::itemDoubleClicked, this, &CGetDBWizardDlg1::OnDblclkTableList);
}

CGetDBWizardDlg1::~CGetDBWizardDlg1() = default;

BOOL CGetDBWizardDlg1::OnSetActive()
{
    m_bListed = m_pSheet->ListTables() != FALSE;
    // ListTables selects the first row with the list's signals blocked, so OnSelchangeTableList
    // has not run and the name must be copied here.
    if (m_bListed && m_lbTables->currentRow() >= 0)
        m_pSheet->m_strTable = m_lbTables->currentItem()->text();
    emit completeChanged();
    return m_bListed ? TRUE : FALSE;
}

BOOL CGetDBWizardDlg1::OnWizardNext()
{
    return TRUE;
}

bool CGetDBWizardDlg1::isComplete() const
{
    return m_bListed && m_lbTables->currentRow() >= 0;
}

void CGetDBWizardDlg1::OnSelchangeTableList()
{
    const int nItem = m_lbTables->currentRow();
    if (nItem >= 0)
        m_pSheet->m_strTable = m_lbTables->item(nItem)->text();
    else
        m_pSheet->m_strTable.clear();
    emit completeChanged();
}

void CGetDBWizardDlg1::OnDblclkTableList()
{
    // Going through the button keeps the wizard's own checks: a disabled Next ignores the click.
    if (m_lbTables->currentRow() >= 0)
        m_pSheet->button(QWizard::NextButton)->click();
}
