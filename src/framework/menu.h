#pragma once
// A menu bar's content: its pop-up menus in order. A frame shows one such menu at a time (the frame's own
// while no document is active, the template's otherwise); the pop-ups hold the frame's command actions.

#include <QString>
#include <vector>

class QMenu;
class QWidget;

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A new pop-up at the end, owned by pOwner (the frame); its title may carry an '&' mnemonic.
    QMenu* AppendPopup(const QString& strTitle, QWidget* pOwner);
    int GetMenuItemCount() const { return int(m_popups.size()); }
    // Null past the end.
    QMenu* GetSubMenu(int nPos) const;
    const std::vector<QMenu*>& GetPopups() const { return m_popups; }

private:
    std::vector<QMenu*> m_popups;
};
