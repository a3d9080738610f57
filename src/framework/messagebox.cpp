/*
 * Shows message boxes over the main window, filling in an icon when the caller's type names none.
 */
#include "framework/messagebox.h"

#include "framework/mainwnd.h"
#include "platform/codepage.h"

#include <QCoreApplication>

namespace {

// The framework's icon when the caller names none.
UINT WithDefaultIcon(UINT nType)
{
    // Bits 4 to 7 hold the icon and the low four the buttons, so a plain MB_YESNO gains the
    // question mark.
    if ((nType & 0xF0) == 0)
        nType |= (nType & 0x0F) == MB_YESNO || (nType & 0x0F) == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    return nType;
}

} // namespace

int AfxMessageBox(const std::string& strText, UINT nType)
{
    return MessageBox(AfxGetMainWnd(), strText, ToAnsi(QCoreApplication::applicationName()), WithDefaultIcon(nType));
}

int AfxMessageBox(const QString& text, UINT nType)
{
    return MessageBoxW(AfxGetMainWnd(), text, QCoreApplication::applicationName(), WithDefaultIcon(nType));
}
