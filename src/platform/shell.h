#pragma once
// Message boxes, the wait cursor, the beep, opening a link and the system colours: the few shell services
// the program uses.

#include "platform/wintypes.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

// Button sets and icons, and the answers, with their Windows values.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxCall {
    QWidget* pOwner;      // null: no owner window
    std::string strText;  // Windows-1252 ('?' for a character it cannot hold)
    std::string strCaption;
    UINT nType;
    QString text;         // the text as shown, every character of it
};

// Shows a modal message box and answers the button pressed.
int MessageBox(QWidget* pOwner, const std::string& strText, const std::string& strCaption, UINT nType);
// The same for texts that may hold characters Windows-1252 cannot, such as a message that names a character
// refused for that reason (as Windows has MessageBoxW beside its code-page MessageBox).
int MessageBoxW(QWidget* pOwner, const QString& text, const QString& caption, UINT nType);

// Replaces the message box by a function (tests answer and record the boxes); an empty function brings the
// real box back. Answers the previous handler.
using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

void MessageBeep();

// Opens a document or a link with the desktop's handler; FALSE when nothing could open it.
BOOL ShellOpen(const std::string& strTarget);

// Replaces the desktop's handler by a function (tests record the targets and answer); an empty function
// brings the desktop's handler back. Answers the previous one.
using ShellOpenHandler = std::function<BOOL(const std::string& strTarget)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

// The colours of the scheme in force, by their Windows indices; 0 for an index the scheme does not hold.
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
COLORREF GetSysColor(int nIndex);

// The wait cursor for the life of the object, on every way out.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
