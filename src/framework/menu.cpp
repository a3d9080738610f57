/*
 * Builds pop-up menus from a JSON resource and shows single pop-ups at a point on the screen.
 * LoadMenu makes one pop-up per entry through AppendPopup and fills it with AddItems, which calls
 * itself for sub-menus. The items are the frame's shared command actions, so a change to one shows
 * wherever it appears. CMenu keeps bare pointers; the owner widget deletes the pop-ups.
 */
#include "framework/menu.h"

#include "framework/framewnd.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

namespace {

// The items of a pop-up, sub-menus made as children of the pop-up that holds them.
void AddItems(QMenu* pPopup, const QJsonArray& items, CFrameWnd* pFrame)
{
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString strText = item.value(QStringLiteral("text")).toString();
        if (item.contains(QStringLiteral("items"))) {
            QMenu* pSubMenu = pPopup->addMenu(strText);
            AddItems(pSubMenu, item.value(QStringLiteral("items")).toArray(), pFrame);
            continue;
        }
        // An item without a numeric id gets -1 and is skipped, as is one above 0xFFFF, such as
        // 70000.
        const double dID = item.value(QStringLiteral("id")).toDouble(-1);
        if (!(dID >= 0 && dID <= 0xFFFF))
            continue;
        if (dID == 0) {
            pPopup->addSeparator();
            continue;
        }
        QAction* pAction = pFrame->GetCommandAction(UINT(dID));
        // One action stands for the command in every menu and bar, so its first menu text is its text.
        if (pAction->text().isEmpty())
            pAction->setText(strText);
        pPopup->addAction(pAction);
    }
}

} // namespace

BOOL CMenu::LoadMenu(UINT nIDResource, CFrameWnd* pFrame)
{
    // A menu loads only while empty, so a second load cannot append to the first.
    if (pFrame == nullptr || !m_popups.empty())
        return FALSE;
    QFile file(QStringLiteral(":/MENU/") + QString::number(nIDResource));
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return FALSE;
    for (const QJsonValue& value : document.object().value(QStringLiteral("popups")).toArray()) {
        const QJsonObject popup = value.toObject();
        QMenu* pPopup = AppendPopup(popup.value(QStringLiteral("text")).toString(), pFrame->GetSafeHwnd());
        AddItems(pPopup, popup.value(QStringLiteral("items")).toArray(), pFrame);
    }
    // A resource that parses but lists no pop-ups counts as a failure too.
    return !m_popups.empty();
}

QMenu* CMenu::AppendPopup(const QString& strTitle, QWidget* pOwner)
{
    auto* pPopup = new QMenu(strTitle, pOwner);
    m_popups.push_back(pPopup);
    return pPopup;
}

QMenu* CMenu::GetSubMenu(int nPos) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return nPos >= 0 && nPos < int(m_popups.size()) ? m_popups[size_t(nPos)] : nullptr;
}

BOOL AfxTrackPopupMenu(QMenu* pPopup, UINT, int x, int y, CFrameWnd* pOwner)
{
    if (pPopup == nullptr)
        return FALSE;
    // Hooked before exec, which blocks until the pop-up closes.
    if (pOwner != nullptr)
        pOwner->HookMenu(pPopup);
    return pPopup->exec(QPoint(x, y)) != nullptr;
}
