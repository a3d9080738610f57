// The guard that one start of the program holds: a later start finds it and asks the holder to bring its
// windows forward; a guard whose holder died is taken over; a guard that cannot be made says so.
#include "platform/singleinstance.h"

#include "support/tempinidir.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

const QString kName = QStringLiteral("GlobalMutex-Pelmora Ver 1.0");

TEST(SingleInstance, TheFirstStartHoldsTheGuardAndEachLaterOneAsksItToComeForward)
{
    QTemporaryDir folder;
    auto pFirst = std::make_unique<CSingleInstance>(kName, folder.path());
    int nRequests = 0;
    pFirst->m_onActivate = [&nRequests] { ++nRequests; };
    ASSERT_EQ(pFirst->Create(), CSingleInstance::created);
    EXPECT_TRUE(pFirst->IsHeld());

    for (int nStart = 1; nStart <= 2; ++nStart) {
        CSingleInstance later(kName, folder.path());
        EXPECT_EQ(later.Create(), CSingleInstance::alreadyExists);
        EXPECT_FALSE(later.IsHeld());
        EXPECT_TRUE(QTest::qWaitFor([&] { return nRequests == nStart; }, 5000)) << nStart;
    }

    // Once the holder is gone, the next start holds the guard itself.
    pFirst.reset();
    CSingleInstance next(kName, folder.path());
    EXPECT_EQ(next.Create(), CSingleInstance::created);
}

TEST(SingleInstance, AGuardLeftBehindByAStartThatDiedIsTakenOver)
{
    QTemporaryDir folder;
    const QString strServer = folder.path() + u'/' + kName;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The start that dies: it holds the lock and listens, and leaves both behind.
        QLockFile lock(strServer + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        const bool bLocked = lock.tryLock(0);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(strServer);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const bool bBound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        _exit(bLocked && bBound ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(strServer + QStringLiteral(".lock")));
    ASSERT_TRUE(QFile::exists(strServer));

    CSingleInstance start(kName, folder.path());
    int nRequests = 0;
    start.m_onActivate = [&nRequests] { ++nRequests; };
    EXPECT_EQ(start.Create(), CSingleInstance::created);
    CSingleInstance later(kName, folder.path());
    EXPECT_EQ(later.Create(), CSingleInstance::alreadyExists);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nRequests == 1; }, 5000));
}

TEST(SingleInstance, AGuardThatCannotBeMadeFails)
{
    QTemporaryDir folder;
    const QString strNotAFolder = folder.path() + QStringLiteral("/file");
    WriteFileBytes(strNotAFolder, "x");
    CSingleInstance start(kName, strNotAFolder);
    EXPECT_EQ(start.Create(), CSingleInstance::failed);
    EXPECT_FALSE(start.IsHeld());
}

} // namespace
