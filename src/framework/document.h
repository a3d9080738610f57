#pragma once
// The framework's document: what one open file holds, the views that show it, and its modified state.

#include "framework/object.h"
#include "platform/wintypes.h"

#include <QString>
#include <cstdint>
#include <vector>

class CView;

using LPARAM = std::intptr_t;

class CDocument : public CObject {
public:
    CDocument();
    ~CDocument() override;

    const QString& GetPathName() const { return m_strPathName; }
    // Sets the path and, as the framework does, the title to the file's name.
    virtual void SetPathName(const QString& strPathName);
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& strTitle);

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual void DeleteContents();
    // Empties the document for a new design: its contents go and it counts as unmodified.
    virtual BOOL OnNewDocument();

private:
    QString m_strPathName;
    QString m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
};
