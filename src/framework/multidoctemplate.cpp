/*
 * Opens or creates a document in a frame of its own. OpenDocumentFile makes the document, then the
 * frame, then fills the document, and shows the frame last. A step that fails undoes the earlier
 * ones and returns null.
 */
#include "framework/multidoctemplate.h"

#include "framework/document.h"
#include "framework/framewnd.h"
#include "framework/messagebox.h"
#include "platform/codepage.h"
#include "platform/shell.h"

#include <algorithm>

void CMultiDocTemplate::Discard(CFrameWnd* pFrame, CDocument* pDocument)
{
    // The views go with the frame, and the document with its last view; a document without views is
    // closed here.
    pFrame->DestroyWindow();
    // The document may already be deleted here, so its pointer is only compared with the list
    // before use.
    if (std::find(m_docList.begin(), m_docList.end(), pDocument) != m_docList.end())
        pDocument->OnCloseDocument();
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == nullptr) {
        AfxMessageBox("Failed to create empty document.");
        return nullptr;
    }
    // The frame's views come and may go again while it is made: the document must outlive that.
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr) {
        AfxMessageBox("Failed to create empty document.");
        // Taken off the template's list before the delete, so that no dangling pointer stays
        // there.
        RemoveDocument(pDocument);
        delete pDocument;
        return nullptr;
    }

    if (strPathName.isEmpty()) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            Discard(pFrame, pDocument);
            return nullptr;
        }
        // Counted only after success, so a refused document uses up no number.
        m_nUntitledCount++;
    } else {
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(strPathName)) {
            Discard(pFrame, pDocument);
            return nullptr;
        }
        pDocument->SetPathName(strPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    std::string strDocName;
    // With the document name "Sheet" and two untitled documents made, the title is "Sheet3".
    if (GetDocString(strDocName, docName) && !strDocName.empty())
        strDocName += std::to_string(m_nUntitledCount + 1);
    else
        strDocName = "Untitled";
    pDocument->SetTitle(FromAnsi(strDocName));
}
