#pragma once
// Dialog bar 135: user text 2 and its increment from label to label. The text box offers the
// user-field-2 history, newest first, and "*From DataBase*", which takes the texts from a column of a
// database table (dialog/fromdatabase.h). The document pushes in through SetUserField2; a choice or an
// edit goes into the active document at once.

#include "framework/dialogbar.h"
#include "share/maskedit.h"

#include <memory>
#include <string>

class QComboBox;
namespace Ui {
class CField2Dlg;
}

class CField2Dlg : public CDialogBar {
    Q_OBJECT
public:
    CField2Dlg();
    ~CField2Dlg() override;

    static const CRuntimeClass classCField2Dlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void SetUserField2(const std::string& strUserField2, int nUserField2Inc);
    // bEnable for every control; bAll TRUE also for the increment while the texts come from a list.
    void EnableControls(BOOL bEnable, BOOL bAll);
    // The texts do not come from a list (bEnable), or do.
    void EnableInc(BOOL bEnable);
    void DDX_IncCombo(CDataExchange* pDX, int nIDC, int& value);
    void ApplyToDocument();

    // Read by the child frame when a document window closes, for the user-field-2 history.
    std::string m_strUserField2;
    int m_nUserField2Inc = 0;
    BOOL m_bUserField2FromDB = FALSE;
    QComboBox* m_cbUserField2 = nullptr;
    QComboBox* m_cbInc = nullptr;
    CMaskEdit m_edtInc;

protected:
    void OnSelchangeUserField2();
    void OnEditupdateUserField2();
    void OnEditupdateInc();
    void OnSelchangeInc();

private:
    std::unique_ptr<Ui::CField2Dlg> m_pUi;
    BOOL m_bEnabled = TRUE;
};
