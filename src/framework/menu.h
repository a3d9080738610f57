#pragma once
// A menu bar's content: its pop-up menus in order. A frame shows one such menu at a time (the frame's own
// while no document is active, the template's otherwise); the pop-ups hold the frame's command actions.
//
// A menu resource is the Qt resource ":/MENU/<id>", a JSON object
//   { "popups": [ { "text": "&File", "items": [ { "id": 57600, "command": "ID_FILE_NEW", "text": "&New\tCtrl+N" },
//                                               { "id": 0 }, { "text": "&Zoom", "items": [ ... ] } ] } ] }
// An item of id 0 is a separator, an item with items of its own a sub-menu; the command name is for the
// reader only. The text after a tab is the accelerator that the menu shows beside the item.

#include "platform/wintypes.h"

#include <QString>
#include <vector>

class CFrameWnd;
class QMenu;
class QWidget;

// Flags of AfxTrackPopupMenu.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // The pop-ups of the menu resource nIDResource, their items the command actions of pFrame (which owns
    // the pop-ups). FALSE when there is no such resource or it cannot be read; the menu is then empty.
    BOOL LoadMenu(UINT nIDResource, CFrameWnd* pFrame);

    // A new pop-up at the end, owned by pOwner (the frame); its title may carry an '&' mnemonic.
    QMenu* AppendPopup(const QString& strTitle, QWidget* pOwner);
    int GetMenuItemCount() const { return int(m_popups.size()); }
    // Null past the end.
    QMenu* GetSubMenu(int nPos) const;
    const std::vector<QMenu*>& GetPopups() const { return m_popups; }

private:
    std::vector<QMenu*> m_popups;
};

// Shows the pop-up with its top-left corner at (x, y) in screen coordinates and returns when it closes;
// a chosen item runs its command, whose update handlers have set the items before it showed (pOwner is
// the frame that owns the commands). TRUE when an item was chosen.
BOOL AfxTrackPopupMenu(QMenu* pPopup, UINT nFlags, int x, int y, CFrameWnd* pOwner);
