#pragma once
// A named guard that one start of a program holds for a user at a time, in place of a named mutex: a lock
// file and a local server of that name in the user's runtime folder. A later start finds the lock held,
// asks the holder through its server to bring its windows forward (the holder runs its activation
// handler), and learns that the guard already existed.
//
// A lock left by a start that died is taken over; the server's name is freed first.

#include "platform/wintypes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    enum Result {
        created,       // this start holds the guard now
        alreadyExists, // another start holds it; it has been asked to bring its windows forward
        failed,        // the guard could not be made or asked
    };

    // strDirectory empty: the user's runtime folder.
    explicit CSingleInstance(const QString& strName, const QString& strDirectory = QString(),
                             QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Takes the guard (and its server) when no other start holds it, else asks the holder.
    Result Create();
    // Takes the lock alone when no other start holds it, asking no one: TRUE when this start holds it now.
    // A later Create completes the guard or asks the holder.
    BOOL Lock();
    BOOL IsHeld() const;

    // Runs in the holder for every request of a later start.
    std::function<void()> m_onActivate;

    // How long a later start tries to reach the holder (which may be starting too), in milliseconds.
    int m_nConnectTimeoutMs = 3000;

private:
    Result AskHolder();
    void OnNewConnection();

    QString m_strServerName;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
};
