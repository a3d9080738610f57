#pragma once
// The keys of the windows that apply what is typed as it is typed -- the dialog bars and the tool box --
// which have no OK or Cancel.

class QWidget;

// Every editable combo box inside pWindow, as it stands now, takes typing as a Windows combo box does: the
// text is the value, no item completes what is typed, and Enter neither adds the text as an item nor
// chooses one.
void AfxSetUpComboEdits(QWidget* pWindow);

// Enter and Escape, pressed in pWindow or in any of its controls, go nowhere: they press no default
// button, close nothing and do not reach the window's parent.
void AfxIgnoreEnterAndEscape(QWidget* pWindow);
