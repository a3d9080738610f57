/*
 * Runs ado::Connection against real database files, and once against a PostgreSQL server. Most
 * tests build a small SQLite file, open it through a connection string, and check the returned
 * values, the State, or the error code that AdoErrorOf takes from a failing call. What a statement
 * left behind is read back through the SqliteFile helper and not through the connection under
 * test. Connection::Errors is checked beside the raised code, because callers can get the
 * provider's own text from there.
 */
#include "platform/ado/connection.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/recordset.h"

#include "support/adoerrorof.h"
#include "support/pgserver.h"
#include "support/sqlitefile.h"

#include <QFile>
#include <QSqlDatabase>
#include <gtest/gtest.h>

using namespace ado;

namespace {

QString SqliteString(const QString& strPath)
{
    return QStringLiteral("Provider=SQLite;Data Source=") + strPath;
}

// Leaves exactly one row in T, the number from which the row counts in these tests start.
const QStringList kTable = {QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, name TEXT)"),
                            QStringLiteral("INSERT INTO T (name) VALUES ('one')")};

TEST(AdoConnection, OpensAndClosesAnSqliteFile)
{
    SqliteFile file(kTable);
    Connection connection;
    EXPECT_EQ(connection.State(), adStateClosed);
    connection.Open(SqliteString(file.Path()));
    EXPECT_EQ(connection.State(), adStateOpen);
    EXPECT_EQ(connection.ConnectionString(), SqliteString(file.Path()));
    // Opening an open connection is an error and not a silent reopen, and closing a closed one
    // below is an error too.
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(SqliteString(file.Path())); }), adErrObjectOpen);
    connection.Close();
    EXPECT_EQ(connection.State(), adStateClosed);
    EXPECT_EQ(AdoErrorOf([&] { connection.Close(); }), adErrObjectClosed);
    // A closed connection opens again.
    connection.Open(SqliteString(file.Path()));
    EXPECT_EQ(connection.State(), adStateOpen);
}

TEST(AdoConnection, ProvidersThatMeanTheSqliteFile)
{
    SqliteFile file(kTable);
    // The provider name is matched without regard to case, and the Jet name and an empty name also
    // lead to the SQLite driver.
    for (const char* provider : {"SQLite", "sqlite", "Microsoft.Jet.OLEDB.4.0", ""}) {
        Connection connection;
        connection.Open(QStringLiteral("Provider=%1;Data Source=%2").arg(QLatin1String(provider), file.Path()));
        // The table has one row, so a result of 1 shows that the right file was opened and can be
        // written.
        EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE T SET name = 'x'")), 1) << provider;
    }
    Connection connection;
    // Leaving out the Provider key altogether works like leaving it empty.
    connection.Open(QStringLiteral("Data Source=") + file.Path());
    EXPECT_EQ(connection.State(), adStateOpen);
}

TEST(AdoConnection, MissingFileFailsWithoutMakingOne)
{
    // Needed just for its folder, in which no missing.db exists.
    SqliteFile folder;
    const QString strPath = folder.Folder() + QStringLiteral("/missing.db");
    Connection connection;
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(SqliteString(strPath)); }), E_FAIL);
    EXPECT_EQ(connection.State(), adStateClosed);
    ASSERT_EQ(connection.Errors().size(), 1u);
    EXPECT_EQ(connection.Errors()[0].Number(), E_FAIL);
    EXPECT_TRUE(connection.Errors()[0].Description().contains(strPath));
    // SQLite's usual way of opening creates a missing file, so a mistyped path would otherwise
    // turn into an empty database without an error.
    EXPECT_FALSE(QFile::exists(strPath));
    // A provider without a Data Source names no file to open and fails in the same way.
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(QStringLiteral("Provider=SQLite")); }), E_FAIL);
}

TEST(AdoConnection, FileThatIsNoDatabaseFails)
{
    SqliteFile folder;
    const QString strPath = folder.Folder() + QStringLiteral("/text.db");
    QFile text(strPath);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // SQLite reads a file's header at the first access and not when it opens the file. Open
    // therefore has to touch the content to notice that these 4096 bytes are no database.
    text.write(QByteArray(4096, 'x'));
    text.close();
    Connection connection;
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(SqliteString(strPath)); }), E_FAIL);
    EXPECT_EQ(connection.State(), adStateClosed);
    EXPECT_EQ(connection.Errors().size(), 1u);
}

TEST(AdoConnection, UnknownProviderIsNotFound)
{
    SqliteFile file(kTable);
    Connection connection;
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(QStringLiteral("Provider=Bogus.1;Data Source=") + file.Path()); }),
              adErrProviderNotFound);
    // The result is certain only where Qt has no MySQL driver. With the driver present, Open would
    // go on to look for a server on this machine.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        EXPECT_EQ(AdoErrorOf([&] { connection.Open(QStringLiteral("Provider=MySQL;Data Source=localhost")); }),
                  adErrProviderNotFound);
    }
    // The text cannot be parsed, so the failure is E_FAIL and not an unknown provider.
    EXPECT_EQ(AdoErrorOf([&] { connection.Open(QStringLiteral("Provider='unterminated")); }), E_FAIL);
    EXPECT_EQ(connection.State(), adStateClosed);
}

TEST(AdoConnection, ExecuteReportsChangedRowsAndProviderErrors)
{
    SqliteFile file(kTable);
    Connection connection;
    connection.Open(SqliteString(file.Path()));
    EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO T (name) VALUES ('two')")), 1);
    // Execute returns the number of rows changed: the one from kTable and the one just inserted
    // make 2.
    EXPECT_EQ(connection.Execute(QStringLiteral("DELETE FROM T")), 2);
    EXPECT_EQ(AdoErrorOf([&] { connection.Execute(QStringLiteral("SELECT * FROM nope")); }), DB_E_ERRORSINCOMMAND);
    ASSERT_EQ(connection.Errors().size(), 1u);
    EXPECT_TRUE(connection.Errors()[0].Description().contains(QStringLiteral("nope")));
    // The error names the provider as its source, and its description carries the driver's text
    // with the missing table's name.
    EXPECT_EQ(connection.Errors()[0].Source(), QStringLiteral("SQLite"));
    connection.Close();
    EXPECT_EQ(AdoErrorOf([&] { connection.Execute(QStringLiteral("DELETE FROM T")); }), adErrObjectClosed);
}

TEST(AdoConnection, TransactionsCommitAndRollBack)
{
    SqliteFile file(kTable);
    Connection connection;
    connection.Open(SqliteString(file.Path()));
    // Ending a transaction that was never begun is an error, for commit and rollback alike.
    EXPECT_EQ(AdoErrorOf([&] { connection.CommitTrans(); }), XACT_E_NOTRANSACTION);
    EXPECT_EQ(AdoErrorOf([&] { connection.RollbackTrans(); }), XACT_E_NOTRANSACTION);

    // The result is the nesting level. A second BeginTrans is refused and leaves the first
    // transaction open, as the insert and rollback that follow show.
    EXPECT_EQ(connection.BeginTrans(), 1);
    EXPECT_EQ(AdoErrorOf([&] { connection.BeginTrans(); }), XACT_E_XTIONEXISTS);
    connection.Execute(QStringLiteral("INSERT INTO T (name) VALUES ('rolled back')"));
    connection.RollbackTrans();
    // Just the row from kTable is left; the insert went with the rollback.
    EXPECT_EQ(file.Rows(QStringLiteral("SELECT count(*) FROM T"))[0][0].toInt(), 1);

    connection.BeginTrans();
    connection.Execute(QStringLiteral("INSERT INTO T (name) VALUES ('committed')"));
    connection.CommitTrans();
    EXPECT_EQ(file.Rows(QStringLiteral("SELECT count(*) FROM T"))[0][0].toInt(), 2);

    // Closing drops what the open transaction wrote.
    connection.BeginTrans();
    // If this delete were kept, the count after Close would be 0. It stays at 2, the original row
    // and the committed one.
    connection.Execute(QStringLiteral("DELETE FROM T"));
    connection.Close();
    EXPECT_EQ(file.Rows(QStringLiteral("SELECT count(*) FROM T"))[0][0].toInt(), 2);
}

TEST(AdoConnection, TablesSchemaListsTablesAndViews)
{
    // One plain table, one whose name needs quoting, and one view, to tell the listed types apart.
    SqliteFile file({QStringLiteral("CREATE TABLE Stock (ID INTEGER PRIMARY KEY)"),
                     QStringLiteral("CREATE TABLE [With Space] (x)"),
                     QStringLiteral("CREATE VIEW Names AS SELECT ID FROM Stock")});
    Connection connection;
    connection.Open(SqliteString(file.Path()));
    // Asking for a schema that is not offered raises an error and does not return an empty
    // listing.
    EXPECT_EQ(AdoErrorOf([&] { connection.OpenSchema(4); }), adErrFeatureNotAvailable);
    std::unique_ptr<Recordset> schema = connection.OpenSchema(adSchemaTables);
    // Keyed by name, so the test does not depend on the order of the listing. A name that is not
    // listed yields an empty type and fails its comparison.
    std::map<QString, QString> types;
    for (; !schema->IsEOF(); schema->MoveNext())
        types[schema->GetFields().Item(Variant(QStringLiteral("TABLE_NAME"))).Value().bstrVal] =
            schema->GetFields().Item(Variant(QStringLiteral("TABLE_TYPE"))).Value().bstrVal;
    EXPECT_EQ(types[QStringLiteral("Stock")], QStringLiteral("TABLE"));
    EXPECT_EQ(types[QStringLiteral("With Space")], QStringLiteral("TABLE"));
    EXPECT_EQ(types[QStringLiteral("Names")], QStringLiteral("VIEW"));
    EXPECT_EQ(types[QStringLiteral("sqlite_master")], QStringLiteral("SYSTEM TABLE"));
}

TEST(AdoConnection, ClosingClosesItsRecordsets)
{
    SqliteFile file(kTable);
    Connection connection;
    connection.Open(SqliteString(file.Path()));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM T"), &connection, adOpenDynamic, adLockOptimistic);
    // The recordset is still open here, so the connection has to close it as part of its own
    // Close. Later calls on the recordset then raise an error instead of using a database handle
    // that is gone.
    connection.Close();
    EXPECT_EQ(rs.State(), adStateClosed);
    EXPECT_EQ(AdoErrorOf([&] { rs.MoveNext(); }), adErrObjectClosed);
    // The recordset can be asked to open again, but a closed connection is refused as invalid.
    EXPECT_EQ(AdoErrorOf([&] { rs.Open(QStringLiteral("SELECT * FROM T"), &connection); }), adErrInvalidConnection);
}

TEST(AdoConnectionPostgres, AListingOnALostConnectionRaisesTheProvidersError)
{
    PostgresServer server;
    REQUIRE_POSTGRES(server);
    Connection connection;
    // The folder and the password are quoted, so a semicolon or quote in them cannot end the value
    // early. Passing all three values to one arg call replaces the markers in a single pass, so a
    // percent sign inside a value is not taken for a marker.
    connection.Open(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=postgres;User ID=%2;Password=%3")
                        .arg(ConnectionString::Quote(server.SocketFolder() + QStringLiteral(":%1").arg(PostgresServer::Port())),
                             PostgresServer::UserName(), ConnectionString::Quote(PostgresServer::Password())));
    // The server's own catalogue at least.
    EXPECT_FALSE(connection.OpenSchema(adSchemaTables)->IsEOF());
    // The listing above has already succeeded, so the next one fails on a connection that was good
    // and then lost, not on one that never opened.
    server.StopNow();
    // A failed listing has to raise an error; an empty recordset would look like a database
    // without tables.
    EXPECT_EQ(AdoErrorOf([&] { connection.OpenSchema(adSchemaTables); }), E_FAIL);
    ASSERT_EQ(connection.Errors().size(), 1u);
    const QString strDescription = connection.Errors()[0].Description();
    EXPECT_TRUE(strDescription.contains(QStringLiteral("connection"))) << strDescription.toStdString();
    // The driver's empty SQLSTATE is not part of it.
    EXPECT_FALSE(strDescription.contains(QStringLiteral("()"))) << strDescription.toStdString();
}

} // namespace
