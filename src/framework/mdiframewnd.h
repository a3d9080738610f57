#pragma once
// The main frame of a multiple-document program: a QMainWindow whose central widget is a QMdiArea that
// holds one child frame (CMDIChildWnd) per document window.
//
// The active child frame is MDIGetActive; GetActiveView and GetActiveDocument answer its view and document.
// A command goes to the active child frame first (its active view, that view's document, the child frame),
// then to the main frame itself, then to the application. While a child frame is active the menu bar shows
// the menu of its document's template (its m_hMenuShared, else the menu resource of its id), otherwise the
// main frame's own (m_hMenuDefault).
//
// Document windows behave as the desktop's multiple-document windows: when one is maximised, the one that
// becomes active is maximised too, its caption joins the main frame's ("Pelmora - [Untitled]") and its
// window buttons sit in the menu bar.
//
// The main frame takes the Window menu's commands ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ and
// ID_WINDOW_ARRANGE, enabled while a child frame is open, and the View menu's ID_VIEW_TOOLBAR and
// ID_VIEW_STATUS_BAR for its control bars of those control ids (AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR).
// The Window menu (the pop-up holding those commands) lists the open document windows after a separator,
// numbered 1 to 9 with the active one checked (past the ninth, the active one takes the ninth place); a
// choice activates that window. Beyond nine, "More Windows..." offers the whole list.

#include "framework/framewnd.h"

#include <QMainWindow>
#include <QPointer>

class CMDIChildWnd;
class QMdiArea;
class QMdiSubWindow;

class CMDIFrameWnd : public QMainWindow, public CFrameWnd {
    Q_OBJECT
public:
    explicit CMDIFrameWnd(QWidget* parent = nullptr);
    ~CMDIFrameWnd() override;

    // The active child frame, and whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CMDIChildWnd* pWndActivate);
    QMdiArea* GetMDIClient() const { return m_pMdiArea; }
    // The child frames in the order they were opened.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    CView* GetActiveViewOfChild() const;
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(CMenu* pMenuAlt) override;
    void DestroyWindow() override;

    // The idle pass after each burst of events runs while the frame lives.
    void OnIdleUpdateCmdUI() override;
    void OnInitMenuPopup(QMenu* pPopupMenu) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

private:
    friend class CMDIChildWnd;
    void OnSubWindowActivated(QMdiSubWindow* pWindow);
    // The document of the active child frame, or null.
    CDocument* ActiveChildDocument() const;
    // A child frame left the area; the next one keeps the maximised state.
    void OnChildRemoved(bool bWasMaximized);
    // Writes the list of document windows at the end of the Window menu.
    void UpdateWindowList(QMenu* pWindowMenu);
    void OnMoreWindows();

    QMdiArea* m_pMdiArea;
    QPointer<QMdiSubWindow> m_pActiveChild;
    CMenu* m_pMenuShown = nullptr;
    bool m_bInIdle = false;
};
