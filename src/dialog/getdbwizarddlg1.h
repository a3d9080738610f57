#pragma once
// Page 1 of the database-values wizard: the tables of the data source, the chosen one in the sheet's
// m_strTable.

#include "platform/wintypes.h"

#include <QWizardPage>
#include <memory>

class CGetDBWizardSheet;
class QListWidget;
namespace Ui {
class CGetDBWizardDlg1;
}

class CGetDBWizardDlg1 : public QWizardPage {
    Q_OBJECT

public:
    explicit CGetDBWizardDlg1(CGetDBWizardSheet* pSheet);
    ~CGetDBWizardDlg1() override;

    // Lists the tables again; FALSE when that failed, and the page then offers no button.
    BOOL OnSetActive();
    BOOL OnWizardNext();

    bool isComplete() const override;
    bool validatePage() override { return OnWizardNext(); }

    QListWidget* m_lbTables;

private:
    void OnSelchangeTableList();
    void OnDblclkTableList();

    CGetDBWizardSheet* m_pSheet;
    std::unique_ptr<Ui::CGetDBWizardDlg1> m_pUi;
    bool m_bListed = false;
};
