#include "framework/mainwnd.h"

#include "framework/winapp.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& MainWnd()
{
    static QPointer<QWidget> wnd;
    return wnd;
}
} // namespace

QWidget* AfxGetMainWnd()
{
    // The application's main window when it has one, else the window the program named.
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd)
        return pApp->m_pMainWnd.data();
    return MainWnd().data();
}

void AfxSetMainWnd(QWidget* pMainWnd) { MainWnd() = pMainWnd; }
