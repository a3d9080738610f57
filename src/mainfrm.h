#pragma once
// The main window: it hosts the status bar and, as they are built, the tool bars, the dialog bars and the
// tool box that the document pushes its design into.

#include "framework/statusbar.h"

#include <QMainWindow>
#include <string>

class CMainFrame : public QMainWindow {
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
    CStatusBar& m_wndStatusBar;
};
