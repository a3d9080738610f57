#pragma once
// The database-values wizard: the user picks a data source in the data-link dialog, then a table
// (page 1) and a field (page 2); Finish reads that column, every value as its text, into the caller's
// list. The wizard owns its connection: it connects before any page shows and closes the connection
// with its window.

#include "platform/ado/connection.h"
#include "platform/ado/error.h"
#include "platform/wintypes.h"

#include <QString>
#include <QStringList>
#include <QWizard>
#include <memory>
#include <string>
#include <vector>

class CGetDBWizardDlg1;
class CGetDBWizardDlg2;

// The run's result after Finish; Cancel gives IDCANCEL.
constexpr int ID_WIZFINISH = 0x3025;

class CGetDBWizardSheet : public QWizard {
    Q_OBJECT

public:
    // nIDCaption is the string of the caption (IDS_GET_DB_VALUES); iSelectPage the first page, 0 or 1.
    explicit CGetDBWizardSheet(UINT nIDCaption, QWidget* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CGetDBWizardSheet() override;

    // 0 when no data source was connected: no page was shown and the list is as it was. Otherwise
    // ID_WIZFINISH (the list holds the column) or IDCANCEL (the list is as it was).
    int DoModal();

    BOOL ConnectDataSource();
    BOOL ListTables();
    BOOL ListFields();
    // The caller's list becomes the column only when all of it was read and every value is a text that
    // labels hold; after a failure it is as it was. A value holding a character that Windows-1252 cannot
    // hold refuses the whole column with a message naming its row and the character. A failure of the
    // provider closes the connection, which may be lost.
    BOOL FetchValues();
    void CloseConnection();
    void ShowComError(const ado::Error& e);
    // Nothing without a connection.
    void ShowProviderErrors(const ado::Connection* pConnection);

    void done(int nResult) override;

    CGetDBWizardDlg1* m_pgTable;
    CGetDBWizardDlg2* m_pgField;
    BOOL m_bConnected = FALSE;
    std::unique_ptr<ado::Connection> m_pConnection;
    // The names go back to the data source, so they keep its own characters rather than Windows-1252.
    QString m_strTable;
    QString m_strField;
    std::vector<std::string>* m_pValueList = nullptr;

private:
    // The open connection; the layer's invalid-pointer error once it is closed or failed.
    ado::Connection& RequireConnection() const;
    // A name goes into a statement only when the data source listed it.
    static void RequireListed(const QStringList& lstNames, const QString& strName);
    void ShowErrors(const ado::Error& e);

    QStringList m_lstTables;
    QString m_strFieldsTable; // the table that m_lstFields belongs to
    QStringList m_lstFields;
};
