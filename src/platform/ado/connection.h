#pragma once
// An ADO-like connection over QtSql. The provider of the connection string picks the driver:
//   "SQLite" (also the default, and "Microsoft.Jet.OLEDB.*", whose file database is an SQLite file
//            here): Data Source is the database file, which must exist; SQLite has no password, so
//            "Jet OLEDB:Database Password" is read by no one;
//   "ODBC" or "MSDASQL": Data Source is a DSN or an ODBC connection string (a text holding '=');
//   "PostgreSQL", "MySQL": Data Source is the host (host:port), Initial Catalog the database.
// User ID and Password go to the providers that take them; in an ODBC connection string they are
// values that nothing in them can end.
//
// Decimal and numeric columns give their values as the provider writes them, every digit kept.

#include "platform/ado/error.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <vector>

class QSqlError;

namespace ado {

class Recordset;

enum ObjectStateEnum : long { adStateClosed = 0, adStateOpen = 1 };
enum ConnectOptionEnum : long { adConnectUnspecified = -1, adAsyncConnect = 16 };
enum CommandTypeEnum : long { adCmdUnspecified = -1, adCmdText = 1, adCmdTable = 2, adCmdUnknown = 8 };
enum SchemaEnum : long { adSchemaTables = 20 };

class Connection {
public:
    enum class Provider { SQLite, ODBC, PostgreSQL, MySQL };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A user ID or password given here takes the place of the one in the string.
    void Open(const QString& strConnect, const QString& strUserID = QString(), const QString& strPassword = QString(),
              long nOptions = adConnectUnspecified);
    // Closes the recordsets open on the connection too; a transaction still open is rolled back.
    void Close();
    long State() const;
    QString ConnectionString() const { return m_strConnectionString; }

    // Runs one statement (adCmdText); the number of rows it changed.
    long Execute(const QString& strCommand, long nOptions = adCmdText);
    // Transactions do not nest; the level is 1.
    long BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // adSchemaTables: a static recordset with TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME and TABLE_TYPE
    // ("TABLE", "VIEW", "SYSTEM TABLE"). TABLE_SCHEMA is the schema where the provider has them;
    // TABLE_NAME is the name that recordsets and QuoteIdentifier take, which for a table that its name
    // alone does not reach (outside the default schema) is "schema.table". A listing that fails raises
    // the provider's error.
    std::unique_ptr<Recordset> OpenSchema(long nSchema);

    // The errors of the provider's last failure.
    const std::vector<Error>& Errors() const { return m_errors; }
    void ClearErrors() { m_errors.clear(); }

    enum class Identifier { Table, Field };
    // strName as a quoted identifier in the provider's SQL. Only names that the data source reported
    // itself (the tables of OpenSchema, the fields of a recordset) are meant to be passed.
    QString QuoteIdentifier(const QString& strName, Identifier kind = Identifier::Table);

private:
    friend class Recordset;

    struct TableName {
        QString strSchema;
        QString strName;
        QString strType;
        bool bQualified = false; // its name alone does not reach it
        QString Listed() const { return bQualified ? strSchema + u'.' + strName : strName; }
    };
    // The tables, views and system tables of the data source, read anew.
    const std::vector<TableName>& ListTables();
    void ListPostgresTables(std::vector<TableName>& tables);

    QSqlDatabase Database() const;
    bool IsSQLite() const { return m_provider == Provider::SQLite; }
    void RequireOpen() const;
    void EndTrans(bool bCommit);
    // Records the provider's error in Errors and throws it.
    [[noreturn]] void RaiseProviderError(HRESULT hr, const QString& strDescription);
    [[noreturn]] void RaiseProviderError(HRESULT hr, const QSqlError& error);
    void Attach(Recordset* pRecordset);
    void Detach(Recordset* pRecordset);

    QString m_strConnectionString;
    QString m_strConnectionName;
    Provider m_provider = Provider::SQLite;
    bool m_bOpen = false;
    long m_nTransLevel = 0;
    std::vector<Error> m_errors;
    std::vector<Recordset*> m_recordsets;
    std::vector<TableName> m_tables; // of the last listing
};

} // namespace ado
