/*
 * Keeps two parallel vectors, ids and labels, so that an index looked up by id also addresses the
 * pane's label. A null label stands for the message pane, whose text goes through QStatusBar's own
 * message instead. SetIndicators fills both vectors, so until it runs no index is accepted.
 */
#include "framework/statusbar.h"

#include "framework/stringtable.h"
#include "platform/codepage.h"

#include <QLabel>

#include <algorithm>

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& strMessage) {
        // Showing the idle message emits this signal again, but with text, so the handler does not
        // call itself without end.
        if (strMessage.isEmpty())
            ShowIdleMessage();
    });
}

void CStatusBar::ShowIdleMessage()
{
    std::string strIdle;
    if (AfxLoadString(AFX_IDS_IDLEMESSAGE, strIdle) && !strIdle.empty())
        showMessage(FromAnsi(strIdle));
}

BOOL CStatusBar::SetIndicators(const std::vector<UINT>& ids, const std::vector<std::string>& initialTexts)
{
    // Deleting the null entry of the message pane does nothing, and a deleted label leaves the
    // status bar by itself.
    for (QLabel* pane : m_panes)
        delete pane;
    m_ids = ids;
    m_panes.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == ID_SEPARATOR) {
            m_panes.push_back(nullptr);
            continue;
        }
        auto* pane = new QLabel(FromAnsi(i < initialTexts.size() ? initialTexts[i] : std::string()), this);
        pane->setMinimumWidth(pane->sizeHint().width());
        addPermanentWidget(pane);
        m_panes.push_back(pane);
    }
    if (currentMessage().isEmpty())
        ShowIdleMessage();
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nIDFind)
            return int(i);
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, const std::string& strText, BOOL bUpdate)
{
    if (nIndex < 0 || size_t(nIndex) >= m_panes.size())
        return FALSE;
    if (!m_panes[size_t(nIndex)]) {
        showMessage(FromAnsi(strText));
        return TRUE;
    }
    m_panes[size_t(nIndex)]->setText(FromAnsi(strText));
    if (bUpdate)
        m_panes[size_t(nIndex)]->repaint();
    return TRUE;
}

BOOL CStatusBar::SetPaneMinimumText(int nIndex, const std::string& strText)
{
    if (nIndex < 0 || size_t(nIndex) >= m_panes.size() || !m_panes[size_t(nIndex)])
        return FALSE;
    QLabel* pane = m_panes[size_t(nIndex)];
    const QString strShown = pane->text();
    // The label measures the text itself, so its font and margins count. The width only grows:
    // with a minimum of 40, a text 65 wide makes it 65, and one 30 wide leaves it at 40.
    pane->setText(FromAnsi(strText));
    const int nWidth = pane->sizeHint().width();
    pane->setText(strShown);
    pane->setMinimumWidth(std::max(pane->minimumWidth(), nWidth));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || size_t(nIndex) >= m_panes.size())
        return {};
    if (!m_panes[size_t(nIndex)])
        return ToAnsi(currentMessage());
    return ToAnsi(m_panes[size_t(nIndex)]->text());
}
