#include "framework/document.h"

#include "framework/view.h"

#include <QFileInfo>
#include <algorithm>

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views outlive nothing they show: they forget the document rather than reach a deleted one.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
}

void CDocument::SetPathName(const QString& strPathName)
{
    m_strPathName = strPathName;
    SetTitle(QFileInfo(strPathName).fileName());
}

void CDocument::SetTitle(const QString& strTitle) { m_strTitle = strTitle; }

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* pView : m_viewList)
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}
