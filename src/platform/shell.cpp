#include "platform/shell.h"

#include "platform/codepage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}
} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

int MessageBox(QWidget* pOwner, const std::string& strText, const std::string& strCaption, UINT nType)
{
    if (Handler())
        return Handler()(MessageBoxCall{pOwner, strText, strCaption, nType});

    QMessageBox box(pOwner);
    box.setWindowTitle(FromAnsi(strCaption));
    // Windows breaks lines at "\r\n"; Qt wants "\n" alone.
    box.setText(FromAnsi(strText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (nType & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (nType & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return (nType & 0x0F) == MB_OK ? IDOK : IDCANCEL;
    }
}

void MessageBeep() { QApplication::beep(); }

BOOL ShellOpen(const std::string& strTarget)
{
    QString target = FromAnsi(strTarget);
    QUrl url = QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url) ? TRUE : FALSE;
}

CWaitCursor::CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CWaitCursor::~CWaitCursor() { QApplication::restoreOverrideCursor(); }
