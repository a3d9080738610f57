/*
 * A pane that paints nothing and hands on the keyboard focus it receives, with a runtime class
 * registered at static initialisation.
 */
#include "rulercornerview.h"

#include "rulerview.h"

const CRuntimeClass CRulerCornerView::classCRulerCornerView = {"CRulerCornerView", 0xFFFF,
                                                               &CreateObjectOf<CRulerCornerView>};

namespace {
const AFX_CLASSINIT s_initCRulerCornerView(&CRulerCornerView::classCRulerCornerView);
}

CRulerCornerView::CRulerCornerView() = default;

CRulerCornerView::~CRulerCornerView() = default;

const CRuntimeClass* CRulerCornerView::GetRuntimeClass() const { return &classCRulerCornerView; }

BOOL CRulerCornerView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class already chosen by the caller is kept; the default must be in place before the base
    // class reads the structure.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = CRulerView::RulerWindowClass();
    return CView::PreCreateWindow(cs);
}

void CRulerCornerView::OnDraw(CDC*) {}

void CRulerCornerView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    CRulerView::GiveFocusToSheet(this);
}
