// "Page Details" driven as a user drives it, over a copy of Paper.dll: one row shown in the display unit
// with the label's own size and written back with the position at column 1, row 1; what was left as shown
// keeps its stored value, an edited size moves the pitch of a stock without gaps and keeps the gap of a
// gapped one, and every row of the shipped catalogue saves unchanged.
#include "dialog/paperdetails.h"
#include "resource.h"

#include "paperdialogs.h"
#include "support/messagerecorder.h"
#include "support/whenmodal.h"

#include <functional>
#include <map>

namespace {

QStringList Values(const CPaperDetails* p)
{
    QStringList values;
    for (int nID : {1051, 1052, 1053, 1054, 1055, 1056, 1057, 1059})
        values << Control<QLineEdit>(p, nID)->text();
    return values;
}

class PageDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadProgramResources();
        // Pitches and label sizes differ, as they may in a catalogue row; the position is not 1/1.
        m_paper.ReplaceRows({LabelRow(4, "Shown", "Aone", 9, 0.5, 0.25, 1, 2, 0.9, 1.9, 3, 8, 2, 3),
                             LabelRow(5, "Other", "Letter", 1, 0.5, 0.2, 1, 2, 1, 2, 2, 2, 1, 1)});
    }

    int Run(int nLabelID, const std::function<void(CPaperDetails*)>& act)
    {
        return RunOver<CPaperDetails>(m_paper, [&](CPaperDetails& dlg) { dlg.m_nLabelID = nLabelID; }, act);
    }

    QList<QVariantList> Row(int nID) const { return m_paper.Rows(kStockColumns + QStringLiteral("ID = %1").arg(nID)); }

    PaperCopy m_paper;
};

TEST_F(PageDetails, ShowsTheRowInCentimetresAndOkStoresItBack)
{
    UnitOption unit(FALSE);
    const int nResult = Run(4, [](CPaperDetails* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Page Details"));
        for (int nID : {1070, 1071, 1072, 1073})
            EXPECT_EQ(Control<QLabel>(p, nID)->text(), QStringLiteral("cm"));
        // Lengths x 2.54; label height and width are the label's own, not the pitches.
        EXPECT_EQ(Values(p), QStringList({"Shown", "1.27", "0.635", "2.286", "4.826", "3", "8", "Address"}));
        EXPECT_TRUE(Control<QComboBox>(p, 1050)->isEditable());
        EXPECT_EQ(Control<QComboBox>(p, 1050)->currentText(), QStringLiteral("Aone"));
        EXPECT_EQ(ItemTexts(Control<QComboBox>(p, 1050)), QStringList({"Aone", "Letter"}));
        EXPECT_EQ(Control<QComboBox>(p, 1058)->currentText(), QStringLiteral("A4 210 x 297 mm"));
        ClickOkToClose(p);
    });
    EXPECT_EQ(nResult, IDOK);
    const auto rows = Row(4);
    ASSERT_EQ(rows.size(), 1);
    const QVariantList& row = rows[0];
    EXPECT_EQ(QVariantList(row.begin(), row.begin() + 5),
              QVariantList({"Shown", "Aone", "Address", "A4 210 x 297 mm", 9}));
    // Left as shown, every length keeps its stored value exactly: pitches and sizes apart.
    EXPECT_EQ(QVariantList(row.begin() + 5, row.begin() + 11), QVariantList({0.5, 0.25, 1.0, 2.0, 0.9, 1.9}));
    EXPECT_EQ(QVariantList(row.begin() + 11, row.end()), QVariantList({3, 8, 1, 1}));
}

TEST_F(PageDetails, InInchesTheChangedValuesAreStored)
{
    UnitOption unit(TRUE);
    const int nResult = Run(5, [](CPaperDetails* p) {
        for (int nID : {1070, 1071, 1072, 1073})
            EXPECT_EQ(Control<QLabel>(p, nID)->text(), QStringLiteral("Inches"));
        EXPECT_EQ(Values(p), QStringList({"Other", "0.5", "0.2", "1", "2", "2", "2", "Address"}));
        TypeInto(p, 1051, QStringLiteral("Renamed"));
        TypeInto(p, 1054, QStringLiteral("1.5"));
        TypeInto(p, 1057, QStringLiteral("7"));
        TypeInto(p, 1059, QStringLiteral("Shipping"));
        ClickOkToClose(p);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(Row(5), QList<QVariantList>({{"Renamed", "Letter", "Shipping", "Letter 8 1/2 x 11 in", 1, 0.5,
                                            0.2, 1.5, 2.0, 1.5, 2.0, 2, 7, 1, 1}}));
}

TEST_F(PageDetails, ABrandTypedIsStoredAsTyped)
{
    UnitOption unit(TRUE);
    for (const QString& strBrand : {QStringLiteral("Brand New"), QStringLiteral("letter"), QStringLiteral("It's")}) {
        Run(5, [&](CPaperDetails* p) {
            TypeIntoCombo(Control<QComboBox>(p, 1050), strBrand);
            ClickOkToClose(p);
        });
        EXPECT_EQ(Row(5)[0][1], QVariant(strBrand));
    }
}

// A name, type or brand that Windows-1252 cannot hold is refused at OK with the message naming the
// character, the field it is in takes the focus, and the row stays as it was; characters it holds are
// stored as typed.
TEST_F(PageDetails, ANameTypeOrBrandTheCodePageCannotHoldIsRefused)
{
    UnitOption unit(TRUE);
    const QList<QVariantList> before = Row(5);
    for (const int nID : {1050, 1051, 1059})
        for (const QString& strCharacter : kNonAnsiCharacters) {
            MessageRecorder recorder;
            Run(5, [&](CPaperDetails* p) {
                const QString strText = QStringLiteral("Text ") + strCharacter;
                if (nID == 1050)
                    TypeIntoCombo(Control<QComboBox>(p, nID), strText);
                else
                    TypeInto(p, nID, strText);
                Click(p, IDOK);
                EXPECT_TRUE(p->isVisible());
                ASSERT_EQ(recorder.Boxes().size(), 1u) << nID;
                EXPECT_EQ(recorder.Boxes()[0].text, NonAnsiRefusal(strCharacter)) << nID;
                EXPECT_EQ(recorder.Boxes()[0].strCaption, "Pelmora");
                EXPECT_EQ(p->focusWidget(), p->GetDlgItem(nID)) << nID;
                Click(p, IDCANCEL);
            });
            EXPECT_EQ(Row(5), before) << nID;
        }

    Run(5, [&](CPaperDetails* p) {
        TypeIntoCombo(Control<QComboBox>(p, 1050), kAnsiOutsideAscii);
        TypeInto(p, 1051, QStringLiteral("M\u00FCller"));
        TypeInto(p, 1059, QStringLiteral("\u20AC 5"));
        ClickOkToClose(p);
    });
    const auto rows = Row(5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(QVariantList(rows[0].begin(), rows[0].begin() + 3),
              QVariantList({QStringLiteral("M\u00FCller"), kAnsiOutsideAscii, QStringLiteral("\u20AC 5")}));
}

TEST_F(PageDetails, APageSizeMustBeChosen)
{
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    const int nResult = Run(5, [&](CPaperDetails* p) {
        QComboBox* pPageSize = Control<QComboBox>(p, 1058);
        TypeIntoCombo(pPageSize, QStringLiteral("Letter but bigger"));
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].strText, "Please select a page size.");
        EXPECT_EQ(p->focusWidget(), pPageSize);
        // A name typed in other letter case is that page size.
        TypeIntoCombo(pPageSize, QStringLiteral("legal 8 1/2 x 14 in"));
        ClickOkToClose(p);
    });
    EXPECT_EQ(nResult, IDOK);
    const auto rows = Row(5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(QVariantList(rows[0].begin() + 3, rows[0].begin() + 5), QVariantList({"Legal 8 1/2 x 14 in", 5}));
}

TEST_F(PageDetails, TheFitIsCheckedAsInNewPage)
{
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    Run(5, [&](CPaperDetails* p) {
        // 2 x 4.3 + 0.2 inches on Letter.
        TypeInto(p, 1055, QStringLiteral("4.3"));
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        TypeInto(p, 1056, QStringLiteral("0"));
        Click(p, IDOK);
        Click(p, IDCANCEL);
    });
    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_EQ(recorder.Boxes()[0].strText,
              "The value of (Width * Across Num + Side Margin) can't large than the page's width.");
    EXPECT_EQ(recorder.Boxes()[1].strText, "The value of (Across Num) can't be less than 1.");
    EXPECT_EQ(Row(5)[0][0], QVariant("Other"));
}

TEST_F(PageDetails, WithoutTheRowTheBuiltInStockIsShownAndNothingWritten)
{
    UnitOption unit(TRUE);
    const auto before = m_paper.Rows(QStringLiteral("SELECT * FROM MailingLabelDetails ORDER BY ID"));
    Run(77, [](CPaperDetails* p) {
        EXPECT_EQ(Values(p), QStringList({"Aone 28171", "0.65", "0.79", "1.67", "3.55", "2", "6", "Address"}));
        EXPECT_EQ(Control<QComboBox>(p, 1050)->currentText(), QStringLiteral("Aone"));
        EXPECT_EQ(Control<QComboBox>(p, 1058)->currentText(), QStringLiteral("A4 210 x 297 mm"));
        ClickOkToClose(p);
    });
    EXPECT_EQ(m_paper.Rows(QStringLiteral("SELECT * FROM MailingLabelDetails ORDER BY ID")), before);
}

// Page Details over the catalogue as the program ships it.
class CataloguePageDetails : public ::testing::Test {
protected:
    void SetUp() override { LoadProgramResources(); }
    int Run(int nLabelID, const std::function<void(CPaperDetails*)>& act)
    {
        return RunOver<CPaperDetails>(m_paper, [&](CPaperDetails& dlg) { dlg.m_nLabelID = nLabelID; }, act);
    }
    QList<QVariantList> Rows() const { return m_paper.Rows(kStockColumns + QStringLiteral("1 = 1 ORDER BY ID")); }
    QVariantList Row(int nID) const { return m_paper.Rows(kStockColumns + QStringLiteral("ID = %1").arg(nID)).value(0); }
    QList<int> Ids() const
    {
        QList<int> ids;
        for (const QVariantList& row : m_paper.Rows(QStringLiteral("SELECT ID FROM MailingLabelDetails ORDER BY ID")))
            ids << row[0].toInt();
        return ids;
    }

    PaperCopy m_paper;
};

TEST_F(CataloguePageDetails, AnUnchangedOkOnEveryRowKeepsEveryLengthAndCount)
{
    // The two page sizes of the catalogue by the names the paper list gives them.
    const std::map<int, QString> pageNames = {{1, QStringLiteral("Letter 8 1/2 x 11 in")},
                                             {9, QStringLiteral("A4 210 x 297 mm")}};
    const QList<int> ids = Ids();
    ASSERT_EQ(ids.size(), 45);
    MessageRecorder recorder;
    for (const BOOL bUserInch : {FALSE, TRUE}) {
        UnitOption unit(bUserInch);
        for (int nID : ids) {
            SCOPED_TRACE(testing::Message() << "row " << nID << (bUserInch ? " in inches" : " in cm"));
            // Among them the Letter stocks whose pitches are wider than their labels (2, 3, 4, 5, 9, 10).
            QVariantList expected = Row(nID);
            ASSERT_EQ(expected.size(), 15);
            ASSERT_EQ(pageNames.count(expected[4].toInt()), 1u);
            expected[3] = pageNames.at(expected[4].toInt());
            expected[13] = 1;
            expected[14] = 1;
            const size_t nBoxes = recorder.Boxes().size();
            EXPECT_EQ(Run(nID, [](CPaperDetails* p) { ClickOkToClose(p); }), IDOK);
            EXPECT_EQ(Row(nID), expected);
            if (recorder.Boxes().size() != nBoxes)
                ADD_FAILURE() << "refused: " << recorder.Boxes().back().strText;
        }
    }
}

TEST_F(CataloguePageDetails, AnEditedSizeKeepsTheGapOfAGappedStockAndMovesThePitchOfAGaplessOne)
{
    // Letter stock 2, 20 per sheet 1 x 4 in: 1 in high on a 1 in pitch, 4 in wide on a 4 3/16 in pitch.
    const QVariantList before = Row(2);
    ASSERT_EQ(QVariantList(before.begin() + 5, before.begin() + 11), QVariantList({0.5, 0.15625, 1.0, 4.1875, 1.0, 4.0}));
    UnitOption unit(TRUE);
    EXPECT_EQ(Run(2,
                  [](CPaperDetails* p) {
                      EXPECT_EQ(Control<QLineEdit>(p, 1054)->text(), QStringLiteral("1"));
                      EXPECT_EQ(Control<QLineEdit>(p, 1055)->text(), QStringLiteral("4"));
                      TypeInto(p, 1054, QStringLiteral("1.05"));
                      TypeInto(p, 1055, QStringLiteral("3.5"));
                      ClickOkToClose(p);
                  }),
              IDOK);
    const QVariantList after = Row(2);
    EXPECT_DOUBLE_EQ(after[9].toDouble(), 1.05) << "height";
    EXPECT_DOUBLE_EQ(after[7].toDouble(), 1.05) << "vertical pitch, which was the height";
    EXPECT_DOUBLE_EQ(after[10].toDouble(), 3.5) << "width";
    EXPECT_DOUBLE_EQ(after[8].toDouble(), 3.6875) << "horizontal pitch: the gap of 3/16 in kept";
    EXPECT_EQ(QVariantList(after.begin() + 5, after.begin() + 7), QVariantList({0.5, 0.15625})) << "margins";
}

TEST_F(CataloguePageDetails, TheFitCountsTheLastLabelBySizeAndTheOthersByPitch)
{
    UnitOption unit(TRUE);
    MessageRecorder recorder;
    // Letter stock 2, two across on an 8.5 in page: 0.15625 + 4.1875 + 4 = 8.34375 fits, where two pitches
    // would not. 4.15 in wide takes its pitch to 4.3375: 0.15625 + 4.3375 + 4.15 = 8.64375 does not fit.
    Run(2, [&](CPaperDetails* p) {
        TypeInto(p, 1055, QStringLiteral("4.15"));
        Click(p, IDOK);
        EXPECT_TRUE(p->isVisible());
        // 4.075 wide on a 4.2625 pitch: 8.49375 fits.
        TypeInto(p, 1055, QStringLiteral("4.075"));
        ClickOkToClose(p);
    });
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].strText,
              "The value of (Width * Across Num + Side Margin) can't large than the page's width.");
    EXPECT_DOUBLE_EQ(Row(2)[8].toDouble(), 4.2625);
}

} // namespace
