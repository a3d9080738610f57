#pragma once
// The framework's message box: owned by the main window, captioned with the application's name, and
// with the framework's icon when the caller names none (the exclamation mark for OK boxes, the question
// mark for Yes/No boxes).

#include "platform/shell.h"

#include <QString>
#include <string>

int AfxMessageBox(const std::string& strText, UINT nType = MB_OK);
// A text that names a file, the name as it is (platform/shell.h).
int AfxMessageBox(const QString& text, UINT nType = MB_OK);
inline int AfxMessageBox(const char* pszText, UINT nType = MB_OK) { return AfxMessageBox(std::string(pszText), nType); }
