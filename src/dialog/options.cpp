/*
 * Loads preferences from one section of the settings file, lets the user edit them in a dialog and
 * writes them back on OK. OnInitDialog carries the values from file to members to controls, and
 * OnOK takes them back through UpdateData(TRUE) and WriteOptions. DoDataExchange serves both
 * directions, told apart by m_bSaveAndValidate. The adjustments are numbers in the unit picked by
 * the inch and centimetre radios, and the unit labels beside them record which unit the shown text
 * is in.
 */
#include "dialog/options.h"

#include "framework/dataexchange.h"
#include "framework/messagebox.h"
#include "framework/winapp.h"
#include "globals.h"
#include "platform/codepage.h"
#include "resource.h"
#include "share/fontcombobox.h"
#include "store/inifile.h"
#include "tavolinoptions.h"
#include "ui_options.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <charconv>
#include <cmath>

namespace {

constexpr int kIdDefault = 3;
const char* const kSection = "Options";
// Serves as caption and as state: UpdateAdjustmentUnit compares the label's text with it to learn
// the current unit, so both places must use this one constant.
const char* const kInches = "Inches";

// Selects the first item that begins with the number in "%d" form, else the first item.
void SelectNumberPrefix(QComboBox* pCombo, int nValue)
{
    // A number that no item begins with falls back to the first item, and the next OK then saves
    // that item's number instead of the stored one.
    int nIndex = pCombo->findText(QString::number(nValue), Qt::MatchStartsWith);
    pCombo->setCurrentIndex(nIndex >= 0 ? nIndex : 0);
}

// The number of the selected item, 0 without a selection.
int SelectedNumber(const QComboBox* pCombo) { return pCombo->currentIndex() >= 0 ? pCombo->currentText().toInt() : 0; }

// A text that is a whole decimal number, as the exchange would take it.
bool ReadShownNumber(const std::string& strText, float& fValue)
{
    std::string_view s = strText;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off here: " +1.5 "
    // becomes "1.5" and reads as 1.5.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double d = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    // The end test refuses trailing characters, as in "1.5x", where parsing stops before the x.
    // The finite test is needed because from_chars also reads "inf" and "nan".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d))
        return false;
    fValue = float(d);
    return true;
}

} // namespace

const CRuntimeClass COptions::classCOptions = {"COptions", 0xFFFF, nullptr};

COptions::COptions(QWidget* pParent) : CDialog(IDD_OPTIONS, pParent), m_pUi(std::make_unique<Ui::COptions>())
{
    m_pUi->setupUi(this);
    // The clicked signal comes from the user's click and not from setChecked, so filling the
    // radios in the data exchange does not start a unit conversion.
    connect(m_pUi->IDC_3, &QAbstractButton::clicked, this, [this] { OnDefault(); });
    connect(m_pUi->IDC_1024, &QAbstractButton::clicked, this, [this] { OnRadioInches(); });
    connect(m_pUi->IDC_1025, &QAbstractButton::clicked, this, [this] { OnRadioCentimeters(); });
}

COptions::~COptions() = default;

const CRuntimeClass* COptions::GetRuntimeClass() const { return &classCOptions; }

BOOL COptions::OnInitDialog()
{
    CDialog::OnInitDialog();

    CIniFile ini;
    m_bUserInch = ini.GetInt(kSection, "UserInch");
    m_bShowToolBox = ini.GetInt(kSection, "ShowToolBox");
    ini.GetString(kSection, "Font_FaceName", m_strFaceName);
    m_nFontSize = ini.GetInt(kSection, "Font_Size");
    m_bBold = ini.GetInt(kSection, "Font_Bold");
    m_bItalic = ini.GetInt(kSection, "Font_Italic");
    m_bUnderline = ini.GetInt(kSection, "Font_Underline");
    m_bPrintGrid = ini.GetInt(kSection, "PrintGrid");
    m_bCheckDel = ini.GetInt(kSection, "CheckDel");
    std::string strAdjust;
    ini.GetString(kSection, "Adjust_x", strAdjust);
    m_fAdjustX = ReadDecimal(strAdjust);
    ini.GetString(kSection, "Adjust_y", strAdjust);
    m_fAdjustY = ReadDecimal(strAdjust);
    m_nPdf417ErrorLevel = ini.GetInt(kSection, "Pdf417_ErrorLevel");
    m_nPdf417Cols = ini.GetInt(kSection, "Pdf417_Cols");

    // Shows the values just read and makes sure that the control pointers and mask edits used
    // below are attached.
    UpdateData(FALSE);
    m_edtAdjustX.SetMask("+-1234567890.", FALSE);
    m_edtAdjustY.SetMask("+-1234567890.", FALSE);
    m_edtCols.SetMask("0123456789", FALSE);
    SetComboDroppedWidth(m_cbFontFace);

    ShowUnitLabels(m_btnInches->isChecked());
    ShowAdjustments();
    return TRUE;
}

void COptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1024, m_btnInches);
    DDX_Control(pDX, 1025, m_btnCentimeters);
    DDX_Control(pDX, 1026, m_btnShowToolBox);
    DDX_Control(pDX, 1031, m_btnShowRebar);
    DDX_Control(pDX, 1041, m_cbFontFace);
    DDX_Control(pDX, 1042, m_cbFontSize);
    DDX_Control(pDX, 1033, m_chkBold);
    DDX_Control(pDX, 1034, m_chkItalic);
    DDX_Control(pDX, 1035, m_chkUnderline);
    DDX_Control(pDX, 1030, m_chkPrintGrid);
    DDX_Control(pDX, 1032, m_chkCheckDel);
    // The exchange runs on every UpdateData call, but the mask edits are attached only once; the
    // first one stands for all three in this test.
    if (!m_edtAdjustX.GetEdit()) {
        m_edtAdjustX.Attach(m_pUi->IDC_1086);
        m_edtAdjustY.Attach(m_pUi->IDC_1075);
        m_edtCols.Attach(m_pUi->IDC_1090);
    }
    DDX_Control(pDX, 1089, m_cbErrorLevel);

    DDX_Check(pDX, 1033, m_bBold);
    DDX_Check(pDX, 1034, m_bItalic);
    DDX_Check(pDX, 1035, m_bUnderline);
    DDX_Check(pDX, 1030, m_bPrintGrid);
    DDX_Check(pDX, 1032, m_bCheckDel);
    DDX_Radios(pDX);
    DDX_FontFaceSize(pDX);

    // An adjustment whose 0.01 mm printing could not take is refused as a number that does not fit.
    const BOOL bInch = m_btnInches->isChecked();
    DDX_Text(pDX, 1086, m_fAdjustX);
    // Checked only when the controls are read, so a stored adjustment outside the range can still
    // be shown and is refused at OK. The unit comes from the radio, since the same number is a
    // different length in inches and in centimetres.
    if (pDX->m_bSaveAndValidate && !CTavolinOptions::IsAdjustmentInRange(m_fAdjustX, bInch)) {
        AfxMessageBox("Please enter a number.");
        pDX->Fail();
    }
    DDX_Text(pDX, 1075, m_fAdjustY);
    if (pDX->m_bSaveAndValidate && !CTavolinOptions::IsAdjustmentInRange(m_fAdjustY, bInch)) {
        AfxMessageBox("Please enter a number.");
        pDX->Fail();
    }
    DDX_Text(pDX, 1090, m_nPdf417Cols);
    DDX_ErrorLevel(pDX);
}

void COptions::DDX_Radios(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_bUserInch = m_btnInches->isChecked() ? TRUE : FALSE;
        m_bShowToolBox = m_btnShowToolBox->isChecked() ? TRUE : FALSE;
        return;
    }
    // Each pair is set whole, so the buttons never show both or neither checked.
    for (auto [pOn, pOff] : {std::pair{m_btnInches, m_btnCentimeters}, std::pair{m_btnShowToolBox, m_btnShowRebar}}) {
        const BOOL bOn = pOn == m_btnInches ? m_bUserInch : m_bShowToolBox;
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, and
        // checking one button clears its siblings. With exclusivity off for the moment, each
        // button takes exactly the state given; it is switched on again for the user's clicks.
        pOn->setAutoExclusive(false);
        pOff->setAutoExclusive(false);
        pOn->setChecked(bOn != 0);
        pOff->setChecked(bOn == 0);
        pOn->setAutoExclusive(true);
        pOff->setAutoExclusive(true);
    }
}

void COptions::DDX_FontFaceSize(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_strFaceName = m_cbFontFace->GetSelectedFont();
        m_nFontSize = SelectedNumber(m_cbFontSize);
        return;
    }
    m_cbFontFace->SelectFont(m_strFaceName, FALSE);
    SelectNumberPrefix(m_cbFontSize, m_nFontSize);
}

// Reading uses toInt on the whole item text, which gives 0 for anything but a plain number, while
// showing matches only the beginning of the text.
void COptions::DDX_ErrorLevel(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate)
        m_nPdf417ErrorLevel = SelectedNumber(m_cbErrorLevel);
    else
        SelectNumberPrefix(m_cbErrorLevel, m_nPdf417ErrorLevel);
}

void COptions::ShowUnitLabels(BOOL bInch)
{
    const char* pszUnit = bInch ? kInches : "cm";
    SetDlgItemText(1087, pszUnit);
    SetDlgItemText(1088, pszUnit);
}

// Replaces the text that the exchange put in both boxes, so that they start in the same
// FormatFixed form that a unit change and WriteOptions use.
void COptions::ShowAdjustments()
{
    SetDlgItemText(1086, FormatFixed(m_fAdjustX));
    SetDlgItemText(1075, FormatFixed(m_fAdjustY));
}

void COptions::OnRadioInches() { UpdateAdjustmentUnit(); }

void COptions::OnRadioCentimeters() { UpdateAdjustmentUnit(); }

// Converts the text in the boxes and leaves m_fAdjustX and m_fAdjustY alone; these take the new
// numbers at the next UpdateData(TRUE). Going to inches, 2.54 becomes 1; going to centimetres, 1
// becomes 2.54.
void COptions::UpdateAdjustmentUnit()
{
    const BOOL bInch = m_btnInches->isChecked();
    // The unit labels say which unit the shown numbers are in.
    if ((GetDlgItemText(1087) == kInches) == (bInch != 0))
        return;
    for (int nID : {1086, 1075}) {
        float fValue = 0;
        // A text that is no number stays as typed, for OK to refuse.
        if (ReadShownNumber(GetDlgItemText(nID), fValue))
            SetDlgItemText(nID, FormatFixed(bInch ? fValue / 2.54 : fValue * 2.54));
    }
    // Comes after the conversion, because from here on the labels vouch for the new unit.
    ShowUnitLabels(bInch);
}

// Changes the members and the controls only; the settings file keeps its values until OK.
void COptions::OnDefault()
{
    m_nFontSize = 8;
    m_bBold = FALSE;
    m_bItalic = FALSE;
    m_bUnderline = FALSE;
    m_bPrintGrid = FALSE;
    m_bCheckDel = FALSE;
    m_bUserInch = TRUE;
    m_bShowToolBox = TRUE;
    m_strFaceName = "Arial";
    m_fAdjustX = 0;
    m_fAdjustY = 0;
    m_nPdf417ErrorLevel = 0;
    m_nPdf417Cols = 2;
    UpdateData(FALSE);
    // Setting the radios in the exchange sends no click, so the labels are set by hand. The
    // adjustments need no conversion, 0 being the same in both units.
    ShowUnitLabels(TRUE);
}

BOOL COptions::WriteOptions()
{
    // The adjustments are saved as text in the unit that UserInch names, not in a fixed unit, so
    // these keys have to be written and read together.
    const std::string strAdjustX = FormatFixed(m_fAdjustX);
    const std::string strAdjustY = FormatFixed(m_fAdjustY);
    CIniFile ini;
    BOOL bWritten = TRUE;
    // The &= does not short-circuit: after a failed key the remaining ones are still tried, and
    // one failure is enough to make the result FALSE.
    auto writeInt = [&](const char* pszKey, int nValue) { bWritten &= ini.WriteInt(kSection, pszKey, nValue); };
    writeInt("UserInch", m_bUserInch);
    writeInt("ShowToolBox", m_bShowToolBox);
    bWritten &= ini.WriteString(kSection, "Font_FaceName", m_strFaceName);
    writeInt("Font_Size", m_nFontSize);
    writeInt("Font_Bold", m_bBold);
    writeInt("Font_Italic", m_bItalic);
    writeInt("Font_Underline", m_bUnderline);
    writeInt("PrintGrid", m_bPrintGrid);
    writeInt("CheckDel", m_bCheckDel);
    writeInt("Pdf417_ErrorLevel", m_nPdf417ErrorLevel);
    writeInt("Pdf417_Cols", m_nPdf417Cols);
    bWritten &= ini.WriteString(kSection, "Adjust_x", strAdjustX);
    bWritten &= ini.WriteString(kSection, "Adjust_y", strAdjustY);
    return bWritten;
}

void COptions::OnOK()
{
    // A refused entry keeps the dialog open with nothing written, though members exchanged before
    // the refusal already hold the new values.
    if (!UpdateData(TRUE))
        return;
    if (!WriteOptions()) {
        // The options would be gone at the next start: the dialog stays open, so they can be kept or dropped.
        AfxMessageBox(QStringLiteral("The options could not be saved: the settings file \"%1\" cannot be written.")
                          .arg(CIniFile().GetIniPath()),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only after a successful write, so the running application does not take adjustments
    // that the file lacks. Here they are converted from the chosen unit; an application object of
    // another type is passed over.
    if (auto* pOptions = dynamic_cast<CTavolinOptions*>(AfxGetApp())) {
        pOptions->m_nAdjustX = CTavolinOptions::AdjustmentToHiMetric(m_fAdjustX, m_bUserInch);
        pOptions->m_nAdjustY = CTavolinOptions::AdjustmentToHiMetric(m_fAdjustY, m_bUserInch);
        pOptions->m_nPdf417ErrorLevel = m_nPdf417ErrorLevel;
        pOptions->m_nPdf417Cols = m_nPdf417Cols;
    }
    EndDialog(IDOK);
}
