#pragma once
// The empty corner where the two rulers meet.

#include "framework/view.h"

class CRulerCornerView : public CView {
    Q_OBJECT
public:
    CRulerCornerView();
    ~CRulerCornerView() override;

    static const CRuntimeClass classCRulerCornerView;
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    // Gives the keyboard back to the sheet view.
    void OnSetFocus(CWnd* pOldWnd) override;
};
