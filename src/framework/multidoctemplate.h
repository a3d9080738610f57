#pragma once
// The template of a multiple-document program: every document gets a child frame of its own in the main
// frame, and new documents are named "Untitled" (or the document name followed by a number).

#include "framework/doctemplate.h"

class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    using CDocTemplate::OpenDocumentFile;

    // The document is made, then its frame; a new one is initialised by OnNewDocument, a file is read by
    // OnOpenDocument; the frame is shown when that succeeded and destroyed, with the document, when not.
    CDocument* OpenDocumentFile(const QString& strPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    // How many untitled documents have been made (the number of the next one's name, when it has one).
    UINT m_nUntitledCount = 0;

private:
    void Discard(CFrameWnd* pFrame, CDocument* pDocument);
};
