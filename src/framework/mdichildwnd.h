#pragma once
// A document window of a multiple-document program: a QMdiSubWindow inside the main frame's QMdiArea,
// holding the views of one document (its client window, made by OnCreateClient).
//
// The close box, the window menu's Close and Ctrl+F4 go through OnClose (which may ask to save, and may be
// refused); the framework's own closes (File Close, the end of the program) destroy the frame without it.

#include "framework/framewnd.h"

#include <QMdiSubWindow>

class CMDIFrameWnd;

class CMDIChildWnd : public QMdiSubWindow, public CFrameWnd {
    Q_OBJECT
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    CMDIFrameWnd* GetMDIFrame() const;

    // Joins the main frame pParentWnd (the application's main frame when null), then the framework's
    // creation (PreCreateWindow, OnCreate, OnCreateClient with the context).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // Adds WS_CHILD.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Shows the frame maximised when its style says so or the active frame is maximised, then activates it.
    void ActivateFrame(int nCmdShow = -1) override;
    // The caption is the document's title.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The frame became, or stopped being, the active one; its active view is told.
    virtual void OnMDIActivate(BOOL bActivate, CMDIChildWnd* pActivateWnd, CMDIChildWnd* pDeactivateWnd);
    void DestroyWindow() override;
    void MDIDestroy() { DestroyWindow(); }
    void MDIActivate();
    void MDIMaximize() { showMaximized(); }
    void MDIRestore() { showNormal(); }

    QWidget* GetClientParent() override { return this; }
    void SetClientWindow(QWidget* pClient) override { setWidget(pClient); }

protected:
    void closeEvent(QCloseEvent* event) override;
};
