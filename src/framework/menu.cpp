#include "framework/menu.h"

#include <QMenu>

QMenu* CMenu::AppendPopup(const QString& strTitle, QWidget* pOwner)
{
    auto* pPopup = new QMenu(strTitle, pOwner);
    m_popups.push_back(pPopup);
    return pPopup;
}

QMenu* CMenu::GetSubMenu(int nPos) const
{
    return nPos >= 0 && nPos < int(m_popups.size()) ? m_popups[size_t(nPos)] : nullptr;
}
