#pragma once
// The print-setup form: which printer, which paper and which orientation, without printing. It starts
// with the printer of the two blocks it is given (the system's default printer when they are null or the
// printer is gone) and, after OK, holds the blocks of the choice.

#include "framework/dialog.h"
#include "platform/printers.h"

#include <memory>

// The controls.
constexpr UINT IDC_PRINTSETUP_NAME = 1139;
constexpr UINT IDC_PRINTSETUP_WHERE = 1093;
constexpr UINT IDC_PRINTSETUP_COMMENT = 1094;
constexpr UINT IDC_PRINTSETUP_PAPER = 1137;
constexpr UINT IDC_PRINTSETUP_PORTRAIT = 1056;
constexpr UINT IDC_PRINTSETUP_LANDSCAPE = 1057;

namespace Ui {
class CPrintSetupForm;
}

class CPrintSetupForm : public CDialog {
    Q_OBJECT
public:
    CPrintSetupForm(const HDEVNAMES& hDevNames, const HDEVMODE& hDevMode, QWidget* pParentWnd);
    ~CPrintSetupForm() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    HDEVNAMES m_hDevNames;
    HDEVMODE m_hDevMode;

private:
    // The papers and texts of the printer now chosen; the paper stays when the printer has it too.
    void OnPrinterChanged();

    std::unique_ptr<Ui::CPrintSetupForm> m_pUi;
};
