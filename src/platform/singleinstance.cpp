#include "platform/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr char kActivateRequest[] = "activate\n";

} // namespace

CSingleInstance::CSingleInstance(const QString& strName, const QString& strDirectory, QObject* parent)
    : QObject(parent)
{
    const QString strFolder =
        strDirectory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : strDirectory;
    m_strServerName = QDir(strFolder).filePath(strName);
    m_pLock = std::make_unique<QLockFile>(m_strServerName + QStringLiteral(".lock"));
    // Held for the life of the program, however long: only a holder that died gives it up.
    m_pLock->setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer != nullptr)
        m_pServer->close();
}

BOOL CSingleInstance::IsHeld() const { return m_pLock->isLocked(); }

BOOL CSingleInstance::Lock() { return IsHeld() || m_pLock->tryLock(0) ? TRUE : FALSE; }

CSingleInstance::Result CSingleInstance::Create()
{
    if (m_pServer != nullptr)
        return created;
    if (!Lock())
        return m_pLock->error() == QLockFile::LockFailedError ? AskHolder() : failed;

    // A server name left by a holder that died would stop the listen.
    QLocalServer::removeServer(m_strServerName);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strServerName)) {
        delete m_pServer;
        m_pServer = nullptr;
        m_pLock->unlock();
        return failed;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    return created;
}

CSingleInstance::Result CSingleInstance::AskHolder()
{
    // The holder may have taken the lock and not be listening yet: it is asked again for a while. However
    // the asking ends, the guard exists.
    QElapsedTimer timer;
    timer.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(m_strServerName);
        if (socket.waitForConnected(500)) {
            socket.write(kActivateRequest, sizeof kActivateRequest - 1);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return alreadyExists;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < m_nConnectTimeoutMs);
    return alreadyExists;
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        // What a later start says is only a knock: a little of it is read and the rest thrown away.
        pSocket->setReadBufferSize(256);
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        auto onRequest = [this, pSocket] {
            if (pSocket->property("answered").toBool())
                return;
            pSocket->readAll();
            pSocket->setProperty("answered", true);
            pSocket->disconnectFromServer();
            if (m_onActivate)
                m_onActivate();
        };
        connect(pSocket, &QLocalSocket::readyRead, this, onRequest);
        if (pSocket->bytesAvailable() > 0)
            onRequest();
    }
}
