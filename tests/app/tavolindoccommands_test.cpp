// The document's own commands as a user gives them: the command actions of a real main frame triggered on
// an open document, their menu states read back from the same actions, the dialogs they open driven with
// the keyboard and the mouse.
#include "dialog/customzoomfactor.h"
#include "dialog/getdbwizardsheet.h"
#include "dialog/seldlg.h"
#include "framework/mdichildwnd.h"
#include "framework/multidoctemplate.h"
#include "framework/view.h"
#include "mainfrm.h"
#include "platform/datalink.h"
#include "resource.h"
#include "tavolin.h"
#include "tavolindoc.h"

#include "store/labelstock.h"
#include "tavolinview.h"

#include "support/appharness.h"
#include "support/datalinkform.h"
#include "support/messagerecorder.h"
#include "support/programresources.h"
#include "support/sqlitefile.h"
#include "support/tempinidir.h"
#include "support/whenmodal.h"
#include "support/wizarddriver.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A view that notes the zoom its document had at each update.
class ZoomView : public CView {
public:
    // The document template takes this record instead of an object and makes the view through its
    // CreateObjectOf entry, so the class must be constructible without arguments.
    static const CRuntimeClass classZoomView;
    // Replaces the base class's handling with plain recording, so a test can count the updates
    // that a command causes and see which zoom was already in force at each one.
    void OnUpdate(CView*, LPARAM, CObject*) override
    {
        // The unchecked cast holds because the fixture's template pairs this view with
        // CTavolinDoc; under a template with another document class it would be undefined
        // behaviour.
        m_zoomsSeen.push_back(static_cast<CTavolinDoc*>(GetDocument())->m_fZoomFactor);
    }
    // One entry per update in order of arrival. It keeps growing, so a test clears it right before
    // the command it wants to measure.
    std::vector<float> m_zoomsSeen;
};
const CRuntimeClass ZoomView::classZoomView = {"ZoomView", 0xFFFF, &CreateObjectOf<ZoomView>};

// The template needs a child window class between main frame and view; this one adds nothing to
// the base class beyond the record that lets the template create it.
class PlainChild : public CMDIChildWnd {
public:
    static const CRuntimeClass classPlainChild;
};
const CRuntimeClass PlainChild::classPlainChild = {"PlainChild", 0xFFFF, &CreateObjectOf<PlainChild>};

// A stock that the database lacks: the document keeps the one it holds.
constexpr int kMissingStock = 999999;

// Runs on a real application and main frame, but with ZoomView in place of the program's own view.
// Each test gets a fresh document with two labels reading TYPED at zoom 1.0 and angle 0.
class DocumentCommands : public ::testing::Test {
protected:
    // The order matters: the template has to be registered before OnFileNew, which opens a
    // document from it, and the document must be active before its settings can be filled in. A
    // failed ASSERT leaves SetUp at once, and the test body is then skipped.
    void SetUp() override
    {
        LoadProgramResources();
        frame = app.CreateMainFrame();
        ASSERT_NE(frame, nullptr);
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAVOLTYPE, "\nLabel\nLabel\n\n.qlb\n\n",
                                                               &CTavolinDoc::classCTavolinDoc,
                                                               &PlainChild::classPlainChild,
                                                               &ZoomView::classZoomView));
        frame->resize(800, 600);
        frame->show();
        app.OnFileNew();
        doc = dynamic_cast<CTavolinDoc*>(frame->GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        // With an id that is not in the database, the rebuilds have no stock to load, so the
        // results do not depend on what the database contains.
        doc->m_LabelSettings.nPaperID = kMissingStock;
        doc->m_LabelSettings.nQuanlity = 2;
        doc->m_LabelSettings.strMsgValue = "TYPED";
        // Writing to m_LabelSettings alone does not change the labels; this call builds them from
        // the settings. A quantity of 2 gives two entries, which the next line makes a
        // precondition of the tests.
        doc->CreateBarCodes(FALSE);
        ASSERT_EQ(doc->m_BarCodeList.size(), 2u);
    }
    // The frame is deleted here, while the app member is still alive, rather than during member
    // destruction. If SetUp failed to create it, the pointer is null and delete does nothing.
    void TearDown() override { delete frame.data(); }

    void Command(UINT nID) { frame->GetCommandAction(nID)->trigger(); }
    // Menu states are brought up to date by an idle pass, not at the moment the document changes.
    // The action is therefore returned after OnIdle; reading it without that pass could show the
    // state of an earlier document value.
    QAction* Updated(UINT nID)
    {
        QAction* pAction = frame->GetCommandAction(nID);
        app.OnIdle(0);
        return pAction;
    }
    // Gives null if the first view is of another class. The pointer belongs to the document's view
    // list and must not be deleted by a test.
    ZoomView* View() const { return dynamic_cast<ZoomView*>(doc->GetViews().front()); }
    // One text per label in list order, so a comparison checks the number of labels as well as
    // their contents.
    std::vector<std::string> Values() const
    {
        std::vector<std::string> values;
        for (const auto& code : doc->m_BarCodeList)
            values.push_back(code->strMsg);
        return values;
    }
    std::string Pane(UINT nID) const { return frame->GetPaneText(nID); }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // application starts and outlasts it.
    TempIniDirectory folder;
    CTavolinApp app;
    // Turns null by itself when the frame is destroyed, so TearDown cannot delete it twice.
    QPointer<CMainFrame> frame;
    // Not owned by the fixture; valid from SetUp until the frame is torn down.
    CTavolinDoc* doc = nullptr;
    MessageRecorder recorder;
};

// The custom item is left out here; the menu test appends it to check all seven items together.
const std::vector<UINT> kFixedIds = {ID_ZOOM_12_5, ID_ZOOM_25, ID_ZOOM_50, ID_ZOOM_100, ID_ZOOM_200, ID_ZOOM_400};

// A step first snaps a custom factor to a fixed one, then doubles or halves it and stays within
// 0.125 to 4.0. From 0.75 the snap gives 0.5, hence 1.0 going in and 0.25 going out. From 0.2 it
// gives 0.25 and so 0.5; a snap to 0.125 would have ended at 0.25.
TEST_F(DocumentCommands, ZoomStepsAndTheirLimits)
{
    struct Case {
        const char* name;
        float fFrom;
        UINT nID;
        float fTo;
    };
    const Case cases[] = {
        {"in at the upper limit", 4.0f, ID_TOOLS_ZOOM_IN, 4.0f},
        {"out at the lower limit", 0.125f, ID_TOOLS_ZOOM_OUT, 0.125f},
        {"in below the limit", 2.0f, ID_TOOLS_ZOOM_IN, 4.0f},
        {"out above the limit", 0.25f, ID_TOOLS_ZOOM_OUT, 0.125f},
        {"custom 33 % in: snaps to 50 %", 0.33f, ID_TOOLS_ZOOM_IN, 1.0f},
        {"custom 350 % in, never past 400 %", 3.5f, ID_TOOLS_ZOOM_IN, 4.0f},
        {"custom 15 % out, never below 12.5 %", 0.15f, ID_TOOLS_ZOOM_OUT, 0.125f},
        {"custom 75 % in", 0.75f, ID_TOOLS_ZOOM_IN, 1.0f},
        {"custom 75 % out", 0.75f, ID_TOOLS_ZOOM_OUT, 0.25f},
        // 0.2 in single precision lies above the double threshold 0.2: it snaps to 25 %.
        {"custom 20 % in", 0.2f, ID_TOOLS_ZOOM_IN, 0.5f},
        {"fixed 12.5 %", 1.0f, ID_ZOOM_12_5, 0.125f},
        {"fixed 400 %", 1.0f, ID_ZOOM_400, 4.0f},
    };
    for (const Case& c : cases) {
        // Set directly, without a command, so a case does not depend on where the previous one
        // ended.
        doc->m_fZoomFactor = c.fFrom;
        Command(c.nID);
        // Exact comparison is sound here, since all the expected factors are powers of two and
        // have an exact float representation.
        EXPECT_EQ(doc->m_fZoomFactor, c.fTo) << c.name;
        // Zoom belongs to the display and not to the design, so changing it must not make the
        // document ask to be saved.
        EXPECT_FALSE(doc->IsModified()) << c.name;
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

// The check marks compare without tolerance: 0.1251 is already custom rather than 12.5 %, and
// because it lies above the lower limit, zooming out stays enabled.
TEST_F(DocumentCommands, MenuStatesFollowTheExactFactor)
{
    struct Case {
        float fZoom;
        bool bIn, bOut;
        UINT nChecked; // the one item with a check mark
    };
    const Case cases[] = {
        {4.0f, false, true, ID_ZOOM_400},   {0.125f, true, false, ID_ZOOM_12_5}, {1.0f, true, true, ID_ZOOM_100},
        {0.25f, true, true, ID_ZOOM_25},    {0.5f, true, true, ID_ZOOM_50},      {2.0f, true, true, ID_ZOOM_200},
        {0.33f, true, true, ID_ZOOM_CUSTOM}, {0.1251f, true, true, ID_ZOOM_CUSTOM},
    };
    for (const Case& c : cases) {
        // No command runs after this assignment, so the states have to be derived from the
        // document during the idle pass and not remembered from the last menu choice.
        doc->m_fZoomFactor = c.fZoom;
        EXPECT_EQ(Updated(ID_TOOLS_ZOOM_IN)->isEnabled(), c.bIn) << c.fZoom;
        EXPECT_EQ(Updated(ID_TOOLS_ZOOM_OUT)->isEnabled(), c.bOut) << c.fZoom;
        std::vector<UINT> ids = kFixedIds;
        ids.push_back(ID_ZOOM_CUSTOM);
        // Going through all seven items proves that the expected one is checked and that the six
        // others are not.
        for (UINT nID : ids)
            EXPECT_EQ(Updated(nID)->isChecked(), nID == c.nChecked) << c.fZoom << " item " << nID;
    }
}

// What the custom-zoom dialog is given and what is typed into it.
TEST_F(DocumentCommands, CustomZoomTakesOnlyFactorsOfTheMenusRange)
{
    struct Case {
        const char* typed; // null: Escape
        float fAfter;
        // Two for an accepted entry and also for Escape, which rebuilds at the unchanged zoom;
        // zero for a refused entry, which leaves both zoom and views alone.
        size_t nRebuilds;  // views updated by a rebuild at that zoom
    };
    const Case cases[] = {
        {"12.5", 0.125f, 2}, {"33", 0.33f, 2}, {"400", 4.0f, 2}, {"0", 1.0f, 0},  {"401", 1.0f, 0},
        {"", 1.0f, 0},       {".", 1.0f, 0},   {"12.4", 1.0f, 0}, {nullptr, 1.0f, 2},
    };
    for (const Case& c : cases) {
        doc->m_fZoomFactor = 1.0f;
        // The view lives through all the cases, so the updates of the previous one would otherwise
        // be counted again.
        View()->m_zoomsSeen.clear();
        // Has to be set up before the command, because the command does not return until the
        // dialog has closed. The lambda runs inside that modal loop, and its reference captures
        // are still alive then.
        WhenModal<CCustomZoomFactor>([&](CCustomZoomFactor* p) {
            auto* pEdit = qobject_cast<QLineEdit*>(p->GetDlgItem(1074));
            // Keys sent before the field has the focus would not find its text selected, and the
            // typing below relies on that selection.
            EXPECT_TRUE(QTest::qWaitFor([&] { return pEdit->hasFocus(); }));
            EXPECT_EQ(pEdit->text(), "100.00");
            if (c.typed == nullptr) {
                QTest::keyClick(pEdit, Qt::Key_Escape);
                return;
            }
            // A single Delete empties the field because its whole text is selected. Without the
            // selection, the typed digits would be added to 100.00. For the empty case this key is
            // the entire input.
            QTest::keyClick(pEdit, Qt::Key_Delete);
            QTest::keyClicks(pEdit, c.typed);
            QTest::keyClick(pEdit, Qt::Key_Return);
        });
        Command(ID_ZOOM_CUSTOM);
        const char* name = c.typed ? c.typed : "Escape";
        EXPECT_EQ(doc->m_fZoomFactor, c.fAfter) << name;
        // Compares count and content at once: both updates must already see the new factor, so it
        // has to be stored before the views are told. With zero rebuilds the expected list is
        // empty.
        EXPECT_EQ(View()->m_zoomsSeen, std::vector<float>(c.nRebuilds, c.fAfter)) << name;
    }
    // A factor that equals a fixed step checks that step's item even though it could have been
    // typed as 12.5 in the dialog.
    doc->m_fZoomFactor = 0.125f;
    EXPECT_TRUE(Updated(ID_ZOOM_12_5)->isChecked());
    EXPECT_FALSE(Updated(ID_ZOOM_CUSTOM)->isChecked());
    // Refused entries are dropped silently, without a message box.
    EXPECT_TRUE(recorder.Boxes().empty());
}

// Follows one custom value through dialog, menu, status bar and the next step: 33 is stored as
// 0.33, snaps to 0.5 and doubles to 1.0, and the check mark moves from the custom item to 100 %.
TEST_F(DocumentCommands, CustomThirtyThreeThenZoomIn)
{
    WhenModal<CCustomZoomFactor>([](CCustomZoomFactor* p) {
        auto* pEdit = qobject_cast<QLineEdit*>(p->GetDlgItem(1074));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pEdit->hasFocus(); }));
        // No Delete is needed here, as the first digit replaces the selected text.
        QTest::keyClicks(pEdit, "33");
        QTest::mouseClick(qobject_cast<QPushButton*>(p->GetDlgItem(IDOK)), Qt::LeftButton);
    });
    Command(ID_ZOOM_CUSTOM);
    EXPECT_FLOAT_EQ(doc->m_fZoomFactor, 0.33f);
    EXPECT_TRUE(Updated(ID_ZOOM_CUSTOM)->isChecked());
    EXPECT_EQ(Pane(ID_INDICATOR_ZOOM), "33%");
    Command(ID_TOOLS_ZOOM_IN);
    EXPECT_EQ(doc->m_fZoomFactor, 1.0f);
    EXPECT_TRUE(Updated(ID_ZOOM_100)->isChecked());
    EXPECT_EQ(Pane(ID_INDICATOR_ZOOM), "100%");
}

// The stored angle keeps adding up in steps of 90, while the status bar shows the remainder after
// full turns with its sign kept: five steps right give -450 in the document and -90 in the pane,
// four steps left give 360 and 0.
TEST_F(DocumentCommands, RotationStepsWithoutWrapping)
{
    struct Case {
        UINT nID;
        int nTimes;
        float fAngle;
        const char* pane;
    };
    const Case cases[] = {
        {ID_TOOLS_ROTATE_RIGHT, 1, -90.0f, "-90 Degree"},
        {ID_TOOLS_ROTATE_RIGHT, 5, -450.0f, "-90 Degree"},
        {ID_TOOLS_ROTATE_LEFT, 4, 360.0f, "0 Degree"},
        {ID_TOOLS_ROTATE_LEFT, 5, 450.0f, "90 Degree"},
    };
    for (const Case& c : cases) {
        // Resets the document's angle alone; the labels keep the rotation of the previous case
        // until the first command rebuilds them.
        doc->m_fAngle = 0;
        for (int i = 0; i < c.nTimes; ++i)
            Command(c.nID);
        EXPECT_EQ(doc->m_fAngle, c.fAngle) << c.pane;
        EXPECT_EQ(Pane(ID_INDICATOR_ANGLE), c.pane);
        // The labels receive the full angle, not the reduced one from the status bar.
        EXPECT_EQ(doc->m_BarCodeList.front()->fRotation, c.fAngle) << c.pane;
        EXPECT_FALSE(doc->IsModified());
    }
}

// The design holds a value its symbology refuses: the rebuild keeps the old sheet and says why, yet the
// views and the status bar show the new zoom; a rotation keeps the angle the old sheet was drawn at.
TEST_F(DocumentCommands, ARefusedDesignStillZoomsButDoesNotRotate)
{
    // Changed behind the document's back, so the labels still show the old design and the next
    // command's rebuild is the first to meet the bad value.
    doc->m_LabelSettings.eSymbo = 9; // EAN-13
    // EAN-13 encodes digits alone, so the letter makes the value invalid.
    doc->m_LabelSettings.strMsgValue = "12a";
    View()->m_zoomsSeen.clear();
    Command(ID_TOOLS_ZOOM_IN);
    EXPECT_EQ(doc->m_fZoomFactor, 2.0f);
    // One update here, against two for a custom zoom whose rebuild succeeds; without it the view
    // would go on showing the old zoom.
    EXPECT_EQ(View()->m_zoomsSeen, std::vector<float>{2.0f});
    EXPECT_EQ(Pane(ID_INDICATOR_ZOOM), "200%");
    EXPECT_EQ(Values(), (std::vector<std::string>{"TYPED", "TYPED"}));
    // An ASSERT, because the next line reads the first box and must not run on an empty list.
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_NE(recorder.Boxes()[0].strText.find("'EAN 13/JAN'"), std::string::npos);

    Command(ID_TOOLS_ROTATE_RIGHT);
    // The angle goes back to 0 when the rebuild fails. Otherwise document and status bar would
    // claim -90 while the labels are still drawn at 0.
    EXPECT_EQ(doc->m_fAngle, 0.0f);
    EXPECT_EQ(Pane(ID_INDICATOR_ANGLE), "0 Degree");
    EXPECT_EQ(doc->m_BarCodeList.front()->fRotation, 0.0f);
    // The recorder is not cleared in between, so this is the zoom's message plus one more for the
    // rotation.
    EXPECT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_FALSE(doc->IsModified());
}

// The same on the real sheet view: its sheet takes the new zoom's size although the labels stay.
TEST(DocumentCommandsOnTheSheet, ARefusedDesignStillZoomsTheSheetView)
{
    AppHarness app;
    CLabelSettings design;
    design.nQuanlity = 12;
    design.strMsgValue = "123";
    CTavolinDoc* pDoc = app.OpenDocument(design, CLabelStock());
    CTavolinView* pView = app.ActiveView();
    // A copy taken before the command, since the view's own member changes with the zoom.
    const CSize before = pView->m_sizeTotal;
    pDoc->m_LabelSettings.eSymbo = 9; // EAN-13
    pDoc->m_LabelSettings.strMsgValue = "12a";
    app.Frame().GetCommandAction(ID_TOOLS_ZOOM_IN)->trigger();
    app.Settle();
    // The A4 page of 21005 x 29692 units of 0.01 mm at 200 %.
    EXPECT_EQ(before, CSize(21005, 29692));
    // Both sides are exactly doubled, 21005 to 42010 and 29692 to 59384, which shows that the
    // sheet size follows the zoom and not the success of the rebuild.
    EXPECT_EQ(pView->m_sizeTotal, CSize(42010, 59384));
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_ZOOM), "200%");
    // Twelve labels still reading 123 prove that the refused value 12a did not reach any of them.
    EXPECT_EQ(pDoc->m_BarCodeList.size(), 12u);
    EXPECT_EQ(pDoc->m_BarCodeList.front()->strMsg, "123");
    EXPECT_EQ(app.Boxes().size(), 1u);
}

// ---------------------------------------------------------------------------------------------------------
// Import from Database

// On the program's own windows, with the bars that the import enables and disables.
class ImportCommand : public ::testing::Test {
protected:
    // The design starts with two labels and the codes table has three rows, so an import that
    // takes effect also shows in the number of labels. The blank table has a column but no rows,
    // for the case of an import that yields nothing.
    ImportCommand()
        : m_file({QStringLiteral("CREATE TABLE codes (v TEXT, w TEXT)"),
                  QStringLiteral("INSERT INTO codes VALUES ('111', 'first')"),
                  QStringLiteral("INSERT INTO codes VALUES ('222', 'second')"),
                  QStringLiteral("INSERT INTO codes VALUES ('333', 'third')"),
                  QStringLiteral("CREATE TABLE blank (v TEXT)")})
    {
        CLabelSettings design;
        design.nQuanlity = 2;
        design.strMsgValue = "TYPED";
        doc = app.OpenDocument(design, CLabelStock());
    }

    // The choice, the data source, then the wizard: the table and field picked, Finish or Cancel.
    void Import(bool bUserField, const QString& strTable, const QString& strField, bool bFinish)
    {
        // All three handlers are set up before the command at the end, because the dialogs open
        // one after another within that single trigger.
        WhenModal<CSelDlg>([bUserField](CSelDlg* p) {
            // Without the click, the dialog's preset choice stands, which is the barcode value.
            // The click aims near the left edge because a radio button reacts on its indicator and
            // text, and the middle of a wide one can miss both.
            if (bUserField)
                QTest::mouseClick(qobject_cast<QRadioButton*>(p->GetDlgItem(1025)), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(qobject_cast<QPushButton*>(p->GetDlgItem(IDOK)), Qt::LeftButton);
        });
        const QString strPath = m_file.Path();
        WhenModal<CDataLink>([strPath](CDataLink* p) {
            FillSqliteForm(p, strPath);
            ClickOk(p);
        });
        WhenModal<CGetDBWizardSheet>([=](CGetDBWizardSheet* p) {
            EXPECT_EQ(p->windowTitle(), "\"Get DB Values");
            // The table has to be chosen before Next, as the field list on the following page
            // depends on it.
            ClickItem(TableList(p), strTable);
            Press(p, QWizard::NextButton);
            ClickItem(FieldList(p), strField);
            Press(p, bFinish ? QWizard::FinishButton : QWizard::CancelButton);
            // A column that was refused leaves the wizard open.
            if (p->isVisible())
                Press(p, QWizard::CancelButton);
        });
        Command();
    }
    void Command()
    {
        // Returns after the last dialog has closed; settling then lets the bars catch up before a
        // test reads them.
        app.Frame().GetCommandAction(ID_FILE_IMPORT_DB)->trigger();
        app.Settle();
    }

    std::vector<std::string> Values() const
    {
        std::vector<std::string> values;
        for (const auto& code : doc->m_BarCodeList)
            values.push_back(code->strMsg);
        return values;
    }
    // Whether the value-entry controls can be used: the barcode value's increment, the quantity and user
    // text 2's increment, in the bars and in the tool box alike.
    std::vector<bool> Entries() const
    {
        CMainFrame& frame = app.Frame();
        // The order of these three is the order in which the tests write their expected lists:
        // barcode increment, quantity, increment of user text 2.
        const std::vector<bool> bars = {frame.m_wndBarCodeBar.GetDlgItem(1005)->isEnabled(),
                                        frame.m_wndBarCodeBar.GetDlgItem(1003)->isEnabled(),
                                        frame.m_wndField2Bar.GetDlgItem(1023)->isEnabled()};
        // The same three controls in the same order, but under different ids except for the
        // quantity, which is 1003 in both places.
        const std::vector<bool> toolBox = {frame.m_dlgToolBox.GetDlgItem(1002)->isEnabled(),
                                           frame.m_dlgToolBox.GetDlgItem(1003)->isEnabled(),
                                           frame.m_dlgToolBox.GetDlgItem(1006)->isEnabled()};
        // A mismatch is reported but does not stop the test; the result then describes the bars.
        EXPECT_EQ(bars, toolBox) << "the bars and the tool box agree";
        return bars;
    }

    // The texts the boxes show, each given by its window and control id.
    static QStringList Shown(const std::vector<std::pair<CWnd*, int>>& boxes)
    {
        QStringList texts;
        for (const auto& [pWnd, nID] : boxes)
            texts << qobject_cast<QComboBox*>(pWnd->GetDlgItem(nID))->currentText();
        return texts;
    }

    std::vector<std::string> UserTexts2() const
    {
        std::vector<std::string> texts;
        for (const auto& code : doc->m_BarCodeList)
            texts.push_back(code->strUserField2);
        return texts;
    }

    // Declared before m_file, so the application is running when the database file is created and
    // is still there when it is removed.
    AppHarness app;
    // Filled in by the constructor and not owned by the fixture.
    CTavolinDoc* doc = nullptr;
    SqliteFile m_file;
};

using Strings = std::vector<std::string>;

TEST_F(ImportCommand, FinishImportsTheValuesAndMarksTheDocument)
{
    Import(false, "codes", "v", true);
    EXPECT_TRUE(doc->m_bBarCodeFromDB);
    EXPECT_FALSE(doc->m_bUserField2FromDB);
    // Three labels instead of the two designed: the length of the list replaces the quantity.
    EXPECT_EQ(Values(), (Strings{"111", "222", "333"}));
    // The marker overwrites the typed text in the design itself, so TYPED is no longer stored
    // there after an import.
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, kFromDataBase);
    EXPECT_TRUE(doc->IsModified());
    // The bars and the tool box show the list in use: the marker and its length.
    EXPECT_EQ(Shown({{&app.Frame().m_wndBarCodeBar, 1004}, {&app.Frame().m_dlgToolBox, 1001}}),
              (QStringList{"*From DataBase*", "*From DataBase*"}));
    EXPECT_EQ(Shown({{&app.Frame().m_wndBarCodeBar, 1003}, {&app.Frame().m_dlgToolBox, 1003}}),
              (QStringList{"3", "3"}));
}

TEST_F(ImportCommand, UserTextTwoTakesTheTextsInListOrder)
{
    Import(true, "codes", "w", true);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(doc->m_bUserField2FromDB);
    EXPECT_EQ(UserTexts2(), (Strings{"first", "second", "third"}));
    // The barcode value is untouched but now appears three times, because a list for user text 2
    // sets the number of labels too.
    EXPECT_EQ(Values(), (Strings{"TYPED", "TYPED", "TYPED"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Shown({{&app.Frame().m_wndField2Bar, 1008}, {&app.Frame().m_dlgToolBox, 1005}}),
              (QStringList{"*From DataBase*", "*From DataBase*"}));
    EXPECT_EQ(Shown({{&app.Frame().m_wndBarCodeBar, 1004}, {&app.Frame().m_dlgToolBox, 1001}}),
              (QStringList{"TYPED", "TYPED"}));
    EXPECT_EQ(Shown({{&app.Frame().m_wndBarCodeBar, 1003}, {&app.Frame().m_dlgToolBox, 1003}}),
              (QStringList{"3", "3"}));
}

// A list given up by typing a value must not come back when a later import is cancelled.
TEST_F(ImportCommand, CancelAfterATypedValueBringsNothingBack)
{
    Import(false, "codes", "v", true);
    // Without a list in use there would be nothing to give up, and the rest of the test would
    // prove nothing.
    ASSERT_TRUE(doc->m_bBarCodeFromDB);
    // Typing a value into the barcode bar gives the list up.
    QLineEdit* pValue = qobject_cast<QComboBox*>(app.Frame().m_wndBarCodeBar.GetDlgItem(1004))->lineEdit();
    pValue->setFocus();
    // The marker has to be selected so that the first key replaces it instead of adding to it.
    pValue->selectAll();
    QTest::keyClicks(pValue, "TYPED");
    app.Settle();
    ASSERT_FALSE(doc->m_bBarCodeFromDB);
    const Strings typed = Values();
    // Needed for the next check, which compares with a list of the same length and would pass for
    // an empty one.
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed, Strings(typed.size(), "TYPED"));
    // The import and the typing have modified the document; clearing the flag makes the later
    // check speak for the cancelled import alone.
    doc->SetModifiedFlag(FALSE);

    // Table and field are picked before Cancel, so the wizard is abandoned with a complete choice
    // in hand.
    Import(false, "codes", "v", false);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_EQ(Values(), typed);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Entries(), (std::vector<bool>{true, true, true}));
}

// Finishing with no rows counts as having no list: the flag stays off and both labels keep their
// typed text, rather than the sheet shrinking to zero labels.
TEST_F(ImportCommand, FinishOnAnEmptyColumnClearsTheFlag)
{
    Import(false, "blank", "v", true);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(doc->m_lstBarCodeValues.empty());
    EXPECT_EQ(Values(), (Strings{"TYPED", "TYPED"}));
}

// An import is all or nothing. The first row, Wien, could be stored, but the Greek second row
// refuses the whole column, so neither list, design nor modified flag may change.
TEST_F(ImportCommand, AColumnWithACharacterThatLabelsCannotHoldIsRefusedAndTheDesignStays)
{
    m_file.Exec({QStringLiteral("CREATE TABLE places (v TEXT)"),
                 QStringLiteral("INSERT INTO places VALUES ('Wien'), ('\u0395\u03bb\u03bb\u03ac\u03b4\u03b1'), ('Oslo')")});
    doc->SetModifiedFlag(FALSE);
    const Strings before = Values();
    // Finish is refused and leaves the wizard open, so Import closes it with Cancel afterwards.
    Import(false, "places", "v", true);
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_TRUE(doc->m_lstBarCodeValues.empty());
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(doc->m_LabelSettings.strMsgValue, "TYPED");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Entries(), (std::vector<bool>{true, true, true}));
    // Exactly one message, which counts rows from one and names the first character that cannot be
    // stored.
    ASSERT_EQ(app.Boxes().size(), 1u);
    // Greek capital epsilon, the first letter of the second row.
    EXPECT_EQ(app.Boxes()[0].text, QStringLiteral("Row 2: The character \u201C\u0395\u201D can't be kept: a text can only "
                                                  "hold the characters of Windows-1252. Nothing was imported."));
}

TEST_F(ImportCommand, NoDataSourceChangesNothing)
{
    WhenModal<CSelDlg>([](CSelDlg* p) { QTest::keyClick(p, Qt::Key_Escape); });
    // No handler is set up for the wizard, so the import has to end here; a wizard that opened
    // would have nobody to close it.
    WhenModal<CDataLink>([](CDataLink* p) { ClickCancel(p); });
    Command();
    EXPECT_FALSE(doc->m_bBarCodeFromDB);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Values(), (Strings{"TYPED", "TYPED"}));
}

// The quantity can be typed only while neither list is in use, whichever import came last.
TEST_F(ImportCommand, TheQuantityWaitsForBothListsToBeGivenUp)
{
    struct Step {
        bool bUserField;
        const char* table;
        const char* field;
        std::vector<bool> entries; // barcode increment, quantity, user text 2's increment
    };
    // The steps build on each other, since both lists carry over from one import to the next.
    // Importing the blank column serves to give up one list, and the quantity comes back in the
    // last step, when the second list is gone too.
    const std::vector<Step> steps = {
        {false, "codes", "v", {false, false, true}},
        {true, "codes", "w", {false, false, false}},
        {true, "blank", "v", {false, false, true}},  // the values are still in use
        {true, "codes", "w", {false, false, false}},
        {false, "blank", "v", {true, false, false}}, // user text 2 is still in use
        {true, "blank", "v", {true, true, true}},
    };
    // The starting point before any import, without which the last step could not be read as a
    // return to it.
    EXPECT_EQ(Entries(), (std::vector<bool>{true, true, true}));
    for (const Step& step : steps) {
        Import(step.bUserField, step.table, step.field, true);
        EXPECT_EQ(Entries(), step.entries) << (step.bUserField ? "user text 2 from " : "values from ") << step.table;
    }
}

} // namespace
