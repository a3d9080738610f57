#pragma once
// What the layer asks of ODBC itself, past QtSql's driver: how a connection string reaches the driver
// manager, the type names of a statement's columns, and the tables of a data source with their
// schemas and with the driver's own error when the listing fails (QtSql's driver drops both).

#include <QString>
#include <QVariant>
#include <vector>

namespace ado::odbc {

// strValue as the value of a connection-string keyword: in braces, each '}' doubled, when it holds a
// character that would end the value or change how it is read (';', a leading '{', blanks at its
// ends); as it stands otherwise, since some drivers take braces only around a password.
QString QuoteValue(const QString& strValue);

// The connection string that names the data source strSource: a data source name, or a connection
// string of the user's own (it holds '=').
QString ConnectionStringFor(const QString& strSource);

// What QtSql's driver must be given as its database name to hand strConnect unchanged to the driver
// manager: the driver puts "DSN=" or "FILEDSN=" before a name that holds no "DRIVER=" or "SERVER="
// (the latter for one that holds ".dsn"). False when no name comes out as strConnect.
bool DatabaseNameFor(const QString& strConnect, QString& strDatabaseName);

// Whether column nColumn (from 0) of the statement of a QtSql ODBC result, given by its handle(), holds
// decimal or numeric values; nSqlType is the SQL type the driver reports for it.
bool IsDecimalColumn(const QVariant& statementHandle, int nSqlType, int nColumn);

// The name of the database system behind the connection of a QtSql ODBC driver, given by its handle().
QString DbmsName(const QVariant& connectionHandle);

struct TableRow {
    QString strSchema; // empty where the data source has no schemas
    QString strName;
    QString strType;   // "TABLE", "VIEW" or "SYSTEM TABLE"
};

// The tables, views and system tables of the data source; false with the driver's error text when the
// listing fails.
bool Tables(const QVariant& connectionHandle, std::vector<TableRow>& rows, QString& strFailure);

} // namespace ado::odbc
