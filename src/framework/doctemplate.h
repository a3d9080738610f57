#pragma once
// A document template: the document, frame and view classes of one kind of document (through the run-time
// class registry), its strings, and the documents of that kind that are open.
//
// The template's strings are one text of seven fields separated by '\n', in this order: the window title,
// the document name (the base of the untitled names; empty for the plain "Untitled"), the name of the kind
// in the New dialog, the filter name of the file dialogs, the filter extension (".qlb"), the file type id
// and the file type name.
//
// The template owns its documents; a document leaves the list when it closes (CDocument::OnCloseDocument).

#include "framework/cmdtarget.h"
#include "platform/wintypes.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

struct CRuntimeClass;
class CDocument;
class CFrameWnd;
class CMenu;

class CDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    // How well a file suits the template (MatchDocType).
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    // The document, frame and view classes must be dynamically creatable and derive from CDocument,
    // CFrameWnd and CView.
    CDocTemplate(UINT nIDResource, std::string strDocStrings, const CRuntimeClass* pDocClass,
                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    // FALSE when the field is missing; the field may be empty.
    virtual BOOL GetDocString(std::string& rString, DocStringIndex index) const;

    const std::vector<CDocument*>& GetDocuments() const { return m_docList; }
    virtual void AddDocument(CDocument* pDoc);
    // Only removes it from the list; the caller deletes it.
    virtual void RemoveDocument(CDocument* pDoc);

    // A document of the template's class, already in the list; null when it cannot be made.
    virtual CDocument* CreateNewDocument();
    // A frame of the template's class showing the document with a view of the template's class (made
    // through the frame's OnCreateClient), not yet shown; null when it cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    // The first update of the frame's views, then the frame is shown and activated.
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // An empty path makes a new document (File New); otherwise the file is opened. Null, with the
    // framework's message, when that fails.
    virtual CDocument* OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible = TRUE) = 0;
    CDocument* OpenDocumentFile(std::nullptr_t, BOOL bMakeVisible = TRUE)
    {
        return OpenDocumentFile(QString(), bMakeVisible);
    }
    // The title of a new document.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual Confidence MatchDocType(const QString& strPathName, CDocument*& rpDocMatch);

    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT m_nIDResource;
    // The menu shown while a document of the template is active; the program provides it.
    CMenu* m_hMenuShared = nullptr;

protected:
    std::string m_strDocStrings;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docList;
};
