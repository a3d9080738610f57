/*
 * Runs a statement or table query through QtSql and serves its rows as a cursor that can move and
 * edit. Open executes the query and has DescribeColumns work out names, types and the key; Fetch
 * then copies rows into m_rows as positions are asked for, and drops m_pQuery at the end. Moves
 * save a pending edit first, then change m_nPos and refresh the bound object. Field writes gather
 * in m_pending until Update sends them as an INSERT or UPDATE. Editing needs m_keys filled, which
 * takes a single source table and its whole primary key, or a SQLite rowid.
 */
#include "platform/ado/recordset.h"

#include "platform/ado/connection.h"
#include "platform/ado/odbc.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Recordset");

// SQLite's names for the rowid of a table without an INTEGER PRIMARY KEY; a table may use some of them
// for columns of its own.
const QString kRowidNames[] = {QStringLiteral("rowid"), QStringLiteral("oid"), QStringLiteral("_rowid_")};

struct TableInfo {
    QStringList columns;
    QStringList primaryKey; // in key order
};

TableInfo ReadTableInfo(const QSqlDatabase& db, const QString& strTable, bool bSQLite)
{
    TableInfo info;
    if (bSQLite) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name, pk FROM pragma_table_info(?)"));
        query.addBindValue(strTable);
        std::map<int, QString> key;
        if (query.exec()) {
            while (query.next()) {
                info.columns << query.value(0).toString();
                if (int nPk = query.value(1).toInt(); nPk > 0)
                    key[nPk] = query.value(0).toString();
            }
        }
        for (const auto& part : key)
            info.primaryKey << part.second;
        return info;
    }
    const QSqlRecord record = db.record(strTable);
    for (int i = 0; i < record.count(); ++i)
        info.columns << record.fieldName(i);
    const QSqlIndex index = db.primaryIndex(strTable);
    for (int i = 0; i < index.count(); ++i)
        info.primaryKey << index.fieldName(i);
    return info;
}

qsizetype IndexOf(const QStringList& list, const QString& strName)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].compare(strName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The first rowid name that the table does not use for a column; empty when it uses all three.
QString RowidAlias(const TableInfo& info)
{
    for (const QString& strName : kRowidNames)
        if (IndexOf(info.columns, strName) < 0)
            return strName;
    return {};
}

// Whether column nColumn of the query holds decimal or numeric values, which the drivers report as
// doubles; nTypeId is the driver's own type of the column.
bool IsDecimalColumn(Connection::Provider provider, const QSqlQuery& query, int nTypeId, int nColumn)
{
    constexpr int kPostgresNumeric = 1700;     // the type's oid
    constexpr int kMySqlDecimal = 0;           // MYSQL_TYPE_DECIMAL
    constexpr int kMySqlNewDecimal = 246;      // MYSQL_TYPE_NEWDECIMAL
    switch (provider) {
    case Connection::Provider::PostgreSQL:
        return nTypeId == kPostgresNumeric;
    case Connection::Provider::MySQL:
        return query.record().field(nColumn).metaType().id() == QMetaType::Double &&
               (nTypeId == kMySqlDecimal || nTypeId == kMySqlNewDecimal);
    case Connection::Provider::ODBC:
        return odbc::IsDecimalColumn(query.result()->handle(), nTypeId, nColumn);
    case Connection::Provider::SQLite:
        return false;
    }
    return false;
}

// A name written plain, in brackets, in double quotes or in back quotes.
QString Unquote(const QString& strName)
{
    const QString s = strName.trimmed();
    const std::pair<QChar, QChar> quotes[] = {{u'[', u']'}, {u'"', u'"'}, {u'`', u'`'}};
    // A doubled closing quote inside stands for one, so [a]]b] gives a]b. The size test leaves a
    // lone quote character, which is both first and last, as it stands.
    for (const auto& [open, close] : quotes)
        if (s.size() >= 2 && s.front() == open && s.back() == close)
            return s.mid(1, s.size() - 2).replace(QString(2, close), QString(close));
    return s;
}

} // namespace

Recordset::Recordset() = default;

Recordset::~Recordset()
{
    // Release rather than Close, which throws when the recordset is not open.
    Release();
}

void Recordset::Open(const QString& strSource, Connection* pActiveConnection, long nCursorType, long nLockType,
                     long nOptions, const std::vector<Variant>& parameters)
{
    if (m_bOpen)
        Raise(adErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    if (!pActiveConnection || pActiveConnection->State() != adStateOpen)
        Raise(adErrInvalidConnection, QStringLiteral("The connection cannot be used to perform this operation. It "
                                                     "is either closed or invalid in this context."));
    if (nCursorType == adOpenUnspecified)
        nCursorType = adOpenForwardOnly;
    if (nLockType == adLockUnspecified)
        nLockType = adLockReadOnly;
    if (nOptions == adCmdUnspecified || nOptions == adCmdUnknown)
        nOptions = adCmdText;
    if (nCursorType < adOpenForwardOnly || nCursorType > adOpenStatic || nLockType < adLockReadOnly ||
        nLockType > adLockBatchOptimistic || (nOptions != adCmdText && nOptions != adCmdTable))
        Raise(adErrInvalidArgument, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                                   "or are in conflict with one another."));

    Connection& connection = *pActiveConnection;
    const QSqlDatabase db = connection.Database();
    QString strStatement = strSource;
    QString strTable;
    bool bHiddenRowid = false;
    if (nOptions == adCmdTable) {
        strTable = ResolveTable(connection, strSource);
        strStatement = QStringLiteral("SELECT * FROM ") + connection.QuoteIdentifier(strTable);
        // A table without a primary key is edited by its rowid, which "*" does not include.
        if (connection.IsSQLite() && db.tables(QSql::Tables).contains(strTable)) {
            // SQLite demands a primary key of a table made WITHOUT ROWID, so an empty key here
            // means that there is a rowid. RowidAlias picks a name for it that no column of the
            // table takes.
            const TableInfo info = ReadTableInfo(db, strTable, true);
            const QString strRowid = RowidAlias(info);
            if (info.primaryKey.isEmpty() && !strRowid.isEmpty()) {
                strStatement = QStringLiteral("SELECT *, %1 FROM %2").arg(strRowid, connection.QuoteIdentifier(strTable));
                bHiddenRowid = true;
            }
        }
    }

    // The members stay untouched until the statement has run and its columns are read, so a
    // failure up to there leaves the recordset closed.
    auto pQuery = std::make_unique<QSqlQuery>(db);
    pQuery->setForwardOnly(true);
    // A read-only forward-only cursor runs its statement as it stands, which PostgreSQL's driver then
    // reads row by row as the server sends them, where a prepared one waits for all of them. Nothing
    // else may run on the connection meanwhile, which an editable row set needs.
    if (parameters.empty() && nCursorType == adOpenForwardOnly && nLockType == adLockReadOnly) {
        if (!pQuery->exec(strStatement))
            connection.RaiseProviderError(DB_E_ERRORSINCOMMAND, pQuery->lastError());
    } else {
        if (!pQuery->prepare(strStatement))
            connection.RaiseProviderError(DB_E_ERRORSINCOMMAND, pQuery->lastError());
        for (const Variant& parameter : parameters)
            pQuery->addBindValue(Column::ToSql(parameter, connection.IsSQLite()));
        if (!pQuery->exec())
            connection.RaiseProviderError(DB_E_ERRORSINCOMMAND, pQuery->lastError());
    }
    // A statement without a result set has done its work by now. The recordset stays closed, and
    // State tells the caller so.
    if (!pQuery->isSelect())
        return;

    const QSqlRecord record = pQuery->record();
    std::vector<Column> columns(size_t(record.count()));
    for (int i = 0; i < record.count(); ++i) {
        columns[size_t(i)].strName = record.fieldName(i);
        columns[size_t(i)].vtDeclared = Column::TypeOfMetaType(record.field(i).metaType());
    }
    // The rowid was selected after the asterisk, so it is the last column. This lets visible
    // ordinals serve as indexes into m_columns and into a row's values: with columns a, b and the
    // rowid, m_nVisible is 2 and the rowid has index 2.
    if (bHiddenRowid && !columns.empty())
        columns.back().bHidden = true;

    m_columns = std::move(columns);
    m_nVisible = int(std::count_if(m_columns.begin(), m_columns.end(), [](const Column& c) { return !c.bHidden; }));
    m_nCursorType = nCursorType;
    m_nLockType = nLockType;
    m_pQuery = std::move(pQuery);
    m_pConnection = pActiveConnection;
    m_pConnection->Attach(this);
    m_bOpen = true;
    m_nPos = 0;
    try {
        // DescribeColumns reads from m_pQuery, which FetchAll drops after the last row, so this
        // order must stay.
        DescribeColumns(db, strTable);
        if (m_nCursorType == adOpenKeyset || m_nCursorType == adOpenStatic)
            FetchAll();
    } catch (...) {
        // Detaches from the connection and clears what was set above, so that the same object can
        // be opened again after a failure.
        Release();
        throw;
    }
}

// Serves rows that the caller has already built. With no query behind them Fetch has nothing to
// read, and the read-only lock makes RequireUpdatable refuse edits. Rows are appended to m_rows,
// so the recordset must be closed before the call. pConnection must not be null, and each row
// needs a value for every column.
void Recordset::OpenRows(Connection* pConnection, std::vector<Column> columns, std::vector<QVariantList> rows)
{
    m_columns = std::move(columns);
    m_nVisible = int(m_columns.size());
    for (QVariantList& values : rows)
        m_rows.push_back(Row{std::move(values)});
    m_nCursorType = adOpenStatic;
    m_nLockType = adLockReadOnly;
    m_pConnection = pConnection;
    m_pConnection->Attach(this);
    m_bOpen = true;
    m_nPos = 0;
}

QString Recordset::ResolveTable(Connection& connection, const QString& strName) const
{
    // Every name that the tables schema lists opens, system tables too. A listed name is taken as it
    // stands before it is read as a quoted one or matched without regard to case, so that "[a]" or a
    // table beside another of the same name in other letter case opens itself.
    QStringList tables;
    for (const Connection::TableName& table : connection.ListTables())
        tables << table.Listed();
    if (tables.contains(strName))
        return strName;
    const QString strWanted = Unquote(strName);
    if (tables.contains(strWanted))
        return strWanted;
    if (qsizetype i = IndexOf(tables, strWanted); i >= 0)
        return tables[i];
    connection.RaiseProviderError(DB_E_NOTABLE, QStringLiteral("The table '%1' does not exist.").arg(strWanted));
}

void Recordset::DescribeColumns(const QSqlDatabase& db, const QString& strCommandTable)
{
    const bool bSQLite = m_pConnection->IsSQLite();
    // SQLite names each field exactly, the table and the column that it reads, through aliases and
    // subqueries, and the column's declared type; the driver reports only the field's name, altered.
    std::vector<QString> origins(m_columns.size());
    if (bSQLite) {
        const QVariant handle = m_pQuery->result()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
            sqlite3_stmt* pStatement = *static_cast<sqlite3_stmt* const*>(handle.constData());
            for (size_t i = 0; i < m_columns.size(); ++i) {
                // The driver drops every double quote from the names it reports.
                m_columns[i].strName = QString::fromUtf8(sqlite3_column_name(pStatement, int(i)));
                // An expression has no table or origin. SQLite then returns null, which fromUtf8
                // turns into an empty string, and the steps below leave such a field without a
                // base column.
                m_columns[i].strTable = QString::fromUtf8(sqlite3_column_table_name(pStatement, int(i)));
                origins[i] = QString::fromUtf8(sqlite3_column_origin_name(pStatement, int(i)));
                m_columns[i].vtDeclared =
                    Column::TypeOfDeclaration(QString::fromUtf8(sqlite3_column_decltype(pStatement, int(i))));
            }
        }
    } else {
        // Without the origins a field's name may be an alias of another column: only the fields of a
        // table opened by name are known to be its columns.
        const QSqlRecord record = m_pQuery->record();
        for (size_t i = 0; i < m_columns.size(); ++i) {
            // Empty for a statement given as text. Such a recordset finds no table below, gets no
            // keys and cannot be edited.
            m_columns[i].strTable = strCommandTable;
            origins[i] = m_columns[i].strName;
            if (IsDecimalColumn(m_pConnection->m_provider, *m_pQuery, record.field(int(i)).typeID(), int(i)))
                m_columns[i].vtDeclared = VT_DECIMAL;
        }
    }
    if (m_nLockType == adLockReadOnly)
        return;

    // Edits need one table behind the fields; an expression among them is only read.
    QString strTable;
    for (const Column& column : m_columns) {
        if (column.strTable.isEmpty())
            continue;
        // Fields from two tables, as in a join, leave m_keys empty, and RequireUpdatable then
        // refuses edits.
        if (strTable.isEmpty())
            strTable = column.strTable;
        else if (column.strTable.compare(strTable, Qt::CaseInsensitive) != 0)
            return;
    }
    if (strTable.isEmpty())
        return;
    const TableInfo info = ReadTableInfo(db, strTable, bSQLite);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column& column = m_columns[i];
        // A field without a base column can be read, but PutFieldValue refuses to write it. That
        // holds for expressions and for the hidden rowid. The name is taken from the table's own
        // list, in its letter case there.
        if (qsizetype n = IndexOf(info.columns, origins[i]); n >= 0 && !column.bHidden && !column.strTable.isEmpty())
            column.strBaseColumn = info.columns[n];
    }

    std::vector<Key> keys;
    for (const QString& strKey : info.primaryKey) {
        auto it = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column& column) {
            return column.strBaseColumn.compare(strKey, Qt::CaseInsensitive) == 0;
        });
        // Each part of the key must be among the fields, or a WHERE clause could match several
        // rows. With key (a, b) and only a selected, the recordset cannot be edited.
        if (it == m_columns.end()) {
            keys.clear();
            break;
        }
        keys.emplace_back(int(it - m_columns.begin()), m_pConnection->QuoteIdentifier(strKey, Connection::Identifier::Field));
    }
    // A table without a primary key can still be edited when its rowid is among the fields,
    // whether Open added it or the statement selected it. A name that a real column bears does not
    // mean the rowid, hence the IndexOf test.
    if (info.primaryKey.isEmpty() && bSQLite) {
        for (size_t i = 0; i < m_columns.size() && keys.empty(); ++i)
            for (const QString& strRowid : kRowidNames)
                if (!m_columns[i].strTable.isEmpty() && origins[i].compare(strRowid, Qt::CaseInsensitive) == 0 &&
                    IndexOf(info.columns, strRowid) < 0)
                    keys.emplace_back(int(i), strRowid);
    }
    if (keys.empty())
        return;
    // Set together, so that m_keys being filled implies a known table.
    m_strTable = strTable;
    m_keys = std::move(keys);
}

void Recordset::Close()
{
    RequireOpen();
    Release();
}

// Brings the recordset back to its closed state. It also runs on one that was never opened, so the
// connection may be null. An unfinished edit is thrown away, not saved.
void Recordset::Release()
{
    DiscardEdit();
    m_pBinding = nullptr;
    m_pQuery.reset();
    m_rows.clear();
    m_columns.clear();
    m_nVisible = 0;
    m_keys.clear();
    m_strTable.clear();
    if (m_pConnection)
        m_pConnection->Detach(this);
    m_pConnection = nullptr;
    m_bOpen = false;
    m_nPos = 0;
}

long Recordset::State() const
{
    return m_bOpen ? adStateOpen : adStateClosed;
}

void Recordset::PutCacheSize(long nCacheSize)
{
    if (nCacheSize <= 0)
        Raise(adErrInvalidArgument, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                                   "or are in conflict with one another."));
    m_nCacheSize = nCacheSize;
}

long Recordset::RecordCount()
{
    RequireOpen();
    // As in ADO, these cursors give no count, which would take reading to the end.
    if (m_nCursorType == adOpenForwardOnly || m_nCursorType == adOpenDynamic)
        return -1;
    FetchAll();
    // Deleted rows remain in m_rows with a mark and are not counted. A row still being added is
    // not in there yet.
    return long(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return !row.bDeleted; }));
}

bool Recordset::IsEOF()
{
    RequireOpen();
    if (m_nEditMode == adEditAdd)
        return false;
    // The cursor is past the end when no row can be fetched at m_nPos, so asking may read from the
    // provider. At -1, before the first row, it is at EOF only if there are no rows.
    return m_nPos < 0 ? !Fetch(0) : !Fetch(m_nPos);
}

bool Recordset::IsBOF()
{
    RequireOpen();
    if (m_nEditMode == adEditAdd)
        return false;
    return m_nPos < 0 || !Fetch(0);
}

void Recordset::MoveFirst()
{
    RequireOpen();
    FinishEdit();
    // Starting from -1 skips a deleted first row as well. Rows once read stay in m_rows, so a
    // forward-only cursor can return to the first one without running its statement again.
    qsizetype i = NextLive(-1);
    if (!Fetch(i))
        RaiseNoCurrentRecord();
    m_nPos = i;
    NotifyBinding();
}

void Recordset::MoveLast()
{
    RequireOpen();
    // Checked before FinishEdit, so that a refused call does not save the pending edit.
    if (m_nCursorType == adOpenForwardOnly)
        Raise(adErrFeatureNotAvailable, QStringLiteral("Rowset does not support fetching backward."));
    FinishEdit();
    FetchAll();
    qsizetype i = PrevLive(qsizetype(m_rows.size()));
    if (i < 0)
        RaiseNoCurrentRecord();
    m_nPos = i;
    NotifyBinding();
}

void Recordset::MoveNext()
{
    RequireOpen();
    // Saving comes first because Insert moves m_nPos to the new row, and the step is taken from
    // there.
    FinishEdit();
    if (IsEOF())
        RaiseNoCurrentRecord();
    // After the last live row this is m_rows.size(), the EOF position; it takes a further MoveNext
    // to throw.
    m_nPos = NextLive(m_nPos);
    NotifyBinding();
}

void Recordset::MovePrevious()
{
    RequireOpen();
    if (m_nCursorType == adOpenForwardOnly)
        Raise(adErrFeatureNotAvailable, QStringLiteral("Rowset does not support fetching backward."));
    FinishEdit();
    if (IsBOF())
        RaiseNoCurrentRecord();
    // With no live row before the current one this is -1, the BOF position. From EOF it is the
    // last live row.
    m_nPos = PrevLive(m_nPos);
    NotifyBinding();
}

void Recordset::AddNew()
{
    RequireOpen();
    RequireUpdatable();
    FinishEdit();
    // The new row goes after the last; reading to the end first keeps the provider from handing it
    // over a second time.
    FetchAll();
    // m_nPos does not change until Insert has appended the row. A field starts as nullopt, meaning
    // not set, which is different from one set to Null.
    m_nEditMode = adEditAdd;
    m_pending.assign(size_t(m_nVisible), std::nullopt);
}

void Recordset::Update()
{
    RequireOpen();
    switch (m_nEditMode) {
    case adEditAdd:
        Insert();
        break;
    case adEditInProgress:
        UpdateRow();
        break;
    default:
        if (m_nPos < 0 || !Fetch(m_nPos))
            RaiseNoCurrentRecord();
        return;
    }
    NotifyBinding();
}

void Recordset::Delete(long nAffect)
{
    RequireOpen();
    if (nAffect != adAffectCurrent)
        Raise(adErrInvalidArgument, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                                   "or are in conflict with one another."));
    RequireUpdatable();
    if (m_nEditMode == adEditAdd)
        Raise(adErrIllegalOperation, QStringLiteral("Operation is not allowed in this context."));
    // The key values come from the row as last read, so a pending change, even one to the key,
    // does not affect which row goes. Pending changes are dropped once the DELETE has worked.
    Row& row = CurrentRow();
    QSqlQuery query(m_pConnection->Database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_pConnection->QuoteIdentifier(m_strTable), KeyCondition()));
    for (const Key& key : m_keys)
        query.addBindValue(row.values[key.first]);
    if (!query.exec())
        m_pConnection->RaiseProviderError(E_FAIL, query.lastError());
    // Qt gives -1 when the number of rows is unknown, and that passes; 0 means that the key
    // matched no row.
    if (query.numRowsAffected() == 0)
        m_pConnection->RaiseProviderError(DB_E_CONCURRENCYVIOLATION,
                                          QStringLiteral("Row cannot be located for deleting. Some values may have "
                                                         "been changed since it was last read."));
    DiscardEdit();
    // The row is marked, not removed, so that m_nPos and the indexes of the other rows still hold.
    // The cursor stays on it, and reading a field raises an error until the next move.
    row.bDeleted = true;
}

void Recordset::BindToRecordset(CADORecordBinding* pAdoRecordBinding)
{
    RequireOpen();
    // The pointer is not owned. The bound object must live until another one or null is bound, or
    // until the recordset is released.
    m_pBinding = pAdoRecordBinding;
    NotifyBinding();
}

void Recordset::AddNew(CADORecordBinding* pAdoRecordBinding)
{
    AddNew();
    // Entries count fields from 1 and FieldIndex from 0. An entry with ordinal 0 becomes -1 and
    // raises adErrItemNotFound.
    for (const ADO_BINDING_ENTRY& entry : pAdoRecordBinding->GetADOBindingEntries())
        if (entry.bModify)
            PutFieldValue(FieldIndex(Variant(LONG(entry.nOrdinal - 1))), *entry.pValue);
}

void Recordset::Update(CADORecordBinding* pAdoRecordBinding)
{
    RequireOpen();
    // While a row is being added, these values join the fields already set in it. Otherwise the
    // first PutFieldValue starts an edit of the current row.
    for (const ADO_BINDING_ENTRY& entry : pAdoRecordBinding->GetADOBindingEntries())
        if (entry.bModify)
            PutFieldValue(FieldIndex(Variant(LONG(entry.nOrdinal - 1))), *entry.pValue);
    Update();
}

void Recordset::RequireOpen() const
{
    if (!m_bOpen)
        Raise(adErrObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Recordset::RequireUpdatable() const
{
    if (m_nLockType == adLockReadOnly || m_keys.empty())
        Raise(adErrFeatureNotAvailable, QStringLiteral("Current Recordset does not support updating. This may be a "
                                                       "limitation of the provider, or of the selected locktype."));
}

void Recordset::Raise(HRESULT hr, const QString& strDescription) const
{
    throw Error(hr, kSource, strDescription);
}

void Recordset::RaiseNoCurrentRecord() const
{
    Raise(adErrNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                               "Requested operation requires a current record."));
}

// Makes row nIndex available, reading on from the query as far as needed, and returns whether it
// exists. m_pQuery is set only while rows may be left to read, so a call past the end does not ask
// the provider again. With 3 rows read, Fetch(5) needs 3 more and returns false if fewer come.
bool Recordset::Fetch(qsizetype nIndex)
{
    while (qsizetype(m_rows.size()) <= nIndex && m_pQuery) {
        if (m_pQuery->next()) {
            Row row;
            for (int i = 0; i < int(m_columns.size()); ++i)
                row.values << m_pQuery->value(i);
            m_rows.push_back(std::move(row));
            continue;
        }
        // next() returns false at the end and on an error alike. The error is copied before the
        // query that holds it goes, and the query goes before the error is raised, so that a later
        // call does not read on from a failed query.
        const QSqlError error = m_pQuery->lastError();
        m_pQuery.reset();
        if (error.isValid())
            m_pConnection->RaiseProviderError(E_FAIL, error);
    }
    return nIndex >= 0 && nIndex < qsizetype(m_rows.size());
}

void Recordset::FetchAll()
{
    while (m_pQuery)
        Fetch(qsizetype(m_rows.size()));
}

qsizetype Recordset::NextLive(qsizetype nFrom)
{
    qsizetype i = nFrom + 1;
    while (Fetch(i) && m_rows[size_t(i)].bDeleted)
        ++i;
    // The loop ends at a live row or where nothing more can be fetched. With row 2 of rows 0 to 3
    // deleted, NextLive(1) gives 3. From EOF i starts one past m_rows.size(), which min brings
    // back.
    return std::min(i, qsizetype(m_rows.size()));
}

qsizetype Recordset::PrevLive(qsizetype nFrom) const
{
    qsizetype i = nFrom - 1;
    while (i >= 0 && m_rows[size_t(i)].bDeleted)
        --i;
    return i;
}

Recordset::Row& Recordset::CurrentRow()
{
    if (m_nPos < 0 || !Fetch(m_nPos))
        RaiseNoCurrentRecord();
    Row& row = m_rows[size_t(m_nPos)];
    if (row.bDeleted)
        Raise(DB_E_DELETEDROW, QStringLiteral("Row handle referred to a deleted row or a row marked for deletion."));
    return row;
}

void Recordset::FinishEdit()
{
    // If saving throws, the move that called this does not take place and the edit stays pending.
    if (m_nEditMode != adEditNone)
        Update();
}

void Recordset::DiscardEdit()
{
    m_nEditMode = adEditNone;
    m_pending.clear();
}

void Recordset::Insert()
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (int i = 0; i < m_nVisible; ++i) {
        // Fields that were not set are left out of the statement, so that the database gives them
        // its defaults.
        if (!m_pending[size_t(i)])
            continue;
        names << m_pConnection->QuoteIdentifier(m_columns[size_t(i)].strBaseColumn, Connection::Identifier::Field);
        marks << QStringLiteral("?");
        values << Column::ToSql(*m_pending[size_t(i)], m_pConnection->IsSQLite());
    }
    const QString strTable = m_pConnection->QuoteIdentifier(m_strTable);
    QSqlQuery query(m_pConnection->Database());
    query.prepare(names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(strTable)
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(strTable, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariant& value : values)
        query.addBindValue(value);
    // A failure raises before DiscardEdit, so the new row stays pending and can be corrected and
    // saved again.
    if (!query.exec())
        m_pConnection->RaiseProviderError(E_FAIL, query.lastError());

    // The key of the new row: the values written to it, or the one the database gave it.
    QVariantList keyValues;
    // Reread needs a value for each key part. An unset part can come only from lastInsertId, and
    // only if the key has one part: with key (a, b) and just a set, keyValues holds 1 of 2 and the
    // reread is skipped. A hidden rowid has an index past the end of m_pending, hence the first
    // test.
    for (const Key& key : m_keys) {
        if (key.first < m_nVisible && m_pending[size_t(key.first)])
            keyValues << Column::ToSql(*m_pending[size_t(key.first)], m_pConnection->IsSQLite());
        else if (m_keys.size() == 1)
            keyValues << query.lastInsertId();
    }
    Row row;
    // The row starts with the written values and null elsewhere, and stays so if it cannot be read
    // back. Reread adds the defaults and the key that the database assigned.
    for (int i = 0; i < int(m_columns.size()); ++i)
        row.values << (i < m_nVisible && m_pending[size_t(i)]
                           ? Column::ToSql(*m_pending[size_t(i)], m_pConnection->IsSQLite())
                           : QVariant());
    if (keyValues.size() == qsizetype(m_keys.size()) && std::none_of(keyValues.begin(), keyValues.end(), [](const QVariant& v) {
            return v.isNull();
        }))
        Reread(keyValues, row.values);
    m_rows.push_back(std::move(row));
    m_nPos = qsizetype(m_rows.size()) - 1;
    DiscardEdit();
}

void Recordset::UpdateRow()
{
    Row& row = CurrentRow();
    QStringList sets;
    QVariantList values;
    QVariantList keyValues;
    for (int i = 0; i < m_nVisible; ++i) {
        if (!m_pending[size_t(i)])
            continue;
        sets << m_pConnection->QuoteIdentifier(m_columns[size_t(i)].strBaseColumn, Connection::Identifier::Field) + QStringLiteral(" = ?");
        values << Column::ToSql(*m_pending[size_t(i)], m_pConnection->IsSQLite());
    }
    if (sets.isEmpty()) {
        DiscardEdit();
        return;
    }
    QSqlQuery query(m_pConnection->Database());
    // This arg() fills its places in one pass, so a % in a name is not taken for another place.
    // The values must be bound in the order of the marks: those of SET first, then the key.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(m_pConnection->QuoteIdentifier(m_strTable), sets.join(QStringLiteral(", ")), KeyCondition()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    for (const Key& key : m_keys) {
        // The WHERE clause needs the key as last read, the reread the key as written. Changing an
        // id from 5 to 7 binds 5 here and puts 7 into keyValues.
        query.addBindValue(row.values[key.first]);
        keyValues << (key.first < m_nVisible && m_pending[size_t(key.first)]
                          ? Column::ToSql(*m_pending[size_t(key.first)], m_pConnection->IsSQLite())
                          : row.values[key.first]);
    }
    if (!query.exec())
        m_pConnection->RaiseProviderError(E_FAIL, query.lastError());
    if (query.numRowsAffected() == 0)
        m_pConnection->RaiseProviderError(DB_E_CONCURRENCYVIOLATION,
                                          QStringLiteral("Row cannot be located for updating. Some values may have "
                                                         "been changed since it was last read."));
    // The written values go in first, since Reread leaves the row alone when it cannot find it.
    for (int i = 0; i < m_nVisible; ++i)
        if (m_pending[size_t(i)])
            row.values[i] = Column::ToSql(*m_pending[size_t(i)], m_pConnection->IsSQLite());
    Reread(keyValues, row.values);
    DiscardEdit();
}

// Reads the row with the given key back from the table, so that defaults, conversions and trigger
// results show in values. Fields such as expressions, with neither a base column nor a part in the
// key, keep what they had. keyValues must be in the order of m_keys. When the query fails or finds
// no row, the result is false and values is unchanged.
bool Recordset::Reread(const QVariantList& keyValues, QVariantList& values)
{
    QStringList names;
    std::vector<int> indexes;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const Column& column = m_columns[size_t(i)];
        if (!column.strBaseColumn.isEmpty()) {
            names << m_pConnection->QuoteIdentifier(column.strBaseColumn, Connection::Identifier::Field);
            indexes.push_back(i);
        }
    }
    // A rowid used as the key has no base column, so it is read under its key name. Fields
    // (expression, a, rowid) give indexes 1 and 2, which say where each selected value goes.
    for (const Key& key : m_keys)
        if (m_columns[size_t(key.first)].strBaseColumn.isEmpty()) {
            names << key.second;
            indexes.push_back(key.first);
        }
    QSqlQuery query(m_pConnection->Database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(names.join(QStringLiteral(", ")), m_pConnection->QuoteIdentifier(m_strTable), KeyCondition()));
    for (const QVariant& value : keyValues)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return false;
    for (size_t i = 0; i < indexes.size(); ++i)
        values[indexes[i]] = query.value(int(i));
    return true;
}

QString Recordset::KeyCondition() const
{
    // The names in m_keys are ready for use in a statement. Key (a, b) gives two conditions with a
    // mark each, so callers bind the key values in the order of m_keys.
    QStringList parts;
    for (const Key& key : m_keys)
        parts << key.second + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

void Recordset::NotifyBinding()
{
    if (!m_pBinding)
        return;
    // At either end or on a deleted row the bound variables are emptied, so that they do not keep
    // the values of the row before.
    const bool bRow = m_nEditMode == adEditAdd || (m_nPos >= 0 && Fetch(m_nPos) && !m_rows[size_t(m_nPos)].bDeleted);
    for (const ADO_BINDING_ENTRY& entry : m_pBinding->GetADOBindingEntries()) {
        int nOrdinal = FieldIndex(Variant(LONG(entry.nOrdinal - 1)));
        *entry.pValue = bRow ? FieldValue(nOrdinal) : Variant();
    }
}

int Recordset::FieldCount() const
{
    RequireOpen();
    return m_nVisible;
}

int Recordset::FieldIndex(const Variant& index) const
{
    RequireOpen();
    int nOrdinal = -1;
    // Only visible columns are searched, so the hidden rowid is not found. Of two fields with the
    // same name the first one wins, and the other can be reached by ordinal. A variant of another
    // type leaves -1 and raises the error below.
    switch (index.vt) {
    case VT_BSTR:
        for (int i = 0; i < m_nVisible; ++i)
            if (m_columns[size_t(i)].strName.compare(index.bstrVal, Qt::CaseInsensitive) == 0) {
                nOrdinal = i;
                break;
            }
        break;
    case VT_I2:
        nOrdinal = index.iVal;
        break;
    case VT_I4:
    case VT_INT:
        nOrdinal = index.lVal;
        break;
    default:
        break;
    }
    if (nOrdinal < 0 || nOrdinal >= m_nVisible)
        Raise(adErrItemNotFound,
              QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return nOrdinal;
}

QString Recordset::FieldName(int nOrdinal) const
{
    RequireOpen();
    return m_columns[size_t(nOrdinal)].strName;
}

Variant Recordset::FieldValue(int nOrdinal)
{
    RequireOpen();
    // A row being added is not in m_rows yet, so its fields come from m_pending, and those not set
    // read as Null. nOrdinal is not checked here and must come from FieldIndex.
    if (m_nEditMode == adEditAdd)
        return m_pending[size_t(nOrdinal)].value_or(Variant::Null());
    const Row& row = CurrentRow();
    if (m_nEditMode == adEditInProgress && m_pending[size_t(nOrdinal)])
        return *m_pending[size_t(nOrdinal)];
    return m_columns[size_t(nOrdinal)].ToVariant(row.values[nOrdinal]);
}

void Recordset::PutFieldValue(int nOrdinal, const Variant& value)
{
    RequireOpen();
    RequireUpdatable();
    const Column& column = m_columns[size_t(nOrdinal)];
    if (column.strBaseColumn.isEmpty())
        Raise(DB_E_ERRORSOCCURRED, QStringLiteral("The field '%1' cannot be updated.").arg(column.strName));
    // A value that cannot be stored fails here rather than at the update.
    Column::ToSql(value, m_pConnection->IsSQLite());
    if (m_nEditMode == adEditNone) {
        // Called for its checks: without a live current row it throws before the edit begins.
        CurrentRow();
        m_nEditMode = adEditInProgress;
        m_pending.assign(size_t(m_nVisible), std::nullopt);
    }
    m_pending[size_t(nOrdinal)] = value;
}

} // namespace ado
