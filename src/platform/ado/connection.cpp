#include "platform/ado/connection.h"

#include "platform/ado/column.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/recordset.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <array>

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Connection");

int s_nConnections = 0;

// The provider's name without a trailing version number ("MSDASQL.1"), lower case.
QString ProviderKey(const QString& strProvider)
{
    QString strKey = strProvider.trimmed().toLower();
    qsizetype dot = strKey.lastIndexOf(u'.');
    if (dot > 0) {
        bool bNumber = false;
        strKey.mid(dot + 1).toInt(&bNumber);
        if (bNumber)
            strKey.truncate(dot);
    }
    return strKey;
}

struct ProviderInfo {
    const char* name; // the provider's name in errors
    const char* driver;
};
// In the order of Connection::Provider.
constexpr std::array<ProviderInfo, 4> kProviders = {{
    {"SQLite", "QSQLITE"},
    {"ODBC", "QODBC"},
    {"PostgreSQL", "QPSQL"},
    {"MySQL", "QMYSQL"},
}};
static_assert(kProviders.size() == 4);

const ProviderInfo& InfoOf(Connection::Provider provider)
{
    return kProviders[size_t(provider)];
}

bool ProviderFor(const QString& strProvider, Connection::Provider& provider)
{
    const QString strKey = ProviderKey(strProvider);
    if (strKey.isEmpty() || strKey == u"sqlite" || strKey.startsWith(u"microsoft.jet.oledb") ||
        strKey.startsWith(u"microsoft.ace.oledb"))
        provider = Connection::Provider::SQLite;
    else if (strKey == u"odbc" || strKey == u"msdasql")
        provider = Connection::Provider::ODBC;
    else if (strKey == u"postgresql")
        provider = Connection::Provider::PostgreSQL;
    else if (strKey == u"mysql")
        provider = Connection::Provider::MySQL;
    else
        return false;
    return true;
}

// Sets up db from the string; the text of the failure, or empty text.
QString Configure(QSqlDatabase& db, Connection::Provider provider, const ConnectionString& cs)
{
    const QString strSource = cs.Value(QStringLiteral("Data Source"));
    switch (provider) {
    case Connection::Provider::SQLite:
        // The driver would make a new, empty database for a missing file.
        if (strSource.isEmpty() || !QFileInfo(strSource).isFile())
            return QStringLiteral("Could not find file '%1'.").arg(strSource);
        db.setDatabaseName(strSource);
        break;
    case Connection::Provider::ODBC:
        db.setDatabaseName(strSource);
        break;
    case Connection::Provider::PostgreSQL:
    case Connection::Provider::MySQL: {
        QString strHost = strSource;
        qsizetype colon = strHost.lastIndexOf(u':');
        if (colon > 0) {
            bool bPort = false;
            int nPort = strHost.mid(colon + 1).toInt(&bPort);
            if (bPort) {
                db.setPort(nPort);
                strHost.truncate(colon);
            }
        }
        db.setHostName(strHost);
        db.setDatabaseName(cs.Value(QStringLiteral("Initial Catalog")));
        break;
    }
    }
    return {};
}

// strName between the quote characters, a closing one inside it doubled.
QString QuotedPart(const QString& strName, QChar open, QChar close)
{
    QString strQuoted = strName;
    strQuoted.replace(close, QString(2, close));
    return open + strQuoted + close;
}

// The parts of a text made of quoted identifiers joined by '.'; false when the text is anything else.
bool SplitQuoted(const QString& strQuoted, QChar open, QChar close, QStringList& parts)
{
    const qsizetype n = strQuoted.size();
    qsizetype i = 0;
    for (;;) {
        if (i == n || strQuoted[i] != open)
            return false;
        QString strPart;
        for (++i;; ++i) {
            if (i == n)
                return false;
            if (strQuoted[i] == close) {
                if (i + 1 < n && strQuoted[i + 1] == close) {
                    strPart += close;
                    ++i;
                    continue;
                }
                break;
            }
            strPart += strQuoted[i];
        }
        parts << strPart;
        if (++i == n)
            return true;
        if (strQuoted[i++] != u'.')
            return false;
    }
}

} // namespace

Connection::Connection() : m_strConnectionName(QStringLiteral("ado-connection-%1").arg(++s_nConnections)) {}

Connection::~Connection()
{
    try {
        if (m_bOpen)
            Close();
    } catch (...) {
    }
}

void Connection::Open(const QString& strConnect, const QString& strUserID, const QString& strPassword, long nOptions)
{
    if (m_bOpen)
        throw Error(adErrObjectOpen, kSource, QStringLiteral("Operation is not allowed when the object is open."));
    if (nOptions != adConnectUnspecified && nOptions != 0)
        throw Error(adErrFeatureNotAvailable, kSource,
                    QStringLiteral("Object or provider is not capable of performing requested operation."));
    m_strConnectionString = strConnect;
    m_errors.clear();
    // The class's ConnectionString() hides the parser's name here.
    const ado::ConnectionString cs = ado::ConnectionString::Parse(strConnect);
    Provider provider{};
    if (!ProviderFor(cs.Value(QStringLiteral("Provider")), provider) ||
        !QSqlDatabase::isDriverAvailable(QLatin1String(InfoOf(provider).driver)))
        throw Error(adErrProviderNotFound, kSource,
                    QStringLiteral("Provider cannot be found. It may not be properly installed."));
    m_provider = provider;

    QString strFailure;
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(InfoOf(provider).driver), m_strConnectionName);
        strFailure = Configure(db, provider, cs);
        if (strFailure.isEmpty() &&
            !db.open(strUserID.isEmpty() ? cs.Value(QStringLiteral("User ID")) : strUserID,
                     strPassword.isEmpty() ? cs.Value(QStringLiteral("Password")) : strPassword))
            error = db.lastError();
        // SQLite reads the file only at the first statement: a file that is no database fails here.
        if (strFailure.isEmpty() && !error.isValid() && provider == Provider::SQLite) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                error = query.lastError();
        }
        if (!strFailure.isEmpty() || error.isValid())
            db.close();
    }
    if (!strFailure.isEmpty() || error.isValid()) {
        QSqlDatabase::removeDatabase(m_strConnectionName);
        if (error.isValid())
            RaiseProviderError(E_FAIL, error);
        RaiseProviderError(E_FAIL, strFailure);
    }
    m_bOpen = true;
}

void Connection::Close()
{
    RequireOpen();
    while (!m_recordsets.empty())
        m_recordsets.back()->Close();
    {
        QSqlDatabase db = Database();
        if (m_nTransLevel > 0)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_strConnectionName);
    m_nTransLevel = 0;
    m_bOpen = false;
}

long Connection::State() const
{
    return m_bOpen ? adStateOpen : adStateClosed;
}

long Connection::Execute(const QString& strCommand, long nOptions)
{
    RequireOpen();
    if (nOptions != adCmdText && nOptions != adCmdUnknown)
        throw Error(adErrInvalidArgument, kSource,
                    QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                   "conflict with one another."));
    QSqlQuery query(Database());
    if (!query.exec(strCommand))
        RaiseProviderError(DB_E_ERRORSINCOMMAND, query.lastError());
    return std::max(0, query.numRowsAffected());
}

long Connection::BeginTrans()
{
    RequireOpen();
    if (m_nTransLevel > 0)
        RaiseProviderError(XACT_E_XTIONEXISTS, QStringLiteral("Only one transaction can be active on this session."));
    QSqlDatabase db = Database();
    if (!db.transaction())
        RaiseProviderError(E_FAIL, db.lastError());
    m_nTransLevel = 1;
    return m_nTransLevel;
}

void Connection::CommitTrans()
{
    EndTrans(true);
}

void Connection::RollbackTrans()
{
    EndTrans(false);
}

void Connection::EndTrans(bool bCommit)
{
    RequireOpen();
    if (m_nTransLevel == 0)
        RaiseProviderError(XACT_E_NOTRANSACTION, QStringLiteral("No transaction is active."));
    QSqlDatabase db = Database();
    if (!(bCommit ? db.commit() : db.rollback()))
        RaiseProviderError(E_FAIL, db.lastError());
    m_nTransLevel = 0;
}

std::unique_ptr<Recordset> Connection::OpenSchema(long nSchema)
{
    RequireOpen();
    if (nSchema != adSchemaTables)
        throw Error(adErrFeatureNotAvailable, kSource,
                    QStringLiteral("Object or provider is not capable of performing requested operation."));
    std::vector<Column> columns(4);
    const char* const names[] = {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i].strName = QLatin1String(names[i]);
        columns[i].vtDeclared = VT_BSTR;
    }
    std::vector<QVariantList> rows;
    const std::pair<QSql::TableType, const char*> types[] = {
        {QSql::Tables, "TABLE"}, {QSql::Views, "VIEW"}, {QSql::SystemTables, "SYSTEM TABLE"}};
    QSqlDatabase db = Database();
    for (const auto& [type, typeName] : types)
        for (const QString& strTable : db.tables(type))
            rows.push_back({QVariant(), QVariant(), strTable, QString::fromLatin1(typeName)});
    auto pRecordset = std::make_unique<Recordset>();
    pRecordset->OpenRows(this, std::move(columns), std::move(rows));
    return pRecordset;
}

QSqlDatabase Connection::Database() const
{
    return QSqlDatabase::database(m_strConnectionName, false);
}

QString Connection::QuoteIdentifier(const QString& strName, Identifier kind) const
{
    RequireOpen();
    // SQLite's driver leaves a name holding both '[' and ']' as it is and reads a '.' in a table name
    // as a database prefix; SQLite lists no prefixed names, so a name is always one identifier there.
    if (IsSQLite())
        return QuotedPart(strName, u'"', u'"');

    const QSqlDriver::IdentifierType type =
        kind == Identifier::Table ? QSqlDriver::TableName : QSqlDriver::FieldName;
    const QSqlDriver* pDriver = Database().driver();
    const QString strProbe = pDriver->escapeIdentifier(QStringLiteral("x"), type);
    QChar open = u'"';
    QChar close = u'"';
    if (strProbe.size() == 3 && strProbe[1] == u'x' && !strProbe[0].isLetterOrNumber()) {
        open = strProbe[0];
        close = strProbe[2];
    }
    // The drivers leave a name alone that looks quoted to them already ('"a"' for PostgreSQL), and
    // MySQL's does not double a back quote inside a name: their text is used only when it reads back
    // as the name. PostgreSQL lists a table outside the search path as schema.table, which its driver
    // quotes part by part; a field is always one part.
    const QString strQuoted = pDriver->escapeIdentifier(strName, type);
    QStringList parts;
    if (SplitQuoted(strQuoted, open, close, parts) && parts.join(u'.') == strName &&
        (parts.size() == 1 || kind == Identifier::Table))
        return strQuoted;
    return QuotedPart(strName, open, close);
}

void Connection::RequireOpen() const
{
    if (!m_bOpen)
        throw Error(adErrObjectClosed, kSource, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Connection::RaiseProviderError(HRESULT hr, const QString& strDescription)
{
    Error error(hr, QLatin1String(InfoOf(m_provider).name), strDescription);
    m_errors.assign(1, error);
    throw error;
}

void Connection::RaiseProviderError(HRESULT hr, const QSqlError& error)
{
    RaiseProviderError(hr, error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

void Connection::Attach(Recordset* pRecordset)
{
    m_recordsets.push_back(pRecordset);
}

void Connection::Detach(Recordset* pRecordset)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), pRecordset), m_recordsets.end());
}

} // namespace ado
