#pragma once
// The data-link dialog, in place of the OLE DB one: the user picks one of the providers of the
// database layer whose Qt driver is installed, says where its data lives, may test the connection, and
// gets the connection string that ado::Connection::Open reads.
//
//   SQLite       a database file, chosen with a file dialog or typed; it must exist
//   ODBC         the name of a data source (or an ODBC connection string), user name and password
//   PostgreSQL,
//   MySQL        server (a host name, an address or, for PostgreSQL, the folder of its local socket),
//                port, database, user name and password
//
// The password goes into the returned connection string and nowhere else: the dialog never logs it,
// never stores it and never shows it in clear; a new dialog starts without it.

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CDataLink : public QDialog {
    Q_OBJECT

public:
    explicit CDataLink(QWidget* pParent = nullptr);
    ~CDataLink() override;

    // Runs the dialog; the connection string after OK, nothing after Cancel.
    static std::optional<QString> PromptNew(QWidget* pParent);

    // The connection string of what the form holds.
    QString ConnectionString() const;

    // OK is taken only for a complete form.
    void accept() override;

private:
    void OnProviderChanged();
    void OnBrowse();
    void OnTestConnection();
    // Names what is missing or wrong in the form and puts the focus there; false when something is.
    bool CheckForm();
    void ShowMessage(const QString& strText, unsigned nIcon);

    QComboBox* m_pProvider;
    QFormLayout* m_pForm;
    QLineEdit* m_pFile;
    QPushButton* m_pBrowse;
    QLineEdit* m_pDataSourceName;
    QLineEdit* m_pServer;
    QSpinBox* m_pPort;
    QLineEdit* m_pDatabase;
    QLineEdit* m_pUserName;
    QLineEdit* m_pPassword;
    QPushButton* m_pTestConnection;
    int m_nDefaultPort = 0;
};
