/*
 * Supplies a user without root's rights and three ways to use it: giving it files, running a
 * function as it in a forked child, and building a command line that starts a program as it. Under
 * root the constructor makes the accounts and the destructor removes them; otherwise the current
 * user serves and nothing is changed. Callers check Failure first, since a constructor that stops
 * early leaves the ids at 0.
 */
#include "support/unprivilegeduser.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

UnprivilegedUser::UnprivilegedUser(bool bSecondGroup)
{
    if (geteuid() != 0) {
        m_uid = geteuid();
        m_gid = getegid();
        if (bSecondGroup)
            m_strFailure = QStringLiteral("only root can make a second group for the test's user");
        return;
    }
    // Names of this process alone, since several test programs may make users at once.
    const QString strStem = QStringLiteral("tvt%1").arg(getpid());
    m_strName = strStem;
    const QString strShell = QFile::exists(QStringLiteral("/usr/sbin/nologin")) ? QStringLiteral("/usr/sbin/nologin")
                                                                                  : QStringLiteral("/bin/false");
    // No home folder (-M), a group of the user's own with the same name (-U), and a shell that
    // refuses logins.
    QStringList arguments = {QStringLiteral("-M"), QStringLiteral("-U"), QStringLiteral("-s"), strShell};
    if (bSecondGroup) {
        m_strSecondGroup = strStem + QStringLiteral("o");
        if (!Tool(QStringLiteral("groupadd"), {m_strSecondGroup})) {
            // A name left here would make the destructor delete a group that was not made.
            m_strSecondGroup.clear();
            return;
        }
        arguments << QStringLiteral("-G") << m_strSecondGroup;
    }
    if (!Tool(QStringLiteral("useradd"), arguments << m_strName))
        return;
    // Set before the lookups, so that the destructor removes the user even when one of them fails.
    m_bMade = true;
    const passwd* pUser = getpwnam(m_strName.toLocal8Bit().constData());
    if (pUser == nullptr) {
        m_strFailure = QStringLiteral("useradd made no user %1").arg(m_strName);
        return;
    }
    m_uid = pUser->pw_uid;
    m_gid = pUser->pw_gid;
    if (bSecondGroup) {
        const group* pGroup = getgrnam(m_strSecondGroup.toLocal8Bit().constData());
        if (pGroup == nullptr) {
            m_strFailure = QStringLiteral("groupadd made no group %1").arg(m_strSecondGroup);
            return;
        }
        m_secondGid = pGroup->gr_gid;
    }
}

UnprivilegedUser::~UnprivilegedUser()
{
    if (m_bMade)
        Tool(QStringLiteral("userdel"), {m_strName});
    // The user goes first, then the group it was a member of.
    if (!m_strSecondGroup.isEmpty())
        Tool(QStringLiteral("groupdel"), {m_strSecondGroup});
}

bool UnprivilegedUser::Tool(const QString& strProgram, const QStringList& arguments)
{
    // The account files are locked while another program changes them: a few tries.
    QString strOutput;
    for (int nTry = 0; nTry < 10; ++nTry) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(strProgram, arguments);
        // A program that cannot start or hangs for 30 seconds is not tried again; only one that
        // ran and failed is, up to ten times with 200 ms between.
        if (!process.waitForFinished(30000)) {
            m_strFailure = QStringLiteral("%1 cannot run: %2").arg(strProgram, process.errorString());
            return false;
        }
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        strOutput = QString::fromLocal8Bit(process.readAll()).trimmed();
        QThread::msleep(200);
    }
    m_strFailure = QStringLiteral("%1 %2 failed: %3").arg(strProgram, arguments.join(u' '), strOutput);
    return false;
}

bool UnprivilegedUser::Own(const QString& strPath) const
{
    return ::chown(QFile::encodeName(strPath).constData(), m_uid, m_gid) == 0;
}

int UnprivilegedUser::RunAs(const std::function<int()>& work) const
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // A user that was not made is the one already running, so the child has nothing to change.
        if (m_bMade) {
            gid_t groups[] = {m_gid, m_secondGid};
            // The order matters: once the user id is no longer root's, the process may not change
            // its groups. setgroups also drops root's own supplementary groups, and setting the
            // real, effective and saved ids together leaves no way back to root. A second id of 0
            // means no second group, so only one entry is passed.
            if (setgroups(m_secondGid != 0 ? 2 : 1, groups) != 0 || setresgid(m_gid, m_gid, m_gid) != 0 ||
                setresuid(m_uid, m_uid, m_uid) != 0)
                _exit(255);
        }
        // _exit skips the exit handlers and destructors that the child inherited from the test
        // program. Only eight bits of the answer survive: 256 comes back as 0.
        _exit(work() & 0xFF);
    }
    int nStatus = 0;
    // 255 is kept for a child that could not change user, so work that answers 255 or -1 also
    // gives -1.
    if (waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) == 255)
        return -1;
    return WEXITSTATUS(nStatus);
}

std::pair<QString, QStringList> UnprivilegedUser::Command(const QString& strProgram, const QStringList& arguments) const
{
    if (!m_bMade)
        return {strProgram, arguments};
    // The ids are passed as numbers, and --init-groups loads the user's supplementary groups, the
    // second one included, from the system's group database.
    return {QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                        QStringLiteral("--init-groups"), QStringLiteral("--"), strProgram} +
                arguments};
}
