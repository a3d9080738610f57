#pragma once
// What "New Page" and "Page Details" share: one layout under two sets of control ids, the lengths shown
// and typed in the display unit beside their unit captions, the brand and page-size lists, and OK, which
// reads the entries, refuses a layout that does not fit its page and stores the stock in inches. Lengths
// are doubles throughout, as the table keeps them.
//
// The fit: the labels of a row or column reach the margin, n - 1 pitches and one label's size, which is
// n times the size where the pitch is the size.

#include "framework/dialog.h"
#include "globals.h"
#include "platform/wintypes.h"
#include "share/maskedit.h"
#include "store/paperdatabase.h"
#include "store/papersize.h"

#include <array>
#include <string>
#include <vector>

class CLabelStock;
class QComboBox;
class QLineEdit;

// The page-size names of the map, each with its paper number as item data.
CSortedItems PageSizeItems(const CPaperNameMap& mapPageSize);
CSortedItems BrandItems(const std::vector<std::string>& lstBrands);

class CPaperPageDlg : public CDialog {
    Q_OBJECT

public:
    // The controls of one of the two layouts.
    struct ControlIds {
        int nBrand;
        int nLabelName;
        int nTopMargin;
        int nSideMargin;
        int nLabelHeight;
        int nLabelWidth;
        int nAcrossNum;
        int nDownNum;
        int nType;
        int nPageSize;
        // Beside the top margin, the side margin, the label height and the label width.
        std::array<int, 4> anUnitCaptions;
    };

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    QComboBox* m_cbBrand = nullptr;
    QLineEdit* m_edtLabelName = nullptr;
    CMaskEdit m_edtTopMargin;
    CMaskEdit m_edtSideMargin;
    CMaskEdit m_edtLabelHeight;
    CMaskEdit m_edtLabelWidth;
    CMaskEdit m_edtAcrossNum;
    CMaskEdit m_edtDownNum;
    QLineEdit* m_edtType = nullptr;
    QComboBox* m_cbPageSize = nullptr;

    std::string m_strLabelName;
    // In the display unit.
    double m_fTopMargin = 0.0;
    double m_fSideMargin = 0.0;
    double m_fLabelHeight = 0.0;
    double m_fLabelWidth = 0.0;
    int m_nAcrossNum = 1;
    int m_nDownNum = 1;
    std::string m_strType;

    CPaperDatabase m_PaperDB;
    CPaperNameMap m_mapPageSize;
    std::vector<std::string> m_lstBrands;

protected:
    CPaperPageDlg(UINT nIDTemplate, const ControlIds& ids, QWidget* pParent);

    // The unit captions and masks, the paper names and the brands, and both lists filled.
    void InitPage();
    // Selects the brand's line; a brand of no line stays as the box's text where the box has an edit,
    // else the first line is selected.
    void SelectBrand(const std::string& strBrand);
    void WidenLists();
    // The stock's margins, label size and pitches in inches from the entries: each length as entered, the
    // pitches equal to the label's size.
    virtual void TakeLengths(CLabelStock& label) const;
    // An entry of the display unit in inches.
    static double EntryInInches(double fEntry);
    // Adds or writes the checked stock.
    virtual void StoreLabel(CLabelStock& label) = 0;

    const ControlIds m_ids;

private:
    // FALSE, after the message, for a brand, name or type that Windows-1252 cannot hold.
    BOOL CheckTexts();
    // FALSE, after the message, for an entry outside what a label stock can hold.
    BOOL CheckRanges();
    // The line of the page size chosen: the selected one, or in a box with an edit the line whose text
    // was typed; -1 for none.
    int GetChosenPageSize() const;
    void Refuse(const char* pszMessage, QWidget* pControl);
};
