#pragma once
// The file attributes that the program asked Windows about.

#include "platform/wintypes.h"

#include <QString>

// The read-only attribute of Windows: an existing file without any write permission bit. Checked on the
// bits themselves, because access() grants everything to root, and because a file replaced through a
// new file beside it would otherwise be replaced whatever its attribute.
BOOL IsReadOnlyFile(const QString& strFileName);
