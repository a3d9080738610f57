#pragma once
// A MariaDB server of the test's own: a data folder made by mariadb-install-db in a temporary folder,
// the server listening on 127.0.0.1 at a free port (and on a socket in that folder, through which the
// set-up logs in as root), with a user that logs in by password. The server stops when the object goes.

#include "support/serverprocess.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MariaDbServer {
public:
    MariaDbServer();
    ~MariaDbServer();
    MariaDbServer(const MariaDbServer&) = delete;
    MariaDbServer& operator=(const MariaDbServer&) = delete;

    bool IsRunning() const { return m_bRunning; }
    // Why the server does not run.
    QString Failure() const { return m_strFailure; }

    static QString Host() { return QStringLiteral("127.0.0.1"); }
    int Port() const { return m_nPort; }
    static QString UserName() { return QStringLiteral("tavolin"); }
    // Holds the characters that a connection string must quote.
    static QString Password() { return QStringLiteral("se;cret 'pass\"word"); }
    // The database that the user owns.
    static QString Database() { return QStringLiteral("labels"); }

    // Each statement must succeed, run as root in strDatabase through QtSql directly.
    void Exec(const QStringList& statements, const QString& strDatabase = Database()) const;

private:
    bool Start();

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_nPort = 0;
    bool m_bRunning = false;
    QString m_strFailure;
};

// Skips the test, or fails it under CI, when the server does not run.
#define REQUIRE_MARIADB(server) \
    REQUIRE_NO_FAILURE((server).IsRunning() ? QString() : QStringLiteral("MariaDB did not start: ") + (server).Failure())
