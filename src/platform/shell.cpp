#include "platform/shell.h"

#include "platform/codepage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPalette>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace {
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

// Windows lines fields up at its tab stops; a label's stops are too narrow for field names, so a text
// with tabs is laid out as a table instead: each line a row, each tab the start of the next column,
// each column as wide as its widest field. The last field of a line takes the columns left and may
// wrap; a tab alone at the start of a line indents it.
QString TabbedAsTable(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    qsizetype nColumns = 1;
    for (const QString& line : lines)
        nColumns = std::max(nColumns, line.count(u'\t') + 1);
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const bool bLast = i + 1 == fields.size();
            const QString cell = fields[i].isEmpty() && !bLast ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")
                                                               : fields[i].toHtmlEscaped();
            html += bLast ? QStringLiteral("<td colspan=\"%1\" style=\"white-space: pre-wrap\">%2</td>")
                                .arg(nColumns - i)
                                .arg(cell)
                          : QStringLiteral("<td style=\"white-space: pre; padding-right: 12px\">%1</td>").arg(cell);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

ShellOpenHandler& OpenHandler()
{
    static ShellOpenHandler handler;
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
    return MessageBoxW(pOwner, FromAnsi(strText), FromAnsi(strCaption), nType);
}

int MessageBoxW(QWidget* pOwner, const QString& text, const QString& caption, UINT nType)
{
    if (Handler())
        return Handler()(MessageBoxCall{pOwner, ToAnsi(text), ToAnsi(caption), nType, text});

    QMessageBox box(pOwner);
    box.setWindowTitle(caption);
    // Windows breaks lines at "\r\n"; Qt wants "\n" alone.
    const QString strText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (strText.contains(u'\t')) {
        box.setTextFormat(Qt::RichText);
        box.setText(TabbedAsTable(strText));
    } else {
        box.setText(strText);
    }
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

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    ShellOpenHandler previous = std::move(OpenHandler());
    OpenHandler() = std::move(handler);
    return previous;
}

BOOL ShellOpen(const std::string& strTarget)
{
    if (OpenHandler())
        return OpenHandler()(strTarget);
    QString target = FromAnsi(strTarget);
    QUrl url = QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url) ? TRUE : FALSE;
}

CWaitCursor::CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CWaitCursor::~CWaitCursor() { QApplication::restoreOverrideCursor(); }

COLORREF GetSysColor(int nIndex)
{
    // The button colours of the scheme are the palette's roles for buttons; a menu is drawn on the window
    // colour and a document window on the base colour.
    QPalette::ColorRole role;
    switch (nIndex) {
    case COLOR_MENU: role = QPalette::Window; break;
    case COLOR_WINDOW: role = QPalette::Base; break;
    case COLOR_BTNFACE: role = QPalette::Button; break;
    case COLOR_BTNSHADOW: role = QPalette::Dark; break;
    case COLOR_BTNTEXT: role = QPalette::ButtonText; break;
    case COLOR_BTNHIGHLIGHT: role = QPalette::Light; break;
    default: return 0;
    }
    QColor color = QApplication::palette().color(QPalette::Active, role);
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}
