#include "store/programfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

// The folder name of the copies: the program's title, as its windows carry it.
const char* const kUserFolder = "Pelmora";

bool IsWritableFolder(const QString& strFolder)
{
    return ::access(QFile::encodeName(strFolder).constData(), W_OK | X_OK) == 0;
}

// Puts a copy of the installed file at strCopy unless a file is there already, also one that another start
// of the program made meanwhile: the copy is written beside it and takes the name only while it is free.
void MakeCopy(const QString& strInstalled, const QString& strCopy)
{
    QFile installed(strInstalled);
    if (!installed.open(QIODevice::ReadOnly))
        return;
    QTemporaryFile copy(strCopy + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(installed.readAll()) < 0 || !copy.flush())
        return;
    // The temporary file would go with the object under its new name as under its old one.
    if (copy.rename(strCopy))
        copy.setAutoRemove(false);
}

} // namespace

QString UserCopyFolder(ProgramFileKind kind)
{
    const QStandardPaths::StandardLocation location = kind == ProgramFileKind::settings
                                                          ? QStandardPaths::GenericConfigLocation
                                                          : QStandardPaths::GenericDataLocation;
    return QStandardPaths::writableLocation(location) + u'/' + QLatin1String(kUserFolder);
}

QString ProgramFilePath(const QString& strProgramFolder, const QString& strFileName, ProgramFileKind kind)
{
    const QString strBeside = strProgramFolder + u'/' + strFileName;
    if (IsWritableFolder(strProgramFolder))
        return strBeside;
    const QString strFolder = UserCopyFolder(kind);
    const QString strCopy = strFolder + u'/' + strFileName;
    if (!QFileInfo::exists(strCopy) && QDir().mkpath(strFolder))
        MakeCopy(strBeside, strCopy);
    return strCopy;
}
