#pragma once
// Dialog bar 134: user text 1, with the user-field-1 history newest first. The document pushes the text
// in through SetUserField1; a choice or an edit goes into the active document at once.

#include "framework/dialogbar.h"

#include <memory>
#include <string>

class QComboBox;
namespace Ui {
class CField1Dlg;
}

class CField1Dlg : public CDialogBar {
    Q_OBJECT
public:
    CField1Dlg();
    ~CField1Dlg() override;

    static const CRuntimeClass classCField1Dlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void SetUserField1(const std::string& strUserField1);
    void EnableControls(BOOL bEnable);
    void ApplyToDocument();

    // Read by the child frame when a document window closes, for the user-field-1 history.
    std::string m_strUserField1;
    QComboBox* m_cbUserField1 = nullptr;

protected:
    void OnSelchangeUserField1();
    void OnEditupdateUserField1();

private:
    std::unique_ptr<Ui::CField1Dlg> m_pUi;
};
