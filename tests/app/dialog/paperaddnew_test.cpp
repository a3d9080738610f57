// "New Page" driven as a user drives it, over a copy of Paper.dll: what it starts with, what OK refuses
// and with which message, and the row it adds.
#include "dialog/paperaddnew.h"
#include "resource.h"

#include "paperdialogs.h"
#include "support/messagerecorder.h"
#include "support/whenmodal.h"

#include <QPixmap>

#include <cmath>
#include <functional>

namespace {

// What a user types, in the order of the form; an empty text leaves a field as it is.
struct Entries {
    // Cases fill these by position: {"N", "0.5", "0.2", "1", "2", "10", "3"} means top 0.5, side
    // 0.2, height 1, width 2, 10 down and 3 across. Height comes before width and down before
    // across.
    QString strName;
    QString strTop;
    QString strSide;
    QString strHeight;
    QString strWidth;
    QString strDown;
    QString strAcross;
    // The last two have defaults, so a case can stop after the count across and get no type on a
    // Letter page.
    QString strType = {};
    QString strPageSize = QStringLiteral("Letter 8 1/2 x 11 in");
};

// Types into the fields in form order and then picks the page size, which is done for every entry
// because the list starts on its first item and not on the wanted one.
void Enter(CPaperAddnew* p, const Entries& e)
{
    // The control numbers do not follow the form here: 1067 is the count down and 1066 the count
    // across.
    const std::pair<int, const QString*> fields[] = {{1061, &e.strName},  {1062, &e.strTop},    {1063, &e.strSide},
                                                     {1064, &e.strHeight}, {1065, &e.strWidth}, {1067, &e.strDown},
                                                     {1066, &e.strAcross}, {1068, &e.strType}};
    for (const auto& [nID, pText] : fields)
        if (!pText->isEmpty())
            TypeInto(p, nID, *pText);
    ChooseWithKeys(Control<QComboBox>(p, 1069), e.strPageSize);
}

// Each test gets a fixture of its own and with it a fresh catalogue copy, so rows added by one
// test are not seen by the next.
class NewPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadProgramResources();
        // Two rows with the IDs 1 and 2 and one brand each. NewRows counts on these IDs, and the
        // brand list is expected to hold just these two names.
        m_paper.ReplaceRows({LabelRow(1, "Old", "Letter", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1),
                             LabelRow(2, "Older", "Aone", 9, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1)});
    }

    // Opens the dialog over the copy with the brand set beforehand, lets act play the user and
    // returns the dialog's result. act has to close the dialog.
    int Run(const std::function<void(CPaperAddnew*)>& act, const std::string& strBrand = "Letter")
    {
        return RunOver<CPaperAddnew>(m_paper, [&](CPaperAddnew& dlg) { dlg.m_strBrand = strBrand; }, act);
    }

    // Whatever has an ID above the two rows of SetUp was added by the dialog.
    QList<QVariantList> NewRows() const { return m_paper.Rows(kStockColumns + QStringLiteral("ID > 2")); }

    PaperCopy m_paper;
};

TEST_F(NewPage, StartsEmptyWithUnitCaptionsBrandsAndPageSizes)
{
    for (BOOL bInch : {TRUE, FALSE}) {
        // Set before the dialog opens, since the captions checked below must follow it.
        UnitOption unit(bInch);
        Run([bInch](CPaperAddnew* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("New Page"));
            for (int nID : {1075, 1076, 1077, 1078})
                EXPECT_EQ(Control<QLabel>(p, nID)->text(), bInch ? QStringLiteral("Inches") : QStringLiteral("cm"));
            QStringList values;
            // In the order of the control numbers, so the two "1" entries are the counts across
            // and down; the lengths start at 0 and the texts empty.
            for (int nID : {1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068})
                values << Control<QLineEdit>(p, nID)->text();
            EXPECT_EQ(values, QStringList({"", "0", "0", "0", "0", "1", "1", ""}));
            QComboBox* pBrand = Control<QComboBox>(p, 1060);
            EXPECT_FALSE(pBrand->isEditable());
            // The list is sorted: "Aone" comes first although its row is the second in the
            // catalogue.
            EXPECT_EQ(ItemTexts(pBrand), QStringList({"Aone", "Letter"}));
            EXPECT_EQ(pBrand->currentText(), QStringLiteral("Letter"));
            QComboBox* pPageSize = Control<QComboBox>(p, 1069);
            EXPECT_EQ(pPageSize->count(), 108);
            EXPECT_EQ(pPageSize->currentIndex(), 0);
            // An item carries the Windows paper number as its data, which is 20 for Envelope #10,
            // so the number need not match the item's position.
            EXPECT_EQ(pPageSize->itemData(pPageSize->findText("Envelope #10 4 1/8 x 9 1/2")).toInt(), 20);
            const QPixmap picture = p->findChild<QLabel*>(QStringLiteral("picture"))->pixmap();
            EXPECT_FALSE(picture.isNull());
            Click(p, IDCANCEL);
        });
    }
    // A brand the list does not hold selects the first.
    UnitOption unit(TRUE);
    Run([](CPaperAddnew* p) {
        EXPECT_EQ(Control<QComboBox>(p, 1060)->currentText(), QStringLiteral("Aone"));
        Click(p, IDCANCEL);
    }, "Nobody");
    // Covers all three runs above: opening and cancelling adds nothing.
    EXPECT_TRUE(NewRows().isEmpty());
}

TEST_F(NewPage, TooWideForLetterIsRefusedAndAnExactFitIsAdded)
{
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    const int nResult = Run([&](CPaperAddnew* p) {
        // 2 x 4.25 + 0.1 = 8.6 inches on a page 8.5 inches wide.
        Enter(p, {"Two wide", "0.5", "0.1", "1", "4.25", "10", "2", "Address"});
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        // Stops the script if the box is missing, as the next lines index it.
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].strText,
                  "The value of (Width * Across Num + Side Margin) can't large than the page's width.");
        EXPECT_EQ(recorder.Boxes()[0].strCaption, "Pelmora");
        EXPECT_EQ(recorder.Boxes()[0].nType, MB_ICONINFORMATION);
        // The refused entry stays in the field for the user to correct.
        EXPECT_EQ(Control<QLineEdit>(p, 1063)->text(), QStringLiteral("0.1"));
        // 2 x 4.25 + 0 is the page's width exactly.
        TypeInto(p, 1063, QStringLiteral("0"));
        ClickOkToClose(p);
    });
    EXPECT_EQ(nResult, IDOK);
    // Still the one box from the first OK; the exact fit goes through without a message.
    EXPECT_EQ(recorder.Boxes().size(), 1u);
    // The form asks for one height and one width, and the row holds each twice, first as 1.0 and
    // 4.25 and then again in the two columns after them. The count across, 2, is stored before the
    // count down, 10, the reverse of the order of entry.
    EXPECT_EQ(NewRows(), QList<QVariantList>({{"Two wide", "Letter", "Address", "Letter 8 1/2 x 11 in", 1, 0.5, 0.0, 1.0,
                                               4.25, 1.0, 4.25, 2, 10, 1, 1}}));
}

struct RefusedCase {
    const char* name;
    Entries entries;
    // 0 skips the focus check; the cases about fitting the page use it, as several fields together
    // cause their refusal.
    int nFocusID; // the field that has the focus after the message
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// NewPage is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second test base.
class NewPageRefuses : public NewPage, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NewPageRefuses, WithItsMessageAndStaysOpen)
{
    const RefusedCase& c = GetParam();
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    Run([&](CPaperAddnew* p) {
        Enter(p, c.entries);
        // The entries are typed as a user would, so a text has to pass the field's mask before OK
        // can judge it.
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].strText, c.message);
        if (c.nFocusID != 0) {
            EXPECT_EQ(p->focusWidget(), p->GetDlgItem(c.nFocusID));
        }
        Click(p, IDCANCEL);
    });
    // Checked after Cancel, so neither the refused OK nor the closing may have added a row.
    EXPECT_TRUE(NewRows().isEmpty());
}

// Some cases break more than one rule and so fix the order of the checks. 1001 labels of 0.01 inch
// are also wider than the page, yet the count is reported; a page without a size is too narrow as
// well, yet the height is reported. In EmptyCount the backspace removes the initial 1, because
// Enter skips an empty text and would leave that 1 in place.
INSTANTIATE_TEST_SUITE_P(
    Entries, NewPageRefuses,
    ::testing::Values(
        RefusedCase{"AcrossZero", {"N", "0.5", "0.2", "1", "2", "10", "0"}, 1066,
                    "The value of (Across Num) can't be less than 1."},
        RefusedCase{"DownZero", {"N", "0.5", "0.2", "1", "2", "0", "3"}, 1067,
                    "The value of (Down Num) can't be less than 1."},
        RefusedCase{"HeightZero", {"N", "0.5", "0.2", "0", "2", "10", "3"}, 1064,
                    "The value of (Height) must be larger than 0."},
        RefusedCase{"WidthZero", {"N", "0.5", "0.2", "1", "0", "10", "3"}, 1065,
                    "The value of (Width) must be larger than 0."},
        RefusedCase{"AcrossBeyondASheet", {"N", "0", "0", "1", "0.01", "10", "1001"}, 1066,
                    "The value of (Across Num) can't be larger than 1000."},
        RefusedCase{"WidthUnderAHundredthOfAnInch", {"N", "0.5", "0.2", "1", "0.009", "10", "3"}, 1065,
                    "The value of (Width) can't be less than 0.01 inch (0.0254 cm)."},
        RefusedCase{"TwoPointsInALength", {"N", "0.5", "1.2.3", "1", "2", "10", "3"}, 1063, "Please enter a number."},
        RefusedCase{"EmptyCount", {"N", "0.5", "0.2", "1", "2", "10", "\b"}, 1066, "Please enter an integer."},
        RefusedCase{"CountBeyondInt", {"N", "0.5", "0.2", "1", "2", "99999999999", "3"}, 1067,
                    "Please enter an integer."},
        // 11 x 1 + 0.5 = 11.5 inches on a page 11 inches high.
        RefusedCase{"TooHigh", {"N", "0.5", "0.2", "1", "2", "11", "3"}, 0,
                    "The value of (Height * Down Num + Top Margin) can't large than the page's height."},
        // Papers 48 and 49 have a name and no size: no label fits them.
        RefusedCase{"PageWithoutASize", {"N", "0", "0", "0.01", "0.01", "1", "1", "", "RESERVED--DO NOT USE"}, 0,
                    "The value of (Height * Down Num + Top Margin) can't large than the page's height."}),
    [](const auto& info) { return std::string(info.param.name); });

// A name or type that Windows-1252 cannot hold is refused at OK with the message naming the character, the
// field it is in takes the focus, and nothing is added; characters it holds are stored as typed. (The
// brand is a list of the catalogue's brands, which hold only Windows-1252 already.)
TEST_F(NewPage, ANameOrTypeTheCodePageCannotHoldIsRefused)
{
    UnitOption unit(TRUE);
    for (const int nID : {1061, 1068})
        for (const QString& strCharacter : kNonAnsiCharacters) {
            // A new recorder for each pass, so the count of boxes starts from none.
            MessageRecorder recorder;
            Run([&](CPaperAddnew* p) {
                // Everything entered here is acceptable, so the character typed over one field
                // next is the only reason for a refusal.
                Enter(p, {"Name", "0.5", "0.2", "1", "2", "10", "3", "Address"});
                TypeInto(p, nID, QStringLiteral("Text ") + strCharacter);
                Click(p, IDOK);
                EXPECT_TRUE(p->isVisible());
                ASSERT_EQ(recorder.Boxes().size(), 1u) << nID;
                EXPECT_EQ(recorder.Boxes()[0].text, NonAnsiRefusal(strCharacter)) << nID;
                EXPECT_EQ(recorder.Boxes()[0].strCaption, "Pelmora");
                EXPECT_EQ(p->focusWidget(), p->GetDlgItem(nID));
                Click(p, IDCANCEL);
            });
            EXPECT_TRUE(NewRows().isEmpty()) << nID;
        }

    MessageRecorder recorder;
    Run([&](CPaperAddnew* p) {
        // The euro sign and the curly quotes are in Windows-1252 but not in Latin-1, so storing
        // the text by way of Latin-1 would lose them.
        Enter(p, {"M\u00FCller \u20AC", "0.5", "0.2", "1", "2", "10", "3", "\u201CAddress\u201D"});
        ClickOkToClose(p);
    });
    EXPECT_TRUE(recorder.Boxes().empty());
    const auto rows = NewRows();
    // ASSERT, because the row is indexed below.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("M\u00FCller \u20AC")));
    EXPECT_EQ(rows[0][2], QVariant(QStringLiteral("\u201CAddress\u201D")));
}

TEST_F(NewPage, PastedNegativeMarginIsRefused)
{
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    Run([&](CPaperAddnew* p) {
        // The empty texts leave both margins at their initial 0; the top margin is then replaced
        // without typing.
        Enter(p, {"N", "", "", "1", "2", "10", "3"});
        // The mask filters typing only; pasted text arrives as it is.
        Control<QLineEdit>(p, 1062)->setText(QStringLiteral("-0.5"));
        Click(p, IDOK);
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].strText, "The value of (Top Margin) can't be less than 0.");
        Click(p, IDCANCEL);
    });
    EXPECT_TRUE(NewRows().isEmpty());
}

TEST_F(NewPage, ExactFitTypedInCentimetresIsAdded)
{
    UnitOption unit(FALSE);
    MessageRecorder recorder;
    // Letter is 21.59 x 27.94 cm: 3 x 7 + 0.59 across and 9 x 3 + 0.94 down fill it exactly, though the
    // conversion to inches in single precision lands a little above 8.5 and 11.
    const int nResult = Run([](CPaperAddnew* p) {
        // 3 x 7 + 0.59 = 21.59 and 9 x 3 + 0.94 = 27.94, so a comparison without any tolerance
        // would refuse this entry.
        Enter(p, {"Metric", "0.94", "0.59", "3", "7", "9", "3", "Address"});
        ClickOkToClose(p);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(recorder.Boxes().empty());
    const auto rows = NewRows();
    ASSERT_EQ(rows.size(), 1);
    // The catalogue holds inches whatever unit was typed. These are the columns from 5 on: top,
    // side, height, width, then height and width once more.
    const double afExpected[] = {0.94 / 2.54, 0.59 / 2.54, 3 / 2.54, 7 / 2.54, 3 / 2.54, 7 / 2.54};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(rows[0][5 + i].toDouble(), afExpected[i], 1e-6) << i;

    // A hundredth of a millimetre more per label is 0.0012 inches too wide.
    Run([&](CPaperAddnew* p) {
        // 3 x 7.001 + 0.59 = 21.593 cm against 21.59. The tolerance that lets the exact fit
        // through must stay below this 0.003 cm.
        Enter(p, {"Metric", "0.94", "0.59", "3", "7.001", "9", "3", "Address"});
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        Click(p, IDCANCEL);
    });
    // The recorder serves both runs and was empty after the first, so this box belongs to the
    // second.
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].strText,
              "The value of (Width * Across Num + Side Margin) can't large than the page's width.");
}

TEST_F(NewPage, MasksKeepTypedLettersOut)
{
    UnitOption unit(TRUE);
    Run([](CPaperAddnew* p) {
        // A length takes digits and a point; the letters and the sign are dropped as they are
        // typed.
        TypeInto(p, 1065, QStringLiteral("a1-b2.5"));
        EXPECT_EQ(Control<QLineEdit>(p, 1065)->text(), QStringLiteral("12.5"));
        // A count takes digits only, so without its point "3.5" turns into 35.
        TypeInto(p, 1066, QStringLiteral("3.5x"));
        EXPECT_EQ(Control<QLineEdit>(p, 1066)->text(), QStringLiteral("35"));
        // The name has no such mask and keeps letters, sign and point.
        TypeInto(p, 1061, QStringLiteral("L-7.a"));
        EXPECT_EQ(Control<QLineEdit>(p, 1061)->text(), QStringLiteral("L-7.a"));
        Click(p, IDCANCEL);
    });
}

TEST_F(NewPage, KeyboardAloneTabOrderMnemonicsEnterAndEscape)
{
    UnitOption unit(TRUE);
    const int nCancelled = Run([](CPaperAddnew* p) {
        Activate(p);
        Enter(p, {"Keys", "0.5", "0.2", "1", "2", "10", "3"});
        // Goes to the widget that has the focus, as a real key would, which needs the window made
        // active first. The complete, acceptable entries show that Escape discards them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(nCancelled, IDCANCEL);
    EXPECT_TRUE(NewRows().isEmpty());

    const int nResult = Run([](CPaperAddnew* p) {
        Activate(p);
        std::vector<int> order;
        p->GetDlgItem(1060)->setFocus();
        for (int i = 0; i < 12; ++i) {
            // The control is noted before Tab moves on, so the list begins with 1060, which was
            // given the focus by hand.
            order.push_back(AfxControlId(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The count down comes before the count across, as on the form, and the last two are OK
        // and Cancel.
        EXPECT_EQ(order, (std::vector<int>{1060, 1061, 1062, 1063, 1064, 1065, 1067, 1066, 1068, 1069, 1, 2}));
        // The three mnemonics are used out of form order, so each must find its own field and not
        // just the next one.
        QTest::keyClick(p, Qt::Key_W, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), p->GetDlgItem(1065));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(p, Qt::Key_H, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(p, Qt::Key_N, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Keys"));
        // Only width, height and name were filled in. The margins of 0, the counts of 1 and the
        // first page size are accepted as they are.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Closing the dialog by hand makes a failure of Enter end the test instead of leaving
        // DoModal waiting.
        if (p->isVisible()) {
            ADD_FAILURE() << "Enter left the dialog open";
            p->reject();
        }
    });
    EXPECT_EQ(nResult, IDOK);
    const auto rows = NewRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QVariant("Keys"));
    // Column 10 holds the width and column 9 the height, so a mix-up of the two mnemonics would
    // show here.
    EXPECT_EQ(rows[0][10], QVariant(2.0));
    EXPECT_EQ(rows[0][9], QVariant(1.0));
}

} // namespace
