/*
 * Tests a widget's run-time type with qobject_cast, which accepts derived classes and yields null
 * for null.
 */
#include "share/winclasses.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

BOOL CWinClasses::IsEditControl(const QObject* pWnd)
{
    return qobject_cast<const QLineEdit*>(pWnd) || qobject_cast<const QTextEdit*>(pWnd)
           || qobject_cast<const QPlainTextEdit*>(pWnd);
}
