/*
 * Passes failed assertions and trace lines to Qt's message handler, then returns.
 */
#include "framework/diagnostics.h"

#include <QtGlobal>

void AfxAssertFailedLine(const char* lpszFileName, int nLine)
{
    qWarning("%s(%d): assertion failed", lpszFileName, nLine);
}

void AfxTrace(const char* lpszText) { qDebug("%s", lpszText); }
