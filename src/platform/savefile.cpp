#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveFileResult FromError(int nError)
{
    switch (nError) {
    case EACCES:
    case EPERM:
    case EROFS: return SaveFileResult::accessDenied;
    case ENOSPC:
    case EDQUOT: return SaveFileResult::diskFull;
    default: return SaveFileResult::failed;
    }
}

// 0, or the error of the first write that failed.
int WriteAll(int fd, const QByteArray& bytes, off_t nOffset)
{
    const char* p = bytes.constData();
    size_t nLeft = size_t(bytes.size());
    while (nLeft > 0) {
        const ssize_t nWritten = pwrite(fd, p, nLeft, nOffset);
        if (nWritten < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += nWritten;
        nLeft -= size_t(nWritten);
        nOffset += nWritten;
    }
    return 0;
}

// The folder's entry for a renamed file reaches the disk with the folder.
// The process's file mode mask, read without changing it (umask() can only be read by setting it, which
// would give a file made meanwhile on another thread the wrong rights).
mode_t CurrentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool bOk = false;
                const uint nMask = line.mid(6).trimmed().toUInt(&bOk, 8);
                if (bOk)
                    return mode_t(nMask & 0777);
            }
        }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

void SyncFolder(const QByteArray& folder)
{
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A new file in the folder with the content, flushed, put in the file's place. With pOld the new file first
// takes the old one's owner, group and mode; *pbKept is false when it cannot, and nothing was changed.
SaveFileResult ReplaceAtomically(const QByteArray& path, const QByteArray& bytes, const struct stat* pOld,
                                 bool* pbKept)
{
    *pbKept = true;
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    QByteArray temporary = folder + "/." + QFile::encodeName(QFileInfo(QFile::decodeName(path)).fileName()) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int nError = errno;
        if (pOld != nullptr && FromError(nError) == SaveFileResult::accessDenied) {
            *pbKept = false;
            return SaveFileResult::failed;
        }
        return FromError(nError);
    }
    const auto abandon = [&](int nError) {
        close(fd);
        unlink(temporary.constData());
        return FromError(nError);
    };
    if (pOld != nullptr) {
        struct stat made {};
        // The owner first: a change of owner takes the set-user and set-group bits away again.
        if (fstat(fd, &made) != 0 ||
            ((made.st_uid != pOld->st_uid || made.st_gid != pOld->st_gid) &&
             fchown(fd, pOld->st_uid, pOld->st_gid) != 0) ||
            fchmod(fd, pOld->st_mode & 07777) != 0) {
            abandon(errno);
            *pbKept = false;
            return SaveFileResult::failed;
        }
    } else {
        // A new file gets the rights that the user's mask gives a file made by open().
        fchmod(fd, 0666 & ~CurrentUmask());
    }
    if (const int nError = WriteAll(fd, bytes, 0); nError != 0)
        return abandon(nError);
    if (fsync(fd) != 0)
        return abandon(errno);
    if (close(fd) != 0) {
        const int nError = errno;
        unlink(temporary.constData());
        return FromError(nError);
    }
    if (rename(temporary.constData(), path.constData()) != 0) {
        const int nError = errno;
        unlink(temporary.constData());
        return FromError(nError);
    }
    SyncFolder(folder);
    return SaveFileResult::saved;
}

SaveFileResult WriteInPlace(const QByteArray& path, const QByteArray& bytes, const struct stat& old)
{
    // Read and write: where the file system cannot reserve space itself, the C library reserves it by
    // reading each block; a file the user may only write is written without the reservation.
    int fd = open(path.constData(), O_RDWR | O_CLOEXEC);
    const bool bReadable = fd >= 0;
    if (!bReadable && errno == EACCES)
        fd = open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return FromError(errno);
    const auto fail = [fd](int nError) {
        close(fd);
        return FromError(nError);
    };
    // The space first, so that a full disk is known before a byte of the old content is overwritten. A file
    // system that cannot reserve space is written without.
    if (!bytes.isEmpty()) {
        const int nError = posix_fallocate(fd, 0, off_t(bytes.size()));
        if (nError == ENOSPC || nError == EDQUOT) {
            // A reservation that failed part-way may have made the file longer.
            struct stat now {};
            if (fstat(fd, &now) == 0 && now.st_size != old.st_size)
                ftruncate(fd, old.st_size);
            return fail(nError);
        }
        if (nError != 0 && nError != EINVAL && nError != EOPNOTSUPP && !(nError == EBADF && !bReadable))
            return fail(nError);
    }
    if (const int nError = WriteAll(fd, bytes, 0); nError != 0)
        return fail(nError);
    if (ftruncate(fd, off_t(bytes.size())) != 0 || fsync(fd) != 0)
        return fail(errno);
    if (close(fd) != 0)
        return FromError(errno);
    return SaveFileResult::saved;
}

} // namespace

SaveFileResult SaveFileContent(const QString& strPath, const QByteArray& bytes)
{
    QString strTarget = strPath;
    const QFileInfo info(strPath);
    if (info.isSymLink()) {
        // Through every link to the file; a link to nothing makes its target.
        const QString strCanonical = info.canonicalFilePath();
        strTarget = strCanonical.isEmpty() ? info.symLinkTarget() : strCanonical;
    }
    const QByteArray path = QFile::encodeName(strTarget);

    struct stat old {};
    if (stat(path.constData(), &old) != 0) {
        if (errno != ENOENT)
            return FromError(errno);
        bool bKept = true;
        return ReplaceAtomically(path, bytes, nullptr, &bKept);
    }
    if (old.st_nlink == 1) {
        bool bKept = true;
        const SaveFileResult result = ReplaceAtomically(path, bytes, &old, &bKept);
        if (bKept)
            return result;
    }
    return WriteInPlace(path, bytes, old);
}
