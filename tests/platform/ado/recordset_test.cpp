/*
 * Runs ado::Recordset on SQLite files: moving the cursor, reading typed fields, editing, adding
 * and deleting rows, and binding a record object. Most tests share a fixture with a three-row
 * table. They open the recordset on it, act through the cursor, and then read the table through
 * the file helper, so that what was stored is checked apart from what the recordset shows. An edit
 * is pending from the first PutValue until Update or a move writes it or Close drops it, and many
 * tests depend on that order.
 */
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"

#include "support/adoerrorof.h"
#include "support/sqlitefile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ado;

namespace {

// Wraps a name as a text index for Fields::Item; an integer Variant would be taken as an ordinal.
Variant Name(const char* name)
{
    return Variant(QString::fromUtf8(name));
}

// GoogleTest builds a new fixture for each test, so every test starts from the same three rows,
// whatever another one deleted or changed.
class AdoRecordset : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file.Exec({QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, name TEXT, n INTEGER)"),
                     QStringLiteral("INSERT INTO T VALUES (1, 'one', 10), (2, 'two', 20), (3, 'three', 30)")});
        m_connection.Open(QStringLiteral("Provider=SQLite;Data Source=") + m_file.Path());
    }

    // Fetches the fields anew on each call, so it reads the row the cursor is on now.
    Variant Value(const char* name) { return m_rs.GetFields().Item(Name(name)).Value(); }
    // Changes just the pending edit; the table has the value after Update or a move to another
    // row.
    void Put(const char* name, const Variant& value) { m_rs.GetFields().Item(Name(name)).PutValue(value); }
    // Does not go through m_rs, so it shows what is stored in the table and not what the recordset
    // holds.
    QList<QVariantList> Rows(const char* query) const { return m_file.Rows(QString::fromUtf8(query)); }

    // Members are destroyed in reverse order, so the recordset goes before its connection and the
    // connection before the file. Keep them in this order.
    SqliteFile m_file;
    Connection m_connection;
    Recordset m_rs;
};

// Pairs a cursor type with the count it reports; -1 means that the count is not known, which is
// different from 0 for no rows.
struct CountCase {
    long nCursorType;
    long nRecordCount;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << "cursor " << c.nCursorType;
}

class AdoRecordsetCount : public AdoRecordset, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AdoRecordsetCount, KeysetAndStaticCursorsCountDynamicAndForwardOnlyDoNot)
{
    // The order is fixed so that the first row is known to be ID 1 in the check after counting.
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, GetParam().nCursorType, adLockOptimistic);
    EXPECT_EQ(m_rs.RecordCount(), GetParam().nRecordCount);
    // Counting does not move the cursor.
    EXPECT_EQ(Value("ID").lVal, 1);
}

INSTANTIATE_TEST_SUITE_P(Cursors, AdoRecordsetCount,
                         ::testing::Values(CountCase{adOpenForwardOnly, -1}, CountCase{adOpenKeyset, 3},
                                           CountCase{adOpenDynamic, -1}, CountCase{adOpenStatic, 3}));

TEST_F(AdoRecordset, WalksForwardAndBack)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenDynamic, adLockOptimistic);
    EXPECT_EQ(m_rs.State(), adStateOpen);
    EXPECT_FALSE(m_rs.IsBOF());
    std::vector<int> ids;
    // MoveNext from the last row succeeds and lands on the end position, which ends the loop; it
    // is the move after that which raises an error.
    for (; !m_rs.IsEOF(); m_rs.MoveNext())
        ids.push_back(Value("ID").lVal);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MoveNext(); }), adErrNoCurrentRecord);
    EXPECT_EQ(AdoErrorOf([&] { Value("ID"); }), adErrNoCurrentRecord);
    // From the end position a step back lands on the last row, ID 3, and does not skip it.
    m_rs.MovePrevious();
    EXPECT_EQ(Value("ID").lVal, 3);
    m_rs.MoveFirst();
    // From the first row a step back is allowed once and lands before it. Only IsBOF is true
    // there, since the set has rows, and one step forward returns to ID 1.
    m_rs.MovePrevious();
    EXPECT_TRUE(m_rs.IsBOF());
    EXPECT_FALSE(m_rs.IsEOF());
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MovePrevious(); }), adErrNoCurrentRecord);
    m_rs.MoveNext();
    EXPECT_EQ(Value("ID").lVal, 1);
    m_rs.MoveLast();
    EXPECT_EQ(Value("ID").lVal, 3);
    m_rs.Close();
    EXPECT_EQ(m_rs.State(), adStateClosed);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Close(); }), adErrObjectClosed);
}

TEST_F(AdoRecordset, EmptyRowSetIsAtBothEnds)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T WHERE ID > 99"), &m_connection, adOpenKeyset, adLockOptimistic);
    // Both flags together are how a caller recognizes an empty set. A loop that runs until IsEOF
    // then does nothing.
    EXPECT_TRUE(m_rs.IsEOF());
    EXPECT_TRUE(m_rs.IsBOF());
    EXPECT_EQ(m_rs.RecordCount(), 0);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MoveFirst(); }), adErrNoCurrentRecord);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MoveLast(); }), adErrNoCurrentRecord);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MoveNext(); }), adErrNoCurrentRecord);
    // Without a current row Update is an error, while on a row with no edit pending it does
    // nothing.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Update(); }), adErrNoCurrentRecord);
    EXPECT_EQ(AdoErrorOf([&] { Put("name", Variant(QStringLiteral("x"))); }), adErrNoCurrentRecord);
}

TEST_F(AdoRecordset, ForwardOnlyCursorMovesOnlyForward)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenForwardOnly, adLockReadOnly);
    m_rs.MoveNext();
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MovePrevious(); }), adErrFeatureNotAvailable);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.MoveLast(); }), adErrFeatureNotAvailable);
    // MoveFirst is still allowed on this cursor although the other backward moves are refused, and
    // it returns to ID 1.
    m_rs.MoveFirst();
    EXPECT_EQ(Value("ID").lVal, 1);
}

TEST_F(AdoRecordset, FieldsByNameAndOrdinal)
{
    // Covers a plain column, an alias and an expression. The first row has n = 10, so the third
    // field reads 20.
    m_rs.Open(QStringLiteral("SELECT ID, name AS Label, n * 2 FROM T ORDER BY ID"), &m_connection, adOpenKeyset,
              adLockReadOnly);
    Fields fields = m_rs.GetFields();
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Item(Variant(std::int16_t(1))).Name(), QStringLiteral("Label"));
    // Names are matched without regard to case, so label finds the alias Label.
    EXPECT_EQ(fields.Item(Name("label")).Value(), Variant(QStringLiteral("one")));
    EXPECT_EQ(fields.Item(Variant(LONG(2))).Value(), Variant(LONG(20)));
    // Ordinals run from 0 to 2 here, so 3 and -1 are both outside. A floating-point index is
    // refused even though 1.0 is a whole number.
    for (const Variant& index : {Name("nope"), Variant(std::int16_t(3)), Variant(std::int16_t(-1)), Variant(1.0)})
        EXPECT_EQ(AdoErrorOf([&] { fields.Item(index); }), adErrItemNotFound);
}

// The declared column type, the SQL literal stored in the column, and the Variant that reading it
// has to give.
struct TypeCase {
    const char* declaration;
    const char* value;
    Variant expected;
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.declaration << " " << c.value;
}

class AdoRecordsetTypes : public ::testing::TestWithParam<TypeCase> {};

// The number is the mantissa divided by ten to the power of the scale, with the sign kept apart:
// 12345 with scale 2 is 123.45, and DECIMAL_NEG makes it -123.45.
DECIMAL Decimal(std::uint64_t mantissa, BYTE scale, BYTE sign)
{
    DECIMAL dec;
    dec.Lo64 = mantissa;
    dec.scale = scale;
    dec.sign = sign;
    return dec;
}

TEST_P(AdoRecordsetTypes, ColumnDeclarationGivesTheType)
{
    const TypeCase& c = GetParam();
    // The declaration and the literal go into the SQL as they stand, so text cases bring their own
    // quotes and an empty declaration makes a column without a type.
    SqliteFile file({QStringLiteral("CREATE TABLE V (x %1)").arg(QLatin1String(c.declaration)),
                     QStringLiteral("INSERT INTO V VALUES (%1)").arg(QLatin1String(c.value))});
    Connection connection;
    connection.Open(QStringLiteral("Provider=SQLite;Data Source=") + file.Path());
    Recordset rs;
    rs.Open(QStringLiteral("SELECT x FROM V"), &connection, adOpenDynamic, adLockOptimistic);
    Variant v = rs.GetFields().Item(Variant(std::int16_t(0))).Value();
    // The type tag is compared on its own first, so that a wrong type shows up as two numbers and
    // not just as unequal values.
    EXPECT_EQ(v.vt, c.expected.vt) << c.declaration << " " << c.value;
    EXPECT_TRUE(v == c.expected) << c.declaration << " " << c.value;
}

// CY counts ten-thousandths, so 12.34 is 123400. Dates count days from 1899-12-30 with the time as
// a fraction: noon on 2000-01-01 is 36526.5, and 1899-12-29 is -1. A DECIMAL of 1e-5 has mantissa
// 1 and scale 5. SINGLE gives a float, while REAL gives a double. Values too large for their
// column move to a wider type: 300 in a TINYINT becomes a LONG, and 5000000000, beyond 32 bits, a
// DECIMAL.
INSTANTIATE_TEST_SUITE_P(
    Declarations, AdoRecordsetTypes,
    ::testing::Values(TypeCase{"INTEGER", "NULL", Variant::Null()}, TypeCase{"SMALLINT", "-5", Variant(std::int16_t(-5))},
                      TypeCase{"SHORT", "32767", Variant(std::int16_t(32767))},
                      TypeCase{"TINYINT", "200", Variant(BYTE(200))}, TypeCase{"BYTE", "0", Variant(BYTE(0))},
                      TypeCase{"INTEGER", "70000", Variant(LONG(70000))}, TypeCase{"LONG", "-70000", Variant(LONG(-70000))},
                      TypeCase{"BOOLEAN", "1", Variant(true)}, TypeCase{"YESNO", "0", Variant(false)},
                      TypeCase{"BIT", "-1", Variant(true)}, TypeCase{"SINGLE", "0.1", Variant(0.1f)},
                      TypeCase{"REAL", "0.5", Variant(0.5)}, TypeCase{"DOUBLE", "1e300", Variant(1e300)},
                      TypeCase{"DECIMAL(10,2)", "123.45", Variant(Decimal(12345, 2, 0))},
                      TypeCase{"NUMERIC(10,2)", "-123.45", Variant(Decimal(12345, 2, DECIMAL_NEG))},
                      TypeCase{"DECIMAL", "7", Variant(Decimal(7, 0, 0))},
                      TypeCase{"DECIMAL", "1e-5", Variant(Decimal(1, 5, 0))},
                      TypeCase{"MONEY", "12.34", Variant(CY{123400})}, TypeCase{"CURRENCY", "-0.0001", Variant(CY{-1})},
                      TypeCase{"DATETIME", "'2000-01-01 12:00:00'", Variant(36526.5, VT_DATE)},
                      TypeCase{"DATE", "'1899-12-29'", Variant(-1.0, VT_DATE)},
                      TypeCase{"DATETIME", "36526.25", Variant(36526.25, VT_DATE)},
                      TypeCase{"TEXT", "'abc'", Variant(QStringLiteral("abc"))},
                      TypeCase{"VARCHAR(50)", "''", Variant(QString())},
                      TypeCase{"TEXT", "12", Variant(QStringLiteral("12"))},
                      // A value its declaration cannot hold keeps its own type.
                      TypeCase{"TINYINT", "300", Variant(LONG(300))}, TypeCase{"SMALLINT", "70000", Variant(LONG(70000))},
                      TypeCase{"INTEGER", "'abc'", Variant(QStringLiteral("abc"))},
                      TypeCase{"DATETIME", "'not a date'", Variant(QStringLiteral("not a date"))},
                      TypeCase{"INTEGER", "5000000000", Variant(Decimal(5000000000ULL, 0, 0))},
                      TypeCase{"", "7", Variant(LONG(7))}, TypeCase{"", "'t'", Variant(QStringLiteral("t"))}));

TEST(AdoRecordsetTypes, ExpressionsTakeTheTypeOfTheirValue)
{
    SqliteFile file({QStringLiteral("CREATE TABLE V (x SMALLINT)"), QStringLiteral("INSERT INTO V VALUES (2)")});
    Connection connection;
    connection.Open(QStringLiteral("Provider=SQLite;Data Source=") + file.Path());
    Recordset rs;
    // An expression has no declared type, so x + 1 reads as LONG although x is a SMALLINT. The
    // stored 2 gives 3, 0.5 and a2.
    rs.Open(QStringLiteral("SELECT x + 1, x / 4.0, 'a' || x FROM V"), &connection, adOpenStatic, adLockReadOnly);
    Fields fields = rs.GetFields();
    EXPECT_EQ(fields.Item(Variant(std::int16_t(0))).Value(), Variant(LONG(3)));
    EXPECT_EQ(fields.Item(Variant(std::int16_t(1))).Value(), Variant(0.5));
    EXPECT_EQ(fields.Item(Variant(std::int16_t(2))).Value(), Variant(QStringLiteral("a2")));
}

TEST_F(AdoRecordset, UpdateWritesOnlyTheCurrentRow)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenDynamic, adLockOptimistic);
    m_rs.MoveNext();
    Put("name", Variant(QStringLiteral("TWO")));
    EXPECT_EQ(m_rs.EditMode(), adEditInProgress);
    // The pending value is read back before anything is written.
    EXPECT_EQ(Value("name"), Variant(QStringLiteral("TWO")));
    m_rs.Update();
    EXPECT_EQ(m_rs.EditMode(), adEditNone);
    // The whole table is compared, because an update with too wide a condition would also change
    // rows 1 and 3.
    EXPECT_EQ(Rows("SELECT name, n FROM T ORDER BY ID"),
              (QList<QVariantList>{{QStringLiteral("one"), 10}, {QStringLiteral("TWO"), 20}, {QStringLiteral("three"), 30}}));
    // Update without an edit changes nothing.
    m_rs.Update();
    EXPECT_EQ(Value("name"), Variant(QStringLiteral("TWO")));
}

TEST_F(AdoRecordset, AnAliasWritesTheColumnItReads)
{
    // The two aliases are swapped, so each one is the name of the other column. An update built
    // from the field names would write zwei into the integer column; it has to use the column
    // behind each field.
    m_rs.Open(QStringLiteral("SELECT name AS n, n AS name, ID FROM T WHERE ID = 2"), &m_connection, adOpenKeyset,
              adLockOptimistic);
    Put("n", Variant(QStringLiteral("zwei")));
    Put("name", Variant(LONG(22)));
    m_rs.Update();
    EXPECT_EQ(Rows("SELECT name, n FROM T WHERE ID = 2"), (QList<QVariantList>{{QStringLiteral("zwei"), 22}}));
    EXPECT_EQ(Value("name"), Variant(LONG(22)));
}

TEST_F(AdoRecordset, MovingAwayUpdatesClosingDiscards)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenKeyset, adLockOptimistic);
    Put("n", Variant(LONG(11)));
    // Moving off an edited row writes it as Update would, so row 1 gets 11. The 21 put into row 2
    // is still pending when Close drops it, and the table keeps 20.
    m_rs.MoveNext();
    Put("n", Variant(LONG(21)));
    m_rs.Close();
    EXPECT_EQ(Rows("SELECT n FROM T ORDER BY ID"), (QList<QVariantList>{{11}, {20}, {30}}));
}

TEST_F(AdoRecordset, AddNewAppendsARowWithItsNewKey)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T"), &m_connection, adOpenDynamic, adLockOptimistic);
    m_rs.MoveLast();
    // The new row becomes the current one at once, with its fields reading as NULL, but it is not
    // in the table until Update.
    m_rs.AddNew();
    EXPECT_EQ(m_rs.EditMode(), adEditAdd);
    EXPECT_FALSE(m_rs.IsEOF());
    EXPECT_EQ(Value("name").vt, VT_NULL);
    Put("name", Variant(QStringLiteral("four")));
    // Put as a 16-bit value, but read back after Update as LONG, the type of its INTEGER column.
    Put("n", Variant(std::int16_t(40)));
    m_rs.Update();
    // SQLite chose this key, one above the largest. The recordset has to fetch it after the
    // insert, or the new row could not be edited further.
    EXPECT_EQ(Value("ID"), Variant(LONG(4)));
    EXPECT_EQ(Value("n"), Variant(LONG(40)));
    EXPECT_EQ(Rows("SELECT ID, name, n FROM T WHERE ID = 4"), (QList<QVariantList>{{4, QStringLiteral("four"), 40}}));
    // The added row has its place at the end of the set, so the next move reaches the end and a
    // new walk finds it after ID 3.
    m_rs.MoveNext();
    EXPECT_TRUE(m_rs.IsEOF());
    m_rs.MoveFirst();
    std::vector<int> ids;
    for (; !m_rs.IsEOF(); m_rs.MoveNext())
        ids.push_back(Value("ID").lVal);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AdoRecordset, AddNewIntoAnEmptyTable)
{
    m_file.Exec({QStringLiteral("DELETE FROM T")});
    m_rs.Open(QStringLiteral("SELECT * FROM T"), &m_connection, adOpenDynamic, adLockOptimistic);
    // AddNew needs no current row, unlike the moves and Update on an empty set.
    m_rs.AddNew();
    // No field was given a value, and the insert still has to make a row, with the key from SQLite
    // and NULL elsewhere.
    m_rs.Update();
    EXPECT_EQ(Rows("SELECT count(*) FROM T")[0][0].toInt(), 1);
    EXPECT_EQ(Value("name").vt, VT_NULL);
}

TEST_F(AdoRecordset, DeleteRemovesTheRowAndLeavesTheCursorThere)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenKeyset, adLockOptimistic);
    m_rs.MoveNext();
    // Deleting all rows at once is refused, and the current row is untouched, so the plain Delete
    // after it still has a row to remove.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Delete(adAffectAll); }), adErrInvalidArgument);
    m_rs.Delete();
    // The cursor stays on the place of the deleted row, which can be neither read nor deleted
    // again until the cursor moves.
    EXPECT_EQ(AdoErrorOf([&] { Value("ID"); }), DB_E_DELETEDROW);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Delete(); }), DB_E_DELETEDROW);
    // Nothing is pending after a delete, so this does nothing and raises no error.
    m_rs.Update();
    EXPECT_EQ(m_rs.RecordCount(), 2);
    // The next row is ID 3, as if row 2 were still in its place. Going back from there passes over
    // the deleted row to ID 1.
    m_rs.MoveNext();
    EXPECT_EQ(Value("ID").lVal, 3);
    m_rs.MovePrevious();
    EXPECT_EQ(Value("ID").lVal, 1);
    EXPECT_EQ(Rows("SELECT ID FROM T ORDER BY ID"), (QList<QVariantList>{{1}, {3}}));
}

TEST_F(AdoRecordset, RowChangedUnderneathIsNotOverwritten)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenKeyset, adLockOptimistic);
    // Removes the current row without the recordset knowing, so the update below finds no row to
    // change.
    m_file.Exec({QStringLiteral("DELETE FROM T WHERE ID = 1")});
    Put("name", Variant(QStringLiteral("gone")));
    // An update that matches no row has to raise an error, or the caller would believe the edit
    // was stored.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Update(); }), DB_E_CONCURRENCYVIOLATION);
    EXPECT_EQ(m_connection.Errors().size(), 1u);
    m_rs.Close();
    // Two rows are left, so the failed update did not put the deleted row back.
    EXPECT_EQ(Rows("SELECT count(*) FROM T")[0][0].toInt(), 2);
}

TEST_F(AdoRecordset, TableWithoutKeyIsEditedByRowid)
{
    m_file.Exec({QStringLiteral("CREATE TABLE [Plain Rows] (name TEXT, n INTEGER)"),
                 QStringLiteral("INSERT INTO [Plain Rows] VALUES ('same', 1), ('same', 1), ('same', 1)")});
    m_rs.Open(QStringLiteral("[Plain Rows]"), &m_connection, adOpenKeyset, adLockOptimistic, adCmdTable);
    // The rowid used for editing is not shown as a field: the table has two columns and the
    // recordset two fields.
    EXPECT_EQ(m_rs.GetFields().Count(), 2);
    m_rs.MoveNext();
    Put("n", Variant(LONG(2)));
    m_rs.Update();
    m_rs.MoveNext();
    m_rs.Delete();
    // The second row was changed and the third deleted, each without touching its twins.
    EXPECT_EQ(Rows("SELECT rowid, n FROM [Plain Rows] ORDER BY rowid"), (QList<QVariantList>{{1, 1}, {2, 2}}));

    // A statement may read the rowid itself.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT rowid, * FROM [Plain Rows]"), &m_connection, adOpenKeyset, adLockOptimistic);
    // A statement that selects the rowid itself can be edited too. The cursor is on the first row,
    // whose n becomes 5.
    rs.GetFields().Item(Name("n")).PutValue(Variant(LONG(5)));
    rs.Update();
    EXPECT_EQ(Rows("SELECT n FROM [Plain Rows] ORDER BY rowid"), (QList<QVariantList>{{5}, {2}}));
}

TEST_F(AdoRecordset, WhatCannotBeEditedIsRefused)
{
    m_file.Exec({QStringLiteral("CREATE TABLE U (name TEXT)"), QStringLiteral("INSERT INTO U VALUES ('u')")});
    struct Case {
        const char* statement;
        long nLockType;
        const char* field;
        HRESULT hr;
    };
    // In turn: a read-only lock, a statement without the key of T, a table without a key whose
    // rowid is not selected, two tables at once, and a computed field. The first four make the
    // whole set read-only.
    for (const Case& c : {Case{"SELECT * FROM T", adLockReadOnly, "name", adErrFeatureNotAvailable},
                          Case{"SELECT name FROM T", adLockOptimistic, "name", adErrFeatureNotAvailable},
                          Case{"SELECT name FROM U", adLockOptimistic, "name", adErrFeatureNotAvailable},
                          Case{"SELECT T.ID, U.name FROM T, U", adLockOptimistic, "name", adErrFeatureNotAvailable},
                          Case{"SELECT ID, n + 1 AS m FROM T", adLockOptimistic, "m", DB_E_ERRORSOCCURRED}}) {
        Recordset rs;
        rs.Open(QString::fromUtf8(c.statement), &m_connection, adOpenKeyset, c.nLockType);
        EXPECT_EQ(AdoErrorOf([&] { rs.GetFields().Item(Name(c.field)).PutValue(Variant(LONG(1))); }), c.hr)
            << c.statement;
        // The computed field is refused by itself, while its set selects the key of one table; the
        // row operations are therefore tried only on the read-only sets.
        if (c.hr == adErrFeatureNotAvailable) {
            EXPECT_EQ(AdoErrorOf([&] { rs.AddNew(); }), c.hr) << c.statement;
            EXPECT_EQ(AdoErrorOf([&] { rs.Delete(); }), c.hr) << c.statement;
        }
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM T")[0][0].toInt(), 3);
}

TEST_F(AdoRecordset, TextsReachTheTableAsValues)
{
    // Has quotes, a bracket and a comment mark, any of which would change the statement if the
    // text were pasted into the SQL and not sent as a value.
    const QString strHostile = QStringLiteral("x'); DROP TABLE T; --\"]");
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenKeyset, adLockOptimistic);
    Put("name", Variant(strHostile));
    m_rs.Update();
    m_rs.Close();
    EXPECT_EQ(Rows("SELECT name FROM T WHERE ID = 1"), (QList<QVariantList>{{strHostile}}));

    // The value for the question mark is passed apart from the statement, so the same text also
    // finds its row in a condition.
    m_rs.Open(QStringLiteral("SELECT ID FROM T WHERE name = ?"), &m_connection, adOpenKeyset, adLockReadOnly, adCmdText,
              {Variant(strHostile)});
    EXPECT_EQ(m_rs.RecordCount(), 1);
    EXPECT_EQ(Value("ID").lVal, 1);
}

TEST_F(AdoRecordset, TableNamesAreCheckedAgainstTheSchema)
{
    m_file.Exec({QStringLiteral("CREATE TABLE \"odd]name\" (ID INTEGER PRIMARY KEY)"),
                 QStringLiteral("INSERT INTO \"odd]name\" VALUES (7)")});
    // With adCmdTable the text has to name a table in the schema. Anything more, such as a second
    // statement or trailing words, is no table name and leaves the recordset closed.
    for (const char* name : {"T; DROP TABLE T", "nope", "[T] x"}) {
        Recordset rs;
        EXPECT_EQ(AdoErrorOf([&] { rs.Open(QString::fromUtf8(name), &m_connection, adOpenKeyset, adLockOptimistic, adCmdTable); }),
                  DB_E_NOTABLE)
            << name;
        EXPECT_EQ(rs.State(), adStateClosed);
    }
    // A name matches without regard to case, bare or in brackets or double quotes. Inside brackets
    // a doubled closing bracket stands for one, so [odd]]name] and the bare odd]name open the same
    // table.
    for (const char* name : {"t", "[T]", "\"T\"", "[odd]]name]", "odd]name"}) {
        Recordset rs;
        rs.Open(QString::fromUtf8(name), &m_connection, adOpenKeyset, adLockOptimistic, adCmdTable);
        EXPECT_EQ(rs.State(), adStateOpen) << name;
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM T")[0][0].toInt(), 3);
}

TEST_F(AdoRecordset, ListedNamesOpenThemselvesAndFieldsKeepTheirQuotes)
{
    // A table named like the quoted form of another, and a field name holding double quotes.
    m_file.Exec({QStringLiteral("CREATE TABLE \"[T]\" (\"say \"\"hi\"\"\" TEXT)"),
                 QStringLiteral("INSERT INTO \"[T]\" VALUES ('bracketed')")});
    // A table listed under exactly this name comes before the reading as a quoted T. The single
    // field proves it, since T has three.
    m_rs.Open(QStringLiteral("[T]"), &m_connection, adOpenKeyset, adLockOptimistic, adCmdTable);
    ASSERT_EQ(m_rs.GetFields().Count(), 1);
    EXPECT_EQ(m_rs.GetFields().Item(Variant(LONG(0))).Name(), QStringLiteral("say \"hi\""));
    EXPECT_EQ(Value("say \"hi\"").bstrVal, QStringLiteral("bracketed"));
    // The quoted name reads that field, not a text of the same letters.
    Recordset rs;
    // SQLite takes a double-quoted name that matches no column as a text, so wrong quoting would
    // return the name itself and raise no error.
    rs.Open(QStringLiteral("SELECT ") + m_connection.QuoteIdentifier(QStringLiteral("say \"hi\""), Connection::Identifier::Field) +
                QStringLiteral(" FROM ") + m_connection.QuoteIdentifier(QStringLiteral("[T]")),
            &m_connection);
    EXPECT_EQ(rs.GetFields().Item(Variant(LONG(0))).Value().bstrVal, QStringLiteral("bracketed"));
}

TEST_F(AdoRecordset, BadStatementsAndArguments)
{
    // The failed Open leaves the recordset closed and usable, as the later calls on the same
    // object show.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Open(QStringLiteral("SELECT * FROM nope"), &m_connection); }), DB_E_ERRORSINCOMMAND);
    EXPECT_EQ(m_rs.State(), adStateClosed);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Open(QStringLiteral("SELECT * FROM T"), nullptr); }), adErrInvalidConnection);
    // The cursor type is checked, and 7 is none of the known ones.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Open(QStringLiteral("SELECT * FROM T"), &m_connection, 7); }), adErrInvalidArgument);
    EXPECT_EQ(AdoErrorOf([&] { m_rs.PutCacheSize(0); }), adErrInvalidArgument);
    // A statement without rows runs and leaves the recordset closed.
    m_rs.Open(QStringLiteral("DELETE FROM T WHERE ID = 3"), &m_connection);
    EXPECT_EQ(m_rs.State(), adStateClosed);
    EXPECT_EQ(Rows("SELECT count(*) FROM T")[0][0].toInt(), 2);
    m_rs.Open(QStringLiteral("SELECT * FROM T"), &m_connection);
    // An open recordset has to be closed before it is opened on another statement.
    EXPECT_EQ(AdoErrorOf([&] { m_rs.Open(QStringLiteral("SELECT * FROM T"), &m_connection); }), adErrObjectOpen);
}

TEST(AdoRecordsetWrites, VariantsAreStoredAsTheTableKeepsThem)
{
    // One column for each kind of value, and a row with nothing but its key, so that every stored
    // value comes from the update below.
    SqliteFile file({QStringLiteral("CREATE TABLE V (ID INTEGER PRIMARY KEY, t TEXT, i SMALLINT, r REAL, b BOOLEAN, "
                                    "d DATETIME, m DECIMAL(10,2), c MONEY)"),
                     QStringLiteral("INSERT INTO V (ID) VALUES (1)")});
    Connection connection;
    connection.Open(QStringLiteral("Provider=SQLite;Data Source=") + file.Path());
    Recordset rs;
    rs.Open(QStringLiteral("V"), &connection, adOpenKeyset, adLockOptimistic, adCmdTable);
    // Taken once and used again after Update, so the fields follow the recordset and are not a
    // snapshot of the row.
    Fields fields = rs.GetFields();
    fields.Item(Name("t")).PutValue(Variant(QString()));
    fields.Item(Name("i")).PutValue(Variant(std::int16_t(-5)));
    fields.Item(Name("r")).PutValue(Variant(0.1f));
    fields.Item(Name("b")).PutValue(Variant(true));
    // Three quarters of a day after midnight on 2000-01-01, stored as the text 2000-01-01
    // 18:00:00.
    fields.Item(Name("d")).PutValue(Variant(36526.75, VT_DATE));
    fields.Item(Name("m")).PutValue(Variant(Decimal(12345, 2, DECIMAL_NEG)));
    fields.Item(Name("c")).PutValue(Variant(CY{123400}));
    rs.Update();
    QList<QVariantList> rows =
        file.Rows(QStringLiteral("SELECT t, typeof(t), i, r, b, d, m, c FROM V"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), QString());
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("text")); // an empty text is not NULL
    EXPECT_EQ(rows[0][2].toInt(), -5);
    // The float is widened and not rounded to the decimal 0.1, so the comparison is with
    // double(0.1f).
    EXPECT_EQ(rows[0][3].toDouble(), double(0.1f));
    EXPECT_EQ(rows[0][4].toInt(), 1);
    EXPECT_EQ(rows[0][5].toString(), QStringLiteral("2000-01-01 18:00:00"));
    EXPECT_EQ(rows[0][6].toDouble(), -123.45);
    EXPECT_EQ(rows[0][7].toDouble(), 12.34);

    fields.Item(Name("t")).PutValue(Variant::Null());
    // A billion days is far beyond the calendar's last year, so PutValue refuses it at once. The
    // NULL already put into t stays pending and is written by the Update that follows.
    EXPECT_EQ(AdoErrorOf([&] { fields.Item(Name("d")).PutValue(Variant(1e9, VT_DATE)); }), DB_E_ERRORSOCCURRED);
    rs.Update();
    EXPECT_TRUE(file.Rows(QStringLiteral("SELECT t FROM V"))[0][0].isNull());
}

// A record object whose members are filled from the current row and can be written back to it.
class Binding : public CADORecordBinding {
public:
    std::vector<ADO_BINDING_ENTRY> GetADOBindingEntries() override
    {
        // Each entry has a column number, the member that holds its value, and whether the member
        // is written back. Columns count from 1 here, unlike the ordinals of Fields::Item. The ID
        // is not written, because SQLite assigns it.
        return {{1, &id, false}, {2, &name, true}};
    }
    Variant id;
    Variant name;
};

TEST_F(AdoRecordset, BindingFollowsTheCursorAndWritesBack)
{
    m_rs.Open(QStringLiteral("SELECT * FROM T ORDER BY ID"), &m_connection, adOpenKeyset, adLockOptimistic);
    Binding binding;
    // Binding fills the members at once from the current row, and each later move fills them
    // again.
    m_rs.GetRecordBinding()->BindToRecordset(&binding);
    EXPECT_EQ(binding.id, Variant(LONG(1)));
    m_rs.MoveNext();
    EXPECT_EQ(binding.name, Variant(QStringLiteral("two")));
    binding.name = Variant(QStringLiteral("bound"));
    m_rs.GetRecordBinding()->Update(&binding);
    binding.name = Variant(QStringLiteral("added"));
    // The member id still holds 2 here. As it is not written, the new row gets the key 4 and does
    // not collide with row 2.
    m_rs.GetRecordBinding()->AddNew(&binding);
    m_rs.Update();
    // Update brings the new key back into the bound member as well.
    EXPECT_EQ(binding.id, Variant(LONG(4)));
    m_rs.MoveNext();
    // Past the last row there is nothing to show, so the member becomes empty, which is different
    // from the NULL of a stored field.
    EXPECT_EQ(binding.id.vt, VT_EMPTY);
    EXPECT_EQ(Rows("SELECT name FROM T WHERE ID IN (2, 4) ORDER BY ID"),
              (QList<QVariantList>{{QStringLiteral("bound")}, {QStringLiteral("added")}}));
}

} // namespace
