/*
 * Shows the fields of the table picked before and hands the actual reading to the sheet when the
 * user finishes. Entering the page refreshes the list and picks its first field, and validatePage
 * makes the outcome of the fetch decide whether the wizard may close.
 */
#include "dialog/getdbwizarddlg2.h"

#include "dialog/getdbwizardsheet.h"
#include "ui_getdbwizarddlg2.h"

#include <QAbstractButton>

CGetDBWizardDlg2::CGetDBWizardDlg2(CGetDBWizardSheet* pSheet)
    : QWizardPage(pSheet), m_pSheet(pSheet), m_pUi(std::make_unique<Ui::CGetDBWizardDlg2>())
{
    m_pUi->setupUi(this);
    m_lbFields = m_pUi->IDC_1079;
    connect(m_lbFields, &QListWidget::currentRowChanged, this, &CGetDBWizardDlg2::OnSelchangeFieldList);
    connect(m_lbFields, &QListWidget::itemDoubleClicked, this, &CGetDBWizardDlg2::OnDblclkFieldList);
}

CGetDBWizardDlg2::~CGetDBWizardDlg2() = default;

BOOL CGetDBWizardDlg2::OnSetActive()
{
    m_bListed = m_pSheet->ListFields() && m_lbFields->count() > 0;
    if (m_bListed) {
        m_lbFields->setCurrentRow(0);
        // Row 0 may already be current, in which case no signal comes; the direct assignment makes
        // the field name match the list either way.
        m_pSheet->m_strField = m_lbFields->item(0)->text();
    }
    emit completeChanged();
    return TRUE;
}

BOOL CGetDBWizardDlg2::OnWizardFinish()
{
    const BOOL bFetched = m_pSheet->FetchValues();
    // A failed fetch may have closed the connection.
    emit completeChanged();
    return bFetched;
}

bool CGetDBWizardDlg2::isComplete() const
{
    // The connection counts too: after a fetch that closed it, a field is still selected but
    // Finish must go grey.
    return m_bListed && m_lbFields->currentRow() >= 0 && m_pSheet->m_bConnected;
}

void CGetDBWizardDlg2::OnSelchangeFieldList()
{
    const int nItem = m_lbFields->currentRow();
    if (nItem >= 0)
        m_pSheet->m_strField = m_lbFields->item(nItem)->text();
    else
        m_pSheet->m_strField.clear();
    emit completeChanged();
}

void CGetDBWizardDlg2::OnDblclkFieldList()
{
    if (m_lbFields->currentRow() >= 0)
        m_pSheet->button(QWizard::FinishButton)->click();
}
