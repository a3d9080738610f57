/*
 * Lists label stocks by brand and page size, shows the measures of the selected one and edits its
 * position. A change of either filter runs FillLabelList, which reloads the list and then calls
 * OnSelchangeLabelList to read the stock and refill the panel and the two position boxes. The ID
 * carried by the selected line links the list to the table. Adding, editing and deleting end in
 * FillLabelList once confirmed, while a position chosen here is written only by OnOK.
 */
#include "dialog/papersetup.h"

#include "dialog/paperaddnew.h"
#include "dialog/paperdetails.h"
#include "framework/appoptions.h"
#include "framework/dataexchange.h"
#include "globals.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "resource.h"
#include "store/inifile.h"
#include "store/labelstock.h"
#include "ui_papersetup.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// One line per column or row; the table holds no more than a 16-bit count.
constexpr int kMaxPositions = 32767;

// A length in logical units of the display unit, as "%f" writes it cut two digits after the point.
std::string LengthText(int nUnits, BOOL bInch)
{
    // The digits are cut, not rounded: 2625 units become 2.625 and then "2.62".
    std::string strText = FormatFixed(nUnits / 1000.0);
    TrimToTwoDecimals(strText);
    return strText + (bInch ? " Inches" : " cm");
}

// "1" to nCount in text order, the line of nSelect selected, else the first.
void FillPositions(QComboBox* pComboBox, int nCount, int nSelect)
{
    CSortedItems items;
    // Text order puts 10 before 2, so with nCount 12 the lines run 1, 10, 11, 12, 2, 3 and so on,
    // and the index of a line does not give its number.
    for (int i = 1; i <= std::min(nCount, kMaxPositions); ++i)
        items.emplace_back(QString::number(i), QVariant());
    FillSorted(pComboBox, std::move(items));
    // A count of zero or less leaves the box empty; OnOK then stores 1 for it.
    if (pComboBox->count() == 0)
        return;
    // The search goes by text for that reason: among 12 positions, 2 is found at index 4. A number
    // outside the list gives -1 and falls back to index 0, which is "1".
    const int nLine = pComboBox->findText(QString::number(nSelect), Qt::MatchExactly);
    pComboBox->setCurrentIndex(nLine >= 0 ? nLine : 0);
}

} // namespace

CPaperSetup::CPaperSetup(QWidget* pParent)
    : CDialog(IDD_PAPER_SETUP, pParent), m_pUi(std::make_unique<Ui::CPaperSetup>())
{
    m_pUi->setupUi(this);
    connect(m_pUi->IDC_1038, &QComboBox::activated, this, &CPaperSetup::OnSelchangeProduct);
    connect(m_pUi->IDC_1034, &QComboBox::activated, this, &CPaperSetup::OnSelchangePageSize);
    // Unlike activated, currentRowChanged also fires when the program moves the row, hence the
    // blocker in FillLabelList. The column and row boxes have no handler, because their choice
    // matters only in OnOK.
    connect(m_pUi->IDC_1039, &QListWidget::currentRowChanged, this, &CPaperSetup::OnSelchangeLabelList);
    connect(m_pUi->IDC_1035, &QPushButton::clicked, this, &CPaperSetup::OnAddNew);
    connect(m_pUi->IDC_1036, &QPushButton::clicked, this, &CPaperSetup::OnDelete);
    connect(m_pUi->IDC_1037, &QPushButton::clicked, this, &CPaperSetup::OnDetails);
}

CPaperSetup::~CPaperSetup() = default;

void CPaperSetup::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1038, m_cbProduct);
    DDX_Control(pDX, 1034, m_cbPageSize);
    DDX_Control(pDX, 1027, m_cbCol);
    DDX_Control(pDX, 1028, m_cbRow);
    DDX_Control(pDX, 1035, m_btnAddNew);
    DDX_Control(pDX, 1036, m_btnDelete);
    DDX_Control(pDX, 1037, m_btnDetails);
    DDX_Control(pDX, 1039, m_lbLabels);
    DDX_Control(pDX, 1043, m_stcType);
    DDX_Control(pDX, 1044, m_stcWidth);
    DDX_Control(pDX, 1045, m_stcHeight);
    DDX_Control(pDX, 1046, m_stcAcross);
    DDX_Control(pDX, 1047, m_stcDown);
    DDX_Control(pDX, 1048, m_stcNumPerSheet);
    DDX_Control(pDX, 1049, m_stcPageSize);
}

BOOL CPaperSetup::OnInitDialog()
{
    // The base call comes first: the control pointers are null until the exchange has bound them.
    CDialog::OnInitDialog();
    FillPaperNameMap(m_mapPageSize);
    m_PaperDB.LoadBrands(m_lstBrands);
    FillSorted(m_cbProduct, BrandItems(m_lstBrands));
    CSortedItems pageSizes = PageSizeItems(m_mapPageSize);
    // The extra line carries -1, the value FillLabelList also passes when no page size is
    // selected. The brand box gets no such line.
    pageSizes.emplace_back(QStringLiteral("*All Page Size*"), QVariant(-1));
    FillSorted(m_cbPageSize, std::move(pageSizes));
    m_cbProduct->setCurrentIndex(m_cbProduct->count() > 0 ? 0 : -1);
    m_cbPageSize->setCurrentIndex(m_cbPageSize->count() > 0 ? 0 : -1);
    SetComboDroppedWidth(m_cbProduct);
    SetComboDroppedWidth(m_cbPageSize);
    FillLabelList();
    return TRUE;
}

void CPaperSetup::OnSelchangeProduct() { FillLabelList(); }

void CPaperSetup::OnSelchangePageSize() { FillLabelList(); }

void CPaperSetup::FillLabelList(int nSelectID)
{
    const int nProduct = m_cbProduct->currentIndex();
    const std::string strBrand = nProduct >= 0 ? ToAnsi(m_cbProduct->itemText(nProduct)) : std::string();
    const int nPageLine = m_cbPageSize->currentIndex();
    const int nPageSize = nPageLine >= 0 ? m_cbPageSize->itemData(nPageLine).toInt() : -1;

    std::map<int, std::string> mapLabels;
    m_PaperDB.LoadLabelNames(mapLabels, strBrand, nPageSize);
    {
        // Filling the list and setting the row would each fire currentRowChanged and read a stock
        // from the table for a line that is only passing. The blocker ends with this block.
        const QSignalBlocker blocker(m_lbLabels);
        FillLabelStockList(m_lbLabels, mapLabels);
        int nLine = 0;
        for (int i = 0; i < m_lbLabels->count(); ++i)
            if (GetLabelStockID(m_lbLabels, i) == nSelectID) {
                nLine = i;
                break;
            }
        m_lbLabels->setCurrentRow(m_lbLabels->count() > 0 ? nLine : -1);
    }
    // Deleting and editing need a line to work on; adding does not.
    const bool bLines = m_lbLabels->count() > 0;
    m_btnDelete->setEnabled(bLines);
    m_btnDetails->setEnabled(bLines);
    m_btnAddNew->setEnabled(true);
    // With the signal blocked nothing has refreshed the panel yet, so it is done here, once, and
    // for an empty list too.
    OnSelchangeLabelList();
}

int CPaperSetup::GetSelectedID() const { return GetLabelStockID(m_lbLabels, m_lbLabels->currentRow()); }

void CPaperSetup::OnSelchangeLabelList()
{
    // Without a line the panel shows the built-in stock.
    CLabelStock label;
    if (const int nID = GetSelectedID(); nID != 0)
        m_PaperDB.GetLabel(&label, nID);

    // The same flag picks the unit of the pitch and the word behind it, so number and unit agree.
    const BOOL bInch = CAppOptions::Get().GetUserInch();
    m_stcType->setText(FromAnsi(label.strType));
    m_stcWidth->setText(FromAnsi(LengthText(label.GetHorPitch(bInch), bInch)));
    m_stcHeight->setText(FromAnsi(LengthText(label.GetVerPitch(bInch), bInch)));
    m_stcAcross->setText(QString::number(label.nAcrossNum));
    m_stcDown->setText(QString::number(label.nDownNum));
    // The product is taken in 64 bits, as two int counts can exceed an int: 50000 by 50000 gives
    // 2500000000, above the limit of 2147483647.
    m_stcNumPerSheet->setText(QString::number(qint64(label.nAcrossNum) * qint64(label.nDownNum)));
    // A paper number without a name shows the page size as the stock's own text gives it.
    const auto itName = m_mapPageSize.find(label.nPageSize);
    m_stcPageSize->setText(FromAnsi(itName != m_mapPageSize.end() ? itName->second : label.strPageSize));

    // Both boxes start again from the stored position, so a column or row picked for one line is
    // dropped when another line is selected before OK.
    FillPositions(m_cbCol, label.nAcrossNum, label.nCol);
    FillPositions(m_cbRow, label.nDownNum, label.nRow);
}

void CPaperSetup::OnOK()
{
    if (const int nID = GetSelectedID(); nID != 0) {
        // Index 0 holds "1" in text order, so the column text is read only above it; an empty box
        // has index -1 and gives 1 as well. The call below takes the row before the column.
        const int nCol = m_cbCol->currentIndex() > 0 ? m_cbCol->currentText().toInt() : 1;
        const int nRow = m_cbRow->currentIndex() >= 0 ? m_cbRow->currentText().toInt() : 1;
        m_PaperDB.SetLabelPosition(nRow, nCol, nID);
    }
    CDialog::OnOK();
}

void CPaperSetup::OnAddNew()
{
    CPaperAddnew dlg(this);
    // The new stock goes into the table this dialog lists.
    dlg.m_PaperDB = m_PaperDB;
    const int nProduct = m_cbProduct->currentIndex();
    // The new stock starts with the brand now shown. The refill after OK passes no ID, so the
    // first line ends up selected.
    dlg.m_strBrand = nProduct >= 0 ? ToAnsi(m_cbProduct->itemText(nProduct)) : std::string();
    if (dlg.DoModal() == IDOK)
        FillLabelList();
}

void CPaperSetup::OnDetails()
{
    const int nID = GetSelectedID();
    if (nID == 0)
        return;
    CPaperDetails dlg(this);
    // Table and ID are handed over before DoModal, since the dialog runs to its end inside that
    // call.
    dlg.m_PaperDB = m_PaperDB;
    dlg.m_nLabelID = nID;
    // Saving may change every value shown and the position, and may move the stock out of the list.
    if (dlg.DoModal() == IDOK)
        FillLabelList(nID);
}

void CPaperSetup::OnDelete()
{
    CIniFile ini;
    // The setting is read at each deletion; with 0 the stock is deleted without a question.
    const BOOL bCheckDel = ini.GetInt("Options", "CheckDel") != 0;
    const int nLine = m_lbLabels->currentRow();
    const int nID = GetSelectedID();
    if (nID == 0)
        return;
    if (bCheckDel && MessageBox(this, "Do you sure delete this Paper?", kAppTitle, MB_YESNO) != IDYES)
        return;
    // The line before it is selected afterwards, or the one after it when it was the first.
    const int nNextID = GetLabelStockID(m_lbLabels, nLine > 0 ? nLine - 1 : nLine + 1);
    // The neighbour's ID had to be read while the list still held the old lines. With the IDs 7, 9
    // and 12 listed, deleting 9 selects 7, and deleting 7 selects 9.
    m_PaperDB.DeleteLabel(nID);
    FillLabelList(nNextID);
}
