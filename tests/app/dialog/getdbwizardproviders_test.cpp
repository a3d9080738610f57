// The database-values wizard against every provider the data-link dialog offers, each data source made
// by the test itself: SQLite files, a PostgreSQL and a MariaDB server of its own, and ODBC data sources
// on the SQLite and PostgreSQL drivers.

#include "dialog/getdbwizardsheet.h"

#include "platform/codepage.h"
#include "platform/datalink.h"

#include "support/datalinkform.h"
#include "support/mariadbserver.h"
#include "support/messagerecorder.h"
#include "support/odbcsources.h"
#include "support/pgserver.h"
#include "support/serverprocess.h"
#include "support/sqlitefile.h"
#include "support/wizarddriver.h"

#include <QListWidget>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

using Values = std::vector<std::string>;

// The same statements on every provider: standard SQL that each of them reads alike.
const QStringList kKinds = {
    QStringLiteral("CREATE TABLE kinds (i integer, b18 bigint, b19 bigint, n18 numeric(18,0), n30 numeric(30,10), "
                   "q text, e text, z text)"),
    // Two 18-digit serial shipping container codes that a double cannot tell apart, the 64-bit limits,
    // and a decimal past the 15 digits of a double.
    QStringLiteral("INSERT INTO kinds VALUES (-42, 376123450000000016, -9223372036854775808, 376123450000000016, "
                   "12345678901234567890.1234567890, 'He said \"it''s\"', '', NULL)"),
    QStringLiteral("INSERT INTO kinds VALUES (2147483647, 376123450000000023, 9223372036854775807, 376123450000000023, "
                   "0.0001, '''', '', NULL)"),
    QStringLiteral("INSERT INTO kinds VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
};

// What every provider gives: the values as inserted, NULL as an empty text.
const std::map<std::string, Values> kExact = {
    {"i", {"-42", "2147483647", ""}},
    {"b18", {"376123450000000016", "376123450000000023", ""}},
    {"b19", {"-9223372036854775808", "9223372036854775807", ""}},
    {"n18", {"376123450000000016", "376123450000000023", ""}},
    // The servers write a decimal at its column's scale.
    {"n30", {"12345678901234567890.1234567890", "0.0001000000", ""}},
    {"q", {"He said \"it's\"", "'", ""}},
    {"e", {"", "", ""}},
    {"z", {"", "", ""}},
};

// A data source of one provider, made for the test, and how a user names it in the data-link dialog.
struct Source {
    virtual ~Source() = default;
    // Empty when the source is there; otherwise why not (the test is then skipped, or fails under CI).
    virtual QString Failure() const { return {}; }
    virtual void Exec(const QStringList& statements) = 0;
    virtual void Link(CDataLink* pDialog) = 0;
};

struct SqliteSource : Source {
    SqliteFile file;
    void Exec(const QStringList& statements) override { file.Exec(statements); }
    void Link(CDataLink* pDialog) override { FillSqliteForm(pDialog, file.Path()); }
};

struct PostgresSource : Source {
    PostgresServer server;
    PostgresSource()
    {
        if (server.IsRunning())
            server.Exec({QStringLiteral("CREATE DATABASE labels")});
    }
    QString Failure() const override { return server.IsRunning() ? QString() : QStringLiteral("PostgreSQL: ") + server.Failure(); }
    void Exec(const QStringList& statements) override { server.Exec(statements, QStringLiteral("labels")); }
    void Link(CDataLink* pDialog) override
    {
        FillServerForm(pDialog, QStringLiteral("PostgreSQL server"), server.SocketFolder(), PostgresServer::Port(),
                       QStringLiteral("labels"), PostgresServer::UserName(), PostgresServer::Password());
    }
};

struct MariaDbSource : Source {
    MariaDbServer server;
    QString Failure() const override { return server.IsRunning() ? QString() : QStringLiteral("MariaDB: ") + server.Failure(); }
    void Exec(const QStringList& statements) override { server.Exec(statements); }
    void Link(CDataLink* pDialog) override
    {
        FillServerForm(pDialog, QStringLiteral("MySQL or MariaDB server"), MariaDbServer::Host(), server.Port(),
                       MariaDbServer::Database(), MariaDbServer::UserName(), MariaDbServer::Password());
    }
};

struct OdbcSqliteSource : SqliteSource {
    OdbcSources sources;
    OdbcSqliteSource() { sources.Add(QStringLiteral("labels"), OdbcSources::SqliteDriver(), {{QStringLiteral("Database"), file.Path()}}); }
    QString Failure() const override { return MissingOdbcDriver(OdbcSources::SqliteDriver()); }
    void Link(CDataLink* pDialog) override { FillOdbcForm(pDialog, QStringLiteral("labels"), QString(), QString()); }
};

struct OdbcPostgresSource : PostgresSource {
    OdbcSources sources;
    OdbcPostgresSource()
    {
        sources.Add(QStringLiteral("labels"), OdbcSources::PostgresDriver(),
                    {{QStringLiteral("Servername"), server.SocketFolder()},
                     {QStringLiteral("Port"), QString::number(PostgresServer::Port())},
                     {QStringLiteral("Database"), QStringLiteral("labels")}});
    }
    QString Failure() const override
    {
        const QString strFailure = MissingOdbcDriver(OdbcSources::PostgresDriver());
        return strFailure.isEmpty() ? PostgresSource::Failure() : strFailure;
    }
    // The password holds ';' and both quotes, which the connection string must keep inside it.
    void Link(CDataLink* pDialog) override
    {
        FillOdbcForm(pDialog, QStringLiteral("labels"), PostgresServer::UserName(), PostgresServer::Password());
    }
};

// Imports table.field through the wizard as a user does; a wizard that stays open is cancelled.
Values Import(Source& source, const QString& strTable, const QString& strField, int* pResult = nullptr)
{
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, [&](CDataLink* pDialog) {
        source.Link(pDialog);
        ClickOk(pDialog);
    }, [&](CGetDBWizardSheet* pSheet) {
        ClickItem(TableList(pSheet), strTable);
        Press(pSheet, QWizard::NextButton);
        ClickItem(FieldList(pSheet), strField);
        Press(pSheet, QWizard::FinishButton);
        if (pSheet->isVisible())
            Press(pSheet, QWizard::CancelButton);
    });
    if (pResult)
        *pResult = run.nResult;
    return values;
}

struct ProviderCase {
    const char* name;
    std::function<std::unique_ptr<Source>()> make;
    // The columns whose texts differ from kExact.
    std::map<std::string, Values> differences;
};

void PrintTo(const ProviderCase& c, std::ostream* os)
{
    *os << c.name;
}

class WizardProviders : public ::testing::TestWithParam<ProviderCase> {};

TEST_P(WizardProviders, EveryColumnArrivesAsTheTextOfItsValue)
{
    std::unique_ptr<Source> pSource = GetParam().make();
    REQUIRE_NO_FAILURE(pSource->Failure());
    pSource->Exec(kKinds);
    MessageRecorder recorder;
    for (const auto& [column, exact] : kExact) {
        const auto difference = GetParam().differences.find(column);
        const Values& expected = difference != GetParam().differences.end() ? difference->second : exact;
        int nResult = 0;
        EXPECT_EQ(Import(*pSource, QStringLiteral("kinds"), QString::fromStdString(column), &nResult), expected) << column;
        EXPECT_EQ(nResult, ID_WIZFINISH) << column;
    }
    for (const MessageBoxCall& call : recorder.Boxes())
        ADD_FAILURE() << call.strText;
}

// SQLite keeps a number as it can: an 18-digit integer whole, the 30-digit decimal as the REAL nearest
// to it, 6028163525993441 * 2^11 = 12345678901234567168 (doubles lie 2048 apart there). SQLite writes a
// REAL in 15 digits ("%!.15g", as SELECT CAST(n30 AS TEXT) shows), which its ODBC driver hands on; read
// natively the REAL itself is there, whose digits are those of that whole number.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WizardProviders,
    ::testing::Values(
        ProviderCase{"SqliteNative", [] { return std::make_unique<SqliteSource>(); },
                     {{"n30", {"12345678901234567168", "0.0001", ""}}}},
        ProviderCase{"PostgresNative", [] { return std::make_unique<PostgresSource>(); }, {}},
        ProviderCase{"OdbcToSqlite", [] { return std::make_unique<OdbcSqliteSource>(); },
                     {{"n30", {"1.23456789012346e+19", "0.0001", ""}}}},
        ProviderCase{"OdbcToPostgres", [] { return std::make_unique<OdbcPostgresSource>(); }, {}},
        ProviderCase{"MariaDbNative", [] { return std::make_unique<MariaDbSource>(); }, {}}),
    [](const ::testing::TestParamInfo<ProviderCase>& info) { return std::string(info.param.name); });

} // namespace
