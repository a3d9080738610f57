#pragma once
// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder and started by
// pg_ctl, listening only on a local socket in that folder, with a superuser that logs in by password.
// The server refuses to run as root, so under root its programs run as the unprivileged user that
// Debian's postgresql package creates. The server stops when the object goes.

#include "support/serverprocess.h"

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

    // The folder of the socket: the host name that the client libraries take for it.
    QString SocketFolder() const { return m_dir.path(); }
    static int Port() { return 5432; }
    static QString UserName() { return QStringLiteral("tavolin"); }
    // Holds the characters that a connection string must quote.
    static QString Password() { return QStringLiteral("se;cret 'pass\"word"); }

    // Stops the server at once, as a crash would: its clients lose their connections.
    void StopNow();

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
#define REQUIRE_POSTGRES(server) \
    REQUIRE_NO_FAILURE((server).IsRunning() ? QString() : QStringLiteral("PostgreSQL did not start: ") + (server).Failure())
