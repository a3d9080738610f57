/*
 * Builds a throwaway PostgreSQL cluster in the constructor, step by step: find the programs, hand
 * the folder to the server's user, run initdb, extend the configuration, start. Any step that
 * fails leaves its reason in m_strFailure and returns with m_bRunning still false, so a caller
 * checks that before using the server. Both initdb and pg_ctl go through Run, which changes user
 * when the test is root, while Exec connects as a client through QtSql.
 */
#include "support/pgserver.h"

#include "support/serverprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVersionNumber>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// The server's programs of the newest version installed.
QString FindBinaries()
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString strBest;
    QVersionNumber best;
    // Folder names are compared as versions, not as text, so "15" beats "9.6". A folder counts
    // only when it holds both programs; the test for an empty strBest lets the first such folder
    // in even if its name holds no number.
    for (const QString& strVersion : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString strBin = root.filePath(strVersion) + QStringLiteral("/bin");
        const QVersionNumber version = QVersionNumber::fromString(strVersion);
        if (QFile::exists(strBin + QStringLiteral("/initdb")) && QFile::exists(strBin + QStringLiteral("/pg_ctl")) &&
            (strBest.isEmpty() || version > best)) {
            strBest = strBin;
            best = version;
        }
    }
    return strBest;
}

constexpr const char* kServerUser = "postgres";

} // namespace

PostgresServer::PostgresServer()
{
    m_strBin = FindBinaries();
    if (m_strBin.isEmpty()) {
        m_strFailure = QStringLiteral("no initdb and pg_ctl under /usr/lib/postgresql (package postgresql)");
        return;
    }
    if (!m_dir.isValid()) {
        m_strFailure = QStringLiteral("no temporary folder");
        return;
    }
    // Under root the server's programs run as its own user, who must own what they read and write.
    const passwd* pUser = geteuid() == 0 ? getpwnam(kServerUser) : nullptr;
    // Only root needs the lookup. For another user pUser stays null, which below means that
    // nothing has to change owner.
    if (geteuid() == 0 && !pUser) {
        m_strFailure = QStringLiteral("running as root without the user \"postgres\" to run the server as");
        return;
    }
    auto giveToServer = [&](const QString& strPath) {
        return !pUser || chown(QFile::encodeName(strPath).constData(), pUser->pw_uid, pUser->pw_gid) == 0;
    };
    // initdb takes the superuser's password from the first line of this file. The inner block
    // closes the file, so its bytes are on disk before initdb reads them.
    const QString strPasswordFile = m_dir.filePath(QStringLiteral("password"));
    {
        QFile file(strPasswordFile);
        if (!file.open(QIODevice::WriteOnly) || file.write((Password() + u'\n').toUtf8()) < 0) {
            m_strFailure = QStringLiteral("cannot write the password file");
            return;
        }
    }
    // QTemporaryDir makes a folder that only its owner may enter, so the server's user must own
    // the folder as well as the password file before initdb can work there.
    if (!giveToServer(m_dir.path()) || !giveToServer(strPasswordFile)) {
        m_strFailure = QStringLiteral("cannot give the temporary folder to \"postgres\"");
        return;
    }
    const QString strData = m_dir.filePath(QStringLiteral("data"));
    if (!Run(QStringLiteral("initdb"), {QStringLiteral("-D"), strData, QStringLiteral("-U"), UserName(),
                                        QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + strPasswordFile,
                                        QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                                        QStringLiteral("--no-sync")}))
        return;
    // The password is stored in the cluster by now, so the plain text copy can go.
    QFile::remove(strPasswordFile);
    {
        QFile conf(strData + QStringLiteral("/postgresql.conf"));
        if (!conf.open(QIODevice::Append)) {
            m_strFailure = QStringLiteral("cannot write postgresql.conf");
            return;
        }
        // Appended lines win, because PostgreSQL takes the last setting of a name. An empty
        // listen_addresses turns TCP off, and the port then only forms part of the socket's file
        // name; as each server has its own folder, the fixed port causes no clash. Without fsync
        // the server starts and writes faster, at the price of durability that a throwaway cluster
        // does not need.
        conf.write(QStringLiteral("listen_addresses = ''\nunix_socket_directories = '%1'\nport = %2\nfsync = off\n")
                       .arg(m_dir.path())
                       .arg(Port())
                       .toUtf8());
    }
    // With -w pg_ctl returns only once the server accepts connections, or fails after 60 seconds,
    // which is well inside the two minutes RunProgram allows.
    m_bRunning = Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), strData, QStringLiteral("-l"),
                                                m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                                                QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    // pg_ctl's own output says little about the cause, so the last 2000 bytes of the server's log
    // are added to the failure Run has set.
    if (!m_bRunning) {
        QFile log(m_dir.filePath(QStringLiteral("server.log")));
        if (log.open(QIODevice::ReadOnly))
            m_strFailure += QStringLiteral("\n") + QString::fromUtf8(log.readAll().right(2000));
    }
}

PostgresServer::~PostgresServer()
{
    // The body of a destructor runs before the members go, so the server stops while its data
    // folder still exists.
    StopNow();
}

void PostgresServer::StopNow()
{
    // Immediate mode skips the orderly shutdown and does not wait for clients. The flag makes a
    // second call, such as the destructor's after a test has stopped the server itself, do
    // nothing.
    if (m_bRunning)
        Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    m_bRunning = false;
}

bool PostgresServer::Run(const QString& strProgram, const QStringList& arguments)
{
    const QString strPath = m_strBin + u'/' + strProgram;
    // The "--" ends runuser's own options, so that "-D" and the like reach the server's program. A
    // failure names strProgram in both cases, not runuser.
    if (geteuid() == 0)
        return RunProgram(strProgram, QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QLatin1String(kServerUser), QStringLiteral("--"), strPath} + arguments,
                          m_dir.path(), m_strFailure);
    return RunProgram(strProgram, strPath, arguments, m_dir.path(), m_strFailure);
}

void PostgresServer::Exec(const QStringList& statements, const QString& strDatabase) const
{
    // A named connection leaves the default connection, which the code under test may use, alone.
    const QString strName = QStringLiteral("pgserver-") + strDatabase;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), strName);
        db.setHostName(SocketFolder());
        db.setPort(Port());
        db.setDatabaseName(strDatabase);
        db.setUserName(UserName());
        db.setPassword(Password());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& strStatement : statements) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(strStatement))
                << strStatement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed, hence the
    // block above.
    QSqlDatabase::removeDatabase(strName);
}
