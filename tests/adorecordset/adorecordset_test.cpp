/*
 * Runs CAdoRecordset against a real SQLite file and checks the results of its readers, moves,
 * writes, parameters and bindings. Before a test, the fixture builds R, one row with a column per
 * conversion, and S, three plain rows for moving and writing. A test then opens a recordset of its
 * own on the fixture's database. Written rows are read back through m_file, past the recordset, so
 * a value left in its buffer would not pass. Refused reads must return FALSE and leave the
 * caller's variable alone.
 */
#include "adorecordset/adorecordset.h"

#include "support/messagerecorder.h"
#include "support/sqlitefile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const char kJet[] = "Microsoft.Jet.OLEDB.4.0";

class CAdoRecordsetTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can rely on an open
    // database.
    void SetUp() override
    {
        // Ordinals count from 0 in this column order: ID is 0, i4 is 2 and f, the last, is 14. The
        // ordinal tests depend on it.
        m_file.Exec({QStringLiteral("CREATE TABLE R (ID INTEGER PRIMARY KEY, nul INTEGER, i4 INTEGER, i2 SMALLINT, "
                                    "ui1 TINYINT, b BOOLEAN, r8 REAL, r4 SINGLE, dt DATETIME, dec DECIMAL(10,2), "
                                    "ndec DECIMAL(10,2), cy MONEY, txt TEXT, whole REAL, f BOOLEAN)"),
                     QString::fromUtf8("INSERT INTO R VALUES (1, NULL, 70000, -5, 200, 1, 0.5, 0.1, "
                                       "'2024-02-29 13:45:30', 123.45, -123.45, 12.34, 'Grüße', 3.0, 0)"),
                     QStringLiteral("CREATE TABLE S (ID INTEGER PRIMARY KEY, name TEXT, n INTEGER)"),
                     QStringLiteral("INSERT INTO S VALUES (1, 'one', 10), (2, 'two', 20), (3, 'three', 30)")});
        ASSERT_TRUE(m_db.Open(m_file.Path(), "Admin", "", kJet));
    }

    // Declared before m_db, so that the database object is destroyed first and the file after it.
    SqliteFile m_file;
    CAdoDatabase m_db;
};

// Reads the field as text and as every number type; an empty optional where the reader refuses.
struct ReaderCase {
    const char* field;
    // An empty string is not an empty optional: the null field converts successfully to "", while
    // the boolean and currency fields are refused.
    std::optional<std::string> text;
    int nInt;
    long lLong;
    double dDouble;
};

// GoogleTest finds this overload by its name and prints the field in failure messages instead of
// the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.field;
}

class CAdoRecordsetReaders : public CAdoRecordsetTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(CAdoRecordsetReaders, ConvertByTheFieldType)
{
    const ReaderCase& c = GetParam();
    CAdoRecordset rs(&m_db);
    ASSERT_TRUE(rs.Open("select * from R"));
    std::string strText = "untouched";
    EXPECT_EQ(rs.GetFieldValue(c.field, strText), c.text ? TRUE : FALSE);
    EXPECT_EQ(strText, c.text.value_or("untouched"));
    // The number readers must return TRUE for every field, even where the value they deliver is
    // not compared below.
    int nValue = 99;
    long lValue = 99;
    double dValue = 99;
    EXPECT_TRUE(rs.GetFieldValue(c.field, nValue));
    EXPECT_TRUE(rs.GetFieldValue(c.field, lValue));
    EXPECT_TRUE(rs.GetFieldValue(c.field, dValue));
    // A true boolean arrives as -1, the COM value VARIANT_TRUE, although the table stores 1.
    if (c.nInt != 99) {
        EXPECT_EQ(nValue, c.nInt);
    }
    if (c.lLong != 99) {
        EXPECT_EQ(lValue, c.lLong);
    }
    // The comparison is exact. A date counts days from 30 December 1899: 45351 for 29 February
    // 2024, plus 13:45:30 as 49530 of the day's 86400 seconds.
    if (c.dDouble != 99) {
        EXPECT_EQ(dValue, c.dDouble);
    }
}

// 99 marks a combination that no caller reads.
INSTANTIATE_TEST_SUITE_P(
    Fields, CAdoRecordsetReaders,
    ::testing::Values(ReaderCase{"nul", "", 0, 0, 0.0}, ReaderCase{"i4", "70000", 70000, 70000, 70000.0},
                      ReaderCase{"i2", "-5", -5, -5, -5.0}, ReaderCase{"ui1", "200", 200, 200, 200.0},
                      ReaderCase{"b", std::nullopt, -1, 99, 99}, ReaderCase{"f", std::nullopt, 0, 99, 99},
                      ReaderCase{"r8", "0.5", 99, 99, 0.5}, ReaderCase{"r4", "0.1000000015", 99, 99, double(0.1f)},
                      ReaderCase{"whole", "3.", 99, 99, 3.0},
                      ReaderCase{"dt", "2024-02-29 13:45:30", 99, 99, 45351.0 + 49530.0 / 86400.0},
                      ReaderCase{"dec", "123.45", 99, 99, 123.45}, ReaderCase{"ndec", "-123.45", 99, 99, -123.45},
                      ReaderCase{"cy", std::nullopt, 99, 99, 99},
                      ReaderCase{"txt", "Gr\xfc\xdf" "e", 99, 99, 99}));

TEST_F(CAdoRecordsetTest, DecimalCarriesMantissaScaleAndSign)
{
    CAdoRecordset rs(&m_db);
    ASSERT_TRUE(rs.Open("select dec, ndec from R"));
    ado::Variant v;
    ASSERT_TRUE(rs.GetFieldValue("dec", v));
    EXPECT_EQ(v.vt, ado::VT_DECIMAL);
    // 123.45 is held as 12345 divided by 10 to the power 2. The negative value has the same
    // mantissa, and its sign is kept apart.
    EXPECT_EQ(v.decVal.Lo64, 12345u);
    EXPECT_EQ(v.decVal.scale, 2);
    EXPECT_EQ(v.decVal.sign, 0);
    ASSERT_TRUE(rs.GetFieldValue(1, v));
    EXPECT_EQ(v.decVal.Lo64, 12345u);
    EXPECT_EQ(v.decVal.sign, ado::DECIMAL_NEG);
}

TEST_F(CAdoRecordsetTest, DatesAndCurrency)
{
    CAdoRecordset rs(&m_db);
    ASSERT_TRUE(rs.Open("select * from R"));
    std::string strText;
    EXPECT_TRUE(rs.GetFieldValue("dt", strText, "%d.%m.%Y"));
    EXPECT_EQ(strText, "29.02.2024");
    COleDateTime time;
    EXPECT_TRUE(rs.GetFieldValue("dt", time));
    EXPECT_EQ(time.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(time.m_dt, 45351.0 + 49530.0 / 86400.0);
    // Null is a successful read that sets the null status; a text that is no date is refused and
    // changes nothing.
    EXPECT_TRUE(rs.GetFieldValue("nul", time));
    EXPECT_EQ(time.GetStatus(), COleDateTime::null);
    COleDateTime untouched(36526.0);
    EXPECT_FALSE(rs.GetFieldValue("txt", untouched));
    EXPECT_EQ(untouched.m_dt, 36526.0);

    COleCurrency cy;
    EXPECT_TRUE(rs.GetFieldValue("cy", cy));
    // Currency is an integer in ten-thousandths, so 12.34 becomes 123400.
    EXPECT_EQ(cy.m_cur.int64, 123400);
    EXPECT_TRUE(rs.GetFieldValue("nul", cy));
    EXPECT_EQ(cy.GetStatus(), COleCurrency::null);
    EXPECT_FALSE(rs.GetFieldValue("r8", cy));
}

TEST_F(CAdoRecordsetTest, FieldsByOrdinalAndMissingFields)
{
    CAdoRecordset rs(&m_db);
    int nValue = 7;
    // Before Open there are no fields, and the reader answers FALSE.
    EXPECT_FALSE(rs.GetFieldValue("i4", nValue));
    ASSERT_TRUE(rs.Open("select * from R"));
    EXPECT_TRUE(rs.GetFieldValue(2, nValue));
    EXPECT_EQ(nValue, 70000);
    nValue = 7;
    // 15 is one past the last column. 65538 is 65536 + 2: cut to 16 bits it would become 2 and
    // wrongly deliver i4.
    for (int nIndex : {15, -1, 65538})
        EXPECT_FALSE(rs.GetFieldValue(nIndex, nValue)) << nIndex;
    EXPECT_FALSE(rs.GetFieldValue("Row", nValue));
    EXPECT_FALSE(rs.GetFieldValue(nullptr, nValue));
    EXPECT_EQ(nValue, 7);
}

TEST_F(CAdoRecordsetTest, RecordCountWalksWhenTheProviderCannotCount)
{
    CAdoRecordset rs(&m_db);
    EXPECT_EQ(rs.GetRecordCount(), 0);
    ASSERT_TRUE(rs.Open("select * from S order by ID"));
    ASSERT_EQ(rs.m_pRecordset->RecordCount(), -1);
    // Leaves the first row on purpose: reading ID 1 after the count shows that GetRecordCount goes
    // back to the first row when it has walked.
    EXPECT_TRUE(rs.MoveLast());
    EXPECT_EQ(rs.GetRecordCount(), 3);
    int nID = 0;
    EXPECT_TRUE(rs.GetFieldValue("ID", nID));
    EXPECT_EQ(nID, 1);
    rs.Close();
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(rs.GetRecordCount(), 0);

    ASSERT_TRUE(rs.Open("select * from S where ID > 3"));
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_TRUE(rs.m_pRecordset->IsEOF());
}

TEST_F(CAdoRecordsetTest, ActionsReportFailureWithoutAMessage)
{
    MessageRecorder recorder;
    CAdoRecordset rs(&m_db);
    EXPECT_FALSE(rs.MoveNext());
    ASSERT_TRUE(rs.Open("select * from S order by ID"));
    EXPECT_FALSE(rs.Open("select * from S"));
    // Neither number moves the cursor: three MoveNext calls still succeed afterwards, the third
    // stepping past the last of the three rows, and the fourth fails.
    EXPECT_TRUE(rs.Action(9));
    EXPECT_TRUE(rs.Action(-1));
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.Action(3));
    EXPECT_TRUE(rs.Action(0));
    EXPECT_TRUE(recorder.Boxes().empty());
    CAdoRecordset none(&m_db);
    EXPECT_FALSE(none.Open("select * from nope"));
    EXPECT_FALSE(none.IsOpen());
}

TEST_F(CAdoRecordsetTest, WritesGoThroughUpdate)
{
    {
        // The inner scope destroys this recordset before the file is read back.
        CAdoRecordset rs(&m_db);
        ASSERT_TRUE(rs.Open("select * from S where ID = 2"));
        // An empty string is stored as NULL, as the row read back shows.
        EXPECT_TRUE(rs.SetFieldValue("name", std::string()));
        EXPECT_TRUE(rs.SetFieldValue("n", 21));
        // A refused field does not spoil the pending edit; the Update that follows still writes
        // name and n.
        EXPECT_FALSE(rs.SetFieldValue("nope", 1));
        EXPECT_TRUE(rs.Update());
        // No ID is set, so SQLite assigns the next integer key, 4.
        EXPECT_TRUE(rs.AddNew());
        EXPECT_TRUE(rs.SetFieldValue(1, std::string("four")));
        EXPECT_TRUE(rs.SetFieldValue(2, 100000));
        EXPECT_TRUE(rs.Update());
    }
    QList<QVariantList> rows = m_file.Rows(QStringLiteral("SELECT ID, name, n FROM S ORDER BY ID"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[1][1].isNull());
    EXPECT_EQ(rows[1][2].toInt(), 21);
    EXPECT_EQ(rows[3], (QVariantList{4, QStringLiteral("four"), 100000}));

    CAdoRecordset rs(&m_db);
    ASSERT_TRUE(rs.Open("select * from S where ID = 1"));
    EXPECT_TRUE(rs.Delete());
    EXPECT_FALSE(rs.Delete());
    EXPECT_EQ(m_file.Rows(QStringLiteral("SELECT count(*) FROM S"))[0][0].toInt(), 3);
}

TEST_F(CAdoRecordsetTest, ParametersReachTheStatementAsValues)
{
    m_file.Exec({QStringLiteral("INSERT INTO S VALUES (4, 'O''Brien', 40)")});
    CAdoRecordset rs(&m_db);
    // Pasted into the statement's text, the apostrophe would end the literal; as a parameter it is
    // part of the value.
    ASSERT_TRUE(rs.Open("select * from S where name = ?", {"O'Brien"}));
    EXPECT_EQ(rs.GetRecordCount(), 1);
    int nID = 0;
    EXPECT_TRUE(rs.GetFieldValue("ID", nID));
    EXPECT_EQ(nID, 4);
}

class Binding : public ado::CADORecordBinding {
public:
    // Binding ordinals count from 1, unlike those of GetFieldValue: 2 is name, the second column
    // of S.
    std::vector<ado::ADO_BINDING_ENTRY> GetADOBindingEntries() override { return {{2, &name, true}}; }
    ado::Variant name;
};

TEST_F(CAdoRecordsetTest, OneBindingIsAttachedAtEveryOpen)
{
    CAdoRecordset rs(&m_db);
    Binding first;
    Binding second;
    rs.Bind(first);
    EXPECT_EQ(rs.m_nStatus, 1);
    // A second Bind is refused with status 0, and the first binding stays attached.
    rs.Bind(second);
    EXPECT_EQ(rs.m_nStatus, 0);
    EXPECT_EQ(rs.m_pRecBinding, &first);
    ASSERT_TRUE(rs.Open("select * from S order by ID"));
    EXPECT_EQ(first.name, ado::Variant(QStringLiteral("one")));
    rs.MoveNext();
    EXPECT_EQ(first.name, ado::Variant(QStringLiteral("two")));
    // Update takes the new value from the bound variable; no SetFieldValue is called.
    first.name = ado::Variant(QStringLiteral("zwei"));
    EXPECT_TRUE(rs.Update());
    rs.Close();
    // Opening again refills the bound variable without another Bind.
    ASSERT_TRUE(rs.Open("select * from S where ID = 3"));
    EXPECT_EQ(first.name, ado::Variant(QStringLiteral("three")));
    EXPECT_EQ(m_file.Rows(QStringLiteral("SELECT name FROM S WHERE ID = 2"))[0][0].toString(), QStringLiteral("zwei"));
}

} // namespace
