// The tool box in a real main frame with a document, driven with the mouse and the keyboard as a user
// drives it: its window beside the frame, what the document pushes into it (and into the bars, which must
// show the same design), what each user action applies, the values from a database column through the
// wizard, the enabling of the entries that an imported list takes over, and the switch to the bars.
#include "dialog/toolboxdlg.h"

#include "dialog/barcodedlg.h"
#include "dialog/field1dlg.h"
#include "dialog/field2dlg.h"
#include "dialog/fontdlg.h"
#include "dialog/paperrebardlg.h"
#include "framework/view.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/datalink.h"
#include "resource.h"
#include "share/encombobox.h"
#include "share/fontcombobox.h"
#include "store/inifile.h"
#include "store/paperdatabase.h"
#include "support/appharness.h"
#include "support/designwindows.h"
#include "tavolindoc.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Starts the frame with the tool box shown, because the default settings text holds ShowToolBox=1;
// a derived fixture that passes its own text has to repeat that entry. The accessors ask the frame
// for the tool box at each call and take bare control IDs, which are the tool box's own and mean
// other controls in the bars.
class ToolBox : public DesignWindowsTest {
protected:
    explicit ToolBox(const std::string& strIni = "[Options]\r\nShowToolBox=1\r\n") : DesignWindowsTest(strIni) {}

    CToolBoxDlg& Tool() const { return app.Frame().m_dlgToolBox; }
    // This member hides the free function of the same name, so the call needs the leading :: to
    // reach it. Tests that look into a bar write ::Box for the same reason.
    QComboBox* Box(int nID) const { return ::Box(Tool(), nID); }
    QAbstractButton* Button(int nID) const { return ::Button(Tool(), nID); }
    using DesignWindowsTest::Enabled;
    // Declaring this overload would hide the base's Enabled, which takes a window as well; the
    // using-declaration keeps both callable, so a test can ask about Enabled(1003) and
    // Enabled(BarCode(), 1003) side by side.
    bool Enabled(int nID) const { return Enabled(Tool(), nID); }
    QAction* Action(UINT nID) const { return app.Frame().GetCommandAction(nID); }
};

// ---------------------------------------------------------------------------------------------------------
// The window and its template

TEST_F(ToolBox, IsAFloatingToolWindowOfTheFrameWithACloseBoxOnly)
{
    CToolBoxDlg& tool = Tool();
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(tool.isWindow());
    EXPECT_EQ(tool.parentWidget(), &app.Frame());
    // windowType() strips the hint bits from the flags, so the type can be compared with Qt::Tool
    // exactly, while the hints are tested one by one from windowFlags() below.
    EXPECT_EQ(tool.windowType(), Qt::Tool);
    EXPECT_FALSE(tool.isModal());
    EXPECT_EQ(tool.windowTitle(), "Tool Box");
    const Qt::WindowFlags flags = tool.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The mask joins three hints, so the check fails as soon as a single one of them is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    // A dialog frame: the window keeps the size of its controls.
    EXPECT_EQ(tool.minimumSize(), tool.maximumSize());
    // Check boxes and radio buttons are not QPushButton objects in Qt, so the style and alignment
    // buttons do not count here.
    EXPECT_TRUE(tool.findChildren<QPushButton*>().isEmpty()) << "no OK or Cancel";
    EXPECT_STREQ(tool.GetRuntimeClass()->m_lpszClassName, "CToolBoxDlg");
}

// Fills the three histories before the frame is made. In each section the Cur number is one above
// the last entry given: 3 with BCN_1 and BCN_2, 2 with UFD1_1 alone. One text of user field two is
// long on purpose, to make its drop-down wider than its box.
class ToolBoxWithHistories : public ToolBox {
protected:
    ToolBoxWithHistories()
        : ToolBox("[Options]\r\nShowToolBox=1\r\n"
                  "[BarCodes]\r\nCurBCN=3\r\nBCN_1=NEWEST\r\nBCN_2=OLDER\r\n"
                  "[UFD1S]\r\nCurUFD1=2\r\nUFD1_1=Text one\r\n"
                  "[UFD2S]\r\nCurUFD2=3\r\nUFD2_1=Text two\r\nUFD2_2=A much longer text of user field two\r\n")
    {
    }
};

TEST_F(ToolBoxWithHistories, EveryControlOfTheTemplateWithItsItemsAndHistories)
{
    // The captions of the template, every one shown.
    QStringList captions;
    // Labels and group titles are gathered into one list and sorted, so the comparison does not
    // depend on the order in which the controls were created. "Inc" is expected twice, as there
    // are two increment boxes, 1002 and 1006.
    for (QLabel* pLabel : Tool().findChildren<QLabel*>())
        captions << pLabel->text();
    for (QGroupBox* pGroup : Tool().findChildren<QGroupBox*>())
        captions << pGroup->title();
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Barcode", "Field 1", "Field 2", "Font", "Inc", "Inc", "Others", "Page Type",
                                     "Quantity", "Type", "User Field", "Value"}));
    const std::pair<int, const char*> buttons[] = {
        {1012, "Bold"}, {1013, "Italic"}, {1014, "Underline"}, {1015, "Align Left"}, {1016, "Align Center"}};
    for (const auto& [nID, pszText] : buttons)
        EXPECT_EQ(Button(nID)->text(), pszText) << nID;
    // The text alone would not tell a toggle from an exclusive choice: bold must be a check box,
    // and the two alignments radio buttons.
    EXPECT_NE(qobject_cast<QCheckBox*>(Button(1012)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(Button(1015)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(Button(1016)), nullptr);

    // Every combo box of the template is an editable drop-down.
    for (int nID : {1017, 1007, 1001, 1002, 1003, 1004, 1005, 1006, 1018, 1011})
        EXPECT_TRUE(Box(nID)->isEditable()) << nID;
    EXPECT_NE(dynamic_cast<CEnComboBox*>(Box(1003)), nullptr);
    EXPECT_NE(dynamic_cast<CFontComboBox*>(Box(1018)), nullptr);

    // History entries come first in the order of their numbers, and the database marker follows
    // them. Box 1004 has no marker, because user text one cannot be taken from a database column.
    EXPECT_EQ(ItemTexts(Box(1001)), (QStringList{"NEWEST", "OLDER", "*From DataBase*"}));
    EXPECT_EQ(ItemTexts(Box(1004)), (QStringList{"Text one"}));
    EXPECT_EQ(ItemTexts(Box(1005)), (QStringList{"Text two", "A much longer text of user field two", "*From DataBase*"}));
    EXPECT_EQ(ItemTexts(Box(1002)), (QStringList{"+1", "0", "-1"}));
    EXPECT_EQ(ItemTexts(Box(1006)), (QStringList{"+1", "0", "-1"}));
    EXPECT_EQ(ItemTexts(Box(1003)), (QStringList{"1", "10", "50", "100", "500", "1000"}));
    EXPECT_EQ(ItemTexts(Box(1011)), (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26",
                                                 "28", "36", "48", "72"}));
    EXPECT_EQ(ItemTexts(Box(1007)), (QStringList{"Code16K", "PDF417"}));
    // The item data is the number the design keeps in eSymbo, and it does not follow the position:
    // item 0 carries 24 and item 1 carries 23. Code that used the index as the symbology would
    // store the wrong one.
    EXPECT_EQ(Box(1007)->itemData(0).toInt(), 24);
    EXPECT_EQ(Box(1007)->itemData(1).toInt(), 23);

    ExpectEveryLabelStock(Box(1017));
    // The widened drop-downs.
    QComboBox* pField2 = Box(1005);
    // The list's view has to be wide enough for the long history text, and wider than the box
    // itself, so that an entry can be read before it is chosen.
    EXPECT_GE(pField2->view()->minimumWidth(), pField2->fontMetrics().horizontalAdvance("A much longer text of user field two"));
    EXPECT_GT(pField2->view()->minimumWidth(), pField2->width());
}

TEST_F(ToolBox, TabMovesThroughTheControlsInTheTemplatesOrder)
{
    // The walk starts at the first control of the template, the label stock box, and collects
    // names until the fifteen controls are found.
    Box(1017)->setFocus();
    QStringList order;
    QWidget* pWidget = Box(1017);
    // The focus chain is a ring, so the limit of 100 steps ends the walk if a control is absent
    // from it. The conditions leave out widgets of other windows, inner parts whose names do not
    // begin with IDC_, and widgets that Tab skips.
    for (int i = 0; i < 100 && order.size() < 15; ++i, pWidget = pWidget->nextInFocusChain())
        if (pWidget->window() == &Tool() && pWidget->objectName().startsWith("IDC_") &&
            (pWidget->focusPolicy() & Qt::TabFocus))
            order << pWidget->objectName();
    EXPECT_EQ(order, (QStringList{"IDC_1017", "IDC_1007", "IDC_1001", "IDC_1002", "IDC_1003", "IDC_1004", "IDC_1005",
                                  "IDC_1006", "IDC_1018", "IDC_1011", "IDC_1012", "IDC_1013", "IDC_1014", "IDC_1015",
                                  "IDC_1016"}));
}

// ---------------------------------------------------------------------------------------------------------
// Pushes: the tool box shows what the bars show

class ToolBoxAndBars : public ToolBox {
protected:
    // What a user reads in a box: its text, and whether it is one of the items.
    static QString Reading(QWidget* pControl)
    {
        // The font box comes first because it is a QComboBox too, and the next branch would
        // otherwise take it. Its face name is in the ANSI code page and is converted for the
        // comparison.
        if (auto* pFace = dynamic_cast<CFontComboBox*>(pControl))
            return FromAnsi(pFace->GetSelectedFont()) + (pFace->currentIndex() < 0 ? " (no item)" : "");
        // The suffix makes a typed or pushed text differ from the same text chosen as an item:
        // "50" with item 2 selected and "50" with no selection read differently.
        if (auto* pBox = qobject_cast<QComboBox*>(pControl))
            return pBox->currentText() + (pBox->currentIndex() < 0 ? " (no item)" : "");
        // What is left must be a button; pass this function combo boxes and buttons and nothing
        // else.
        return qobject_cast<QAbstractButton*>(pControl)->isChecked() ? "checked" : "unchecked";
    }

    // Every value of the design as the tool box and as the bars show it (the show-value check is the
    // barcode bar's alone).
    void ExpectSameDesign(const std::string& what) const
    {
        // Pairs a tool box ID with the bar control that shows the same value. The numbers belong
        // to their own templates: 1006 is the second increment in the tool box but the label stock
        // in the paper bar, so they cannot be matched by number. A control added to both places
        // needs a pair here to be compared.
        const std::pair<int, QWidget*> pairs[] = {
            {1017, Paper().GetDlgItem(1006)},   {1007, Paper().GetDlgItem(1007)},
            {1001, BarCode().GetDlgItem(1004)}, {1002, BarCode().GetDlgItem(1005)},
            {1003, BarCode().GetDlgItem(1003)}, {1004, Field1().GetDlgItem(1000)},
            {1005, Field2().GetDlgItem(1008)},  {1006, Field2().GetDlgItem(1023)},
            {1018, Font().GetDlgItem(1009)},    {1011, Font().GetDlgItem(1010)},
            {1012, Font().GetDlgItem(1019)},    {1013, Font().GetDlgItem(1020)},
            {1014, Font().GetDlgItem(1021)},    {1015, Font().GetDlgItem(1022)},
            {1016, Font().GetDlgItem(1023)}};
        for (const auto& [nID, pBarControl] : pairs)
            EXPECT_EQ(Reading(Tool().GetDlgItem(nID)).toStdString(), Reading(pBarControl).toStdString())
                << what << ", control " << nID;
    }
};

// Changes the document's design directly, pushes it, and checks the tool box against fixed
// expectations and then against the bars. The table runs once with the tool box shown and once
// with the bars shown. A push must not come back as a user action, which would rebuild the labels
// and mark the document modified.
TEST_F(ToolBoxAndBars, EveryPushShowsTheSameDesignInTheToolBoxAndTheBars)
{
    const std::string strListedFace = ToAnsi(Font().m_cbFontFace->itemText(0));
    const int nOtherStock = Box(1017)->itemData(1).toInt();
    // The longest names of the lists, each longer than its box.
    const auto longestItem = [](QComboBox* pBox) {
        // Compares lengths in characters, and the first of equally long items wins because the
        // test is strictly greater. An empty list gives 0.
        int nLongest = 0;
        for (int i = 1; i < pBox->count(); ++i)
            if (pBox->itemText(i).size() > pBox->itemText(nLongest).size())
                nLongest = i;
        return nLongest;
    };
    const int nLongStock = Box(1017)->itemData(longestItem(Box(1017))).toInt();
    const std::string strLongFace = ToAnsi(Box(1018)->itemText(longestItem(Box(1018))));
    // A case changes a copy of the standard design, and its check runs after the push. The
    // callbacks that capture by reference use the locals above, so the table must not outlive
    // them.
    struct Case {
        const char* what;
        std::function<void(CLabelSettings&)> change;
        std::function<void()> check; // what the tool box shows
    };
    const Case cases[] = {
        {"the design", [](CLabelSettings&) {},
         [&] {
             EXPECT_EQ(Box(1001)->currentText(), "A0001");
             EXPECT_EQ(Box(1003)->currentText(), "3");
             EXPECT_EQ(Box(1007)->currentText(), "PDF417");
         }},
        {"quantity 5", [](CLabelSettings& s) { s.nQuanlity = 5; },
         [&] {
             EXPECT_EQ(Box(1003)->currentText(), "5");
             // The list goes 1, 10, 50 and so on, so 5 can only stand as text with no selection.
             EXPECT_EQ(Box(1003)->currentIndex(), -1);
         }},
        {"quantity 50", [](CLabelSettings& s) { s.nQuanlity = 50; },
         [&] { EXPECT_EQ(Box(1003)->currentIndex(), 2); }},
        {"quantity 1000", [](CLabelSettings& s) { s.nQuanlity = 1000; },
         [&] { EXPECT_EQ(Box(1003)->currentIndex(), 5); }},
        {"increments -1 and 1", [](CLabelSettings& s) { s.nBarCodeInc = -1; s.nUserField2Inc = 1; },
         [&] {
             // The increment list is "+1", "0", "-1": a pushed -1 is written exactly like item 2
             // and selects it, whereas a pushed 1 is written without a sign and matches no item.
             EXPECT_EQ(Box(1002)->currentIndex(), 2);
             EXPECT_EQ(Box(1006)->currentText(), "1");
             EXPECT_EQ(Box(1006)->currentIndex(), -1) << "the item is \"+1\"";
         }},
        {"size 13", [](CLabelSettings& s) { s.nFontSize = 13; },
         [&] { EXPECT_EQ(Box(1011)->currentText(), "13"); }},
        {"size 72", [](CLabelSettings& s) { s.nFontSize = 72; },
         [&] { EXPECT_EQ(Box(1011)->currentIndex(), 15); }},
        {"styles and left", [](CLabelSettings& s) { s.bBold = s.bItalic = s.bUnderline = 1; s.eAlign = 0; },
         [&] {
             EXPECT_TRUE(Button(1012)->isChecked());
             EXPECT_TRUE(Button(1015)->isChecked());
             EXPECT_FALSE(Button(1016)->isChecked());
         }},
        {"a face not installed", [](CLabelSettings& s) { s.strFaceName = "No Such Face Here"; },
         [&] { EXPECT_EQ(Tool().m_cbFontFace->GetSelectedFont(), "No Such Face Here"); }},
        {"a face that begins a listed one", [&](CLabelSettings& s) { s.strFaceName = strListedFace.substr(0, strListedFace.size() - 1); },
         [&] { EXPECT_EQ(Tool().m_cbFontFace->GetSelectedFont(), strListedFace.substr(0, strListedFace.size() - 1)); }},
        {"Code16K", [](CLabelSettings& s) { s.eSymbo = 24; },
         [&] { EXPECT_EQ(Box(1007)->currentText(), "Code16K"); }},
        {"EAN-13, not offered", [](CLabelSettings& s) { s.eSymbo = 9; s.strMsgValue = "400638133393"; },
         [&] { EXPECT_EQ(Box(1007)->currentIndex(), -1); }},
        {"another stock", [&](CLabelSettings& s) { s.nPaperID = nOtherStock; },
         [&] { EXPECT_EQ(Box(1017)->currentIndex(), 1); }},
        {"a stock the catalogue lacks", [](CLabelSettings& s) { s.nPaperID = kStockNotInCatalogue; },
         [&] { EXPECT_EQ(Box(1017)->currentIndex(), -1); }},
        {"a text longer than its box", [](CLabelSettings& s) { s.strUserField2 = "A much longer text of user field two"; },
         [&] {
             // Shown from its beginning, here and in the bar.
             EXPECT_EQ(Box(1005)->lineEdit()->cursorPosition(), 0);
             // With the cursor at the end, a line edit scrolls and hides the start of a long text;
             // position 0 keeps the start in view.
             EXPECT_EQ(::Box(Field2(), 1008)->lineEdit()->cursorPosition(), 0);
         }},
        {"a stock and a face with long names", [&](CLabelSettings& s) { s.nPaperID = nLongStock; s.strFaceName = strLongFace; },
         [&] {
             // Shown from their beginnings, and whole (the boxes are as wide as the longest names).
             EXPECT_EQ(Box(1017)->lineEdit()->cursorPosition(), 0);
             EXPECT_EQ(Box(1018)->lineEdit()->cursorPosition(), 0);
             // Position 0 shows that the name is seen from its start; this adds that its end is
             // not cut off either.
             ExpectShowsWhole(Box(1017), Box(1017)->currentText());
         }},
        {"texts beyond ASCII", [](CLabelSettings& s) { s.strUserField1 = "Caf\xE9 \x80 5"; s.strUserField2 = ""; },
         [&] {
             // In Windows-1252 the byte E9 is é and 80 is the euro sign, so the push has to decode
             // with that code page; Latin-1 would turn 80 into a control character. The second,
             // empty text must clear what the box showed before.
             EXPECT_EQ(Box(1004)->currentText(), QString::fromUtf8("Caf\u00e9 \u20ac 5"));
             EXPECT_EQ(Box(1005)->currentText(), "");
         }},
    };
    for (BOOL bShowToolBox : {TRUE, FALSE}) {
        // Hidden, the tool box or the bars take the pushes all the same.
        app.Frame().ShowToolBox(bShowToolBox);
        // Cases do not build on one another, since each starts from Design() again; what the
        // windows still show from the case before must be overwritten by the push.
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (bShowToolBox ? "" : ", bars shown");
            CLabelSettings design = Design();
            c.change(design);
            // The assignment alone tells the windows nothing; the push that follows is what
            // carries the design into them.
            doc->m_LabelSettings = design;
            Push();
            c.check();
            ExpectSameDesign(what);
            EXPECT_EQ(counter.nRebuilds, 0) << what;
            EXPECT_FALSE(doc->IsModified()) << what;
        }
    }

    // Values from imported lists show as the marker, with the lists' count.
    app.Frame().ShowToolBox(TRUE);
    // Both lists hold four entries, while the design's own quantity is 3, so the 4 in the quantity
    // box can only come from the lists.
    Import({"1", "2", "3", "4"}, {"a", "b", "c", "d"});
    EXPECT_EQ(Box(1001)->currentText(), "*From DataBase*");
    EXPECT_EQ(Box(1005)->currentText(), "*From DataBase*");
    EXPECT_EQ(Box(1003)->currentText(), "4");
    ExpectSameDesign("both lists imported");
    EXPECT_EQ(counter.nRebuilds, 0);
    EXPECT_TRUE(app.Boxes().empty());
}

// Typing reaches the document at once, but the other set of windows catches up when the view is
// switched. The test goes through both directions: bar to tool box, then tool box to bar.
TEST_F(ToolBoxAndBars, ShowingTheToolBoxOrTheBarsPushesTheActiveDesignIntoBoth)
{
    // The tool box is hidden first, so that the bar is the place of typing and the tool box is
    // left with the old text.
    app.Frame().ShowToolBox(FALSE);
    Retype(::Box(Field1(), 1000), "typed in the bar");
    app.Settle();
    ASSERT_EQ(doc->m_LabelSettings.strUserField1, "typed in the bar");
    EXPECT_EQ(Box(1004)->currentText(), "first") << "the bars write nothing into the tool box";

    Action(ID_VIEW_TOOLBOX)->trigger();
    EXPECT_EQ(Box(1004)->currentText(), "typed in the bar");
    EXPECT_TRUE(Tool().isVisible());
    // The same in reverse: typed in the tool box, asserted in the document, and looked for in the
    // barcode bar after the switch.
    Retype(Box(1001), "B7");
    ASSERT_EQ(doc->m_LabelSettings.strMsgValue, "B7");
    Action(ID_VIEW_REBAR)->trigger();
    EXPECT_EQ(BarCode().m_strMsgValue, "B7");
    ExpectSameDesign("after the switch");
}

// ---------------------------------------------------------------------------------------------------------
// User actions

TEST_F(ToolBox, EachUserActionWritesTheWholeDesignIntoTheDocumentOnce)
{
    // A case has a gesture and the one change it should make to the design. The second function is
    // applied to a copy of the starting design and the result compared field by field, so a
    // gesture that disturbs some other field fails as well.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void(CLabelSettings&)> expect; // the change from the design
    };
    const auto face = [&] { return ToAnsi(Box(1018)->itemText(1)); };
    // A sign with no digit counts as 0, so "-" takes the barcode increment from 2 to 0. Clicking
    // the alignment that is already set changes no field, and the loop still expects a rebuild
    // from it.
    const Case cases[] = {
        {"+1 chosen", [&] { ChooseItem(Box(1002), "+1"); }, [](CLabelSettings& s) { s.nBarCodeInc = 1; }},
        {"- typed alone", [&] { Retype(Box(1002), "-"); }, [](CLabelSettings& s) { s.nBarCodeInc = 0; }},
        {"quantity 10 chosen", [&] { ChooseItem(Box(1003), "10"); }, [](CLabelSettings& s) { s.nQuanlity = 10; }},
        {"value typed", [&] { Type(Box(1001), "B"); }, [](CLabelSettings& s) { s.strMsgValue = "A0001B"; }},
        {"user text 1 typed", [&] { Type(Box(1004), "!"); }, [](CLabelSettings& s) { s.strUserField1 = "first!"; }},
        {"user text 2 typed", [&] { Type(Box(1005), "?"); }, [](CLabelSettings& s) { s.strUserField2 = "second?"; }},
        {"user increment -1 chosen", [&] { ChooseItem(Box(1006), "-1"); },
         [](CLabelSettings& s) { s.nUserField2Inc = -1; }},
        {"user increment typed", [&] { Retype(Box(1006), "+"); }, [](CLabelSettings& s) { s.nUserField2Inc = 0; }},
        {"a face chosen", [&] { ChooseItem(Box(1018), Box(1018)->itemText(1)); },
         [&](CLabelSettings& s) { s.strFaceName = face(); }},
        {"size 12 chosen", [&] { ChooseItem(Box(1011), "12"); }, [](CLabelSettings& s) { s.nFontSize = 12; }},
        {"bold", [&] { Click(Button(1012)); }, [](CLabelSettings& s) { s.bBold = 1; }},
        {"italic", [&] { Click(Button(1013)); }, [](CLabelSettings& s) { s.bItalic = 1; }},
        {"underline", [&] { Click(Button(1014)); }, [](CLabelSettings& s) { s.bUnderline = 1; }},
        {"align left", [&] { Click(Button(1015)); }, [](CLabelSettings& s) { s.eAlign = 0; }},
        {"align center again", [&] { Click(Button(1016)); }, [](CLabelSettings&) {}},
        {"Code16K chosen", [&] { ChooseItem(Box(1007), "Code16K"); }, [](CLabelSettings& s) { s.eSymbo = 24; }},
        {"a label stock chosen", [&] { ChooseItem(Box(1017), Box(1017)->itemText(1)); },
         [&](CLabelSettings& s) { s.nPaperID = Box(1017)->itemData(1).toInt(); }},
    };
    for (const Case& c : cases) {
        // A design in every field apart from the defaults, and the show-value check off, which only the
        // push sets in the tool box.
        CLabelSettings design = Design();
        design.bShowMsg = 0;
        // A starting increment of 2 is neither of the values the cases set, so both "+1" and the
        // lone sign produce a visible change.
        design.nBarCodeInc = 2;
        design.nFontSize = 10;
        doc->m_LabelSettings = design;
        // The label list is rebuilt from the starting design before the push, so no labels from
        // the previous case are left. One rebuild is then expected for the gesture itself, not a
        // total over the rounds.
        doc->CreateBarCodes(FALSE);
        Push();
        c.act();
        app.Settle();
        // Starts from the design that was pushed, including bShowMsg at 0. The tool box has no
        // control for that field and must hand it back as it came; a default of 1 would show up
        // here.
        CLabelSettings expected = design;
        c.expect(expected);
        const CLabelSettings& s = doc->m_LabelSettings;
        // The fields are compared one at a time, so a failure tells which field is wrong as well
        // as which gesture caused it. A new field in the design needs its own line to be covered.
        EXPECT_EQ(s.bShowMsg, expected.bShowMsg) << c.what;
        EXPECT_EQ(s.strMsgValue, expected.strMsgValue) << c.what;
        EXPECT_EQ(s.nBarCodeInc, expected.nBarCodeInc) << c.what;
        EXPECT_EQ(s.nQuanlity, expected.nQuanlity) << c.what;
        EXPECT_EQ(s.strUserField1, expected.strUserField1) << c.what;
        EXPECT_EQ(s.strUserField2, expected.strUserField2) << c.what;
        EXPECT_EQ(s.nFontSize, expected.nFontSize) << c.what;
        EXPECT_EQ(s.bBold, expected.bBold) << c.what;
        EXPECT_EQ(s.bItalic, expected.bItalic) << c.what;
        EXPECT_EQ(s.bUnderline, expected.bUnderline) << c.what;
        EXPECT_EQ(s.eAlign, expected.eAlign) << c.what;
        EXPECT_EQ(s.strFaceName, expected.strFaceName) << c.what;
        EXPECT_EQ(s.nPaperID, expected.nPaperID) << c.what;
        EXPECT_EQ(s.eSymbo, expected.eSymbo) << c.what;
        EXPECT_EQ(s.nUserField2Inc, expected.nUserField2Inc) << c.what;
        EXPECT_EQ(counter.nRebuilds, 1) << c.what;
        EXPECT_TRUE(doc->IsModified()) << c.what;
        // The rebuild made the sheet of the design.
        ASSERT_EQ(doc->m_BarCodeList.size(), size_t(expected.nQuanlity)) << c.what;
        // Element 0 may be read because the size check just before is an ASSERT: with an empty
        // list the test ends there.
        EXPECT_EQ(doc->m_BarCodeList[0]->strMsg, expected.strMsgValue) << c.what;
    }
    EXPECT_TRUE(app.Boxes().empty());
}

// The quantity is applied as it is typed, with no need to leave the box or press Enter. Characters
// that cannot be part of a quantity are dropped before they reach the text.
TEST_F(ToolBox, TypingTwelveIntoTheQuantityMakesTwelveLabelsAndLettersChangeNothing)
{
    Retype(Box(1003), "12");
    app.Settle();
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 12);
    EXPECT_EQ(doc->m_BarCodeList.size(), 12u);
    // The first key makes the text "1" and the second "12", and both are applied, so the sheet
    // goes through one label on its way to twelve.
    EXPECT_EQ(counter.nRebuilds, 2) << "one rebuild a keystroke";

    // The count and the modified flag are cleared, so that the next checks concern the refused
    // keys alone.
    counter.nRebuilds = 0;
    doc->SetModifiedFlag(FALSE);
    // Neither the letters nor the signs nor the space get into the box, and since the text stays
    // "12" no change is applied.
    Type(Box(1003), "ab-+ ");
    EXPECT_EQ(Box(1003)->currentText(), "12");
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 12);
    EXPECT_EQ(counter.nRebuilds, 0);
    EXPECT_FALSE(doc->IsModified());
    // The increments take a sign as well.
    Retype(Box(1002), "x-2");
    // The x is dropped and the minus stays, which gives -2. The quantity box refused the same sign
    // a few lines earlier, so the two kinds of box filter differently.
    EXPECT_EQ(Box(1002)->currentText(), "-2");
    EXPECT_EQ(doc->m_LabelSettings.nBarCodeInc, -2);
}

// A quantity may be an item of the list or not. A box read by its selected item alone would lose
// the 5, which selects none, and one read by its text alone or by both ways must agree on 50,
// which is item 2.
TEST_F(ToolBox, AQuantityPushedAsFiveOrFiftyIsAppliedByTheNextChange)
{
    for (const auto& [nQuantity, nSelected] : {std::pair<int, int>{5, -1}, {50, 2}}) {
        doc->m_LabelSettings.nQuanlity = nQuantity;
        doc->CreateBarCodes(FALSE);
        Push();
        EXPECT_EQ(Box(1003)->currentText(), QString::number(nQuantity));
        EXPECT_EQ(Box(1003)->currentIndex(), nSelected) << nQuantity;
        // Italic is a change that has nothing to do with the quantity, but it writes the whole
        // design back, so the quantity is read from the box again on the way.
        Click(Button(1013));
        EXPECT_EQ(doc->m_LabelSettings.nQuanlity, nQuantity);
        EXPECT_EQ(doc->m_BarCodeList.size(), size_t(nQuantity));
    }
}

// Covers a font size that is not in the list, first pushed and then typed. Unlike the quantity, a
// typed size waits for another control to apply it.
TEST_F(ToolBox, Size13PushedIsKeptByTheNextChange)
{
    doc->m_LabelSettings.nFontSize = 13;
    Push();
    Click(Button(1012));
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 13);
    // The label's member nFontWeight carries the font size here: 13, as pushed.
    EXPECT_EQ(doc->m_BarCodeList[0]->nFontWeight, 13u);
    // A size typed takes effect with the next change.
    Retype(Box(1011), "30");
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 13);
    Click(Button(1012));
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 30);
    // The second click on Bold switches it off again, so 0 shows that this click was applied
    // together with the size of 30.
    EXPECT_EQ(doc->m_LabelSettings.bBold, 0);
}

// For these two boxes free text has no meaning of its own: the design needs a number that belongs
// to an item. Text that equals an item without regard to case selects that item's number, and
// other text leaves the document's number as it was.
TEST_F(ToolBox, TextTypedIntoTheSymbologyOrLabelStockBoxKeepsTheDesignsUnlessItNamesAnItem)
{
    const int nStock = doc->m_LabelSettings.nPaperID;
    // Item 2 is used so that the name typed later stands for a stock other than the design's.
    const QString strOtherStock = Box(1017)->itemText(2);
    struct Case {
        int nID;
        QString strTyped;
        int nSymbology, nPaperID;
    };
    // "Code" and "PDF41" are beginnings of items and must not be completed to them, so the
    // symbology stays 23. "code16k" differs from its item in case alone and gives 24. In each row
    // the other of the two numbers has to stay the design's.
    const Case cases[] = {
        {1007, "Code", 23, nStock},
        {1007, "PDF41", 23, nStock},
        {1007, "", 23, nStock},
        {1007, "code16k", 24, nStock},
        {1017, "no such stock", 23, nStock},
        {1017, strOtherStock.toLower(), 23, Box(1017)->itemData(2).toInt()},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.nID) + " " + c.strTyped.toStdString();
        // A new document for each case: a symbology, stock or bold setting applied in one row
        // would otherwise be the starting point of the next.
        Open(Design());
        Retype(Box(c.nID), c.strTyped);
        // An empty text has no key to type, so a Delete key does the clearing.
        if (c.strTyped.isEmpty())
            QTest::keyClick(Box(c.nID), Qt::Key_Delete);
        EXPECT_EQ(counter.nRebuilds, 0) << what << ": typing alone applies nothing";
        // Bold is the next change; it makes the tool box read the symbology and stock boxes, and
        // bBold at 1 proves that the click got through.
        Click(Button(1012));
        EXPECT_EQ(doc->m_LabelSettings.eSymbo, c.nSymbology) << what;
        EXPECT_EQ(doc->m_LabelSettings.nPaperID, c.nPaperID) << what;
        EXPECT_EQ(doc->m_LabelSettings.bBold, 1) << what;
        EXPECT_EQ(counter.nRebuilds, 1) << what;
        EXPECT_EQ(doc->m_BarCodeList.size(), 3u) << what;
    }
    EXPECT_TRUE(app.Boxes().empty());
}

// Qt's dialogs by default close on Escape and press a default button on Enter. Here neither key
// may hide the tool box, bring up the bars, alter a text or toggle a button, wherever the focus
// is.
TEST_F(ToolBox, EnterAndEscapeDoNothing)
{
    // Three boxes are paired with the text they must keep. The button and the window itself have
    // no such text, and the cast in the loop skips the comparison for them.
    const std::pair<QWidget*, QString> targets[] = {
        {Box(1001), "A0001"}, {Box(1003), "3"}, {Box(1017), Box(1017)->currentText()}, {Button(1012), {}}, {&Tool(), {}}};
    for (const auto& [pWidget, strText] : targets) {
        pWidget->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(pWidget, key);
        app.Settle();
        EXPECT_TRUE(Tool().isVisible()) << pWidget->objectName().toStdString();
        EXPECT_FALSE(app.Frame().m_wndBarCodeBar.isVisible());
        if (auto* pBox = qobject_cast<QComboBox*>(pWidget)) {
            EXPECT_EQ(pBox->currentText(), strText) << pWidget->objectName().toStdString();
        }
    }
    EXPECT_EQ(counter.nRebuilds, 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(Button(1012)->isChecked());
}

// An editable QComboBox by default inserts the typed text as a new item on Enter, which would mix
// typed values into the lists. The test goes through the ten boxes and then tries the one text
// that would have an effect if it counted as chosen.
TEST_F(ToolBox, EnterInAnEditableBoxAddsNoItemAndChoosesNone)
{
    // Stays in force until the end of the test, so it also covers the Enter on the marker text
    // below, where a wizard would be a modal window.
    NoModalWindow noModal;
    for (int nID : {1017, 1007, 1001, 1002, 1003, 1004, 1005, 1006, 1018, 1011})
        ExpectEnterAddsNoItem(Box(nID));
    // Not even the text of an item: the database item typed and entered starts no wizard.
    Retype(Box(1001), "*From DataBase*");
    // Typing the marker is ordinary text entry and has caused rebuilds; clearing the count
    // separates them from what Enter does.
    counter.nRebuilds = 0;
    QTest::keyClick(Box(1001), Qt::Key_Return);
    // Gives a wizard that is started with a delay the time to appear before the checks.
    QTest::qWait(60);
    EXPECT_EQ(counter.nRebuilds, 0);
    // There is no history in these settings, so the marker is the one item, and it must not have
    // been added a second time.
    EXPECT_EQ(Box(1001)->count(), 1);
    // Typed text is not completed from the items.
    Retype(Box(1003), "5");
    // Completion from the list would turn the 5 into 50, the first item that begins with it, and
    // apply fifty labels instead of five.
    EXPECT_EQ(Box(1003)->currentText(), "5");
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 5);
}

// Closing the tool box is a switch of view and not a loss of the controls: the bars have to take
// its place, and the menu has to be able to bring it back.
TEST_F(ToolBox, TheCloseBoxShowsTheBarsAndMarksShowRebar)
{
    CMainFrame& frame = app.Frame();
    ASSERT_FALSE(frame.m_bRebarMode);
    Tool().close();
    app.Settle();
    EXPECT_FALSE(Tool().isVisible());
    EXPECT_TRUE(frame.m_bRebarMode);
    for (QWidget* pBar : std::initializer_list<QWidget*>{&frame.m_wndPaperBar, &frame.m_wndBarCodeBar, &frame.m_wndField1Bar,
                                                         &frame.m_wndField2Bar, &frame.m_wndFontBar})
        EXPECT_TRUE(pBar->isVisible()) << pBar->metaObject()->className();
    // The check marks of the menu actions are brought up to date by the idle update, so it has to
    // run before they are read, here and again after the switch back.
    app.RunIdleUpdate();
    EXPECT_TRUE(Action(ID_VIEW_REBAR)->isChecked());
    EXPECT_FALSE(Action(ID_VIEW_TOOLBOX)->isChecked());
    EXPECT_EQ(counter.nRebuilds, 0);

    // Show ToolBox brings it back, with the design, and hides the bars.
    doc->m_LabelSettings.strUserField1 = "meanwhile";
    // The document was changed without a push, so the new text can reach the box only if showing
    // the tool box pushes the design.
    Action(ID_VIEW_TOOLBOX)->trigger();
    app.Settle();
    EXPECT_TRUE(Tool().isVisible());
    EXPECT_FALSE(frame.m_wndBarCodeBar.isVisible());
    EXPECT_EQ(Box(1004)->currentText(), "meanwhile");
    app.RunIdleUpdate();
    EXPECT_TRUE(Action(ID_VIEW_TOOLBOX)->isChecked());
    EXPECT_FALSE(Action(ID_VIEW_REBAR)->isChecked());
}

// Goes through the four combinations of the two flags. No list is imported here, so the second
// flag makes no difference, and the fifteen controls follow the first alone.
TEST_F(ToolBox, DisablingTheBarsDisablesEveryControlOfTheToolBox)
{
    const int ids[] = {1017, 1007, 1001, 1002, 1003, 1004, 1005, 1006, 1018, 1011, 1012, 1013, 1014, 1015, 1016};
    for (BOOL bEnable : {FALSE, TRUE})
        for (BOOL bAll : {FALSE, TRUE}) {
            app.Frame().EnableDialogBars(bEnable, bAll);
            for (int nID : ids)
                EXPECT_EQ(Enabled(nID), bEnable != FALSE) << nID << " " << bEnable << bAll;
        }
}

// The boxes hold what they are for, whole, in the font they have: the largest quantity, every label stock
// of the catalogue, every symbology and face of their lists, a new design's user texts.
TEST_F(ToolBox, EveryBoxShowsItsLongestTextWhole)
{
    // Six digits, the quantity that the page text "Page: 100000/100000" below also uses.
    ExpectShowsWhole(Box(1003), "100000");
    // The names are taken from the catalogue and not from the box, so a name that the box failed
    // to load is still measured.
    for (const QString& strName : CatalogueLabelNames())
        ExpectShowsWhole(Box(1017), strName);
    for (const char* strName : {"PDF417", "Code16K"})
        ExpectShowsWhole(Box(1007), strName);
    QComboBox* pFaces = Box(1018);
    // Without a few faces in the list the loop below would check next to nothing and still pass.
    ASSERT_GT(pFaces->count(), 3);
    for (int i = 0; i < pFaces->count(); ++i)
        ExpectShowsWhole(pFaces, pFaces->itemText(i));
    ExpectShowsWhole(Box(1004), "Quorvane Soft, Inc.");
    ExpectShowsWhole(Box(1005), "Quorvane Soft, Inc.");
}

// The page pane holds the page text of the largest sheet whole, in a frame as narrow as the tool box lets
// it be (no bars), beside the pane of the longest label stock name.
TEST_F(ToolBox, ThePagePaneShowsThePageTextOfTheLargestSheetWhole)
{
    CMainFrame& frame = app.Frame();
    // Asks for a small frame, so that the status bar has little room and the panes compete for it.
    app.ResizeFrame(QSize(640, 480));
    // A false return would mean that the pane was not set, and the width checks would then measure
    // some other text; hence the ASSERT.
    ASSERT_TRUE(frame.SetPaneText(ID_INDICATOR_LABEL, "Letter-30 per sheet 2/3 x 3-7/16 in"));
    ASSERT_TRUE(frame.SetPaneText(ID_INDICATOR_PAGE, "Page: 100000/100000"));
    app.Settle();
    QLabel* pPage = nullptr;
    QLabel* pCaps = nullptr;
    // The panes are found by the text they show, since they are plain labels inside the status
    // bar. The page text has to be set before this search.
    for (QLabel* pPane : frame.m_wndStatusBar.findChildren<QLabel*>()) {
        if (pPane->text() == "Page: 100000/100000")
            pPage = pPane;
        if (pPane->text() == "CAP")
            pCaps = pPane;
    }
    // Both pointers are used below, so a pane that was not found must end the test here.
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pCaps, nullptr);
    // contentsRect() leaves out the label's frame and margins, so the comparison is with the room
    // the text really has.
    EXPECT_GE(pPage->contentsRect().width(), QFontMetrics(pPage->font()).horizontalAdvance(pPage->text()));
    // A pane can be wide enough and still lie under its neighbour, so its right edge must also end
    // before the CAP pane begins.
    EXPECT_LT(pPage->geometry().right(), pCaps->geometry().left());
}

// Windows-1252 is what the design keeps: a character outside it is refused where it is typed.
TEST_F(ToolBox, TextsTheCodePageCannotHoldAreRefusedWhereTheyAreTyped)
{
    // A reference and not a copy: the functions passed below read the document's current texts at
    // each call, after the typing.
    CLabelSettings& s = doc->m_LabelSettings;
    ExpectNonAnsiRefused(Box(1001), [&] { return s.strMsgValue; });
    ExpectNonAnsiRefused(Box(1004), [&] { return s.strUserField1; });
    ExpectNonAnsiRefused(Box(1005), [&] { return s.strUserField2; });
    // The characters that the code page does hold were accepted and went through to the label, one
    // byte each: FC is ü, 80 the euro sign, 93 and 94 the curly quotes.
    EXPECT_EQ(doc->m_BarCodeList.front()->strMsg, "A0001\xFC\x80\x93\x94");
}

// What is typed in the tool box is the document's design, so the close box adds it to the histories,
// whatever the hidden bars last showed.
TEST_F(ToolBox, TheCloseBoxAddsTheTypedValueAndUserTextsToTheHistories)
{
    // The tool box is the place of typing here, so the hidden bars may still show the old texts
    // when the program closes.
    Retype(Box(1001), "TBX1");
    Retype(Box(1004), "Tool text one");
    Retype(Box(1005), "Tool text two");
    ASSERT_EQ(doc->m_LabelSettings.strMsgValue, "TBX1");
    CloseWithTheCloseBox();
    // The histories hold the final texts alone. Each keystroke was applied to the design, yet "T",
    // "TB" and "TBX" must not turn up as entries.
    EXPECT_EQ(Histories(), (std::vector<Strings>{{"TBX1"}, {"Tool text one"}, {"Tool text two"}}));
}

// ---------------------------------------------------------------------------------------------------------
// Values from a database column

class ToolBoxFromDataBase : public ToolBox {};

// Takes the wizard to its end and checks that the three imported values become the labels. While
// the list is in use, the increment and the quantity make no sense for the value and are disabled
// in both sets of windows; typing a value ends that state.
TEST_F(ToolBoxFromDataBase, FinishOnThreeValuesTakesThemAndDisablesTheirEntriesInTheToolBoxAndTheBars)
{
    ChooseFromDataBase(Box(1001), End::Finish);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_EQ(Values(), (Strings{"111", "222", "333"}));
    // The design itself keeps the marker as its value; the real values are in the document's list.
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, kFromDataBase);
    EXPECT_EQ(counter.nRebuilds, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Enabled(1002));
    EXPECT_FALSE(Enabled(1003));
    // The increment of user text two has nothing to do with the barcode values and stays enabled.
    EXPECT_TRUE(Enabled(1006));
    // The bars are hidden at this point, but they must be in the right state when they are shown.
    EXPECT_FALSE(Enabled(BarCode(), 1005));
    EXPECT_FALSE(Enabled(BarCode(), 1003));

    // A change elsewhere keeps the list; typing a value ends its use everywhere.
    Click(Button(1014));
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_EQ(Values(), (Strings{"111", "222", "333"}));
    // One key is enough to end the use of the list: the text is then no longer the marker, so it
    // is taken as an ordinary value, marker text included.
    Type(Box(1001), "X");
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(Enabled(1002));
    EXPECT_TRUE(Enabled(1003));
    EXPECT_TRUE(Enabled(BarCode(), 1005));
    EXPECT_TRUE(Enabled(BarCode(), 1003));
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, "*From DataBase*X");
}

// Leaves the wizard early in two ways and repeats the first. After each attempt the box, the tool
// box's own copy of the design and the document have to agree on the old text, with no rebuild and
// no disabled entry.
TEST_F(ToolBoxFromDataBase, TheMarkerInUserTextTwoFollowedByCancelPutsThePreviousTextBack)
{
    for (End end : {End::NoDataSource, End::CancelOnFields, End::NoDataSource}) {
        ChooseFromDataBase(Box(1005), end);
        EXPECT_EQ(Box(1005)->currentText(), "second") << int(end);
        // The tool box's own copy matters as much as the box: the next change writes the whole
        // design into the document, and a marker left in the copy would go with it.
        EXPECT_EQ(Tool().m_LabelSettings.strUserField2, "second") << int(end);
        EXPECT_EQ(Box(1001)->currentText(), "A0001") << int(end);
        EXPECT_EQ(doc->m_LabelSettings.strUserField2, "second") << int(end);
        EXPECT_FALSE(doc->m_bUserField2FromDB) << int(end);
        EXPECT_TRUE(doc->m_lstUserField2Values.empty()) << int(end);
        EXPECT_EQ(counter.nRebuilds, 0) << int(end);
        EXPECT_FALSE(doc->IsModified()) << int(end);
        EXPECT_TRUE(Enabled(1006)) << int(end);
        EXPECT_TRUE(Enabled(1003)) << int(end);
    }
    // The text, no item before, was appended once and is selected.
    EXPECT_EQ(ItemTexts(Box(1005)), (QStringList{"*From DataBase*", "second"}));
    // The item list started with the marker alone, so "second" stands at index 1. Three attempts
    // have added it once, because after the first it is an item and can be selected.
    EXPECT_EQ(Box(1005)->currentIndex(), 1);
    EXPECT_TRUE(app.Boxes().empty());
}

// The counterpart for user text two: here its own increment and the quantity are taken over by the
// list, while the barcode increment stays free.
TEST_F(ToolBoxFromDataBase, FinishOnUserTextTwoAndThenTypingInIt)
{
    ChooseFromDataBase(Box(1005), End::Finish, "w");
    EXPECT_TRUE(doc->m_bUserField2FromDB);
    EXPECT_EQ(UserTexts2(), (Strings{"first", "second", "third"}));
    EXPECT_FALSE(Enabled(1006));
    EXPECT_FALSE(Enabled(1003));
    EXPECT_TRUE(Enabled(1002));
    EXPECT_FALSE(Enabled(Field2(), 1023));
    EXPECT_FALSE(Enabled(BarCode(), 1003));

    // Typing gives the entries back in the tool box and in the hidden bars alike, as the checks on
    // both show.
    Type(Box(1005), "T");
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    EXPECT_TRUE(Enabled(1006));
    EXPECT_TRUE(Enabled(1003));
    EXPECT_TRUE(Enabled(Field2(), 1023));
    EXPECT_TRUE(Enabled(BarCode(), 1003));
}

// With two lists in use, ending one must release only what that list held. The quantity depends on
// both, so it stays disabled while the barcode values are still imported.
TEST_F(ToolBoxFromDataBase, BothImportsActiveAndTypingInUserTextTwo)
{
    Import({"1", "2", "3"}, {"a", "b", "c"});
    ASSERT_FALSE(Enabled(1003));
    Type(Box(1005), "T");
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(Enabled(1006));
    EXPECT_FALSE(Enabled(1002));
    EXPECT_FALSE(Enabled(1003)) << "the barcode values still set the quantity";
    EXPECT_FALSE(Enabled(BarCode(), 1003));
    EXPECT_EQ(Values(), (Strings{"1", "2", "3"}));
    // The typed text is the same for the three labels, and their number still comes from the three
    // barcode values.
    EXPECT_EQ(UserTexts2(), (Strings{"*From DataBase*T", "*From DataBase*T", "*From DataBase*T"}));
    // One key typed, one rebuild; the import before it is not counted.
    EXPECT_EQ(counter.nRebuilds, 1);
}

TEST_F(ToolBoxFromDataBase, WithImportedUserTextTwoEnablingTheToolBoxLeavesItsEntriesDisabled)
{
    Import({}, {"a", "b"});
    // Disables everything and then enables with the second argument FALSE, which must respect the
    // imported list. The quantity and the user increment stay off, while the text boxes and the
    // barcode increment come back.
    Tool().EnableControls(FALSE, TRUE);
    Tool().EnableControls(TRUE, FALSE);
    EXPECT_TRUE(Enabled(1002));
    EXPECT_FALSE(Enabled(1003));
    EXPECT_FALSE(Enabled(1006));
    EXPECT_TRUE(Enabled(1001));
    EXPECT_TRUE(Enabled(1005));
}

// The quantity has two owners, so its state cannot be whatever the last setter said. The test
// calls the setters in an order where that simple rule would go wrong, and mixes in the enabling
// and disabling of the windows as a whole.
TEST_F(ToolBoxFromDataBase, TheQuantityIsEnabledOnlyWhileNeitherListIsUsedWhicheverSetterRanLast)
{
    // A step makes one call and gives the state expected of the barcode increment, the quantity
    // and the user increment after it.
    struct Step {
        const char* what;
        std::function<void()> tell;
        bool bInc, bQuantity, bField2Inc;
    };
    CToolBoxDlg& tool = Tool();
    CMainFrame& frame = app.Frame();
    // The steps build on one another, so their order matters. After "user text 2 imported" and
    // "values imported" both lists are in use; "values typed again" frees the barcode increment,
    // but the quantity stays off for user text two. Typing while disabled must enable nothing. The
    // last step passes TRUE as the second argument and frees the three entries although user text
    // two was last reported as imported.
    const Step steps[] = {
        {"both lists", [&] { frame.EnableValueSources(FALSE, FALSE); }, false, false, false},
        {"user text 2 typed", [&] { tool.EnableUserField2IncQuantity(TRUE); }, false, false, true},
        {"values typed", [&] { tool.EnableBarcodeIncQuantity(TRUE); }, true, true, true},
        {"user text 2 imported", [&] { tool.EnableUserField2IncQuantity(FALSE); }, true, false, false},
        {"values imported", [&] { tool.EnableBarcodeIncQuantity(FALSE); }, false, false, false},
        {"values typed again", [&] { tool.EnableBarcodeIncQuantity(TRUE); }, true, false, false},
        {"enabled", [&] { frame.EnableDialogBars(TRUE); }, true, false, false},
        {"disabled", [&] { frame.EnableDialogBars(FALSE); }, false, false, false},
        {"values typed while disabled", [&] { tool.EnableBarcodeIncQuantity(TRUE); }, false, false, false},
        {"all enabled", [&] { frame.EnableDialogBars(TRUE, TRUE); }, true, true, true},
    };
    for (const Step& s : steps) {
        s.tell();
        EXPECT_EQ(Enabled(1002), s.bInc) << s.what;
        EXPECT_EQ(Enabled(1003), s.bQuantity) << s.what;
        EXPECT_EQ(Enabled(1006), s.bField2Inc) << s.what;
    }
}

TEST_F(ToolBoxFromDataBase, WithNoDocumentTheItemPutsThePreviousTextBackAndNothingElse)
{
    app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger();
    app.Settle();
    ASSERT_EQ(app.ActiveDocument(), nullptr);
    // The fixture's pointer refers to the document that has just been closed, so it is cleared and
    // must not be used in the rest of the test.
    doc = nullptr;
    // The last window's close leaves the tool box disabled and empty; should anything enable it while it
    // holds a design, the handlers still find no document to change.
    app.Frame().EnableDialogBars(TRUE, TRUE);
    // Puts a design into the tool box directly, as there is no document to push one. Its texts,
    // "A0001" and "second", are the ones to be put back.
    Tool().SetDesignInfo(Design());
    {
        // The inner block limits the watch for modal windows to the two choices and the wait after
        // them; no wizard may open without a document.
        NoModalWindow noModal;
        ChooseItem(Box(1001), "*From DataBase*");
        ChooseItem(Box(1005), "*From DataBase*");
        QTest::qWait(60);
    }
    EXPECT_EQ(Box(1001)->currentText(), "A0001");
    EXPECT_EQ(Box(1005)->currentText(), "second");
    // The copy of the design is checked along with the boxes, since the marker must not stay in
    // either.
    EXPECT_EQ(Tool().m_LabelSettings.strMsgValue, "A0001");
    EXPECT_EQ(Tool().m_LabelSettings.strUserField2, "second");

    // Everything else changes the tool box alone.
    Type(Box(1001), "Z");
    // Bold is clicked between two other changes to show that the handlers run through without a
    // document; the results are read from the tool box's own design.
    Click(Button(1012));
    ChooseItem(Box(1007), "Code16K");
    EXPECT_EQ(Tool().m_LabelSettings.strMsgValue, "A0001Z");
    EXPECT_EQ(Tool().m_LabelSettings.eSymbo, 24);
    EXPECT_TRUE(app.Boxes().empty());
}

// ---------------------------------------------------------------------------------------------------------
// Where the tool box stands

TEST(ToolBoxPosition, TheSavedPositionIsHeldInsideTheAvailableScreenArea)
{
    // A saved position and whether it can be used as it is. If it cannot, the checks below work
    // out from the numbers which edge the window must touch.
    struct Case {
        int x, y;
        bool bAsSaved;
    };
    // The last case, -40 and 100, is outside on one axis alone: the window must move right to the
    // left edge of the area and keep its top at 100.
    const Case cases[] = {{300, 200, true}, {0, 0, true}, {5000, 4000, false}, {-300, -200, false}, {-40, 100, false}};
    for (const Case& c : cases) {
        const std::string strIni = "[Options]\r\nShowToolBox=1\r\nToolBox_x=" + std::to_string(c.x) +
                                   "\r\nToolBox_y=" + std::to_string(c.y) + "\r\n";
        // The position is read from the settings when the program starts, so each case needs a
        // program of its own.
        AppHarness app(QSize(1024, 768), strIni);
        CToolBoxDlg& tool = app.Frame().m_dlgToolBox;
        const QRect area = app.Frame().screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so the whole window has to fit
        // inside the area and not just its contents.
        const QRect rect = tool.frameGeometry();
        EXPECT_TRUE(tool.isVisible()) << c.x;
        EXPECT_TRUE(area.contains(rect)) << c.x << "," << c.y << ": " << rect.x() << "," << rect.y();
        if (c.bAsSaved) {
            EXPECT_EQ(rect.topLeft(), QPoint(c.x, c.y));
        }
        // Held at the nearest place: an edge that was outside now touches the area's edge.
        if (c.x > area.right()) {
            // In QRect, right() is the last column inside the rectangle, so equal values mean that
            // the edges touch without overlap.
            EXPECT_EQ(rect.right(), area.right());
        }
        if (c.x < area.left()) {
            EXPECT_EQ(rect.left(), area.left());
        }
        if (c.y < area.top()) {
            EXPECT_EQ(rect.top(), area.top());
        }
        // Picks out the case with a valid top, to show that correcting x leaves y alone.
        if (c.y == 100) {
            EXPECT_EQ(rect.top(), 100);
        }
    }
}

// The tool box stays hidden throughout, which shows that its position is saved from the window
// itself and not only when it is in use.
TEST(ToolBoxPosition, ClosingTheProgramWritesWhereTheToolBoxWasMoved)
{
    AppHarness app(QSize(1024, 768), "[Options]\r\nShowToolBox=0\r\nToolBox_x=10\r\nToolBox_y=20\r\n");
    CToolBoxDlg& tool = app.Frame().m_dlgToolBox;
    EXPECT_FALSE(tool.isVisible());
    // Moved away from the 10 and 20 it was loaded with, so that writing back the old numbers would
    // be noticed.
    tool.move(123, 45);
    app.Frame().close();
    app.Settle();
    // Opened after the frame has closed and the events have settled, so it reads what closing the
    // program wrote.
    CIniFile ini;
    EXPECT_EQ(ini.GetInt("Options", "ToolBox_x"), 123);
    EXPECT_EQ(ini.GetInt("Options", "ToolBox_y"), 45);
    // Moving and saving the window must not turn it on for the next start.
    EXPECT_EQ(ini.GetInt("Options", "ShowToolBox"), 0);
}

} // namespace
