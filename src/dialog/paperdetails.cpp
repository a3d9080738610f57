#include "dialog/paperdetails.h"

#include "framework/appoptions.h"
#include "resource.h"
#include "store/labelstock.h"
#include "ui_paperdetails.h"

#include <QComboBox>
#include <QPixmap>

namespace {

const CPaperPageDlg::ControlIds kDetailsIds = {1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1059, 1058,
                                               {1070, 1072, 1071, 1073}};

} // namespace

CPaperDetails::CPaperDetails(QWidget* pParent)
    : CPaperPageDlg(IDD_PAPER_DETAILS, kDetailsIds, pParent), m_pUi(std::make_unique<Ui::CPaperDetails>())
{
    m_pUi->setupUi(this);
    m_pUi->picture->setPixmap(QPixmap(QStringLiteral(":/BITMAP/%1").arg(IDB_LABEL_LAYOUT)));
}

CPaperDetails::~CPaperDetails() = default;

BOOL CPaperDetails::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitPage();
    CLabelStock label;
    m_PaperDB.GetLabel(&label, m_nLabelID);
    SelectBrand(label.strBrand);
    const int nPageLine = m_cbPageSize->findData(label.nPageSize);
    m_cbPageSize->setCurrentIndex(nPageLine >= 0 ? nPageLine : (m_cbPageSize->count() > 0 ? 0 : -1));
    WidenLists();

    // The pitches are the cells that the sheet is laid out by, so they are what is shown as the label's size.
    const BOOL bInch = CAppOptions::Get().GetUserInch();
    const auto InUnit = [bInch](double fInch) { return float(bInch ? fInch : InchToCm(fInch)); };
    m_fTopMargin = InUnit(label.nTopMargin);
    m_fSideMargin = InUnit(label.nSideMargin);
    m_fLabelHeight = InUnit(label.nVerPitch);
    m_fLabelWidth = InUnit(label.nHorPitch);
    m_nAcrossNum = label.nAcrossNum;
    m_nDownNum = label.nDownNum;
    m_strLabelName = label.strLabelName;
    m_strType = label.strType;
    UpdateData(FALSE);
    return TRUE;
}

void CPaperDetails::StoreLabel(CLabelStock& label) { m_PaperDB.UpdateLabel(&label, m_nLabelID); }
