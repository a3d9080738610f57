/*
 * Shows one stored label stock for editing and updates the same row on OK. OnInitDialog keeps the
 * row as read and the length texts as displayed; when the base class's OnOK calls TakeLengths,
 * each length is compared with its displayed text to choose between the stored value and the
 * entry. StoreLabel then writes the result under m_nLabelID.
 */
#include "dialog/paperdetails.h"

#include "framework/appoptions.h"
#include "framework/wnd.h"
#include "resource.h"
#include "store/papersize.h"
#include "ui_paperdetails.h"

#include <QComboBox>
#include <QPixmap>

namespace {

// The values go by position in ControlIds, so the type is 1059 and the page size 1058, out of
// numeric order.
const CPaperPageDlg::ControlIds kDetailsIds = {1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1059, 1058,
                                               {1070, 1072, 1071, 1073}};

// The pitch of a new label size: the size itself on a stock without gaps, else the stored gap beside it.
double PitchForSize(double fPitch, double fSize, double fNewSize)
{
    // With pitch 1.25 and size 1, a new size of 1.5 gives 1.5 + 0.25 = 1.75; with pitch and size
    // both 1 it gives 1.5. The exact comparison works because TakeLengths passes an untouched size
    // on as stored.
    if (fNewSize == fSize)
        return fPitch;
    return fPitch == fSize ? fNewSize : fNewSize + (fPitch - fSize);
}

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
    m_stored = CLabelStock();
    m_PaperDB.GetLabel(&m_stored, m_nLabelID);
    const CLabelStock& label = m_stored;
    SelectBrand(label.strBrand);
    const int nPageLine = m_cbPageSize->findData(label.nPageSize);
    // A page size missing from the list shows the first line instead, and OK would store that one.
    m_cbPageSize->setCurrentIndex(nPageLine >= 0 ? nPageLine : (m_cbPageSize->count() > 0 ? 0 : -1));
    WidenLists();

    const BOOL bInch = CAppOptions::Get().GetUserInch();
    const auto InUnit = [bInch](double fInch) { return bInch ? fInch : InchToCm(fInch); };
    m_fTopMargin = InUnit(label.nTopMargin);
    m_fSideMargin = InUnit(label.nSideMargin);
    m_fLabelHeight = InUnit(label.nLabelHeight);
    m_fLabelWidth = InUnit(label.nLabelWidth);
    m_nAcrossNum = label.nAcrossNum;
    m_nDownNum = label.nDownNum;
    m_strLabelName = label.strLabelName;
    m_strType = label.strType;
    UpdateData(FALSE);
    // Read back from the controls after UpdateData(FALSE), so that IsAsShown compares text with
    // text in the same formatting. The index follows LengthIds.
    for (size_t i = 0; i < m_shownLengths.size(); ++i)
        m_shownLengths[i] = AfxGetWindowText(GetDlgItem(LengthIds()[i]));
    return TRUE;
}

std::array<int, 4> CPaperDetails::LengthIds() const
{
    return {m_ids.nTopMargin, m_ids.nSideMargin, m_ids.nLabelHeight, m_ids.nLabelWidth};
}

bool CPaperDetails::IsAsShown(int nID) const
{
    const std::array<int, 4> anLengths = LengthIds();
    for (size_t i = 0; i < anLengths.size(); ++i)
        if (anLengths[i] == nID)
            return AfxGetWindowText(GetDlgItem(nID)) == m_shownLengths[i];
    return false;
}

void CPaperDetails::TakeLengths(CLabelStock& label) const
{
    const auto Take = [this](int nID, double fEntry, double fStored) {
        return IsAsShown(nID) ? fStored : EntryInInches(fEntry);
    };
    label.nTopMargin = Take(m_ids.nTopMargin, m_fTopMargin, m_stored.nTopMargin);
    label.nSideMargin = Take(m_ids.nSideMargin, m_fSideMargin, m_stored.nSideMargin);
    label.nLabelHeight = Take(m_ids.nLabelHeight, m_fLabelHeight, m_stored.nLabelHeight);
    label.nLabelWidth = Take(m_ids.nLabelWidth, m_fLabelWidth, m_stored.nLabelWidth);
    // The pitches come last, since they are worked out from the new sizes set just above.
    label.nVerPitch = PitchForSize(m_stored.nVerPitch, m_stored.nLabelHeight, label.nLabelHeight);
    label.nHorPitch = PitchForSize(m_stored.nHorPitch, m_stored.nLabelWidth, label.nLabelWidth);
}

void CPaperDetails::StoreLabel(CLabelStock& label) { m_PaperDB.UpdateLabel(&label, m_nLabelID); }
