/*
 * Checks the texts handed to ODBC. One part covers the quoting of single values and the making of
 * a connection string from a data source name. The other covers the reverse step that QtSql needs:
 * finding a database name from which its driver builds exactly the wanted string, or reporting
 * that there is none.
 */
#include "platform/ado/odbc.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

struct QuoteCase {
    const char* value;
    const char* quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* os)
{
    *os << c.value;
}

class OdbcQuoteValue : public ::testing::TestWithParam<QuoteCase> {};

// ODBC's connection-string grammar: a value in braces may hold ';', and '}' is doubled inside them.
TEST_P(OdbcQuoteValue, KeepsTheValueOneValue)
{
    EXPECT_EQ(odbc::QuoteValue(QString::fromUtf8(GetParam().value)), QString::fromUtf8(GetParam().quoted));
}

// Braces are added for a semicolon, a leading brace or blanks at the edges; a closing brace alone
// does not need them. So a}b stays bare, while ab;cd}e becomes {ab;cd}}e}.
INSTANTIATE_TEST_SUITE_P(Values, OdbcQuoteValue,
                         ::testing::Values(QuoteCase{"secret", "secret"}, QuoteCase{"", ""},
                                           QuoteCase{"a}b", "a}b"}, QuoteCase{"ab;cd}e", "{ab;cd}}e}"},
                                           QuoteCase{"x;DSN=other", "{x;DSN=other}"}, QuoteCase{"{x}", "{{x}}}"},
                                           QuoteCase{" pad ", "{ pad }"}, QuoteCase{"p\xc3\xa4ss;", "{p\xc3\xa4ss;}"}));

TEST(OdbcConnectionString, ADataSourceNameOrTheUsersOwnString)
{
    // A bare name gets DSN= in front and is quoted if need be, while a text already made of
    // key=value pairs is returned unchanged.
    EXPECT_EQ(odbc::ConnectionStringFor(QStringLiteral("labels")), QStringLiteral("DSN=labels"));
    EXPECT_EQ(odbc::ConnectionStringFor(QStringLiteral("la;bels")), QStringLiteral("DSN={la;bels}"));
    EXPECT_EQ(odbc::ConnectionStringFor(QStringLiteral("DSN=labels;Database=other")),
              QStringLiteral("DSN=labels;Database=other"));
}

struct NameCase {
    const char* connect;
    const char* name; // nullptr: no name gives the string
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.connect;
}

class OdbcDatabaseName : public ::testing::TestWithParam<NameCase> {};

// QtSql's ODBC driver makes its string from the name: "FILEDSN=" before a name holding ".dsn", the name
// alone when it holds "DRIVER=" or "SERVER=", "DSN=" before any other.
TEST_P(OdbcDatabaseName, GivesTheDriverTheStringUnchanged)
{
    QString strName;
    const bool bFound = odbc::DatabaseNameFor(QString::fromUtf8(GetParam().connect), strName);
    // The return value alone says whether a name exists.
    EXPECT_EQ(bFound, GetParam().name != nullptr);
    if (bFound && GetParam().name)
        EXPECT_EQ(strName, QString::fromUtf8(GetParam().name));
}

// DSN=labels loses its prefix because the driver puts it back, but with Server= in it the driver
// adds nothing, so it stays whole. DSN=my.dsn has no name: my.dsn would come out as
// FILEDSN=my.dsn. Database=x has none either, since it would get DSN= in front.
INSTANTIATE_TEST_SUITE_P(
    Strings, OdbcDatabaseName,
    ::testing::Values(NameCase{"DSN=labels", "labels"}, NameCase{"DSN={la;bels};Database=x", "{la;bels};Database=x"},
                      NameCase{"dsn=labels", "labels"},
                      NameCase{"DRIVER={PostgreSQL Unicode};Servername=/tmp", "DRIVER={PostgreSQL Unicode};Servername=/tmp"},
                      NameCase{"DSN=labels;Server=db1", "DSN=labels;Server=db1"},
                      NameCase{"FILEDSN=/etc/labels.dsn", "/etc/labels.dsn"}, NameCase{"DSN=my.dsn", nullptr},
                      NameCase{"Database=x", nullptr}));

} // namespace
