#pragma once
// An ADO-like recordset over QtSql: the rows of a statement or a table, a cursor over them, and edits
// written back row by row.
//
// Rows are read from the provider as the cursor reaches them. A keyset or static cursor reads them all
// at once and knows their number; a forward-only or dynamic cursor does not promise a fixed set of
// rows, so its RecordCount is -1, as ADO's are, and a forward-only cursor cannot move back (MoveFirst
// starts again from the rows already read).
//
// A recordset that is not read-only can be edited when its fields come from one table and it holds
// that table's key: the primary key or, for an SQLite table without one, its rowid (which a recordset
// opened on a table name reads for itself). SQLite tells which column each field reads; with the
// other providers only a recordset opened on a table name is edited. Every value reaches SQL as a
// bound parameter and every name as a quoted identifier checked against the table.

#include "platform/ado/column.h"
#include "platform/ado/connection.h"
#include "platform/ado/error.h"
#include "platform/ado/fields.h"
#include "platform/ado/recordbinding.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace ado {

enum CursorTypeEnum : long {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};
enum LockTypeEnum : long {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};
enum AffectEnum : long { adAffectCurrent = 1, adAffectGroup = 2, adAffectAll = 3 };
enum EditModeEnum : long { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };

class Recordset : public IADORecordBinding {
public:
    Recordset();
    ~Recordset() override;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // strSource is a statement (adCmdText) or a table name, plain or in brackets (adCmdTable); the
    // parameters take the places of the statement's '?' marks in order. Pessimistic and batch locks
    // edit as the optimistic lock does. A statement that returns no rows leaves the recordset closed.
    void Open(const QString& strSource, Connection* pActiveConnection, long nCursorType = adOpenForwardOnly,
              long nLockType = adLockReadOnly, long nOptions = adCmdText,
              const std::vector<Variant>& parameters = {});
    // Drops an edit not yet updated.
    void Close();
    long State() const;
    long GetCacheSize() const { return m_nCacheSize; }
    void PutCacheSize(long nCacheSize);

    long RecordCount();
    bool IsEOF();
    bool IsBOF();
    long EditMode() const { return m_nEditMode; }

    // Moving away from an edited row updates it first. MoveFirst and MoveLast fail on an empty
    // recordset, MoveNext at EOF and MovePrevious at BOF.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    void AddNew();
    // Writes the pending edit; without one it only asks for a current row.
    void Update();
    // adAffectCurrent only. The row stays current, deleted, until the cursor moves.
    void Delete(long nAffect = adAffectCurrent);

    Fields GetFields() { return Fields(this); }

    IADORecordBinding* GetRecordBinding() { return this; }
    void BindToRecordset(CADORecordBinding* pAdoRecordBinding) override;
    void AddNew(CADORecordBinding* pAdoRecordBinding) override;
    void Update(CADORecordBinding* pAdoRecordBinding) override;

private:
    friend class Connection;
    friend class Field;
    friend class Fields;

    struct Row {
        QVariantList values;
        bool bDeleted = false;
    };
    // A key column and the expression that names it in a WHERE clause.
    using Key = std::pair<int, QString>;

    void OpenRows(Connection* pConnection, std::vector<Column> columns, std::vector<QVariantList> rows);
    QString ResolveTable(Connection& connection, const QString& strName) const;
    void DescribeColumns(const QSqlDatabase& db, const QString& strCommandTable);
    void Release();

    void RequireOpen() const;
    void RequireUpdatable() const;
    [[noreturn]] void Raise(HRESULT hr, const QString& strDescription) const;
    [[noreturn]] void RaiseNoCurrentRecord() const;

    // Reads rows until row nIndex is there or the provider has no more; whether it is there.
    bool Fetch(qsizetype nIndex);
    void FetchAll();
    qsizetype NextLive(qsizetype nFrom);
    qsizetype PrevLive(qsizetype nFrom) const;
    Row& CurrentRow();
    void FinishEdit();
    void DiscardEdit();
    void Insert();
    void UpdateRow();
    // The row's values read again by its key, for the columns of the table; false when it is gone.
    bool Reread(const QVariantList& keyValues, QVariantList& values);
    QString KeyCondition() const;
    void NotifyBinding();

    int FieldCount() const;
    int FieldIndex(const Variant& index) const;
    QString FieldName(int nOrdinal) const;
    Variant FieldValue(int nOrdinal);
    void PutFieldValue(int nOrdinal, const Variant& value);

    Connection* m_pConnection = nullptr;
    bool m_bOpen = false;
    long m_nCursorType = adOpenForwardOnly;
    long m_nLockType = adLockReadOnly;
    long m_nCacheSize = 1;
    std::vector<Column> m_columns;
    int m_nVisible = 0;
    std::vector<Row> m_rows;
    std::unique_ptr<QSqlQuery> m_pQuery;
    qsizetype m_nPos = 0; // -1 before the first row, m_rows.size() after the last
    long m_nEditMode = adEditNone;
    std::vector<std::optional<Variant>> m_pending;
    QString m_strTable;
    std::vector<Key> m_keys;
    CADORecordBinding* m_pBinding = nullptr;
};

} // namespace ado
