#pragma once
// "New Page": a label stock added to the table, its brand one of the brands already there.

#include "dialog/paperpagedlg.h"

#include <memory>
#include <string>

namespace Ui {
class CPaperAddnew;
}

class CPaperAddnew : public CPaperPageDlg {
    Q_OBJECT

public:
    explicit CPaperAddnew(QWidget* pParent = nullptr);
    ~CPaperAddnew() override;

    BOOL OnInitDialog() override;

    // The brand selected at the start, when the list holds it.
    std::string m_strBrand;

protected:
    void StoreLabel(CLabelStock& label) override;

private:
    std::unique_ptr<Ui::CPaperAddnew> m_pUi;
};
