/*
 * Puts connection strings into the form that QtSql's ODBC driver takes, and asks the driver
 * manager directly for a column's type name, the database system's name and the list of tables. No
 * state is kept between calls. Functions that need a connection or statement take QtSql's handle
 * as a QVariant, unwrap it with HandleOf and stop early when it holds none. Those handles stay
 * QtSql's own; the statement that Tables allocates is freed there.
 */
#include "platform/ado/odbc.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <QStringList>
#include <array>

namespace ado::odbc {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

// QtSql's ODBC driver and result give their handles as a void pointer.
SQLHANDLE HandleOf(const QVariant& handle)
{
    // The last line reads the variant's storage as a void pointer, so any other type must be
    // turned away first. Callers test for the null handle.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "void*") != 0)
        return SQL_NULL_HANDLE;
    return *static_cast<SQLHANDLE const*>(handle.constData());
}

QString FromWide(const SQLWCHAR* pText, qsizetype nChars)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(pText), nChars);
}

std::vector<SQLWCHAR> ToWide(const QString& strText)
{
    std::vector<SQLWCHAR> text(size_t(strText.size()) + 1, 0);
    std::copy(strText.utf16(), strText.utf16() + strText.size(), text.begin());
    return text;
}

// The diagnostic records of the handle, one line each.
QString Diagnostics(SQLSMALLINT nType, SQLHANDLE handle)
{
    QStringList lines;
    // ODBC numbers diagnostic records from 1. The first call that does not succeed, SQL_NO_DATA
    // after the last record, ends the loop.
    for (SQLSMALLINT nRecord = 1;; ++nRecord) {
        std::array<SQLWCHAR, 6> state{};
        SQLINTEGER nNative = 0;
        std::array<SQLWCHAR, 1024> message{};
        SQLSMALLINT nLength = 0;
        const SQLRETURN r = SQLGetDiagRecW(nType, handle, nRecord, state.data(), &nNative, message.data(),
                                           SQLSMALLINT(message.size()), &nLength);
        if (!SQL_SUCCEEDED(r))
            break;
        // nLength is the full length of the message even when the buffer cut it, so it is capped
        // at 1023, the characters before the terminator.
        lines << FromWide(message.data(), std::min<qsizetype>(nLength, qsizetype(message.size()) - 1)).trimmed();
    }
    return lines.join(u'\n');
}

// A text column of the current row; empty for NULL.
bool ReadText(SQLHSTMT hStmt, SQLUSMALLINT nColumn, QString& strText)
{
    strText.clear();
    for (;;) {
        std::array<SQLWCHAR, 256> buffer{};
        SQLLEN nIndicator = 0;
        const SQLRETURN r = SQLGetData(hStmt, nColumn, SQL_C_WCHAR, buffer.data(), SQLLEN(sizeof buffer), &nIndicator);
        if (r == SQL_NO_DATA)
            return true;
        if (!SQL_SUCCEEDED(r))
            return false;
        if (nIndicator == SQL_NULL_DATA)
            return true;
        // A part that did not fit fills the buffer but for its terminating character.
        const qsizetype nFull = qsizetype(buffer.size()) - 1;
        // The indicator counts the bytes that were left before this call. For a text of 300
        // characters the first call gives 600 bytes, so 255 characters are taken; the second gives
        // 90 bytes, so 45 are taken and SQL_SUCCESS ends the loop.
        const qsizetype nChars = nIndicator == SQL_NO_TOTAL || nIndicator / qsizetype(sizeof(SQLWCHAR)) > nFull
                                     ? nFull
                                     : nIndicator / qsizetype(sizeof(SQLWCHAR));
        strText += FromWide(buffer.data(), nChars);
        if (r == SQL_SUCCESS)
            return true;
    }
}

bool StartsWithKeyword(const QString& strConnect, QLatin1StringView keyword)
{
    return strConnect.trimmed().startsWith(keyword, Qt::CaseInsensitive);
}

} // namespace

QString QuoteValue(const QString& strValue)
{
    const bool bPlain = !strValue.contains(u';') && !strValue.startsWith(u'{') && strValue.trimmed() == strValue;
    if (bPlain)
        return strValue;
    // For example, a;b} comes out as {a;b}}}: the last brace closes the value and the two before
    // it stand for one.
    QString strQuoted = strValue;
    strQuoted.replace(u'}', QStringLiteral("}}"));
    return u'{' + strQuoted + u'}';
}

QString ConnectionStringFor(const QString& strSource)
{
    if (strSource.contains(u'='))
        return strSource;
    return QStringLiteral("DSN=") + QuoteValue(strSource);
}

bool DatabaseNameFor(const QString& strConnect, QString& strDatabaseName)
{
    const auto holds = [&](QLatin1StringView text) { return strConnect.contains(text, Qt::CaseInsensitive); };
    const QString strTrimmed = strConnect.trimmed();
    // Tested before DRIVER= and SERVER=, so a string that holds .dsn passes only if it starts with
    // FILEDSN=. The 8 characters of that keyword are cut off for the driver to put back.
    if (holds(QLatin1StringView(".dsn"))) {
        if (!StartsWithKeyword(strConnect, QLatin1StringView("FILEDSN=")))
            return false;
        strDatabaseName = strTrimmed.mid(8);
        return true;
    }
    if (holds(QLatin1StringView("DRIVER=")) || holds(QLatin1StringView("SERVER="))) {
        strDatabaseName = strConnect;
        return true;
    }
    if (!StartsWithKeyword(strConnect, QLatin1StringView("DSN=")))
        return false;
    strDatabaseName = strTrimmed.mid(4);
    return true;
}

bool IsDecimalColumn(const QVariant& statementHandle, int nSqlType, int nColumn)
{
    if (nSqlType == SQL_NUMERIC || nSqlType == SQL_DECIMAL)
        return true;
    // SQLite's driver reports its numeric columns as SQL_DOUBLE, but under their declared type name.
    const SQLHANDLE hStmt = HandleOf(statementHandle);
    if (hStmt == SQL_NULL_HANDLE)
        return false;
    std::array<SQLWCHAR, 128> name{};
    SQLSMALLINT nBytes = 0;
    // ODBC counts columns from 1. The buffer size and the returned length are in bytes, so the
    // length is turned into characters below and capped at 127.
    if (!SQL_SUCCEEDED(SQLColAttributeW(hStmt, SQLUSMALLINT(nColumn + 1), SQL_DESC_TYPE_NAME, name.data(),
                                        SQLSMALLINT(sizeof name), &nBytes, nullptr)))
        return false;
    const QString strType =
        FromWide(name.data(), std::min<qsizetype>(nBytes / qsizetype(sizeof(SQLWCHAR)), qsizetype(name.size()) - 1))
            .trimmed()
            .toLower();
    // A prefix test, since the type name may carry a precision, as in NUMERIC(10,2).
    return strType.startsWith(u"numeric") || strType.startsWith(u"decimal");
}

QString DbmsName(const QVariant& connectionHandle)
{
    const SQLHANDLE hDbc = HandleOf(connectionHandle);
    if (hDbc == SQL_NULL_HANDLE)
        return {};
    std::array<SQLWCHAR, 128> name{};
    SQLSMALLINT nBytes = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(hDbc, SQL_DBMS_NAME, name.data(), SQLSMALLINT(sizeof name), &nBytes)))
        return {};
    return FromWide(name.data(), std::min<qsizetype>(nBytes / qsizetype(sizeof(SQLWCHAR)), qsizetype(name.size()) - 1));
}

bool Tables(const QVariant& connectionHandle, std::vector<TableRow>& rows, QString& strFailure)
{
    rows.clear();
    const SQLHANDLE hDbc = HandleOf(connectionHandle);
    if (hDbc == SQL_NULL_HANDLE) {
        strFailure = QStringLiteral("The ODBC connection has no handle.");
        return false;
    }
    SQLHSTMT hStmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hDbc, &hStmt))) {
        strFailure = Diagnostics(SQL_HANDLE_DBC, hDbc);
        return false;
    }
    const QStringList types = {QStringLiteral("TABLE"), QStringLiteral("VIEW"), QStringLiteral("SYSTEM TABLE")};
    std::vector<SQLWCHAR> typeList = ToWide(QStringLiteral("'TABLE','VIEW','SYSTEM TABLE'"));
    bool bDone = SQL_SUCCEEDED(SQLTablesW(hStmt, nullptr, 0, nullptr, 0, nullptr, 0, typeList.data(), SQL_NTS));
    while (bDone) {
        const SQLRETURN r = SQLFetch(hStmt);
        if (r == SQL_NO_DATA)
            break;
        TableRow row;
        // Columns 2, 3 and 4 of a SQLTables result are schema, name and type, read in rising order
        // because many drivers require that of SQLGetData. A failed fetch or read clears bDone,
        // which skips the row and ends the loop.
        bDone = SQL_SUCCEEDED(r) && ReadText(hStmt, 2, row.strSchema) && ReadText(hStmt, 3, row.strName) &&
                ReadText(hStmt, 4, row.strType);
        if (bDone && types.contains(row.strType))
            rows.push_back(std::move(row));
    }
    if (!bDone) {
        // The diagnostics belong to the statement and must be read before it is freed. Rows read
        // before the failure are dropped, so that a caller cannot take part of the list for the
        // whole.
        strFailure = Diagnostics(SQL_HANDLE_STMT, hStmt);
        if (strFailure.isEmpty())
            strFailure = QStringLiteral("The driver could not list the tables.");
        rows.clear();
    }
    SQLFreeHandle(SQL_HANDLE_STMT, hStmt);
    return bDone;
}

} // namespace ado::odbc
