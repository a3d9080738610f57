#pragma once
// "Page Details": one label stock of the table shown and written back. Saving sets both pitches to the
// label's size and the single-label position to column 1, row 1.

#include "dialog/paperpagedlg.h"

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
    void StoreLabel(CLabelStock& label) override;

private:
    std::unique_ptr<Ui::CPaperDetails> m_pUi;
};
