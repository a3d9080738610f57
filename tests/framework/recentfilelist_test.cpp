// The recent-file list: newest first, one entry per file, the oldest falling off, and display names that
// fit the menu.
#include "framework/afxids.h"
#include "framework/recentfilelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const CRecentFileList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); i++)
        entries.push_back(list[i].toStdString());
    return entries;
}

TEST(RecentFileList, NewestFirstOnceEachAndAtMostItsSize)
{
    CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 3);
    for (const char* pszPath : {"/d/a.qlb", "/d/b.qlb", "/d/c.qlb"})
        list.Add(QString::fromLatin1(pszPath));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d/c.qlb", "/d/b.qlb", "/d/a.qlb"}));
    // The same file under another spelling moves to the top instead of taking a second entry.
    list.Add(QStringLiteral("/d/x/../a.qlb"));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d/a.qlb", "/d/c.qlb", "/d/b.qlb"}));
    list.Add(QStringLiteral("/d/e.qlb"));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d/e.qlb", "/d/a.qlb", "/d/c.qlb"}));
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d/e.qlb", "/d/c.qlb"}));
    EXPECT_EQ(list.GetSize(), 3);
}

TEST(RecentFileList, DisplayNames)
{
    CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4, 30);
    list.Add(QStringLiteral("/home/user/labels/january/shipping-labels.qlb"));
    list.Add(QStringLiteral("/tmp/a.qlb"));
    struct Case {
        int nIndex;
        const char* pszCurDir;
        const char* pszName;
    };
    const Case cases[] = {
        {1, "/", "/home/.../shipping-labels.qlb"}, // 30 characters: the first folder and the name
        {1, "/home/user/labels/january", "shipping-labels.qlb"},
        {0, "/", "/tmp/a.qlb"},
    };
    for (const Case& c : cases) {
        QString strName;
        EXPECT_TRUE(list.GetDisplayName(strName, c.nIndex, QString::fromLatin1(c.pszCurDir)));
        EXPECT_EQ(strName.toStdString(), c.pszName);
        EXPECT_LE(strName.size(), 30);
    }
    QString strName;
    EXPECT_FALSE(list.GetDisplayName(strName, 2, QStringLiteral("/")));
}

} // namespace
