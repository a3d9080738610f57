// A save as a user without root's rights makes it, into files and folders that are not all the user's own:
// the file keeps its owner, group, mode and hard links whether the new content replaces it or is written
// into it, a folder the user cannot write takes the save of a file the user can, and a full disk (a small
// tmpfs) leaves the old content in place and says so. The test makes the user and a second group of its
// own; it runs as root, as under CI, and is skipped otherwise.
#include "framework/archive.h"
#include "framework/document.h"
#include "platform/shell.h"

#include "support/unprivilegeduser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A document that is one text.
class TextDoc : public CDocument {
public:
    explicit TextDoc(std::string strText) : m_strText(std::move(strText)) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strText;
        else
            ar >> m_strText;
    }
    std::string m_strText;
};

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The archive's form of the text: a length byte below 255, else 0xFF and a 16-bit length.
QByteArray Stored(const std::string& strText)
{
    QByteArray bytes;
    if (strText.size() < 255) {
        bytes.append(char(strText.size()));
    } else {
        bytes.append('\xFF');
        bytes.append(char(strText.size() & 0xFF));
        bytes.append(char(strText.size() >> 8));
    }
    return bytes + QByteArray::fromStdString(strText);
}

struct stat Stat(const QString& strPath)
{
    struct stat st {};
    EXPECT_EQ(stat(QFile::encodeName(strPath).constData(), &st), 0) << strPath.toStdString();
    return st;
}

void Make(const QString& strPath, const QByteArray& bytes, uid_t uid, gid_t gid, mode_t mode)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << strPath.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(chown(QFile::encodeName(strPath).constData(), uid, gid), 0);
    ASSERT_EQ(chmod(QFile::encodeName(strPath).constData(), mode), 0);
}

void Folder(const QString& strPath, uid_t uid, gid_t gid, mode_t mode)
{
    ASSERT_TRUE(QDir().mkpath(strPath));
    ASSERT_EQ(chown(QFile::encodeName(strPath).constData(), uid, gid), 0);
    ASSERT_EQ(chmod(QFile::encodeName(strPath).constData(), mode), 0);
}

class DocumentSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "runs as root, which makes the user and its second group";
        REQUIRE_UNPRIVILEGED_USER(user);
        ASSERT_TRUE(root.isValid());
        chmod(QFile::encodeName(root.path()).constData(), 0755);
    }

    QString Path(const char* pszName) const { return root.filePath(QLatin1String(pszName)); }

    // Saves a document of that text to the file as the user; TRUE when the save succeeded, with the texts
    // of the messages it showed.
    bool SaveAsUser(const QString& strPath, const std::string& strText, std::string* pstrMessages = nullptr)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const int nSaved = user.RunAs([&] {
            close(fds[0]);
            SetMessageBoxHandler([&](const MessageBoxCall& call) {
                const std::string strLine = call.text.toStdString() + "\n";
                (void)!write(fds[1], strLine.data(), strLine.size());
                return IDOK;
            });
            TextDoc doc(strText);
            return doc.OnSaveDocument(strPath) ? 1 : 0;
        });
        close(fds[1]);
        std::string strMessages;
        char buffer[512];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            strMessages.append(buffer, size_t(n));
        close(fds[0]);
        if (pstrMessages != nullptr)
            *pstrMessages = strMessages;
        EXPECT_NE(nSaved, -1) << "the child did not run as the user";
        return nSaved == 1;
    }

    UnprivilegedUser user{true};
    QTemporaryDir root;
};

TEST_F(DocumentSave, TheFileKeepsItsOwnerGroupModeAndLinks)
{
    const uid_t nRoot = 0;
    struct Case {
        const char* pszName;
        std::function<void()> make; // makes "case/file.qlb" and its folder
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    const uid_t nUser = user.Uid();
    const gid_t nOwn = user.Gid();
    const gid_t nSecond = user.SecondGid();
    const Case cases[] = {
        // The user's file in root's folder, which the user cannot write.
        {"folder not writable", [&] {
             Folder(Path("folder not writable"), nRoot, nRoot, 0755);
             Make(Path("folder not writable/file.qlb"), "old", nUser, nOwn, 0644);
         }, nUser, nOwn, 0644},
        // Root's file of the user's second group in a folder of that group.
        {"another owner", [&] {
             Folder(Path("another owner"), nRoot, nSecond, 02775);
             Make(Path("another owner/file.qlb"), "old", nRoot, nSecond, 0664);
         }, nRoot, nSecond, 0664},
        // The user's file of its second group, which only the user and that group may read.
        {"second group", [&] {
             Folder(Path("second group"), nRoot, nSecond, 02775);
             Make(Path("second group/file.qlb"), "old", nUser, nSecond, 0640);
         }, nUser, nSecond, 0640},
        // The user's file with a second hard link in the user's own folder.
        {"hard link", [&] {
             Folder(Path("hard link"), nUser, nOwn, 0755);
             Make(Path("hard link/file.qlb"), "old", nUser, nOwn, 0600);
             ASSERT_EQ(link(QFile::encodeName(Path("hard link/file.qlb")).constData(),
                            QFile::encodeName(Path("hard link/other.qlb")).constData()),
                       0);
         }, nUser, nOwn, 0600},
    };
    const std::string strNew = "the new content of the design";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.make();
        const QString strFile = Path(c.pszName) + QStringLiteral("/file.qlb");
        std::string strMessages;
        EXPECT_TRUE(SaveAsUser(strFile, strNew, &strMessages)) << strMessages;
        EXPECT_EQ(strMessages, "");
        EXPECT_EQ(ReadAll(strFile), Stored(strNew));
        const struct stat st = Stat(strFile);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        // Nothing left beside it.
        EXPECT_EQ(QDir(Path(c.pszName)).entryList(QDir::Files | QDir::Hidden).size(),
                  QString::fromLatin1(c.pszName) == QStringLiteral("hard link") ? 2 : 1);
    }
    EXPECT_EQ(ReadAll(Path("hard link/other.qlb")), Stored(strNew)) << "the other link does not see the new content";
    EXPECT_EQ(Stat(Path("hard link/other.qlb")).st_ino, Stat(Path("hard link/file.qlb")).st_ino);
    EXPECT_EQ(Stat(Path("hard link/file.qlb")).st_nlink, 2u);
}

TEST_F(DocumentSave, AFullDiskKeepsTheOldContentAndSaysSo)
{
    // A file system of 64 KiB of the test's own.
    const QString strDisk = Path("disk");
    ASSERT_TRUE(QDir().mkpath(strDisk));
    if (mount("tmpfs", QFile::encodeName(strDisk).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount {
        QString strPath;
        ~Unmount() { umount2(QFile::encodeName(strPath).constData(), MNT_DETACH); }
    } unmount{strDisk};
    ASSERT_EQ(chown(QFile::encodeName(strDisk).constData(), user.Uid(), user.Gid()), 0);

    const QByteArray old = Stored(std::string(8000, 'o'));
    const QString strAlone = strDisk + QStringLiteral("/alone.qlb");
    const QString strLinked = strDisk + QStringLiteral("/linked.qlb");
    Make(strAlone, old, user.Uid(), user.Gid(), 0644);
    Make(strLinked, old, user.Uid(), user.Gid(), 0644);
    ASSERT_EQ(link(QFile::encodeName(strLinked).constData(), QFile::encodeName(strDisk + "/link.qlb").constData()), 0);
    // Whatever room is left is taken.
    {
        QFile filler(strDisk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    // Written beside the file (one link) and into it (two links), the new design does not fit.
    const std::string strNew(20000, 'n');
    for (const QString& strFile : {strAlone, strLinked}) {
        SCOPED_TRACE(strFile.toStdString());
        std::string strMessages;
        EXPECT_FALSE(SaveAsUser(strFile, strNew, &strMessages));
        EXPECT_EQ(strMessages, "Disk full while accessing " + strFile.toStdString() + ".\n");
        EXPECT_EQ(ReadAll(strFile), old);
        EXPECT_EQ(Stat(strFile).st_size, old.size());
    }
    EXPECT_EQ(QDir(strDisk).entryList(QDir::Files | QDir::Hidden).size(), 4) << "a temporary file was left";
}

} // namespace
