/*
 * Runs a private cupsd for the tests and drives it with the CUPS command-line tools. The
 * constructor lays out a temporary folder, writes two configuration files, points CUPS_SERVER at
 * the socket, spawns the daemon and polls it until it answers. The process id carries the state:
 * it is positive only while the daemon is held, and a failed start leaves it at -1 with the reason
 * in m_strFailure. Queues print to files in the folder's out directory, so a test adds a queue,
 * prints, waits until it is idle and then rasterises the output file.
 */
#include "support/cupsserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// Replaces an existing file. The QFile closes when it goes out of scope, so the text is on disk by
// the time the caller starts a process that reads it.
bool WriteText(const QString& strPath, const QString& strText)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(strText.toUtf8()) >= 0;
}

QString ReadText(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The variable counts as set even when its value is empty.
bool CupsServer::MustRun()
{
    return qEnvironmentVariableIsSet("CI");
}

// The static is built on the first call and destroyed at normal process exit, which stops the
// daemon. A failed start is not tried again: later calls get the same object with its failure
// text.
CupsServer& CupsServer::Shared()
{
    static CupsServer server;
    return server;
}

// Each early return leaves m_pid at -1, so IsRunning() answers false and Failure() says why.
CupsServer::CupsServer()
{
    if (!QFile::exists(QString::fromLatin1(kCupsd))) {
        m_strFailure = QStringLiteral("no %1 (package cups)").arg(QString::fromLatin1(kCupsd));
        return;
    }
    if (!QFile::exists(QString::fromLatin1(kPdfDriver))) {
        m_strFailure = QStringLiteral("no %1 (package cups-filters)").arg(QString::fromLatin1(kPdfDriver));
        return;
    }
    if (!m_dir.isValid()) {
        m_strFailure = QStringLiteral("no temporary folder");
        return;
    }
    // The filters and the file backend run as another user, who must reach the folder and write the output.
    const QDir root(m_dir.path());
    // QTemporaryDir creates its folder for the owner alone; 0755 lets other users pass through it.
    chmod(QFile::encodeName(root.path()).constData(), 0755);
    for (const char* pszSub : {"spool", "tmp", "cache", "run", "log", "ppd", "out"})
        root.mkpath(QString::fromLatin1(pszSub));
    // The mode is set explicitly because the umask limits what mkpath grants. Without write
    // permission for others the file backend could not create the PDF.
    chmod(QFile::encodeName(root.filePath(QStringLiteral("out"))).constData(), 0777);
    // The sticky bit lets every user create files here but keeps them from removing those of
    // others.
    chmod(QFile::encodeName(root.filePath(QStringLiteral("tmp"))).constData(), 01777);

    const QString strSocket = root.filePath(QStringLiteral("cups.sock"));
    const QString strConf = root.filePath(QStringLiteral("cupsd.conf"));
    const QString strFiles = root.filePath(QStringLiteral("cups-files.conf"));
    const bool bWritten =
        WriteText(strConf, QStringLiteral("Listen %1\n"
                                          "LogLevel warn\n"
                                          "WebInterface No\n"
                                          "Browsing No\n"
                                          "DefaultAuthType None\n"
                                          "MaxJobs 0\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                          "  </Limit>\n</Policy>\n")
                               .arg(strSocket)) &&
        WriteText(strFiles, QStringLiteral("FileDevice Yes\n"
                                           "ServerRoot %1\n"
                                           "RequestRoot %1/spool\n"
                                           "TempDir %1/tmp\n"
                                           "CacheDir %1/cache\n"
                                           "StateDir %1/run\n"
                                           "ErrorLog %1/log/error_log\n"
                                           "AccessLog %1/log/access_log\n"
                                           "PageLog %1/log/page_log\n")
                                .arg(root.path()));
    if (!bWritten) {
        m_strFailure = QStringLiteral("cannot write the configuration");
        return;
    }

    // Everything that speaks to CUPS from now on, this process and the tools it runs, speaks to this server.
    qputenv("CUPS_SERVER", QFile::encodeName(strSocket));

    const QByteArray conf = QFile::encodeName(strConf);
    const QByteArray files = QFile::encodeName(strFiles);
    // With -f cupsd stays in the foreground, so the spawned pid remains the daemon's own and
    // waitpid and kill reach it.
    const char* argv[] = {kCupsd, "-f", "-c", conf.constData(), "-s", files.constData(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, kCupsd, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        m_strFailure = QStringLiteral("cannot start cupsd");
        return;
    }
    m_pid = pid;

    QElapsedTimer timer;
    timer.start();
    // The time is checked only between passes, so one slow lpstat, which RunTool allows 30 s, can
    // stretch the wait beyond 20 s.
    while (timer.elapsed() < 20000) {
        int nStatus = 0;
        // With WNOHANG the call returns 0 while the daemon lives and its pid once it has ended.
        // The child is reaped then, so the pid is forgotten and Stop() cannot signal a process
        // that reuses it.
        if (waitpid(m_pid, &nStatus, WNOHANG) == m_pid) {
            m_pid = -1;
            m_strFailure = QStringLiteral("cupsd ended at once: %1").arg(ReadText(root.filePath(QStringLiteral("log/error_log"))));
            return;
        }
        QString strOut;
        // The phrase is matched as well as the exit code: "is not running" does not contain "is
        // running".
        if (RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &strOut) &&
            strOut.contains(QStringLiteral("is running")))
            return;
        QThread::msleep(100);
    }
    m_strFailure = QStringLiteral("cupsd did not answer within 20 s: %1")
                       .arg(ReadText(root.filePath(QStringLiteral("log/error_log"))));
    // Ends the unresponsive daemon and resets m_pid, so that IsRunning() does not report it as
    // usable.
    Stop();
}

CupsServer::~CupsServer() { Stop(); }

// Asks with SIGTERM and looks 100 times at 50 ms intervals, about 5 s in all, before resorting to
// SIGKILL. Calling it again does nothing, because m_pid is -1 afterwards.
void CupsServer::Stop()
{
    // The guard matters beyond saving work: kill with a pid of -1 would signal every process this
    // user may signal.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        int nStatus = 0;
        if (waitpid(m_pid, &nStatus, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        QThread::msleep(50);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

// Errors and normal output arrive in one text, so a failure message includes what the tool wrote
// to stderr. A tool that cannot start or exceeds 30 s gives false and leaves pstrOutput untouched;
// one that ends with an error code still delivers its output.
bool CupsServer::RunTool(const QString& strProgram, const QStringList& arguments, QString* pstrOutput) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(strProgram, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QString strOutput = QString::fromUtf8(process.readAll());
    if (pstrOutput != nullptr)
        *pstrOutput = strOutput;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString CupsServer::OutputFile(const QString& strName) const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("out/%1.pdf").arg(strName));
}

// Copies the driver's PPD and rewrites only the ImageableArea lines of the listed papers. For
// Letter with 0.5 inch at the sides and 0.25 inch at top and bottom, x is 36 and y is 18, giving
// "36 18 576 774". Latin-1 maps each byte to one character and back, so the rest of the PPD is
// unchanged.
QString CupsServer::PdfPpdWithMargins(const QString& strName, double dSide, double dTopBottom)
{
    QFile driver(QString::fromLatin1(kPdfDriver));
    if (!driver.open(QIODevice::ReadOnly)) {
        m_strFailure = QStringLiteral("cannot read ") + driver.fileName();
        return QString();
    }
    QString strPpd = QString::fromLatin1(driver.readAll());
    // ImageableArea is left, bottom, right, top in points from the sheet's lower-left corner.
    const struct { const char* pszName; double w, h; } papers[] = {{"Letter", 612, 792}, {"A4", 595, 842}};
    for (const auto& paper : papers) {
        const QString strKey = QStringLiteral("*ImageableArea %1/%1: ").arg(QLatin1String(paper.pszName));
        const qsizetype i = strPpd.indexOf(strKey);
        // A paper that the driver does not list under this key is passed over.
        if (i < 0)
            continue;
        const qsizetype nEnd = strPpd.indexOf(u'\n', i);
        const double x = dSide * 72, y = dTopBottom * 72;
        strPpd.replace(i, nEnd - i,
                       strKey + QStringLiteral("\"%1 %2 %3 %4\"").arg(x).arg(y).arg(paper.w - x).arg(paper.h - y));
    }
    const QString strPath = QDir(m_dir.path()).filePath(strName + QStringLiteral(".ppd"));
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(strPpd.toLatin1()) < 0) {
        m_strFailure = QStringLiteral("cannot write ") + strPath;
        return QString();
    }
    return strPath;
}

// The queue's name also names its output file, so later jobs of one queue go to the same path. The
// -E must follow -p: there it enables the queue, whereas before it lpadmin would read it as a
// request for encryption.
bool CupsServer::AddQueue(const QString& strName, const QStringList& options, const QString& strPpd)
{
    QStringList arguments{QStringLiteral("-p"), strName, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file://") + OutputFile(strName), QStringLiteral("-P"),
                          strPpd.isEmpty() ? QString::fromLatin1(kPdfDriver) : strPpd};
    for (const QString& strOption : options)
        arguments << QStringLiteral("-o") << strOption;
    QString strOutput;
    if (!RunTool(QStringLiteral("lpadmin"), arguments, &strOutput) ||
        !RunTool(QStringLiteral("cupsenable"), {strName}, &strOutput) ||
        !RunTool(QStringLiteral("cupsaccept"), {strName}, &strOutput)) {
        m_strFailure = QStringLiteral("lpadmin failed: ") + strOutput;
        return false;
    }
    return true;
}

QStringList CupsServer::Jobs(const QString& strName, const QString& strWhich) const
{
    QString strOutput;
    RunTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), strWhich, QStringLiteral("-o"), strName}, &strOutput);
    return strOutput.split(u'\n', Qt::SkipEmptyParts);
}

// Asks about every 100 ms. A timeout of 0 answers false without asking at all.
bool CupsServer::WaitUntilIdle(const QString& strName, int nTimeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nTimeoutMs) {
        if (Jobs(strName, QStringLiteral("not-completed")).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// One inch becomes dpi pixels, so a Letter page at 300 dpi gives 2550 x 3300. The pictures are
// loaded into memory before the temporary folder disappears on return.
std::vector<QImage> RasterisePdf(const QString& strPdf, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString strPrefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), strPdf,
                   strPrefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    QStringList names = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // pdftoppm pads the page numbers to the width of the largest, so the names sort in page order.
    for (const QString& strName : names)
        pages.push_back(QImage(dir.filePath(strName)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}
