#pragma once
// "Paper Setting": the label stocks of the table by brand and page size, the geometry of the selected one
// and its single-label position (the column and row printed when a sheet carries one label); from here
// stocks are added, edited and deleted. Only the table changes: open documents read their stock again
// at their next rebuild.

#include "framework/dialog.h"
#include "platform/wintypes.h"
#include "store/paperdatabase.h"
#include "store/papersize.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace Ui {
class CPaperSetup;
}

class CPaperSetup : public CDialog {
    Q_OBJECT

public:
    explicit CPaperSetup(QWidget* pParent = nullptr);
    ~CPaperSetup() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Lists the stocks of the chosen brand and page size; the line of nSelectID is selected where it is
    // listed, else the first line.
    void FillLabelList(int nSelectID = 0);

    QComboBox* m_cbProduct = nullptr;
    QComboBox* m_cbPageSize = nullptr;
    QComboBox* m_cbCol = nullptr;
    QComboBox* m_cbRow = nullptr;
    QPushButton* m_btnAddNew = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnDetails = nullptr;
    CPaperDatabase m_PaperDB;
    CPaperNameMap m_mapPageSize;
    std::vector<std::string> m_lstBrands;
    // Each line carries the ID of its own row.
    QListWidget* m_lbLabels = nullptr;
    QLabel* m_stcType = nullptr;
    QLabel* m_stcWidth = nullptr;
    QLabel* m_stcHeight = nullptr;
    QLabel* m_stcAcross = nullptr;
    QLabel* m_stcDown = nullptr;
    QLabel* m_stcNumPerSheet = nullptr;
    QLabel* m_stcPageSize = nullptr;

protected:
    void OnSelchangeProduct();
    void OnSelchangePageSize();
    void OnSelchangeLabelList();
    void OnAddNew();
    void OnDetails();
    void OnDelete();

private:
    // The ID of the selected line, 0 without one.
    int GetSelectedID() const;

    std::unique_ptr<Ui::CPaperSetup> m_pUi;
};
