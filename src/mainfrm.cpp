#include "mainfrm.h"

#include "dialog/papersetup.h"
#include "framework/diagnostics.h"
#include "framework/mainwnd.h"
#include "framework/mdichildwnd.h"
#include "framework/menu.h"
#include "framework/stringtable.h"
#include "platform/codepage.h"
#include "platform/helpviewer.h"
#include "labelsettings.h"
#include "resource.h"
#include "store/inifile.h"
#include "tavolindoc.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

// The frame's menus, tool bars and strings are resources of the application library, which registers
// them only when asked to (outside any namespace, as the registration function is).
static void RegisterProgramResources()
{
    static const bool bRegistered = [] {
        Q_INIT_RESOURCE(tavolin);
        return true;
    }();
    (void)bRegistered;
}

namespace {

constexpr UINT kIndicators[] = {
    ID_SEPARATOR,     ID_INDICATOR_LABEL, ID_INDICATOR_UNIT, ID_INDICATOR_ANGLE, ID_INDICATOR_ZOOM,
    ID_INDICATOR_PAGE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,  ID_INDICATOR_SCRL,
};

// Where a window of that size placed at pt stands once moved as little as it takes to lie inside the area
// that the screen holding pt leaves to windows (the primary screen's when no screen holds pt), so that a
// position saved on a larger or a removed screen does not put the window out of reach.
QPoint InsideAvailableArea(QPoint pt, QSize size)
{
    QScreen* pScreen = QGuiApplication::screenAt(pt);
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
        return pt;
    const QRect area = pScreen->availableGeometry();
    // A window larger than the area keeps its caption at the area's top-left corner.
    return QPoint(std::max(area.left(), std::min(pt.x(), area.left() + area.width() - size.width())),
                  std::max(area.top(), std::min(pt.y(), area.top() + area.height() - size.height())));
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : CMDIFrameWnd(parent), m_wndStatusBar(*new CStatusBar(this)), m_wndToolBar(*new CEnToolBar(this)),
      m_wndPageBar(*new CEnToolBar(this))
{
    RegisterProgramResources();
    m_strTitle = kAppTitle;
    setWindowTitle(FromAnsi(kAppTitle));
    // The panes exist from the start, so that a document can write them before the frame is created.
    // View > Status Bar finds the bar by its id; each pane is as wide as the string of its id.
    m_wndStatusBar.setObjectName(AfxControlName(int(AFX_IDW_STATUS_BAR)));
    std::vector<UINT> ids(std::begin(kIndicators), std::end(kIndicators));
    std::vector<std::string> texts;
    for (UINT nID : ids) {
        std::string strText;
        AfxLoadString(nID, strText);
        texts.push_back(strText);
    }
    m_wndStatusBar.SetIndicators(ids, texts);
    // The longest page text: the last page of the most labels a sheet holds, one label a page.
    const std::string strLastPage = std::to_string(kMaxLabels);
    m_wndStatusBar.SetPaneMinimumText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_PAGE),
                                      "Page: " + strLastPage + "/" + strLastPage);
    setStatusBar(&m_wndStatusBar);
    // Both tool bars carry the framework's tool-bar id; View > Toolbar finds the first, the main one.
    m_wndToolBar.setObjectName(AfxControlName(int(AFX_IDW_TOOLBAR)));
    m_wndPageBar.setObjectName(AfxControlName(int(AFX_IDW_TOOLBAR)));
    m_wndToolBar.hide();
    m_wndPageBar.hide();

    AddCommand(ID_VIEW_TOOLBOX, &CMainFrame::OnViewToolBox);
    AddCommand(ID_VIEW_REBAR, &CMainFrame::OnViewRebar);
    AddUpdateHandler(ID_VIEW_TOOLBOX, &CMainFrame::OnUpdateViewToolBox);
    AddUpdateHandler(ID_VIEW_REBAR, &CMainFrame::OnUpdateViewToolBox);
    AddCommand(ID_TOOLBAR_ZOOM, &CMainFrame::OnToolbarZoom);
    AddCommand(ID_HELP_CONTENTS, &CMainFrame::OnHelpContents);
    AddCommand(ID_TOOLS_PAGE_SETTING, &CMainFrame::OnToolsPageSetting);
    if (!AfxGetMainWnd())
        AfxSetMainWnd(this);
}

CMainFrame::~CMainFrame()
{
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
}

CMainFrame* CMainFrame::Get() { return qobject_cast<CMainFrame*>(AfxGetMainWnd()); }

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    // The tool bars take the frame's command actions, so their buttons are the menu items' commands.
    if (!m_wndToolBar.LoadToolBar(IDR_MAINFRAME, IDB_TOOLBAR) || !m_wndPageBar.LoadToolBar(IDR_PAGEBAR, IDB_PAGEBAR)) {
        TRACE0("Failed to create toolbar\n");
        return -1;
    }
    m_wndToolBar.setWindowTitle(QStringLiteral("Standard"));
    m_wndPageBar.setWindowTitle(QStringLiteral("Page"));

    const std::pair<CDialogBar*, UINT> dialogBars[] = {{&m_wndPaperBar, IDD_PAPERBAR},
                                                       {&m_wndBarCodeBar, IDD_BARCODEBAR},
                                                       {&m_wndField1Bar, IDD_FIELD1BAR},
                                                       {&m_wndField2Bar, IDD_FIELD2BAR},
                                                       {&m_wndFontBar, IDD_FONTBAR}};
    for (const auto& [pBar, nIDTemplate] : dialogBars)
        if (!pBar->Create(this, nIDTemplate, CBRS_TOP, AFX_IDW_DIALOGBAR)) {
            TRACE0("Failed to create dialogbar\n");
            return -1;
        }
    if (!m_dlgToolBox.Create(IDD_TOOLBOX, this)) {
        TRACE0("Failed to create dialogbar\n");
        return -1;
    }

    if (!m_wndReBar.Create(this)) {
        TRACE0("Failed to create rebar\n");
        return -1;
    }
    // The bands, in this order: the main tool bar, the page tool bar, then the font, paper, barcode,
    // field 1 and field 2 bars. Two bands to a row at the most, so that every row fits a frame 800 pixels
    // wide: the font, barcode and field 2 bars begin rows of their own.
    const std::pair<QWidget*, DWORD> bands[] = {{&m_wndToolBar, 0},         {&m_wndPageBar, 0},
                                                {&m_wndFontBar, RBBS_BREAK}, {&m_wndPaperBar, 0},
                                                {&m_wndBarCodeBar, RBBS_BREAK}, {&m_wndField1Bar, 0},
                                                {&m_wndField2Bar, RBBS_BREAK}};
    for (const auto& [pBar, dwBreak] : bands)
        if (!m_wndReBar.AddBar(pBar, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP | dwBreak)) {
            TRACE0("Failed to create rebar\n");
            return -1;
        }
    m_wndToolBar.show();
    m_wndPageBar.show();

    // The status bar and its nine panes exist since construction.

    m_wndToolBar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_TOOLBAR_ZOOM), TBSTYLE_DROPDOWN);
    m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_TOOLS_MOVE_PAGE), TBBS_CHECKBOX);
    for (CEnToolBar* pBar : {&m_wndToolBar, &m_wndPageBar})
        connect(pBar, &CEnToolBar::DropDown, this, [this, pBar](UINT nID) { OnNotify(pBar, TBN_DROPDOWN, nID); });

    CIniFile ini;
    const int nToolBoxY = ini.GetInt("Options", "ToolBox_y");
    const int nToolBoxX = ini.GetInt("Options", "ToolBox_x");
    const int nShowToolBox = ini.GetInt("Options", "ShowToolBox");
    m_ptToolBox = CPoint(nToolBoxX, nToolBoxY);
    if (QWidget* pToolBox = ToolBox()) {
        // Once shown the window knows its frame, which the area must hold as well.
        pToolBox->show();
        pToolBox->move(InsideAvailableArea(QPoint(nToolBoxX, nToolBoxY), pToolBox->frameGeometry().size()));
    }
    ShowToolBox(nShowToolBox);
    return 0;
}

BOOL CMainFrame::SetPaneText(UINT nID, const std::string& strText)
{
    return m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(nID), strText, TRUE);
}

std::string CMainFrame::GetPaneText(UINT nID) const
{
    return m_wndStatusBar.GetPaneText(m_wndStatusBar.CommandToIndex(nID));
}

void CMainFrame::SetDesignInfo(const CLabelSettings& s)
{
    m_wndBarCodeBar.SetBarcodeInfo(s.bShowMsg, s.strMsgValue, s.nBarCodeInc, s.nQuanlity);
    m_wndFontBar.SetFontInfo(s.strFaceName, s.nFontSize, s.bBold, s.bItalic, s.bUnderline, s.eAlign);
    m_wndPaperBar.SetPaperType(s.nPaperID, s.eSymbo);
    m_wndField1Bar.SetUserField1(s.strUserField1);
    m_wndField2Bar.SetUserField2(s.strUserField2, s.nUserField2Inc);
    m_dlgToolBox.SetDesignInfo(s);
}

void CMainFrame::EnableDialogBars(BOOL bEnable, BOOL bAllControls)
{
    m_bDialogBarsEnabled = bEnable;
    m_wndPaperBar.EnableControls(bEnable);
    m_wndBarCodeBar.EnableControls(bEnable, bAllControls);
    m_wndField1Bar.EnableControls(bEnable);
    m_wndField2Bar.EnableControls(bEnable, bAllControls);
    m_wndFontBar.EnableControls(bEnable);
    m_dlgToolBox.EnableControls(bEnable, bAllControls);
}

void CMainFrame::ShowNoDesign()
{
    EnableDialogBars(FALSE, TRUE);
    m_wndBarCodeBar.m_strMsgValue.clear();
    m_wndField1Bar.m_strUserField1.clear();
    m_wndField2Bar.m_strUserField2.clear();
    m_dlgToolBox.m_LabelSettings.strMsgValue.clear();
    m_dlgToolBox.m_LabelSettings.strUserField1.clear();
    m_dlgToolBox.m_LabelSettings.strUserField2.clear();
    std::vector<QWidget*> windows = DialogBars();
    windows.push_back(ToolBox());
    for (QWidget* pWindow : windows)
        for (QComboBox* pBox : pWindow->findChildren<QComboBox*>()) {
            // A face that is not installed shows as the placeholder of the face list.
            pBox->setPlaceholderText(QString());
            pBox->setCurrentIndex(-1);
            if (pBox->isEditable())
                pBox->setEditText(QString());
        }
}

void CMainFrame::EnableValueSources(BOOL bBarCodeEntries, BOOL bUserField2Entries)
{
    // The quantity follows both lists, so the barcode bar learns of both.
    m_wndBarCodeBar.EnableIncQuantity(bBarCodeEntries);
    m_wndBarCodeBar.EnableQuantity(bUserField2Entries);
    m_wndField2Bar.EnableInc(bUserField2Entries);
    m_dlgToolBox.EnableUserField2IncQuantity(bUserField2Entries);
    m_dlgToolBox.EnableBarcodeIncQuantity(bBarCodeEntries);
}

void CMainFrame::EnableBarcodeIncQuantity(BOOL bEnable)
{
    m_wndBarCodeBar.EnableIncQuantity(bEnable);
    m_dlgToolBox.EnableBarcodeIncQuantity(bEnable);
}

void CMainFrame::EnableUserField2IncQuantity(BOOL bEnable)
{
    m_wndField2Bar.EnableInc(bEnable);
    m_wndBarCodeBar.EnableQuantity(bEnable);
    m_dlgToolBox.EnableUserField2IncQuantity(bEnable);
}

std::vector<QWidget*> CMainFrame::DialogBars()
{
    return {&m_wndPaperBar, &m_wndBarCodeBar, &m_wndField1Bar, &m_wndField2Bar, &m_wndFontBar};
}

QWidget* CMainFrame::ToolBox() { return &m_dlgToolBox; }

void CMainFrame::ShowToolBox(BOOL bShow)
{
    m_bRebarMode = !bShow;
    if (CMDIChildWnd* pChild = MDIGetActive())
        if (auto* pDoc = dynamic_cast<CTavolinDoc*>(pChild->GetActiveDocument()))
            pDoc->UpdateBarsFromDoc();
    if (QWidget* pToolBox = ToolBox())
        pToolBox->setVisible(bShow != FALSE);
    for (QWidget* pBar : DialogBars())
        ShowControlBar(pBar, !bShow, FALSE);
}

void CMainFrame::OnViewToolBox() { ShowToolBox(TRUE); }

void CMainFrame::OnViewRebar() { ShowToolBox(FALSE); }

void CMainFrame::OnUpdateViewToolBox(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(pCmdUI->m_nID == ID_VIEW_TOOLBOX ? !m_bRebarMode : m_bRebarMode);
}

void CMainFrame::OnToolbarZoom() { TrackZoomPopup(&m_wndToolBar, ID_TOOLBAR_ZOOM); }

void CMainFrame::OnNotify(CEnToolBar* pToolBar, UINT nCode, UINT nID)
{
    if (nCode == TBN_DROPDOWN)
        TrackZoomPopup(pToolBar, nID);
}

void CMainFrame::TrackZoomPopup(CEnToolBar* pToolBar, UINT nID)
{
    CRect rect;
    pToolBar->GetItemRect(pToolBar->CommandToIndex(nID), &rect);
    const QPoint corner = pToolBar->mapToGlobal(QPoint(rect.right, rect.bottom));
    CMenu* pMenu = GetMenuResource(IDR_ZOOM_POPUP);
    if (pMenu == nullptr)
        return;
    AfxTrackPopupMenu(pMenu->GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, corner.x(), corner.y(), this);
}

void CMainFrame::OnHelpContents()
{
    HtmlHelp(this, CIniFile::GetAppDirectory() + QStringLiteral("/Help.chm"), HH_DISPLAY_TOPIC);
}

void CMainFrame::OnClose()
{
    // The position is kept whatever the close decides, and also while the tool box is hidden.
    if (QWidget* pToolBox = ToolBox())
        m_ptToolBox = CPoint(pToolBox->frameGeometry().left(), pToolBox->frameGeometry().top());
    CIniFile ini;
    ini.WriteInt("Options", "ToolBox_y", m_ptToolBox.y);
    ini.WriteInt("Options", "ToolBox_x", m_ptToolBox.x);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnToolsPageSetting()
{
    CPaperSetup dlg(this);
    dlg.DoModal();
}
