#include "childfrm.h"

#include "framework/diagnostics.h"
#include "framework/doctemplate.h"
#include "framework/winapp.h"
#include "mainfrm.h"
#include "store/inifile.h"
#include "tavolindoc.h"

#include <QtGlobal>

const CRuntimeClass CChildFrame::classCChildFrame = {"CChildFrame", 0xFFFF, &CreateObjectOf<CChildFrame>};

namespace {
const AFX_CLASSINIT s_initCChildFrame(&CChildFrame::classCChildFrame);
}

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

const CRuntimeClass* CChildFrame::GetRuntimeClass() const { return &classCChildFrame; }

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return TRUE;
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    if (auto* pDoc = dynamic_cast<CTavolinDoc*>(GetActiveDocument()))
        pDoc->SyncValueSourceControls();
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateRulers(this, pContext)) {
        qWarning("Error creation of rulers");
        return CMDIChildWnd::OnCreateClient(lpcs, pContext);
    }
    return TRUE;
}

void CChildFrame::OnClose()
{
    // This is the last document window when a template holds at most one document.
    bool bLastWindow = false;
    if (CWinApp* pApp = AfxGetApp())
        for (const auto& pTemplate : pApp->GetDocTemplates())
            bLastWindow = bLastWindow || pTemplate->GetDocuments().size() <= 1;
    CMainFrame* pMain = CMainFrame::Get();
    if (!bLastWindow && pMain != nullptr)
        pMain->EnableDialogBars(TRUE);

    // The histories take the closing document's own texts, read before the close: the bars may hold
    // stale ones (the tool box writes nothing into them), and closing activates the next window, whose
    // document then pushes its own texts into the bars.
    std::string strBarCode, strUserField1, strUserField2;
    if (auto* pDoc = dynamic_cast<CTavolinDoc*>(GetActiveDocument())) {
        strBarCode = pDoc->m_LabelSettings.strMsgValue;
        strUserField1 = pDoc->m_LabelSettings.strUserField1;
        strUserField2 = pDoc->m_LabelSettings.strUserField2;
    }

    // The framework's close may ask to save and may be cancelled; the last window's going empties and
    // disables the bars (DestroyWindow).
    CMDIChildWnd::OnClose();

    // Written even when the close was cancelled.
    if (pMain != nullptr) {
        CIniFile ini;
        ini.SaveBarCodeHistory(strBarCode);
        ini.SaveUserField1History(strUserField1);
        ini.SaveUserField2History(strUserField2);
    }
}

void CChildFrame::DestroyWindow()
{
    const bool bWasDestroyed = IsDestroyed();
    CMDIChildWnd::DestroyWindow();
    // Whatever closed the last document window -- its close box, File Close, an open that failed -- no
    // design is left for the bars to show or to take.
    CMainFrame* pMain = CMainFrame::Get();
    if (!bWasDestroyed && pMain != nullptr && pMain->GetChildFrames().empty())
        pMain->ShowNoDesign();
}

void CChildFrame::ShowRulers(BOOL bShow) { m_wndSplitter.ShowRulers(bShow, TRUE); }

void CChildFrame::UpdateRulersInfo(RulerInfo stRulerInfo) { m_wndSplitter.UpdateRulersInfo(stRulerInfo); }
