#pragma once
// An X server of the test's own (Xvfb, one screen at 96 dpi, reachable only through its local socket), on
// which a test runs the built program as a user would: its screen read back as a picture, keys typed and
// windows found with xdotool, and other programs' windows put over the program's.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

class XServer {
public:
    explicit XServer(QSize screen = QSize(1280, 1024));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool IsRunning() const { return !m_strDisplay.isEmpty(); }
    // Why the server does not run.
    QString Failure() const { return m_strFailure; }
    // ":<n>"
    QString Display() const { return m_strDisplay; }
    // The environment of a program on this server: the test's own, with the display and Qt's X11 platform.
    QProcessEnvironment Environment() const;

    // The whole screen as it shows now; a null picture when it cannot be read.
    QImage Screenshot() const;
    // xdotool with these arguments on this server, its output in *pstrOutput; false when it failed.
    bool XDoTool(const QStringList& arguments, QString* pstrOutput = nullptr) const;

private:
    QProcess m_server;
    QString m_strDisplay;
    QString m_strFailure;
};

// Skips the test, or fails it under CI, when the X server does not run.
#define REQUIRE_X_SERVER(server)                                                                      \
    do {                                                                                              \
        if (!(server).IsRunning()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                      \
                FAIL() << (server).Failure().toStdString();                                           \
            GTEST_SKIP() << (server).Failure().toStdString();                                         \
        }                                                                                             \
    } while (false)
