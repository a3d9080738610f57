// "Paper Setting" driven as a user drives it, over a copy of Paper.dll: the lists, the panel, the
// single-label position, and Add New, Details and Delete.
#include "dialog/paperaddnew.h"
#include "dialog/paperdetails.h"
#include "dialog/papersetup.h"
#include "framework/framewnd.h"
#include "mainfrm.h"
#include "resource.h"

#include "paperdialogs.h"
#include "support/messagerecorder.h"
#include "support/tempinidir.h"
#include "support/whenmodal.h"

#include <QAction>
#include <QGroupBox>

#include <functional>

namespace {

// The fixture is built anew for each test, so rows replaced or deleted in one test are back for
// the next. A test that doesn't call ReplaceRows works on the catalogue as copied.
class PaperSetupDialog : public ::testing::Test {
protected:
    void SetUp() override { LoadProgramResources(); }

    // Returns what DoModal returned, IDOK or IDCANCEL. act runs inside the modal loop and has to
    // close the dialog itself, or the call doesn't come back. The dialog needs no fields set
    // beforehand, hence the empty prepare step.
    int Run(const std::function<void(CPaperSetup*)>& act)
    {
        return RunOver<CPaperSetup>(m_paper, [](CPaperSetup&) {}, act);
    }

    // Row comes first, then column: {3, 10} is row 3, column 10. An ID that is no longer in the
    // table gives an empty list, which is how a test sees that the stock was deleted.
    QVariantList Position(int nID) const
    {
        const auto rows = m_paper.Rows(QStringLiteral("SELECT \"Row\", \"Col\" FROM MailingLabelDetails WHERE ID = %1").arg(nID));
        return rows.isEmpty() ? QVariantList() : rows.front();
    }

    TempIniDirectory m_ini;
    PaperCopy m_paper;
};

QString Panel(const CPaperSetup* p, int nID) { return Control<QLabel>(p, nID)->text(); }

// The panel's ids are consecutive, so the loop yields type, width, height, across, down, labels
// per sheet and page size, in that order. Expected lists must follow it.
QStringList PanelTexts(const CPaperSetup* p)
{
    QStringList texts;
    for (int nID = 1043; nID <= 1049; ++nID)
        texts << Panel(p, nID);
    return texts;
}

QListWidget* Labels(const CPaperSetup* p) { return Control<QListWidget>(p, 1039); }

// nLine counts from 0. The click goes to the viewport because visualItemRect gives its rectangle
// in viewport coordinates.
void ClickLine(CPaperSetup* p, int nLine)
{
    QListWidget* pList = Labels(p);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pList->item(nLine)).center());
}

// Keeps the order given, so a caller can spell out a list sorted as text, such as 1, 10, 2.
QStringList Numbers(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts;
}

// With no row to select, the panel falls back to the built-in stock. OK still closes the dialog
// with IDOK, but must not insert that stock into the table.
TEST_F(PaperSetupDialog, EmptyTableShowsTheBuiltInStockWithDeleteAndDetailsDisabled)
{
    m_paper.ReplaceRows({});
    UnitOption unit(TRUE);
    const int nResult = Run([](CPaperSetup* p) {
        EXPECT_EQ(Control<QComboBox>(p, 1038)->count(), 0);
        EXPECT_EQ(Labels(p)->count(), 0);
        EXPECT_FALSE(Control<QPushButton>(p, 1036)->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(p, 1037)->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(p, 1035)->isEnabled());
        // The built-in stock: Aone 28171, 2 x 6 labels of 3.55 x 1.67 inches on A4.
        EXPECT_EQ(PanelTexts(p), QStringList({"Address", "3.55 Inches", "1.67 Inches", "2", "6", "12",
                                              "A4 210 x 297 mm"}));
        // The column list runs to the across count and the row list to the down count, so 2 x 6
        // labels give two and six entries.
        EXPECT_EQ(ItemTexts(Control<QComboBox>(p, 1027)), Numbers({1, 2}));
        EXPECT_EQ(ItemTexts(Control<QComboBox>(p, 1028)), Numbers({1, 2, 3, 4, 5, 6}));
        Click(p, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(m_paper.Rows(QStringLiteral("SELECT * FROM MailingLabelDetails")).isEmpty());
}

// Sorted as text, "10" comes before "2", so an entry's index says nothing about its number: 10 is
// at index 1 and 2 at index 4. Selecting or storing by index would give the wrong position.
TEST_F(PaperSetupDialog, TwelveAcrossListsColumnsInTextOrderAndStoresTheChosenOnes)
{
    m_paper.ReplaceRows({LabelRow(7, "Twelve", "Mini", 1, 0.5, 0.25, 1, 0.65, 1, 0.6, 12, 10, 3, 10)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        QComboBox* pCol = Control<QComboBox>(p, 1027);
        QComboBox* pRow = Control<QComboBox>(p, 1028);
        EXPECT_EQ(ItemTexts(pCol), Numbers({1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(pCol->currentText(), QStringLiteral("10"));
        EXPECT_EQ(ItemTexts(pRow), Numbers({1, 10, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(pRow->currentText(), QStringLiteral("3"));
        EXPECT_EQ(Panel(p, 1048), QStringLiteral("120"));
        Click(p, IDOK);
    });
    // OK without a change writes back the position that was read.
    EXPECT_EQ(Position(7), QVariantList({3, 10}));

    // A position chosen with the keys is what OK stores.
    Run([](CPaperSetup* p) {
        // This run starts from the 3/10 just stored. In list order, 12 is two lines below 10, and
        // row 1 is three lines above row 3.
        ChooseWithKeys(Control<QComboBox>(p, 1027), QStringLiteral("12"));
        ChooseWithKeys(Control<QComboBox>(p, 1028), QStringLiteral("1"));
        Click(p, IDOK);
    });
    EXPECT_EQ(Position(7), QVariantList({1, 12}));
}

// 100000 x 100000 is 10000000000, past the 2147483647 a 32-bit int can hold, so the product needs
// a wider type. The position list stops at 32767 entries while the panel still shows the full
// count.
TEST_F(PaperSetupDialog, CountsOfAHandEditedRowBeyondIntAndBeyondTheLists)
{
    m_paper.ReplaceRows({LabelRow(1, "Huge", "X", 1, 0, 0, 0.0001, 0.0001, 0.0001, 0.0001, 100000, 100000, 1, 1)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("100000"));
        EXPECT_EQ(Panel(p, 1048), QStringLiteral("10000000000"));
        EXPECT_EQ(Control<QComboBox>(p, 1027)->count(), 32767);
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("1"));
        Click(p, IDCANCEL);
    });
}

TEST_F(PaperSetupDialog, LengthsInTheDisplayUnitCutAfterTwoDecimals)
{
    m_paper.ReplaceRows({LabelRow(3, "Wide", "Mini", 9, 0.65, 0.79, 1.67, 3.55, 1.67, 3.55, 2, 6, 1, 1)});
    {
        // Lives only in this block, so the previous option is restored before the one for inches
        // is installed below.
        UnitOption unit(FALSE);
        // 3.55 x 2.54 x 1000 = 9017 hundredths of a millimetre; 1.67 inches are 4241.
        Run([](CPaperSetup* p) {
            // 9017 is cut to 9.01; rounding would show 9.02.
            EXPECT_EQ(Panel(p, 1044), QStringLiteral("9.01 cm"));
            EXPECT_EQ(Panel(p, 1045), QStringLiteral("4.24 cm"));
            Click(p, IDCANCEL);
        });
    }
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        EXPECT_EQ(Panel(p, 1044), QStringLiteral("3.55 Inches"));
        EXPECT_EQ(Panel(p, 1049), QStringLiteral("A4 210 x 297 mm"));
        Click(p, IDCANCEL);
    });
}

// The quote in O'Brien would end an SQL string early if the brand went into the query unescaped.
// The filters must find its rows, and no message box may appear on the way.
TEST_F(PaperSetupDialog, ProductAndPageSizeChooseTheLinesAlsoForABrandWithAQuote)
{
    m_paper.ReplaceRows({LabelRow(1, "L1", "O'Brien", 1, 0.5, 0.2, 1, 2, 1, 2, 3, 10, 1, 1),
                         LabelRow(2, "A1", "O'Brien", 9, 0.5, 0.2, 1, 2, 1, 2, 3, 10, 1, 1),
                         LabelRow(3, "L2", "Other", 1, 0.5, 0.2, 1, 2, 1, 2, 3, 10, 1, 1)});
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    Run([](CPaperSetup* p) {
        QComboBox* pProduct = Control<QComboBox>(p, 1038);
        QComboBox* pPageSize = Control<QComboBox>(p, 1034);
        EXPECT_EQ(ItemTexts(pProduct), QStringList({"O'Brien", "Other"}));
        EXPECT_EQ(pPageSize->currentText(), QStringLiteral("*All Page Size*"));
        // The item carries the page size number that the PageSize column holds, 9 for A4, so
        // filtering need not depend on the name shown.
        EXPECT_EQ(pPageSize->itemData(pPageSize->findText("A4 210 x 297 mm")).toInt(), 9);
        // Lines are ordered by text, not by ID: A1 is row 2 and still comes before L1, row 1.
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"O'Brien-A1", "O'Brien-L1"}));
        EXPECT_EQ(Labels(p)->currentRow(), 0);

        ChooseWithKeys(pPageSize, QStringLiteral("Letter 8 1/2 x 11 in"));
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"O'Brien-L1"}));
        ChooseWithKeys(pProduct, QStringLiteral("Other"));
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"Other-L2"}));
        // A page size without stocks of the brand: nothing to delete or show.
        ChooseWithKeys(pPageSize, QStringLiteral("A4 210 x 297 mm"));
        EXPECT_EQ(Labels(p)->count(), 0);
        EXPECT_FALSE(Control<QPushButton>(p, 1036)->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(p, 1037)->isEnabled());
        EXPECT_EQ(Panel(p, 1043), QStringLiteral("Address"));
        // 6 is the built-in stock's down count. The rows of this table all have 10, so a panel
        // left over from the previous selection would fail here.
        EXPECT_EQ(Panel(p, 1047), QStringLiteral("6"));
        Click(p, IDCANCEL);
    });
    EXPECT_TRUE(recorder.Boxes().empty());
}

// Both lines read the same, so only the row ID behind each line tells them apart. Details and
// Delete must go by that ID and not by the text.
TEST_F(PaperSetupDialog, TwoStocksOfOneBrandAndNameKeepTheirOwnRows)
{
    m_paper.ReplaceRows({LabelRow(4, "Same", "Twin", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 10, 1, 1),
                         LabelRow(6, "Same", "Twin", 1, 0.5, 0.2, 1, 2, 1, 2, 4, 5, 1, 1)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        ASSERT_EQ(ItemTexts(Labels(p)), QStringList({"Twin-Same", "Twin-Same"}));
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("2"));
        ClickLine(p, 1);
        // The across count is what distinguishes the two: 2 x 10 and 4 x 5 both make 20 per sheet.
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("4"));
        EXPECT_EQ(Panel(p, 1048), QStringLiteral("20"));
        // Details shows the row of the line chosen.
        WhenModal<CPaperDetails>([](CPaperDetails* d) {
            EXPECT_EQ(Control<QLineEdit>(d, 1057)->text(), QStringLiteral("5"));
            Click(d, IDCANCEL);
        });
        // Returns only once Details has closed, so its handler has to be registered before this
        // click.
        Click(p, 1037);
        Click(p, 1036);
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"Twin-Same"}));
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("2"));
        Click(p, IDCANCEL);
    });
    // Row 6, the line clicked, is gone and row 4 stays; deleting by brand and name would have
    // removed both.
    EXPECT_EQ(m_paper.Rows(QStringLiteral("SELECT ID FROM MailingLabelDetails")), QList<QVariantList>({{4}}));
}

// One settings file and one answer, with what must follow. Where bAsked is false, nAnswer plays no
// part.
struct DeleteCase {
    const char* name;
    const char* ini; // the settings file
    int nAnswer;     // to the question, when it is asked
    bool bAsked;
    bool bDeleted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class PaperSetupDelete : public PaperSetupDialog, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PaperSetupDelete, CheckDelAsksFirst)
{
    const DeleteCase& c = GetParam();
    // Written before the dialog runs, so that the setting is in place when Delete is clicked.
    m_ini.WriteIni(c.ini);
    m_paper.ReplaceRows({LabelRow(2, "Only", "Solo", 1, 0.5, 0.2, 1, 2, 1, 2, 3, 10, 1, 1)});
    UnitOption unit(TRUE);
    MessageRecorder recorder(c.nAnswer);
    // The dialog is left with Cancel on purpose: a deletion takes effect at once and isn't undone
    // by it.
    Run([](CPaperSetup* p) {
        Click(p, 1036);
        Click(p, IDCANCEL);
    });
    ASSERT_EQ(recorder.Boxes().size(), c.bAsked ? 1u : 0u);
    if (c.bAsked) {
        EXPECT_EQ(recorder.Boxes()[0].strText, "Do you sure delete this Paper?");
        EXPECT_EQ(recorder.Boxes()[0].strCaption, "Pelmora");
        // The low four bits of the message box type hold the button set; the mask drops icon and
        // other flags.
        EXPECT_EQ(recorder.Boxes()[0].nType & 0x0F, MB_YESNO);
    }
    EXPECT_EQ(m_paper.Rows(QStringLiteral("SELECT ID FROM MailingLabelDetails")).size(), c.bDeleted ? 0 : 1);
}

// Without the file the outcome is the same as with CheckDel=0: no question, row deleted. The names
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Settings, PaperSetupDelete,
                         ::testing::Values(DeleteCase{"NoSettingsFile", "", IDYES, false, true},
                                           DeleteCase{"CheckDel0", "[Options]\nCheckDel=0\n", IDYES, false, true},
                                           DeleteCase{"CheckDel1No", "[Options]\nCheckDel=1\n", IDNO, true, false},
                                           DeleteCase{"CheckDel1Yes", "[Options]\nCheckDel=1\n", IDYES, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two stocks differ in counts and position, so anything kept from the deleted one shows up: B
// stands at row 5, column 4, which A's 2 x 2 sheet doesn't have. The OK that follows must write
// A's own 2/2.
TEST_F(PaperSetupDialog, DeleteThenOkKeepsThePositionOfTheStockSelectedInstead)
{
    m_paper.ReplaceRows({LabelRow(1, "A", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 2, 2),
                         LabelRow(2, "B", "X", 1, 0.5, 0.2, 1, 1.5, 1, 1.5, 5, 5, 5, 4)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        ClickLine(p, 1);
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("4"));
        Click(p, 1036);
        // The line before the deleted one, with its own panel and position.
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"X-A"}));
        EXPECT_EQ(Labels(p)->currentRow(), 0);
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("2"));
        EXPECT_EQ(ItemTexts(Control<QComboBox>(p, 1027)), Numbers({1, 2}));
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("2"));
        Click(p, IDOK);
    });
    EXPECT_EQ(Position(1), QVariantList({2, 2}));
    EXPECT_TRUE(Position(2).isEmpty());
}

// There is no line before the first, so the selection stays at index 0, where B has moved up.
TEST_F(PaperSetupDialog, DeletingTheFirstLineSelectsTheNextOne)
{
    m_paper.ReplaceRows({LabelRow(1, "A", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1),
                         LabelRow(2, "B", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 3, 2, 1, 3),
                         LabelRow(3, "C", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 4, 2, 1, 1)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        Click(p, 1036);
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"X-B", "X-C"}));
        EXPECT_EQ(Labels(p)->currentRow(), 0);
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("3"));
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("3"));
        // Two more deletions empty the list; the panel then shows the built-in stock's 2 x 6 = 12.
        Click(p, 1036);
        Click(p, 1036);
        EXPECT_EQ(Labels(p)->count(), 0);
        EXPECT_FALSE(Control<QPushButton>(p, 1036)->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(p, 1037)->isEnabled());
        EXPECT_EQ(Panel(p, 1048), QStringLiteral("12"));
        Click(p, IDOK);
    });
    EXPECT_TRUE(m_paper.Rows(QStringLiteral("SELECT * FROM MailingLabelDetails")).isEmpty());
}

// The stored position is row 2, column 3, and column 3 disappears when across goes from 3 to 2.
// Details writes the row back with position 1/1, so Paper Setting must reread it; otherwise its OK
// would store the old position again.
TEST_F(PaperSetupDialog, DetailsReducingAcrossRefillsPanelAndPositionBeforeOk)
{
    m_paper.ReplaceRows({LabelRow(1, "First", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1),
                         LabelRow(5, "Three", "X", 1, 0.5, 0.2, 1, 2.5, 0.9, 2.4, 3, 4, 2, 3)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        ClickLine(p, 1);
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("3"));
        WhenModal<CPaperDetails>([](CPaperDetails* d) {
            // The label's own size, not its pitches.
            EXPECT_EQ(Control<QLineEdit>(d, 1054)->text(), QStringLiteral("0.9"));
            EXPECT_EQ(Control<QLineEdit>(d, 1055)->text(), QStringLiteral("2.4"));
            EXPECT_EQ(Control<QLineEdit>(d, 1056)->text(), QStringLiteral("3"));
            TypeInto(d, 1056, QStringLiteral("2"));
            ClickOkToClose(d);
        });
        Click(p, 1037);
        EXPECT_EQ(Labels(p)->currentItem()->text(), QStringLiteral("X-Three"));
        EXPECT_EQ(Panel(p, 1046), QStringLiteral("2"));
        // 2 across x 4 down, where it was 3 x 4 = 12.
        EXPECT_EQ(Panel(p, 1048), QStringLiteral("8"));
        EXPECT_EQ(ItemTexts(Control<QComboBox>(p, 1027)), Numbers({1, 2}));
        EXPECT_EQ(Control<QComboBox>(p, 1027)->currentText(), QStringLiteral("1"));
        EXPECT_EQ(Control<QComboBox>(p, 1028)->currentText(), QStringLiteral("1"));
        Click(p, IDOK);
    });
    // Only the across count and the position have changed. Pitches 2.5 and 1.0 stay apart from
    // sizes 2.4 and 0.9.
    EXPECT_EQ(m_paper.Rows(QStringLiteral("SELECT NumberAcross, HorizontalPitch, width, VerticalPitch, height, \"Row\", "
                                          "\"Col\" FROM MailingLabelDetails WHERE ID = 5")),
              QList<QVariantList>({{2, 2.5, 2.4, 1.0, 0.9, 1, 1}}));
}

TEST_F(PaperSetupDialog, AddNewWithTheProductsBrandListsTheNewStock)
{
    m_paper.ReplaceRows({LabelRow(1, "Old", "Letter", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1),
                         LabelRow(2, "Other", "Zeta", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1)});
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        ChooseWithKeys(Control<QComboBox>(p, 1038), QStringLiteral("Zeta"));
        WhenModal<CPaperAddnew>([](CPaperAddnew* a) {
            EXPECT_EQ(Control<QComboBox>(a, 1060)->currentText(), QStringLiteral("Zeta"));
            TypeInto(a, 1061, QStringLiteral("New"));
            TypeInto(a, 1064, QStringLiteral("1"));
            TypeInto(a, 1065, QStringLiteral("2"));
            ClickOkToClose(a);
        });
        Click(p, 1035);
        // The list is refilled while the dialog is still open, and the new stock takes its place
        // by name, ahead of the older one.
        EXPECT_EQ(ItemTexts(Labels(p)), QStringList({"Zeta-New", "Zeta-Other"}));
        Click(p, IDCANCEL);
    });
}

TEST_F(PaperSetupDialog, EscapeClosesWithoutStoringThePosition)
{
    m_paper.ReplaceRows({LabelRow(1, "A", "X", 1, 0.5, 0.2, 1, 2, 1, 2, 3, 3, 2, 2)});
    UnitOption unit(TRUE);
    const int nResult = Run([](CPaperSetup* p) {
        Activate(p);
        // The column goes from 2 to 3 before Escape, so finding 2/2 in the table afterwards shows
        // that the choice was dropped.
        ChooseWithKeys(Control<QComboBox>(p, 1027), QStringLiteral("3"));
        QTest::keyClick(p->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Position(1), QVariantList({2, 2}));
}

// Uses the copied catalogue rather than its own rows: with an empty list, Delete and Details are
// disabled and Tab would skip them.
TEST_F(PaperSetupDialog, ItsTextsAndControlsInTabOrder)
{
    UnitOption unit(TRUE);
    Run([](CPaperSetup* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Paper Setting"));
        QStringList titles;
        for (QGroupBox* pBox : p->findChildren<QGroupBox*>())
            titles << pBox->title();
        // Sorted because findChildren follows the order of the object tree, which isn't what is
        // being checked.
        titles.sort();
        EXPECT_EQ(titles, QStringList({"Label Infomation", "Paper Select", "Single Label Position"}));
        QStringList captions;
        // Labels with an id of their own are the panel's values and change with the stock; id 0
        // leaves the fixed captions.
        for (QLabel* pLabel : p->findChildren<QLabel*>())
            if (AfxControlId(pLabel) == 0)
                captions << pLabel->text().remove(u'&');
        captions.sort();
        EXPECT_EQ(captions, QStringList({"Acoress Count:", "Col", "Down Count:", "Height:", "Num Per Sheet:",
                                         "Page Size", "Page Size:", "Product ", "Row", "Type:", "Width:"}));
        EXPECT_EQ(Control<QPushButton>(p, 1035)->text().remove(u'&'), QStringLiteral("Add New..."));
        EXPECT_EQ(Control<QPushButton>(p, 1036)->text().remove(u'&'), QStringLiteral("Delete"));
        EXPECT_EQ(Control<QPushButton>(p, 1037)->text().remove(u'&'), QStringLiteral("Details..."));

        // QApplication::focusWidget is null unless a window of the program is active.
        Activate(p);
        std::vector<int> order;
        p->GetDlgItem(1038)->setFocus();
        // Each control is noted before Tab leaves it, so the first entry is the product list
        // focused above. The last two, 1 and 2, are IDOK and IDCANCEL.
        for (int i = 0; i < 10; ++i) {
            QWidget* pFocus = QApplication::focusWidget();
            order.push_back(AfxControlId(pFocus));
            QTest::keyClick(pFocus, Qt::Key_Tab);
        }
        EXPECT_EQ(order, (std::vector<int>{1038, 1034, 1039, 1035, 1036, 1037, 1027, 1028, 1, 2}));
        Click(p, IDCANCEL);
    });
}

TEST(PaperSetupCommand, ToolsPageSettingOpensTheDialog)
{
    LoadProgramResources();
    TempIniDirectory ini;
    CMainFrame frame;
    // Stays false if the dialog never opens, so the check after the trigger catches that too.
    bool bOpened = false;
    WhenModal<CPaperSetup>([&](CPaperSetup* p) {
        bOpened = p->windowTitle() == QStringLiteral("Paper Setting") && p->parentWidget() == &frame;
        QTest::keyClick(p, Qt::Key_Escape);
    });
    // Blocks until the dialog is closed, which the handler above does with Escape.
    frame.GetCommandAction(ID_TOOLS_PAGE_SETTING)->trigger();
    EXPECT_TRUE(bOpened);
}

} // namespace
