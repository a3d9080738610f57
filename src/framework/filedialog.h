#pragma once
// The framework's file dialog for opening and saving, on QFileDialog.
//
// The filter is the Windows form: pairs of a description and its patterns, each part ended by '|', the
// whole ended by "||" ("BMP(*.bmp)|*.bmp|All Files (*.*)|*.*||"); "*.*" stands for every file. A name typed
// without an extension takes the extension of the filter chosen, or the default extension under a filter
// of every file. OFN_OVERWRITEPROMPT asks before an existing file is replaced, OFN_FILEMUSTEXIST (open)
// accepts only files that exist.

#include "platform/wintypes.h"

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog {
public:
    // The file name is a file name of the system, not a Windows-1252 text: a name that the code page cannot
    // hold would become another file.
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const QString& strFileName = QString(),
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                QWidget* pParentWnd = nullptr);
    virtual ~CFileDialog();

    // IDOK when a file was chosen, else IDCANCEL.
    virtual int DoModal();
    QString GetPathName() const { return m_strPathName; }
    // The name without its folder, and its extension without the dot.
    QString GetFileName() const;
    QString GetFileExt() const;

    // The filter's pairs as the dialog takes them: the description, then the patterns that the dialog
    // filters by but does not show ("BMP(*.bmp) (*.bmp)", "All Files (*.*) (*)").
    QStringList GetNameFilters() const { return m_nameFilters; }

    // Windows-1252; empty: "Open" or "Save As".
    std::string m_strTitle;
    DWORD m_dwFlags;

private:
    BOOL m_bOpenFileDialog;
    QString m_strDefExt;
    QString m_strFileName;
    QStringList m_nameFilters;
    QStringList m_descriptions;
    QStringList m_extensions; // the first extension of each filter, empty for every file
    QWidget* m_pParentWnd;
    QString m_strPathName;
};
