/*
 * Drives the options dialog and the custom zoom dialog with simulated clicks and keys, and checks
 * what the controls show, what DoModal returns and what is left behind in the settings file, the
 * application object and the running program. A test that needs settings writes them first, then
 * creates the application and the dialog. It registers its script with WhenModal before calling
 * DoModal, because DoModal blocks until that script has ended the dialog. Most option scenarios
 * are rows of one parameterized test; those that need other state, such as a read-only file or a
 * whole running program, are tests of their own.
 */
#include "dialog/customzoomfactor.h"
#include "dialog/options.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "share/fontcombobox.h"
#include "store/labelstock.h"
#include "tavolin.h"
#include "tavolinview.h"

#include "support/appharness.h"

#include "support/messagerecorder.h"
#include "support/tempinidir.h"
#include "support/whenmodal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The cast goes sideways, from the Qt side of the dialog to its CWnd side, so pDialog has to be an
// object that is both. A control of another class than T gives null, which Text uses to find out
// what kind of control it has.
template <class T>
T* Control(QWidget* pDialog, int nID)
{
    return qobject_cast<T*>(dynamic_cast<CWnd*>(pDialog)->GetDlgItem(nID));
}

// Tries the kinds of control one after the other. The last one is not tested for null, so nID must
// belong to a line edit, a label or a combo box.
QString Text(COptions* p, int nID)
{
    if (auto* pEdit = Control<QLineEdit>(p, nID))
        return pEdit->text();
    if (auto* pLabel = Control<QLabel>(p, nID))
        return pLabel->text();
    return Control<QComboBox>(p, nID)->currentText();
}

// On the button's indicator: a radio button or check box takes clicks on its indicator and text only.
void Click(COptions* p, int nID)
{
    QAbstractButton* pButton = Control<QAbstractButton>(p, nID);
    // The default click position is the middle of the widget, which lies beyond the text when the
    // control is wider than its caption. Eight pixels from the left edge avoids that.
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(8, pButton->height() / 2));
}

// Replaces the content by key events, so that the field's mask sees each character; setText would
// go round it. What the field holds afterwards can therefore differ from strText.
void Type(COptions* p, int nID, const QString& strText)
{
    QLineEdit* pEdit = Control<QLineEdit>(p, nID);
    pEdit->setFocus();
    pEdit->selectAll();
    // The old text is removed before typing, so it cannot survive when the mask refuses every
    // character of strText.
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, strText);
}

// The lines of section "Options" as the file holds them.
std::vector<std::string> OptionLines(const TempIniDirectory& dir)
{
    std::vector<std::string> lines;
    const QList<QByteArray> all = QByteArray::fromStdString(dir.ReadIni()).split('\n');
    for (const QByteArray& line : all) {
        // Trimming also removes a carriage return, so files with either kind of line ending
        // compare equal.
        QByteArray trimmed = line.trimmed();
        // Headings are skipped without looking at their names. Lines of another section would be
        // returned too, so the files used here hold "Options" alone.
        if (!trimmed.isEmpty() && !trimmed.startsWith('['))
            lines.push_back(trimmed.toStdString());
    }
    return lines;
}

// What one user does in the open dialog; it ends the dialog (or leaves that to the dialog's refusal test).
struct OptionsCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::string ini; // the settings file before; empty: none
    // Runs while DoModal is waiting, so it must leave the dialog closed or the test never gets
    // past DoModal.
    std::function<void(COptions*)> act;
    int nResult;
    std::vector<std::string> linesAfter; // the "Options" lines after, in file order
    // In 0.001 cm, whichever unit the dialog was using: 1 inch gives 2540 and -1.25 cm gives
    // -1250.
    int nAdjustX;                        // the application's option after
    std::vector<std::string> messages;   // the boxes shown, in order
};

// A failure names the case rather than dumping its bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

// Holds no state; each case builds its own directory, application and dialog in the test body.
class OptionsDialog : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsDialog, WritesWhatTheUserChose)
{
    const OptionsCase& c = GetParam();
    TempIniDirectory dir;
    // No file at all is a different start from an empty file, so nothing is written for an empty
    // text.
    if (!c.ini.empty())
        dir.WriteIni(c.ini);
    CTavolinApp app;
    // A marker that no accepted case ends with. After Cancel it must still be -1, while OK with a
    // zero adjustment turns it into 0.
    app.m_nAdjustX = -1;
    MessageRecorder recorder;
    COptions dlg;
    WhenModal<COptions>(c.act);
    EXPECT_EQ(dlg.DoModal(), c.nResult);
    // The order counts as well as the values: keys already in the file keep their places and the
    // missing ones follow in the order they are written. From "UserInch, Adjust_x" the result goes
    // on with ShowToolBox, not with a rearranged list.
    EXPECT_EQ(OptionLines(dir), c.linesAfter);
    EXPECT_EQ(app.m_nAdjustX, c.nAdjustX);
    // Only the texts are compared, so a change of caption or icon does not show up here.
    std::vector<std::string> shown;
    for (const MessageBoxCall& call : recorder.Boxes())
        shown.push_back(call.strText);
    EXPECT_EQ(shown, c.messages);
}

void Ok(COptions* p) { Click(p, IDOK); }

// OK refused: the dialog must still be open, then Cancel ends it.
void OkRefusedThenCancel(COptions* p)
{
    Click(p, IDOK);
    // EXPECT lets the function go on to Cancel after a failure; ASSERT would return and leave the
    // dialog open.
    EXPECT_TRUE(p->isVisible());
    Click(p, IDCANCEL);
}

// What Default chooses differs from what a missing key is read as: the cases below that never
// press Default write ShowToolBox=0 and Pdf417_Cols=0, where this list has 1 and 2.
const std::vector<std::string> kDefaultLines = {
    "UserInch=1",       "ShowToolBox=1",   "Font_FaceName=Arial", "Font_Size=8",       "Font_Bold=0",
    "Font_Italic=0",    "Font_Underline=0", "PrintGrid=0",        "CheckDel=0",        "Pdf417_ErrorLevel=0",
    "Pdf417_Cols=2",    "Adjust_x=0.000000", "Adjust_y=0.000000"};

// "0.5" is shorter than the six decimals the dialog writes. If a refused OK had saved anyway, the
// line would read 0.500000 and the comparison would fail.
const std::string kHalfCm = "[Options]\nUserInch=0\nAdjust_x=0.5\n";

INSTANTIATE_TEST_SUITE_P(
    Users, OptionsDialog,
    ::testing::Values(
        // 0.5 cm shown as read, converted once to inches, and 0.196850 inch is just below 0.5 cm.
        OptionsCase{"HalfCentimetreToInches", kHalfCm,
                    [](COptions* p) {
                        EXPECT_EQ(Text(p, 1086), "0.500000");
                        EXPECT_EQ(Text(p, 1087), "cm");
                        Click(p, 1024);
                        // 0.5 / 2.54 = 0.1968504, shown with six decimals.
                        EXPECT_EQ(Text(p, 1086), "0.196850");
                        EXPECT_EQ(Text(p, 1087), "Inches");
                        EXPECT_EQ(Text(p, 1088), "Inches");
                        // Clicking the unit that is already chosen must not convert again; a
                        // second division would show 0.077500.
                        Click(p, 1024);
                        EXPECT_EQ(Text(p, 1086), "0.196850");
                        // 0.196850 x 2540 = 499.999, and the application's option is that value
                        // cut to 499, not rounded to 500.
                        Ok(p);
                    },
                    IDOK,
                    {"UserInch=1", "Adjust_x=0.196850", "ShowToolBox=0", "Font_FaceName=", "Font_Size=8",
                     "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_ErrorLevel=0", "Pdf417_Cols=0", "Adjust_y=0.000000"},
                    499,
                    {}},
        // Back to centimetres multiplies by 2.54 again.
        OptionsCase{"InchesBackToCentimetres", "[Options]\nUserInch=1\nAdjust_x=1\nAdjust_y=-0.5\n",
                    [](COptions* p) {
                        EXPECT_EQ(Text(p, 1086), "1.000000");
                        EXPECT_EQ(Text(p, 1087), "Inches");
                        Click(p, 1025);
                        EXPECT_EQ(Text(p, 1086), "2.540000");
                        // Both adjustments are converted and the sign is kept: -0.5 x 2.54 =
                        // -1.27.
                        EXPECT_EQ(Text(p, 1075), "-1.270000");
                        EXPECT_EQ(Text(p, 1088), "cm");
                        Ok(p);
                    },
                    IDOK,
                    {"UserInch=0", "Adjust_x=2.540000", "Adjust_y=-1.270000", "ShowToolBox=0", "Font_FaceName=",
                     "Font_Size=8", "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_ErrorLevel=0", "Pdf417_Cols=0"},
                    2540,
                    {}},
        // The size and level boxes select the first item that begins with the number, else the first.
        OptionsCase{"SizeThirteenLevelNine", "[Options]\nFont_Size=13\nPdf417_ErrorLevel=9\n",
                    [](COptions* p) {
                        // No size begins with "13" and the levels end at 7, so both boxes fall
                        // back to their first item. OK then writes what is shown, so 13 and 9 in
                        // the file become 8 and 0.
                        EXPECT_EQ(Text(p, 1042), "8");
                        EXPECT_EQ(Text(p, 1089), "0");
                        Ok(p);
                    },
                    IDOK,
                    {"Font_Size=8", "Pdf417_ErrorLevel=0", "UserInch=0", "ShowToolBox=0", "Font_FaceName=",
                     "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_Cols=0", "Adjust_x=0.000000", "Adjust_y=0.000000"},
                    0,
                    {}},
        OptionsCase{"SizeOneShowsTen", "[Options]\nFont_Size=1\nPdf417_ErrorLevel=5\n",
                    [](COptions* p) {
                        // "1" is compared as a prefix: 8 and 9 do not match and 10 is the first
                        // that does, ahead of 11, 12 and the rest.
                        EXPECT_EQ(Text(p, 1042), "10");
                        EXPECT_EQ(Text(p, 1089), "5");
                        Ok(p);
                    },
                    IDOK,
                    {"Font_Size=10", "Pdf417_ErrorLevel=5", "UserInch=0", "ShowToolBox=0", "Font_FaceName=",
                     "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_Cols=0", "Adjust_x=0.000000", "Adjust_y=0.000000"},
                    0,
                    {}},
        // With no settings file the keys come in the order they are written.
        OptionsCase{"DefaultThenOk", "",
                    [](COptions* p) {
                        Click(p, 3);
                        // Without a file the dialog starts in centimetres, so this caption shows
                        // that the click on Default took effect before OK is pressed.
                        EXPECT_EQ(Text(p, 1087), "Inches");
                        Ok(p);
                    },
                    IDOK, kDefaultLines, 0, {}},
        // The keyboard alone: the mnemonic of Default, that of the columns' label, then Enter.
        OptionsCase{"DefaultByKeyboard", "",
                    [](COptions* p) {
                        p->activateWindow();
                        // Mnemonics and the focus belong to the active window, so no key is sent
                        // until the window is active.
                        EXPECT_TRUE(QTest::qWaitForWindowActive(p));
                        QTest::keyClick(p->focusWidget(), Qt::Key_F, Qt::AltModifier);
                        // A mnemonic presses its button as a click does, after a moment.
                        EXPECT_TRUE(QTest::qWaitFor([p] { return Text(p, 1087) == "Inches"; }));
                        QTest::keyClick(p->focusWidget(), Qt::Key_C, Qt::AltModifier);
                        // A label cannot take the focus itself; its mnemonic passes it on to the
                        // columns field.
                        EXPECT_EQ(p->focusWidget(), p->GetDlgItem(1090));
                        QTest::keyClick(p->focusWidget(), Qt::Key_Return);
                    },
                    IDOK, kDefaultLines, 0, {}},
        OptionsCase{"DefaultThenCancel", "[Options]\nFont_Size=12\n",
                    [](COptions* p) {
                        // Default only fills in the controls. Leaving with Escape must therefore
                        // keep both the file's one line and the application's marker of -1.
                        Click(p, 3);
                        QTest::keyClick(p, Qt::Key_Escape);
                    },
                    IDCANCEL, {"Font_Size=12"}, -1, {}},
        // A face that is not installed is kept, not replaced by an empty text.
        OptionsCase{"FaceNotInstalled", "[Options]\nFont_FaceName=No Such Face Anywhere\nFont_Size=12\n",
                    [](COptions* p) { Ok(p); }, IDOK,
                    {"Font_FaceName=No Such Face Anywhere", "Font_Size=12", "UserInch=0", "ShowToolBox=0",
                     "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_ErrorLevel=0", "Pdf417_Cols=0", "Adjust_x=0.000000", "Adjust_y=0.000000"},
                    0,
                    {}},
        // Entries that are no number or do not fit: the framework's message, the dialog stays, nothing written.
        OptionsCase{"ColumnsOverflow", kHalfCm,
                    [](COptions* p) {
                        // The mask lets any number of digits through. This value is above
                        // 2147483647, the largest 32-bit integer, so it is OK that has to refuse
                        // it.
                        Type(p, 1090, "99999999999");
                        OkRefusedThenCancel(p);
                    },
                    IDCANCEL, {"UserInch=0", "Adjust_x=0.5"}, -1, {"Please enter an integer."}},
        OptionsCase{"AdjustmentSignsOnly", kHalfCm,
                    [](COptions* p) {
                        // Signs are allowed one character at a time, so a text without any digit
                        // can be typed and is found out only at OK.
                        Type(p, 1075, "+-");
                        EXPECT_EQ(Text(p, 1075), "+-");
                        OkRefusedThenCancel(p);
                    },
                    IDCANCEL, {"UserInch=0", "Adjust_x=0.5"}, -1, {"Please enter a number."}},
        OptionsCase{"AdjustmentOverflow", kHalfCm,
                    [](COptions* p) {
                        // Readable as a number but out of range; it gets the same message as a
                        // text that is no number.
                        Type(p, 1086, "99999999999");
                        OkRefusedThenCancel(p);
                    },
                    IDCANCEL, {"UserInch=0", "Adjust_x=0.5"}, -1, {"Please enter a number."}},
        // A refusal leaves the entry to correct: after it the same OK goes through.
        OptionsCase{"RefusedThenCorrected", kHalfCm,
                    [](COptions* p) {
                        Type(p, 1090, "x7");
                        EXPECT_EQ(Text(p, 1090), "7");
                        Type(p, 1086, "+-");
                        // This first OK accounts for the single message expected. The columns
                        // entry of 7 typed before it must survive the refusal and be written by
                        // the second OK.
                        Click(p, IDOK);
                        Type(p, 1086, "-1.25");
                        Ok(p);
                    },
                    IDOK,
                    {"UserInch=0", "Adjust_x=-1.250000", "ShowToolBox=0", "Font_FaceName=", "Font_Size=8",
                     "Font_Bold=0", "Font_Italic=0", "Font_Underline=0", "PrintGrid=0", "CheckDel=0",
                     "Pdf417_ErrorLevel=0", "Pdf417_Cols=7", "Adjust_y=0.000000"},
                    -1250,
                    {"Please enter a number."}}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

TEST(OptionsDialogFile, ReadOnlySettingsFileIsReportedAndTheDialogStays)
{
    TempIniDirectory dir;
    dir.WriteIni("[Options]\nUserInch=0\n");
    // Without the owner's write permission the dialog can read its settings but saving them fails.
    QFile::setPermissions(dir.IniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    CTavolinApp app;
    // Default would make this 2, so finding 4 afterwards shows that the application's options are
    // not changed when the file cannot be written.
    app.m_nPdf417Cols = 4;
    MessageRecorder recorder;
    COptions dlg;
    bool bStayed = false;
    WhenModal<COptions>([&](COptions* p) {
        Click(p, 3);
        Click(p, IDOK);
        // Noted before Cancel closes the dialog, since visibility says nothing about the refusal
        // once DoModal has returned.
        bStayed = p->isVisible();
        Click(p, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(dir.ReadIni(), "[Options]\nUserInch=0\n");
    EXPECT_EQ(app.m_nPdf417Cols, 4);
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_NE(recorder.Boxes()[0].strText.find("could not be saved"), std::string::npos);
    EXPECT_NE(recorder.Boxes()[0].strText.find(dir.IniPath().toStdString()), std::string::npos);
}

TEST(OptionsDialogFile, OkSetsThePdf417OptionsAndBothAdjustments)
{
    TempIniDirectory dir;
    dir.WriteIni("[Options]\nUserInch=1\nAdjust_x=0.25\nAdjust_y=-0.1\nPdf417_ErrorLevel=3\nPdf417_Cols=6\n");
    CTavolinApp app;
    // Cleared first, so that each value checked at the end must come from OK.
    app.m_nPdf417ErrorLevel = app.m_nPdf417Cols = app.m_nAdjustX = app.m_nAdjustY = 0;
    COptions dlg;
    WhenModal<COptions>([](COptions* p) {
        QComboBox* pLevel = Control<QComboBox>(p, 1089);
        // Eight items stand for the levels 0 to 7, so index 7 is also level 7.
        EXPECT_EQ(pLevel->count(), 8);
        pLevel->setCurrentIndex(7);
        Ok(p);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(app.m_nPdf417ErrorLevel, 7);
    // The columns were never touched in the dialog; the file's value still passes through the
    // controls to the application.
    EXPECT_EQ(app.m_nPdf417Cols, 6);
    EXPECT_EQ(app.m_nAdjustX, 635);  // 0.25 inch
    EXPECT_EQ(app.m_nAdjustY, -254); // -0.1 inch
}

TEST(OptionsDialogFile, ControlsShowTheFileAndTheTemplate)
{
    TempIniDirectory dir;
    // Font_Italic is absent, so a missing key is covered as well as keys set to 1 and 0.
    dir.WriteIni("[Options]\nUserInch=1\nShowToolBox=1\nFont_Bold=1\nFont_Underline=1\nPrintGrid=1\nCheckDel=0\n"
                 "Pdf417_Cols=12\n");
    CTavolinApp app;
    COptions dlg;
    WhenModal<COptions>([](COptions* p) {
        auto checked = [p](int nID) { return Control<QAbstractButton>(p, nID)->isChecked(); };
        EXPECT_TRUE(checked(1024));
        EXPECT_FALSE(checked(1025));
        EXPECT_TRUE(checked(1026));
        EXPECT_FALSE(checked(1031));
        EXPECT_TRUE(checked(1033));
        EXPECT_FALSE(checked(1034));
        EXPECT_TRUE(checked(1035));
        EXPECT_TRUE(checked(1030));
        EXPECT_FALSE(checked(1032));
        EXPECT_EQ(Text(p, 1090), "12");
        QComboBox* pSize = Control<QComboBox>(p, 1042);
        QStringList sizes;
        for (int i = 0; i < pSize->count(); ++i)
            sizes << pSize->itemText(i);
        // The prefix cases above depend on this list: 13 is not in it, and 10 is the first entry
        // that begins with 1.
        EXPECT_EQ(sizes.join(' '), "8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72");
        // The masks: letters never reach the adjustments or the columns.
        Type(p, 1086, "1a,5");
        EXPECT_EQ(Text(p, 1086), "15");
        // The columns take digits only, so the sign and the point are dropped; the adjustments do
        // take both.
        Type(p, 1090, "-3.");
        EXPECT_EQ(Text(p, 1090), "3");
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.windowTitle(), "Options");
}

// Tools > Options on the running program: after OK the sheet, the rulers' unit and the status bar follow
// the settings file; Cancel leaves everything as it was.
TEST(OptionsCommand, OkAppliesTheUnitAndTheBarsCancelNothing)
{
    // Starts in centimetres with ShowToolBox=0, the opposite of what is chosen with OK further
    // down, so each of those choices makes a visible change.
    AppHarness app(QSize(1024, 768), "[Options]\r\nUserInch=0\r\nShowToolBox=0\r\n");
    CLabelSettings design;
    design.nQuanlity = 12;
    design.strMsgValue = "123";
    app.OpenDocument(design, CLabelStock());
    CTavolinView* pView = app.ActiveView();
    // A4 in 0.01 mm.
    ASSERT_EQ(pView->m_sizeTotal, CSize(21005, 29692));
    // The script is registered before the action is triggered, because the command runs the dialog
    // modally and comes back only when it has closed.
    auto options = [&](const std::function<void(COptions*)>& act) {
        WhenModal<COptions>(act);
        app.Frame().GetCommandAction(ID_TOOLS_OPTIONS)->trigger();
        app.Settle();
    };

    // Clicks the unit and a second option and then leaves with Escape; the three checks that
    // follow compare with the state at the start.
    options([](COptions* p) {
        Click(p, 1024);
        Click(p, 1031);
        QTest::keyClick(p, Qt::Key_Escape);
    });
    EXPECT_EQ(app.App().m_bUserInch, FALSE);
    EXPECT_EQ(pView->m_sizeTotal, CSize(21005, 29692));
    EXPECT_TRUE(app.Frame().m_bRebarMode);

    options([](COptions* p) {
        Click(p, 1024);
        Click(p, 1030);
        Click(p, 1026);
        Ok(p);
    });
    EXPECT_EQ(app.App().m_bUserInch, TRUE);
    EXPECT_EQ(app.App().m_bPrintGrid, TRUE);
    // The same page in 0.001 inch: 8.27 x 11.69 inches.
    EXPECT_EQ(pView->m_sizeTotal, CSize(8270, 11689));
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_UNIT), "Unit: Inches");
    // The flag runs against ShowToolBox: it was true with 0 in the file and is false after the
    // choice of 1026.
    EXPECT_FALSE(app.Frame().m_bRebarMode);
    EXPECT_TRUE(app.Boxes().empty());
}

TEST(CustomZoomFactor, ShowsTheFactorSelectedSoTypingReplacesIt)
{
    // fZoom is a factor while shown and typed are percentages, so 0.5 is shown as "50.00" and "75"
    // comes back as 0.75. The dialog sets no upper limit at 400: "401" gives 4.01.
    struct Case {
        float fZoom;
        const char* shown;
        const char* typed;
        float fAfter;
    };
    const Case cases[] = {
        {0.5f, "50.00", "75", 0.75f},
        {1.0f, "100.00", "12.5", 0.125f},
        {0.125f, "12.50", "", 0.0f},  // empty text gives 0, for the caller to ignore
        {0.33f, "33.00", ".", 0.0f},  // no digits give 0
        {2.0f, "200.00", "401", 4.01f},
    };
    for (const Case& c : cases) {
        CCustomZoomFactor dlg;
        // Has to be set before DoModal, as the field is filled from it when the dialog opens.
        dlg.m_fZoom = c.fZoom;
        QString strShown;
        bool bAllSelected = false;
        WhenModal<CCustomZoomFactor>([&](CCustomZoomFactor* p) {
            QLineEdit* pEdit = Control<QLineEdit>(p, 1074);
            // The keys are meant for the field as the user finds it, so the test waits for the
            // dialog to give it the focus by itself.
            EXPECT_TRUE(QTest::qWaitFor([&] { return pEdit->hasFocus(); }));
            strShown = pEdit->text();
            // With the whole text selected the first key replaces it; otherwise "75" would be
            // added to "50.00".
            bAllSelected = pEdit->selectedText() == pEdit->text();
            // Typing an empty text sends no key at all, so the empty case deletes the selection
            // instead.
            if (*c.typed)
                QTest::keyClicks(pEdit, c.typed);
            else
                QTest::keyClick(pEdit, Qt::Key_Delete);
            QTest::keyClick(pEdit, Qt::Key_Return);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.shown;
        EXPECT_EQ(strShown, c.shown);
        EXPECT_TRUE(bAllSelected) << c.shown;
        EXPECT_FLOAT_EQ(dlg.m_fZoom, c.fAfter) << c.shown;
    }
}

TEST(CustomZoomFactor, EscapeKeepsTheFactorGivenAndLettersAreRefused)
{
    CCustomZoomFactor dlg;
    dlg.m_fZoom = 0.25f;
    QString strTyped;
    WhenModal<CCustomZoomFactor>([&](CCustomZoomFactor* p) {
        QLineEdit* pEdit = Control<QLineEdit>(p, 1074);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pEdit->hasFocus(); }));
        // The letter, the sign, the comma and the percent sign are refused, which leaves "15".
        // Escape must then keep 0.25 rather than store 0.15.
        QTest::keyClicks(pEdit, "a-1,5%");
        strTyped = pEdit->text();
        QTest::keyClick(pEdit, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(strTyped, "15");
    EXPECT_FLOAT_EQ(dlg.m_fZoom, 0.25f);
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
}

} // namespace

// The settings file that the build puts beside the program is the one Default and OK write, so that a first
// start has the same options as a user who asked for the defaults.
TEST(OptionsDialogFile, TheShippedSettingsFileIsWhatDefaultThenOkWrites)
{
    // No settings are written here, so the whole file, its heading and the order of its keys come
    // from the dialog.
    TempIniDirectory dir;
    CTavolinApp app;
    COptions dlg;
    WhenModal<COptions>([](COptions* p) {
        Click(p, 3);
        Ok(p);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Compared byte for byte, line endings included. Whoever changes a default, adds a key or
    // changes the order of writing must change data/SetupInfo.ini in the same way.
    EXPECT_EQ(dir.ReadIni(), ReadFileBytes(QStringLiteral(TAVOLIN_TEST_DATA "/../../data/SetupInfo.ini")));
}
