#pragma once
// Page 2 of the database-values wizard: the fields of the chosen table, the chosen one in the sheet's
// m_strField; Finish fetches that column.

#include "platform/wintypes.h"

#include <QWizardPage>
#include <memory>

class CGetDBWizardSheet;
class QListWidget;
namespace Ui {
class CGetDBWizardDlg2;
}

class CGetDBWizardDlg2 : public QWizardPage {
    Q_OBJECT

public:
    explicit CGetDBWizardDlg2(CGetDBWizardSheet* pSheet);
    ~CGetDBWizardDlg2() override;

    // Lists the fields; without any, the page offers only Back.
    BOOL OnSetActive();
    // FALSE keeps the wizard on this page: the fetch failed or was refused and the caller's list is as
    // it was. Finish is offered only while the connection is open.
    BOOL OnWizardFinish();

    bool isComplete() const override;
    bool validatePage() override { return OnWizardFinish() != FALSE; }

    QListWidget* m_lbFields;

private:
    void OnSelchangeFieldList();
    void OnDblclkFieldList();

    CGetDBWizardSheet* m_pSheet;
    std::unique_ptr<Ui::CGetDBWizardDlg2> m_pUi;
    bool m_bListed = false;
};
