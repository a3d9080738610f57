/*
 * Adds a new label stock through the shared page dialog: the base class checks the entries on OK
 * and then calls StoreLabel, which inserts the row.
 */
#include "dialog/paperaddnew.h"

#include "resource.h"
#include "ui_paperaddnew.h"

#include <QComboBox>
#include <QPixmap>

namespace {

const CPaperPageDlg::ControlIds kAddnewIds = {1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069,
                                              {1075, 1076, 1077, 1078}};

} // namespace

CPaperAddnew::CPaperAddnew(QWidget* pParent)
    : CPaperPageDlg(IDD_PAPER_ADDNEW, kAddnewIds, pParent), m_pUi(std::make_unique<Ui::CPaperAddnew>())
{
    m_pUi->setupUi(this);
    m_pUi->picture->setPixmap(QPixmap(QStringLiteral(":/BITMAP/%1").arg(IDB_LABEL_LAYOUT)));
}

CPaperAddnew::~CPaperAddnew() = default;

BOOL CPaperAddnew::OnInitDialog()
{
    // Has to come first: InitPage works on the combo boxes and mask edits that DoDataExchange
    // attaches.
    CDialog::OnInitDialog();
    InitPage();
    SelectBrand(m_strBrand);
    if (m_cbPageSize->count() > 0)
        m_cbPageSize->setCurrentIndex(0);
    WidenLists();
    return TRUE;
}

void CPaperAddnew::StoreLabel(CLabelStock& label) { m_PaperDB.AddLabel(&label); }
