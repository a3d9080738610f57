#pragma once
// Which kind of control a widget is, for code that must treat edit controls apart.

#include "platform/wintypes.h"

class QObject;

class CWinClasses {
public:
    CWinClasses() = delete;

    // TRUE for a single-line, plain multi-line or rich text edit; FALSE for anything else, and for null.
    static BOOL IsEditControl(const QObject* pWnd);
};
