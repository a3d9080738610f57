/*
 * Runs a private MariaDB server out of a temporary folder. The constructor looks for the programs
 * and the Qt driver, creates the data folder, starts the server and then adds the test database
 * and its user. Administration, here and in Exec, goes through AsRoot over the Unix socket, while
 * the port is given to the server for TCP clients. When a step fails, m_strFailure holds the
 * reason.
 */
#include "support/mariadbserver.h"

#include "support/serverprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// The server runs as whoever starts it; under root it must be told so.
QString CurrentUser()
{
    // A user ID without a passwd entry gives an empty name.
    const passwd* pUser = getpwuid(geteuid());
    return pUser ? QString::fromLocal8Bit(pUser->pw_name) : QString();
}

// A port that nothing listens on now; another program may take it before the server does, which the
// caller finds as a start that fails.
int FreePort()
{
    // Port 0 lets the system pick a free one. The probe closes on return, which releases the port
    // for the server.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Runs fn on a QtSql connection as root over the socket; the connection's error when it does not open.
template <class Fn>
QString AsRoot(const QString& strSocket, const QString& strDatabase, Fn fn)
{
    static int s_nConnections = 0;
    // Each connection gets a name of its own, because addDatabase replaces an existing connection
    // of the same name.
    const QString strName = QStringLiteral("mariadbserver-%1").arg(++s_nConnections);
    QString strError;
    {
        // The inner block destroys db before removeDatabase, which needs the connection to be out
        // of use. For the same reason fn must not keep a query or a copy of db.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), strName);
        db.setHostName(QStringLiteral("localhost"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + strSocket);
        db.setDatabaseName(strDatabase);
        db.setUserName(QStringLiteral("root"));
        if (db.open())
            fn(db);
        else
            strError = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(strName);
    return strError;
}

} // namespace

MariaDbServer::MariaDbServer()
{
    const QString strInstall = QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db"));
    // This searches only /usr/sbin, which is often absent from an ordinary user's PATH.
    const QString strServer = QStandardPaths::findExecutable(QStringLiteral("mariadbd"), {QStringLiteral("/usr/sbin")});
    if (strInstall.isEmpty() || strServer.isEmpty()) {
        m_strFailure = QStringLiteral("no mariadb-install-db and mariadbd (package mariadb-server)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        m_strFailure = QStringLiteral("no Qt MySQL driver (package libqt6sql6-mysql)");
        return;
    }
    if (!m_dir.isValid()) {
        m_strFailure = QStringLiteral("no temporary folder");
        return;
    }
    // The "normal" method creates a root account without a password, so AsRoot can log in
    // whichever system user runs the tests.
    if (!RunProgram(QStringLiteral("mariadb-install-db"), strInstall, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_dir.filePath(QStringLiteral("data")),
                          QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db"),
                          QStringLiteral("--user=") + CurrentUser()}, m_dir.path(), m_strFailure))
        return;
    m_server.setProgram(strServer);
    // Start picks a new port each time, so a port lost to another program costs one try.
    for (int nTry = 0; nTry < 3 && !m_bRunning; ++nTry)
        m_bRunning = Start();
    if (!m_bRunning)
        return;
    const QString strError = AsRoot(m_dir.filePath(QStringLiteral("socket")), QString(), [&](QSqlDatabase& db) {
        // Quotes in the password are doubled for the SQL literal: a'b is sent as 'a''b'.
        for (const QString& strStatement :
             {QStringLiteral("CREATE DATABASE %1").arg(Database()),
              QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(UserName(), QString(Password()).replace(u'\'', QStringLiteral("''"))),
              QStringLiteral("GRANT ALL ON %1.* TO '%2'@'%'").arg(Database(), UserName())}) {
            QSqlQuery query(db);
            // A failure does not stop the statements after it, and a later one overwrites the
            // message.
            if (!query.exec(strStatement))
                m_strFailure = strStatement + QStringLiteral(": ") + query.lastError().text();
        }
    });
    if (!strError.isEmpty())
        m_strFailure = strError;
    // The successful Start cleared m_strFailure, so a text in it now comes from the set-up above.
    // The process keeps running even then.
    m_bRunning = m_strFailure.isEmpty();
}

MariaDbServer::~MariaDbServer()
{
    // Asks the process and not m_bRunning, so a server whose set-up failed is stopped as well.
    if (m_server.state() == QProcess::NotRunning)
        return;
    // SIGTERM: the server shuts down cleanly.
    m_server.terminate();
    if (!m_server.waitForFinished(60000)) {
        m_server.kill();
        m_server.waitForFinished(10000);
    }
}

bool MariaDbServer::Start()
{
    m_nPort = FreePort();
    const QString strSocket = m_dir.filePath(QStringLiteral("socket"));
    // The --no-defaults option has to come first; it keeps the machine's own option files out of
    // the test server.
    m_server.setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_dir.filePath(QStringLiteral("data")),
                           QStringLiteral("--socket=") + strSocket, QStringLiteral("--port=%1").arg(m_nPort),
                           QStringLiteral("--bind-address=") + Host(), QStringLiteral("--user=") + CurrentUser(),
                           QStringLiteral("--pid-file=") + m_dir.filePath(QStringLiteral("server.pid")),
                           QStringLiteral("--log-error=") + m_dir.filePath(QStringLiteral("server.log")),
                           QStringLiteral("--skip-log-bin"), QStringLiteral("--innodb-flush-log-at-trx-commit=0"),
                           QStringLiteral("--innodb-buffer-pool-size=32M")});
    // It writes to its log; a pipe that nobody reads would stop it once full.
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    if (!m_server.waitForStarted(10000)) {
        m_strFailure = QStringLiteral("mariadbd did not start: ") + m_server.errorString();
        return false;
    }
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning)
            break;
        // The socket file alone does not prove the server answers, so an empty connection is
        // opened as well. A process that has exited ends the wait before the 60 seconds are over.
        if (QFile::exists(strSocket) && AsRoot(strSocket, QString(), [](QSqlDatabase&) {}).isEmpty()) {
            m_strFailure.clear();
            return true;
        }
        QThread::msleep(100);
    }
    m_strFailure = QStringLiteral("mariadbd did not come up on port %1").arg(m_nPort);
    QFile log(m_dir.filePath(QStringLiteral("server.log")));
    if (log.open(QIODevice::ReadOnly))
        m_strFailure += QStringLiteral("\n") + QString::fromUtf8(log.readAll().right(2000));
    if (m_server.state() != QProcess::NotRunning) {
        // The process must be gone before the next try, which reuses the same QProcess and data
        // folder.
        m_server.kill();
        m_server.waitForFinished(10000);
    }
    return false;
}

void MariaDbServer::Exec(const QStringList& statements, const QString& strDatabase) const
{
    const QString strError = AsRoot(m_dir.filePath(QStringLiteral("socket")), strDatabase, [&](QSqlDatabase& db) {
        for (const QString& strStatement : statements) {
            QSqlQuery query(db);
            // EXPECT lets the remaining statements run after one fails.
            EXPECT_TRUE(query.exec(strStatement))
                << strStatement.toStdString() << ": " << query.lastError().text().toStdString();
        }
    });
    EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
}
