/*
 * Opens a database through QtSql and runs statements, transactions and table listings on it. Open
 * parses the string, picks a provider, sets up and opens the driver, and sets m_bOpen only when
 * all of that has worked; work on the data source starts by checking that flag through
 * RequireOpen. No database handle is kept as a member: Database() finds it by m_strConnectionName
 * when it is needed. What the provider reports as a failure is stored in m_errors and thrown by
 * RaiseProviderError. The last listing stays in m_tables, where QuoteIdentifier finds out which
 * dotted names are a schema and a table.
 */
#include "platform/ado/connection.h"

#include "platform/ado/column.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/odbc.h"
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

// Source of the errors thrown directly here; those that go through RaiseProviderError carry the
// provider's name from kProviders instead.
const QString kSource = QStringLiteral("ADODB.Connection");

int s_nConnections = 0;

// The provider's name without a trailing version number ("MSDASQL.1"), lower case.
QString ProviderKey(const QString& strProvider)
{
    QString strKey = strProvider.trimmed().toLower();
    qsizetype dot = strKey.lastIndexOf(u'.');
    // Only the last part is cut, and only when it is a number: "Microsoft.Jet.OLEDB.4.0" becomes
    // "microsoft.jet.oledb.4", which is why ProviderFor compares the Jet and ACE names by their
    // beginning.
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
    // The enum's value is the index, so a new Provider needs its row at the same position in
    // kProviders.
    return kProviders[size_t(provider)];
}

bool ProviderFor(const QString& strProvider, Connection::Provider& provider)
{
    // A string without a Provider key arrives as empty text and so means SQLite. For an unknown
    // name the result is false and provider is left as it was.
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
    // A missing key gives empty text: SQLite refuses it below, while PostgreSQL and MySQL are
    // given an empty host name.
    const QString strSource = cs.Value(QStringLiteral("Data Source"));
    switch (provider) {
    case Connection::Provider::SQLite:
        // The driver would make a new, empty database for a missing file.
        if (strSource.isEmpty() || !QFileInfo(strSource).isFile())
            return QStringLiteral("Could not find file '%1'.").arg(strSource);
        db.setDatabaseName(strSource);
        break;
    case Connection::Provider::ODBC: {
        // QtSql's driver puts the user and the password after the string as they stand.
        QString strDatabaseName;
        if (!odbc::DatabaseNameFor(odbc::ConnectionStringFor(strSource), strDatabaseName))
            return QStringLiteral("The ODBC connection string '%1' names no data source (DSN), file data source "
                                  "(FILEDSN) or driver (DRIVER) that the driver manager can be given.")
                .arg(strSource);
        db.setDatabaseName(strDatabaseName);
        break;
    }
    case Connection::Provider::PostgreSQL:
    case Connection::Provider::MySQL: {
        QString strHost = strSource;
        // Only a last part that is a number counts as a port: "db1:5433" gives host "db1" and port
        // 5433, while "db1:x" stays whole as the host name.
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
    // Only the closing character could end the name early, so it alone is doubled: with brackets,
    // a]b becomes [a]]b].
    strQuoted.replace(close, QString(2, close));
    return open + strQuoted + close;
}

} // namespace

// QtSql registers connections by name, and adding one under a name in use replaces the one already
// there. The counter only goes up, so each object keeps a name of its own, such as
// ado-connection-1.
Connection::Connection() : m_strConnectionName(QStringLiteral("ado-connection-%1").arg(++s_nConnections)) {}

Connection::~Connection()
{
    // An exception that left the destructor would end the program, so a failure while closing is
    // dropped here.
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
    // Only the plain synchronous open is supported; adAsyncConnect is refused rather than ignored.
    if (nOptions != adConnectUnspecified && nOptions != 0)
        throw Error(adErrFeatureNotAvailable, kSource,
                    QStringLiteral("Object or provider is not capable of performing requested operation."));
    // The two checks above leave the earlier string and errors untouched. From here on the new
    // string and the emptied error list stay, even if the open fails.
    m_strConnectionString = strConnect;
    m_errors.clear();
    // The class's ConnectionString() hides the parser's name here.
    const ado::ConnectionString cs = ado::ConnectionString::Parse(strConnect);
    Provider provider{};
    if (!ProviderFor(cs.Value(QStringLiteral("Provider")), provider) ||
        !QSqlDatabase::isDriverAvailable(QLatin1String(InfoOf(provider).driver)))
        throw Error(adErrProviderNotFound, kSource,
                    QStringLiteral("Provider cannot be found. It may not be properly installed."));
    // Set before the driver is touched, because RaiseProviderError takes the name of the error's
    // source from it.
    m_provider = provider;

    // What Configure rejects goes to strFailure, what the driver reports to error. Both live
    // outside the block so that they can be raised once the handles in it are gone.
    QString strFailure;
    QSqlError error;
    {
        // db and the query below must be destroyed before removeDatabase is called, since Qt
        // requires that no handle or query still uses the connection. Failures are therefore only
        // noted in this block and thrown after it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(InfoOf(provider).driver), m_strConnectionName);
        // Decimal values as the text the provider writes, not as doubles: 18-digit serials and long
        // decimals keep every digit.
        db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        strFailure = Configure(db, provider, cs);
        // A parameter wins over the string, but an empty parameter cannot blank out a value that
        // the string gives.
        QString strUser = strUserID.isEmpty() ? cs.Value(QStringLiteral("User ID")) : strUserID;
        QString strPass = strPassword.isEmpty() ? cs.Value(QStringLiteral("Password")) : strPassword;
        if (provider == Provider::ODBC) {
            // Once quoted, a ';' in a password stays part of it instead of starting another
            // keyword. An empty value is passed on as it is.
            strUser = strUser.isEmpty() ? strUser : odbc::QuoteValue(strUser);
            strPass = strPass.isEmpty() ? strPass : odbc::QuoteValue(strPass);
        }
        if (strFailure.isEmpty() && !db.open(strUser, strPass))
            error = db.lastError();
        // SQLite reads the file only at the first statement: a file that is no database fails here.
        if (strFailure.isEmpty() && !error.isValid() && provider == Provider::SQLite) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                error = query.lastError();
        }
        // When the SQLite check fails the driver is already open, so it is closed here before its
        // name is removed.
        if (!strFailure.isEmpty() || error.isValid())
            db.close();
    }
    if (!strFailure.isEmpty() || error.isValid()) {
        // Frees the name, so that a later Open on the same object can register it again.
        QSqlDatabase::removeDatabase(m_strConnectionName);
        // At most one of the two is set, because the driver is not opened after Configure has
        // failed.
        if (error.isValid())
            RaiseProviderError(E_FAIL, error);
        RaiseProviderError(E_FAIL, strFailure);
    }
    // Set last, so that after a failed Open the object still counts as closed.
    m_bOpen = true;
}

void Connection::Close()
{
    RequireOpen();
    // The recordsets are closed while the database is still open. Each Close must take its
    // recordset out of m_recordsets through Detach, or this loop would not end; iterators would
    // not do, as the list shrinks meanwhile.
    while (!m_recordsets.empty())
        m_recordsets.back()->Close();
    {
        QSqlDatabase db = Database();
        // Closing goes on whether or not the rollback succeeds.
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
    // adCmdUnknown is run as statement text too. Other values, adCmdTable and adCmdUnspecified
    // among them, are refused before anything is sent.
    if (nOptions != adCmdText && nOptions != adCmdUnknown)
        throw Error(adErrInvalidArgument, kSource,
                    QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                   "conflict with one another."));
    QSqlQuery query(Database());
    if (!query.exec(strCommand))
        RaiseProviderError(DB_E_ERRORSINCOMMAND, query.lastError());
    // The driver gives -1 when it cannot tell the count, and the caller then gets 0, so 0 is no
    // proof that nothing changed.
    return std::max(0, query.numRowsAffected());
}

long Connection::BeginTrans()
{
    RequireOpen();
    // A second BeginTrans fails here without reaching the driver, and the transaction already
    // running is left as it is.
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
    // When the driver refuses, the throw skips the reset below: the level stays 1, so the caller
    // can still roll back, and Close will try to.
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
    // A row carries no names, so the values put together below must stand in the order of these
    // columns.
    std::vector<Column> columns(4);
    const char* const names[] = {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i].strName = QLatin1String(names[i]);
        columns[i].vtDeclared = VT_BSTR;
    }
    std::vector<QVariantList> rows;
    // The catalog is left without a value in every row, and the schema where the listing has none,
    // as for SQLite. The call also refreshes m_tables, so QuoteIdentifier knows the names handed
    // out here.
    for (const TableName& table : ListTables())
        rows.push_back({QVariant(), table.strSchema.isEmpty() ? QVariant() : QVariant(table.strSchema), table.Listed(),
                        table.strType});
    auto pRecordset = std::make_unique<Recordset>();
    pRecordset->OpenRows(this, std::move(columns), std::move(rows));
    return pRecordset;
}

const std::vector<Connection::TableName>& Connection::ListTables()
{
    RequireOpen();
    // Filled apart from m_tables and moved there only at the end, so a listing that fails leaves
    // the previous one in place. The reference returned shows the new contents after the next
    // listing.
    std::vector<TableName> tables;
    QSqlDatabase db = Database();
    // Runs a query and hands each row to add. next() gives false at the end of the rows and also
    // on an error, so the error is checked again after the loop; otherwise a listing cut short
    // would pass as complete.
    auto read = [&](const QString& strQuery, auto&& add) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(strQuery))
            RaiseProviderError(E_FAIL, query.lastError());
        while (query.next())
            add(query);
        if (query.lastError().isValid())
            RaiseProviderError(E_FAIL, query.lastError());
    };
    switch (m_provider) {
    case Provider::SQLite:
        read(QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view')"), [&](QSqlQuery& query) {
            tables.push_back({QString(), query.value(0).toString(),
                              query.value(1).toString() == u"view" ? QStringLiteral("VIEW") : QStringLiteral("TABLE")});
        });
        // The catalogue itself, which it does not list.
        tables.push_back({QString(), QStringLiteral("sqlite_master"), QStringLiteral("SYSTEM TABLE")});
        break;
    case Provider::PostgreSQL:
        ListPostgresTables(tables);
        break;
    case Provider::MySQL:
        // A database is MySQL's schema: the tables of the connection's own, and the system views.
        read(QStringLiteral("SELECT table_schema, table_name, table_type, table_schema = DATABASE() FROM "
                            "information_schema.tables WHERE table_schema = DATABASE() OR "
                            "table_schema = 'information_schema'"),
             [&](QSqlQuery& query) {
                 // True for the connection's own database, whose tables are reached by name alone;
                 // the others are listed as information_schema.name. With no database selected the
                 // comparison is NULL, which reads as 0, and only the system views remain.
                 const bool bOwn = query.value(3).toInt() != 0;
                 const QString strType = !bOwn                                ? QStringLiteral("SYSTEM TABLE")
                                         : query.value(2).toString() == u"VIEW" ? QStringLiteral("VIEW")
                                                                                : QStringLiteral("TABLE");
                 tables.push_back({query.value(0).toString(), query.value(1).toString(), strType, !bOwn});
             });
        break;
    case Provider::ODBC: {
        const QVariant handle = db.driver()->handle();
        // This is the name of the database behind the ODBC driver. m_provider stays ODBC, so
        // errors still carry that name.
        if (odbc::DbmsName(handle) == u"PostgreSQL") {
            ListPostgresTables(tables);
            break;
        }
        std::vector<odbc::TableRow> rows;
        QString strFailure;
        if (!odbc::Tables(handle, rows, strFailure))
            RaiseProviderError(E_FAIL, strFailure);
        // Without a way to ask for the default schema, a table with a schema is named with it, which
        // reaches it wherever it lies.
        for (odbc::TableRow& row : rows)
            tables.push_back({row.strSchema, row.strName, row.strType, !row.strSchema.isEmpty()});
        break;
    }
    }
    m_tables = std::move(tables);
    return m_tables;
}

void Connection::ListPostgresTables(std::vector<TableName>& tables)
{
    // The catalogue rather than the driver's listing, which hides its errors and, through ODBC, the
    // schemas. A table that the search path reaches by its name alone keeps the name alone.
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    // The backslash makes '_' a plain character in LIKE; without it, a user's schema such as
    // pgxdata would be dropped as well. Materialized views count as views, partitioned and foreign
    // tables as tables. False sorts before true, so the order is users' tables, users' views, then
    // the system tables.
    if (!query.exec(QStringLiteral(
            "SELECT n.nspname, c.relname, CASE WHEN n.nspname = 'pg_catalog' THEN 'SYSTEM TABLE' "
            "WHEN c.relkind IN ('v', 'm') THEN 'VIEW' ELSE 'TABLE' END, pg_table_is_visible(c.oid) "
            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE (c.relkind IN ('r', 'p', 'v', 'm', 'f') AND n.nspname NOT LIKE 'pg\\_%' "
            "AND n.nspname <> 'information_schema') OR (c.relkind = 'r' AND n.nspname = 'pg_catalog') "
            "ORDER BY n.nspname = 'pg_catalog', c.relkind IN ('v', 'm'), n.nspname, c.relname")))
        RaiseProviderError(E_FAIL, query.lastError());
    while (query.next()) {
        // Through ODBC a boolean may come as text.
        const QVariant visible = query.value(3);
        const bool bVisible = visible.typeId() == QMetaType::Bool ? visible.toBool()
                                                                  : visible.toString() == u"1" || visible.toString() == u"t";
        // A table orders in a schema sales that the search path does not reach is listed as
        // sales.orders, a visible one as orders.
        tables.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), !bVisible});
    }
    if (query.lastError().isValid())
        RaiseProviderError(E_FAIL, query.lastError());
}

QSqlDatabase Connection::Database() const
{
    // The false keeps the lookup from opening a closed connection, which QtSql does by default;
    // opening is left to Open.
    return QSqlDatabase::database(m_strConnectionName, false);
}

QString Connection::QuoteIdentifier(const QString& strName, Identifier kind)
{
    RequireOpen();
    // SQLite's driver leaves a name holding both '[' and ']' as it is and reads a '.' in a table name
    // as a database prefix; SQLite lists no prefixed names, so a name is always one identifier there.
    if (IsSQLite())
        return QuotedPart(strName, u'"', u'"');

    const QSqlDriver::IdentifierType type =
        kind == Identifier::Table ? QSqlDriver::TableName : QSqlDriver::FieldName;
    // The driver shows its quote characters on a one-letter name: MySQL's puts backticks around
    // it. An answer of another shape, such as a bare x, leaves the double quotes set below.
    const QString strProbe = Database().driver()->escapeIdentifier(QStringLiteral("x"), type);
    QChar open = u'"';
    QChar close = u'"';
    if (strProbe.size() == 3 && strProbe[1] == u'x' && !strProbe[0].isLetterOrNumber()) {
        open = strProbe[0];
        close = strProbe[2];
    }
    // The drivers' own quoting splits a name at every '.' and leaves one alone that looks quoted to
    // them already: a table listed as schema.table is quoted part by part here, every other name whole.
    if (kind == Identifier::Table && strName.contains(u'.')) {
        // Searches the last listing for a qualified entry with this name. It is run again after
        // ListTables, because a new listing invalidates the iterators of the old one.
        auto listed = [&] {
            return std::find_if(m_tables.begin(), m_tables.end(),
                                [&](const TableName& table) { return table.bQualified && table.Listed() == strName; });
        };
        // An unknown dotted name costs one fresh listing, which can throw the provider's error.
        if (listed() == m_tables.end())
            ListTables();
        // A qualified sales.orders becomes "sales"."orders". A table whose own name is a.b is not
        // found among the qualified ones and is quoted whole as "a.b" below.
        if (auto it = listed(); it != m_tables.end())
            return QuotedPart(it->strSchema, open, close) + u'.' + QuotedPart(it->strName, open, close);
    }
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
    // Replaces the list, so it holds one failure at a time, and does so before the throw so that a
    // handler can read Errors().
    m_errors.assign(1, error);
    throw error;
}

void Connection::RaiseProviderError(HRESULT hr, const QSqlError& error)
{
    // The database's own message is preferred; text(), which joins in the driver's message, serves
    // only when there is none.
    QString strText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // PostgreSQL's driver puts the SQLSTATE after the server's text in parentheses, also when there is
    // none (a connection that is lost).
    if (m_provider == Provider::PostgreSQL && strText.endsWith(QStringLiteral("()")))
        strText.chop(2);
    RaiseProviderError(hr, strText.trimmed());
}

void Connection::Attach(Recordset* pRecordset)
{
    // The pointer is not owned: a recordset must be detached before it is destroyed, or Close
    // would use a dangling pointer.
    m_recordsets.push_back(pRecordset);
}

void Connection::Detach(Recordset* pRecordset)
{
    // A recordset that is not in the list is no error; nothing is erased then.
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), pRecordset), m_recordsets.end());
}

} // namespace ado
