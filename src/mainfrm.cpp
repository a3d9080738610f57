#include "mainfrm.h"

#include "framework/mainwnd.h"
#include "platform/codepage.h"
#include "labelsettings.h"
#include "resource.h"

CMainFrame::CMainFrame(QWidget* parent) : CMDIFrameWnd(parent), m_wndStatusBar(*new CStatusBar(this))
{
    m_strTitle = kAppTitle;
    setWindowTitle(FromAnsi(kAppTitle));
    // View > Status Bar finds the bar by its id.
    m_wndStatusBar.setObjectName(AfxControlName(int(AFX_IDW_STATUS_BAR)));
    // The initial texts size the panes: room for a brand and label name and for '-270 Degree'.
    m_wndStatusBar.SetIndicators(
        {ID_SEPARATOR, ID_INDICATOR_LABEL, ID_INDICATOR_UNIT, ID_INDICATOR_ANGLE, ID_INDICATOR_ZOOM, ID_INDICATOR_PAGE,
         ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL},
        {"", "Brand-Label Stock Name of a Sheet", "Unit: Inches", "-270 Degree", "100%", "Page: 50/100", "CAP", "NUM",
         "SCRL"});
    setStatusBar(&m_wndStatusBar);
    if (!AfxGetMainWnd())
        AfxSetMainWnd(this);
}

CMainFrame::~CMainFrame()
{
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
}

CMainFrame* CMainFrame::Get() { return qobject_cast<CMainFrame*>(AfxGetMainWnd()); }

BOOL CMainFrame::SetPaneText(UINT nID, const std::string& strText)
{
    return m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(nID), strText, TRUE);
}

std::string CMainFrame::GetPaneText(UINT nID) const
{
    return m_wndStatusBar.GetPaneText(m_wndStatusBar.CommandToIndex(nID));
}

void CMainFrame::SetDesignInfo(const CLabelSettings& settings)
{
    m_strMsgValue = settings.strMsgValue;
    m_strUserField1 = settings.strUserField1;
    m_strUserField2 = settings.strUserField2;
}

void CMainFrame::EnableDialogBars(BOOL bEnable, BOOL) { m_bDialogBarsEnabled = bEnable; }

void CMainFrame::EnableValueSources(BOOL, BOOL) {}

void CMainFrame::EnableBarcodeIncQuantity(BOOL) {}
