/*
 * Drives the database-values wizard through its dialogs, against SQLite files and a PostgreSQL
 * server, and checks the value list, the result code and the message boxes that a run leaves. A
 * run goes through RunWizard: its first callback fills and closes the data-link dialog, the second
 * works the table page and the field page, and the result is checked once the call has returned.
 * What can be seen just while the wizard is open is copied into locals inside the second callback.
 * Many tests put "earlier" into the list first, so that a run that must not touch the list can be
 * told from one that replaces it.
 */
#include "dialog/getdbwizardsheet.h"

#include "platform/codepage.h"
#include "platform/datalink.h"
#include "resource.h"

#include "support/datalinkform.h"
#include "support/messagerecorder.h"
#include "support/pgserver.h"
#include "support/sqlitefile.h"
#include "support/wizarddriver.h"

#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Values = std::vector<std::string>;

// Names with a blank, brackets and double quotes: SQL must quote them to reach them.
const QString kOddTable = QStringLiteral("my [odd] \"table\"");
// Sorts before the table's other fields, id and n, so it is the one the field page chooses by
// itself.
const QString kOddField = QStringLiteral("a ]\"field");
constexpr int kRows = 250;

// A value for row i that is not in sorted order, so that the rows' own order shows.
std::string OddValue(int i)
{
    // Row 1 gives 7919 % 1000 = "v919", row 2 "v838", row 3 "v757". 7919 and 1000 share no factor,
    // so the 250 rows all differ and a swapped pair of rows shows.
    return "v" + std::to_string((i * 7919) % 1000);
}

// Makes the odd table and its rows, with both id and n holding the row number. Inside a quoted SQL
// name a double quote is written twice, so the statements spell differently the names that
// kOddTable and kOddField hold.
QStringList OddTableStatements()
{
    QStringList statements = {QStringLiteral("CREATE TABLE \"my [odd] \"\"table\"\"\" (id INTEGER PRIMARY KEY, "
                                             "\"a ]\"\"field\" TEXT, n INTEGER)")};
    // The first arg fills both places of %1 and the second fills %2, so row 1 becomes VALUES (1,
    // 'v919', 1).
    for (int i = 1; i <= kRows; ++i)
        statements << QStringLiteral("INSERT INTO \"my [odd] \"\"table\"\"\" VALUES (%1, '%2', %1)")
                          .arg(i)
                          .arg(QString::fromStdString(OddValue(i)));
    return statements;
}

// One row of ordinary values, one of NULLs and one of negative, small or fractional values. The
// texts expected of each column further down follow this row order.
const QStringList kKinds = {
    QStringLiteral("CREATE TABLE kinds (i INTEGER, r REAL, d DATE, dt DATETIME, c CURRENCY, b BOOLEAN, t TEXT, "
                   "g BIGINT)"),
    // g: an 18-digit serial shipping container code and a number past 32 bits, whole as they stand.
    QStringLiteral("INSERT INTO kinds VALUES (42, 0.1, '2024-02-29', '2024-02-29 13:45:06', 12.5, 1, 'Gr\u00fc\u00dfe \u20ac', "
                   "340123450000000017)"),
    QStringLiteral("INSERT INTO kinds VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
    QStringLiteral("INSERT INTO kinds VALUES (-7, 2.5e-7, '1999-12-31', '2024-02-29 13:45:06.500', -0.0001, 0, '\u0160\u0178', "
                   "-5550000000)"),
};

// The fixture for the SQLite tests. googletest constructs it anew for each test, so tables that
// one test adds and messages that it causes are not seen by the next.
class GetDBWizard : public ::testing::Test {
protected:
    // The file holds both tables before a test body starts; a test that needs another table adds
    // it with m_file.Exec, even while the wizard is open.
    GetDBWizard() : m_file(OddTableStatements() + kKinds) {}

    // The data-link dialog pointed at the test's file.
    std::function<void(CDataLink*)> LinkTo(const QString& strPath) const
    {
        // The path is captured by value, because the callback runs after LinkTo has returned and
        // its parameter is gone.
        return [strPath](CDataLink* pDialog) {
            FillSqliteForm(pDialog, strPath);
            ClickOk(pDialog);
        };
    }
    std::function<void(CDataLink*)> Link() const { return LinkTo(m_file.Path()); }

    // Chooses the table and the field and presses Finish.
    static std::function<void(CGetDBWizardSheet*)> Fetch(const QString& strTable, const QString& strField)
    {
        // Copies both names, since the references need not outlive the call to Fetch. The field
        // can be clicked only after Next, which fills the field list for the chosen table.
        return [=](CGetDBWizardSheet* pSheet) {
            ClickItem(TableList(pSheet), strTable);
            Press(pSheet, QWizard::NextButton);
            ClickItem(FieldList(pSheet), strField);
            Press(pSheet, QWizard::FinishButton);
        };
    }

    SqliteFile m_file;
    // Collects the message boxes of the run, so a test can check their number and texts; a run
    // without errors must leave it empty.
    MessageRecorder m_recorder;
};

// Covers names that need quoting from the listing to the fetch, together with the buttons that
// each page offers and the choice it makes by itself.
TEST_F(GetDBWizard, OddNamesAreListedAsTheyAreAndTheirColumnComesInRowOrder)
{
    // A finished import must replace this entry and not add to it: the size checked below is
    // kRows, not kRows + 1.
    Values values = {"earlier"};
    QStringList tables;
    QStringList fields;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        tables = Items(TableList(pSheet));
        // The first table is chosen and Next offered; Back is not on the first page.
        EXPECT_EQ(Selected(TableList(pSheet)), tables.value(0));
        EXPECT_TRUE(Offers(pSheet, QWizard::NextButton));
        EXPECT_FALSE(Offers(pSheet, QWizard::BackButton));
        ClickItem(TableList(pSheet), kOddTable);
        Press(pSheet, QWizard::NextButton);
        fields = Items(FieldList(pSheet));
        // Nothing has been clicked on this page yet: the first field in sorted order is chosen on
        // arrival, so Finish can be offered at once.
        EXPECT_EQ(Selected(FieldList(pSheet)), QStringLiteral("a ]\"field"));
        EXPECT_TRUE(Offers(pSheet, QWizard::BackButton));
        EXPECT_TRUE(Offers(pSheet, QWizard::FinishButton));
        Press(pSheet, QWizard::FinishButton);
    });
    // Sorted as a list box sorts, without regard to letter case; SQLite's own catalogue is listed too.
    EXPECT_EQ(tables, QStringList({QStringLiteral("kinds"), kOddTable, QStringLiteral("sqlite_master")}));
    EXPECT_EQ(fields, QStringList({kOddField, QStringLiteral("id"), QStringLiteral("n")}));
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    // Stops the test when the count is wrong, because the loop below indexes the list up to kRows
    // - 1.
    ASSERT_EQ(values.size(), size_t(kRows));
    // Rows count from 1 and the list from 0, so values[0] must be row 1's "v919".
    for (int i = 1; i <= kRows; ++i)
        EXPECT_EQ(values[size_t(i - 1)], OddValue(i)) << "row " << i;
    EXPECT_TRUE(m_recorder.Boxes().empty());
}

// One column of kinds and the texts its three rows must give, in the order they were inserted. The
// field also names the test case, so it must keep to letters, digits and underscores.
struct KindCase {
    const char* field;
    Values texts;
};

// googletest finds this by the argument's type, so it has to stay in the namespace of KindCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.field;
}

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class GetDBWizardKinds : public GetDBWizard, public ::testing::WithParamInterface<KindCase> {};

// The NULL in the middle row must keep its place as an empty text: dropping it would shift the
// third value up and lose the match between list and rows.
TEST_P(GetDBWizardKinds, EveryValueArrivesInItsFixedTextAndNullAsEmptyText)
{
    Values values;
    WizardRun run = RunWizard(values, Link(), Fetch(QStringLiteral("kinds"), QLatin1String(GetParam().field)));
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    EXPECT_EQ(values, GetParam().texts);
    EXPECT_TRUE(m_recorder.Boxes().empty());
}

// The expected texts are fixed forms, not what was typed: 12.5 in the currency column gives four
// decimals, "12.5000", and a time shows milliseconds only where it has them. Text arrives as
// Windows-1252 bytes, so the euro sign is \x80. The literal is split after \xdf because the letter
// e that follows would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Columns, GetDBWizardKinds,
                         ::testing::Values(KindCase{"i", {"42", "", "-7"}}, KindCase{"r", {"0.1", "", "2.5e-07"}},
                                           KindCase{"d", {"2024-02-29", "", "1999-12-31"}},
                                           KindCase{"dt", {"2024-02-29T13:45:06", "", "2024-02-29T13:45:06.500"}},
                                           KindCase{"c", {"12.5000", "", "-0.0001"}},
                                           KindCase{"b", {"True", "", "False"}},
                                           KindCase{"t", {"Gr\xfc\xdf" "e \x80", "", "\x8a\x9f"}},
                                           KindCase{"g", {"340123450000000017", "", "-5550000000"}}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.field); });

// Two runs without the mouse: one goes through both pages to a finished import, the other leaves
// at once with Escape.
TEST_F(GetDBWizard, KeyboardAloneChoosesAndFinishes)
{
    Values values;
    QString strTable;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        QListWidget* pTables = TableList(pSheet);
        pTables->setFocus();
        // From "kinds" down to the odd table; Enter presses Next.
        QTest::keyClick(pTables, Qt::Key_Down);
        // Read between the two keys: moving the selection must already have stored the table in
        // the sheet, before Next is pressed.
        strTable = pSheet->m_strTable;
        QTest::keyClick(pTables, Qt::Key_Return);
        QListWidget* pFields = FieldList(pSheet);
        pFields->setFocus();
        // End goes to the last field in sorted order, which is n.
        QTest::keyClick(pFields, Qt::Key_End);
        QTest::keyClick(pFields, Qt::Key_Return);
    });
    EXPECT_EQ(strTable, kOddTable);
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    ASSERT_EQ(values.size(), size_t(kRows));
    // n holds the row number, so the first and last texts are "1" and "250"; the id column would
    // give the same, while the odd field would give "v919" first.
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[kRows - 1], std::to_string(kRows));

    // The first run filled the list, so the marker is set again before checking that Escape leaves
    // it alone.
    values = {"earlier"};
    run = RunWizard(values, Link(), [](CGetDBWizardSheet* pSheet) { QTest::keyClick(TableList(pSheet), Qt::Key_Escape); });
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_EQ(values, Values({"earlier"}));
}

// No page callback is passed, as there is no wizard to drive when the data-link dialog is
// cancelled.
TEST_F(GetDBWizard, CancelledDataLinkShowsNoPageAndKeepsTheList)
{
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, [](CDataLink* pDialog) { ClickCancel(pDialog); });
    // 0 tells the caller that the wizard did not run; a wizard that was open and then cancelled
    // gives IDCANCEL.
    EXPECT_EQ(run.nResult, 0);
    EXPECT_FALSE(run.bShown);
    EXPECT_EQ(values, Values({"earlier"}));
    EXPECT_TRUE(m_recorder.Boxes().empty());
}

// The data-link dialog itself refuses the path and stays open, which is why the callback has to
// press Cancel after OK.
TEST_F(GetDBWizard, MissingFileIsRefusedByTheDataLink)
{
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, [&](CDataLink* pDialog) {
        FillSqliteForm(pDialog, m_file.Folder() + QStringLiteral("/gone.db"));
        ClickOk(pDialog);
        ClickCancel(pDialog);
    });
    EXPECT_EQ(run.nResult, 0);
    EXPECT_FALSE(run.bShown);
    EXPECT_EQ(values, Values({"earlier"}));
    ASSERT_EQ(m_recorder.Boxes().size(), 1u);
    EXPECT_EQ(FromAnsi(m_recorder.Boxes()[0].strText),
              QStringLiteral("The database file \"%1/gone.db\" does not exist.").arg(m_file.Folder()));
    // SQLite by default creates a missing file when it opens one, so this checks that the refused
    // attempt left no empty database behind.
    EXPECT_FALSE(QFile::exists(m_file.Folder() + QStringLiteral("/gone.db")));
}

TEST_F(GetDBWizard, SourceThatDoesNotOpenReportsProviderThenComErrorAndShowsNoPage)
{
    const QString strNotes = m_file.Folder() + QStringLiteral("/notes.db");
    {
        // The inner block closes the file, and so writes it out, before the wizard opens it.
        QFile notes(strNotes);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        // The file needs content that is no SQLite header: SQLite takes a file of zero bytes as an
        // empty database and would open it.
        notes.write(QByteArray(4096, 'x'));
    }
    Values values = {"earlier"};
    // The file exists, so the data-link dialog accepts it and OK closes it; the error comes from
    // opening the source afterwards.
    WizardRun run = RunWizard(values, LinkTo(strNotes));
    EXPECT_EQ(run.nResult, 0);
    EXPECT_FALSE(run.bShown);
    EXPECT_EQ(values, Values({"earlier"}));
    // One failure gives two boxes, the provider's own error and then the same one as a COM error.
    // Stopping here on another count keeps the indexing below within the list.
    ASSERT_EQ(m_recorder.Boxes().size(), 2u);
    EXPECT_EQ(m_recorder.Boxes()[0].strText, "Error number:\t80004005\nDescription:\tfile is not a database");
    EXPECT_EQ(m_recorder.Boxes()[1].strText, "Error\n\tCode = 80004005\n\tCode meaning = Unspecified error\n"
                                             "\tSource = SQLite\n\tDescription = file is not a database\n");
    EXPECT_EQ(m_recorder.Boxes()[1].strCaption, ToAnsi(QCoreApplication::applicationName()));
    EXPECT_EQ(m_recorder.Boxes()[1].nType, MB_OK | MB_ICONEXCLAMATION);
}

// A fetch that fails must leave the list and the wizard as they were, so that the user can choose
// another field in the same run.
TEST_F(GetDBWizard, FailureOnRowOneKeepsTheEarlierImportAndStaysOnTheFieldPage)
{
    // 1e10 days lies far past the year 9999: the date has no text.
    m_file.Exec({QStringLiteral("CREATE TABLE broken (at DATETIME, name TEXT)"),
                 QStringLiteral("INSERT INTO broken VALUES (1e10, 'first'), ('2024-02-29', 'second')")});
    Values values = {"earlier", "import"};
    Values during;
    bool bStayed = false;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        ClickItem(TableList(pSheet), QStringLiteral("broken"));
        Press(pSheet, QWizard::NextButton);
        ClickItem(FieldList(pSheet), QStringLiteral("at"));
        Press(pSheet, QWizard::FinishButton);
        // Page 1 is the field page, as the first page has the id 0. All three conditions together
        // mean that the user can try again from here.
        bStayed = pSheet->isVisible() && pSheet->currentId() == 1 && Offers(pSheet, QWizard::FinishButton);
        // A copy taken while the wizard is open, because the next Finish succeeds and overwrites
        // the list.
        during = values;
        // The connection is still there for another field.
        ClickItem(FieldList(pSheet), QStringLiteral("name"));
        Press(pSheet, QWizard::FinishButton);
    });
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(during, Values({"earlier", "import"}));
    ASSERT_EQ(m_recorder.Boxes().size(), 1u) << m_recorder.Boxes().back().strText;
    EXPECT_EQ(m_recorder.Boxes()[0].strText,
              "Error\n\tCode = 8002000a\n\tCode meaning = Out of present range.\n\tSource = ADODB.Field\n"
              "\tDescription = The date lies outside the years 100 to 9999.\n");
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    EXPECT_EQ(values, Values({"first", "second"}));
}

// Both columns fail at row 3, after rows that convert: the umlaut of row 2 is in Windows-1252. The
// message names the first character that does not fit, the Greek capital of the name and the emoji
// after the "c" of the mark.
TEST_F(GetDBWizard, ACharacterThatLabelsCannotHoldRefusesTheColumnAndTheWizardStays)
{
    // An emoji is two UTF-16 units, one character.
    m_file.Exec({QStringLiteral("CREATE TABLE places (name TEXT, mark TEXT)"),
                 QStringLiteral("INSERT INTO places VALUES ('Wien', 'a'), ('Z\u00fcrich', 'b'), ('\u0395\u03bb\u03bb\u03ac\u03b4\u03b1', "
                                "'c\U0001F600'), ('Oslo', '\u20ac')")});
    Values values = {"earlier"};
    std::vector<bool> stayed;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        ClickItem(TableList(pSheet), QStringLiteral("places"));
        Press(pSheet, QWizard::NextButton);
        // The second field is tried in the same run, after the first was refused, so it also shows
        // that a refusal does no harm to the connection.
        for (const QString& strField : {QStringLiteral("name"), QStringLiteral("mark")}) {
            ClickItem(FieldList(pSheet), strField);
            Press(pSheet, QWizard::FinishButton);
            // Another field can still be chosen: the connection is there.
            stayed.push_back(pSheet->isVisible() && pSheet->currentId() == 1 && Offers(pSheet, QWizard::FinishButton));
        }
        // Neither field could be imported, so Cancel is what ends the run and IDCANCEL the result
        // expected.
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(stayed, (std::vector<bool>{true, true}));
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_EQ(values, Values({"earlier"}));
    ASSERT_EQ(m_recorder.Boxes().size(), 2u);
    // Compares the Unicode text, since the character that the message names has no place in
    // Windows-1252. Rows are counted from 1 in the message.
    EXPECT_EQ(m_recorder.Boxes()[0].text, QStringLiteral("Row 3: The character \u201C\u0395\u201D can't be kept: a text "
                                                         "can only hold the characters of Windows-1252. Nothing was imported."));
    EXPECT_EQ(m_recorder.Boxes()[0].nType, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_recorder.Boxes()[1].text, QStringLiteral("Row 3: The character \u201C\U0001F600\u201D can't be kept: a "
                                                         "text can only hold the characters of Windows-1252. Nothing was "
                                                         "imported."));
}

// No rows is a success and not a failure: the run finishes, and the earlier entries are replaced
// by nothing.
TEST_F(GetDBWizard, EmptyTableFinishesWithAnEmptyList)
{
    m_file.Exec({QStringLiteral("CREATE TABLE empty (code TEXT)")});
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, Link(), Fetch(QStringLiteral("empty"), QStringLiteral("code")));
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(m_recorder.Boxes().empty());
}

// Cancels from the field page, after a table was chosen and its fields were read; neither step may
// touch the list.
TEST_F(GetDBWizard, CancelKeepsTheList)
{
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, Link(), [](CGetDBWizardSheet* pSheet) {
        Press(pSheet, QWizard::NextButton);
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_EQ(values, Values({"earlier"}));
}

// Going back must not show the list as first read, nor keep the table chosen before.
TEST_F(GetDBWizard, BackReadsTheTablesAgainAndChoosesTheFirst)
{
    QStringList before;
    QStringList after;
    QString strSelected;
    QString strChosen;
    bool bNext = false;
    QStringList fields;
    Values values;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        before = Items(TableList(pSheet));
        // Makes "kinds" the stored table, so that a choice left over from before Back would show
        // below.
        ClickItem(TableList(pSheet), QStringLiteral("kinds"));
        Press(pSheet, QWizard::NextButton);
        // A table made meanwhile, which sorts first.
        m_file.Exec({QStringLiteral("CREATE TABLE aaa (x TEXT)")});
        Press(pSheet, QWizard::BackButton);
        after = Items(TableList(pSheet));
        strSelected = Selected(TableList(pSheet));
        // The highlighted row and the table stored in the sheet must change together; otherwise
        // Next would list the fields of "kinds" while "aaa" is shown as chosen.
        strChosen = pSheet->m_strTable;
        bNext = Offers(pSheet, QWizard::NextButton);
        // Pressed without a click on the list, so the fields that follow are those of the table
        // that the page chose by itself.
        Press(pSheet, QWizard::NextButton);
        fields = Items(FieldList(pSheet));
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_FALSE(before.contains(QStringLiteral("aaa")));
    EXPECT_EQ(after.value(0), QStringLiteral("aaa"));
    EXPECT_EQ(strSelected, QStringLiteral("aaa"));
    EXPECT_EQ(strChosen, QStringLiteral("aaa"));
    EXPECT_TRUE(bNext);
    EXPECT_EQ(fields, QStringList({QStringLiteral("x")}));
}

// A double click chooses the item and presses the page's button in one go: Next on the table page,
// Finish on the field page.
TEST_F(GetDBWizard, DoubleClickOnATableGoesOnAndOnAFieldFinishes)
{
    QStringList fields;
    Values values;
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        DoubleClickItem(TableList(pSheet), QStringLiteral("kinds"));
        EXPECT_EQ(pSheet->currentId(), 1);
        fields = Items(FieldList(pSheet));
        DoubleClickItem(FieldList(pSheet), QStringLiteral("i"));
    });
    // Sorted by name, while the table was created in the order i, r, d, dt, c, b, t, g.
    EXPECT_EQ(fields, QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("dt"),
                                   QStringLiteral("g"), QStringLiteral("i"), QStringLiteral("r"), QStringLiteral("t")}));
    EXPECT_EQ(run.nResult, ID_WIZFINISH);
    EXPECT_EQ(values, Values({"42", "", "-7"}));
}

// An error while the fields are read leaves the user on an empty field page with a way back, not
// outside the wizard.
TEST_F(GetDBWizard, FieldsThatCannotBeListedOfferOnlyBackAndAnEmptyListIgnoresDoubleClicks)
{
    // A view whose table is gone is listed, but its fields cannot be read.
    m_file.Exec({QStringLiteral("CREATE TABLE gone (x TEXT)"), QStringLiteral("CREATE VIEW stale AS SELECT x FROM gone"),
                 QStringLiteral("DROP TABLE gone")});
    // Starts at a value that no count can have, so a callback that did not run cannot pass for an
    // empty list.
    int nItems = -1;
    bool bBackOnly = false;
    bool bStayed = false;
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        ClickItem(TableList(pSheet), QStringLiteral("stale"));
        Press(pSheet, QWizard::NextButton);
        nItems = FieldList(pSheet)->count();
        bBackOnly = Offers(pSheet, QWizard::BackButton) && !Offers(pSheet, QWizard::FinishButton);
        // Clicks into the empty list itself, as there is no item to aim at. Without an item it
        // must not act as Finish.
        QTest::mouseDClick(FieldList(pSheet)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        bStayed = pSheet->isVisible() && pSheet->currentId() == 1;
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(nItems, 0);
    EXPECT_TRUE(bBackOnly);
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_EQ(values, Values({"earlier"}));
    // The provider's error, then the same as a COM error.
    ASSERT_EQ(m_recorder.Boxes().size(), 2u);
    // rfind with position 0 finds the text only at the very start, so this checks the beginning
    // and leaves the rest of the provider's wording open.
    EXPECT_EQ(m_recorder.Boxes()[0].strText.rfind("Error number:\t80040e14\nDescription:\t", 0), 0u)
        << m_recorder.Boxes()[0].strText;
    EXPECT_NE(m_recorder.Boxes()[0].strText.find("gone"), std::string::npos);
    EXPECT_EQ(m_recorder.Boxes()[1].strText.rfind("Error\n\tCode = 80040e14\n", 0), 0u);
}

// Without a connection no provider is asked, so there is one box, the COM error, where a
// provider's failure gives two.
TEST_F(GetDBWizard, ClosedConnectionReportsAnInvalidPointerOnceAndOffersNoButton)
{
    bool bNoButton = false;
    int nItems = -1;
    Values values = {"earlier"};
    WizardRun run = RunWizard(values, Link(), [&](CGetDBWizardSheet* pSheet) {
        Press(pSheet, QWizard::NextButton);
        // As after a failed table listing: the connection is gone for the rest of the run.
        pSheet->CloseConnection();
        // Entering the table page reads the tables again, and this is where the closed connection
        // is noticed.
        Press(pSheet, QWizard::BackButton);
        nItems = TableList(pSheet)->count();
        bNoButton = !Offers(pSheet, QWizard::NextButton) && !Offers(pSheet, QWizard::BackButton) &&
                    !Offers(pSheet, QWizard::FinishButton);
        // A double click on the empty table list must neither go on nor try again, which would add
        // a second box to the one expected below.
        QTest::mouseDClick(TableList(pSheet)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(nItems, 0);
    EXPECT_TRUE(bNoButton);
    EXPECT_EQ(run.nResult, IDCANCEL);
    EXPECT_EQ(values, Values({"earlier"}));
    ASSERT_EQ(m_recorder.Boxes().size(), 1u);
    EXPECT_EQ(m_recorder.Boxes()[0].strText, "Error\n\tCode = 80004003\n\tCode meaning = Invalid pointer\n"
                                             "\tSource = ADODB.Connection\n"
                                             "\tDescription = The connection to the data source is closed.\n");
}

// Calls the sheet's methods directly, without a data link or a page, to show that each of the
// three reading methods checks the connection for itself and leaves the list alone.
TEST(GetDBWizardSheetAlone, EveryCallWithoutAConnectionReportsOnce)
{
    MessageRecorder recorder;
    CGetDBWizardSheet sheet(IDS_GET_DB_VALUES);
    Values values = {"earlier"};
    sheet.m_pValueList = &values;
    sheet.m_strTable = QStringLiteral("t");
    sheet.m_strField = QStringLiteral("f");
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("\"Get DB Values"));
    EXPECT_FALSE(sheet.ListTables());
    EXPECT_FALSE(sheet.ListFields());
    EXPECT_FALSE(sheet.FetchValues());
    // Closing when nothing is open must be silent: the count below stays at the three boxes of the
    // calls before it.
    sheet.CloseConnection();
    EXPECT_EQ(values, Values({"earlier"}));
    ASSERT_EQ(recorder.Boxes().size(), 3u);
    for (const MessageBoxCall& call : recorder.Boxes())
        EXPECT_EQ(call.strText.rfind("Error\n\tCode = 80004003\n", 0), 0u) << call.strText;
}

// Stops the server in the middle of a fetch. Unlike a value that cannot be converted, this ends
// the connection, so no further field or table can be offered.
TEST(GetDBWizardPostgres, AConnectionLostDuringTheFetchReportsItsErrorAndOffersNoFinish)
{
    PostgresServer server;
    REQUIRE_POSTGRES(server);
    // The database has to exist before the next call connects to it. In the view made there, 0 * i
    // ties the subquery to its row; without it PostgreSQL could run pg_sleep once for the whole
    // query and not at each of the 200 hundredth rows.
    server.Exec({QStringLiteral("CREATE DATABASE labels")});
    // 20000 rows with a pause of 10 ms after every hundredth: the server sends them for two seconds, and
    // a forward-only cursor has the driver take them row by row as they come.
    server.Exec({QStringLiteral("CREATE VIEW slow AS SELECT 'code ' || i AS v FROM generate_series(1, 20000) AS i "
                                "WHERE i % 100 <> 0 OR (SELECT true FROM pg_sleep(0.01 + 0 * i))")},
                QStringLiteral("labels"));
    MessageRecorder recorder;
    Values values = {"earlier"};
    size_t nFetchBoxes = 0;
    // These start as the opposite of what is expected, so a callback that did not run fails the
    // checks.
    bool bStayed = false;
    bool bFinish = true;
    QStringList tablesAfter = {QStringLiteral("not listed")};
    bool bNext = true;
    WizardRun run = RunWizard(values, [&](CDataLink* pDialog) {
        FillServerForm(pDialog, QStringLiteral("PostgreSQL server"), server.SocketFolder(), PostgresServer::Port(),
                       QStringLiteral("labels"), PostgresServer::UserName(), PostgresServer::Password());
        ClickOk(pDialog);
    }, [&](CGetDBWizardSheet* pSheet) {
        ClickItem(TableList(pSheet), QStringLiteral("slow"));
        Press(pSheet, QWizard::NextButton);
        ClickItem(FieldList(pSheet), QStringLiteral("v"));
        // Finish does not return until the fetch has ended, so the server must be stopped from a
        // second thread, started beforehand. 300 ms falls well inside the two seconds for which
        // rows are sent.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            server.StopNow();
        });
        Press(pSheet, QWizard::FinishButton);
        // Must come before the callback returns: the thread uses the server by reference, and
        // destroying a std::thread that was not joined ends the program.
        stopper.join();
        // Counted before Back is pressed, because reading the tables again adds a report of its
        // own.
        nFetchBoxes = recorder.Boxes().size();
        bStayed = pSheet->isVisible() && pSheet->currentId() == 1;
        bFinish = Offers(pSheet, QWizard::FinishButton);
        Press(pSheet, QWizard::BackButton);
        tablesAfter = Items(TableList(pSheet));
        bNext = Offers(pSheet, QWizard::NextButton);
        Press(pSheet, QWizard::CancelButton);
    });
    EXPECT_EQ(run.nResult, IDCANCEL);
    // Nothing half-read is taken.
    EXPECT_EQ(values, Values({"earlier"}));
    EXPECT_TRUE(bStayed);
    EXPECT_FALSE(bFinish);
    EXPECT_TRUE(tablesAfter.isEmpty());
    EXPECT_FALSE(bNext);
    // The server's error as the provider's and as the COM error; then the listing's own report.
    ASSERT_EQ(nFetchBoxes, 2u);
    ASSERT_EQ(recorder.Boxes().size(), 3u);
    const std::string& strProvider = recorder.Boxes()[0].strText;
    EXPECT_EQ(strProvider.rfind("Error number:\t80004005\nDescription:\t", 0), 0u) << strProvider;
    EXPECT_NE(strProvider.find("connection"), std::string::npos) << strProvider;
    EXPECT_EQ(strProvider.find("()"), std::string::npos) << strProvider;
    // The server's text has several lines, each in the column of the values.
    const QStringList lines = FromAnsi(strProvider).split(u'\n');
    EXPECT_GT(lines.size(), 2);
    for (qsizetype i = 2; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(u'\t')) << strProvider;
    EXPECT_EQ(recorder.Boxes()[1].strText.rfind("Error\n\tCode = 80004005\n", 0), 0u) << recorder.Boxes()[1].strText;
    EXPECT_NE(recorder.Boxes()[2].strText.find("The connection to the data source is closed."), std::string::npos)
        << recorder.Boxes()[2].strText;
}

// Fetches each column of one PostgreSQL table in a run of its own and compares all 250 rows with
// texts worked out here by the formulas of the INSERT.
TEST(GetDBWizardPostgres, ServerReachedThroughTheDataLinkIsListedAndFetched)
{
    PostgresServer server;
    REQUIRE_POSTGRES(server);
    server.Exec({QStringLiteral("CREATE DATABASE labels")});
    // The driver would pass a name that begins and ends with a double quote unquoted.
    server.Exec({QStringLiteral("CREATE TABLE \"\"\"label ] stock\"\"\" (id integer, \"code value\" integer, "
                                "made date, at timestamp, ratio float8, note text)"),
                 QStringLiteral("INSERT INTO \"\"\"label ] stock\"\"\" SELECT i, (i * 7919) % 1000, "
                                "CASE WHEN i % 50 = 0 THEN NULL ELSE date '2024-02-28' + i END, "
                                "timestamp '2024-02-29 13:45:06' + i * interval '1 minute', i / 8.0, NULL "
                                "FROM generate_series(1, 250) AS i")},
                QStringLiteral("labels"));
    // The name as the server holds it: the outer quotes of the SQL spelling are gone and each
    // doubled quote is a single one, so the name itself begins and ends with a quote.
    const QString strTable = QStringLiteral("\"label ] stock\"");
    MessageRecorder recorder;
    auto link = [&](CDataLink* pDialog) {
        FillServerForm(pDialog, QStringLiteral("PostgreSQL server"), server.SocketFolder(), PostgresServer::Port(),
                       QStringLiteral("labels"), PostgresServer::UserName(), PostgresServer::Password());
        ClickOk(pDialog);
    };

    // A column and the function that gives its expected text for row i, with i from 1 as in
    // generate_series.
    struct Column {
        const char* field;
        std::function<std::string(int)> text; // of row i
    };
    // Row 1 should give "919", "2024-02-29", "2024-02-29T13:46:06" and "0.125", and an empty note.
    // Row 50 has no date, so its text is empty.
    const Column columns[] = {
        {"code value", [](int i) { return std::to_string((i * 7919) % 1000); }},
        {"made", [](int i) { return i % 50 == 0 ? std::string() : QDate(2024, 2, 28).addDays(i).toString(Qt::ISODate).toStdString(); }},
        {"at",
         [](int i) {
             return QDateTime(QDate(2024, 2, 29), QTime(13, 45, 6)).addSecs(60 * i).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
         }},
        // Eighths are exact in binary, so the shortest text is the decimal one.
        {"ratio",
         [](int i) {
             // Indexed by the remainder of i / 8. The first entry is empty because a whole number
             // is written without a decimal point: row 8 gives "1" and row 9 gives "1.125".
             const char* const eighths[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
             return std::to_string(i / 8) + eighths[i % 8];
         }},
        {"note", [](int) { return std::string(); }},
    };
    // Finish closes the wizard, so every column needs a new run with its own data link.
    for (const Column& column : columns) {
        QStringList tables;
        QStringList fields;
        Values values;
        WizardRun run = RunWizard(values, link, [&](CGetDBWizardSheet* pSheet) {
            tables = Items(TableList(pSheet));
            ClickItem(TableList(pSheet), strTable);
            Press(pSheet, QWizard::NextButton);
            fields = Items(FieldList(pSheet));
            ClickItem(FieldList(pSheet), QLatin1String(column.field));
            Press(pSheet, QWizard::FinishButton);
        });
        EXPECT_EQ(run.nResult, ID_WIZFINISH) << column.field;
        // Its own table first, then the server's catalogue tables.
        EXPECT_EQ(tables.value(0), strTable);
        EXPECT_TRUE(tables.contains(QStringLiteral("pg_class")));
        EXPECT_EQ(fields, QStringList({QStringLiteral("at"), QStringLiteral("code value"), QStringLiteral("id"),
                                       QStringLiteral("made"), QStringLiteral("note"), QStringLiteral("ratio")}));
        // Ends the whole test on a wrong count, before the loop could index past the end of the
        // list.
        ASSERT_EQ(values.size(), 250u) << column.field;
        for (int i = 1; i <= 250; ++i)
            EXPECT_EQ(values[size_t(i - 1)], column.text(i)) << column.field << " row " << i;
    }
    // Checked once after the loop, so it covers the runs of all the columns.
    EXPECT_TRUE(recorder.Boxes().empty());
}

} // namespace
