#pragma once
// Dialog data exchange: one DDX_ call per control moves a value between a member and the control of that
// id, in the direction of the exchange (m_bSaveAndValidate: from the control into the member). A window's
// DoDataExchange lists its calls; CWnd::UpdateData runs them.
//
// Texts are Windows-1252 std::strings. Numbers are shown and read without regard to the user's locale:
// integers in decimal, float with 6 significant digits and double with 15 (printf's %.*g). A text that is
// not a whole number of the type's range, or not a finite number, keeps the dialog open: the framework's
// message ("Please enter an integer.", "Please enter a positive integer." for an unsigned value, "Please
// enter a number.") is shown, the control gets the focus with its text selected, and the exchange fails.
//
// Controls are found by their ids (CWnd::GetDlgItem, the object names "IDC_<n>"). A control that is not
// there, or is not of a kind the call works on, is a fault of the program: it is reported as a failed
// assertion and the exchange fails.
//
//   DDX_Text           an edit, an editable combo box's edit, a label: the text, or a number read from it
//   DDX_Check          a check box: 0 unchecked, 1 checked, 2 indeterminate
//   DDX_Radio          a group of radio buttons, nIDC the first: the index of the checked one, -1 none. The
//                      group is nIDC's QButtonGroup when it has one (in the group's order), else nIDC and
//                      the radio buttons after it among its siblings (Qt's own exclusive group).
//   DDX_CBIndex        a combo box: the index of the selected item, -1 none
//   DDX_CBString       a combo box: saving, its edit text (the selected item's text in a list without an
//                      edit); loading, the first item that begins with the text, case aside, is selected,
//                      else the text goes into the edit. An empty text selects nothing.
//   DDX_CBStringExact  the same, loading the item whose whole text equals it, case aside
//   DDX_Control        attaches a member pointer to the control: its class is the control's own class (the
//                      layout promotes the widget to it), so its set-up has run before it is first used.

#include "framework/wnd.h"

#include <exception>
#include <string>

class QWidget;

// The end of an exchange that failed; UpdateData answers FALSE.
class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "the data exchange failed"; }
};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control of the id, remembered as the one that takes the focus when the exchange fails.
    QWidget* PrepareCtrl(int nIDC);
    QWidget* PrepareEditCtrl(int nIDC);
    // Gives the focus back to the control of the last exchange (selecting its text when it is an edit) and
    // ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, std::string& value);
// Loading, the edit takes no more than nChars characters; saving, a longer text fails.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);

namespace afxdetail {
// A control of the wrong class for its exchange: reported, and the exchange fails.
[[noreturn]] void WrongControl(CDataExchange* pDX, int nIDC);
} // namespace afxdetail

template <class T>
void DDX_Control(CDataExchange* pDX, int nIDC, T*& rControl)
{
    if (rControl != nullptr)
        return;
    T* pControl = dynamic_cast<T*>(pDX->PrepareCtrl(nIDC));
    if (pControl == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    rControl = pControl;
}
