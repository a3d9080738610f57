/*
 * Drives the data link dialog as a user would and checks the connection string that comes back,
 * mostly by opening a connection with it. Prompt registers the user's part as a callback and then
 * runs the dialog modally, so clicks and looks at the widgets happen inside the callback, and the
 * checks mostly follow once the dialog has gone. A MessageRecorder collects the message boxes in
 * the order they appear. SQLite tests work on files made for them, and the PostgreSQL test on a
 * server of its own.
 */
#include "platform/datalink.h"

#include "platform/ado/connection.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/recordset.h"
#include "platform/codepage.h"

#include "support/datalinkform.h"
#include "support/messagerecorder.h"
#include "support/pgserver.h"
#include "support/sqlitefile.h"
#include "support/whenmodal.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QStringList kTable = {QStringLiteral("CREATE TABLE T (name TEXT)"),
                            QStringLiteral("INSERT INTO T VALUES ('one')")};

// The dialog run as the wizard runs it, with the user's part done by fill.
std::optional<QString> Prompt(const std::function<void(CDataLink*)>& fill)
{
    // The callback must be registered first, because PromptNew returns only when the dialog has
    // ended. For the same reason fill has to end the dialog itself, with OK, Cancel or Escape.
    WhenModal<CDataLink>(fill);
    return CDataLink::PromptNew(nullptr);
}

// Joins the recorded texts into one string, both to explain a wrong number of boxes and to search
// them all for a password.
QString Texts(const MessageRecorder& recorder)
{
    QString strAll;
    for (const MessageBoxCall& call : recorder.Boxes())
        strAll += FromAnsi(call.strText) + u'|';
    return strAll;
}

TEST(DataLink, OffersTheProvidersWhoseDriversAreInstalled)
{
    CDataLink dlg;
    auto* pProvider = dlg.findChild<QComboBox*>(QStringLiteral("provider"));
    ASSERT_NE(pProvider, nullptr);
    QStringList offered;
    for (int i = 0; i < pProvider->count(); ++i)
        offered << pProvider->itemText(i);
    // scripts/setup installs the four drivers.
    EXPECT_EQ(offered, QStringList({QStringLiteral("SQLite database file"), QStringLiteral("ODBC data source"),
                                    QStringLiteral("PostgreSQL server"), QStringLiteral("MySQL or MariaDB server")}));
}

TEST(DataLink, AnSqliteFileGivesAStringThatOpensIt)
{
    // A name with the characters that a connection string must quote.
    SqliteFile file(kTable, QStringLiteral("odd;name's.db"));
    std::optional<QString> strConnect = Prompt([&](CDataLink* pDialog) {
        FillSqliteForm(pDialog, file.Path());
        ClickOk(pDialog);
    });
    ASSERT_TRUE(strConnect);
    // Parsing must undo the quoting and give the path back unchanged; opening the connection below
    // then shows that the whole string works.
    EXPECT_EQ(ado::ConnectionString::Parse(*strConnect).Value(QStringLiteral("Data Source")), file.Path());
    ado::Connection connection;
    connection.Open(*strConnect);
    EXPECT_EQ(connection.State(), ado::adStateOpen);
}

TEST(DataLink, AMissingFileIsRefusedAndCancelGivesNothing)
{
    MessageRecorder recorder;
    const QString strMissing = QStringLiteral("/nonexistent/labels.db");
    bool bStayed = false;
    std::optional<QString> strConnect = Prompt([&](CDataLink* pDialog) {
        FillSqliteForm(pDialog, strMissing);
        ClickOk(pDialog);
        // Visibility has to be read here, while the dialog still runs. OK was refused and left it
        // open, so Escape is needed to let Prompt return.
        bStayed = pDialog->isVisible();
        QTest::keyClick(pDialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(bStayed);
    EXPECT_FALSE(strConnect);
    // ASSERT ends the test on a wrong count, so the index below stays within the list.
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].strText, "The database file \"/nonexistent/labels.db\" does not exist.");

    EXPECT_FALSE(Prompt([](CDataLink* pDialog) { ClickCancel(pDialog); }));
}

TEST(DataLink, BrowseChoosesTheFile)
{
    SqliteFile file(kTable);
    QString strShown;
    // Two callbacks wait at once, told apart by their dialog type. This one must be registered
    // before the browse click, which does not return until the file dialog has closed.
    WhenModal<QFileDialog>([&](QFileDialog* pFiles) {
        pFiles->selectFile(file.Path());
        QTest::keyClick(pFiles, Qt::Key_Return);
    });
    std::optional<QString> strConnect = Prompt([&](CDataLink* pDialog) {
        ChooseProvider(pDialog, QStringLiteral("SQLite database file"));
        QTest::mouseClick(pDialog->findChild<QPushButton*>(QStringLiteral("browse")), Qt::LeftButton);
        // Read before OK, while the line edit still exists.
        strShown = pDialog->findChild<QLineEdit*>(QStringLiteral("file"))->text();
        ClickOk(pDialog);
    });
    EXPECT_EQ(strShown, file.Path());
    ASSERT_TRUE(strConnect);
    EXPECT_EQ(ado::ConnectionString::Parse(*strConnect).Value(QStringLiteral("Data Source")), file.Path());
}

TEST(DataLink, TestConnectionSaysWhetherTheSourceOpens)
{
    SqliteFile file(kTable);
    // Only its folder is used, as a place for a file that is no database.
    SqliteFile other;
    const QString strNoDatabase = other.Folder() + QStringLiteral("/notes.txt");
    {
        // The inner block closes the file, so its bytes are on disk before the dialog tries it. It
        // must not be empty, since SQLite opens an empty file as an empty database; 4096 letters x
        // lack the SQLite header.
        QFile notes(strNoDatabase);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray(4096, 'x'));
    }
    MessageRecorder recorder;
    Prompt([&](CDataLink* pDialog) {
        FillSqliteForm(pDialog, file.Path());
        ClickTestConnection(pDialog);
        FillSqliteForm(pDialog, strNoDatabase);
        ClickTestConnection(pDialog);
        ClickCancel(pDialog);
    });
    ASSERT_EQ(recorder.Boxes().size(), 2u) << Texts(recorder).toStdString();
    EXPECT_EQ(recorder.Boxes()[0].strText, "Test connection succeeded.");
    EXPECT_EQ(recorder.Boxes()[0].nType, MB_OK | MB_ICONINFORMATION);
    // rfind with position 0 tests for a prefix, which leaves the driver's own wording after it
    // open.
    EXPECT_EQ(recorder.Boxes()[1].strText.rfind("Test connection failed:\n\n", 0), 0u) << recorder.Boxes()[1].strText;
    EXPECT_EQ(recorder.Boxes()[1].strCaption, "Data Link Properties");
}

TEST(DataLink, PostgresFormReachesAServerAndKeepsThePasswordToItself)
{
    PostgresServer server;
    REQUIRE_POSTGRES(server);
    // The database must exist before the next call can create a table in it.
    server.Exec({QStringLiteral("CREATE DATABASE labels")});
    server.Exec({QStringLiteral("CREATE TABLE stock (name text)")}, QStringLiteral("labels"));

    MessageRecorder recorder;
    bool bHidden = false;
    std::optional<QString> strConnect = Prompt([&](CDataLink* pDialog) {
        // The wrong password goes first, so box 0 holds the failure and box 1 the success, and the
        // same dialog must recover after a failed test.
        FillServerForm(pDialog, QStringLiteral("PostgreSQL server"), server.SocketFolder(), PostgresServer::Port(),
                       QStringLiteral("labels"), PostgresServer::UserName(), QStringLiteral("wrong password"));
        ClickTestConnection(pDialog);
        FillServerForm(pDialog, QStringLiteral("PostgreSQL server"), server.SocketFolder(), PostgresServer::Port(),
                       QStringLiteral("labels"), PostgresServer::UserName(), PostgresServer::Password());
        bHidden = pDialog->findChild<QLineEdit*>(QStringLiteral("password"))->echoMode() == QLineEdit::Password;
        ClickTestConnection(pDialog);
        ClickOk(pDialog);
    });
    EXPECT_TRUE(bHidden);
    ASSERT_EQ(recorder.Boxes().size(), 2u) << Texts(recorder).toStdString();
    EXPECT_EQ(recorder.Boxes()[0].strText.rfind("Test connection failed:", 0), 0u);
    // This part of the message shows that the server was reached and refused the password, rather
    // than not being found.
    EXPECT_NE(recorder.Boxes()[0].strText.find("password authentication failed"), std::string::npos)
        << recorder.Boxes()[0].strText;
    EXPECT_EQ(recorder.Boxes()[1].strText, "Test connection succeeded.");
    // Neither password reached a message box or the log.
    for (const QString& strPassword : {QStringLiteral("wrong password"), PostgresServer::Password()}) {
        EXPECT_FALSE(Texts(recorder).contains(strPassword));
        EXPECT_FALSE(recorder.AnyMessageHolds(strPassword));
    }

    ASSERT_TRUE(strConnect);
    ado::Connection connection;
    // Open gets nothing but the string, so the string must be enough to log in. Finding stock as
    // the first table shows that it leads to the labels database.
    connection.Open(*strConnect);
    std::unique_ptr<ado::Recordset> pTables = connection.OpenSchema(ado::adSchemaTables);
    EXPECT_EQ(pTables->GetFields().Item(ado::Variant(QStringLiteral("TABLE_NAME"))).Value().bstrVal, QStringLiteral("stock"));

    // A new dialog does not show the password again.
    CDataLink next;
    EXPECT_TRUE(next.findChild<QLineEdit*>(QStringLiteral("password"))->text().isEmpty());
}

} // namespace
