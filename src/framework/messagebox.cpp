#include "framework/messagebox.h"

#include "framework/mainwnd.h"
#include "platform/codepage.h"

#include <QCoreApplication>

int AfxMessageBox(const std::string& strText, UINT nType)
{
    if ((nType & 0xF0) == 0)
        nType |= (nType & 0x0F) == MB_YESNO || (nType & 0x0F) == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    return MessageBox(AfxGetMainWnd(), strText, ToAnsi(QCoreApplication::applicationName()), nType);
}
