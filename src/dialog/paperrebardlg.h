#pragma once
// Dialog bar 132: the label stock (every stock of the label-stock database, as brand, a hyphen and label
// number) and the symbology of the labels. The document pushes in through SetPaperType; a choice goes
// into the active document at once. The lists are made when the bar is created: label stocks added or
// deleted later appear at the next start.

#include "framework/dialogbar.h"
#include "store/paperdatabase.h"

#include <memory>

class QComboBox;
namespace Ui {
class CPaperRebarDlg;
}

class CPaperRebarDlg : public CDialogBar {
    Q_OBJECT
public:
    CPaperRebarDlg();
    ~CPaperRebarDlg() override;

    static const CRuntimeClass classCPaperRebarDlg;
    const CRuntimeClass* GetRuntimeClass() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void SetPaperType(int nPaperID, int eSymbo);
    void EnableControls(BOOL bEnable);
    void ApplyToDocument();
    void FillPaperList();

    QComboBox* m_cbPaper = nullptr;
    QComboBox* m_cbSymbology = nullptr;
    CPaperDatabase m_PaperDB;
    int m_nPaperID = 0;
    int m_eSymbo = 1;

protected:
    void OnSelchangePaper();
    void OnSelchangeSymbology();

private:
    std::unique_ptr<Ui::CPaperRebarDlg> m_pUi;
};
