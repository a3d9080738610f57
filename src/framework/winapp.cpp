/*
 * Runs the program around one current application object, which owns the document templates and
 * reaches the settings and the recent-file list. AfxWinMain calls InitInstance, then Run or, on a
 * refusal, ExitInstance, with m_nExitCode carrying the result between them. File commands end in
 * OpenDocumentFile, which lets the templates compete for the file name. Settings need
 * SetRegistryKey first: without a key, reads give the default and writes fail, so it belongs
 * before LoadStdProfileSettings.
 */
#include "framework/winapp.h"

#include "framework/commandlineinfo.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/framewnd.h"
#include "framework/mdichildwnd.h"
#include "framework/mdiframewnd.h"
#include "framework/recentfilelist.h"
#include "framework/view.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QPixmap>
#include <QSettings>

#include <map>
#include <memory>

namespace {
// A static inside the function exists from the first call on, so an application object that is
// itself a global can register whatever the order of initialisation. The reference lets callers
// assign to it.
CWinApp*& CurrentApp()
{
    static CWinApp* pApp = nullptr;
    return pApp;
}
} // namespace

CWinApp* AfxGetApp() { return CurrentApp(); }

// Remembers the object that was current before, so that the destructor can put it back. A null
// name leaves m_pszAppName empty.
CWinApp::CWinApp(const char* lpszAppName) : m_pPrevious(CurrentApp())
{
    if (lpszAppName != nullptr)
        m_pszAppName = lpszAppName;
    CurrentApp() = this;
    AddCommand(ID_FILE_NEW, &CWinApp::OnFileNew);
    AddCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen);
    AddCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
    AddCommandRangeEx(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile);
    AddUpdateHandlerRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CWinApp::OnUpdateRecentFileMenu);
    AddCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup);
}

CWinApp::~CWinApp()
{
    // Documents first: their views may still hold them.
    m_templateList.clear();
    // Only the current object hands back to its predecessor; destroying an older one leaves the
    // newer one in place.
    if (CurrentApp() == this)
        CurrentApp() = m_pPrevious;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    // Replaces any exit code set earlier with the one the loop was left with.
    m_nExitCode = QCoreApplication::exec();
    // Windows destroyed while the loop ended go before the program does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_nExitCode; }

// Only the first pass of an idle period (lCount 0) does work, and FALSE asks for no more. A frame
// already being destroyed is not updated.
BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0)
        if (CFrameWnd* pFrame = GetMainFrame(); pFrame != nullptr && !pFrame->IsDestroyed())
            pFrame->OnIdleUpdateCmdUI();
    return FALSE;
}

// Null when the main window is gone, which the QPointer notices by itself, and also when it is not
// a CFrameWnd.
CFrameWnd* CWinApp::GetMainFrame() const { return dynamic_cast<CFrameWnd*>(m_pMainWnd.data()); }

// A null template is dropped here, which is why the loops over the list use its entries without a
// check.
void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    if (pTemplate)
        m_templateList.push_back(std::move(pTemplate));
}

int CWinApp::GetOpenDocumentCount() const
{
    int nCount = 0;
    for (const auto& pTemplate : m_templateList)
        nCount += int(pTemplate->GetDocuments().size());
    return nCount;
}

// Asks the templates in the order they were added how well they match the name, keeps the best
// answer, and either activates the document that is already open or lets the winner open the file.
CDocument* CWinApp::OpenDocumentFile(const QString& strFileName)
{
    if (m_templateList.empty() || strFileName.isEmpty())
        return nullptr;
    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* pOpenDocument = nullptr;
    for (const auto& pTemplate : m_templateList) {
        CDocument* pMatch = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(strFileName, pMatch);
        // Strictly greater, so on equal answers the template added earlier wins.
        if (match > bestMatch) {
            bestMatch = match;
            pBest = pTemplate.get();
            pOpenDocument = pMatch;
        }
        // A document that is already open settles the matter, so the templates after it are not
        // asked.
        if (match == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (bestMatch == CDocTemplate::yesAlreadyOpen && pOpenDocument != nullptr) {
        // The window that shows the file comes to the front.
        for (CView* pView : pOpenDocument->GetViews())
            if (CFrameWnd* pFrame = pView->GetParentFrame()) {
                pFrame->ActivateFrame(-1);
                break;
            }
        return pOpenDocument;
    }
    // No template answered above noAttempt, so the first one tries.
    if (pBest == nullptr)
        pBest = m_templateList.front().get();
    return pBest->OpenDocumentFile(strFileName);
}

// Stops at the first template that refuses; what earlier templates saved stays saved.
BOOL CWinApp::SaveAllModified()
{
    for (const auto& pTemplate : m_templateList)
        if (!pTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const auto& pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(QString&, const std::string&, BOOL, CDocTemplate*) { return FALSE; }

// Does nothing until LoadStdProfileSettings has made a list.
void CWinApp::AddToRecentFileList(const QString& strPathName)
{
    if (!m_pRecentFileList)
        return;
    m_pRecentFileList->Add(strPathName);
    // Written at once: a program that ends without ExitInstance keeps what it opened.
    m_pRecentFileList->WriteList();
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey)
{
    // A null key counts as an empty one, which turns the settings off. The program's name is
    // copied at this moment, so a later change of m_pszAppName does not move the settings.
    m_pszRegistryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_pszProfileName = m_pszAppName;
}

namespace {

// QSettings takes the slash as a group separator: section "Recent File List" and entry "File1"
// become "Recent File List/File1".
QString ProfileKey(const std::string& strSection, const std::string& strEntry)
{
    return FromAnsi(strSection) + u'/' + FromAnsi(strEntry);
}

} // namespace

QString CWinApp::GetProfileString(const std::string& strSection, const std::string& strEntry,
                                  const QString& strDefault) const
{
    if (m_pszRegistryKey.empty())
        return strDefault;
    const QSettings settings(FromAnsi(m_pszRegistryKey), FromAnsi(m_pszProfileName));
    return settings.value(ProfileKey(strSection, strEntry), strDefault).toString();
}

BOOL CWinApp::WriteProfileString(const std::string& strSection, const std::string& strEntry, const QString& strValue)
{
    if (m_pszRegistryKey.empty())
        return FALSE;
    QSettings settings(FromAnsi(m_pszRegistryKey), FromAnsi(m_pszProfileName));
    // After a removal, GetProfileString answers with its caller's default, so an empty string
    // cannot be told from a missing entry.
    if (strValue.isEmpty())
        settings.remove(ProfileKey(strSection, strEntry));
    else
        settings.setValue(ProfileKey(strSection, strEntry), strValue);
    // QSettings may put off its writing; without sync, status could not yet report a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    rCmdInfo.ParseArguments(arguments);
}

// Usually called from InitInstance, whose answer can follow this one. On a FALSE that leaves
// m_nExitCode alone, such as a file to print that does not open, the 1 set by AfxWinMain remains
// the exit code.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command route goes first, so that another handler of ID_FILE_NEW can take it;
        // OnFileNew is called directly only when nobody did. Success is judged by whether a main
        // window exists afterwards.
        if (!OnCmdMsg(ID_FILE_NEW, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printed without showing the program, which then ends.
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr) {
            // Set just for the length of the print command, so code running inside it can read the
            // command line; rCmdInfo belongs to the caller.
            m_pCmdInfo = &rCmdInfo;
            if (CFrameWnd* pFrame = GetMainFrame())
                pFrame->OnCommand(ID_FILE_PRINT_DIRECT);
            m_pCmdInfo = nullptr;
            m_nExitCode = 0;
        }
        return FALSE;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::AppRegister:
        // The file types are made known by the installation (its desktop entry and MIME type).
        if (!rCmdInfo.m_bRunEmbedded)
            m_nExitCode = 0;
        return rCmdInfo.m_bRunEmbedded;
    case CCommandLineInfo::AppUnregister:
        m_nExitCode = 0;
        return FALSE;
    }
    return TRUE;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // The old list goes first, so a call with 0 also takes away a list made earlier.
    m_pRecentFileList.reset();
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FIRST, "Recent File List", "File%d", int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

// TRUE means that the command was handled, not that the file opened. FALSE is kept for a missing
// list or an index outside it.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    const int nIndex = int(nID - ID_FILE_MRU_FIRST);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount())
        return FALSE;
    // A copy, because opening the file can reorder the list and the index may then name another
    // entry.
    const QString strPath = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(strPath) == nullptr) {
        // The list may have changed while the open showed its message: the entry goes by its path.
        for (int i = 0; i < m_pRecentFileList->GetCount(); ++i)
            if ((*m_pRecentFileList)[i] == strPath) {
                m_pRecentFileList->Remove(i);
                break;
            }
        m_pRecentFileList->WriteList();
    }
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnFileNew()
{
    if (m_templateList.empty())
        return;
    m_templateList.front()->OpenDocumentFile(nullptr);
}

// The framework's own DoPromptFileName refuses, so this does nothing until a program overrides it.
void CWinApp::OnFileOpen()
{
    QString strFileName;
    if (!DoPromptFileName(strFileName, "Open", TRUE, nullptr))
        return;
    OpenDocumentFile(strFileName);
}

void CWinApp::OnAppExit()
{
    // As the main window's close box: every document is asked about first.
    if (QWidget* pMain = m_pMainWnd.data())
        pMain->close();
}

// Cursors are made on first request and kept in a static map, so the pointer stays valid and must
// not be deleted by the caller. An unknown id gets an arrow under its own entry.
const QCursor* CWinApp::LoadStandardCursor(UINT nIDCursor)
{
    static std::map<UINT, std::unique_ptr<QCursor>> cursors;
    std::unique_ptr<QCursor>& pCursor = cursors[nIDCursor];
    if (!pCursor) {
        Qt::CursorShape shape = Qt::ArrowCursor;
        switch (nIDCursor) {
        case IDC_IBEAM: shape = Qt::IBeamCursor; break;
        case IDC_WAIT: shape = Qt::WaitCursor; break;
        case IDC_CROSS: shape = Qt::CrossCursor; break;
        case IDC_SIZEALL: shape = Qt::SizeAllCursor; break;
        default: break;
        }
        pCursor = std::make_unique<QCursor>(shape);
    }
    return pCursor.get();
}

const QCursor* CWinApp::LoadCursor(UINT nIDResource)
{
    static std::map<UINT, std::unique_ptr<QCursor>> cursors;
    std::unique_ptr<QCursor>& pCursor = cursors[nIDResource];
    if (!pCursor) {
        QPixmap picture(QStringLiteral(":/CURSOR/") + QString::number(nIDResource));
        // The empty entry stays in the map, so a later call with this id tries to load the picture
        // again.
        if (picture.isNull())
            return nullptr;
        pCursor = std::make_unique<QCursor>(picture, 0, 0);
    }
    return pCursor.get();
}

// Returns -1 when no application object has been constructed; otherwise the exit code is what
// ExitInstance answers on either path.
int AfxWinMain()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    // A program that ends in InitInstance ends with what ExitInstance answers: a failure unless the start
    // says it did what it was asked; the windows it made go first.
    pApp->m_nExitCode = 1;
    if (!pApp->InitInstance()) {
        if (CFrameWnd* pFrame = pApp->GetMainFrame())
            pFrame->DestroyWindow();
        // The message loop never ran on this path, so windows waiting for deferred deletion have
        // to be released by hand before ExitInstance.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pApp->ExitInstance();
    }
    pApp->m_nExitCode = 0;
    return pApp->Run();
}
