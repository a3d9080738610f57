/*
 * Runs a frame window on a Qt widget: it is built with menu, shortcuts and view, shown, sent
 * commands and closed. LoadFrame builds it, and InitialUpdateFrame then fills and shows its views.
 * Each command id has one QAction in m_actions, whose trigger leads to OnCommand and from there
 * through OnCmdMsg to the active view, the frame and the application. m_pViewActive decides which
 * document the caption and closing concern. While m_pPreviewState is set, commands other than the
 * preview's own are held back and closing ends the preview instead.
 */
#include "framework/framewnd.h"

#include "framework/createcontext.h"
#include "framework/document.h"
#include "framework/menu.h"
#include "framework/splitterwnd.h"
#include "framework/stringtable.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/codepage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolBar>

#include <vector>

CFrameWnd::CFrameWnd(QWidget* pWidget) : CWnd(pWidget)
{
    // The command id is also the control id of the bar it shows or hides, so one pair of handlers
    // serves both bars.
    AddCommandEx(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck);
    AddCommandEx(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck);
    AddUpdateHandler(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu);
    AddUpdateHandler(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    AddCommandRange(ID_NEXT_PANE, ID_PREV_PANE, &CFrameWnd::OnNextPaneCmd);
    AddUpdateHandlerRange(ID_NEXT_PANE, ID_PREV_PANE, &CFrameWnd::OnUpdateNextPaneMenu);
}

namespace {
// Only a view placed directly in a splitter counts; a view in a plain frame, or no view at all,
// gives null, which turns the pane commands off.
CSplitterWnd* SplitterOf(CView* pView)
{
    return pView != nullptr ? qobject_cast<CSplitterWnd*>(pView->parentWidget()) : nullptr;
}
} // namespace

void CFrameWnd::OnNextPaneCmd(UINT nID)
{
    if (CSplitterWnd* pSplitter = SplitterOf(GetActiveView()))
        pSplitter->ActivateNext(nID == ID_PREV_PANE);
}

void CFrameWnd::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CSplitterWnd* pSplitter = SplitterOf(GetActiveView());
    pCmdUI->Enable(pSplitter != nullptr && pSplitter->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}

CFrameWnd::~CFrameWnd()
{
    // A preview still shown goes first, while the frame it hid things of is whole.
    if (m_pPreviewState != nullptr && m_pPreviewState->pPreviewWindow)
        delete m_pPreviewState->pPreviewWindow.data();
}

CMenu* CFrameWnd::GetMenuResource(UINT nIDResource)
{
    auto it = m_menus.find(nIDResource);
    if (it == m_menus.end()) {
        auto pMenu = std::make_unique<CMenu>();
        if (!pMenu->LoadMenu(nIDResource, this))
            pMenu.reset();
        // A menu that fails to load is kept as null, so it is not tried again at each request. The
        // map owns the menus; callers get a pointer that lives no longer than the frame.
        it = m_menus.emplace(nIDResource, std::move(pMenu)).first;
    }
    return it->second.get();
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    QFile file(QStringLiteral(":/ACCELERATOR/") + QString::number(nIDResource));
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    // Collected by id first, because setShortcuts replaces an action's whole list: two entries for
    // one command, applied one at a time, would leave only the second key.
    std::map<UINT, QList<QKeySequence>> keys;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        const double dID = entry.value(QStringLiteral("id")).toDouble(-1);
        const QKeySequence key(entry.value(QStringLiteral("key")).toString(), QKeySequence::PortableText);
        // An entry without a numeric id reads as -1 and is dropped, as is one above 0xFFFF: 65535
        // is kept, 65536 is not.
        if (dID > 0 && dID <= 0xFFFF && !key.isEmpty())
            keys[UINT(dID)].append(key);
    }
    for (const auto& [nID, sequences] : keys)
        GetCommandAction(nID)->setShortcuts(sequences);
    // TRUE says that the table was found, even when none of its entries could be used.
    return TRUE;
}

void CFrameWnd::ShowControlBar(QWidget* pBar, BOOL bShow, BOOL)
{
    // Qt lays the frame out again when a bar's visibility changes; there is no layout to delay.
    if (pBar == nullptr)
        return;
    pBar->setVisible(bShow != FALSE);
    // A dialog bar in a rebar goes with the band that carries it.
    if (qobject_cast<QToolBar*>(pBar) == nullptr)
        if (auto* pBand = qobject_cast<QToolBar*>(pBar->parentWidget()))
            pBand->setVisible(bShow != FALSE);
}

// ---------------------------------------------------------------------------------------------------------
// Creation

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd*, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.lpszName = m_strTitle;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
        return FALSE;
    // Style and title are read back because PreCreateWindow may have changed them in cs;
    // ActivateFrame and OnUpdateFrameTitle work from these members later.
    m_dwStyle = cs.style;
    m_strTitle = cs.lpszName;
    // A position counts only together with a size: with cx or cy at 0 the widget keeps the
    // geometry it has.
    if (cs.cx > 0 && cs.cy > 0)
        m_pWidget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    // A frame inside another one loads neither menu nor shortcuts. A default menu that was set
    // before the call is kept.
    if (GetParentFrame() == nullptr) {
        if (m_hMenuDefault == nullptr)
            m_hMenuDefault = GetMenuResource(nIDResource);
        LoadAccelTable(nIDResource);
    }
    if (OnCreate(&cs) == -1)
        return FALSE;
    // After OnCreate, because the caption may name the active view's document, and the view does
    // not exist any earlier.
    OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Turns the BOOL of OnCreateClient into the window convention that LoadFrame tests: 0 goes on,
    // -1 stops the creation.
    return OnCreateClient(lpCreateStruct, lpCreateStruct->lpCreateParams) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is no failure; its client area just stays empty.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

QWidget* CFrameWnd::GetClientParent() { return m_pWidget; }

void CFrameWnd::SetClientWindow(QWidget*) {}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    // The unique_ptr owns the object until it proves to be a view, so an object of another class
    // is deleted on the early return. After the release, a failed Create has to delete the view by
    // hand.
    std::unique_ptr<CObject> pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CView*>(pObject.get());
    if (pView == nullptr)
        return nullptr;
    pObject.release();
    // Views are made hidden and shown with their frame.
    if (!pView->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), GetClientParent(), nID, pContext)) {
        delete pView;
        return nullptr;
    }
    SetClientWindow(pView);
    return pView;
}

// ---------------------------------------------------------------------------------------------------------
// Views and documents

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // Nothing is active while the old view is told, so code it calls that asks for the active view
    // finds neither the old nor the new one. The new view is already in place when it is told in
    // turn.
    m_pViewActive = nullptr;
    if (bNotify && pViewOld != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // Stays null when a view was already active. Otherwise the first pane becomes active silently,
    // and its notice waits until every view has had its initial update and the frame is on screen.
    CView* pView = nullptr;
    if (GetActiveView() == nullptr) {
        // The first pane, when it is a view and nothing has made a view active.
        if (auto* pFirst = dynamic_cast<CView*>(CWnd::FromHandle(GetDlgItem(int(AFX_IDW_PANE_FIRST))))) {
            pView = pFirst;
            SetActiveView(pView, FALSE);
        }
    }
    // With bMakeVisible FALSE the views get no OnInitialUpdate from here and the frame stays as it
    // is; only the captions are brought up to date.
    if (bMakeVisible) {
        // Every view of the frame, in the order they were made.
        for (CView* pChild : m_pWidget->findChildren<CView*>())
            pChild->OnInitialUpdate();
        ActivateFrame(-1);
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 means that the frame chooses. At first showing, or when hidden, it opens maximized or
    // normal by its style; a minimized frame is restored; one already on screen keeps -1, so its
    // size is left alone and it is only raised.
    if (nCmdShow == -1) {
        if (!m_bShown || !m_pWidget->isVisible())
            nCmdShow = (m_dwStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        else if (m_pWidget->isMinimized())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    m_bShown = true;
    m_pWidget->raise();
    m_pWidget->activateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(m_dwStyle & FWS_ADDTOTITLE))
        return;
    std::string strTitle = m_strTitle;
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && pDocument != nullptr) {
        const std::string strDoc = ToAnsi(pDocument->GetTitle());
        // The document comes first: "a.qlb" in a frame titled "Editor" shows "a.qlb - Editor", and
        // with no frame title just "a.qlb".
        strTitle = strTitle.empty() ? strDoc : strDoc + " - " + strTitle;
    }
    m_pWidget->setWindowTitle(FromAnsi(strTitle));
}

void CFrameWnd::OnUpdateFrameMenu(CMenu*) {}

// ---------------------------------------------------------------------------------------------------------
// Closing

bool AfxIsPreviewCommand(UINT nID) { return nID >= AFX_ID_PREVIEW_CLOSE && nID <= AFX_ID_PREVIEW_ZOOMOUT; }

namespace {
// Keeps the preview window over the main pane as the pane moves and resizes.
class PaneFollower : public QObject {
public:
    // The pane owns the follower, and Follow runs at once so that the preview covers the pane
    // before any event arrives.
    PaneFollower(QWidget* pPane, QWidget* pPreview) : QObject(pPane), m_pPreview(pPreview) { Follow(pPane); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            Follow(static_cast<QWidget*>(watched));
        // The pane must still get its own resize and move events, so nothing is held back.
        return false;
    }

private:
    void Follow(QWidget* pPane)
    {
        // The pane's geometry can be used unchanged because pane and preview are children of the
        // same frame widget. The preview may be deleted first, hence the guarded pointer.
        if (m_pPreview)
            m_pPreview->setGeometry(pPane->geometry());
    }
    QPointer<QWidget> m_pPreview;
};
} // namespace

// Entering records in pState everything it changes, and leaving undoes it from there, so both
// calls must be given the same state.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    auto* pMain = qobject_cast<QMainWindow*>(m_pWidget);
    if (bPreview) {
        m_pPreviewState = pState;
        pState->pViewActiveOld = m_pViewActive;
        // Bars, the menu bar and tool windows go out of sight; the status bar stays for the page numbers.
        std::vector<QWidget*> candidates;
        if (pMain != nullptr && pMain->menuWidget() != nullptr)
            candidates.push_back(pMain->menuWidget());
        for (QToolBar* pBar : m_pWidget->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            candidates.push_back(pBar);
        for (QDockWidget* pDock : m_pWidget->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
            candidates.push_back(pDock);
        for (QWidget* pChild : m_pWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (pChild->isWindow() && (pChild->windowFlags() & Qt::Tool) == Qt::Tool)
                candidates.push_back(pChild);
        for (QWidget* pWindow : candidates)
            if (pWindow->isVisible()) {
                pState->hiddenWindows.emplace_back(pWindow);
                pWindow->hide();
            }
        QWidget* pPane = pMain != nullptr ? pMain->centralWidget() : nullptr;
        pState->pMainPane = pPane;
        if (pState->pPreviewWindow) {
            pState->pPreviewWindow->setParent(m_pWidget);
            if (pPane != nullptr) {
                // The pane stays where it is, under the preview, and takes no input meanwhile.
                pPane->setEnabled(false);
                auto* pFollower = new PaneFollower(pPane, pState->pPreviewWindow);
                pPane->installEventFilter(pFollower);
                pState->pGeometryFollower = pFollower;
            } else {
                pState->pPreviewWindow->setGeometry(m_pWidget->rect());
            }
            pState->pPreviewWindow->show();
            pState->pPreviewWindow->raise();
        }
        return;
    }
    // Leaving without a preview running does nothing, so pState is not touched in that case.
    if (m_pPreviewState == nullptr)
        return;
    m_pPreviewState = nullptr;
    // The follower goes before the rest is restored; deleting it also takes its event filter off
    // the pane.
    delete pState->pGeometryFollower.data();
    if (pState->pMainPane)
        pState->pMainPane->setEnabled(true);
    if (pState->pPreviewWindow)
        pState->pPreviewWindow->hide();
    for (const QPointer<QWidget>& pWindow : pState->hiddenWindows)
        if (pWindow)
            pWindow->show();
    pState->hiddenWindows.clear();
    // Set directly and not through SetActiveView, so no view is notified of a change.
    m_pViewActive = pState->pViewActiveOld.data();
}

void CFrameWnd::OnClose()
{
    if (m_pPreviewState != nullptr) {
        // The close box ends the preview; the frame stays.
        if (m_pPreviewState->closeProc)
            m_pPreviewState->closeProc();
        return;
    }
    CDocument* pDocument = GetActiveDocument();
    // The document can refuse, for example when the user cancels the question about saving;
    // nothing has been closed by then.
    if (pDocument != nullptr && !pDocument->CanCloseFrame(this))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == m_pWidget) {
        // Every modified document is asked about before anything closes.
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may already have destroyed this frame. The call then returns at
        // once on m_bDestroyed, and it is needed when no document was shown here.
        DestroyWindow();
        return;
    }
    if (pDocument != nullptr && pDocument->m_bAutoDelete) {
        // Looks for a view of the document in any other frame. If there is one, only this frame
        // goes and the document lives on.
        bool bOtherFrame = false;
        for (CView* pView : pDocument->GetViews())
            if (pView->GetParentFrame() != this)
                bOtherFrame = true;
        if (!bOtherFrame) {
            // The last frame of the document: the document closes, and with it this frame.
            pDocument->OnCloseDocument();
            return;
        }
        // OnCloseDocument makes this call itself for the frames it closes; here the document
        // stays, so the frame has to make it.
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDropFiles(const QStringList& files)
{
    m_pWidget->activateWindow();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (const QString& strFile : files)
        pApp->OpenDocumentFile(strFile);
}

void CFrameWnd::DestroyWindow()
{
    if (m_bDestroyed)
        return;
    // Set before the views leave: removing them can close a document, whose OnCloseDocument checks
    // IsDestroyed and may call back here. The second call then finds the flag and returns.
    m_bDestroyed = true;
    m_pViewActive = nullptr;
    // The views leave their documents now; the last view of a document closes it (unless the document is
    // closing this frame itself).
    const QList<CView*> views = m_pWidget->findChildren<CView*>();
    for (CView* pView : views)
        if (CDocument* pDoc = pView->GetDocument())
            pDoc->RemoveView(pView);
    m_pWidget->hide();
    // Deleted by the event loop and not here, since the call can come from one of the widget's own
    // events, such as its close.
    m_pWidget->deleteLater();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

BOOL CFrameWnd::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    if (CView* pView = GetActiveView(); pView != nullptr && pView->OnCmdMsg(nID, pCmdUI))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, pCmdUI))
        return TRUE;
    // A frame inside another stops here and reports the command as not handled; only a top-level
    // frame passes it on to the application.
    if (GetParentFrame() == nullptr)
        if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->OnCmdMsg(nID, pCmdUI))
            return TRUE;
    return FALSE;
}

QAction* CFrameWnd::GetCommandAction(UINT nID)
{
    if (nID == 0)
        return nullptr;
    auto it = m_actions.find(nID);
    if (it != m_actions.end())
        return it->second;
    auto* pAction = new QAction(m_pWidget);
    // OnInitMenuPopup reads the id back from here to find the action in m_actions.
    pAction->setData(nID);
    pAction->setObjectName(QStringLiteral("ID_") + QString::number(nID));
    // Menus show no pictures; the tool bars do.
    pAction->setIconVisibleInMenu(false);
    // Fly-by help in the status bar, and the tool tip of its buttons.
    std::string strPrompt;
    if (AfxLoadString(nID, strPrompt)) {
        // The string holds two fields: the first is the status bar prompt, the second the tool
        // tip.
        pAction->setStatusTip(FromAnsi(AfxExtractSubString(strPrompt, 0)));
        pAction->setToolTip(FromAnsi(AfxExtractSubString(strPrompt, 1)));
    }
    // With the widget as context, Qt drops the connection when the widget goes, so the captured
    // frame is not called after that.
    QObject::connect(pAction, &QAction::triggered, m_pWidget, [this, nID] { OnCommand(nID); });
    // Its shortcut works wherever the frame has the keyboard, in a menu or not.
    m_pWidget->addAction(pAction);
    m_actions.emplace(nID, pAction);
    return pAction;
}

BOOL CFrameWnd::OnCommand(UINT nID)
{
    // The preview has commands of its own; the others wait until it ends.
    if (m_pPreviewState != nullptr && !AfxIsPreviewCommand(nID))
        return FALSE;
    // A command whose state changed since the menu or bar was last brought up to date does not run when
    // it is now disabled.
    CCmdUI state(nID);
    // With a state object the route only asks whether the command is enabled; with null, below, it
    // carries the command out. If no handler sets the enabling, the command goes ahead.
    OnCmdMsg(nID, &state);
    if (state.m_bEnableChanged && !state.m_bEnabled)
        return FALSE;
    return OnCmdMsg(nID, nullptr);
}

void CFrameWnd::UpdateAction(UINT nID, QAction* pAction, QMenu* pMenu)
{
    // Greyed without asking the handlers; the first update after the preview asks them again.
    if (m_pPreviewState != nullptr && !AfxIsPreviewCommand(nID)) {
        pAction->setEnabled(false);
        return;
    }
    CActionCmdUI state(pAction, nID);
    state.m_pMenu = pMenu;
    state.DoUpdate(this, m_bAutoMenuEnable);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Handlers may make actions of their own; walk a copy.
    const std::vector<std::pair<UINT, QAction*>> actions(m_actions.begin(), m_actions.end());
    for (const auto& [nID, pAction] : actions)
        UpdateAction(nID, pAction);
}

void CFrameWnd::OnInitMenuPopup(QMenu* pPopupMenu)
{
    for (QAction* pAction : pPopupMenu->actions()) {
        if (pAction->isSeparator() || pAction->menu() != nullptr)
            continue;
        auto it = m_actions.find(pAction->data().toUInt());
        // The pointer must match as well as the id: an item that carries no id, or one that some
        // other code made with the same number, is left alone.
        if (it != m_actions.end() && it->second == pAction)
            UpdateAction(it->first, pAction, pPopupMenu);
    }
}

namespace {

// Qt menus show the prompt of an item only while it can be chosen; the framework's show it for a greyed
// item too, so that the user learns what the command would do.
class DisabledItemPrompts : public QObject {
public:
    DisabledItemPrompts(QMenu* pMenu, QWidget* pFrame) : QObject(pMenu), m_pFrame(pFrame) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseMove) {
            auto* pMenu = static_cast<QMenu*>(pWatched);
            QAction* pAction = pMenu->actionAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
            // The mouse sends many moves over one item; remembering it sends the prompt once per
            // item. An enabled item is left to Qt.
            if (pAction != m_pLast) {
                m_pLast = pAction;
                if (pAction != nullptr && !pAction->isEnabled() && !pAction->isSeparator()) {
                    QStatusTipEvent tip(pAction->statusTip());
                    QCoreApplication::sendEvent(m_pFrame, &tip);
                }
            }
        } else if (pEvent->type() == QEvent::Hide) {
            // Forgotten when the menu closes, so that opening it again over the same greyed item
            // shows the prompt again.
            m_pLast = nullptr;
        }
        return false;
    }

private:
    QWidget* m_pFrame;
    QAction* m_pLast = nullptr;
};

} // namespace

void CFrameWnd::HookMenu(QMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->property("afxHooked").toBool())
        return;
    // The mark keeps a menu that is hooked twice from getting a second filter and a second update
    // at each opening. Submenus are hooked below as they stand now; one added later needs a call
    // of its own.
    pMenu->setProperty("afxHooked", true);
    pMenu->installEventFilter(new DisabledItemPrompts(pMenu, m_pWidget));
    QObject::connect(pMenu, &QMenu::aboutToShow, m_pWidget, [this, pMenu] { OnInitMenuPopup(pMenu); });
    for (QAction* pAction : pMenu->actions())
        if (pAction->menu() != nullptr)
            HookMenu(pAction->menu());
}

QWidget* CFrameWnd::GetControlBar(UINT nID) const
{
    // Bars are found by the object name made from their id, so a bar without that name is unknown
    // to the View commands.
    return m_pWidget->findChild<QWidget*>(AfxControlName(int(nID)));
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    QWidget* pBar = GetControlBar(nID);
    if (pBar == nullptr)
        return FALSE;
    // Tests the bar's own hidden state, because isVisible is also false while the whole frame is
    // out of sight, and the toggle would then go the wrong way.
    pBar->setVisible(pBar->isHidden());
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    QWidget* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr) {
        // This frame has no such bar, so the question goes on to whatever comes next in the route.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->isHidden() ? 0 : 1);
}

QAction* AfxGetCommandAction(QWidget* pWnd, UINT nID)
{
    // Climbs from the widget to the nearest frame and takes the action from that frame's top-level
    // frame, so a control in an inner frame shares the one action per command. Null when no frame
    // encloses the widget.
    for (QWidget* p = pWnd; p != nullptr; p = p->parentWidget())
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(p))
            if (CFrameWnd* pTop = pFrame->GetTopLevelFrame())
                return pTop->GetCommandAction(nID);
    return nullptr;
}
