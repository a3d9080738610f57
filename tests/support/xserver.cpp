/*
 * Starts a private Xvfb process and runs helper programs against it. The constructor blocks until
 * the server has reported its display number or failed; an empty m_strDisplay marks failure, with
 * the reason in m_strFailure. Environment carries that display to child processes, and Screenshot
 * and XDoTool both pass it to Run, which waits for one program to finish.
 */
#include "support/xserver.h"

#include <QElapsedTimer>

namespace {

constexpr int kStartTimeoutMs = 20000;

// True only for a normal exit with code 0. Output is stored before the exit code is judged, so a
// failing program's output still reaches the caller; if the program does not start or finish in
// time, *pOutput is left untouched.
bool Run(const QString& strProgram, const QStringList& arguments, const QProcessEnvironment& environment,
         QByteArray* pOutput)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(strProgram, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000))
        return false;
    if (pOutput != nullptr)
        *pOutput = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

XServer::XServer(QSize screen)
{
    // The server names its free display itself, on the descriptor given: here its standard output.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // The default size of 1280 by 1024 gives the screen argument 1280x1024x24.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-dpi"),
                    QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(kStartTimeoutMs)) {
        m_strFailure = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
        return;
    }
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The newline marks the number as complete: 12 could arrive as "1" and then "2\n". Short waits
    // of 200 ms let the loop notice the overall timeout or a server that has exited.
    while (!number.contains('\n') && clock.elapsed() < kStartTimeoutMs &&
           m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    bool bNumber = false;
    // trimmed drops the newline, so "12\n" becomes 12 and the display ":12"; empty output fails
    // the conversion and leaves the display empty.
    const int nDisplay = number.trimmed().toInt(&bNumber);
    if (!bNumber) {
        m_strFailure = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    m_strDisplay = QStringLiteral(":%1").arg(nDisplay);
}

XServer::~XServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        // The server gets five seconds to end by itself before it is killed; the last wait lets
        // the process finish before m_server is destroyed.
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QProcessEnvironment XServer::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_strDisplay);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // One pixel a pixel: the screen's 96 dpi, no scaling of the program's own.
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    return environment;
}

QImage XServer::Screenshot() const
{
    QByteArray png;
    // The picture comes back as PNG data on standard output, so no temporary file is needed.
    if (!Run(QStringLiteral("import"),
             {QStringLiteral("-display"), m_strDisplay, QStringLiteral("-window"), QStringLiteral("root"),
              QStringLiteral("png:-")},
             Environment(), &png))
        return QImage();
    return QImage::fromData(png, "PNG");
}

bool XServer::XDoTool(const QStringList& arguments, QString* pstrOutput) const
{
    QByteArray output;
    const bool bDone = Run(QStringLiteral("xdotool"), arguments, Environment(), &output);
    // The output is handed over even on failure, and is empty when the program did not start or
    // finish in time.
    if (pstrOutput != nullptr)
        *pstrOutput = QString::fromLocal8Bit(output).trimmed();
    return bDone;
}
