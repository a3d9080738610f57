#pragma once
// The main window: the multiple-document frame that holds the document windows, the menus, the two tool
// bars and the five dialog bars in the rebar, the status bar and the floating tool box; the document
// pushes its design into the bars and the tool box through the frame.

#include "dialog/barcodedlg.h"
#include "dialog/field1dlg.h"
#include "dialog/field2dlg.h"
#include "dialog/fontdlg.h"
#include "dialog/paperrebardlg.h"
#include "dialog/toolboxdlg.h"
#include "framework/mdiframewnd.h"
#include "framework/rebar.h"
#include "framework/statusbar.h"
#include "share/entoolbar.h"

#include <string>
#include <vector>

class CLabelSettings;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The main frame of the running program, or null (no window yet, or a test without one).
    static CMainFrame* Get();

    // Builds the tool bars, the rebar and its bands, the status bar, and places the tool box as the
    // settings file says; -1 when a bar cannot be made.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;

    // Writes the status-bar pane of that id and repaints it at once; FALSE when there is no such pane.
    BOOL SetPaneText(UINT nID, const std::string& strText);
    std::string GetPaneText(UINT nID) const;

    // What the document pushes into the dialog bars and the tool box, in this order: the barcode bar, the
    // font bar, the paper bar, the field 1 and field 2 bars, the tool box.
    void SetDesignInfo(const CLabelSettings& settings);
    // Enables the increment and quantity entries of the value (and of user text 2) where the values do not
    // come from an imported list: both at once, the barcode values' alone, user text 2's alone.
    void EnableValueSources(BOOL bBarCodeEntries, BOOL bUserField2Entries);
    void EnableBarcodeIncQuantity(BOOL bEnable);
    void EnableUserField2IncQuantity(BOOL bEnable);
    // Enables or disables all the bars and the tool box together. bAllControls TRUE acts on every control;
    // FALSE keeps disabled what values imported from a database make unavailable.
    void EnableDialogBars(BOOL bEnable, BOOL bAllControls = FALSE);
    BOOL AreDialogBarsEnabled() const { return m_bDialogBarsEnabled; }
    // No document window is left: every control of the bars and the tool box is disabled and their boxes
    // are empty (the status bar keeps what the last document wrote).
    void ShowNoDesign();
    // The texts the bars last exchanged: the barcode value and the two user texts (Windows-1252).
    std::string GetBarCodeValueText() const { return m_wndBarCodeBar.m_strMsgValue; }
    std::string GetUserField1Text() const { return m_wndField1Bar.m_strUserField1; }
    std::string GetUserField2Text() const { return m_wndField2Bar.m_strUserField2; }

    // The tool box (bShow) or the five dialog bars; the choice is not saved.
    void ShowToolBox(BOOL bShow);

    // Saves the tool box position, then the framework's close (which may be cancelled).
    void OnClose() override;

    // Owned by the window, as Qt's main window owns its bars.
    CStatusBar& m_wndStatusBar;
    CEnToolBar& m_wndToolBar;
    CEnToolBar& m_wndPageBar;
    CReBar m_wndReBar;
    CBarCodeDlg m_wndBarCodeBar;
    CPaperRebarDlg m_wndPaperBar;
    CField1Dlg m_wndField1Bar;
    CField2Dlg m_wndField2Bar;
    CFontDlg m_wndFontBar;
    CToolBoxDlg m_dlgToolBox;
    // TRUE while the dialog bars are shown and the tool box hidden.
    BOOL m_bRebarMode = FALSE;

protected:
    void OnViewToolBox();
    void OnViewRebar();
    void OnUpdateViewToolBox(CCmdUI* pCmdUI);
    // The zoom pop-up under the Zoom button: for a click on the button, and for its arrow (the tool bar's
    // drop-down notification, nCode TBN_DROPDOWN, for the button of command nID).
    void OnToolbarZoom();
    void OnNotify(CEnToolBar* pToolBar, UINT nCode, UINT nID);
    // The help window on Help.chm beside the program.
    void OnHelpContents();

    // Tools > Page Setting: the label-stock dialog; open documents take a changed stock at their next rebuild.
    void OnToolsPageSetting();

    // The frame's pop-up menu of its bars is not the program's: a right click on the rebar does nothing.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // Menu 138 with its top-left corner at the bottom-right corner of the button nID of pToolBar.
    void TrackZoomPopup(CEnToolBar* pToolBar, UINT nID);
    // The dialog bars in the order ShowToolBox shows and hides them: paper, barcode, field 1, field 2, font.
    std::vector<QWidget*> DialogBars();
    // The tool box window.
    QWidget* ToolBox();

    // Where the tool box stands in screen coordinates: read from the settings file at creation, written
    // back on close.
    CPoint m_ptToolBox;

    BOOL m_bDialogBarsEnabled = TRUE;
};

// The notification of a tool bar whose drop-down arrow was pressed.
constexpr UINT TBN_DROPDOWN = UINT(-710);
