#pragma once
// A dialog bar: a row of controls laid out by a Qt Designer .ui file beside its class (its template, set
// up by the derived class's constructor), carried by a band of the frame's rebar. As in a dialog, its
// controls carry their ids as object names ("IDC_<n>"), GetDlgItem finds them and UpdateData exchanges
// their values with the members through DoDataExchange. A bar has no OK or Cancel: Enter and Escape in its
// controls end nothing, and Tab goes round its own controls, never into a document window behind the
// active one, which the focus would activate.
//
// Create puts the bar into the frame under its control id and then runs OnInitDialog once, as the bar's
// window comes into being; the framework's OnInitDialog has nothing to add to what the layout holds.
// In an editable combo box of the bar the text is the value, as in a Windows combo box: no item completes
// what is typed, and Enter neither adds the text as an item nor chooses one.

#include "framework/wnd.h"

#include <QWidget>

// Where a bar stands in its frame; the rebar carries every bar along the top.
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | 0x0200; // with the border below it

class CDialogBar : public QWidget, public CWnd {
    Q_OBJECT
public:
    CDialogBar();
    ~CDialogBar() override;

    // FALSE for a bar already created or no frame.
    virtual BOOL Create(QWidget* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID);
    // The bar's own set-up once its controls exist; the framework's answers TRUE.
    virtual BOOL OnInitDialog();

    UINT m_nIDTemplate = 0;
    DWORD m_dwStyle = 0;

protected:
    // Tab and Shift+Tab go round the bar's own controls, as in a dialog.
    bool focusNextPrevChild(bool bNext) override;
};
