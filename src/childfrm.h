#pragma once
// A document window: a child frame of the main frame that opens maximised, whose client window is the
// ruler splitter with the corner, the two rulers and the sheet view. Its close box also adds the texts of its
// document's design to the settings file's value histories.

#include "framework/mdichildwnd.h"
#include "rulerinfo.h"
#include "rulersplitter.h"

class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CChildFrame();
    ~CChildFrame() override;

    static const CRuntimeClass classCChildFrame;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Every document window opens maximised.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The document's value-entry controls follow it, then the frame shows.
    void ActivateFrame(int nCmdShow = -1) override;
    // The ruler splitter; a plain sheet view without rulers when the splitter cannot be made.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The close box, the window menu's Close and Ctrl+F4 (not File Close, not the end of the program).
    void OnClose() override;
    // Every route that closes a document window ends here; after the last one the bars show no design.
    void DestroyWindow() override;

    void ShowRulers(BOOL bShow);
    void UpdateRulersInfo(RulerInfo stRulerInfo);

    CRulerSplitter m_wndSplitter;
};
