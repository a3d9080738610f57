#pragma once
// Command targets: objects that take commands by id and say, through update handlers, whether a command
// can run now and how its menu item and tool-bar button look.
//
// A class registers its handlers in its own constructor with the protected helpers below, one call for each
// entry of its command table:
//
//     CTavolinApp::CTavolinApp()
//     {
//         AddCommand(ID_APP_ABOUT, &CTavolinApp::OnAppAbout);
//         AddUpdateHandler(ID_FILE_SAVE_ALL, &CTavolinApp::OnUpdateFileSaveAll);
//     }
//
// Bases construct first, so a class's entries follow its bases'; the entry registered last for an id is
// the one found, so a derived class replaces a base's handler by registering the same id again.
//
// OnCmdMsg asks one target for one id. Windows route it further: a view passes what it does not handle to
// its document, a child frame to its active view first, the main frame to its active child frame first and
// then to the application. The whole route of a command or an update is therefore: the active view, its
// document (and the document's template), the child frame, the main frame, the application; the first
// target with an entry for the id takes it.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class CCmdTarget;
class QAction;
class QMenu;

// What an update handler sets for one command: whether it can run, its check or radio mark and its text.
// The framework's update objects act on the QAction of the command, which its menu items and tool-bar
// buttons share; a plain CCmdUI only records what the handler asked for (the framework's test before it
// runs a command, and tests).
class CCmdUI {
public:
    CCmdUI() = default;
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    // The mark of one choice among several (a dot instead of a tick).
    virtual void SetRadio(BOOL bOn = TRUE);
    // Windows-1252.
    virtual void SetText(const std::string& strText);
    // The handler leaves the update to the next target of the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update on the route that starts at pTarget. When no update handler sets the enabled state
    // and bDisableIfNoHndler is set, the command is enabled exactly when some target of the route has a
    // command handler for it. TRUE when an update handler took it.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    // The menu about to show the command, when the update runs for it (not in the idle pass).
    QMenu* m_pMenu = nullptr;
    // What the handlers asked for, last call first.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bRadio = FALSE;
    std::string m_strText;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

private:
    friend class CCmdTarget;
    // A question, not an update: does a command handler for m_nID exist on the route? No handler runs.
    BOOL m_bQueryCommand = FALSE;
};

// The update object of a command's QAction: menus and tool bars that share the action follow it.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(QAction* pAction, UINT nID);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(const std::string& strText) override;

private:
    QAction* m_pAction;
};

class CCmdTarget : public CObject {
public:
    CCmdTarget();
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // With pCmdUI null the command nID runs; otherwise the update handler of nID runs on pCmdUI. TRUE when
    // this target (or one it routes to) took it. Routing classes replace it and call the base for their
    // own table.
    virtual BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI);

protected:
    template <class T>
    void AddCommand(UINT nID, void (T::*pfn)())
    {
        AddCommandRange<T>(nID, nID, [pfn](T* p, UINT) { (p->*pfn)(); return TRUE; });
    }
    // A handler that answers whether it took the command: FALSE lets the route go on.
    template <class T>
    void AddCommandEx(UINT nID, BOOL (T::*pfn)(UINT))
    {
        AddCommandRange<T>(nID, nID, [pfn](T* p, UINT n) { return (p->*pfn)(n); });
    }
    // One handler for the ids nFirst to nLast that answers whether it took the command.
    template <class T>
    void AddCommandRangeEx(UINT nFirst, UINT nLast, BOOL (T::*pfn)(UINT))
    {
        AddCommandRange<T>(nFirst, nLast, [pfn](T* p, UINT n) { return (p->*pfn)(n); });
    }
    // One handler for the ids nFirst to nLast; it is given the id.
    template <class T>
    void AddCommandRange(UINT nFirst, UINT nLast, void (T::*pfn)(UINT))
    {
        AddCommandRange<T>(nFirst, nLast, [pfn](T* p, UINT n) { (p->*pfn)(n); return TRUE; });
    }
    template <class T>
    void AddUpdateHandler(UINT nID, void (T::*pfn)(CCmdUI*))
    {
        AddUpdateHandlerRange<T>(nID, nID, pfn);
    }
    // The handler reads the id from pCmdUI->m_nID.
    template <class T>
    void AddUpdateHandlerRange(UINT nFirst, UINT nLast, void (T::*pfn)(CCmdUI*))
    {
        static_assert(std::is_base_of_v<CCmdTarget, T>);
        m_entries.push_back({nFirst, nLast, nullptr,
                             [pfn](CCmdTarget* p, CCmdUI* pCmdUI) { (static_cast<T*>(p)->*pfn)(pCmdUI); }});
    }

private:
    using CommandFn = std::function<BOOL(CCmdTarget*, UINT)>;
    using UpdateFn = std::function<void(CCmdTarget*, CCmdUI*)>;
    struct Entry {
        UINT nFirst;
        UINT nLast;
        CommandFn command; // one of the two is set
        UpdateFn update;
    };

    template <class T, class F>
    void AddCommandRange(UINT nFirst, UINT nLast, F fn)
    {
        static_assert(std::is_base_of_v<CCmdTarget, T>);
        m_entries.push_back({nFirst, nLast, [fn](CCmdTarget* p, UINT n) { return fn(static_cast<T*>(p), n); },
                             nullptr});
    }

    std::vector<Entry> m_entries;
};
