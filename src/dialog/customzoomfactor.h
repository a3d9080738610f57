#pragma once
// Asks for a zoom factor in percent for the Custom zoom command. The caller sets m_fZoom before the
// dialog runs and reads it afterwards; an unusable entry gives a factor that the caller ignores.

#include "framework/dialog.h"
#include "platform/wintypes.h"
#include "share/maskedit.h"

#include <memory>

namespace Ui {
class CCustomZoomFactor;
}

class CCustomZoomFactor : public CDialog {
    Q_OBJECT

public:
    explicit CCustomZoomFactor(QWidget* pParent = nullptr);
    ~CCustomZoomFactor() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCCustomZoomFactor;

    void DoDataExchange(CDataExchange* pDX) override;
    // The window became active: its whole text is selected and the edit has the focus, so typing replaces
    // the factor shown.
    void OnActivate();

    CMaskEdit m_edtZoom;
    float m_fZoom = 1.0f;

protected:
    void DDX_ZoomPercent(CDataExchange* pDX);
    bool event(QEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CCustomZoomFactor> m_pUi;
};
