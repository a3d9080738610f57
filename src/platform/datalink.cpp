/*
 * Turns what the user enters in a modal form into one connection string. A table of providers
 * drives it: the combo box stores table indexes, and the form kind of the chosen entry decides
 * which rows show, which field is checked and which keys enter the string. Both OK and the
 * connection test pass CheckForm before the string is used, so ConnectionString itself checks
 * nothing but the presence of a provider. The order of the rows in the constructor and the order
 * of the row table must stay the same.
 */
#include "platform/datalink.h"

#include "platform/ado/connection.h"
#include "platform/ado/connectionstring.h"
#include "platform/codepage.h"
#include "platform/shell.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QVBoxLayout>
#include <array>

namespace {

// The forms of the stacked widget.
enum Form { kFileForm, kDataSourceForm, kServerForm };

// One entry per provider. The driver is the name Qt lists for its SQL plugin, and an entry is
// offered only when that plugin is present; the text is what the combo box shows.
struct ProviderChoice {
    const char* driver;
    const char* provider; // the Provider of the connection string
    const char* text;
    Form form;
    // Read for server forms only; the other entries hold 0.
    int nDefaultPort;
};
constexpr std::array<ProviderChoice, 4> kProviderChoices = {{
    {"QSQLITE", "SQLite", "SQLite database file", kFileForm, 0},
    {"QODBC", "ODBC", "ODBC data source", kDataSourceForm, 0},
    {"QPSQL", "PostgreSQL", "PostgreSQL server", kServerForm, 5432},
    {"QMYSQL", "MySQL", "MySQL or MariaDB server", kServerForm, 3306},
}};
static_assert(kProviderChoices.size() == 4);

QLineEdit* NewLineEdit(const char* pszName, QWidget* pParent)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setObjectName(QLatin1String(pszName));
    return pEdit;
}

// Gives each form its own bit (1, 2 and 4), so that one row can belong to several forms: user name
// and password carry 2 | 4 = 6.
constexpr unsigned FormBit(Form form)
{
    return 1u << form;
}

// The forms that each row of the layout belongs to, after the provider's row: the file; the data source
// name; server, port and database; user name and password.
constexpr std::array<unsigned, 7> kRowForms = {
    FormBit(kFileForm),   FormBit(kDataSourceForm), FormBit(kServerForm),
    FormBit(kServerForm), FormBit(kServerForm),     FormBit(kDataSourceForm) | FormBit(kServerForm),
    FormBit(kDataSourceForm) | FormBit(kServerForm)};
static_assert(kRowForms.size() == 7);

} // namespace

CDataLink::CDataLink(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Data Link Properties"));

    m_pProvider = new QComboBox(this);
    m_pProvider->setObjectName(QStringLiteral("provider"));
    const QStringList drivers = QSqlDatabase::drivers();
    // The item data is the index into kProviderChoices, because positions shift when a driver is
    // absent: with only QSQLITE and QPSQL, the second item sits at position 1 but holds 2.
    for (size_t i = 0; i < kProviderChoices.size(); ++i)
        if (drivers.contains(QLatin1String(kProviderChoices[i].driver)))
            m_pProvider->addItem(QLatin1String(kProviderChoices[i].text), int(i));

    m_pFile = NewLineEdit("file", this);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("browse"));
    // Push buttons in a dialog are auto-default and can take over the Enter key; this one must
    // not.
    m_pBrowse->setAutoDefault(false);
    auto* pFileRow = new QHBoxLayout;
    pFileRow->addWidget(m_pFile, 1);
    pFileRow->addWidget(m_pBrowse);
    m_pDataSourceName = NewLineEdit("dataSourceName", this);
    m_pServer = NewLineEdit("server", this);
    m_pServer->setToolTip(QStringLiteral("A host name or address; for PostgreSQL also the folder of its local socket"));
    m_pPort = new QSpinBox(this);
    m_pPort->setObjectName(QStringLiteral("port"));
    // The range keeps the port valid, so CheckForm need not look at it.
    m_pPort->setRange(1, 65535);
    m_pDatabase = NewLineEdit("database", this);
    m_pUserName = NewLineEdit("userName", this);
    m_pPassword = NewLineEdit("password", this);
    m_pPassword->setEchoMode(QLineEdit::Password);

    // One form for all providers, so that the fields line up; each provider shows its own rows.
    m_pForm = new QFormLayout;
    // Entry i of kRowForms describes row i + 1 added here. A row that is inserted or moved needs
    // the same change in that table, or OnProviderChanged hides the wrong fields.
    m_pForm->addRow(QStringLiteral("&Provider:"), m_pProvider);
    m_pForm->addRow(QStringLiteral("Database &file:"), pFileRow);
    // QFormLayout sets a label's buddy only for a widget. This field is a layout, so without the
    // explicit buddy the label's shortcut would reach nothing.
    qobject_cast<QLabel*>(m_pForm->labelForField(pFileRow))->setBuddy(m_pFile);
    m_pForm->addRow(QStringLiteral("&Data source name:"), m_pDataSourceName);
    m_pForm->addRow(QStringLiteral("&Server:"), m_pServer);
    m_pForm->addRow(QStringLiteral("P&ort:"), m_pPort);
    m_pForm->addRow(QStringLiteral("Data&base:"), m_pDatabase);
    m_pForm->addRow(QStringLiteral("&User name:"), m_pUserName);
    m_pForm->addRow(QStringLiteral("Pass&word:"), m_pPassword);

    m_pTestConnection = new QPushButton(QStringLiteral("&Test Connection"), this);
    m_pTestConnection->setObjectName(QStringLiteral("testConnection"));
    m_pTestConnection->setAutoDefault(false);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pButtons->addButton(m_pTestConnection, QDialogButtonBox::ActionRole);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(m_pForm);
    pLayout->addStretch(1);
    pLayout->addWidget(pButtons);
    setMinimumWidth(420);

    connect(m_pProvider, &QComboBox::activated, this, &CDataLink::OnProviderChanged);
    connect(m_pBrowse, &QPushButton::clicked, this, &CDataLink::OnBrowse);
    connect(m_pTestConnection, &QPushButton::clicked, this, &CDataLink::OnTestConnection);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CDataLink::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CDataLink::reject);

    // Without a driver there is nothing to connect to; the dialog then only cancels.
    const bool bAny = m_pProvider->count() > 0;
    for (QWidget* pField : std::initializer_list<QWidget*>{m_pFile, m_pBrowse, m_pDataSourceName, m_pServer, m_pPort,
                                                           m_pDatabase, m_pUserName, m_pPassword})
        pField->setEnabled(bAny);
    m_pTestConnection->setEnabled(bAny);
    pButtons->button(QDialogButtonBox::Ok)->setEnabled(bAny);
    // The activated signal comes only from a choice by the user, so the rows and the port of the
    // first provider are set up by hand.
    OnProviderChanged();
}

CDataLink::~CDataLink() = default;

std::optional<QString> CDataLink::PromptNew(QWidget* pParent)
{
    // The dialog's fields outlive exec, so the string can be read after it has closed. Accepted
    // implies that CheckForm passed.
    CDataLink dlg(pParent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.ConnectionString();
}

// Builds the string from the visible form alone; text left in the fields of another provider is
// ignored. Server " db1 " with port 5432 gives the data source value db1:5432, which then goes
// through Quote like the other values. Without a provider the result is empty.
QString CDataLink::ConnectionString() const
{
    if (m_pProvider->currentIndex() < 0)
        return QString();
    const ProviderChoice& choice = kProviderChoices[size_t(m_pProvider->currentData().toInt())];
    QString strConnect = QStringLiteral("Provider=") + QLatin1String(choice.provider);
    auto add = [&](const char* pszKey, const QString& strValue) {
        strConnect += u';' + QLatin1String(pszKey) + u'=' + ado::ConnectionString::Quote(strValue);
    };
    switch (choice.form) {
    case kFileForm:
        // A relative path is made absolute, so that the string does not depend on the working
        // directory at the time it is opened.
        add("Data Source", m_pFile->text().isEmpty() ? QString() : QFileInfo(m_pFile->text()).absoluteFilePath());
        break;
    case kDataSourceForm:
        add("Data Source", m_pDataSourceName->text().trimmed());
        break;
    case kServerForm:
        add("Data Source", m_pServer->text().trimmed() + u':' + QString::number(m_pPort->value()));
        // Database, user name and password are optional: an empty one leaves its key out instead
        // of adding an empty value.
        if (!m_pDatabase->text().trimmed().isEmpty())
            add("Initial Catalog", m_pDatabase->text().trimmed());
        break;
    }
    if (choice.form != kFileForm) {
        if (!m_pUserName->text().trimmed().isEmpty())
            add("User ID", m_pUserName->text().trimmed());
        // Unlike the other fields, the password is not trimmed, since spaces may belong to it.
        if (!m_pPassword->text().isEmpty())
            add("Password", m_pPassword->text());
    }
    return strConnect;
}

// When the check fails, the base class is not called and the dialog stays open with its fields as
// they were.
void CDataLink::accept()
{
    if (CheckForm())
        QDialog::accept();
}

void CDataLink::OnProviderChanged()
{
    if (m_pProvider->currentIndex() < 0)
        return;
    const ProviderChoice& choice = kProviderChoices[size_t(m_pProvider->currentData().toInt())];
    // Row 0, the provider itself, is skipped and so stays visible.
    for (size_t i = 0; i < kRowForms.size(); ++i)
        m_pForm->setRowVisible(int(i) + 1, (kRowForms[i] & FormBit(choice.form)) != 0);
    adjustSize();
    // A port the user chose stays; the other server's default port does not.
    if (choice.form == kServerForm && (m_nDefaultPort == 0 || m_pPort->value() == m_nDefaultPort)) {
        // m_nDefaultPort remembers the last port set here. Going from PostgreSQL to MySQL finds
        // 5432 untouched and puts 3306; had the user typed 6000, both the port and the remembered
        // 5432 would stay.
        m_pPort->setValue(choice.nDefaultPort);
        m_nDefaultPort = choice.nDefaultPort;
    }
}

void CDataLink::OnBrowse()
{
    const QString strPath = QFileDialog::getOpenFileName(
        this, QStringLiteral("Select the Database File"), m_pFile->text(),
        QStringLiteral("SQLite databases (*.db *.sqlite *.sqlite3 *.db3);;All files (*)"));
    // A cancelled file dialog returns an empty path, and the earlier entry is kept.
    if (!strPath.isEmpty())
        m_pFile->setText(strPath);
}

void CDataLink::OnTestConnection()
{
    if (!CheckForm())
        return;
    QString strFailure;
    {
        // The inner block destroys the wait cursor and the connection before a message box opens.
        CWaitCursor wait;
        ado::Connection connection;
        try {
            connection.Open(ConnectionString());
            // Closing inside the try block makes an error on closing count as a failed test too.
            connection.Close();
        } catch (const ado::Error& e) {
            strFailure = e.Description().isEmpty() ? e.ErrorMessage() : e.Description();
        }
    }
    if (strFailure.isEmpty())
        ShowMessage(QStringLiteral("Test connection succeeded."), MB_ICONINFORMATION);
    else
        ShowMessage(QStringLiteral("Test connection failed:\n\n") + strFailure, MB_ICONEXCLAMATION);
}

// An empty strMessage means that the form is complete. Each form has one field that must be filled
// in, and pWrong points to it whether or not it is wrong.
bool CDataLink::CheckForm()
{
    if (m_pProvider->currentIndex() < 0)
        return false;
    QLineEdit* pWrong = nullptr;
    QString strMessage;
    switch (kProviderChoices[size_t(m_pProvider->currentData().toInt())].form) {
    case kFileForm:
        if (m_pFile->text().isEmpty())
            strMessage = QStringLiteral("Choose the database file.");
        else if (!QFileInfo(m_pFile->text()).isFile())
            strMessage = QStringLiteral("The database file \"%1\" does not exist.").arg(m_pFile->text());
        pWrong = m_pFile;
        break;
    case kDataSourceForm:
        if (m_pDataSourceName->text().trimmed().isEmpty())
            strMessage = QStringLiteral("Enter the name of the ODBC data source.");
        pWrong = m_pDataSourceName;
        break;
    case kServerForm:
        if (m_pServer->text().trimmed().isEmpty())
            strMessage = QStringLiteral("Enter the name or address of the server.");
        pWrong = m_pServer;
        break;
    }
    if (strMessage.isEmpty())
        return true;
    ShowMessage(strMessage, MB_ICONEXCLAMATION);
    // Set after the message box has closed, so that the user can type over the wrong entry at
    // once.
    pWrong->setFocus();
    pWrong->selectAll();
    return false;
}

void CDataLink::ShowMessage(const QString& strText, unsigned nIcon)
{
    MessageBoxW(this, strText, windowTitle(), MB_OK | nIcon);
}
