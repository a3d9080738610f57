#pragma once
// The application object: the document templates, the main window, the standard file commands and the
// run of the program.
//
// The application object is no QApplication. main makes the QApplication, then hands over to the
// application object through AfxWinMain, which calls InitInstance, runs the message loop (Run) and ends
// with ExitInstance. There is one application object at a time: the newest one constructed is AfxGetApp()
// until it is destroyed.
//
// Commands. The application takes ID_FILE_NEW (OnFileNew), ID_FILE_OPEN (OnFileOpen), ID_APP_EXIT
// (OnAppExit, which closes the main window as its close box does), the recent files ID_FILE_MRU_FILE1
// to ID_FILE_MRU_LAST (OnOpenRecentFile, with the update OnUpdateRecentFileMenu) and ID_FILE_PRINT_SETUP
// (OnFilePrintSetup). It is the last target of every route.
//
// The application's printer. Print jobs print on the printer that the application holds (m_hDevNames and
// m_hDevMode): the one chosen with Print Setup or SelectPrinter, else the system's default printer, looked up
// when it is first needed.
//
// Settings. SetRegistryKey names the organisation under which QSettings keeps the program's settings, the
// program's name (m_pszAppName) naming its file; GetProfileString and WriteProfileString read and write
// them by section and entry, and the recent-file list lives there, written whenever it changes. A program
// that names no registry key keeps no settings.
//
// Idle pass. After each burst of events, when the message loop is about to wait, the main frame brings every
// command's menu item and tool-bar button up to date with the update handlers (OnIdle). Tests run the same
// pass at once with OnIdle(0).

#include "framework/cmdtarget.h"
#include "platform/printers.h"
#include "platform/wintypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CRecentFileList;
class CDocument;
class CFrameWnd;
class CPrintDialog;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    // The program's start: TRUE lets the message loop run, FALSE ends the program.
    virtual BOOL InitInstance();
    // The message loop; when it ends, ExitInstance, whose answer is the program's exit code.
    virtual int Run();
    // The exit code: m_nExitCode.
    virtual int ExitInstance();
    // The program's exit status. A start that ends in InitInstance has failed (1: no printer, a command
    // line that could not be carried out) unless it sets 0 because it did what it was asked without a
    // window of its own (a print from the command line, a hand-over to the start already running); the
    // end of the message loop sets what the loop was left with.
    int m_nExitCode = 0;
    // Brings the main frame's commands up to date; TRUE would ask for another pass.
    virtual BOOL OnIdle(LONG lCount);

    // The application takes ownership of the template; templates keep the order they were added in.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templateList; }
    // Documents of every template.
    int GetOpenDocumentCount() const;

    // Opens the file with the template whose extension it has (the first template otherwise); a document
    // that already shows the file is activated instead. Null when it could not be opened.
    virtual CDocument* OpenDocumentFile(const QString& strFileName);
    // Asks every document whether it is saved; FALSE when one answer was Cancel (nothing is closed).
    virtual BOOL SaveAllModified();
    // Closes every document of every template.
    virtual void CloseAllDocuments(BOOL bEndSession);

    // The file dialog of Open, Save As and Save All: strFileName is the name to start with and receives the
    // chosen one. The framework's own answers FALSE (cancelled); the program puts its dialog here.
    virtual BOOL DoPromptFileName(QString& strFileName, const std::string& strTitle, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Puts the path at the top of the recent-file list, when there is one.
    virtual void AddToRecentFileList(const QString& strPathName);
    // Makes the recent-file list of nMaxMRU entries (none with 0) and reads it (CRecentFileList::ReadList).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // The organisation of the program's settings (Windows-1252); the program's name becomes their file.
    void SetRegistryKey(const char* lpszRegistryKey);
    // A value of the program's settings, or strDefault when there is none.
    QString GetProfileString(const std::string& strSection, const std::string& strEntry,
                             const QString& strDefault = QString()) const;
    // An empty value removes the entry. FALSE when the settings could not be written.
    BOOL WriteProfileString(const std::string& strSection, const std::string& strEntry, const QString& strValue);

    // The arguments the program was started with (QCoreApplication's, without the program's name).
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Does what the command line asks (framework/commandlineinfo.h). FALSE when the program is to end:
    // the file could not be opened, no main window came, or the command ends the program by itself (then
    // with m_nExitCode 0).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The command line of the print that ProcessShellCommand runs, while it runs; null otherwise.
    CCommandLineInfo* m_pCmdInfo = nullptr;

    // Standard cursors by their ids (IDC_ARROW, IDC_CROSS, ...), and the program's cursor resources
    // ":/CURSOR/<id>" with the hot spot at their top-left corner; they live as long as the program.
    static const QCursor* LoadStandardCursor(UINT nIDCursor);
    static const QCursor* LoadCursor(UINT nIDResource);

    // The main window: the frame that routes commands and whose close ends the program.
    QPointer<QWidget> m_pMainWnd;
    // Windows-1252.
    std::string m_pszAppName;
    // How the main window is first shown (SW_SHOW...).
    int m_nCmdShow = 1;
    // Windows-1252; empty until SetRegistryKey.
    std::string m_pszRegistryKey;
    std::string m_pszProfileName;

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    // Opens the entry of that command; an entry that cannot be opened leaves the list.
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // The recent-file list, or null.
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    // ---- the application's printer (appprint.cpp)
    // Copies of the printer's two blocks into the dialog's; FALSE when there is no printer at all.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // The blocks become the application's printer. The previous blocks are let go either way: they are
    // values, so a caller that keeps a copy (bFreeOld FALSE) can select it back.
    void SelectPrinter(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode, BOOL bFreeOld = TRUE);
    // Runs the dialog on the application's printer; after OK the dialog's printer becomes the application's.
    virtual int DoPrintDialog(CPrintDialog* pPD);
    // The print-setup form for the application's printer.
    void OnFilePrintSetup();
    HDEVNAMES m_hDevNames;
    HDEVMODE m_hDevMode;
    // Pages side by side in print preview at first (1 or 2; 0 is 1).
    UINT m_nNumPreviewPages = 0;

    // The main window as the framework's frame, or null.
    CFrameWnd* GetMainFrame() const;

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templateList;
    CWinApp* m_pPrevious;
};

// The application object, or null.
CWinApp* AfxGetApp();

// The framework's entry: InitInstance, then Run (which ends with ExitInstance), or ExitInstance at once when
// InitInstance answers FALSE; ExitInstance's answer is the exit code. A QApplication must exist.
int AfxWinMain();
