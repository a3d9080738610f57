// The five design bars in a real main frame with a document, driven with the mouse and the keyboard as a
// user drives them: what the document pushes into them, what each user action applies to the document
// (once), the values from a database column through the wizard on a real SQLite file, and the enabling of
// the entries that an imported list takes over.
#include "childfrm.h"
#include "dialog/barcodedlg.h"
#include "dialog/field1dlg.h"
#include "dialog/field2dlg.h"
#include "dialog/fontdlg.h"
#include "dialog/paperrebardlg.h"
#include "dialog/toolboxdlg.h"
#include "framework/doctemplate.h"
#include "framework/winapp.h"
#include "barcode/symboltype.h"
#include "framework/view.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/datalink.h"
#include "resource.h"
#include "share/fontcombobox.h"
#include "store/inifile.h"
#include "store/paperdatabase.h"
#include "support/appharness.h"
#include "support/designwindows.h"
#include "tavolin.h"
#include "tavolindoc.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Takes the text of the settings file as a constructor argument, so that a derived class can have
// its histories in place before the test body runs. The document, the rebuild counter and the
// helpers that find and drive controls come from DesignWindowsTest.
class DesignBars : public DesignWindowsTest {
protected:
    explicit DesignBars(const std::string& strIni = {}) : DesignWindowsTest(strIni) {}
};

// ---------------------------------------------------------------------------------------------------------
// The templates

class DesignBarsWithHistories : public DesignBars {
protected:
    // Each Cur number is one more than the count of entries in its section: CurBCN=3 stands over
    // BCN_1 and BCN_2, CurUFD1=2 over UFD1_1 alone.
    DesignBarsWithHistories()
        : DesignBars("[BarCodes]\r\nCurBCN=3\r\nBCN_1=NEWEST\r\nBCN_2=OLDER\r\n"
                     "[UFD1S]\r\nCurUFD1=2\r\nUFD1_1=Text one\r\n"
                     "[UFD2S]\r\nCurUFD2=3\r\nUFD2_1=Text two\r\nUFD2_2=A much longer text of user field two\r\n")
    {
    }
};

TEST_F(DesignBarsWithHistories, EveryBoxHoldsTheItemsOfItsTemplateAndItsHistory)
{
    // History entries come first, in the order of their numbers, and the database item stands
    // after them.
    EXPECT_EQ(ItemTexts(Box(BarCode(), 1004)), (QStringList{"NEWEST", "OLDER", "*From DataBase*"}));
    EXPECT_EQ(ItemTexts(Box(Field1(), 1000)), (QStringList{"Text one"})) << "no database item for user text 1";
    EXPECT_EQ(ItemTexts(Box(Field2(), 1008)),
              (QStringList{"Text two", "A much longer text of user field two", "*From DataBase*"}));
    // The increments keep the order of the template.
    EXPECT_EQ(ItemTexts(Box(BarCode(), 1005)), (QStringList{"+1", "0", "-1"}));
    EXPECT_EQ(ItemTexts(Box(Field2(), 1023)), (QStringList{"+1", "0", "-1"}));
    EXPECT_EQ(ItemTexts(Box(BarCode(), 1003)), (QStringList{"1", "10", "50", "100", "500", "1000"}));
    EXPECT_EQ(ItemTexts(Box(Font(), 1010)), (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                                         "24", "26", "28", "36", "48", "72"}));
    QComboBox* pSymbology = Box(Paper(), 1007);
    EXPECT_EQ(ItemTexts(pSymbology), (QStringList{"Code16K", "PDF417"}));
    // The item data is the symbology number that a design keeps in eSymbo, so the bar need not
    // derive it from the item's position or text.
    EXPECT_EQ(pSymbology->itemData(0).toInt(), 24);
    EXPECT_EQ(pSymbology->itemData(1).toInt(), 23);

    ExpectEveryLabelStock(Box(Paper(), 1006));

    // Which boxes take typing: the template's drop-downs, not its drop-down lists.
    const std::pair<CDialogBar*, int> editable[] = {{&BarCode(), 1004}, {&BarCode(), 1005}, {&BarCode(), 1003},
                                                    {&Field1(), 1000},  {&Field2(), 1008},  {&Field2(), 1023},
                                                    {&Font(), 1010}};
    for (const auto& [pBar, nID] : editable)
        EXPECT_TRUE(Box(*pBar, nID)->isEditable()) << nID;
    for (const auto& [pBar, nID] : {std::pair<CDialogBar*, int>{&Paper(), 1006}, {&Paper(), 1007}, {&Font(), 1009}})
        EXPECT_FALSE(Box(*pBar, nID)->isEditable()) << nID;

    // The drop-downs of the value and user-text boxes are as wide as their widest item.
    QComboBox* pField2 = Box(Field2(), 1008);
    // The second check matters too: the list must be wider than the box itself, which shows that
    // it was widened for its longest item and did not just take the box's width.
    EXPECT_GE(pField2->view()->minimumWidth(),
              pField2->fontMetrics().horizontalAdvance("A much longer text of user field two"));
    EXPECT_GT(pField2->view()->minimumWidth(), pField2->width());
}

TEST_F(DesignBars, TheStyleButtonsShowArialAtTenPointsAndTheAlignmentButtonsTheirPictures)
{
    // 10 points at 96 pixels an inch: 13.33 pixels, rounded.
    const struct {
        int nID;
        bool bBold, bItalic, bUnderline;
    } faces[] = {{1019, true, false, false}, {1020, false, true, false}, {1021, false, false, true}};
    for (const auto& f : faces) {
        const QFont font = Button(Font(), f.nID)->font();
        EXPECT_EQ(font.family(), "Arial") << f.nID;
        EXPECT_EQ(font.pixelSize(), 13) << f.nID;
        EXPECT_EQ(font.bold(), f.bBold) << f.nID;
        EXPECT_EQ(font.italic(), f.bItalic) << f.nID;
        EXPECT_EQ(font.underline(), f.bUnderline) << f.nID;
    }
    EXPECT_EQ(Button(Font(), 1019)->text(), "B");

    // Bitmap 141: text lines flush left; 142: the same lines centred.
    for (const auto& [nID, bCentred] : {std::pair<int, bool>{1022, false}, {1023, true}}) {
        const QImage picture = Button(Font(), nID)->icon().pixmap(16, 16).toImage();
        ASSERT_EQ(picture.size(), QSize(16, 16)) << nID;
        int nLines = 0;
        // Each pixel row is searched for its leftmost and rightmost dark, opaque pixel. Rows
        // without one lie between the text lines and are skipped.
        for (int y = 0; y < 16; ++y) {
            int nLeft = -1, nRight = -1;
            for (int x = 0; x < 16; ++x)
                if (qAlpha(picture.pixel(x, y)) > 128 && qGray(picture.pixel(x, y)) < 64) {
                    nLeft = nLeft < 0 ? x : nLeft;
                    nRight = x;
                }
            if (nLeft < 0)
                continue;
            ++nLines;
            if (bCentred) {
                // The left margin is nLeft and the right one 15 - nRight. A line of odd length
                // cannot be centred exactly in 16 pixels: one from 3 to 11 leaves 3 and 4, so a
                // difference of one is allowed.
                EXPECT_LE(std::abs(nLeft - (15 - nRight)), 1) << "row " << y;
            } else {
                EXPECT_EQ(nLeft, 1) << "row " << y;
            }
        }
        // Without this count a blank picture would pass, since all of its rows would be skipped.
        EXPECT_GE(nLines, 4) << nID;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Pushes

TEST_F(DesignBars, PushesShowTheDesignAndStartNoHandler)
{
    struct Case {
        const char* what;
        std::function<void(CLabelSettings&)> change;
        CDialogBar* pBar;
        int nID;
        QString strShown;
        int nSelected; // the index of the item shown, -1 for none
    };
    // A pushed text that equals an item selects it, as "10" selects index 1; another text is shown
    // with no item selected. The increment 1 is pushed as "1", which is not the item "+1", hence
    // -1. A box without typing has no way to show an unlisted symbology and stays empty.
    const Case cases[] = {
        {"quantity 5", [](CLabelSettings& s) { s.nQuanlity = 5; }, &BarCode(), 1003, "5", -1},
        {"quantity 10", [](CLabelSettings& s) { s.nQuanlity = 10; }, &BarCode(), 1003, "10", 1},
        {"quantity 1000", [](CLabelSettings& s) { s.nQuanlity = 1000; }, &BarCode(), 1003, "1000", 5},
        {"increment -1", [](CLabelSettings& s) { s.nBarCodeInc = -1; }, &BarCode(), 1005, "-1", 2},
        {"increment 1", [](CLabelSettings& s) { s.nBarCodeInc = 1; }, &BarCode(), 1005, "1", -1},
        {"user increment 0", [](CLabelSettings& s) { s.nUserField2Inc = 0; }, &Field2(), 1023, "0", 1},
        {"value", [](CLabelSettings& s) { s.strMsgValue = "PUSHED"; }, &BarCode(), 1004, "PUSHED", -1},
        {"user text 1", [](CLabelSettings& s) { s.strUserField1 = "one"; }, &Field1(), 1000, "one", -1},
        {"user text 2", [](CLabelSettings& s) { s.strUserField2 = "two"; }, &Field2(), 1008, "two", -1},
        {"size 14", [](CLabelSettings& s) { s.nFontSize = 14; }, &Font(), 1010, "14", 5},
        {"size 13", [](CLabelSettings& s) { s.nFontSize = 13; }, &Font(), 1010, "13", -1},
        {"symbology", [](CLabelSettings& s) { s.eSymbo = 24; }, &Paper(), 1007, "Code16K", 0},
        {"no listed symbology", [](CLabelSettings& s) { s.eSymbo = 4; }, &Paper(), 1007, "", -1},
    };
    for (const Case& c : cases) {
        // Starting again from the plain design keeps the changes of earlier cases out of this one.
        CLabelSettings design = Design();
        c.change(design);
        doc->m_LabelSettings = design;
        Push();
        QComboBox* pBox = Box(*c.pBar, c.nID);
        EXPECT_EQ(pBox->currentText(), c.strShown) << c.what;
        EXPECT_EQ(pBox->currentIndex(), c.nSelected) << c.what;
        // Setting a box from code can raise the same signals as a user's choice. A rebuild or a
        // modified flag here would mean that a push had been taken for an edit.
        EXPECT_EQ(counter.nRebuilds, 0) << c.what;
        EXPECT_FALSE(doc->IsModified()) << c.what;
    }
    EXPECT_TRUE(app.Boxes().empty());

    // The checks and the alignment.
    doc->m_LabelSettings.bShowMsg = 0;
    doc->m_LabelSettings.bBold = 1;
    doc->m_LabelSettings.eAlign = 0;
    Push();
    EXPECT_FALSE(Button(BarCode(), 1002)->isChecked());
    EXPECT_TRUE(Button(Font(), 1019)->isChecked());
    EXPECT_FALSE(Button(Font(), 1020)->isChecked());
    // Alignment 0 is the left button. The two alignment buttons must show one choice between them,
    // so the other has to be released.
    EXPECT_TRUE(Button(Font(), 1022)->isChecked());
    EXPECT_FALSE(Button(Font(), 1023)->isChecked());
    EXPECT_EQ(counter.nRebuilds, 0);
}

TEST_F(DesignBars, APushWhileAnImportIsActiveStartsNoRebuild)
{
    Import({"111", "222", "333"}, {});
    ASSERT_EQ(Values(), (Strings{"111", "222", "333"}));
    // These settings have nothing to do with the values, but Push refreshes the value and quantity
    // boxes along with them.
    doc->m_LabelSettings.nFontSize = 12;
    doc->m_LabelSettings.strUserField1 = "again";
    Push();
    EXPECT_EQ(Box(BarCode(), 1004)->currentText(), "*From DataBase*");
    EXPECT_EQ(Box(BarCode(), 1003)->currentText(), "3");
    EXPECT_FALSE(Enabled(BarCode(), 1005));
    EXPECT_FALSE(Enabled(BarCode(), 1003));
    EXPECT_EQ(counter.nRebuilds, 0);
    EXPECT_FALSE(doc->IsModified());
    // Typing in the value box ends an import. If the push had run that handler, this flag would
    // have been cleared and the imported values lost.
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(app.Boxes().empty());
}

// ---------------------------------------------------------------------------------------------------------
// User actions

TEST_F(DesignBars, EachUserActionAppliesToTheDocumentOnce)
{
    // One row of the table: design prepares the settings, act performs the gesture, check looks at
    // the document, and nRebuilds is the number of rebuilds that this gesture alone may cause.
    struct Case {
        const char* what;
        std::function<void(CLabelSettings&)> design;
        std::function<void()> act;
        std::function<void()> check;
        int nRebuilds;
    };
    const auto same = [](CLabelSettings&) {};
    // Inputs at the edge are among the rows. A lone minus sign and an emptied increment both count
    // as 0 and rebuild, whereas characters that the quantity's mask rejects cause no rebuild at
    // all. Numbering counts up a number at the end of the text, A0001 to A0002; a text without
    // one, such as "second", gets the steps appended: second-1, second-2.
    const Case cases[] = {
        {"+1 chosen", same, [&] { ChooseItem(Box(BarCode(), 1005), "+1"); },
         [&] {
             EXPECT_EQ(doc->m_LabelSettings.nBarCodeInc, 1);
             EXPECT_EQ(Values(), (Strings{"A0001", "A0002", "A0003"}));
         }, 1},
        {"- typed alone", [](CLabelSettings& s) { s.nBarCodeInc = 5; }, [&] { Retype(Box(BarCode(), 1005), "-"); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.nBarCodeInc, 0); }, 1},
        {"increment cleared", [](CLabelSettings& s) { s.nBarCodeInc = 1; }, [&] { Clear(Box(BarCode(), 1005)); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.nBarCodeInc, 0); }, 1},
        {"quantity 10 chosen", same, [&] { ChooseItem(Box(BarCode(), 1003), "10"); },
         [&] { EXPECT_EQ(doc->m_BarCodeList.size(), 10u); }, 1},
        {"quantity typed", same, [&] { Retype(Box(BarCode(), 1003), "7"); },
         [&] { EXPECT_EQ(doc->m_BarCodeList.size(), 7u); }, 1},
        {"letters typed into the quantity", same, [&] { Type(Box(BarCode(), 1003), "x-+"); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 3); }, 0},
        {"value typed", same, [&] { Type(Box(BarCode(), 1004), "B"); },
         [&] { EXPECT_EQ(Values(), (Strings{"A0001B", "A0001B", "A0001B"})); }, 1},
        {"show value clicked", same, [&] { Click(Button(BarCode(), 1002)); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.bShowMsg, 0); }, 1},
        {"user text 1 typed", same, [&] { Type(Box(Field1(), 1000), "!"); },
         [&] { EXPECT_EQ(doc->m_BarCodeList[0]->strUserField1, "first!"); }, 1},
        {"user text 2 typed", same, [&] { Type(Box(Field2(), 1008), "?"); },
         [&] { EXPECT_EQ(UserTexts2(), (Strings{"second?", "second?", "second?"})); }, 1},
        {"user increment -1 chosen", same, [&] { ChooseItem(Box(Field2(), 1023), "-1"); },
         [&] { EXPECT_EQ(UserTexts2(), (Strings{"second", "second-1", "second-2"})); }, 1},
        {"size 12 chosen", same, [&] { ChooseItem(Box(Font(), 1010), "12"); },
         [&] { EXPECT_EQ(doc->m_BarCodeList[0]->nFontWeight, 12u); }, 1},
        {"italic clicked", same, [&] { Click(Button(Font(), 1020)); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.bItalic, 1); }, 1},
        {"left clicked", same, [&] { Click(Button(Font(), 1022)); },
         [&] { EXPECT_EQ(doc->m_BarCodeList[0]->eHorAlign, 0); }, 1},
        {"a face chosen", same, [&] { ChooseItem(Box(Font(), 1009), Box(Font(), 1009)->itemText(0)); },
         [&] { EXPECT_EQ(FromAnsi(doc->m_LabelSettings.strFaceName), Box(Font(), 1009)->itemText(0)); }, 1},
        {"Code16K chosen", same, [&] { ChooseItem(Box(Paper(), 1007), "Code16K"); },
         [&] { EXPECT_EQ(doc->m_LabelSettings.eSymbo, 24); }, 1},
        {"a label stock chosen", same, [&] { ChooseItem(Box(Paper(), 1006), Box(Paper(), 1006)->itemText(1)); },
         [&] {
             // The stock's number comes from the item data, so the list may be in any order.
             EXPECT_EQ(doc->m_LabelSettings.nPaperID, Box(Paper(), 1006)->itemData(1).toInt());
             EXPECT_EQ(FromAnsi(doc->LabelPaneText()), Box(Paper(), 1006)->itemText(1));
         }, 1},
    };
    for (const Case& c : cases) {
        CLabelSettings design = Design();
        c.design(design);
        // The order counts. The settings go in first, CreateBarCodes builds the labels from them,
        // and Push brings the bars into line. Without the push, the gesture would apply what the
        // bars still hold from the case before, because a bar hands over its other values together
        // with the one changed.
        doc->m_LabelSettings = design;
        doc->CreateBarCodes(FALSE);
        Push();
        c.act();
        app.Settle();
        c.check();
        EXPECT_EQ(counter.nRebuilds, c.nRebuilds) << c.what;
        // The document is marked as modified exactly when the gesture rebuilt it; an input that
        // was turned away leaves both untouched.
        EXPECT_EQ(doc->IsModified() != FALSE, c.nRebuilds > 0) << c.what;
    }
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(DesignBars, APushedQuantityIsAppliedByTheNextChange)
{
    // 5 is not among the items and 10 is the item at index 1, so the quantity is taken once from
    // free text and once from a selected item.
    for (const auto& [nQuantity, nSelected] : {std::pair<int, int>{5, -1}, {10, 1}}) {
        doc->m_LabelSettings.nQuanlity = nQuantity;
        doc->CreateBarCodes(FALSE);
        Push();
        EXPECT_EQ(Box(BarCode(), 1003)->currentIndex(), nSelected);
        // The click concerns the show-value check, yet the bar applies its quantity as well. A
        // quantity misread from the box would change the number of labels here.
        Click(Button(BarCode(), 1002));
        EXPECT_EQ(doc->m_LabelSettings.nQuanlity, nQuantity);
        EXPECT_EQ(doc->m_BarCodeList.size(), size_t(nQuantity));
    }
}

TEST_F(DesignBars, PastedQuantities)
{
    // Pasted text passes the mask; what is no number reads as 0, a number past the range of int is
    // held at its end and refused by the document, which keeps its sheet.
    Paste(Box(BarCode(), 1003), "abc");
    // Zero labels is an accepted quantity: the list becomes empty and no message appears.
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 0);
    EXPECT_TRUE(doc->m_BarCodeList.empty());
    EXPECT_TRUE(app.Boxes().empty());

    Paste(Box(BarCode(), 1003), "4");
    ASSERT_EQ(doc->m_BarCodeList.size(), 4u);
    Paste(Box(BarCode(), 1003), "99999999999");
    // The setting and the sheet part ways here: the settings take the number held at INT_MAX,
    // while the four labels built before remain and one message tells why.
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, INT_MAX);
    EXPECT_EQ(doc->m_BarCodeList.size(), 4u) << "the sheet stays";
    ASSERT_EQ(app.Boxes().size(), 1u);
    EXPECT_NE(app.Boxes()[0].strText.find("The quantity of labels is too large"), std::string::npos);
}

TEST_F(DesignBars, AFaceNotInTheListIsKeptWhenBoldIsClicked)
{
    doc->m_LabelSettings.strFaceName = "No Such Face Here";
    Push();
    // Nothing is selected in the box, so the name has to be kept beside it. GetSelectedFont still
    // returns it, and the click on bold sends it back unchanged.
    EXPECT_EQ(Box(Font(), 1009)->currentIndex(), -1);
    EXPECT_EQ(Font().m_cbFontFace->GetSelectedFont(), "No Such Face Here");
    Click(Button(Font(), 1019));
    EXPECT_EQ(doc->m_LabelSettings.strFaceName, "No Such Face Here");
    EXPECT_EQ(doc->m_LabelSettings.bBold, 1);
    EXPECT_EQ(doc->m_BarCodeList[0]->strFontFaceName, "No Such Face Here");

    // A face that only begins a listed face's name is not that face.
    const std::string strListed = ToAnsi(Box(Font(), 1009)->itemText(0));
    // Drops the last letter of a listed name. A search that accepts the beginning of an item would
    // find the longer name and replace the design's face with it.
    doc->m_LabelSettings.strFaceName = strListed.substr(0, strListed.size() - 1);
    Push();
    Click(Button(Font(), 1021));
    EXPECT_EQ(doc->m_LabelSettings.strFaceName, strListed.substr(0, strListed.size() - 1));
}

TEST_F(DesignBars, Size13PushedThenBoldAppliesSize13InBold)
{
    doc->m_LabelSettings.nFontSize = 13;
    Push();
    Click(Button(Font(), 1019));
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 13);
    EXPECT_EQ(doc->m_LabelSettings.bBold, 1);

    // A size typed takes effect with the next change in the bar.
    Type(Box(Font(), 1010), "6");
    // Typing alone leaves the document at 13. The size is read when another control of the bar is
    // used.
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 13);
    Click(Button(Font(), 1019));
    // Type adds at the end of the text: 6 after the pushed 13 makes 136. The same click is the
    // second one on bold and so turns it off.
    EXPECT_EQ(doc->m_LabelSettings.nFontSize, 136);
    EXPECT_EQ(doc->m_LabelSettings.bBold, 0);
}

TEST_F(DesignBars, ASymbologyOrLabelStockNotInTheListIsKeptWhenTheOtherChanges)
{
    CLabelSettings design = Design();
    design.eSymbo = 9; // EAN-13: not offered by the bar
    // Twelve digits, the length of an EAN-13 value without its check digit.
    design.strMsgValue = "400638133393";
    Open(design);
    // Choosing a stock applies the paper bar, whose symbology box has no selection at this moment.
    // The design's own symbology must survive that.
    ChooseItem(Box(Paper(), 1006), Box(Paper(), 1006)->itemText(2));
    EXPECT_EQ(doc->m_LabelSettings.eSymbo, 9);
    EXPECT_EQ(doc->m_LabelSettings.nPaperID, Box(Paper(), 1006)->itemData(2).toInt());
    EXPECT_TRUE(app.Boxes().empty());

    // The reverse case: now the stock is the one missing from its list, and the symbology is
    // chosen.
    design.nPaperID = kStockNotInCatalogue;
    design.eSymbo = 23;
    Open(design);
    EXPECT_EQ(Box(Paper(), 1006)->currentIndex(), -1);
    ChooseItem(Box(Paper(), 1007), "Code16K");
    EXPECT_EQ(doc->m_LabelSettings.eSymbo, 24);
    EXPECT_EQ(doc->m_LabelSettings.nPaperID, kStockNotInCatalogue);
}

TEST_F(DesignBars, EnterInAnEditableBoxAddsNoItemAndChoosesNone)
{
    const std::pair<CDialogBar*, int> boxes[] = {{&BarCode(), 1004}, {&BarCode(), 1005}, {&BarCode(), 1003},
                                                 {&Field1(), 1000},  {&Field2(), 1008},  {&Field2(), 1023},
                                                 {&Font(), 1010}};
    // By default an editable QComboBox adds the typed text to its items when Enter is pressed,
    // which would fill the lists with half-finished entries.
    for (const auto& [pBar, nID] : boxes)
        ExpectEnterAddsNoItem(Box(*pBar, nID));
    // Typed text is not completed from the items.
    QComboBox* pQuantity = Box(BarCode(), 1003);
    // The box is emptied first, so that 5 is the whole text. Qt's default completion could extend
    // it to 50 or 500, and that would then be the quantity applied.
    Clear(pQuantity);
    Type(pQuantity, "5");
    EXPECT_EQ(pQuantity->currentText(), "5");
    EXPECT_EQ(doc->m_LabelSettings.nQuanlity, 5);
}

TEST_F(DesignBars, TabMovesThroughTheBarsControlsInTheirOrder)
{
    QWidget* pCheck = BarCode().GetDlgItem(1002);
    pCheck->setFocus();
    QStringList order;
    QWidget* pWidget = pCheck;
    // The focus chain is a ring through the widgets of the whole window. Direct children of the
    // bar that accept Tab are counted, which leaves out the line edits inside the combo boxes; the
    // limit of 50 steps ends the walk if fewer than four turn up.
    for (int i = 0; i < 50 && order.size() < 4; ++i, pWidget = pWidget->nextInFocusChain())
        if (pWidget->parentWidget() == &BarCode() && (pWidget->focusPolicy() & Qt::TabFocus))
            order << pWidget->objectName();
    // The quantity comes last although its number is lower than those of the value and the
    // increment: the order is that of the bar, not of the numbers.
    EXPECT_EQ(order, (QStringList{"IDC_1002", "IDC_1004", "IDC_1005", "IDC_1003"}));
}

// Tab and Shift+Tab go round the controls of the bar that has the focus, as in a dialog: they never reach a
// document window behind the active one, which the focus would activate.
TEST_F(DesignBars, TabGoesRoundTheBarAndNeverActivatesAnotherDocument)
{
    // The new document becomes the active one and the fixture's lies behind it, where a Tab that
    // left the bar could activate it.
    CTavolinDoc* pSecond = app.NewDocument();
    ASSERT_TRUE(pSecond);
    ASSERT_NE(pSecond, doc);
    app.Frame().activateWindow();
    // Without an active window there is no focus widget, and the key events below would have no
    // receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.Frame()));
    struct Case {
        CWnd* pBar;
        // The ends of the bar's tab order: from the last control, Tab has to come round to the
        // first, and Shift+Tab has to go back.
        int nFirst, nLast;
    };
    const Case cases[] = {{&BarCode(), 1002, 1003}, {&Field2(), 1008, 1023}, {&Font(), 1009, 1023}};
    for (const Case& c : cases) {
        QWidget* pBar = c.pBar->GetSafeHwnd();
        QWidget* pFirst = c.pBar->GetDlgItem(c.nFirst);
        QWidget* pLast = c.pBar->GetDlgItem(c.nLast);
        pLast->setFocus(Qt::TabFocusReason);
        // An editable combo box passes its focus on to the line edit inside it, so a focused
        // descendant counts as the control itself.
        ASSERT_TRUE(pLast->hasFocus() || pLast->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        app.Settle();
        EXPECT_EQ(app.ActiveDocument(), pSecond) << pBar->objectName().toStdString();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(pFirst == QApplication::focusWidget() || pFirst->isAncestorOf(QApplication::focusWidget()))
            << QApplication::focusWidget()->objectName().toStdString();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        app.Settle();
        EXPECT_TRUE(pLast == QApplication::focusWidget() || pLast->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(app.ActiveDocument(), pSecond);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Values from a database column

class FromDataBase : public DesignBars {};

TEST_F(FromDataBase, FinishOnThreeValuesTakesTheValuesAndDisablesTheirEntries)
{
    ChooseFromDataBase(Box(BarCode(), 1004), End::Finish);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    EXPECT_EQ(doc->m_lstBarCodeValues, (Strings{"111", "222", "333"}));
    EXPECT_EQ(Values(), (Strings{"111", "222", "333"}));
    // The design keeps the text of the item, not one of the imported values; the values are held
    // in the document's own list.
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, kFromDataBase);
    EXPECT_EQ(counter.nRebuilds, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(BarCode().m_bBarCodeFromDB);
    EXPECT_FALSE(Enabled(BarCode(), 1005));
    // The length of the list determines how many labels there are, so neither a quantity nor an
    // increment can apply to it.
    EXPECT_FALSE(Enabled(BarCode(), 1003));
    EXPECT_TRUE(Enabled(BarCode(), 1004));
    // The other text is still typed, so its increment remains open to the user.
    EXPECT_TRUE(Enabled(Field2(), 1023));

    // Typing a value ends the use of the list.
    Type(Box(BarCode(), 1004), "X");
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(Enabled(BarCode(), 1005));
    EXPECT_TRUE(Enabled(BarCode(), 1003));
    // Type appends to what the box shows. From here on the item's text is an ordinary value with X
    // behind it, and no longer stands for the list.
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, "*From DataBase*X");
}

TEST_F(FromDataBase, FinishOnThreeTextsOfUserTextTwo)
{
    ChooseFromDataBase(Box(Field2(), 1008), End::Finish, "w");
    EXPECT_TRUE(doc->m_bUserField2FromDB);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_EQ(UserTexts2(), (Strings{"first", "second", "third"}));
    EXPECT_EQ(Values(), (Strings{"A0001", "A0001", "A0001"}));
    EXPECT_FALSE(Enabled(Field2(), 1023));
    // One imported list is enough to close the quantity, whichever of the two it is. The
    // increments are independent: each is closed by its own list.
    EXPECT_FALSE(Enabled(BarCode(), 1003));
    EXPECT_TRUE(Enabled(BarCode(), 1005)) << "the values are still typed";
}

TEST_F(FromDataBase, EndingTheWizardWithoutFinishLeavesTheDocumentAsItWas)
{
    const End ends[] = {End::NoDataSource, End::CancelOnTables, End::CancelOnFields, End::FinishOnBlank};
    // Four ways to end the wizard, each from two starting points: a typed value, and a list
    // imported before. In the second case the earlier import has to remain in use.
    for (bool bEarlierImport : {false, true}) {
        for (End end : ends) {
            const std::string what = std::string(bEarlierImport ? "earlier import, " : "") + std::to_string(int(end));
            // The document is new in each round, but the frame and its bars stay the same, so
            // items added to the value box in one round are still there in the next.
            Open(Design());
            if (bEarlierImport)
                Import({"x", "y"}, {});
            const Strings before = Values();
            // The text that has to be back in the box, in the bar's member and in the design once
            // the wizard has gone.
            const std::string strShown = bEarlierImport ? kFromDataBase : "A0001";
            ChooseFromDataBase(Box(BarCode(), 1004), end);

            EXPECT_EQ(Box(BarCode(), 1004)->currentText().toStdString(), strShown) << what;
            EXPECT_EQ(BarCode().m_strMsgValue, strShown) << what;
            EXPECT_EQ(doc->m_bBarCodeFromDB != FALSE, bEarlierImport) << what;
            EXPECT_EQ(doc->m_lstBarCodeValues, bEarlierImport ? (Strings{"x", "y"}) : Strings{}) << what;
            EXPECT_EQ(doc->m_LabelSettings.strMsgValue, strShown) << what;
            EXPECT_EQ(Values(), before) << what;
            EXPECT_EQ(counter.nRebuilds, 0) << what;
            EXPECT_FALSE(doc->IsModified()) << what;
            EXPECT_EQ(Enabled(BarCode(), 1005), !bEarlierImport) << what;
            EXPECT_EQ(Enabled(BarCode(), 1003), !bEarlierImport) << what;
        }
    }
    // The previous text, not an item, was put back as one; it is selected each time, never added twice.
    EXPECT_EQ(Box(BarCode(), 1004)->findText("A0001"), Box(BarCode(), 1004)->count() - 1);
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(FromDataBase, AnImportGivenUpByTypingDoesNotComeBackWithACancelledWizard)
{
    ChooseFromDataBase(Box(BarCode(), 1004), End::Finish);
    ASSERT_TRUE(doc->m_bBarCodeFromDB);
    // Clearing and retyping leaves no trace of the item's text, so the list has really been given
    // up before the wizard runs again.
    Clear(Box(BarCode(), 1004));
    Type(Box(BarCode(), 1004), "TYPED");
    ASSERT_FALSE(doc->m_bBarCodeFromDB);
    // Import and typing have already modified and rebuilt the document. Both records are set back
    // so that what follows counts the cancelled wizard alone.
    doc->SetModifiedFlag(FALSE);
    counter.nRebuilds = 0;

    ChooseFromDataBase(Box(BarCode(), 1004), End::CancelOnFields);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    // A bar that restored its state from before the typing would bring 111, 222 and 333 back here.
    EXPECT_EQ(Values(), (Strings{"TYPED", "TYPED", "TYPED"}));
    EXPECT_EQ(Box(BarCode(), 1004)->currentText(), "TYPED");
    EXPECT_EQ(counter.nRebuilds, 0);
}

TEST_F(FromDataBase, AnotherItemEndsTheImport)
{
    Import({"x", "y"}, {"p", "q"});
    ASSERT_FALSE(Enabled(Field2(), 1023));
    // The new item is not yet selected, so choosing it is a real change of selection.
    Box(Field2(), 1008)->addItem("listed text");
    ChooseItem(Box(Field2(), 1008), "listed text");
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    // Two labels, not the three of the plain design: the barcode list is still in use and sets
    // their number.
    EXPECT_EQ(UserTexts2(), (Strings{"listed text", "listed text"}));
    EXPECT_TRUE(Enabled(Field2(), 1023));
}

TEST_F(FromDataBase, WithNoDocumentTheItemPutsThePreviousTextBackAndNothingElse)
{
    app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger();
    app.Settle();
    ASSERT_EQ(app.ActiveDocument(), nullptr);
    // The document has gone with its window, so the pointer must not be used again.
    doc = nullptr;
    // The last window's close leaves the bars disabled and empty; should anything enable them while they
    // hold texts, the handlers still find no document to change.
    app.Frame().EnableDialogBars(TRUE, TRUE);
    BarCode().SetBarcodeInfo(TRUE, "A0001", 0, 3);
    Field2().SetUserField2("second", 0);
    {
        NoModalWindow noModal;
        ChooseItem(Box(BarCode(), 1004), "*From DataBase*");
        ChooseItem(Box(Field2(), 1008), "*From DataBase*");
        // Leaves time for a wizard that is opened with a delay to appear while noModal is still
        // watching.
        QTest::qWait(60);
    }
    EXPECT_EQ(Box(BarCode(), 1004)->currentText(), "A0001");
    // The box and the member behind it are restored together. If the member kept the item's text,
    // the next change in the bar would apply it.
    EXPECT_EQ(BarCode().m_strMsgValue, "A0001");
    EXPECT_EQ(Box(Field2(), 1008)->currentText(), "second");
    EXPECT_EQ(Field2().m_strUserField2, "second");
    EXPECT_TRUE(Enabled(BarCode(), 1005));

    // Everything else changes the bar alone.
    Type(Box(BarCode(), 1004), "Z");
    Click(Button(Font(), 1019));
    ChooseItem(Box(Paper(), 1007), "Code16K");
    // With no document to receive it, the typed letter reaches the bar's own member and goes no
    // further.
    EXPECT_EQ(BarCode().m_strMsgValue, "A0001Z");
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(FromDataBase, BothImportsActiveAndTypingInUserTextTwo)
{
    Import({"1", "2", "3"}, {"a", "b", "c"});
    ASSERT_FALSE(Enabled(BarCode(), 1003));
    // A single keystroke in one box ends that box's list and leaves the other list alone.
    Type(Box(Field2(), 1008), "T");
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(Enabled(Field2(), 1023));
    EXPECT_FALSE(Enabled(BarCode(), 1005));
    EXPECT_FALSE(Enabled(BarCode(), 1003)) << "the barcode values still set the quantity";
    EXPECT_EQ(Values(), (Strings{"1", "2", "3"}));
    // The item's text with the T behind it is now plain text, repeated for the three labels that
    // the barcode list calls for.
    EXPECT_EQ(UserTexts2(), (Strings{"*From DataBase*T", "*From DataBase*T", "*From DataBase*T"}));
    EXPECT_EQ(counter.nRebuilds, 1);
}

TEST_F(FromDataBase, TheQuantityIsEnabledOnlyWhileNeitherListIsUsedWhicheverSetterRanLast)
{
    // The call to make, followed by the expected state of the barcode increment, the quantity and
    // the increment of user text 2.
    struct Step { const char* what; std::function<void(CMainFrame&)> tell; bool bInc, bQuantity, bField2Inc; };
    // The steps build on one another, so their order must not change. The quantity is open when
    // the bars are enabled and neither list is in use: "values typed again" opens the barcode
    // increment but not the quantity, because user text 2 was imported two steps earlier. The
    // second argument TRUE in the last step also drops what was remembered about the lists.
    const Step steps[] = {
        {"both lists", [](CMainFrame& f) { f.EnableValueSources(FALSE, FALSE); }, false, false, false},
        {"user text 2 typed", [](CMainFrame& f) { f.EnableUserField2IncQuantity(TRUE); }, false, false, true},
        {"values typed", [](CMainFrame& f) { f.EnableBarcodeIncQuantity(TRUE); }, true, true, true},
        {"user text 2 imported", [](CMainFrame& f) { f.EnableUserField2IncQuantity(FALSE); }, true, false, false},
        {"values imported", [](CMainFrame& f) { f.EnableBarcodeIncQuantity(FALSE); }, false, false, false},
        {"values typed again", [](CMainFrame& f) { f.EnableBarcodeIncQuantity(TRUE); }, true, false, false},
        // The frame's enabling keeps what the lists take over disabled; the last window's close disables
        // every control.
        {"bars enabled", [](CMainFrame& f) { f.EnableDialogBars(TRUE); }, true, false, false},
        {"bars disabled", [](CMainFrame& f) { f.EnableDialogBars(FALSE); }, false, false, false},
        {"values typed while disabled", [](CMainFrame& f) { f.EnableBarcodeIncQuantity(TRUE); }, false, false, false},
        {"all enabled", [](CMainFrame& f) { f.EnableDialogBars(TRUE, TRUE); }, true, true, true},
    };
    for (const Step& s : steps) {
        s.tell(app.Frame());
        EXPECT_EQ(Enabled(BarCode(), 1005), s.bInc) << s.what;
        EXPECT_EQ(Enabled(BarCode(), 1003), s.bQuantity) << s.what;
        EXPECT_EQ(Enabled(Field2(), 1023), s.bField2Inc) << s.what;
    }
}

TEST_F(FromDataBase, WithImportedUserTextTwoEnablingTheBarcodeBarLeavesTheQuantityDisabled)
{
    Import({}, {"a", "b"});
    // Switches the bar off and on again. Switching on without the second flag must bring back the
    // state that the list of user text 2 demands, not simply enable all the controls.
    BarCode().EnableControls(FALSE, TRUE);
    BarCode().EnableControls(TRUE, FALSE);
    EXPECT_TRUE(Enabled(BarCode(), 1005));
    EXPECT_FALSE(Enabled(BarCode(), 1003));
    EXPECT_TRUE(Enabled(BarCode(), 1004));
}

TEST_F(FromDataBase, TheShowValueCheckKeepsTheImport)
{
    Import({"7", "8"}, {});
    // The click applies the whole bar, and its value box shows the item's text. That text must not
    // be taken for a typed value, which would end the import.
    Click(Button(BarCode(), 1002));
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_EQ(doc->m_LabelSettings.bShowMsg, 0);
    EXPECT_EQ(Values(), (Strings{"7", "8"}));
    // The new setting has reached the labels themselves, so they were rebuilt from the imported
    // list and not just left standing.
    EXPECT_EQ(doc->m_BarCodeList[0]->bShowText, 0);
    EXPECT_FALSE(Enabled(BarCode(), 1003));
}

TEST_F(DesignBars, DisablingTheBarsDisablesEveryInputControl)
{
    const std::pair<CDialogBar*, std::vector<int>> controls[] = {
        {&Paper(), {1006, 1007}},          {&BarCode(), {1002, 1004, 1005, 1003}}, {&Field1(), {1000}},
        {&Field2(), {1008, 1023}},         {&Font(), {1009, 1010, 1019, 1020, 1021, 1022, 1023}}};
    // No list is in use here, so the second flag must make no difference: the controls follow the
    // first one in all four combinations.
    for (BOOL bEnable : {FALSE, TRUE})
        for (BOOL bAll : {FALSE, TRUE}) {
            app.Frame().EnableDialogBars(bEnable, bAll);
            for (const auto& [pBar, ids] : controls)
                for (int nID : ids)
                    EXPECT_EQ(Enabled(*pBar, nID), bEnable != FALSE) << nID << " " << bEnable << bAll;
        }
}

TEST_F(DesignBars, TheValueHistoriesTakeTheBarsTextsWhenTheWindowCloses)
{
    Type(Box(BarCode(), 1004), "7");
    Type(Box(Field1(), 1000), "8");
    Type(Box(Field2(), 1008), "9");
    CloseWithTheCloseBox();
    // The order is values, user text 1, user text 2. The typed characters stand behind the pushed
    // texts, so A0001 and 7 give A00017: the histories take what the boxes hold at the close, not
    // the design as it was opened.
    EXPECT_EQ(Histories(), (std::vector<Strings>{{"A00017"}, {"first8"}, {"second9"}}));
}

// The boxes hold what they are for, whole, in the font they have: the largest quantity, every label stock
// of the catalogue, every symbology and face of their lists, a new design's user texts.
TEST_F(DesignBars, EveryBoxShowsItsLongestTextWhole)
{
    ExpectShowsWhole(Box(BarCode(), 1003), "100000");
    for (const QString& strName : CatalogueLabelNames())
        ExpectShowsWhole(Box(Paper(), 1006), strName);
    for (const char* strName : {"PDF417", "Code16K"})
        ExpectShowsWhole(Box(Paper(), 1007), strName);
    QComboBox* pFaces = Box(Font(), 1009);
    // Guards the loop below, which would pass without testing anything if the list of faces were
    // empty.
    ASSERT_GT(pFaces->count(), 3);
    for (int i = 0; i < pFaces->count(); ++i)
        ExpectShowsWhole(pFaces, pFaces->itemText(i));
    ExpectShowsWhole(Box(Field1(), 1000), "Quorvane Soft, Inc.");
    ExpectShowsWhole(Box(Field2(), 1008), "Quorvane Soft, Inc.");
}

// Windows-1252 is what the design keeps: a character outside it is refused where it is typed.
TEST_F(DesignBars, TextsTheCodePageCannotHoldAreRefusedWhereTheyAreTyped)
{
    // A reference, so that the functions handed over below read the setting as it is after each
    // typing.
    CLabelSettings& s = doc->m_LabelSettings;
    ExpectNonAnsiRefused(Box(BarCode(), 1004), [&] { return s.strMsgValue; });
    ExpectNonAnsiRefused(Box(Field1(), 1000), [&] { return s.strUserField1; });
    ExpectNonAnsiRefused(Box(Field2(), 1008), [&] { return s.strUserField2; });
    // Characters that the code page does hold are kept, one byte each. 80, 93 and 94 lie in the
    // range where Windows-1252 differs from Latin-1, so a conversion through Latin-1 would lose
    // them.
    EXPECT_EQ(doc->m_BarCodeList.front()->strUserField2, "second\xFC\x80\x93\x94");
}

// Numbering keeps the width of the number, so an EAN-13 value typed digit by digit into a numbered design
// is never refused on the way: every prefix numbers to values of its own length.
TEST_F(DesignBars, AnEan13ValueTypedDigitByDigitIntoANumberedDesignShowsNoMessage)
{
    CLabelSettings design = Design();
    design.eSymbo = SYM_EAN13;
    design.strMsgValue = "";
    design.nBarCodeInc = 1;
    design.nQuanlity = 3;
    Open(design);
    ASSERT_TRUE(app.Boxes().empty());
    {
        NoModalWindow noModal;
        QComboBox* pValue = Box(BarCode(), 1004);
        for (QChar digit : QStringLiteral("400638130001")) {
            // Each digit rebuilds the three labels: after the first the values are 4, 5 and 6.
            // Checking for messages inside the loop names the prefix that caused one.
            Type(pValue, QString(digit));
            ASSERT_TRUE(app.Boxes().empty()) << "after " << pValue->currentText().toStdString() << ": "
                                             << app.Boxes()[0].strText;
        }
        EXPECT_EQ(pValue->currentText(), "400638130001");
    }
    // Twelve digits, twelve rebuilds: none of the prefixes was skipped or applied twice.
    EXPECT_EQ(counter.nRebuilds, 12);
    EXPECT_EQ(Values(), (Strings{"400638130001", "400638130002", "400638130003"}));
}

// However the last document window goes, no design is left: every control of the bars and the tool box
// is disabled and shows nothing. A window that stays keeps them as they were.
TEST_F(DesignBars, ClosingTheLastDocumentLeavesEveryControlDisabledAndEmpty)
{
    QTemporaryDir folder;
    const QString strForeign = folder.filePath("foreign.qlb");
    {
        QFile file(strForeign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a label design, only text");
    }
    struct Route {
        const char* what;
        std::function<void()> close;
    };
    const Route routes[] = {
        {"the close box", [&] { app.ActiveChildFrame()->close(); }},
        {"File Close", [&] { app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger(); }},
        {"a failed open with no other document",
         [&] {
             app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger();
             app.Settle();
             ASSERT_EQ(app.App().GetOpenDocumentCount(), 0);
             // The document is closed and the close settled first, so the open fails with nothing
             // else on the screen and must itself leave the bars empty.
             EXPECT_EQ(app.App().GetDocTemplates().front()->OpenDocumentFile(strForeign), nullptr);
         }},
    };
    // The counter is attached to the document as a view. It is taken off before the document
    // closes, and the pointer is cleared because the object does not outlive the close.
    doc->RemoveView(&counter);
    doc = nullptr;
    app.Frame().GetCommandAction(ID_FILE_CLOSE)->trigger(); // the fixture's document
    CToolBoxDlg& tool = app.Frame().m_dlgToolBox;
    const std::vector<QWidget*> windows = {&Paper(), &BarCode(), &Field1(), &Field2(), &Font(), &tool};
    for (const Route& route : routes) {
        Open(Design());
        doc->RemoveView(&counter);
        doc = nullptr;
        // Begins with enabled controls, so that finding them disabled afterwards is the work of
        // the route and not a leftover of the round before.
        app.Frame().EnableDialogBars(TRUE);
        route.close();
        app.Settle();
        ASSERT_EQ(app.App().GetOpenDocumentCount(), 0) << route.what;

        // The controls are found by the beginning of their object names and not from a list, so
        // that one added to a bar later is checked as well.
        int nControls = 0;
        for (QWidget* pWnd : windows)
            for (QWidget* pControl : pWnd->findChildren<QWidget*>(QRegularExpression("^IDC_"))) {
                ++nControls;
                const std::string strName = pControl->objectName().toStdString();
                EXPECT_FALSE(pControl->isEnabled()) << route.what << ": " << strName;
                if (auto* pBox = qobject_cast<QComboBox*>(pControl)) {
                    EXPECT_EQ(pBox->currentText(), QString()) << route.what << ": " << strName;
                    // A combo box without a selection can show its placeholder, so an empty
                    // current text alone does not prove that nothing is visible.
                    EXPECT_EQ(pBox->placeholderText(), QString()) << route.what << ": " << strName;
                }
            }
        // Paper, barcode, user text 1, user text 2, font and tool box, 31 in all. A search that
        // found too few controls would otherwise pass unnoticed; adding a control means changing
        // this sum.
        EXPECT_EQ(nControls, 2 + 4 + 1 + 2 + 7 + 15) << route.what;
    }
    EXPECT_EQ(app.Boxes().size(), 1u) << "the failed open's own message";

    // A close cancelled at the save question leaves the bars as they were.
    Open(Design());
    // An unmodified document would close without a question, and there would be nothing to cancel.
    doc->SetModifiedFlag();
    app.answer = IDCANCEL;
    app.ActiveChildFrame()->close();
    app.Settle();
    ASSERT_EQ(app.ActiveDocument(), doc);
    EXPECT_TRUE(Enabled(BarCode(), 1004));
    EXPECT_EQ(Box(BarCode(), 1004)->currentText(), "A0001");
    // The tool box has to keep its contents too, not only the bars.
    EXPECT_EQ(Box(tool, 1005)->currentText(), "second");
    // Lets the document close later without raising the save question again.
    doc->SetModifiedFlag(FALSE);
}

} // namespace
