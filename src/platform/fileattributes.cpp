/*
 * Tests a file's stored permission bits; a path that does not exist counts as not read-only.
 */
#include "platform/fileattributes.h"

#include <QFileInfo>

BOOL IsReadOnlyFile(const QString& strFileName)
{
    const QFileInfo info(strFileName);
    constexpr auto kWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && (info.permissions() & kWrite) == 0 ? TRUE : FALSE;
}
