#pragma once
// What every window of the framework shares: its command table, its control id, the controls it holds
// found by their ids, and the description it is created from.
//
// A framework window is a Qt widget and a command target at once:
//
//     class CView : public QAbstractScrollArea, public CWnd
//
// and hands its widget to CWnd's constructor. CWnd::FromHandle finds the framework window of a widget.
//
// Control ids and object names. The control of id n is the child widget whose object name is "IDC_<n>"
// ("IDC_1038"), except the dialog's OK button, "IDOK" (id 1), and its Cancel button, "IDCANCEL" (id 2).
// Layouts made with Qt Designer name their widgets so, and GetDlgItem and tests find them by that rule.

#include "framework/cmdtarget.h"
#include "platform/dc.h"
#include "platform/shell.h"
#include "platform/wintypes.h"

#include <QString>
#include <string>

class CDataExchange;
class CFrameWnd;
struct CCreateContext;
class QCursor;
class QWidget;

// ---------------------------------------------------------------------------------------------------------
// Window styles. A frame reads WS_MAXIMIZE (open maximised), WS_VISIBLE, the caption and border styles and
// FWS_ADDTOTITLE (the document's title joins the caption); a window ignores what it has no use for.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Window-class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;

// Show commands of ActivateFrame.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_RESTORE = 9;

// Hit-test codes that OnSetCursor is given.
constexpr UINT HTCLIENT = 1;
constexpr UINT HTHSCROLL = 6;
constexpr UINT HTVSCROLL = 7;

// The mouse messages that OnSetCursor is given, and the key and button states of the mouse handlers.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
// One notch of a mouse wheel.
constexpr int WHEEL_DELTA = 120;

// Scroll bars and what a scroll notification says happened to one.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

// The system's standard cursors.
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_SIZEALL = 32646;

// A cursor or a brush the framework keeps for the life of the program.
using HCURSOR = const QCursor*;
using HBRUSH = const CBrush*;

// The solid brush of a system colour.
HBRUSH GetSysColorBrush(int nIndex);

// The cursor of the window under the mouse, as OnSetCursor sets it.
HCURSOR SetCursor(HCURSOR hCursor);

// A window class: what every window made from it starts with.
struct WNDCLASS {
    UINT style = 0;
    HCURSOR hCursor = nullptr;      // none: the window keeps the cursor it is given
    HBRUSH hbrBackground = nullptr; // none: the window erases nothing
};

// Registers a window class and answers its name (the same name for the same values); the name is kept
// for the life of the program.
const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr);
// The class of that name, or null.
const WNDCLASS* AfxFindWndClass(const char* lpszClassName);

// What a window is created with; PreCreateWindow may change it first.
struct CREATESTRUCT {
    DWORD style = 0;
    DWORD dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    const char* lpszClass = nullptr; // a name of AfxRegisterWndClass, or null for the window's default
    std::string lpszName;            // the caption, Windows-1252
    CCreateContext* lpCreateParams = nullptr; // what the frame makes its views from
};
using LPCREATESTRUCT = CREATESTRUCT*;

// The object name of the control of id nID.
QString AfxControlName(int nID);
// The control id that a widget's object name gives, or 0.
int AfxControlId(const QWidget* pWidget);

class CWnd : public CCmdTarget {
public:
    explicit CWnd(QWidget* pWidget);
    ~CWnd() override;

    // The framework window of a widget, or null.
    static CWnd* FromHandle(QWidget* pWidget);

    QWidget* GetSafeHwnd() const { return m_pWidget; }

    // A descendant control by its id: a direct child first, then any deeper one. Null when there is none.
    QWidget* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);

    // Texts are Windows-1252. The text of an edit, combo box, label, button or group box, or the caption.
    void SetWindowText(const std::string& strText);
    std::string GetWindowText() const;
    void SetDlgItemText(int nID, const std::string& strText);
    std::string GetDlgItemText(int nID) const;
    // 0 unchecked, 1 checked, 2 indeterminate.
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;

    // SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOW or SW_RESTORE; TRUE when the
    // window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Shown, and so are the windows it lies in.
    BOOL IsWindowVisible() const;
    // Files dropped on the window reach its frame's OnDropFiles.
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // Runs DoDataExchange: with bSaveAndValidate the controls' values go into the members, otherwise the
    // members into the controls. FALSE when an exchange failed (its message has been shown and its control
    // has the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // The window's exchanges, one DDX_ call per control (framework/dataexchange.h).
    virtual void DoDataExchange(CDataExchange* pDX);

    // The frame that holds this window (for a child frame, the main frame), or null.
    CFrameWnd* GetParentFrame() const;
    // The outermost frame: the main frame of the program.
    CFrameWnd* GetTopLevelFrame() const;

protected:
    // The window's own widget; a framework window has exactly one.
    QWidget* m_pWidget;
};

// The text of a widget as the framework shows it: the edit text of an edit or a combo box, the text of a
// label or button, the title of a group box, else the window title.
QString AfxGetWindowText(const QWidget* pWidget);
void AfxSetWindowText(QWidget* pWidget, const QString& strText);
