#pragma once
// The label document: one design (label settings and label stock), the value lists imported from a
// database, the zoom and rotation of its views, and one symbology object per label, made again from the
// design by every rebuild.

#include "barcode/barcode.h"
#include "framework/document.h"
#include "labelsettings.h"
#include "store/inifile.h" // kFromDataBase
#include "store/labelstock.h"

#include <memory>
#include <string>
#include <vector>

// The most labels one rebuild makes: a hand-edited file must not exhaust memory.
inline constexpr int kMaxLabels = 100000;

class CTavolinDoc : public CDocument {
public:
    CTavolinDoc();
    ~CTavolinDoc() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass classCTavolinDoc;

    // Validates the value, throws the old objects away, reloads the label stock and makes one object per
    // label; marks the document modified when asked.
    void CreateBarCodes(BOOL bSetModified);
    void UpdateBarsFromDoc();
    void UpdateStatusBar();
    void SyncValueSourceControls();
    BOOL IsValidValue(const std::string& strValue, int eSymbolType);
    BOOL AreValidValues(const std::vector<std::string>& values, int nCount, int eSymbolType);
    BOOL IsInCharset(const std::string& strValue, const std::string& strCharset);
    int GetSingleLabelIndex() const;
    void DeleteContents() override;

    // The five status-bar texts of the design as it stands: label stock, unit, angle, zoom, page.
    std::string LabelPaneText() const;
    std::string UnitPaneText() const;
    std::string AnglePaneText() const;
    std::string ZoomPaneText() const;
    std::string PagePaneText() const;

    CLabelStock m_LabelStock;
    std::vector<std::unique_ptr<CBarCode>> m_BarCodeList;
    CLabelSettings m_LabelSettings;
    float m_fZoomFactor = 1.0f;
    float m_fAngle = 0.0f;
    BOOL m_bBarCodeFromDB = FALSE;
    BOOL m_bUserField2FromDB = FALSE;
    std::vector<std::string> m_lstBarCodeValues;
    std::vector<std::string> m_lstUserField2Values;
    BOOL m_bVetoClose = FALSE;

private:
    // The values of labels 2, 3, ... (values[0] is the design value) against the rules of the symbology,
    // with the design value's length for the symbologies of a fixed number of digits; the first label
    // that fails is named in the refusal.
    BOOL IsValidNumbering(const std::vector<std::string>& values, int eSymbolType);
    void ShowRefusal(const std::string& strMessage, const char* pszCaption);
};
