/*
 * Makes documents and their frames from the runtime classes it was given and keeps the list of its
 * documents. CreateNewDocument enters the new document in m_docList; CreateNewFrame then hands it
 * to the frame, with the view class, in a CCreateContext. A document's place in the list and its
 * m_pDocTemplate pointer are set and cleared together, and documents still listed are deleted with
 * the template.
 */
#include "framework/doctemplate.h"

#include "framework/createcontext.h"
#include "framework/document.h"
#include "framework/framewnd.h"
#include "framework/runtimeclass.h"
#include "platform/codepage.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// The same file, as the file system names it.
bool SamePath(const QString& a, const QString& b)
{
    // An empty path names no file, so documents without a path never match each other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    // Canonical paths resolve symbolic links, but Qt gives an empty one for a missing file, hence
    // the absolute paths below.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, std::string strDocStrings, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_strDocStrings(std::move(strDocStrings)), m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    // The list is emptied and each back pointer cleared before the delete, so a dying document no
    // longer refers to this template.
    const std::vector<CDocument*> documents = m_docList;
    m_docList.clear();
    for (CDocument* pDoc : documents) {
        pDoc->m_pDocTemplate = nullptr;
        delete pDoc;
    }
}

// With "A\nB\nC", index 1 skips one break and gives "B"; index 3 finds no third break and answers
// FALSE with rString empty.
BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const
{
    rString.clear();
    size_t nStart = 0;
    for (int i = 0; i < int(index); ++i) {
        const size_t nBreak = m_strDocStrings.find('\n', nStart);
        if (nBreak == std::string::npos)
            return FALSE;
        nStart = nBreak + 1;
    }
    const size_t nEnd = m_strDocStrings.find('\n', nStart);
    rString = m_strDocStrings.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc == nullptr || std::find(m_docList.begin(), m_docList.end(), pDoc) != m_docList.end())
        return;
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    auto it = std::find(m_docList.begin(), m_docList.end(), pDoc);
    if (it == m_docList.end())
        return;
    m_docList.erase(it);
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr)
        return nullptr;
    std::unique_ptr<CObject> pObject = m_pDocClass->CreateObject();
    auto* pDoc = dynamic_cast<CDocument*>(pObject.get());
    if (pDoc == nullptr)
        return nullptr;
    // Ownership is given up only after the cast succeeded; an object of another class is destroyed
    // on return.
    pObject.release();
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (m_pFrameClass == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;

    std::unique_ptr<CObject> pObject = m_pFrameClass->CreateObject();
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject.get());
    if (pFrame == nullptr)
        return nullptr;
    pObject.release();
    // The context lives on this stack, so the frame may use it only during LoadFrame. On failure
    // pDoc stays in the list.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        pFrame->DestroyWindow();
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const QString& strPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    // An open document is looked for first, so it wins over any match by extension.
    for (CDocument* pDoc : m_docList)
        if (SamePath(pDoc->GetPathName(), strPathName)) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    std::string strFilterExt;
    // Every path ends with an empty string, so without the empty test a template lacking an
    // extension would claim all files as native.
    if (GetDocString(strFilterExt, filterExt) && !strFilterExt.empty() &&
        strPathName.endsWith(FromAnsi(strFilterExt), Qt::CaseInsensitive))
        return yesAttemptNative;
    return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified()
{
    const std::vector<CDocument*> documents = m_docList;
    // Stops at the first refusal; documents already saved stay saved.
    for (CDocument* pDoc : documents)
        if (!pDoc->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // A copy is walked because closing a document may take it out of m_docList through
    // RemoveDocument.
    const std::vector<CDocument*> documents = m_docList;
    for (CDocument* pDoc : documents)
        pDoc->OnCloseDocument();
}
