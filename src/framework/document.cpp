/*
 * Carries a document through its life: emptied or read from a file, shown in views, saved, and
 * closed with its frames. Both save commands end in DoSave, which settles the name and then calls
 * OnSaveDocument. The view list and each view's m_pDocument are two halves of one link, so
 * AddView, RemoveView and the destructor change them together. When the list runs empty the
 * document may close and delete itself, so a caller that removes a view must not use the document
 * afterwards unless it has cleared m_bAutoDelete first.
 */
#include "framework/document.h"

#include "framework/archive.h"
#include "framework/doctemplate.h"
#include "framework/framewnd.h"
#include "framework/messagebox.h"
#include "framework/view.h"
#include "framework/winapp.h"
#include "platform/codepage.h"
#include "platform/fileattributes.h"
#include "platform/savefile.h"
#include "platform/shell.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QBuffer>
#include <algorithm>
#include <array>
#include <set>

namespace {

QString FileTitle(const QString& strPathName) { return QFileInfo(strPathName).fileName(); }

} // namespace

CDocument::CDocument()
{
    AddCommand(ID_FILE_CLOSE, &CDocument::OnFileClose);
    AddCommand(ID_FILE_SAVE, &CDocument::OnFileSave);
    AddCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

CDocument::~CDocument()
{
    // Views outlive nothing they show: they forget the document rather than reach a deleted one.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    // Covers a document deleted directly; OnCloseDocument takes it off the template's list itself
    // before it deletes.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetPathName(const QString& strPathName, BOOL bAddToMRU)
{
    m_strPathName = strPathName;
    // The title keeps the extension: "/work/a.qlb" gives "a.qlb". SetTitle also brings the
    // captions up to date, so a new path needs no further call.
    SetTitle(QFileInfo(strPathName).fileName());
    if (bAddToMRU)
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // A split frame holds several views of the document; the set makes its caption update once,
    // not once per pane.
    std::set<CFrameWnd*> frames;
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame(); pFrame != nullptr && frames.insert(pFrame).second)
            pFrame->OnUpdateFrameTitle(TRUE);
}

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    // A view shows one document at a time. Leaving the old one may close and delete it, if this
    // was its last view, so it is not used again here.
    if (pView->m_pDocument != nullptr && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    // A view that is not in the list is ignored, so a frame's DestroyWindow and OnCloseDocument
    // may both try to remove the same view.
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    // May close and delete the document: nothing of it is touched after this.
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // All three conditions are needed: a document without a template, or one whose m_bAutoDelete
    // is off, stays open with no views and can take new ones.
    if (m_viewList.empty() && m_bAutoDelete && m_pDocTemplate != nullptr) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view's update may make or destroy views; walk a copy. A rebuild updates the views after every
    // label, so the copy of the usual few views stays off the heap.
    auto update = [&](CView* const* ppViews, size_t nViews) {
        // The copy fixes which views are visited, and the search in the live list drops those that
        // have gone since. With views A, B and C, if A's update destroys B, B's pointer is only
        // compared, never followed, and C is still updated. A view added meanwhile waits for the
        // next call.
        for (size_t i = 0; i < nViews; ++i)
            if (ppViews[i] != pSender && std::find(m_viewList.begin(), m_viewList.end(), ppViews[i]) != m_viewList.end())
                ppViews[i]->OnUpdate(pSender, lHint, pHint);
    };
    constexpr size_t kFewViews = 8;
    if (m_viewList.size() <= kFewViews) {
        std::array<CView*, kFewViews> views{};
        std::copy(m_viewList.begin(), m_viewList.end(), views.begin());
        // The real count goes along with the array: with three views the other five slots are null
        // and must not be visited.
        update(views.data(), m_viewList.size());
    } else {
        const std::vector<CView*> views = m_viewList;
        update(views.data(), views.size());
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // Cleared after the contents go, so that an override of DeleteContents that marks the document
    // modified does not leave a new one dirty.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const QString& strPathName)
{
    // The file is opened before anything is emptied: one that cannot be opened leaves the present
    // contents and flag alone. Past this point the old contents are lost, even when reading fails.
    QFile file(strPathName);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportSaveLoadException(strPathName, nullptr, FALSE, "Failed to open document.");
        return FALSE;
    }
    DeleteContents();
    // Dirty while it is read: a read that fails leaves no clean-looking half document.
    SetModifiedFlag(TRUE);
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        ar.Close();
    } catch (const std::exception& e) {
        ReportSaveLoadException(strPathName, &e, FALSE, "Failed to open document.");
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const QString& strPathName)
{
    // A read-only file is never written, as Windows refuses it to every user; a new file put in its place
    // would replace it (and its attribute) wherever the folder is writable, even for root.
    if (IsReadOnlyFile(strPathName)) {
        AfxMessageBox(QStringLiteral("Access to %1 was denied.").arg(strPathName), MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The whole document first: a design that cannot be written leaves the file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        CArchive ar(&buffer, CArchive::store);
        Serialize(ar);
        ar.Close();
    } catch (const std::exception& e) {
        ReportSaveLoadException(strPathName, &e, TRUE, "Failed to save document.");
        return FALSE;
    }
    switch (SaveFileContent(strPathName, buffer.data())) {
    case SaveFileResult::saved: break;
    case SaveFileResult::accessDenied:
        AfxMessageBox(QStringLiteral("Access to %1 was denied.").arg(strPathName), MB_ICONEXCLAMATION);
        return FALSE;
    case SaveFileResult::diskFull:
        AfxMessageBox(QStringLiteral("Disk full while accessing %1.").arg(strPathName), MB_ICONEXCLAMATION);
        return FALSE;
    case SaveFileResult::failed:
        ReportSaveLoadException(strPathName, nullptr, TRUE, "Failed to save document.");
        return FALSE;
    }
    // Reached only when the file was written; every other result returned above, so after a failed
    // save the document still counts as modified and SaveModified asks again.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const QString& strPathName, const std::exception* e, BOOL bSaving,
                                        const std::string& strDefault)
{
    // File names in the messages as they are, whatever Windows-1252 can hold.
    QString strMessage = FromAnsi(strDefault);
    // A null e makes the cast null as well and falls to the last branch, which is for a file that
    // could not be opened because it does not exist. Any other exception, and a null e while
    // saving, keeps strDefault.
    if (auto* pArchiveError = dynamic_cast<const CArchiveException*>(e)) {
        switch (pArchiveError->m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            strMessage = QStringLiteral("Unexpected file format.");
            break;
        case CArchiveException::genericException:
            strMessage = (bSaving ? QStringLiteral("An unexpected error occurred while writing %1.")
                                  : QStringLiteral("An unexpected error occurred while reading %1."))
                             .arg(FileTitle(strPathName));
            break;
        default:
            break;
        }
    } else if (e == nullptr && !bSaving && !QFileInfo::exists(strPathName)) {
        strMessage = strPathName + QStringLiteral("\nCannot find this file.\nPlease verify that the correct path and "
                                                  "file name are given.");
    }
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    // Closing the frames takes their views away; that must not close the document a second time.
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Starts from the front each time, because closing one frame can take several views out of the
    // list. Each turn removes at least the front view, so the loop ends.
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame == nullptr || pFrame->IsDestroyed()) {
            RemoveView(pView);
            continue;
        }
        PreCloseFrame(pFrame);
        pFrame->DestroyWindow();
        // A frame that kept the view for some reason does not hold the document back.
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    // Tested after the flag is restored, since it was FALSE during the loop. With it off, the
    // document survives here, empty and without views. The delete comes last because no member may
    // be used after it.
    if (m_bAutoDelete && m_pDocTemplate != nullptr) {
        m_pDocTemplate->RemoveDocument(this);
        delete this;
    }
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    QString strName = m_strPathName.isEmpty() ? m_strTitle : FileTitle(m_strPathName);
    if (strName.isEmpty())
        strName = QStringLiteral("Untitled");
    switch (AfxMessageBox(QStringLiteral("Save changes to %1?").arg(strName), MB_YESNOCANCEL)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Two panes of the same frame do not count as another frame, and a view without a frame is
    // passed over. Only the last frame leads to the question about saving.
    for (CView* pView : m_viewList)
        if (CFrameWnd* pViewFrame = pView->GetParentFrame(); pViewFrame != nullptr && pViewFrame != pFrame)
            return TRUE;
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(const QString& strPathName, BOOL bReplace)
{
    QString strNewName = strPathName;
    if (strNewName.isEmpty()) {
        strNewName = m_strPathName;
        if (bReplace && strNewName.isEmpty()) {
            // The title, without what a path would read as folders, with the template's extension.
            strNewName = m_strTitle;
            // Cuts at the first colon or slash: "Rev A/B" becomes "Rev A", and with the extension
            // ".qlb" the proposed name is "Rev A.qlb". A title that already ends in ".QLB" gets no
            // second extension.
            const qsizetype nBad = strNewName.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
            if (nBad >= 0)
                strNewName.truncate(nBad);
            std::string strExt;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(strExt, CDocTemplate::filterExt) &&
                !strExt.empty() && !strNewName.endsWith(FromAnsi(strExt), Qt::CaseInsensitive))
                strNewName += FromAnsi(strExt);
        }
        // The proposed name goes in through strNewName, which then holds the name to save to.
        // Without an application there is nobody to ask, so the save fails.
        CWinApp* pApp = AfxGetApp();
        if (pApp == nullptr || !pApp->DoPromptFileName(strNewName, bReplace ? "Save As" : "Save Copy As", FALSE,
                                                       m_pDocTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    if (!OnSaveDocument(strNewName))
        return FALSE;
    // Only after the write succeeded: a failed Save As leaves the document with its old path and
    // title.
    if (bReplace)
        SetPathName(strNewName);
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    const QFileInfo info(m_strPathName);
    // A file that has vanished or cannot be written is treated like a missing name. DoSave then
    // proposes the present path in its dialog, so the user can choose another place instead of
    // meeting an error.
    if (m_strPathName.isEmpty() || !info.exists() || !info.isWritable() || IsReadOnlyFile(m_strPathName))
        return DoSave(QString());
    return DoSave(m_strPathName);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(QString()); }
