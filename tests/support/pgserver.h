#pragma once
// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder and started by
// pg_ctl, listening only on a local socket in that folder, with a superuser that logs in by password.
// The server refuses to run as root, so under root its programs run as the unprivileged user that
// Debian's postgresql package creates. The server stops when the object goes.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool IsRunning() const { return m_bRunning; }
    // Why the server does not run.
    QString Failure() const { return m_strFailure; }
    // A failure to start skips the test, except under CI, where the server must run.
    static bool MustRun();

    // The folder of the socket: the host name that the client libraries take for it.
    QString SocketFolder() const { return m_dir.path(); }
    static int Port() { return 5432; }
    static QString UserName() { return QStringLiteral("tavolin"); }
    // Holds the characters that a connection string must quote.
    static QString Password() { return QStringLiteral("se;cret 'pass\"word"); }

    // Each statement must succeed, run in strDatabase through QtSql directly.
    void Exec(const QStringList& statements, const QString& strDatabase = QStringLiteral("postgres")) const;

private:
    bool Run(const QString& strProgram, const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_strBin;
    bool m_bRunning = false;
    QString m_strFailure;
};

// Skips the test, or fails it under CI, when the server does not run.
#define REQUIRE_POSTGRES(server)                                                                      \
    do {                                                                                              \
        if (!(server).IsRunning()) {                                                                  \
            if (PostgresServer::MustRun())                                                            \
                FAIL() << "PostgreSQL did not start: " << (server).Failure().toStdString();           \
            GTEST_SKIP() << "PostgreSQL cannot start here: " << (server).Failure().toStdString();    \
        }                                                                                             \
    } while (false)
