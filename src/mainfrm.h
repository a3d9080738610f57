#pragma once
// The main window: the multiple-document frame that holds the document windows, the status bar and, as
// they are built, the tool bars, the dialog bars and the tool box that the document pushes its design into.

#include "framework/mdiframewnd.h"
#include "framework/statusbar.h"

#include <string>

class CLabelSettings;

class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The main frame of the running program, or null (no window yet, or a test without one).
    static CMainFrame* Get();

    // Writes the status-bar pane of that id and repaints it at once; FALSE when there is no such pane.
    BOOL SetPaneText(UINT nID, const std::string& strText);
    std::string GetPaneText(UINT nID) const;

    // Owned by the window, as Qt's main window owns its status bar.
    // What the document pushes into the dialog bars and the tool box. They take effect in the bars that
    // the frame carries; a frame without them lets them pass.
    void SetDesignInfo(const CLabelSettings& settings);
    // Enables the increment and quantity entries of the value (and of user text 2) where the values do not
    // come from an imported list.
    void EnableValueSources(BOOL bBarCodeEntries, BOOL bUserField2Entries);
    void EnableBarcodeIncQuantity(BOOL bEnable);
    // Enables or disables all the bars and the tool box together. bAllControls TRUE acts on every control;
    // FALSE keeps disabled what values imported from a database make unavailable.
    void EnableDialogBars(BOOL bEnable, BOOL bAllControls = FALSE);
    BOOL AreDialogBarsEnabled() const { return m_bDialogBarsEnabled; }
    // The texts the bars last exchanged: the barcode value and the two user texts (Windows-1252).
    std::string GetBarCodeValueText() const { return m_strMsgValue; }
    std::string GetUserField1Text() const { return m_strUserField1; }
    std::string GetUserField2Text() const { return m_strUserField2; }

    CStatusBar& m_wndStatusBar;

private:
    BOOL m_bDialogBarsEnabled = TRUE;
    // What the bars hold until they exchange with the document themselves: the design last pushed.
    std::string m_strMsgValue;
    std::string m_strUserField1;
    std::string m_strUserField2;
};
