#pragma once
// The Options dialog: section "Options" of the settings file (unit, the font of new documents, tool box
// or dialog bars, grid printing, the question before a label stock is deleted, the printer adjustment and
// the PDF417 settings). OK writes every key and sets the application's adjustment and PDF417 options;
// the Options command applies the rest.

#include "framework/dialog.h"
#include "platform/wintypes.h"
#include "share/maskedit.h"

#include <memory>
#include <string>

class CFontComboBox;
class QAbstractButton;
class QComboBox;

namespace Ui {
class COptions;
}

class COptions : public CDialog {
    Q_OBJECT

public:
    explicit COptions(QWidget* pParent = nullptr);
    ~COptions() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCOptions;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnDefault();
    void OnRadioInches();
    void OnRadioCentimeters();

    // Controls, attached by the data exchange.
    QAbstractButton* m_btnInches = nullptr;
    QAbstractButton* m_btnCentimeters = nullptr;
    QAbstractButton* m_btnShowToolBox = nullptr;
    QAbstractButton* m_btnShowRebar = nullptr;
    CFontComboBox* m_cbFontFace = nullptr;
    QComboBox* m_cbFontSize = nullptr;
    QAbstractButton* m_chkBold = nullptr;
    QAbstractButton* m_chkItalic = nullptr;
    QAbstractButton* m_chkUnderline = nullptr;
    QAbstractButton* m_chkPrintGrid = nullptr;
    QAbstractButton* m_chkCheckDel = nullptr;
    CMaskEdit m_edtAdjustX;
    CMaskEdit m_edtAdjustY;
    QComboBox* m_cbErrorLevel = nullptr;
    CMaskEdit m_edtCols;

    int m_nFontSize = 0;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bUserInch = FALSE;
    BOOL m_bShowToolBox = FALSE;
    BOOL m_bPrintGrid = FALSE;
    BOOL m_bCheckDel = FALSE;
    std::string m_strFaceName = "Arial";
    float m_fAdjustX = 0;
    float m_fAdjustY = 0;
    int m_nPdf417ErrorLevel = 0;
    int m_nPdf417Cols = 0;

protected:
    void DDX_Radios(CDataExchange* pDX);
    void DDX_FontFaceSize(CDataExchange* pDX);
    void DDX_ErrorLevel(CDataExchange* pDX);
    // Converts the adjustments shown when a unit radio changes the unit.
    void UpdateAdjustmentUnit();

private:
    void ShowUnitLabels(BOOL bInch);
    void ShowAdjustments();
    // Writes every key; FALSE when the settings file took not all of them.
    BOOL WriteOptions();

    std::unique_ptr<Ui::COptions> m_pUi;
};
