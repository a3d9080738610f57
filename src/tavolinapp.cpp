/*
 * Starts the application by registering the label document's template, creating the main frame and
 * showing it at 800 by 600, and only then asking for a new document, which needs both.
 */
#include "tavolinapp.h"

#include "childfrm.h"
#include "framework/multidoctemplate.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "resource.h"
#include "tavolindoc.h"
#include "tavolinview.h"

CTavolinApp::CTavolinApp() : CWinApp(nullptr) { CAppOptions::Install(this); }

CTavolinApp::~CTavolinApp()
{
    // Options that another object has installed since stay in place; only this object's own are
    // withdrawn before it goes.
    if (&CAppOptions::Get() == this)
        CAppOptions::Install(nullptr);
}

void CTavolinApp::AddTavolinTemplate()
{
    AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAVOLTYPE, kTavolTypeStrings, &CTavolinDoc::classCTavolinDoc,
                                                       &CChildFrame::classCChildFrame,
                                                       &CTavolinView::classCTavolinView));
}

CMainFrame* CTavolinApp::CreateMainFrame()
{
    auto* pFrame = new CMainFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME)) {
        delete pFrame;
        return nullptr;
    }
    // Set only after loading succeeded, so it is not left pointing at a deleted frame.
    m_pMainWnd = pFrame;
    return pFrame;
}

BOOL CTavolinApp::InitInstance()
{
    AddTavolinTemplate();
    CMainFrame* pFrame = CreateMainFrame();
    if (pFrame == nullptr)
        return FALSE;
    pFrame->resize(800, 600);
    pFrame->ShowWindow(m_nCmdShow);
    OnFileNew();
    return TRUE;
}
