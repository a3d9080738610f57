#pragma once
// The application object: the framework's application with the options of "SetupInfo.ini" (read when it is
// built, before any window exists). The program has one, theApp, built before main runs; tests build
// their own. It installs its options as the lower layers' CAppOptions for its life.
//
// Start-up (InitInstance) runs in a fixed order: numbers in texts fixed to one form, the title, the printer
// check, the settings and the recent files, the template of the label document, the main frame, the
// command line, the single-instance guard "GlobalMutex-Pelmora Ver 1.0", the shown window. The application
// takes About, Save All and Options.

#include "framework/document.h"
#include "framework/winapp.h"
#include "tavolinoptions.h"

#include <QPointer>
#include <functional>

class CMainFrame;
class CSingleInstance;

// The name of the guard that one running program holds.
inline constexpr const char* kSingleInstanceName = "GlobalMutex-Pelmora Ver 1.0";
// The organisation of the program's settings (the recent files).
inline constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";

class CTavolinApp : public CWinApp, public CTavolinOptions {
public:
    CTavolinApp();
    ~CTavolinApp() override;

    BOOL InitInstance() override;

    // The document template of the label document (resource IDR_TAVOLTYPE), added to the application.
    void AddTavolinTemplate();
    // The main frame, created from IDR_MAINFRAME and made the application's main window.
    CMainFrame* CreateMainFrame();

    // Open and Save As: the file dialog with the document's type ("Pelmora Files (*.dbc)" on ".qlb" files)
    // and all files.
    BOOL DoPromptFileName(QString& strFileName, const std::string& strTitle, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;

    void OnAppAbout();
    // Every document saved to its file, or through Save As when it has none; a save that fails or is
    // cancelled does not stop the others.
    void OnFileSaveAll();
    void OnUpdateFileSaveAll(CCmdUI* pCmdUI);
    // The options dialog; after OK the unit, grid printing and tool box follow the settings file.
    void OnToolsOptions();

    // The options dialog, run modally: IDOK when it has written the settings file and the adjustment and
    // PDF417 members. Tests put a dialog of their own here.
    std::function<int()> m_pfnOptionsDialog;

    // The single-instance guard, held for the life of the program; it goes with the QApplication.
    QPointer<CSingleInstance> m_hMutex;
    // Where the guard lives; empty for the user's runtime folder (tests use folders of their own).
    QString m_strMutexDirectory;
};

// What the guard's holder does for a later start, for each of its top-level windows: a shown window whose
// caption (its first 99 characters) holds the application title is restored when minimised, else brought
// to the front. Always TRUE, so that every such window is treated.
BOOL EnumWindowsActivateProc(QWidget* hWnd, LPARAM lParam);

// Numbers in texts (the settings file, the panes, the dialogs) in one form whatever the user's locale: Qt
// takes the locale from the environment at start-up, where printf's "%f" would write a decimal comma.
void UseLocaleIndependentNumbers();
