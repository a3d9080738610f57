#include "tavolin.h"

#include "childfrm.h"
#include "dialog/aboutdlg.h"
#include "dialog/options.h"
#include "framework/commandlineinfo.h"
#include "framework/doctemplate.h"
#include "framework/filedialog.h"
#include "framework/mainwnd.h"
#include "framework/multidoctemplate.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/printers.h"
#include "platform/shell.h"
#include "platform/singleinstance.h"
#include "resource.h"
#include "store/inifile.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <cerrno>
#include <clocale>

namespace {

constexpr const char* kNoPrinterMessage =
    "There is no printer in this computer,\r\nyou can add a printer by clicking 'Control panel->Printers and "
    "Faxes->Add a printer'";

// A caption holds the title when the title stands anywhere in its first 99 characters, case and all.
bool CaptionHoldsTitle(const QString& strCaption, const QString& strTitle)
{
    const QString strRead = strCaption.left(99);
    return !strRead.isEmpty() && strRead.contains(strTitle, Qt::CaseSensitive);
}

} // namespace

void UseLocaleIndependentNumbers()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

BOOL EnumWindowsActivateProc(QWidget* hWnd, LPARAM)
{
    if (hWnd == nullptr || !hWnd->isWindow() || !hWnd->isVisible())
        return TRUE;
    const CWinApp* pApp = AfxGetApp();
    const QString strTitle = FromAnsi(pApp != nullptr && !pApp->m_pszAppName.empty() ? pApp->m_pszAppName : kAppTitle);
    if (!CaptionHoldsTitle(hWnd->windowTitle(), strTitle))
        return TRUE;
    if (hWnd->isMinimized()) {
        // Restored to the state it had before: maximised stays maximised.
        hWnd->setWindowState((hWnd->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        hWnd->show();
    } else {
        hWnd->raise();
        hWnd->activateWindow();
    }
    return TRUE;
}

CTavolinApp::CTavolinApp() : CWinApp(nullptr)
{
    CAppOptions::Install(this);
    AddCommand(ID_APP_ABOUT, &CTavolinApp::OnAppAbout);
    AddCommand(ID_FILE_SAVE_ALL, &CTavolinApp::OnFileSaveAll);
    AddUpdateHandler(ID_FILE_SAVE_ALL, &CTavolinApp::OnUpdateFileSaveAll);
    AddCommand(ID_TOOLS_OPTIONS, &CTavolinApp::OnToolsOptions);
    m_pfnOptionsDialog = [] {
        COptions dlg(AfxGetMainWnd());
        return dlg.DoModal();
    };
}

CTavolinApp::~CTavolinApp()
{
    delete m_hMutex.data();
    if (&CAppOptions::Get() == this)
        CAppOptions::Install(nullptr);
}

void CTavolinApp::AddTavolinTemplate()
{
    AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAVOLTYPE, kTavolTypeStrings, &CTavolinDoc::classCTavolinDoc,
                                                       &CChildFrame::classCChildFrame,
                                                       &CTavolinView::classCTavolinView));
}

CMainFrame* CTavolinApp::CreateMainFrame()
{
    auto* pFrame = new CMainFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME)) {
        delete pFrame;
        return nullptr;
    }
    m_pMainWnd = pFrame;
    return pFrame;
}

BOOL CTavolinApp::InitInstance()
{
    UseLocaleIndependentNumbers();

    // The title: the caption of the start-up messages and what the single-instance guard looks for.
    m_pszAppName = kAppTitle;

    // A label program without a printer has nothing to do.
    std::vector<QString> printers;
    if (!EnumPrinterNames(printers)) {
        qDebug("Error %1d\n", errno);
        return FALSE;
    }
    if (printers.empty()) {
        MessageBox(nullptr, kNoPrinterMessage, m_pszAppName, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }

    // The common controls, Windows Sockets, OLE and the hosting of controls have no counterpart here: their
    // start-up succeeds without doing anything.

    // The guard is looked at before the command line runs: a later start may still print from its
    // command line, but the recent files are the running start's, so a later one has none to add to.
    m_hMutex = new CSingleInstance(FromAnsi(kSingleInstanceName), m_strMutexDirectory, qApp);
    m_hMutex->m_onActivate = [] {
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            EnumWindowsActivateProc(pWindow, 0);
    };
    const BOOL bFirstStart = m_hMutex->Lock();

    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(bFirstStart ? 8 : 0);

    AddTavolinTemplate();

    CMainFrame* pMainFrame = CreateMainFrame();
    if (pMainFrame == nullptr)
        return FALSE;

    // Files dropped on the window are opened. The shell learns the file type from the installation's
    // desktop entry and MIME type, not at every start.
    pMainFrame->DragAcceptFiles();

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    // A later start asks this one to bring its windows forward and ends, having done what it was asked; it
    // does not hand over its command line.
    switch (m_hMutex->Create()) {
    case CSingleInstance::created: break;
    case CSingleInstance::alreadyExists: m_nExitCode = 0; return FALSE;
    case CSingleInstance::failed: return FALSE;
    }

    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->update();
    return TRUE;
}

BOOL CTavolinApp::DoPromptFileName(QString& strFileName, const std::string& strTitle, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    // Each template's filter ("Pelmora Files (*.dbc)" on *.qlb), then every file.
    std::string strFilter;
    std::string strDefExt;
    for (const auto& pEach : GetDocTemplates()) {
        std::string strName;
        std::string strExt;
        if ((pTemplate != nullptr && pTemplate != pEach.get()) ||
            !pEach->GetDocString(strName, CDocTemplate::filterName) || strName.empty() ||
            !pEach->GetDocString(strExt, CDocTemplate::filterExt) || strExt.empty())
            continue;
        strFilter += strName + "|*" + strExt + "|";
        if (strDefExt.empty())
            strDefExt = strExt.substr(strExt.front() == '.' ? 1 : 0);
    }
    strFilter += "All Files (*.*)|*.*||";

    CFileDialog dialog(bOpenFileDialog, strDefExt.c_str(), strFileName,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | (bOpenFileDialog ? OFN_FILEMUSTEXIST : 0),
                       strFilter.c_str(), m_pMainWnd.data());
    dialog.m_strTitle = strTitle;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strFileName = dialog.GetPathName();
    return TRUE;
}

void CTavolinApp::OnAppAbout()
{
    CAboutDlg aboutDlg(AfxGetMainWnd());
    aboutDlg.DoModal();
}

void CTavolinApp::OnFileSaveAll()
{
    for (const auto& pTemplate : GetDocTemplates()) {
        // A save may ask for a name, and a document could go meanwhile: walk a copy.
        const std::vector<CDocument*> documents = pTemplate->GetDocuments();
        for (CDocument* pDocument : documents)
            if (auto* pDoc = dynamic_cast<CTavolinDoc*>(pDocument))
                pDoc->SaveForSaveAll();
    }
}

void CTavolinApp::OnUpdateFileSaveAll(CCmdUI* pCmdUI) { pCmdUI->Enable(GetOpenDocumentCount() > 0); }

void CTavolinApp::OnToolsOptions()
{
    if (!m_pfnOptionsDialog || m_pfnOptionsDialog() != IDOK)
        return;
    CIniFile ini;
    m_bUserInch = ini.GetInt("Options", "UserInch") != 0 ? TRUE : FALSE;
    m_bPrintGrid = ini.GetInt("Options", "PrintGrid");
    // The views and rulers draw in the new unit; the documents are not rebuilt.
    for (const auto& pTemplate : GetDocTemplates())
        for (CDocument* pDocument : pTemplate->GetDocuments())
            pDocument->UpdateAllViews(nullptr, 0);
    CMainFrame* pFrame = CMainFrame::Get();
    if (pFrame == nullptr)
        return;
    pFrame->ShowToolBox(ini.GetInt("Options", "ShowToolBox"));
    pFrame->SetPaneText(ID_INDICATOR_UNIT, m_bUserInch == 1 ? "Unit: Inches" : "Unit: cm");
}
