/*
 * Keeps a fixed number of paths in a vector whose used entries stand together at the front, with
 * empty strings behind them. Add, Remove and ReadList preserve that shape, and UpdateMenu relies
 * on it when it takes the count as the end of the used part. ReadList fills the vector from the
 * application's profile; later changes stay in memory until WriteList is called.
 */
#include "framework/recentfilelist.h"

#include "framework/cmdtarget.h"
#include "framework/framewnd.h"
#include "framework/winapp.h"
#include "platform/codepage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <cstdio>

namespace {

// Works on the text of the path: the file need not exist, and a relative name is resolved against
// the current directory.
QString CanonicalPath(const QString& strPath) { return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath()); }

// "/first/…/last/name.qlb": the first folder and as many of the last ones as the length allows.
QString AbbreviateName(const QString& strPath, int nMaxLength, bool bAtLeastName)
{
    if (strPath.size() <= nMaxLength)
        return strPath;
    const QString strName = QFileInfo(strPath).fileName();
    // A name that fills the whole length leaves no room for a folder, so the result is the bare
    // name or nothing.
    if (strName.size() >= nMaxLength)
        return bAtLeastName ? strName : QString();
    QStringList parts = strPath.split(QLatin1Char('/'));
    // parts: "", "first", ..., name
    const QString strHead = parts.size() > 2 ? parts[0] + QLatin1Char('/') + parts[1] : QString();
    QString strTail = QLatin1Char('/') + strName;
    // With a limit of 30, "/data/work/projects/demo/lib/parts.qlb" has the head "/data"; "/lib"
    // and "/demo" fit in front of the name, "/projects" would make 37 characters, and the result
    // is "/data/.../demo/lib/parts.qlb" with 28. The loop stops above index 1 because that folder
    // is already in the head.
    for (int i = int(parts.size()) - 2; i > 1; --i) {
        const QString strLonger = QLatin1Char('/') + parts[i] + strTail;
        if (strHead.size() + 4 + strLonger.size() > nMaxLength)
            break;
        strTail = strLonger;
    }
    const QString strShort = strHead + QStringLiteral("/...") + strTail;
    return strShort.size() <= nMaxLength || bAtLeastName ? strShort : strName;
}

} // namespace

// The vector gets its final length here. The cap of 16 matches the range of command identifiers
// that UpdateMenu clears from the menu.
CRecentFileList::CRecentFileList(UINT nStart, std::string strSection, std::string strEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart), m_strSectionName(std::move(strSection)), m_strEntryFormat(std::move(strEntryFormat)),
      m_nMaxDisplayLength(nMaxDispLen), m_arrNames(size_t(std::clamp(nSize, 0, 16)))
{
}

CRecentFileList::~CRecentFileList() = default;

int CRecentFileList::GetCount() const
{
    return int(std::count_if(m_arrNames.begin(), m_arrNames.end(), [](const QString& s) { return !s.isEmpty(); }));
}

void CRecentFileList::Add(const QString& strPathName)
{
    if (m_arrNames.empty() || strPathName.isEmpty())
        return;
    const QString strPath = CanonicalPath(strPathName);
    // The entry of the same file, or else the last one, makes room at the top.
    size_t nSlot = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i)
        if (!m_arrNames[i].isEmpty() && CanonicalPath(m_arrNames[i]) == strPath) {
            nSlot = i;
            break;
        }
    // Entries above the slot move down by one. Adding C to A, B, C, D gives C, A, B, D; adding E
    // instead drops D and gives E, A, B, C.
    for (size_t i = nSlot; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = strPath;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // The empty entry at the end keeps the capacity unchanged after the erase.
    m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(QString& strName, int nIndex, const QString& strCurDir, BOOL bAtLeastName) const
{
    strName.clear();
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[size_t(nIndex)].isEmpty())
        return FALSE;
    const QString& strPath = m_arrNames[size_t(nIndex)];
    const QFileInfo info(strPath);
    if (!strCurDir.isEmpty() && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(strCurDir))
        strName = info.fileName();
    else
        strName = AbbreviateName(strPath, m_nMaxDisplayLength, bAtLeastName != FALSE);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    const int nCount = GetCount();
    const int nIndex = int(pCmdUI->m_nID - m_nStart);
    QMenu* pMenu = pCmdUI->m_pMenu;
    // Only the first command's update rebuilds the menu. Any other just sets its own state: with
    // three used entries index 2 is enabled and index 3 disabled.
    if (pMenu == nullptr || nIndex != 0) {
        pCmdUI->Enable(nIndex < nCount);
        return;
    }
    QAction* pFirst = AfxGetCommandAction(pMenu, m_nStart);
    if (pFirst == nullptr)
        return;
    // The text has to be saved before the first item is renamed below; later updates would find a
    // file name there.
    if (m_strOriginal.isEmpty())
        m_strOriginal = pFirst->text();
    // The items of the other entries go, and come back for the entries there are now.
    for (QAction* pAction : pMenu->actions()) {
        // actions() returns a copy of the list, so removing items from the menu does not disturb
        // this loop.
        const UINT nID = pAction->data().toUInt();
        if (pAction != pFirst && nID > m_nStart && nID < m_nStart + 16 && !pAction->isSeparator())
            pMenu->removeAction(pAction);
    }
    if (nCount == 0) {
        pCmdUI->SetText(ToAnsi(m_strOriginal));
        pCmdUI->Enable(FALSE);
        return;
    }
    const QString strCurDir = QDir::currentPath();
    const QList<QAction*> items = pMenu->actions();
    QAction* pBefore = nullptr;
    // Every further item is inserted before the one that followed the first, which leaves them in
    // ascending order. With nothing after it, the null pointer makes insertAction append.
    const qsizetype nFirst = items.indexOf(pFirst);
    if (nFirst + 1 < items.size())
        pBefore = items[nFirst + 1];
    for (int i = 0; i < nCount; ++i) {
        QString strName;
        GetDisplayName(strName, i, strCurDir);
        // An '&' of the name is shown, not taken as a mnemonic.
        strName.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
        // "R&D.qlb" as first entry becomes "&1 R&&D.qlb".
        const QString strText = QStringLiteral("&%1 %2").arg(i + 1).arg(strName);
        if (i == 0) {
            // Set on the item itself: the update's text is Windows-1252, which a file name need not be.
            if (pFirst->text() != strText)
                pFirst->setText(strText);
            pCmdUI->Enable(TRUE);
            continue;
        }
        QAction* pAction = AfxGetCommandAction(pMenu, m_nStart + UINT(i));
        if (pAction == nullptr)
            break;
        pAction->setText(strText);
        pAction->setEnabled(true);
        pMenu->insertAction(pBefore, pAction);
    }
}

namespace {

std::string EntryName(const std::string& strFormat, int nEntry)
{
    char szEntry[64];
    std::snprintf(szEntry, sizeof szEntry, strFormat.c_str(), nEntry);
    return szEntry;
}

} // namespace

void CRecentFileList::ReadList()
{
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    std::fill(m_arrNames.begin(), m_arrNames.end(), QString());
    // Counts the entries kept, apart from the number being read, which closes the gaps: stored
    // values A, empty, A, B end up as A, B.
    size_t nUsed = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const QString strPath = pApp->GetProfileString(m_strSectionName, EntryName(m_strEntryFormat, i + 1));
        // A list edited by hand may have gaps or name a file twice; the menu shows each file once.
        if (strPath.isEmpty() || std::find(m_arrNames.begin(), m_arrNames.end(), strPath) != m_arrNames.end())
            continue;
        m_arrNames[nUsed++] = strPath;
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    // Unused slots are passed on too, as empty strings, so that every entry name up to the
    // capacity is covered.
    for (int i = 0; i < GetSize(); ++i)
        pApp->WriteProfileString(m_strSectionName, EntryName(m_strEntryFormat, i + 1), m_arrNames[size_t(i)]);
}
