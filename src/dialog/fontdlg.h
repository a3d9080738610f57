#pragma once
// Dialog bar 136: the face and point size of the label texts, bold, italic and underline, and the
// alignment of symbol and texts in the label (left or centred). The document pushes in through
// SetFontInfo; a choice or a click goes into the active document at once. A size typed into the size box
// takes effect with the next change made in the bar.

#include "framework/dialogbar.h"
#include "platform/dc.h"

#include <QPixmap>

#include <memory>
#include <string>

class CFontComboBox;
class QComboBox;
namespace Ui {
class CFontDlg;
}

class CFontDlg : public CDialogBar {
    Q_OBJECT
public:
    CFontDlg();
    ~CFontDlg() override;

    static const CRuntimeClass classCFontDlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void SetFontInfo(const std::string& strFaceName, int nFontSize, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                     int eAlign);
    void EnableControls(BOOL bEnable);
    void ApplyToDocument();

    void DDX_Align(CDataExchange* pDX, int& value);
    void DDX_FontFaceSize(CDataExchange* pDX);
    // A button's check state (0, 1, 2); no exchange of the bar uses it.
    void DDX_ButtonCheck(CDataExchange* pDX, int nIDC, int& value);

    CFontComboBox* m_cbFontFace = nullptr;
    QComboBox* m_cbFontSize = nullptr;
    int m_nFontSize = 0;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    // Centred until the document says otherwise, as a new design is.
    int m_eAlign = 1;
    std::string m_strFaceName = "Arial";
    // The faces of the B, I and U buttons: Arial at 10 points.
    std::unique_ptr<CFont> m_pFontBold;
    std::unique_ptr<CFont> m_pFontItalic;
    std::unique_ptr<CFont> m_pFontUnderline;
    QPixmap m_bmpAlignLeft;
    QPixmap m_bmpAlignCenter;

protected:
    void OnClickStyle();
    void OnSelchangeFontSize();
    void OnSelchangeFontFace();

private:
    std::unique_ptr<Ui::CFontDlg> m_pUi;
};
