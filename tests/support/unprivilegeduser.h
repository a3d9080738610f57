#pragma once
// A user without root's rights for the tests whose faults only such a user meets (files and folders it may
// not write, files of another owner or group). When the test runs as root, as under CI, the user is made
// for the test with useradd, with a second group of its own when asked, and removed again at the end; when
// the test runs as another user, that user is the one, and it has no second group to give.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <sys/types.h>

class UnprivilegedUser {
public:
    explicit UnprivilegedUser(bool bSecondGroup = false);
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    // Why there is no such user (or no second group) for the test; empty when there is.
    QString Failure() const { return m_strFailure; }
    bool IsMade() const { return m_bMade; }

    uid_t Uid() const { return m_uid; }
    gid_t Gid() const { return m_gid; }
    // A group the user belongs to besides its own.
    gid_t SecondGid() const { return m_secondGid; }

    // Gives the path to the user (and its own group).
    bool Own(const QString& strPath) const;
    // Runs work in a child process of this one with the user's rights; the work's answer, or -1 when the
    // child could not take them or ended otherwise. The work must not need the event loop.
    int RunAs(const std::function<int()>& work) const;
    // The program and arguments that start strProgram as the user with the environment it is given.
    std::pair<QString, QStringList> Command(const QString& strProgram, const QStringList& arguments) const;

private:
    bool Tool(const QString& strProgram, const QStringList& arguments);

    QString m_strName;
    QString m_strSecondGroup;
    bool m_bMade = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    gid_t m_secondGid = 0;
    QString m_strFailure;
};

// Skips the test with the reason when there is no unprivileged user to run it as.
#define REQUIRE_UNPRIVILEGED_USER(user)                                                                   \
    do {                                                                                                  \
        if (!(user).Failure().isEmpty())                                                                  \
            GTEST_SKIP() << (user).Failure().toStdString();                                               \
    } while (false)
