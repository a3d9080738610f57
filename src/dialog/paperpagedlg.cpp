/*
 * Runs the shared part of two label stock dialogs, from filling the lists to checking and storing
 * the layout. A derived class builds its form and calls InitPage from OnInitDialog; OnOK then
 * checks the texts, reads the entries, checks their ranges, converts them to inches and tests the
 * fit on the chosen paper. TakeLengths and StoreLabel are the steps a derived class can replace.
 * The entries stay in the display unit, and only the CLabelStock built in OnOK holds inches.
 */
#include "dialog/paperpagedlg.h"

#include "framework/appoptions.h"
#include "framework/dataexchange.h"
#include "platform/codepage.h"
#include "platform/shell.h"
#include "resource.h"
#include "store/labelstock.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const std::string kLengthMask = "0123456789.";
const std::string kCountMask = "0123456789";


// Centimetres typed for an exact fit reach inches through a division that rounds, in single precision;
// half a thousandth of an inch absorbs that and refuses nothing a printer could tell from a fit.
constexpr double kFitTolerance = 0.0005;

bool Fits(int nCount, double fPitch, double fSize, double fMargin, double fPage)
{
    // The last label adds its size but no gap after it: 3 labels of size 1 at pitch 1.25 with
    // margin 0.5 reach 0.5 + 2 * 1.25 + 1 = 4.
    return fMargin + double(nCount - 1) * fPitch + fSize <= fPage + kFitTolerance;
}

} // namespace

CSortedItems PageSizeItems(const CPaperNameMap& mapPageSize)
{
    CSortedItems items;
    // The number travels with the name because OnOK looks up both paper maps by number, which the
    // position in the list does not give.
    for (const auto& [nPaper, strName] : mapPageSize)
        items.emplace_back(FromAnsi(strName), QVariant(nPaper));
    return items;
}

CSortedItems BrandItems(const std::vector<std::string>& lstBrands)
{
    CSortedItems items;
    for (const std::string& strBrand : lstBrands)
        items.emplace_back(FromAnsi(strBrand), QVariant());
    return items;
}

// No control exists yet at this point: the derived constructor builds the form afterwards, so only
// the ids are kept for DoDataExchange.
CPaperPageDlg::CPaperPageDlg(UINT nIDTemplate, const ControlIds& ids, QWidget* pParent)
    : CDialog(nIDTemplate, pParent), m_ids(ids)
{
}

// The brand and the page size are attached here but have no value member; OnOK reads them straight
// from their boxes.
void CPaperPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.nBrand, m_cbBrand);
    DDX_Control(pDX, m_ids.nLabelName, m_edtLabelName);
    DDX_Control(pDX, m_ids.nTopMargin, m_edtTopMargin);
    DDX_Control(pDX, m_ids.nSideMargin, m_edtSideMargin);
    DDX_Control(pDX, m_ids.nLabelHeight, m_edtLabelHeight);
    DDX_Control(pDX, m_ids.nLabelWidth, m_edtLabelWidth);
    DDX_Control(pDX, m_ids.nDownNum, m_edtDownNum);
    DDX_Control(pDX, m_ids.nAcrossNum, m_edtAcrossNum);
    DDX_Control(pDX, m_ids.nType, m_edtType);
    DDX_Control(pDX, m_ids.nPageSize, m_cbPageSize);
    // In the order of the form, so that the first entry it cannot read is the one reported.
    DDX_Text(pDX, m_ids.nLabelName, m_strLabelName);
    DDX_Text(pDX, m_ids.nTopMargin, m_fTopMargin);
    DDX_Text(pDX, m_ids.nSideMargin, m_fSideMargin);
    DDX_Text(pDX, m_ids.nLabelHeight, m_fLabelHeight);
    DDX_Text(pDX, m_ids.nLabelWidth, m_fLabelWidth);
    DDX_Text(pDX, m_ids.nDownNum, m_nDownNum);
    DDX_Text(pDX, m_ids.nAcrossNum, m_nAcrossNum);
    DDX_Text(pDX, m_ids.nType, m_strType);
}

void CPaperPageDlg::InitPage()
{
    // EntryInInches asks for the same setting again at OK, so the captions are right only while
    // the unit stays unchanged with the dialog open.
    const char* pszUnit = CAppOptions::Get().GetUserInch() ? "Inches" : "cm";
    for (int nID : m_ids.anUnitCaptions)
        SetDlgItemText(nID, pszUnit);
    for (CMaskEdit* pEdit : {&m_edtTopMargin, &m_edtSideMargin, &m_edtLabelHeight, &m_edtLabelWidth})
        pEdit->SetMask(kLengthMask, FALSE);
    m_edtAcrossNum.SetMask(kCountMask, FALSE);
    m_edtDownNum.SetMask(kCountMask, FALSE);

    // The map has to be filled before the list made from it, and OnOK uses it again to find the
    // name of the chosen paper.
    FillPaperNameMap(m_mapPageSize);
    m_PaperDB.LoadBrands(m_lstBrands);
    FillSorted(m_cbBrand, BrandItems(m_lstBrands));
    FillSorted(m_cbPageSize, PageSizeItems(m_mapPageSize));
}

void CPaperPageDlg::SelectBrand(const std::string& strBrand)
{
    const QString strText = FromAnsi(strBrand);
    int nLine = m_cbBrand->findText(strText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nLine < 0 && m_cbBrand->isEditable()) {
        // The brand stays as the stock has it, also when the list holds it only in other letter case.
        m_cbBrand->setCurrentIndex(-1);
        // Set after the index, because setting the index to -1 clears the edit text.
        m_cbBrand->setEditText(strText);
        return;
    }
    // Without an edit the box can show only its own lines, so a second search ignores letter case:
    // "alpha" then selects "Alpha".
    if (nLine < 0)
        nLine = m_cbBrand->findText(strText, Qt::MatchFixedString);
    m_cbBrand->setCurrentIndex(nLine >= 0 ? nLine : (m_cbBrand->count() > 0 ? 0 : -1));
}

void CPaperPageDlg::WidenLists()
{
    SetComboDroppedWidth(m_cbBrand);
    SetComboDroppedWidth(m_cbPageSize);
}

int CPaperPageDlg::GetChosenPageSize() const
{
    const int nLine = m_cbPageSize->currentIndex();
    if (!m_cbPageSize->isEditable())
        return nLine;
    const QString strTyped = m_cbPageSize->currentText();
    // Typing in an editable box can leave the index on the line selected before, so the index
    // counts only while its text is the one shown. Otherwise the typed text is searched without
    // regard to case, and "a4" finds "A4".
    if (nLine >= 0 && m_cbPageSize->itemText(nLine) == strTyped)
        return nLine;
    return m_cbPageSize->findText(strTyped, Qt::MatchFixedString);
}

void CPaperPageDlg::Refuse(const char* pszMessage, QWidget* pControl)
{
    // The focus moves once the message has been closed, which puts the user on the entry to
    // correct.
    MessageBox(this, pszMessage, kAppTitle, MB_ICONINFORMATION);
    GotoDlgCtrl(pControl);
}

BOOL CPaperPageDlg::CheckTexts()
{
    // Taken from the controls as QString, since the std::string members get their text only in the
    // later UpdateData(TRUE). The page size is left out because its stored name comes from the
    // map, not from the box.
    const std::pair<QWidget*, QString> texts[] = {
        {m_cbBrand, m_cbBrand->currentText()},
        {m_edtLabelName, m_edtLabelName->text()},
        {m_edtType, m_edtType->text()},
    };
    for (const auto& [pControl, strText] : texts)
        if (RefuseNonAnsiText(this, strText)) {
            GotoDlgCtrl(pControl);
            return FALSE;
        }
    return TRUE;
}

BOOL CPaperPageDlg::CheckRanges()
{
    struct Range {
        bool bRefused;
        const char* pszMessage;
        int nIDC;
    };
    // Margins may be 0 (labels at the page's edge); a label has a size; a sheet has at least one label. A
    // stock is what a sheet can be drawn with, or the sheet would refuse it.
    const auto tooSmall = [](double fEntry) { return fEntry > 0 && EntryInInches(fEntry) < kLeastLabelInches; };
    // All conditions are worked out first, and the loop reports the first that holds, so the order
    // of the rows decides which message appears. An entry of 0 gets the "larger than 0" message,
    // while 0.02 cm, about 0.0079 inch, gets the one about the least size.
    const Range ranges[] = {
        {m_fTopMargin < 0, "The value of (Top Margin) can't be less than 0.", m_ids.nTopMargin},
        {m_fSideMargin < 0, "The value of (Side Margin) can't be less than 0.", m_ids.nSideMargin},
        {m_fLabelHeight <= 0, "The value of (Height) must be larger than 0.", m_ids.nLabelHeight},
        {tooSmall(m_fLabelHeight), "The value of (Height) can't be less than 0.01 inch (0.0254 cm).", m_ids.nLabelHeight},
        {m_fLabelWidth <= 0, "The value of (Width) must be larger than 0.", m_ids.nLabelWidth},
        {tooSmall(m_fLabelWidth), "The value of (Width) can't be less than 0.01 inch (0.0254 cm).", m_ids.nLabelWidth},
        {m_nDownNum < 1, "The value of (Down Num) can't be less than 1.", m_ids.nDownNum},
        {m_nDownNum > kMaxStockLabels, "The value of (Down Num) can't be larger than 1000.", m_ids.nDownNum},
        {m_nAcrossNum < 1, "The value of (Across Num) can't be less than 1.", m_ids.nAcrossNum},
        {m_nAcrossNum > kMaxStockLabels, "The value of (Across Num) can't be larger than 1000.", m_ids.nAcrossNum},
    };
    for (const Range& range : ranges)
        if (range.bRefused) {
            Refuse(range.pszMessage, GetDlgItem(range.nIDC));
            return FALSE;
        }
    return TRUE;
}

double CPaperPageDlg::EntryInInches(double fEntry)
{
    return CAppOptions::Get().GetUserInch() ? fEntry : CmToInch(fEntry);
}

void CPaperPageDlg::TakeLengths(CLabelStock& label) const
{
    label.nTopMargin = EntryInInches(m_fTopMargin);
    label.nSideMargin = EntryInInches(m_fSideMargin);
    label.nLabelHeight = EntryInInches(m_fLabelHeight);
    label.nLabelWidth = EntryInInches(m_fLabelWidth);
    // A plain entry has no gap between labels, so each pitch copies the size already converted
    // above.
    label.nVerPitch = label.nLabelHeight;
    label.nHorPitch = label.nLabelWidth;
}

void CPaperPageDlg::OnOK()
{
    // The order matters: the texts are checked before they are converted, and the ranges are
    // checked on members that UpdateData has just filled. The first step that fails ends OnOK with
    // the dialog still open.
    if (!CheckTexts() || !UpdateData(TRUE) || !CheckRanges())
        return;

    CLabelStock label;
    // Done before the fit is tested, because Fits compares inches and needs the pitches, which the
    // form does not show.
    TakeLengths(label);

    const int nPageLine = GetChosenPageSize();
    if (nPageLine < 0) {
        Refuse("Please select a page size.", m_cbPageSize);
        return;
    }
    const int nPageSize = m_cbPageSize->itemData(nPageLine).toInt();
    const auto itName = m_mapPageSize.find(nPageSize);
    CPaperSizeMap mapPaperSize;
    FillPaperSizeMap(mapPaperSize);
    const auto itSize = mapPaperSize.find(nPageSize);
    // A paper number missing from the size map gives a default PaperSizeF, so the end iterator is
    // not dereferenced.
    const PaperSizeF page = itSize != mapPaperSize.end() ? itSize->second : PaperSizeF();

    // The pitch counts here, so gaps between labels take up page length too. On a page 11 high, 10
    // labels of 1.05 without gaps below a margin of 0.5 reach exactly 11 and are accepted.
    if (!Fits(m_nDownNum, label.nVerPitch, label.nLabelHeight, label.nTopMargin, page.Height)) {
        MessageBox(this, "The value of (Height * Down Num + Top Margin) can't large than the page's height.", kAppTitle,
                   MB_ICONINFORMATION);
        return;
    }
    if (!Fits(m_nAcrossNum, label.nHorPitch, label.nLabelWidth, label.nSideMargin, page.Width)) {
        MessageBox(this, "The value of (Width * Across Num + Side Margin) can't large than the page's width.", kAppTitle,
                   MB_ICONINFORMATION);
        return;
    }

    label.strLabelName = m_strLabelName;
    // What the box shows: the selected brand, or in a box with an edit the brand as typed.
    label.strBrand = ToAnsi(m_cbBrand->currentText());
    label.strType = m_strType;
    label.strPageSize = itName != m_mapPageSize.end() ? itName->second : std::string();
    label.nPageSize = nPageSize;
    label.nAcrossNum = m_nAcrossNum;
    label.nDownNum = m_nDownNum;
    label.nCol = 1;
    label.nRow = 1;
    // Called once the stock is complete and has passed every check; the derived class decides
    // whether it becomes a new row or replaces one.
    StoreLabel(label);
    EndDialog(IDOK);
}
