#include "framework/mdichildwnd.h"

#include "framework/document.h"
#include "framework/mdiframewnd.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/codepage.h"

#include <QCloseEvent>
#include <QMdiArea>

CMDIChildWnd::CMDIChildWnd() : QMdiSubWindow(nullptr), CFrameWnd(this)
{
    // The frame's widget goes when the frame is destroyed (DestroyWindow), never by a close of its own.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CMDIChildWnd::~CMDIChildWnd() { m_bDestroyed = true; }

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return dynamic_cast<CMDIFrameWnd*>(GetParentFrame()); }

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    auto* pFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    if (pFrame == nullptr)
        if (CWinApp* pApp = AfxGetApp())
            pFrame = dynamic_cast<CMDIFrameWnd*>(pApp->GetMainFrame());
    if (pFrame == nullptr)
        return FALSE;
    // Hidden until ActivateFrame shows it.
    hide();
    pFrame->GetMDIClient()->addSubWindow(this);
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1 && (!m_bShown || !isVisible())) {
        BOOL bMaximized = FALSE;
        if (pFrame != nullptr)
            pFrame->MDIGetActive(&bMaximized);
        if (bMaximized || (m_dwStyle & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (m_dwStyle & WS_MINIMIZE)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) {
        pFrame->MDIActivate(this);
        // The signal of the area comes only for a change it sees itself; make sure the frame follows.
        pFrame->OnSubWindowActivated(pFrame->GetMDIClient()->currentSubWindow());
        // A frame is activated once as it joins the area, before its views exist; now its document's menu
        // can show.
        pFrame->OnUpdateFrameMenu(nullptr);
    }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDocument != nullptr)
        setWindowTitle(pDocument->GetTitle());
    else
        setWindowTitle(FromAnsi(m_strTitle));
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CMDIChildWnd*, CMDIChildWnd*)
{
    CView* pActiveView = GetActiveView();
    if (!bActivate && pActiveView != nullptr)
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    OnUpdateFrameTitle(TRUE);
    if (bActivate && pActiveView != nullptr)
        pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
}

void CMDIChildWnd::DestroyWindow()
{
    if (m_bDestroyed)
        return;
    const bool bWasMaximized = isMaximized();
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CFrameWnd::DestroyWindow();
    if (pFrame != nullptr) {
        pFrame->GetMDIClient()->removeSubWindow(this);
        pFrame->OnChildRemoved(bWasMaximized);
    }
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    // The frame decides and destroys itself (OnClose); Qt's close would only hide it.
    event->ignore();
    if (!m_bDestroyed)
        OnClose();
}
