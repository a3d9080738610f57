#pragma once
// A CUPS print server of the test's own: cupsd in the background with a configuration folder of its own,
// listening only on a local socket in that folder, with file-backed queues on the Generic PDF Printer
// driver, so that what the program prints ends up as a PDF file. The process has one such server, started
// on first use and stopped when the process ends; the program and the command-line tools reach it through
// CUPS_SERVER, which must be set before anything asks CUPS for its printers.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/types.h>
#include <vector>

class CupsServer {
public:
    // The server of this process, started on first use.
    static CupsServer& Shared();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    bool IsRunning() const { return m_pid > 0; }
    // Why the server does not run.
    QString Failure() const { return m_strFailure; }
    // A failure to start skips the test, except under CI, where the server must run.
    static bool MustRun();

    // A queue on the Generic PDF Printer driver whose jobs are written to OutputFile(name), with the
    // driver's options ("PageSize=Letter", "Resolution=300dpi", ...). False with Failure() when lpadmin fails.
    bool AddQueue(const QString& strName, const QStringList& options = {}, const QString& strPpd = QString());
    // A PPD of the Generic PDF Printer whose Letter and A4 pages have other hard margins (in inches), written
    // into the server's folder: a printer whose printable area differs. Empty with Failure() when the
    // driver's PPD cannot be read.
    QString PdfPpdWithMargins(const QString& strName, double dSide, double dTopBottom);
    QString OutputFile(const QString& strName) const;
    // The jobs of the queue, one line each as lpstat lists them: which is "completed", "not-completed" or "all".
    QStringList Jobs(const QString& strName, const QString& strWhich) const;
    // Waits until the queue has no job left that is not completed; false when the time runs out.
    bool WaitUntilIdle(const QString& strName, int nTimeoutMs = 60000) const;

private:
    CupsServer();
    bool RunTool(const QString& strProgram, const QStringList& arguments, QString* pstrOutput = nullptr) const;
    void Stop();

    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    QString m_strFailure;
};

// The pages of a PDF file as grey pictures at dpi (pdftoppm); empty when it cannot be read.
std::vector<QImage> RasterisePdf(const QString& strPdf, int dpi);

// Skips the test, or fails it under CI, when the print server does not run.
#define REQUIRE_CUPS(server)                                                                          \
    do {                                                                                              \
        if (!(server).IsRunning()) {                                                                  \
            if (CupsServer::MustRun())                                                                \
                FAIL() << "cupsd did not start: " << (server).Failure().toStdString();                \
            GTEST_SKIP() << "cupsd cannot start here: " << (server).Failure().toStdString();          \
        }                                                                                             \
    } while (false)
