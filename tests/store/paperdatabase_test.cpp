/*
 * Runs CPaperDatabase against a small SQLite file that holds the MailingLabelDetails table. The
 * PaperDatabase fixture makes the file with an empty table and points the object's data source at
 * it; derived fixtures add rows or leave out the position columns. A test then calls one operation
 * and checks the result either through CPaperDatabase or, for what was really stored, by a direct
 * query with Rows. Rows that do not exist, a missing file, SQL inside a brand and damaged values
 * are covered along with the plain cases.
 */
#include "store/paperdatabase.h"

#include "store/inifile.h"
#include "store/labelstock.h"

#include "support/labelstockfields.h"
#include "support/messagerecorder.h"
#include "support/sqlitefile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Row and Col come last, at indexes 14 and 15 counted from 0, and the position test reaches for
// them by those numbers. The INSERT statements give values without column names, so their order
// follows this one.
const QString kCreate = QStringLiteral(
    "CREATE TABLE MailingLabelDetails (ID INTEGER PRIMARY KEY, LabelNumber TEXT, Brand TEXT, Type TEXT, "
    "PageSize1 TEXT, PageSize SMALLINT, TopMargin DOUBLE, SideMargin DOUBLE, VerticalPitch DOUBLE, "
    "HorizontalPitch DOUBLE, height DOUBLE, width DOUBLE, NumberAcross SMALLINT, NumberDown SMALLINT, "
    "\"Row\" SMALLINT, \"Col\" SMALLINT)");
// The same table without its last two columns; INSERTs into it give 14 values instead of 16.
const QString kCreateWithoutPosition = QStringLiteral(
    "CREATE TABLE MailingLabelDetails (ID INTEGER PRIMARY KEY, LabelNumber TEXT, Brand TEXT, Type TEXT, "
    "PageSize1 TEXT, PageSize SMALLINT, TopMargin DOUBLE, SideMargin DOUBLE, VerticalPitch DOUBLE, "
    "HorizontalPitch DOUBLE, height DOUBLE, width DOUBLE, NumberAcross SMALLINT, NumberDown SMALLINT)");
// The IDs leave gaps at 4, 6 and 7 for the tests of missing rows. Two rows share the brand
// O'Brien, whose apostrophe is doubled for SQL, and row 9 has NULL texts. Row and Col differ in
// rows 3 and 8, so that swapping them would be noticed.
const QStringList kRows = {
    QStringLiteral("INSERT INTO MailingLabelDetails VALUES (3, 'L7160', 'O''Brien', 'Address', 'A4', 9, 0.6, 0.28, "
                   "1.5, 2.6, 1.5, 2.5, 3, 7, 2, 1)"),
    QStringLiteral("INSERT INTO MailingLabelDetails VALUES (5, '5160', 'Letter', 'Address', 'Letter', 1, 0.5, 0.19, "
                   "1, 2.75, 1, 2.625, 3, 10, 1, 1)"),
    QStringLiteral("INSERT INTO MailingLabelDetails VALUES (8, 'J8160', 'O''Brien', 'Address', 'Letter', 1, 0.5, "
                   "0.19, 1, 2.75, 1, 2.625, 3, 10, 4, 2)"),
    QStringLiteral("INSERT INTO MailingLabelDetails VALUES (9, 'Plain', NULL, NULL, NULL, 9, 0, 0, 1, 1, 1, 1, 1, 1, "
                   "0, 0)")};

// Its lengths are exact in binary and no text is empty, so a stored copy can be expected to read
// back equal in every field. The apostrophe and the byte above 0x7F in the brand test the quoting
// and the text conversion.
CLabelStock OtherStock()
{
    CLabelStock stock;
    stock.strLabelName = "30 per sheet";
    stock.strBrand = "It's \xAE";
    stock.strType = "Address";
    stock.strPageSize = "Letter";
    stock.nPageSize = 1;
    stock.nTopMargin = 0.5;
    stock.nSideMargin = 0.1875;
    stock.nVerPitch = 1;
    stock.nHorPitch = 2.75;
    stock.nLabelHeight = 1;
    stock.nLabelWidth = 2.625;
    stock.nAcrossNum = 3;
    stock.nDownNum = 10;
    stock.nCol = 2;
    stock.nRow = 4;
    return stock;
}

class PaperDatabase : public ::testing::Test {
protected:
    // A derived fixture can pass another CREATE statement; the file holds only that table until
    // rows are inserted.
    explicit PaperDatabase(const QString& strCreate = kCreate) : m_file({strCreate}, QStringLiteral("Paper.dll"))
    {
        // A new CPaperDatabase points at the installation's Paper.dll beside the program, so every
        // test has to be turned to its own file before its first call.
        m_paper.m_strDataSource = m_file.Path();
    }

    // Goes to the file directly, so a test sees the stored cells and not what CPaperDatabase makes
    // of them. The first index is the row, the second the column.
    QList<QVariantList> Rows(const char* query) const { return m_file.Rows(QString::fromUtf8(query)); }

    // Declared before m_paper and therefore destroyed after it, so the file outlives the object
    // that uses it.
    SqliteFile m_file;
    CPaperDatabase m_paper;
};

class PaperDatabaseRows : public PaperDatabase {
protected:
    // GoogleTest builds a new fixture for each test, so changes made to these rows by one test
    // never reach another.
    void SetUp() override { m_file.Exec(kRows); }
};

TEST(PaperDatabaseSettings, TheInstallationsDatabaseBesideTheProgram)
{
    CPaperDatabase paper;
    const QString strFolder = CIniFile::GetAppDirectory();
    EXPECT_EQ(paper.m_strDataSource, strFolder + QStringLiteral("/Paper.dll"));
    EXPECT_EQ(paper.m_strProvider, "Microsoft.Jet.OLEDB.4.0");
    EXPECT_EQ(paper.m_strUserID, "Admin");
    // The build writes the password beside the program for its owner alone.
    QFile password(strFolder + QStringLiteral("/Paper.pwd"));
    ASSERT_TRUE(password.open(QIODevice::ReadOnly));
    // Only the group and other bits are kept by the mask, and none of them may be set; the owner's
    // bits are not judged.
    EXPECT_EQ(password.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(paper.m_strPassword, password.readAll().toStdString());
    // Two empty strings would pass the comparison above, so the length is checked as well.
    EXPECT_EQ(paper.m_strPassword.size(), 10u);
}

TEST_F(PaperDatabase, MissingFileLeavesEverythingAsItWas)
{
    const QString strMissing = m_file.Folder() + QStringLiteral("/Missing.dll");
    m_paper.m_strDataSource = strMissing;
    MessageRecorder recorder;
    // The two list loaders empty their output even when the database cannot be opened, so callers
    // do not go on with an old list. A stock passed to GetLabel, in contrast, keeps its values.
    std::map<int, std::string> mapLabels = {{1, "old"}};
    m_paper.LoadLabelNames(mapLabels, "", -1);
    EXPECT_TRUE(mapLabels.empty());
    std::vector<std::string> lstBrands = {"old"};
    m_paper.LoadBrands(lstBrands);
    EXPECT_TRUE(lstBrands.empty());
    CLabelStock stock = OtherStock();
    EXPECT_FALSE(m_paper.GetLabel(&stock, 3));
    EXPECT_EQ(Fields(stock), Fields(OtherStock()));
    EXPECT_FALSE(m_paper.AddLabel(&stock));
    EXPECT_FALSE(m_paper.UpdateLabel(&stock, 3));
    EXPECT_FALSE(m_paper.DeleteLabel(3));
    EXPECT_FALSE(m_paper.SetLabelPosition(2, 3, 3));
    // Opening a missing SQLite file normally creates it, so this shows that none of the calls left
    // an empty database behind.
    EXPECT_FALSE(QFile::exists(strMissing));
    EXPECT_TRUE(recorder.Boxes().empty());
}

// An empty brand and a page size of -1 each mean no filter on that column.
struct FilterCase {
    const char* brand;
    int nPageSize;
    std::map<int, std::string> labels;
};

// Prints the number of apostrophes and the length in place of the brand itself: O'Brien with page
// 1 becomes brand1_7_page1.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << "brand" << std::count(c.brand, c.brand + std::strlen(c.brand), '\'') << "_" << std::strlen(c.brand)
        << "_page" << c.nPageSize;
}

// PaperDatabaseRows already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PaperDatabaseFilters : public PaperDatabaseRows, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PaperDatabaseFilters, ListsBrandAndLabelNumberByID)
{
    // The entry under 99 must be gone afterwards, as the map is replaced and not added to.
    std::map<int, std::string> mapLabels = {{99, "old"}};
    m_paper.LoadLabelNames(mapLabels, GetParam().brand, GetParam().nPageSize);
    EXPECT_EQ(mapLabels, GetParam().labels);
}

// Both filters must hold: rows 3 and 8 have the brand O'Brien, but with page size 1 only row 8 is
// left. A NULL brand is listed as an empty one, giving "-Plain". The last two brands contain SQL
// and must be compared as ordinary text, so they match no row; pasted into the query, the first
// would match them all.
INSTANTIATE_TEST_SUITE_P(
    Filters, PaperDatabaseFilters,
    ::testing::Values(
        FilterCase{"", -1, {{3, "O'Brien-L7160"}, {5, "Letter-5160"}, {8, "O'Brien-J8160"}, {9, "-Plain"}}},
        FilterCase{"", 9, {{3, "O'Brien-L7160"}, {9, "-Plain"}}}, FilterCase{"", 2, {}},
        FilterCase{"O'Brien", -1, {{3, "O'Brien-L7160"}, {8, "O'Brien-J8160"}}},
        FilterCase{"O'Brien", 1, {{8, "O'Brien-J8160"}}}, FilterCase{"Letter", 9, {}},
        FilterCase{"x' OR '1'='1", -1, {}}, FilterCase{"'); DELETE FROM MailingLabelDetails; --", 9, {}}));

TEST_F(PaperDatabaseRows, HostileBrandChangesNothing)
{
    std::map<int, std::string> mapLabels;
    m_paper.LoadLabelNames(mapLabels, "'); DROP TABLE MailingLabelDetails; --", -1);
    // All four rows of kRows are still there; after a DROP there would be no table to count.
    EXPECT_EQ(Rows("SELECT count(*) FROM MailingLabelDetails")[0][0].toInt(), 4);
}

TEST_F(PaperDatabaseRows, EachBrandOnce)
{
    std::vector<std::string> lstBrands = {"old"};
    m_paper.LoadBrands(lstBrands);
    // The order of the brands is not part of what is tested, so they are sorted first. The NULL
    // brand of row 9 appears as an empty text, and O'Brien once for its two rows.
    std::sort(lstBrands.begin(), lstBrands.end());
    EXPECT_EQ(lstBrands, (std::vector<std::string>{"", "Letter", "O'Brien"}));
}

TEST_F(PaperDatabaseRows, GetLabelFillsEveryField)
{
    CLabelStock stock;
    EXPECT_TRUE(m_paper.GetLabel(&stock, 3));
    // The row was stored with Row 2 and Col 1, while the tuple ends with the column and then the
    // row: 1, 2.
    EXPECT_EQ(Fields(stock), std::tuple(std::string("L7160"), std::string("O'Brien"), std::string("Address"),
                                        std::string("A4"), 9, 0.6, 0.28, 1.5, 2.6, 1.5, 2.5, 3, 7, 1, 2));
    // NULL texts read as empty texts.
    EXPECT_TRUE(m_paper.GetLabel(&stock, 9));
    // The stock still held O'Brien from the read before, so the NULL has overwritten it and was
    // not skipped.
    EXPECT_EQ(stock.strBrand, "");
    EXPECT_EQ(stock.strLabelName, "Plain");
}

TEST_F(PaperDatabaseRows, GetLabelOfAMissingRowTouchesNothing)
{
    CLabelStock stock;
    EXPECT_FALSE(m_paper.GetLabel(&stock, 4));
    EXPECT_EQ(Fields(stock), Fields(CLabelStock()));
    // Tried again with a record that is not the built-in one, since a reset to the defaults would
    // go unnoticed above.
    CLabelStock other = OtherStock();
    EXPECT_FALSE(m_paper.GetLabel(&other, -1));
    EXPECT_EQ(Fields(other), Fields(OtherStock()));
}

class PaperDatabaseWithoutPosition : public PaperDatabase {
protected:
    PaperDatabaseWithoutPosition() : PaperDatabase(kCreateWithoutPosition) {}
};

TEST_F(PaperDatabaseWithoutPosition, PositionReadsAsTheFirstLabel)
{
    m_file.Exec({QStringLiteral("INSERT INTO MailingLabelDetails VALUES (1, 'L7160', 'A', 'Address', 'A4', 9, 0.6, "
                                "0.28, 1.5, 2.6, 1.5, 2.5, 3, 7)")});
    CLabelStock stock;
    EXPECT_TRUE(m_paper.GetLabel(&stock, 1));
    // A fresh stock has 0 for both, so the 1 was set by the read, in place of the absent columns.
    EXPECT_EQ(stock.nRow, 1);
    EXPECT_EQ(stock.nCol, 1);
    EXPECT_EQ(stock.nDownNum, 7);
    // Adding writes the columns the table has.
    CLabelStock other = OtherStock();
    EXPECT_TRUE(m_paper.AddLabel(&other));
    EXPECT_EQ(Rows("SELECT count(*) FROM MailingLabelDetails")[0][0].toInt(), 2);
}

TEST_F(PaperDatabase, AddIntoAnEmptyTable)
{
    CLabelStock stock = OtherStock();
    EXPECT_TRUE(m_paper.AddLabel(&stock));
    std::map<int, std::string> mapLabels;
    m_paper.LoadLabelNames(mapLabels, "", -1);
    // The first row of an empty table gets ID 1, and the list joins brand and label number with a
    // hyphen.
    EXPECT_EQ(mapLabels, (std::map<int, std::string>{{1, "It's \xAE-30 per sheet"}}));
    CLabelStock read;
    EXPECT_TRUE(m_paper.GetLabel(&read, 1));
    EXPECT_EQ(Fields(read), Fields(OtherStock()));
}

TEST_F(PaperDatabaseRows, AddAfterTheLastRow)
{
    CLabelStock stock = OtherStock();
    // Type is emptied to see how it is stored. The new row gets ID 10, one past the highest; the
    // gaps are not filled.
    stock.strType = "";
    EXPECT_TRUE(m_paper.AddLabel(&stock));
    // An empty text is stored as NULL.
    EXPECT_EQ(Rows("SELECT ID, Type IS NULL FROM MailingLabelDetails WHERE ID > 9"), (QList<QVariantList>{{10, 1}}));
}

TEST_F(PaperDatabaseRows, UpdateRewritesTheRow)
{
    CLabelStock stock = OtherStock();
    EXPECT_TRUE(m_paper.UpdateLabel(&stock, 5));
    CLabelStock read;
    EXPECT_TRUE(m_paper.GetLabel(&read, 5));
    EXPECT_EQ(Fields(read), Fields(OtherStock()));
    // Taken after the first update, so the failed one that follows must neither change a row nor
    // add one for ID 6.
    const QList<QVariantList> before = Rows("SELECT * FROM MailingLabelDetails ORDER BY ID");
    EXPECT_FALSE(m_paper.UpdateLabel(&stock, 6));
    EXPECT_EQ(Rows("SELECT * FROM MailingLabelDetails ORDER BY ID"), before);
}

TEST_F(PaperDatabaseRows, DeleteRemovesExactlyThatRow)
{
    // ID 4 does not exist: the call reports failure and every row stays.
    EXPECT_FALSE(m_paper.DeleteLabel(4));
    EXPECT_EQ(Rows("SELECT ID FROM MailingLabelDetails ORDER BY ID"), (QList<QVariantList>{{3}, {5}, {8}, {9}}));
    EXPECT_TRUE(m_paper.DeleteLabel(5));
    EXPECT_EQ(Rows("SELECT ID FROM MailingLabelDetails ORDER BY ID"), (QList<QVariantList>{{3}, {8}, {9}}));
}

TEST_F(PaperDatabaseRows, SetLabelPositionStoresRowAndColumnOnly)
{
    QList<QVariantList> expected = Rows("SELECT * FROM MailingLabelDetails ORDER BY ID");
    // The arguments are row, column and ID. ID 8 is the third row in ID order, hence expected[2];
    // its stored position 4, 2 becomes 2, 3, and every other cell in the table must stay equal.
    EXPECT_TRUE(m_paper.SetLabelPosition(2, 3, 8));
    expected[2][14] = 2;
    expected[2][15] = 3;
    EXPECT_EQ(Rows("SELECT * FROM MailingLabelDetails ORDER BY ID"), expected);
    EXPECT_FALSE(m_paper.SetLabelPosition(2, 3, 4));
    EXPECT_EQ(Rows("SELECT * FROM MailingLabelDetails ORDER BY ID"), expected);
}

} // namespace

namespace {

// Rows as a hand edit or a damaged file may leave them: lengths beyond any sheet, counts beyond any grid.
class PaperDatabaseDamagedRows : public PaperDatabase {
protected:
    // Row 381 has one bad value, a top margin of 1e300. Row 382 has pitches and label sizes under
    // 0.01 inch and 100000 labels each way, where 1000 is the most allowed.
    void SetUp() override
    {
        m_file.Exec({QStringLiteral("INSERT INTO MailingLabelDetails VALUES (381, 'Damaged', 'Aone', 'Address', 'A4', "
                                    "9, 1e300, 0.79, 1.67, 3.55, 1.67, 3.55, 2, 6, 2, 1)"),
                     QStringLiteral("INSERT INTO MailingLabelDetails VALUES (382, 'Grid', 'Aone', 'Address', 'A4', 9, "
                                    "0.65, 0.79, 0.0001, 0.0001, 0.0001, 0.0001, 100000, 100000, 1, 1)")});
    }
};

} // namespace

// The sheet's read of a damaged row gives the built-in stock (with the row's single-label position) and
// tells of it once; the label-stock dialogs' read shows the row as it is, so that it can be mended.
TEST_F(PaperDatabaseDamagedRows, TheSheetGetsTheBuiltInStockAndTheDialogsTheRow)
{
    MessageRecorder messages;
    for (int i = 0; i < 2; ++i) {
        CLabelStock stock = OtherStock();
        // TRUE says that the row was found, even though its contents were replaced.
        EXPECT_TRUE(m_paper.GetSheetLabel(&stock, 381));
        CLabelStock expected;
        expected.nRow = 2;
        expected.nCol = 1;
        EXPECT_EQ(Fields(stock), Fields(expected));
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Boxes()[0].strText.find("\"Aone-Damaged\" in row 381 of the label-stock database Paper.dll"),
              std::string::npos)
        << messages.Boxes()[0].strText;

    CLabelStock grid;
    // A different row has a message of its own; 2 across is the built-in count in place of 100000.
    EXPECT_TRUE(m_paper.GetSheetLabel(&grid, 382));
    EXPECT_EQ(grid.nAcrossNum, 2);
    EXPECT_EQ(messages.Boxes().size(), 2u);

    CLabelStock row;
    EXPECT_TRUE(m_paper.GetLabel(&row, 382));
    EXPECT_EQ(row.nAcrossNum, 100000);
    EXPECT_EQ(row.nVerPitch, 0.0001);
    CLabelStock missing = OtherStock();
    EXPECT_FALSE(m_paper.GetSheetLabel(&missing, 4));
    EXPECT_EQ(Fields(missing), Fields(OtherStock()));
    // Neither the plain read of the damaged row nor the search for a missing one has added a
    // message.
    EXPECT_EQ(messages.Boxes().size(), 2u);
}
