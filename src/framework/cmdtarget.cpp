#include "framework/cmdtarget.h"

#include "platform/codepage.h"

#include <QAction>
#include <QActionGroup>

// ---------------------------------------------------------------------------------------------------------
// CCmdUI

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    m_bRadio = FALSE;
}

void CCmdUI::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
    m_bRadio = TRUE;
}

void CCmdUI::SetText(const std::string& strText) { m_strText = strText; }

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return FALSE;
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, this);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        CCmdUI query(m_nID);
        query.m_bQueryCommand = TRUE;
        Enable(pTarget->OnCmdMsg(m_nID, &query));
    }
    return bResult;
}

// ---------------------------------------------------------------------------------------------------------
// CActionCmdUI

CActionCmdUI::CActionCmdUI(QAction* pAction, UINT nID) : CCmdUI(nID), m_pAction(pAction) {}

void CActionCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (m_pAction->isEnabled() != (bOn != FALSE))
        m_pAction->setEnabled(bOn != FALSE);
}

void CActionCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    // A tick is a check mark of its own, not a choice of a group.
    if (m_pAction->actionGroup())
        m_pAction->setActionGroup(nullptr);
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
}

void CActionCmdUI::SetRadio(BOOL bOn)
{
    CCmdUI::SetRadio(bOn);
    // Menus draw the mark of an action in an exclusive group as a dot. Each action gets a group of its own,
    // so that handlers, not the group, decide which choice is marked.
    if (!m_pAction->actionGroup()) {
        auto* pGroup = new QActionGroup(m_pAction);
        pGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        m_pAction->setActionGroup(pGroup);
    }
    m_pAction->setCheckable(true);
    m_pAction->setChecked(bOn != FALSE);
}

void CActionCmdUI::SetText(const std::string& strText)
{
    CCmdUI::SetText(strText);
    const QString text = FromAnsi(strText);
    if (m_pAction->text() != text)
        m_pAction->setText(text);
}

// ---------------------------------------------------------------------------------------------------------
// CCmdTarget

CCmdTarget::CCmdTarget() = default;

CCmdTarget::~CCmdTarget() = default;

BOOL CCmdTarget::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    // The last registration of an id is the derived class's own, and it alone answers for this target: a
    // handler that declines passes the id on along the route, not to the handler it replaced.
    const bool bCommand = pCmdUI == nullptr || pCmdUI->m_bQueryCommand;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (nID < it->nFirst || nID > it->nLast || (bCommand ? !it->command : !it->update))
            continue;
        if (pCmdUI == nullptr) {
            // A handler may delete its own target (File Close deletes the document): it runs from a copy,
            // and nothing of the target is touched after it.
            const CommandFn command = it->command;
            return command(this, nID);
        }
        if (pCmdUI->m_bQueryCommand)
            return TRUE;
        pCmdUI->m_bContinueRouting = FALSE;
        it->update(this, pCmdUI);
        const BOOL bTaken = !pCmdUI->m_bContinueRouting;
        pCmdUI->m_bContinueRouting = FALSE;
        return bTaken;
    }
    return FALSE;
}
