/*
 * Exercises the database wrapper against SQLite files and checks four things: what each call
 * returns, the status field, the warnings logged under the wrapper's source name, and that no
 * message box appears. Each test builds its own file and connection, so tests share no state, but
 * steps inside a test depend on the connection or transaction the previous step left. The
 * parameterised test compares the whole connection string, then parses it back to show that
 * quoting loses nothing.
 */
#include "adorecordset/adodatabase.h"

#include "platform/ado/connectionstring.h"
#include "support/messagerecorder.h"
#include "support/sqlitefile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cctype>

namespace {

// The single inserted row is the baseline for the transaction test: one row after a rollback, two
// after a commit.
const QStringList kTable = {QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, name TEXT)"),
                            QStringLiteral("INSERT INTO T (name) VALUES ('one')")};
const char kJet[] = "Microsoft.Jet.OLEDB.4.0";

// Reads through the file helper instead of the connection under test, so the count does not rest
// on what the wrapper reports.
int RowCount(const SqliteFile& file)
{
    return file.Rows(QStringLiteral("SELECT count(*) FROM T"))[0][0].toInt();
}

#ifdef NDEBUG
constexpr int kAssertions = 0;
#else
// Warnings expected per failed call: one with assertions compiled in, none under NDEBUG. Expected
// totals are multiples of this.
constexpr int kAssertions = 1;
#endif

TEST(CAdoDatabase, MissingFileFailsQuietlyAndIsNotClosedOnDestruction)
{
    SqliteFile folder;
    // Declared outside the inner block so that it outlives the connection and can count what the
    // destructor logs.
    MessageRecorder recorder;
    {
        CAdoDatabase db;
        EXPECT_EQ(db.m_nStatus, 1);
        EXPECT_FALSE(db.Open(folder.Folder() + QStringLiteral("/Paper.dll"), "Admin", "secret", kJet));
        EXPECT_EQ(db.m_nStatus, 0);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(recorder.WarningsNaming(QStringLiteral("adodatabase.cpp")), kAssertions);
    }
    // The destructor saw a closed connection and did not try to close it.
    EXPECT_EQ(recorder.WarningsNaming(QStringLiteral("adodatabase.cpp")), kAssertions);
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(CAdoDatabase, CloseOfAConnectionNeverOpenedFails)
{
    SqliteFile folder;
    MessageRecorder recorder;
    CAdoDatabase db;
    db.Open(folder.Folder() + QStringLiteral("/missing.dll"), "Admin", "", kJet);
    EXPECT_FALSE(db.Close());
    // One warning from the failed Open and one from the failed Close: 2 with assertions, 0
    // without.
    EXPECT_EQ(recorder.WarningsNaming(QStringLiteral("adodatabase.cpp")), 2 * kAssertions);
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(CAdoDatabase, OpenThenClose)
{
    SqliteFile file(kTable);
    MessageRecorder recorder;
    CAdoDatabase db;
    EXPECT_FALSE(db.IsOpen());
    ASSERT_TRUE(db.Open(file.Path(), "Admin", "", kJet));
    EXPECT_TRUE(db.IsOpen());
    // The provider refuses a second open of an open connection.
    EXPECT_FALSE(db.Open(file.Path(), "Admin", "", kJet));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.Close());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.Close());
    EXPECT_TRUE(db.Open(file.Path(), "Admin", "", kJet));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(CAdoDatabase, ActionsOutsideTheCodesDoNothing)
{
    SqliteFile file(kTable);
    CAdoDatabase db;
    ASSERT_TRUE(db.Open(file.Path(), "Admin", "", kJet));
    // Unknown codes still return true, so only the state checked afterwards shows that nothing
    // happened.
    EXPECT_TRUE(db.Action(7));
    EXPECT_TRUE(db.Action(-1));
    EXPECT_TRUE(db.IsOpen());
    // No transaction was begun by them.
    EXPECT_FALSE(db.Action(2));
    EXPECT_EQ(db.m_nStatus, 0);
}

TEST(CAdoDatabase, TransactionsAndStatements)
{
    SqliteFile file(kTable);
    CAdoDatabase db;
    ASSERT_TRUE(db.Open(file.Path(), "Admin", "", kJet));
    // Code 1 begins a transaction, 3 rolls it back and 2 commits it.
    EXPECT_TRUE(db.Action(1));
    EXPECT_TRUE(db.Execute("INSERT INTO T (name) VALUES ('two')"));
    EXPECT_TRUE(db.Action(3));
    EXPECT_EQ(RowCount(file), 1);
    EXPECT_TRUE(db.Action(1));
    // A second begin is refused, yet the first transaction stays usable: the insert and commit
    // below still succeed.
    EXPECT_FALSE(db.Action(1));
    EXPECT_TRUE(db.Execute("INSERT INTO T (name) VALUES ('two')"));
    EXPECT_TRUE(db.Action(2));
    EXPECT_EQ(RowCount(file), 2);
    EXPECT_FALSE(db.Action(3));
    EXPECT_FALSE(db.Execute("INSERT INTO nope VALUES (1)"));
    EXPECT_EQ(db.m_nStatus, 0);
}

struct StringCase {
    const char* userID;
    const char* password;
    const char* pieces; // what follows the data source
};

// Test names keep to letters and digits.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << "password";
    // A password a;b='c' prints as a_b__c_. The cast is needed because isalnum is undefined for
    // negative char values.
    for (const char* p = c.password; *p; ++p)
        *os << (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
}

class CAdoDatabaseString : public ::testing::TestWithParam<StringCase> {};

TEST_P(CAdoDatabaseString, FivePiecesInOrder)
{
    const StringCase& c = GetParam();
    SqliteFile file(kTable);
    CAdoDatabase db;
    EXPECT_TRUE(db.Open(file.Path(), c.userID, c.password, kJet));
    EXPECT_EQ(db.m_pConnection->ConnectionString(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file.Path() + QString::fromLatin1(c.pieces));
    // The provider reads back what was passed.
    ado::ConnectionString cs = ado::ConnectionString::Parse(db.m_pConnection->ConnectionString());
    EXPECT_EQ(cs.Value(QStringLiteral("Data Source")), file.Path());
    EXPECT_EQ(cs.Value(QStringLiteral("User ID")).toStdString(), c.userID);
    // The password travels in the Jet piece; the plain Password piece stays empty in every case.
    EXPECT_EQ(cs.Value(QStringLiteral("Password")), QString());
    EXPECT_EQ(cs.Value(QStringLiteral("Jet OLEDB:Database Password")).toStdString(), c.password);
}

// Values are wrapped in apostrophes and inner ones doubled, so it's becomes 'it''s'. Semicolons
// and equals signs need no change inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Passwords, CAdoDatabaseString,
    ::testing::Values(StringCase{"Admin", "", ";User ID='Admin';Password=;Jet OLEDB:Database Password=''"},
                      StringCase{"Admin", "Kx7#pL2qWz", ";User ID='Admin';Password=;Jet OLEDB:Database Password='Kx7#pL2qWz'"},
                      StringCase{"Admin", "it's", ";User ID='Admin';Password=;Jet OLEDB:Database Password='it''s'"},
                      StringCase{"O'Neil", "a;b='c'", ";User ID='O''Neil';Password=;Jet OLEDB:Database Password='a;b=''c'''"}));

TEST(CAdoDatabase, AFolderWithASemicolonIsStillOneDataSource)
{
    SqliteFile folder;
    // Left unquoted, this path would be cut at the semicolon and add a second Provider piece, so
    // both values are checked below.
    const QString strFolder = folder.Folder() + QStringLiteral("/x;Provider=Bogus");
    ASSERT_TRUE(QDir().mkpath(strFolder));
    SqliteFile::Create(strFolder + QStringLiteral("/Paper.dll"), kTable);
    CAdoDatabase db;
    EXPECT_TRUE(db.Open(strFolder + QStringLiteral("/Paper.dll"), "Admin", "", kJet));
    ado::ConnectionString cs = ado::ConnectionString::Parse(db.m_pConnection->ConnectionString());
    EXPECT_EQ(cs.Value(QStringLiteral("Data Source")), strFolder + QStringLiteral("/Paper.dll"));
    EXPECT_EQ(cs.Value(QStringLiteral("Provider")), QLatin1String(kJet));
}

} // namespace
