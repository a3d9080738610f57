#include "framework/mainwnd.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& MainWnd()
{
    static QPointer<QWidget> wnd;
    return wnd;
}
} // namespace

QWidget* AfxGetMainWnd() { return MainWnd().data(); }

void AfxSetMainWnd(QWidget* pMainWnd) { MainWnd() = pMainWnd; }
