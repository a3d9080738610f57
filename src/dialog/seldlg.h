#pragma once
// The value-or-field choice before an import: "Value" (the barcode values) or "User Field1" (the user
// field 2 texts, the one text with an import list). A small window without a caption; OK only.

#include "framework/dialog.h"
#include "platform/wintypes.h"

#include <memory>

namespace Ui {
class CSelDlg;
}

class CSelDlg : public CDialog {
    Q_OBJECT

public:
    explicit CSelDlg(QWidget* pParent = nullptr);
    ~CSelDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;

    // TRUE: "Value" is checked.
    BOOL m_bValue = TRUE;

private:
    std::unique_ptr<Ui::CSelDlg> m_pUi;
};
