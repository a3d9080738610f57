#pragma once
// The recent-file list: the paths of the last documents opened or saved, newest first, shown in the File
// menu in place of its item ID_FILE_MRU_FILE1 as "&1 name", "&2 name", ... with the commands
// ID_FILE_MRU_FILE1 + i. While the list is empty that item keeps its own text and is disabled.
//
// The application makes the list (CWinApp::LoadStdProfileSettings), opens an entry when its command comes
// (CWinApp::OnOpenRecentFile) and adds every document path that is opened or saved to it
// (CWinApp::AddToRecentFileList). Between runs the list lives in the program's settings (CWinApp's
// profile, section m_strSectionName, entries "File1", "File2", ...): ReadList reads it, WriteList writes it.

#include "platform/wintypes.h"

#include <QString>
#include <string>
#include <vector>

class CCmdUI;

// The longest display name of an entry before it is shortened.
constexpr int AFX_ABBREV_FILENAME_LEN = 30;

class CRecentFileList {
public:
    // nSize entries at most (16 at most, the commands there are), commands from nStart on; section and
    // entry format ("File%d") name the entries where the program keeps them.
    CRecentFileList(UINT nStart, std::string strSection, std::string strEntryFormat, int nSize,
                    int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList();

    // How many entries the list can hold; entries past the used ones are empty.
    int GetSize() const { return int(m_arrNames.size()); }
    // How many entries are used.
    int GetCount() const;
    const QString& operator[](int nIndex) const { return m_arrNames[size_t(nIndex)]; }

    // The path comes first; an entry for the same file (compared as absolute, clean paths) moves there
    // instead, and the oldest entry falls off the end.
    virtual void Add(const QString& strPathName);
    virtual void Remove(int nIndex);

    // The menu text of entry nIndex without its number: the file name alone when the file lies in
    // strCurDir, else the path, shortened in the middle to the display length (keeping at least the
    // file name with bAtLeastName). FALSE for an unused entry.
    virtual BOOL GetDisplayName(QString& strName, int nIndex, const QString& strCurDir, BOOL bAtLeastName = TRUE) const;

    // The update of the recent-file commands: with the menu that shows them (pCmdUI->m_pMenu), the item of
    // the first command is replaced by one item per entry.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    virtual void ReadList();
    virtual void WriteList();

    UINT m_nStart;
    std::string m_strSectionName;
    std::string m_strEntryFormat;
    int m_nMaxDisplayLength;
    // The text of the first command's item while the list is empty, taken from the menu.
    QString m_strOriginal;
    std::vector<QString> m_arrNames;
};
