#pragma once
// "Page Details": one label stock of the table shown and written back, with the single-label position
// reset to column 1, row 1. It shows the label's own size; the pitches, which the dialog does not show,
// stay apart from it: a stock without gaps (pitch = size) takes an edited size as its pitch too, a
// gapped stock keeps its gap (pitch - size) as stored. A length left as it was shown keeps the stored
// value, which a round trip through the display unit would not.

#include "dialog/paperpagedlg.h"
#include "store/labelstock.h"

#include <QString>
#include <array>
#include <memory>

namespace Ui {
class CPaperDetails;
}

class CPaperDetails : public CPaperPageDlg {
    Q_OBJECT

public:
    explicit CPaperDetails(QWidget* pParent = nullptr);
    ~CPaperDetails() override;

    BOOL OnInitDialog() override;

    // The row shown and written; without such a row the built-in stock is shown and nothing is written.
    int m_nLabelID = 381;

protected:
    void TakeLengths(CLabelStock& label) const override;
    void StoreLabel(CLabelStock& label) override;

private:
    // The length entries: top margin, side margin, label height, label width.
    std::array<int, 4> LengthIds() const;
    // Whether the entry still holds the text it was shown with.
    bool IsAsShown(int nID) const;

    std::unique_ptr<Ui::CPaperDetails> m_pUi;
    // The row as read.
    CLabelStock m_stored;
    // The length entries as shown: top margin, side margin, label height, label width.
    std::array<QString, 4> m_shownLengths;
};
