#pragma once
// What a print job or a print preview tells the view's printing operations: the pages, the page being
// drawn and the part of the page to draw on.

#include "platform/wintypes.h"

struct CPrintInfo {
    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    BOOL m_bPreview = FALSE;   // the job is a print preview
    BOOL m_bDirect = FALSE;    // printed without the print dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
    CRect m_rectDraw;          // the printable part of the page, in logical units
};
