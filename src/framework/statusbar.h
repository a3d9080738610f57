#pragma once
// The framework's status bar: a stretching message pane followed by indicator panes found by their ids.
// The message pane shows the prompt of the menu item or button under the mouse (the frame's status tips),
// and the idle message (string AFX_IDS_IDLEMESSAGE) while there is none.

#include "framework/afxids.h"
#include "platform/wintypes.h"

#include <QStatusBar>
#include <string>
#include <vector>

class QLabel;

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per id; ID_SEPARATOR is the message pane. Each pane starts with its text, which also sets
    // its width.
    BOOL SetIndicators(const std::vector<UINT>& ids, const std::vector<std::string>& initialTexts);
    // The index of the pane of that id, or -1.
    int CommandToIndex(UINT nIDFind) const;
    BOOL SetPaneText(int nIndex, const std::string& strText, BOOL bUpdate = TRUE);
    // The pane keeps at least the width that shows strText whole, so that a longer text than its first
    // one does not run into the next pane.
    BOOL SetPaneMinimumText(int nIndex, const std::string& strText);
    std::string GetPaneText(int nIndex) const;

private:
    void ShowIdleMessage();

    std::vector<UINT> m_ids;
    std::vector<QLabel*> m_panes; // null for the message pane
};
