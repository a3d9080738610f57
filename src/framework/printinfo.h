#pragma once
// What a print job or a print preview tells the view's printing operations: the pages, the page being
// drawn, the part of the page to draw on, and the print dialog whose printer the job prints on.

#include "framework/printdialog.h"
#include "platform/wintypes.h"

#include <algorithm>
#include <memory>

struct CPrintInfo {
    // The job's dialog starts with every page, copies in the printer's settings and no selection.
    CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {}

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; m_pPD->m_pd.nMinPage = WORD(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; m_pPD->m_pd.nMaxPage = WORD(std::min<UINT>(nMaxPage, 0xFFFF)); }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages the job prints: the dialog's range when one was typed, else all of them.
    UINT GetFromPage() const { return m_pPD->PrintRange() ? UINT(m_pPD->GetFromPage()) : m_nMinPage; }
    UINT GetToPage() const { return m_pPD->PrintRange() ? UINT(m_pPD->GetToPage()) : m_nMaxPage; }

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bPreview = FALSE;   // the job is a print preview
    BOOL m_bDirect = FALSE;    // printed without the print dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
    CRect m_rectDraw;          // the printable part of the page, in logical units
};
