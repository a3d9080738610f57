// The main frame as a user meets it: its menus with and without a document, the prompts of menu items and
// buttons in the status bar and their tool tips, the accelerators, the View menu's bars, the tool box and
// rebar choice with the settings file, the zoom pop-up under the tool-bar button, and the tool box position
// written when the program closes. The documents open in the program's own document windows.
#include "framework/mdichildwnd.h"
#include "framework/menu.h"
#include "framework/multidoctemplate.h"
#include "framework/recentfilelist.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "childfrm.h"
#include "mainfrm.h"
#include "platform/helpviewer.h"
#include "platform/shell.h"
#include "resource.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include "support/tempinidir.h"
#include "support/whenmodal.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the commands that reach the end of the route.
class RecordingApp : public CWinApp {
public:
    // One handler serves all six IDs, since it receives the ID it was called for.
    // AcceleratorsReachTheirCommands compares those IDs with the ones it expects.
    RecordingApp()
    {
        for (UINT nID : {ID_FILE_OPEN, ID_FILE_PRINT, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO})
            AddCommandEx(nID, &RecordingApp::Record);
    }
    BOOL Record(UINT nID)
    {
        commands.push_back(nID);
        return TRUE;
    }
    // Keeps the path and returns null, the result of a failed open. The recent-file test relies on
    // that null: it is what makes the chosen entry drop out of the list.
    CDocument* OpenDocumentFile(const QString& strFileName) override
    {
        opened.push_back(strFileName);
        return nullptr;
    }
    std::vector<UINT> commands;
    std::vector<QString> opened;
};

// Runs the action on the pop-up menu that opens next, from inside its own loop.
void WhenPopup(std::function<void(QMenu*)> action)
{
    // The poll lives on the heap because the timers call it after WhenPopup has returned.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [action, poll](int nTries) {
        // The action runs from a timer inside the menu's own loop, so it has to close the menu
        // itself. Otherwise the exec() or mouse click that opened the menu would not return.
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); pMenu && pMenu->isVisible()) {
            action(pMenu);
            return;
        }
        // With 5 ms between tries, this gives up after about ten seconds and fails the test
        // instead of polling on.
        if (nTries > 2000) {
            ADD_FAILURE() << "no pop-up menu opened";
            return;
        }
        // Each try is a new single-shot timer, so control goes back to the event loop in between
        // and the menu gets its chance to open.
        QTimer::singleShot(5, qApp, [poll, nTries] { (*poll)(nTries + 1); });
    };
    // The first try is queued as well, because callers arm this before they open the menu: opening
    // it blocks them until it closes.
    QTimer::singleShot(0, qApp, [poll] { (*poll)(0); });
}

// The texts of a pop-up as a user reads them: "-" for a separator, a sub-menu as "title>" followed by its
// items and "<"; hidden items left out.
void AppendItems(const QMenu* pMenu, std::vector<std::string>& items)
{
    for (QAction* pAction : pMenu->actions()) {
        if (!pAction->isVisible())
            continue;
        if (pAction->isSeparator()) {
            items.push_back("-");
        } else if (pAction->menu() != nullptr) {
            // The markers keep the nesting visible in a flat list. The zoom sub-menu of Tools
            // comes out as "&Zoom>", "12.5%" and so on to "Custom...", then "<".
            items.push_back(pAction->text().toStdString() + ">");
            AppendItems(pAction->menu(), items);
            items.push_back("<");
        } else {
            items.push_back(pAction->text().toStdString());
        }
    }
}

// Fixture around a real main frame. SetUp answers message boxes in place of a user, Create builds
// and shows the frame, and TearDown destroys it before the application object and the settings
// folder go. A test that needs certain settings writes them before it calls Create, since the
// frame reads them while it starts.
class MainFrameTest : public ::testing::Test {
protected:
    // The handler reads nAnswer at each call, so a test can change the answer between two closes.
    // The handler it replaces is kept for TearDown.
    void SetUp() override { m_previous = SetMessageBoxHandler([this](const MessageBoxCall&) { return nAnswer; }); }
    void TearDown() override
    {
        // The pointer is null when a test made no frame or the frame is already gone, and deleting
        // null does nothing.
        delete frame.data();
        // Objects handed to deleteLater() would otherwise wait for an event loop that does not run
        // here. They go now, while the message box handler and the application object still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageBoxHandler(std::move(m_previous));
    }

    void Create()
    {
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        app.m_pMainWnd = frame.data();
        // Ties the document, child frame and view classes together. File > New opens its windows
        // from this template.
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAVOLTYPE, kTavolTypeStrings,
                                                               &CTavolinDoc::classCTavolinDoc,
                                                               &CChildFrame::classCChildFrame,
                                                               &CTavolinView::classCTavolinView));
        // The rebar test counts on this width of 800 pixels.
        frame->resize(800, 600);
        frame->show();
        // The tests that follow send mouse moves and ask whether bars are visible, which needs a
        // window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.data()));
        // The idle pass runs the update handlers that enable or disable the commands. Tests repeat
        // it whenever a document has come or gone and they look at isEnabled().
        app.OnIdle(0);
    }

    std::vector<std::string> MenuTitles() const
    {
        std::vector<std::string> titles;
        for (QAction* pAction : frame->menuBar()->actions())
            titles.push_back(pAction->text().toStdString());
        return titles;
    }
    // Compares the whole title with its ampersand. The result is null when the current menu bar
    // has no such menu, as with "&Tools" while no document is open.
    QMenu* Popup(const char* pszTitle) const
    {
        for (QAction* pAction : frame->menuBar()->actions())
            if (pAction->text() == QLatin1String(pszTitle))
                return pAction->menu();
        return nullptr;
    }
    // The pop-up's items after its update handlers ran, as when it opens.
    std::vector<std::string> Items(const char* pszTitle) const
    {
        std::vector<std::string> items;
        QMenu* pMenu = Popup(pszTitle);
        // A missing menu gives an empty list, so the comparison in the test fails instead of
        // crashing.
        if (pMenu == nullptr)
            return items;
        // Called directly, because really opening the menu would block in its loop. Several tests
        // call Items() only for this effect: it refreshes the check marks that they read next.
        frame->OnInitMenuPopup(pMenu);
        AppendItems(pMenu, items);
        return items;
    }
    QAction* Action(UINT nID) const { return frame->GetCommandAction(nID); }
    QToolButton* Button(CEnToolBar& bar, UINT nID) const
    {
        // The ID gives an index, the index an action, and the action the widget that the bar made
        // for it. The cast gives null when that widget is no tool button.
        return qobject_cast<QToolButton*>(bar.widgetForAction(bar.GetButton(bar.CommandToIndex(nID))));
    }

    // Declared before the application object, so the settings folder is there first and is removed
    // last.
    TempIniDirectory folder;
    RecordingApp app;
    // Becomes null by itself when the frame is deleted, which keeps the delete in TearDown from
    // hitting it a second time.
    QPointer<CMainFrame> frame;
    // The answer to every message box. IDNO lets a modified document close without being saved.
    int nAnswer = IDNO;

private:
    MessageBoxHandler m_previous;
};

using Texts = std::vector<std::string>;

const Texts kViewItems = {"&Toolbar", "&Status Bar", "-", "Show Tool&Box", "Show &Rebar"};
const Texts kHelpItems = {"&About Pelmora...", "&Help..."};

TEST_F(MainFrameTest, MenusFollowTheActiveDocument)
{
    Create();
    // The menu without a document, kept in variables because it is compared twice: at the start
    // and after the last document window has closed.
    const Texts titles128 = {"&File", "&View", "&Help"};
    const Texts file128 = {"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-", "Recent File", "-",
                           "&Close",       "E&xit"};
    EXPECT_EQ(MenuTitles(), titles128);
    EXPECT_EQ(Items("&File"), file128);
    EXPECT_EQ(Items("&View"), kViewItems);
    EXPECT_EQ(Items("&Help"), kHelpItems);

    // File > New through its accelerator.
    QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(frame->GetChildFrames().size(), 1u);
    EXPECT_EQ(MenuTitles(), (Texts{"&File", "&Tools", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Items("&File"),
              (Texts{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Sa&ve All", "Save &As...", "-",
                     "&Import from Database", "&Export to File", "-", "&Print...\tCtrl+P", "Print Pre&view",
                     "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(Items("&Tools"),
              (Texts{"&Copy to Clipboard\tCtrl+C", "-", "&Move Page", "&First Page", "&Previous Page", "Next Page",
                     "&End Page", "-", "Zoom &In", "Zoom &Out", "&Zoom>", "12.5%", "25%", "50%", "100%", "200%",
                     "400%", "Custom...", "<", "-", "Rotate &Left", "Rotate &Right", "-", "Page &Setting",
                     "&Options..."}));
    EXPECT_EQ(Items("&View"), kViewItems);
    EXPECT_EQ(Items("&Window"), (Texts{"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 Untitled"}));
    EXPECT_EQ(Items("&Help"), kHelpItems);
    app.OnIdle(0);
    EXPECT_TRUE(Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(Action(ID_WINDOW_CASCADE)->isEnabled());

    // The document writes its panes; closing its window (the last one) leaves them and brings menu 128 back.
    auto* pDoc = dynamic_cast<CTavolinDoc*>(frame->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    // More than a full turn: the pane has to show 450 - 360 = 90.
    pDoc->m_fAngle = 450;
    pDoc->UpdateStatusBar();
    const std::string strAngle = frame->GetPaneText(ID_INDICATOR_ANGLE);
    EXPECT_EQ(strAngle, "90 Degree");
    frame->GetChildFrames().front()->OnClose();
    // Carries out pending deferred deletions, so the checks below see the frame after the child
    // window has really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->GetChildFrames().empty());
    EXPECT_EQ(MenuTitles(), titles128);
    EXPECT_EQ(Items("&File"), file128);
    // Menus are swapped at once, but the enabled state of a command is only compared after an idle
    // pass.
    app.OnIdle(0);
    EXPECT_FALSE(Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(Action(ID_WINDOW_CASCADE)->isEnabled());
    // Text that a document wrote outlives it: the angle pane is still filled although no window is
    // open.
    EXPECT_EQ(frame->GetPaneText(ID_INDICATOR_ANGLE), strAngle);
    EXPECT_EQ(frame->GetPaneText(ID_SEPARATOR), "Ready");
}

TEST_F(MainFrameTest, TheWindowMenuListsTheDocumentWindowsAndActivatesTheOneChosen)
{
    Create();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    const std::vector<CMDIChildWnd*> frames = frame->GetChildFrames();
    ASSERT_EQ(frames.size(), 3u);
    const auto title = [](CMDIChildWnd* pChild) { return pChild->windowTitle().toStdString(); };
    // Four fixed entries come first, so window i stands at index 4 + i in the menu.
    Texts expected = {"&Cascade", "&Tile", "&Arrange Icons", "-"};
    for (int i = 0; i < 3; ++i)
        expected.push_back("&" + std::to_string(i + 1) + " " + title(frames[size_t(i)]));
    EXPECT_EQ(Items("&Window"), expected);
    // Opened again, the list is written anew rather than appended.
    EXPECT_EQ(Items("&Window"), expected);

    QMenu* pWindow = Popup("&Window");
    ASSERT_NE(pWindow, nullptr);
    const QList<QAction*> actions = pWindow->actions();
    // Four fixed entries and three windows.
    ASSERT_EQ(actions.size(), 7);
    // The newest window is the active one, and only it is checked.
    EXPECT_FALSE(actions[4]->isChecked());
    EXPECT_FALSE(actions[5]->isChecked());
    EXPECT_TRUE(actions[6]->isChecked());
    actions[4]->trigger();
    EXPECT_EQ(frame->MDIGetActive(), frames[0]);
    // The list is written anew here, so the actions are fetched from the menu again below instead
    // of being taken from the earlier copy.
    Items("&Window");
    EXPECT_TRUE(pWindow->actions()[4]->isChecked());
    EXPECT_FALSE(pWindow->actions()[6]->isChecked());

    // Beyond nine windows the menu offers the whole list instead of a tenth item.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(frame->GetChildFrames().size(), 10u);
    const Texts items = Items("&Window");
    // Four fixed entries, nine windows and the last item. Index 12 is therefore the ninth window
    // entry (4 + 8) and index 13 is More Windows.
    ASSERT_EQ(items.size(), 4u + 9u + 1u);
    EXPECT_EQ(items[12].substr(0, 3), "&9 ");
    EXPECT_EQ(items.back(), "&More Windows...");
    // The tenth window, the newest, is active: it stands ninth and is checked, so the list always shows it.
    const std::vector<CMDIChildWnd*> all = frame->GetChildFrames();
    ASSERT_EQ(frame->MDIGetActive(), all[9]);
    EXPECT_EQ(items[12], "&9 " + title(all[9]));
    EXPECT_TRUE(pWindow->actions()[12]->isChecked());
    // Now the ninth window is active. It stands in the ninth place by its own number, so the tenth
    // one drops out of the menu again.
    frame->MDIActivate(all[8]);
    EXPECT_EQ(Items("&Window")[12], "&9 " + title(all[8]));
    EXPECT_TRUE(pWindow->actions()[12]->isChecked());

    // More Windows lists every window with the active one chosen; the keyboard picks the first.
    WhenModal<QDialog>([&all](QDialog* pDialog) {
        auto* pList = pDialog->findChild<QListWidget*>();
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(pList->count(), 10);
        // Rows count from 0, and the ninth window was activated just before. Row 9 below shows
        // that the dialog also lists the window the menu left out.
        EXPECT_EQ(pList->currentRow(), 8);
        EXPECT_EQ(pList->item(9)->text().toStdString(), all[9]->windowTitle().toStdString());
        QTest::keyClick(pList, Qt::Key_Home);
        QTest::keyClick(pList, Qt::Key_Return);
    });
    pWindow->actions().back()->trigger();
    EXPECT_EQ(frame->MDIGetActive(), all[0]);
    // Escape leaves the active window as it was.
    WhenModal<QDialog>([](QDialog* pDialog) {
        // End moves the choice to another row first, so that Escape has something to discard.
        QTest::keyClick(pDialog->findChild<QListWidget*>(), Qt::Key_End);
        QTest::keyClick(pDialog->findChild<QListWidget*>(), Qt::Key_Escape);
    });
    Items("&Window");
    pWindow->actions().back()->trigger();
    EXPECT_EQ(frame->MDIGetActive(), all[0]);
}

TEST_F(MainFrameTest, AFileThatCannotBeOpenedKeepsTheMenuWithoutADocument)
{
    Create();
    QTemporaryDir dir;
    const QString strPath = dir.path() + QStringLiteral("/missing.qlb");
    // The framework's template reports the failure; the frame stays as it was.
    EXPECT_EQ(app.GetDocTemplates().front()->OpenDocumentFile(strPath), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MenuTitles(), (Texts{"&File", "&View", "&Help"}));
}

TEST_F(MainFrameTest, CommandsWhoseWindowsAreMissingAreDisabled)
{
    Create();
    // A document is open, so a disabled command cannot be put down to the lack of one.
    QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    app.OnIdle(0);
    // Commands that nothing handles yet are disabled by the update pass; the frame's own are enabled.
    for (UINT nID : {ID_TOOLS_OPTIONS, ID_FILE_SAVE_ALL})
        EXPECT_FALSE(Action(nID)->isEnabled()) << nID;
    for (UINT nID : {ID_VIEW_TOOLBOX, ID_VIEW_REBAR, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_TOOLBAR_ZOOM, ID_FILE_NEW,
                     ID_TOOLS_PAGE_SETTING})
        EXPECT_TRUE(Action(nID)->isEnabled()) << nID;
}

TEST_F(MainFrameTest, PromptsShowInTheStatusBarAndTheirSecondPartIsTheToolTip)
{
    Create();
    struct Case {
        UINT nID;
        const char* pszStatus;
        const char* pszTip;
    };
    // The status bar shows the first part of a prompt and the tool tip the second. The zoom
    // button's prompt has no second part, so its tip is expected to be empty.
    const Case cases[] = {
        {ID_FILE_NEW, "Create a new document", "New"},
        {ID_FILE_SAVE_ALL, "Save the all document", "Save All"},
        {ID_TOOLS_MOVE_PAGE, "Moving Barcodes", "Moving"},
        {ID_TOOLS_ZOOM_IN, "Zoom In(+)", "Zoom In"},
        {ID_TOOLBAR_ZOOM, "Zoom", ""},
        {ID_TOOLS_PAGE_SETTING, "Set the options for pages", "Page Setting"},
        {ID_TOOLS_OPTIONS, "Set options for App", "Options"},
        {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
    };
    for (const Case& c : cases) {
        QToolButton* pButton = Button(frame->m_wndToolBar, c.nID);
        ASSERT_NE(pButton, nullptr) << c.nID;
        QTest::mouseMove(pButton);
        // Handles the pending events of the move, so the prompt is in the pane before it is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->GetPaneText(ID_SEPARATOR), c.pszStatus) << c.nID;
        EXPECT_EQ(pButton->toolTip().toStdString(), c.pszTip) << c.nID;
    }
    QToolButton* pNext = Button(frame->m_wndPageBar, ID_TOOLS_NEXT_PAGE);
    QTest::mouseMove(pNext);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetPaneText(ID_SEPARATOR), "Next page");
    EXPECT_EQ(pNext->toolTip().toStdString(), "Next");
    // Leaving the bar brings the idle message back.
    QTest::mouseMove(frame->GetMDIClient()->viewport());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetPaneText(ID_SEPARATOR), "Ready");

    // A hovered menu item, including one whose prompt has no second part.
    QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    QMenu* pFile = Popup("&File");
    ASSERT_NE(pFile, nullptr);
    std::string strOnImport;
    std::string strOnNew;
    // The texts are only collected while the menu is open and are compared after exec() has
    // returned. Moving from one item to the other also shows that the second prompt replaces the
    // first.
    WhenPopup([&](QMenu* pMenu) {
        QTest::mouseMove(pMenu, pMenu->actionGeometry(Action(ID_FILE_IMPORT_DB)).center());
        QCoreApplication::processEvents();
        strOnImport = frame->GetPaneText(ID_SEPARATOR);
        QTest::mouseMove(pMenu, pMenu->actionGeometry(Action(ID_FILE_NEW)).center());
        QCoreApplication::processEvents();
        strOnNew = frame->GetPaneText(ID_SEPARATOR);
        pMenu->close();
    });
    pFile->exec(frame->mapToGlobal(QPoint(0, 0)));
    // The backslash does not divide the prompt: the whole text appears in the status bar.
    EXPECT_EQ(strOnImport, "Import data from database\\Iport Data");
    EXPECT_EQ(strOnNew, "Create a new document");
}

TEST_F(MainFrameTest, AcceleratorsReachTheirCommands)
{
    Create();
    struct Case {
        int nKey;
        Qt::KeyboardModifiers modifiers;
        UINT nID;
    };
    // Copy, Cut and Undo each have two key combinations, and both must lead to the same command.
    const Case cases[] = {
        {Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN},       {Qt::Key_P, Qt::ControlModifier, ID_FILE_PRINT},
        {Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY},       {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY},
        {Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT},        {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT},
        {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE},   {Qt::Key_Z, Qt::ControlModifier, ID_EDIT_UNDO},
        {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the comparison with a list of one ID also fails when a key
        // sends its command twice.
        app.commands.clear();
        // Qt ignores the shortcut of a disabled action, so the commands are brought up to date
        // before the key is sent.
        app.OnIdle(0);
        QTest::keyClick(frame.data(), Qt::Key(c.nKey), c.modifiers);
        EXPECT_EQ(app.commands, std::vector<UINT>{c.nID}) << c.nKey;
    }
    // Ctrl+S saves the active document: without one it does nothing.
    app.commands.clear();
    QTest::keyClick(frame.data(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(app.commands.empty());
    EXPECT_TRUE(frame->GetChildFrames().empty());
}

TEST_F(MainFrameTest, ViewToolbarActsOnTheMainToolBarOnlyAndStatusBarOnTheStatusBar)
{
    Create();
    ASSERT_TRUE(frame->m_wndToolBar.isVisible());
    ASSERT_TRUE(frame->m_wndPageBar.isVisible());
    // Called for its update pass, which sets the check marks read below. The same goes for the
    // other bare calls in this test.
    Items("&View");
    EXPECT_TRUE(Action(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(Action(ID_VIEW_STATUS_BAR)->isChecked());

    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(frame->m_wndToolBar.isVisible());
    EXPECT_TRUE(frame->m_wndPageBar.isVisible());
    Items("&View");
    EXPECT_FALSE(Action(ID_VIEW_TOOLBAR)->isChecked());
    Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(frame->m_wndToolBar.isVisible());

    Action(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(frame->m_wndStatusBar.isVisible());
    Items("&View");
    EXPECT_FALSE(Action(ID_VIEW_STATUS_BAR)->isChecked());
    Action(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_TRUE(frame->m_wndStatusBar.isVisible());
}

TEST_F(MainFrameTest, TheRebarCarriesBothToolBarsAndTheFiveDialogBarsAsMovableBandsInOrder)
{
    Create();
    // In band order, since the loops below compare each entry with the band of the same index.
    const std::vector<QWidget*> bars = {&frame->m_wndToolBar,     &frame->m_wndPageBar,   &frame->m_wndFontBar,
                                        &frame->m_wndPaperBar,    &frame->m_wndBarCodeBar, &frame->m_wndField1Bar,
                                        &frame->m_wndField2Bar};
    ASSERT_EQ(frame->m_wndReBar.GetBandCount(), int(bars.size()));
    // Create made the frame 800 wide. Bands with too large a minimum width would have pushed it
    // wider.
    EXPECT_EQ(frame->width(), 800) << "the bands make the frame no wider";
    // The two tool bars are bands themselves, so band and child are the same object for them. The
    // dialog bars are compared only as the child of their band.
    EXPECT_EQ(frame->m_wndReBar.GetBand(0), &frame->m_wndToolBar);
    EXPECT_EQ(frame->m_wndReBar.GetBand(1), &frame->m_wndPageBar);
    for (int i = 0; i < int(bars.size()); i++) {
        EXPECT_EQ(frame->m_wndReBar.GetBandChild(i), bars[size_t(i)]) << i;
        // Every bar shows whole in a frame 800 pixels wide.
        const QRect rect(bars[size_t(i)]->mapTo(frame.data(), QPoint(0, 0)), bars[size_t(i)]->size());
        EXPECT_TRUE(frame->rect().contains(rect)) << i;
        EXPECT_TRUE(bars[size_t(i)]->isVisible()) << i;
    }
    for (int i = 0; i < int(bars.size()); i++) {
        QToolBar* pBand = frame->m_wndReBar.GetBand(i);
        EXPECT_EQ(frame->toolBarArea(pBand), Qt::TopToolBarArea);
        EXPECT_TRUE(pBand->isMovable());
        // A band can be moved to another place but not be pulled off the frame.
        EXPECT_FALSE(pBand->isFloatable());
    }
    // Side by side on one row, the main bar first.
    EXPECT_LT(frame->m_wndToolBar.geometry().right(), frame->m_wndPageBar.geometry().left());
    EXPECT_EQ(frame->m_wndToolBar.geometry().top(), frame->m_wndPageBar.geometry().top());
}

TEST_F(MainFrameTest, ToolBoxOrRebarFollowsTheSettingsFileAtStartAndTheMenuAfter)
{
    struct Case {
        const char* pszIni;
        BOOL bRebarMode;
    };
    // Without the setting the rebar is the default, and 0 means the same. Only ShowToolBox=1
    // selects the tool box.
    const Case cases[] = {
        {"", TRUE},
        {"[Options]\r\nShowToolBox=0\r\n", TRUE},
        {"[Options]\r\nShowToolBox=1\r\nToolBox_x=300\r\nToolBox_y=200\r\n", FALSE},
    };
    for (const Case& c : cases) {
        // Written before the frame is made, because the choice is read only while it starts. Each
        // row therefore needs a new frame, and this test does without Create.
        folder.WriteIni(c.pszIni);
        delete frame.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        app.m_pMainWnd = frame.data();
        EXPECT_EQ(frame->m_bRebarMode, c.bRebarMode) << c.pszIni;
        Items("&View");
        EXPECT_EQ(Action(ID_VIEW_TOOLBOX)->isChecked(), !c.bRebarMode) << c.pszIni;
        EXPECT_EQ(Action(ID_VIEW_REBAR)->isChecked(), c.bRebarMode != FALSE) << c.pszIni;
    }

    // The menu switches, with a radio mark, and never writes the settings file.
    const std::string strBefore = folder.ReadIni();
    // The last row left the frame in tool box mode, so choosing the rebar is a real change and not
    // a repeat of the current state.
    Action(ID_VIEW_REBAR)->trigger();
    EXPECT_TRUE(frame->m_bRebarMode);
    Items("&View");
    EXPECT_TRUE(Action(ID_VIEW_REBAR)->isChecked());
    EXPECT_FALSE(Action(ID_VIEW_TOOLBOX)->isChecked());
    EXPECT_NE(Action(ID_VIEW_REBAR)->actionGroup(), nullptr); // drawn as a radio mark
    Action(ID_VIEW_TOOLBOX)->trigger();
    EXPECT_FALSE(frame->m_bRebarMode);
    Items("&View");
    EXPECT_TRUE(Action(ID_VIEW_TOOLBOX)->isChecked());
    EXPECT_FALSE(Action(ID_VIEW_REBAR)->isChecked());
    EXPECT_EQ(folder.ReadIni(), strBefore);
}

TEST_F(MainFrameTest, ClosingWritesTheToolBoxPositionEvenWhenTheCloseIsCancelled)
{
    folder.WriteIni("[Options]\r\nShowToolBox=0\r\nToolBox_x=321\r\nToolBox_y=47\r\nUserInch=1\r\n");
    Create();
    QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(frame->GetActiveDocument(), nullptr);
    // A modified document makes the close ask its save question, which is what gives the test a
    // chance to cancel.
    frame->GetActiveDocument()->SetModifiedFlag(TRUE);
    // Overwrite what was read, so that the close must write it back.
    {
        // With zeros in the file, 321 and 47 can only come back if the close writes them. The
        // frame has held them since it started.
        CIniFile ini;
        ini.WriteInt("Options", "ToolBox_x", 0);
        ini.WriteInt("Options", "ToolBox_y", 0);
    }
    nAnswer = IDCANCEL; // the save question of the modified document
    frame->close();
    // Cancel keeps the frame alive, yet the position below is already written: the write does not
    // wait for the answer.
    EXPECT_FALSE(frame->IsDestroyed());
    CIniFile ini;
    EXPECT_EQ(ini.GetInt("Options", "ToolBox_x"), 321);
    EXPECT_EQ(ini.GetInt("Options", "ToolBox_y"), 47);
    // The other keys of the section keep their values.
    EXPECT_EQ(ini.GetInt("Options", "UserInch"), 1);

    // With No the document is dropped and the second close goes through.
    nAnswer = IDNO;
    frame->close();
    EXPECT_TRUE(frame->IsDestroyed());
}

TEST_F(MainFrameTest, ClosingWithoutSavedPositionWritesZero)
{
    Create();
    frame->close();
    EXPECT_TRUE(frame->IsDestroyed());
    // No position was ever in the settings, so the close writes both keys as 0.
    const std::string strIni = folder.ReadIni();
    EXPECT_NE(strIni.find("ToolBox_y=0"), std::string::npos) << strIni;
    EXPECT_NE(strIni.find("ToolBox_x=0"), std::string::npos) << strIni;
}

TEST_F(MainFrameTest, ZoomPopupOpensAtTheButtonsBottomRightForTheButtonAndItsArrow)
{
    Create();
    QTest::keyClick(frame.data(), Qt::Key_N, Qt::ControlModifier);
    app.OnIdle(0);
    QToolButton* pZoom = Button(frame->m_wndToolBar, ID_TOOLBAR_ZOOM);
    ASSERT_NE(pZoom, nullptr);
    // This mode divides the button into a main part and an arrow that can be clicked separately,
    // hence the two clicks below.
    EXPECT_EQ(pZoom->popupMode(), QToolButton::MenuButtonPopup);
    // Width and height as a point give the lower right corner. It is turned into screen
    // coordinates because the position of a pop-up is given in those.
    const QPoint corner = pZoom->mapToGlobal(QPoint(pZoom->width(), pZoom->height()));

    QStyleOptionToolButton option;
    // The style is asked where the two parts lie, so the clicks hit them whatever style the test
    // runs with.
    option.initFrom(pZoom);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    const QRect arrow = pZoom->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, pZoom);
    const QRect button = pZoom->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, pZoom);
    // An empty rectangle would mean that the second click does not test the arrow at all.
    ASSERT_FALSE(arrow.isEmpty());

    for (const QPoint& click : {button.center(), arrow.center()}) {
        // Stays at this value when no menu opens, so the comparison with the corner fails.
        QPoint shownAt(-1, -1);
        Texts items;
        // Armed before the click, since the menu runs its own loop while the click is being
        // handled.
        WhenPopup([&](QMenu* pMenu) {
            shownAt = pMenu->pos();
            AppendItems(pMenu, items);
            pMenu->close();
        });
        QTest::mouseClick(pZoom, Qt::LeftButton, {}, click);
        EXPECT_EQ(shownAt, corner) << click.x();
        EXPECT_EQ(items, (Texts{"12.5%", "25%", "50%", "100%", "200%", "400%", "Custom..."})) << click.x();
    }
}

TEST_F(MainFrameTest, HelpOpensHelpChmBesideTheProgram)
{
    Create();
    app.OnIdle(0);
    ASSERT_TRUE(Action(ID_HELP_CONTENTS)->isEnabled());
    Action(ID_HELP_CONTENTS)->trigger();
    CHelpViewer* pViewer = nullptr;
    // The viewer is a window of its own, so it is looked for among the top-level widgets. Hidden
    // ones are passed over.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pHelp = qobject_cast<CHelpViewer*>(pWidget); pHelp && pHelp->isVisible())
            pViewer = pHelp;
    ASSERT_NE(pViewer, nullptr);
    // The program here is the test executable, so the file is expected in its folder.
    EXPECT_EQ(pViewer->GetPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"));
    EXPECT_EQ(pViewer->GetCurrentTopic().toStdString(), "index.htm");
    // Closed so that no visible viewer is left for a later search to find.
    pViewer->close();
}

TEST_F(MainFrameTest, MovePageIsACheckButton)
{
    Create();
    // Two views of the same thing: the action can be checked, and the bar reports the matching
    // button style.
    EXPECT_TRUE(Action(ID_TOOLS_MOVE_PAGE)->isCheckable());
    EXPECT_EQ(frame->m_wndToolBar.GetButtonStyle(frame->m_wndToolBar.CommandToIndex(ID_TOOLS_MOVE_PAGE)), TBBS_CHECKBOX);
}

TEST_F(MainFrameTest, RecentFilesTakeThePlaceOfTheirItemInTheFileMenu)
{
    Create();
    app.LoadStdProfileSettings(8);
    QTemporaryDir dir;
    const QString strFirst = dir.path() + QStringLiteral("/first.qlb");
    const QString strSecond = dir.path() + QStringLiteral("/a&b.qlb");
    app.AddToRecentFileList(strFirst);
    // The file added last comes first, so this one becomes entry 1 and the earlier one entry 2.
    app.AddToRecentFileList(strSecond);
    // Files in the current folder are listed by name alone, so this has to happen before the menu
    // is read.
    QDir::setCurrent(dir.path());
    const Texts items = Items("&File");
    // The number has the mnemonic, as in "&1". The ampersand of the file name is doubled so that
    // it shows as a character and does not become a second mnemonic.
    const Texts expected = {"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-", "&1 a&&b.qlb",
                            "&2 first.qlb", "-", "&Close", "E&xit"};
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(Action(ID_FILE_MRU_FILE1 + 1)->isEnabled());

    // Choosing the second entry opens it; a file that cannot be opened leaves the list.
    Action(ID_FILE_MRU_FILE1 + 1)->trigger();
    EXPECT_EQ(app.opened, std::vector<QString>{strFirst});
    // Two entries less the one whose open returned null.
    EXPECT_EQ(app.m_pRecentFileList->GetCount(), 1);
    app.m_pRecentFileList->Remove(0);
    // Index 5 follows New, Open, a separator, Print Setup and another separator. With the list
    // empty, the placeholder is back in that place and disabled.
    EXPECT_EQ(Items("&File")[5], "Recent File");
    EXPECT_FALSE(Action(ID_FILE_MRU_FILE1)->isEnabled());
}

} // namespace
