/*
 * Checks how ADO connection strings are split into keys and values, and how a value is quoted so
 * that it survives the split. A table of cases covers the accepted grammar, and separate tests
 * cover missing keys, malformed texts and the round trip from Quote through Parse.
 */
#include "platform/ado/connectionstring.h"
#include "platform/ado/error.h"

#include <gtest/gtest.h>

#include <cctype>

using ado::ConnectionString;

namespace {

struct ParseCase {
    const char* text;
    const char* key;
    const char* value;
};

// Test names keep to letters and digits.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    // The same text appears in several cases, so the key's first character is added to tell them
    // apart, as in _P for Provider and _D for Data Source. The cast is needed because isalnum is
    // undefined for negative char values.
    for (const char* p = c.text; *p; ++p)
        *os << (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    *os << "_" << (std::isalnum(static_cast<unsigned char>(c.key[0])) ? c.key[0] : '_');
}

class ConnectionStringParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConnectionStringParse, FindsTheValue)
{
    const ParseCase& c = GetParam();
    ConnectionString cs = ConnectionString::Parse(QString::fromUtf8(c.text));
    EXPECT_TRUE(cs.Contains(QString::fromUtf8(c.key)));
    EXPECT_EQ(cs.Value(QString::fromUtf8(c.key)).toStdString(), c.value);
}

// Blanks around a bare value are dropped and blanks inside quotes are kept. A doubled quote inside
// quotes of the same kind stands for one, a doubled equals sign in a key stands for one, and the
// last of two equal keys wins, so A=1;A=2 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringParse,
    ::testing::Values(ParseCase{"Provider=SQLite;Data Source=/tmp/a.db", "Provider", "SQLite"},
                      ParseCase{"Provider=SQLite;Data Source=/tmp/a.db", "Data Source", "/tmp/a.db"},
                      ParseCase{"User ID='Admin';Password=", "User ID", "Admin"},
                      ParseCase{"User ID='Admin';Password=", "Password", ""},
                      ParseCase{"Jet OLEDB:Database Password='it''s'", "Jet OLEDB:Database Password", "it's"},
                      ParseCase{"Data Source=\"/x;y/a.db\";Provider=SQLite", "Data Source", "/x;y/a.db"},
                      ParseCase{"A='say \"hi\"'", "A", "say \"hi\""},
                      ParseCase{"A=\"it's \"\"quoted\"\"\"", "A", "it's \"quoted\""},
                      ParseCase{"  provider = SQLite ; ;DATA SOURCE=  a b  ;", "Provider", "SQLite"},
                      ParseCase{"  provider = SQLite ; ;DATA SOURCE=  a b  ;", "data source", "a b"},
                      ParseCase{"A = ' spaced ' ;B=1", "A", " spaced "},
                      ParseCase{"Key==Name=v", "Key=Name", "v"},
                      ParseCase{"A=1;A=2", "A", "2"}));

TEST(ConnectionString, MissingKeyIsEmpty)
{
    ConnectionString cs = ConnectionString::Parse(QStringLiteral("Provider=SQLite"));
    EXPECT_FALSE(cs.Contains(QStringLiteral("Data Source")));
    EXPECT_TRUE(cs.Value(QStringLiteral("Data Source")).isEmpty());
    // An empty text is valid and gives no items.
    EXPECT_TRUE(ConnectionString::Parse(QString()).Items().empty());
}

TEST(ConnectionString, MalformedTextsAreRefused)
{
    // In turn: no equals sign, an empty key, an open quote, text after the closing quote, and a
    // bad item after a good one.
    for (const char* text : {"Provider", "=x", "A='unterminated", "A='x' y", "A=1;B"}) {
        EXPECT_THROW(ConnectionString::Parse(QString::fromUtf8(text)), ado::Error) << text;
    }
}

TEST(ConnectionString, QuotedValuesReadBackWhole)
{
    for (const char* value : {"", "plain", "it's", "''", "a;b=c", "\"both' quotes\"", " edge "}) {
        QString strValue = QString::fromUtf8(value);
        // The second key shows that the quoted value ended where it should and did not swallow or
        // break what follows.
        ConnectionString cs = ConnectionString::Parse(QStringLiteral("P=") + ConnectionString::Quote(strValue) +
                                                      QStringLiteral(";Q=1"));
        EXPECT_EQ(cs.Value(QStringLiteral("P")), strValue) << value;
        EXPECT_EQ(cs.Value(QStringLiteral("Q")), QStringLiteral("1"));
    }
    EXPECT_EQ(ConnectionString::Quote(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

} // namespace
