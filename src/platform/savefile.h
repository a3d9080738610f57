#pragma once
// Writing the whole new content of a file that the user saves, without losing what the file is besides
// its content or the old content on a failure.
//
// The new content replaces the file atomically where that keeps the file as it was: a file of one link
// whose folder takes a new file that can be given the file's owner, group and mode. The new file is
// flushed to the disk before it takes the old one's name. Where a new file could not keep them (a folder
// the user cannot write, a file of another owner, or a group the user cannot give, a file of several hard
// links), the file is written in place: its space is reserved first (posix_fallocate), so that a full disk
// fails before the old content is touched, and the written content is flushed to the disk. A symbolic
// link is followed: its target is the file written. A file that does not exist yet is made atomically with
// the user's usual rights.

#include <QByteArray>
#include <QString>

enum class SaveFileResult {
    saved,
    accessDenied, // the file or its folder may not be written (the old content is untouched)
    diskFull,     // no room for the content (the old content is untouched)
    failed,       // any other error; after a failed write in place the old content may be lost
};

SaveFileResult SaveFileContent(const QString& strPath, const QByteArray& bytes);
