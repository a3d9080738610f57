#pragma once
// The framework's document: what one open file holds, the views that show it, its modified state, and its
// life from New or Open to the close of its last window.
//
// Life. A document template makes a document with its frame and views (CDocTemplate::OpenDocumentFile),
// keeps it in its list and owns it. OnCloseDocument closes every frame that shows the document, empties
// it and, with m_bAutoDelete (the default), deletes it: after OnCloseDocument the object is gone, and an
// override must do its own work before it calls the base. A document whose last view goes away (its last
// window closed) closes itself the same way. A document that no template holds (a test's own) is never
// deleted by the framework.
//
// Files. OnOpenDocument reads the file through Serialize in a loading CArchive; OnSaveDocument serialises
// the whole document into memory and then writes it with SaveFileContent (platform/savefile.h), which keeps
// the file's owner, group, mode and links, and leaves the previous file as it was when the write fails
// (the folder or the file cannot be written, the disk is full). Both report a failure with the framework's
// messages and answer FALSE. A derived class gives the file format by overriding Serialize.
//
// Commands. The document takes ID_FILE_CLOSE, ID_FILE_SAVE and ID_FILE_SAVE_AS. File Close asks whether to
// save (SaveModified) and closes the document through OnCloseDocument: it does not pass through the
// close handlers of the document's frames.

#include "framework/cmdtarget.h"
#include "platform/wintypes.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

using LPARAM = std::intptr_t;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    const QString& GetPathName() const { return m_strPathName; }
    // Sets the path and, as the framework does, the title to the file's name; the path joins the recent
    // files when bAddToMRU is set.
    virtual void SetPathName(const QString& strPathName, BOOL bAddToMRU = TRUE);
    const QString& GetTitle() const { return m_strTitle; }
    // The frames follow the new title.
    virtual void SetTitle(const QString& strTitle);

    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // A view came or went; without views left the document closes itself (see above).
    virtual void OnChangedViewList();
    // The captions of the document's frames.
    void UpdateFrameCounts();

    virtual void DeleteContents();
    // Empties the document for a new design: its contents go and it counts as unmodified.
    virtual BOOL OnNewDocument();
    // Empties the document and reads the file into it; FALSE, with a message, when that fails.
    virtual BOOL OnOpenDocument(const QString& strPathName);
    // Writes the document to the file; FALSE, with a message, when that fails (the file is then unchanged,
    // unless a write in place failed part-way).
    virtual BOOL OnSaveDocument(const QString& strPathName);
    // Closes every frame of the document, empties it and deletes it (see above).
    virtual void OnCloseDocument();

    // Asks whether a modified document is saved: Yes saves (FALSE when that fails or is cancelled), No
    // goes on without saving, Cancel answers FALSE. TRUE at once for an unmodified document.
    virtual BOOL SaveModified();
    // Whether the frame may close now: TRUE when another frame still shows the document, else SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // The frame is about to be destroyed.
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // Saves to strPathName, or asks for a name when it is empty (Save As); with bReplace the document takes
    // the new name.
    virtual BOOL DoSave(const QString& strPathName, BOOL bReplace = TRUE);
    // Saves to the document's own file, or asks for a name when it has none or the file cannot be written.
    virtual BOOL DoFileSave();
    // The message of a failed open or save; e is the exception that ended it, or null.
    virtual void ReportSaveLoadException(const QString& strPathName, const std::exception* e, BOOL bSaving,
                                         const std::string& strDefault);

    // Deleted by OnCloseDocument, and closed when its last view goes (see above). OnCloseDocument clears it
    // while it closes the frames, so that their views going away do not close the document again.
    BOOL m_bAutoDelete = TRUE;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

private:
    friend class CDocTemplate;
    QString m_strPathName;
    QString m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
    CDocTemplate* m_pDocTemplate = nullptr;
};
