#pragma once
// What every frame window does, whatever Qt widget it is: it is created from a CREATESTRUCT that
// PreCreateWindow may change, makes its client window (OnCreateClient: a view of the creation context, or
// whatever the frame puts there), knows its active view and document, routes commands, and closes.
//
// The outermost frame (the main frame) also owns the commands: every command id has one QAction, made on
// first use by GetCommandAction, that the frame's menus and tool bars share. Triggering the action routes
// the command (active view, document, child frame, main frame, application); the update handlers of the
// same route set the action's state before a menu of the frame shows (the menu's aboutToShow) and in the
// idle pass after each burst of events (OnIdleUpdateCmdUI). A command whose update handler disabled it does
// not run, whatever asked for it.
//
// Resources. The outermost frame loads, with LoadFrame, the menu of its resource id (":/MENU/<id>", its
// default menu unless the program gave one) and the accelerators of that id (":/ACCELERATOR/<id>", a JSON
// array of { "key": "Ctrl+N", "id": 57600 }: the keys become the shortcuts of the command actions). A
// command action's status tip and tool tip are the two parts of its string (framework/stringtable.h).
//
// Closing. OnClose is what the window's close box, its system menu and Ctrl+F4 do: the active document is
// asked (CanCloseFrame), the last frame of a document closes the document, the main frame first asks about
// every modified document and closes them all. DestroyWindow is the framework's own close, which asks
// nothing and does not pass through OnClose: File Close and the end of the program destroy frames this way.
// A destroyed frame leaves its documents at once and its widget goes at the next turn of the event loop.
//
// Print preview. OnSetPreviewMode gives the frame to a preview window: the menu bar, the tool bars, the dock
// windows and the frame's tool windows are hidden, the main pane is covered by the preview window (and takes
// no input), the preview window is the frame's active view, and only the preview's own commands run. The
// frame's close then ends the preview instead of closing anything. OnSetPreviewMode(FALSE) puts it all back.

#include "framework/afxids.h"
#include "framework/wnd.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDocument;
class CMenu;
class QObject;
class CSplitterWnd;
class CView;
class QAction;
class QMenu;
struct CCreateContext;

// What a frame hides and changes for a print preview, and how the preview ends when the frame is closed.
struct CPrintPreviewState {
    QPointer<QWidget> pPreviewWindow; // shown over the main pane
    QPointer<CView> pViewActiveOld;   // the view to activate again
    std::function<void()> closeProc;  // ends the preview
    std::vector<QPointer<QWidget>> hiddenWindows;
    QPointer<QWidget> pMainPane;
    QPointer<QObject> pGeometryFollower;
};

// The commands that run while a preview shows.
bool AfxIsPreviewCommand(UINT nID);

class CFrameWnd : public CWnd {
public:
    explicit CFrameWnd(QWidget* pWidget);
    ~CFrameWnd() override;

    // ---- creation
    // Changes what the frame is created with; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates the frame: PreCreateWindow, then OnCreate with the context (which makes the client window);
    // FALSE when either refuses. The style of the CREATESTRUCT is kept in m_dwStyle.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // -1 stops the creation. The framework's creates the client window through OnCreateClient.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The client window; the framework's makes one view of the context's view class (CreateView).
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // A view of the context's class, added to the context's document, with the control id nID, as the
    // frame's client window. Null when it cannot be made.
    CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Where the frame puts its client window (the view or the splitter that OnCreateClient makes).
    virtual QWidget* GetClientParent();
    virtual void SetClientWindow(QWidget* pClient);

    // ---- views and documents
    CView* GetActiveView() const { return m_pViewActive; }
    // The previous view is told it lost the activation, the new one that it got it (with bNotify).
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame that holds the active view: the frame itself, or the active child frame of a main frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Every view of the frame is given its first update, then the frame is activated.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (nCmdShow -1: as its style says) and brings it to the front.
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Shows the template's menu while a document is active, the frame's default menu otherwise.
    virtual void OnUpdateFrameMenu(CMenu* pMenuAlt);

    // ---- print preview
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsInPreviewMode() const { return m_pPreviewState != nullptr; }
    CPrintPreviewState* GetPreviewState() const { return m_pPreviewState; }

    // ---- closing
    virtual void OnClose();
    virtual void DestroyWindow();

    // ---- files dropped on the frame (DragAcceptFiles): the frame comes to the front and each file is
    // opened by the application, in the order of the drop.
    virtual void OnDropFiles(const QStringList& files);
    BOOL IsDestroyed() const { return m_bDestroyed; }

    // ---- commands
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
    // The one action of the command id, owned by this frame; made on first use.
    QAction* GetCommandAction(UINT nID);
    const std::map<UINT, QAction*>& GetCommandActions() const { return m_actions; }
    // Runs the command on the route, unless its update handler disables it now; TRUE when it ran.
    virtual BOOL OnCommand(UINT nID);
    // The update handlers set every command action (the idle pass).
    virtual void OnIdleUpdateCmdUI();
    // The update handlers set the actions of the menu (run before it shows). Each menu the frame shows
    // is hooked once, with its sub-menus.
    virtual void OnInitMenuPopup(QMenu* pPopupMenu);
    void HookMenu(QMenu* pMenu);

    // The frame's style (WS_..., FWS_ADDTOTITLE) as it was created.
    DWORD m_dwStyle = 0;
    // The caption of the frame; Windows-1252.
    std::string m_strTitle;
    // The resource id the frame was created from.
    UINT m_nIDHelp = 0;
    // The menu shown when no document is active: the frame's menu resource, unless the program gives one.
    CMenu* m_hMenuDefault = nullptr;
    // The menu resource of that id with this frame's command actions, loaded once and owned by the frame;
    // null when there is no such resource.
    CMenu* GetMenuResource(UINT nIDResource);
    // The keys of the accelerator resource become the shortcuts of the command actions; FALSE when there
    // is no such resource.
    BOOL LoadAccelTable(UINT nIDResource);
    // Shows or hides a control bar (a tool bar, a dialog bar, the status bar); the frame lays itself out
    // again at once either way.
    void ShowControlBar(QWidget* pBar, BOOL bShow, BOOL bDelay);
    // With it, commands without an update handler are enabled exactly when they have a command handler.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    // View › Toolbar and Status Bar: the control bar whose control id is the command's is shown or hidden.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    QWidget* GetControlBar(UINT nID) const;
    // F6 and Shift+F6: the next or previous pane of the splitter that holds the active view.
    void OnNextPaneCmd(UINT nID);
    void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    CView* m_pViewActive = nullptr;
    bool m_bDestroyed = false;
    // ActivateFrame has shown the frame once; before that it counts as hidden, whatever Qt made of it.
    bool m_bShown = false;
    CPrintPreviewState* m_pPreviewState = nullptr;

private:
    void UpdateAction(UINT nID, QAction* pAction, QMenu* pMenu = nullptr);
    std::map<UINT, QAction*> m_actions;
    std::map<UINT, std::unique_ptr<CMenu>> m_menus;
};

// The command action of id nID of the frame that holds pWnd (the outermost one), or null when pWnd lies
// in no frame.
QAction* AfxGetCommandAction(QWidget* pWnd, UINT nID);
