// Command routing and update handlers on a real multiple-document frame: a command reaches the first
// target of the route (view, document, child frame, main frame, application) that handles it, update
// handlers set the one action that the menu item and the tool-bar button share, and commands without a
// handler on the route are disabled.
#include "framework/mdichildwnd.h"
#include "framework/mdiframewnd.h"
#include "framework/multidoctemplate.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "resource.h"
#include "share/entoolbar.h"

#include "support/programresources.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The handlers below append their names here, so both the target that ran and the order can be
// compared. It outlives a single test: SetUp clears it, and a test clears it again where earlier
// entries would disturb a comparison.
std::vector<std::string> g_log;

// Ids of the table: each names where its handler sits; the shared ones have a handler on two targets.
constexpr UINT kViewCmd = 40001;
constexpr UINT kDocCmd = 40002;
constexpr UINT kChildCmd = 40003;
constexpr UINT kMainCmd = 40004;
constexpr UINT kAppCmd = 40005;
constexpr UINT kViewAndDoc = 40006;
constexpr UINT kChildAndMain = 40007;
constexpr UINT kMainAndApp = 40008;
constexpr UINT kViewDeclines = 40009; // the view's handler declines, the document's takes it
constexpr UINT kNobody = 40010;
constexpr UINT kRangeFirst = 40020; // a range on the document
constexpr UINT kRangeLast = 40029;

// First target of the route. It shares kViewAndDoc and kViewDeclines with the document, once
// taking the command and once passing it on.
class RoutingView : public CView {
public:
    RoutingView()
    {
        AddCommand(kViewCmd, &RoutingView::OnView);
        AddCommand(kViewAndDoc, &RoutingView::OnView);
        AddCommandEx(kViewDeclines, &RoutingView::OnDecline);
        // The same id has an update handler and a command handler. m_bZoomIn steers the first, so
        // a test can disable the command without touching its action.
        AddUpdateHandler(ID_TOOLS_ZOOM_IN, &RoutingView::OnUpdateZoomIn);
        AddCommand(ID_TOOLS_ZOOM_IN, &RoutingView::OnZoomIn);
    }
    static const CRuntimeClass classRoutingView;

    void OnView() { g_log.push_back("view"); }
    // An AddCommandEx handler returns whether it took the command. FALSE sends it on along the
    // route, so the log shows this entry followed by "doc".
    BOOL OnDecline(UINT) { g_log.push_back("view declines"); return FALSE; }
    void OnZoomIn() { g_log.push_back("zoom in"); }
    void OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bZoomIn); }

    BOOL m_bZoomIn = TRUE;
};
// Gives the document template a factory, because the template and not the test creates the view.
// The document and the child frame have one for the same reason; RoutingMain is created with new
// and needs none.
const CRuntimeClass RoutingView::classRoutingView = {"RoutingView", 0xFFFF, &CreateObjectOf<RoutingView>};

class RoutingDoc : public CDocument {
public:
    RoutingDoc()
    {
        AddCommand(kDocCmd, &RoutingDoc::OnDoc);
        AddCommand(kViewAndDoc, &RoutingDoc::OnDoc);
        AddCommand(kViewDeclines, &RoutingDoc::OnDoc);
        // One handler serves ids 40020 to 40029 and receives the actual id, from which OnRange
        // logs the offset: 40023 becomes "doc range 3".
        AddCommandRange(kRangeFirst, kRangeLast, &RoutingDoc::OnRange);
    }
    static const CRuntimeClass classRoutingDoc;

    void OnDoc() { g_log.push_back("doc"); }
    void OnRange(UINT nID) { g_log.push_back("doc range " + std::to_string(nID - kRangeFirst)); }
};
const CRuntimeClass RoutingDoc::classRoutingDoc = {"RoutingDoc", 0xFFFF, &CreateObjectOf<RoutingDoc>};

// Sits between document and main frame on the route, so it must win kChildAndMain over
// RoutingMain.
class RoutingChild : public CMDIChildWnd {
public:
    RoutingChild()
    {
        AddCommand(kChildCmd, &RoutingChild::OnChild);
        AddCommand(kChildAndMain, &RoutingChild::OnChild);
    }
    static const CRuntimeClass classRoutingChild;

    void OnChild() { g_log.push_back("child"); }
};
const CRuntimeClass RoutingChild::classRoutingChild = {"RoutingChild", 0xFFFF, &CreateObjectOf<RoutingChild>};

// Handles kChildAndMain as the later target and kMainAndApp as the earlier one, so the table tests
// its place from both sides.
class RoutingMain : public CMDIFrameWnd {
public:
    RoutingMain()
    {
        AddCommand(kMainCmd, &RoutingMain::OnMain);
        AddCommand(kChildAndMain, &RoutingMain::OnMain);
        AddCommand(kMainAndApp, &RoutingMain::OnMain);
    }
    void OnMain() { g_log.push_back("main"); }
};

class RoutingApp : public CWinApp {
public:
    RoutingApp()
    {
        AddCommand(kAppCmd, &RoutingApp::OnApp);
        AddCommand(kMainAndApp, &RoutingApp::OnApp);
    }
    void OnApp() { g_log.push_back("app"); }
};

// Builds a complete route for each test: a main frame, the application, and one open document with
// its child frame and view. TearDown runs before the members are destroyed, so the frame is
// deleted while app still exists.
class CommandRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadProgramResources();
        g_log.clear();
        frame = new RoutingMain;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        app.m_pMainWnd = frame.data();
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAVOLTYPE, "Doc\n\nDoc\n\n.doc\n\n",
                                                               &RoutingDoc::classRoutingDoc,
                                                               &RoutingChild::classRoutingChild,
                                                               &RoutingView::classRoutingView));
        frame->resize(640, 480);
        frame->show();
        // Creates the document, child frame and view through the template added above. Without it
        // the route would have no targets ahead of the main frame.
        app.OnFileNew();
        ASSERT_EQ(app.GetOpenDocumentCount(), 1);
    }
    // QPointer becomes null if the frame has already been destroyed, and deleting null does
    // nothing.
    void TearDown() override { delete frame.data(); }

    // Gives null when the active view is not a RoutingView. The tests use the result unchecked, so
    // call it only while the document is open.
    RoutingView* View() const { return dynamic_cast<RoutingView*>(frame->GetActiveViewOfChild()); }
    QAction* Action(UINT nID) const { return frame->GetCommandAction(nID); }

    RoutingApp app;
    QPointer<RoutingMain> frame;
};

TEST_F(CommandRouting, EachCommandReachesTheFirstTargetOfTheRouteThatHandlesIt)
{
    struct Case {
        UINT nID;
        std::vector<std::string> expected;
    };
    // An id with two handlers must log only the nearer one. kViewDeclines is the exception with
    // two entries, and kNobody must pass without a trace.
    const Case cases[] = {
        {kViewCmd, {"view"}},
        {kDocCmd, {"doc"}},
        {kChildCmd, {"child"}},
        {kMainCmd, {"main"}},
        {kAppCmd, {"app"}},
        {kViewAndDoc, {"view"}},
        {kChildAndMain, {"child"}},
        {kMainAndApp, {"main"}},
        {kViewDeclines, {"view declines", "doc"}},
        {kRangeFirst + 3, {"doc range 3"}},
        {kNobody, {}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Action(c.nID)->trigger();
        EXPECT_EQ(g_log, c.expected) << "command " << c.nID;
    }
}

TEST_F(CommandRouting, WithoutAnUpdateHandlerACommandIsEnabledExactlyWhenTheRouteHandlesIt)
{
    // The actions are requested before the idle pass so that the checks afterwards see the state
    // it gave them.
    for (UINT nID : {kViewCmd, kDocCmd, kChildCmd, kMainCmd, kAppCmd, kNobody})
        Action(nID);
    app.OnIdle(0);
    for (UINT nID : {kViewCmd, kDocCmd, kChildCmd, kMainCmd, kAppCmd})
        EXPECT_TRUE(Action(nID)->isEnabled()) << nID;
    EXPECT_FALSE(Action(kNobody)->isEnabled());
}

TEST_F(CommandRouting, ADisabledUpdateHandlerGreysTheMenuItemAndTheToolBarButton)
{
    auto* pBar = new CEnToolBar(frame);
    frame->addToolBar(pBar);
    ASSERT_TRUE(pBar->LoadToolBar(IDR_MAINFRAME, IDB_TOOLBAR));
    QMenu* pMenu = frame->menuBar()->addMenu(QStringLiteral("&Tools"));
    pMenu->addAction(Action(ID_TOOLS_ZOOM_IN));
    // Hooked ahead of the popup check further down, which expects fresh items without a call to
    // OnIdle.
    frame->HookMenu(pMenu);
    QAction* pZoomIn = Action(ID_TOOLS_ZOOM_IN);
    QWidget* pButton = pBar->widgetForAction(pZoomIn);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pBar->GetButton(pBar->CommandToIndex(ID_TOOLS_ZOOM_IN)), pZoomIn) << "the button is the command";

    app.OnIdle(0);
    ASSERT_TRUE(pButton->isEnabled());
    // Taken while the button is enabled, as the reference for the disabled picture. It has to come
    // before the flag changes.
    const QImage enabled = pButton->grab().toImage();

    // The flag alone changes nothing on screen; the action follows at the next OnIdle.
    View()->m_bZoomIn = FALSE;
    app.OnIdle(0);
    EXPECT_FALSE(pZoomIn->isEnabled());
    EXPECT_FALSE(pButton->isEnabled());
    EXPECT_NE(pButton->grab().toImage(), enabled) << "the button shows its disabled picture";

    // Before the menu shows, its items are brought up to date without an idle pass.
    View()->m_bZoomIn = TRUE;
    pMenu->popup(QPoint(0, 0));
    EXPECT_TRUE(pZoomIn->isEnabled());
    pMenu->hide();

    // A click on the greyed button does nothing.
    View()->m_bZoomIn = FALSE;
    app.OnIdle(0);
    g_log.clear();
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(CommandRouting, AnIdlePassFollowsEachBurstOfEvents)
{
    QAction* pZoomIn = Action(ID_TOOLS_ZOOM_IN);
    app.OnIdle(0);
    ASSERT_TRUE(pZoomIn->isEnabled());
    // No OnIdle call follows in this test, so the disabled state can only come from the event loop
    // run below.
    View()->m_bZoomIn = FALSE;
    // The event loop waits for the next event; before it does, the commands are brought up to date.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(pZoomIn->isEnabled());
}

TEST_F(CommandRouting, ACommandDisabledSinceTheLastUpdateDoesNotRun)
{
    QAction* pZoomIn = Action(ID_TOOLS_ZOOM_IN);
    app.OnIdle(0);
    View()->m_bZoomIn = FALSE; // the action still looks enabled
    ASSERT_TRUE(pZoomIn->isEnabled());
    // The action still looks enabled, so its own state does not stop this trigger; the update
    // handler has to be asked at the moment of the command.
    pZoomIn->trigger();
    EXPECT_TRUE(g_log.empty());
    View()->m_bZoomIn = TRUE;
    // Again without an idle pass: the decision follows the current flag in both directions, and
    // the earlier refusal has no lasting effect.
    pZoomIn->trigger();
    EXPECT_EQ(g_log, std::vector<std::string>{"zoom in"});
}

TEST_F(CommandRouting, WithNoDocumentOpenDocumentCommandsAreDisabled)
{
    // Mixes ids handled by the test classes with standard file and window commands. They are first
    // checked as enabled with a document open, so the later disabled state is a real change.
    const UINT documentCommands[] = {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, kViewCmd, kDocCmd, kChildCmd,
                                     ID_WINDOW_CASCADE};
    for (UINT nID : documentCommands)
        Action(nID);
    Action(ID_FILE_NEW);
    app.OnIdle(0);
    for (UINT nID : documentCommands)
        EXPECT_TRUE(Action(nID)->isEnabled()) << nID;

    // Closing removes view, document and child frame from the route, leaving main frame and
    // application. Commands handled further back, such as ID_FILE_NEW, therefore stay enabled.
    Action(ID_FILE_CLOSE)->trigger();
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
    app.OnIdle(0);
    for (UINT nID : documentCommands)
        EXPECT_FALSE(Action(nID)->isEnabled()) << nID;
    EXPECT_TRUE(Action(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Action(kMainCmd)->isEnabled());
}

} // namespace
