#pragma once
// Dialog bar 133: whether the value shows under the symbol, the value, its increment from label to label
// and the quantity. The value box offers the value history, newest first, and "*From DataBase*", which
// takes the values from a column of a database table (dialog/fromdatabase.h).
//
// The document pushes its design in through SetBarcodeInfo; what the user changes goes into the active
// document at once, which is rebuilt. Only a user's actions start the handlers (a click, a choice from a
// list, an edit of a text), never the program's own pushes.

#include "framework/dialogbar.h"
#include "share/maskedit.h"

#include <memory>
#include <string>

class CEnComboBox;
class QComboBox;
namespace Ui {
class CBarCodeDlg;
}

class CBarCodeDlg : public CDialogBar {
    Q_OBJECT
public:
    CBarCodeDlg();
    ~CBarCodeDlg() override;

    static const CRuntimeClass classCBarCodeDlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Shows the document's values; the increment and quantity edits take the characters of their numbers.
    void SetBarcodeInfo(BOOL bShowMsg, const std::string& strMsgValue, int nBarCodeInc, int nQuanlity);
    // enable for every control; bAll TRUE also for those that imported values take over.
    void EnableControls(BOOL bEnable, BOOL bAll);
    // The barcode values do not come from a list (bEnable), or do.
    void EnableIncQuantity(BOOL bEnable);
    // The user-text-2 texts do not come from a list (bEnable), or do.
    void EnableQuantity(BOOL bEnable);

    void DDX_IncCombo(CDataExchange* pDX, int nIDC, int& value);
    void DDX_QuantityCombo(CDataExchange* pDX, int nIDC, int& value);

    // The fields into the active document's design, which is rebuilt; nothing without a document.
    void ApplyToDocument();

    // Read by the child frame when a document window closes, for the value history.
    std::string m_strMsgValue = "123456789";
    BOOL m_bShowMsg = TRUE;
    int m_nBarCodeInc = 0;
    int m_nQuanlity = 0;
    BOOL m_bBarCodeFromDB = FALSE;
    BOOL m_bUserField2FromDB = FALSE;
    CMaskEdit m_edtQuantity;
    CMaskEdit m_edtInc;
    QComboBox* m_cbValue = nullptr;
    CEnComboBox* m_cbQuantity = nullptr;

protected:
    void OnChangeBarcode();
    // The show-value check: its own change, whatever the values come from.
    void OnClickShowMsg();
    void OnSelchangeQuantity();
    void OnSelchangeValue();
    void OnSelchangeInc();

private:
    void UpdateEntries();

    std::unique_ptr<Ui::CBarCodeDlg> m_pUi;
    BOOL m_bEnabled = TRUE;
};
