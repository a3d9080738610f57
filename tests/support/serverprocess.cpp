/*
 * Runs one program to its end with both output streams merged, and counts only a normal exit with
 * code 0 as success.
 */
#include "support/serverprocess.h"

#include <QProcess>

bool RunProgram(const QString& strName, const QString& strProgram, const QStringList& arguments,
                const QString& strFolder, QString& strFailure)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(strFolder);
    process.start(strProgram, arguments);
    const bool bDone = process.waitForFinished(120000);
    if (bDone && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    strFailure = QStringLiteral("%1 failed: %2").arg(strName, QString::fromLocal8Bit(process.readAll()).trimmed());
    // Reached after two minutes without an end, or when the program could not start.
    if (!bDone)
        process.kill();
    return false;
}
