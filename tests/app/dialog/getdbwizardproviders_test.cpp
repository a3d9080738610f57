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
                   "f double precision, q text, e text, z text)"),
    // Two 18-digit serial shipping container codes that a double cannot tell apart, the 64-bit limits,
    // and a decimal past the 15 digits of a double.
    QStringLiteral("INSERT INTO kinds VALUES (-42, 376123450000000016, -9223372036854775808, 376123450000000016, "
                   "12345678901234567890.1234567890, 0.1, 'He said \"it''s\"', '', NULL)"),
    QStringLiteral("INSERT INTO kinds VALUES (2147483647, 376123450000000023, 9223372036854775807, 376123450000000023, "
                   "0.0001, 2.5e-7, '''', '', NULL)"),
    QStringLiteral("INSERT INTO kinds VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
};

// What every provider gives: the values as inserted, NULL as an empty text.
const std::map<std::string, Values> kExact = {
    {"i", {"-42", "2147483647", ""}},
    {"b18", {"376123450000000016", "376123450000000023", ""}},
    {"b19", {"-9223372036854775808", "9223372036854775807", ""}},
    {"n18", {"376123450000000016", "376123450000000023", ""}},
    // The servers write a decimal at its column's scale.
    {"n30", {"12345678901234567890.1234567890", "0.0001000000", ""}},
    // A floating column keeps the shortest text that reads back as its double, whatever the driver writes.
    {"f", {"0.1", "2.5e-07", ""}},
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

// The tables that the wizard lists, and the values of each table's field v.
struct Listing {
    QStringList tables;
    std::map<QString, Values> values;
};

Listing ListAndImport(Source& source, const QStringList& tables)
{
    Listing listing;
    Values unused;
    RunWizard(unused, [&](CDataLink* pDialog) {
        source.Link(pDialog);
        ClickOk(pDialog);
    }, [&](CGetDBWizardSheet* pSheet) {
        listing.tables = Items(TableList(pSheet));
        Press(pSheet, QWizard::CancelButton);
    });
    for (const QString& strTable : tables)
        listing.values[strTable] = Import(source, strTable, QStringLiteral("v"));
    return listing;
}

class WizardSchemas : public ::testing::TestWithParam<ProviderCase> {};

// A table of the default schema is listed by its name; one of another schema with its schema, also
// when both are named alike, and a '.' or a quote inside a name stays part of that name.
TEST_P(WizardSchemas, TablesOutsideTheDefaultSchemaAreListedAndReadWithTheirSchema)
{
    std::unique_ptr<Source> pSource = GetParam().make();
    REQUIRE_NO_FAILURE(pSource->Failure());
    pSource->Exec({QStringLiteral("CREATE TABLE tbl (v text)"), QStringLiteral("INSERT INTO tbl VALUES ('public')"),
                   QStringLiteral("CREATE TABLE \"x.y\" (v text)"), QStringLiteral("INSERT INTO \"x.y\" VALUES ('dotted')"),
                   QStringLiteral("CREATE SCHEMA other"), QStringLiteral("CREATE TABLE other.tbl (v text)"),
                   QStringLiteral("INSERT INTO other.tbl VALUES ('other')"),
                   QStringLiteral("CREATE SCHEMA \"sales \"\"eu\"\"\""),
                   QStringLiteral("CREATE TABLE \"sales \"\"eu\"\"\".\"t.1\" (v text)"),
                   QStringLiteral("INSERT INTO \"sales \"\"eu\"\"\".\"t.1\" VALUES ('odd')")});
    MessageRecorder recorder;
    const QString strOdd = QStringLiteral("sales \"eu\".t.1");
    const Listing listing = ListAndImport(
        *pSource, {QStringLiteral("tbl"), QStringLiteral("x.y"), QStringLiteral("other.tbl"), strOdd});
    for (const QString& strTable : {QStringLiteral("tbl"), QStringLiteral("x.y"), QStringLiteral("other.tbl"), strOdd})
        EXPECT_TRUE(listing.tables.contains(strTable)) << strTable.toStdString() << " in " << listing.tables.join(u'|').toStdString();
    EXPECT_FALSE(listing.tables.contains(QStringLiteral("public.tbl")));
    EXPECT_EQ(listing.values.at(QStringLiteral("tbl")), Values({"public"}));
    EXPECT_EQ(listing.values.at(QStringLiteral("x.y")), Values({"dotted"}));
    EXPECT_EQ(listing.values.at(QStringLiteral("other.tbl")), Values({"other"}));
    EXPECT_EQ(listing.values.at(strOdd), Values({"odd"}));
    for (const MessageBoxCall& call : recorder.Boxes())
        ADD_FAILURE() << call.strText;
}

INSTANTIATE_TEST_SUITE_P(Postgres, WizardSchemas,
                         ::testing::Values(ProviderCase{"OdbcToPostgres", [] { return std::make_unique<OdbcPostgresSource>(); }, {}},
                                           ProviderCase{"PostgresNative", [] { return std::make_unique<PostgresSource>(); }, {}}),
                         [](const ::testing::TestParamInfo<ProviderCase>& info) { return std::string(info.param.name); });

// The password goes into the ODBC connection string as one value: ';' and '}' in it end nothing, and
// keywords in it are not read. With the user's password "x", a password "x;DSN=other" that the string
// cut at its ';' would log in.
TEST(WizardOdbcPasswords, APasswordIsOneValueWhateverItHolds)
{
    OdbcPostgresSource source;
    REQUIRE_NO_FAILURE(source.Failure());
    source.Exec({QStringLiteral("CREATE TABLE codes (v text)"), QStringLiteral("INSERT INTO codes VALUES ('111')"),
                 QStringLiteral("CREATE USER clerk PASSWORD 'ab;cd}e'"), QStringLiteral("CREATE USER guard PASSWORD 'x'"),
                 QStringLiteral("GRANT SELECT ON codes TO clerk, guard")});
    struct Login {
        const char* user;
        const char* password;
    };
    // A login that fails shows no wizard to drive.
    auto import = [&](const Login& login, bool bLogsIn, int& nResult) {
        Values values = {"earlier"};
        auto fetch = [](CGetDBWizardSheet* pSheet) {
            ClickItem(TableList(pSheet), QStringLiteral("codes"));
            Press(pSheet, QWizard::NextButton);
            Press(pSheet, QWizard::FinishButton);
        };
        nResult = RunWizard(values, [&](CDataLink* pDialog) {
            FillOdbcForm(pDialog, QStringLiteral("labels"), QLatin1String(login.user), QLatin1String(login.password));
            ClickOk(pDialog);
        }, bLogsIn ? std::function<void(CGetDBWizardSheet*)>(fetch) : nullptr).nResult;
        return values;
    };
    MessageRecorder recorder;
    int nResult = -1;
    EXPECT_EQ(import({"clerk", "ab;cd}e"}, true, nResult), Values({"111"}));
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_TRUE(recorder.Boxes().empty());

    EXPECT_EQ(import({"guard", "x;DSN=other"}, false, nResult), Values({"earlier"}));
    EXPECT_EQ(nResult, 0);
    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_NE(recorder.Boxes()[0].strText.find("password authentication failed for user \"guard\""), std::string::npos)
        << recorder.Boxes()[0].strText;
}

} // namespace
