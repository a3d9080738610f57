#pragma once
// The application's main window, which documents and dialogs reach without knowing its class.

class QWidget;

QWidget* AfxGetMainWnd();
void AfxSetMainWnd(QWidget* pMainWnd);
