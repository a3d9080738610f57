#pragma once
// The framework's dialog box on QDialog.
//
// Layout. A dialog's layout is a Qt Designer .ui file beside its class, built by CMake's AUTOUIC; the
// derived class sets it up in its constructor (ui.setupUi(this)). Every control carries its control id as
// its object name (CWnd: "IDC_<n>", the OK button "IDOK", the Cancel button "IDCANCEL"); the layout does
// not connect OK and Cancel itself.
//
// Running it. DoModal calls OnInitDialog, then runs the dialog until EndDialog, and answers the value given
// to EndDialog: IDOK from OnOK, IDCANCEL from OnCancel. The OK button, Enter (OK is the default button
// unless the layout names another) and QDialog::accept go to OnOK; the Cancel button, Escape, the close box
// and QDialog::reject go to OnCancel.
//
//   OnInitDialog  the framework's loads the members into the controls (UpdateData(FALSE)); TRUE lets the
//                 framework give the focus to the first control.
//   OnOK          the framework's saves the controls into the members (UpdateData(TRUE)) and ends with
//                 IDOK; when an exchange fails the dialog stays open.
//   OnCancel      the framework's ends with IDCANCEL.
//
// Create makes the same dialog modeless (a tool window of pParentWnd): OnInitDialog runs, and the dialog
// shows when the program shows it; OK and Cancel only hide it unless the class decides otherwise.

#include "framework/wnd.h"

#include <QDialog>

class CDialog : public QDialog, public CWnd {
    Q_OBJECT
public:
    explicit CDialog(UINT nIDTemplate = 0, QWidget* pParentWnd = nullptr);
    ~CDialog() override;

    virtual int DoModal();
    virtual BOOL Create(UINT nIDTemplate, QWidget* pParentWnd = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    // The focus goes to the control (selecting an edit's text) or to the next or previous one in tab order.
    void GotoDlgCtrl(QWidget* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();

    UINT m_nIDHelp;

public slots:
    void accept() override;
    void reject() override;

private:
    // Connects OK and Cancel and makes OK the default, once; then OnInitDialog.
    BOOL InitDialog();
    bool m_bConnected = false;
};
