/*
 * Moves values between a window's controls and the variables bound to them, in the direction that
 * m_bSaveAndValidate gives. An exchange first gets its control through PrepareCtrl or
 * PrepareEditCtrl, which record its id in m_idLastControl; Fail and DDV_MaxChars work from that
 * record, so a DDV_MaxChars call has to come right after the DDX_ call of the control it checks. A
 * failure leaves as a thrown CUserException: the exchanges after it do not run, and variables
 * saved before it keep their new values.
 */
#include "framework/dataexchange.h"

#include "framework/diagnostics.h"
#include "framework/messagebox.h"
#include "platform/codepage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
// return, whatever the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result points into the caller's characters and is valid only as long as they are.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign between blanks, within the type's range.
template <class T>
bool ParseInteger(const std::string& strText, T& value)
{
    std::string_view s = Trimmed(strText);
    // std::from_chars takes a leading '-' but no '+', so the plus is removed by hand: "+5" is read
    // as 5.
    bool bPlus = !s.empty() && s.front() == '+';
    if (bPlus)
        s.remove_prefix(1);
    // Without the second test "+-5" would lose its plus and be read as -5.
    if (s.empty() || (bPlus && s.front() == '-'))
        return false;
    T parsed{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, 10);
    // The whole text must be used up: "12a" stops at the 'a' and is refused. A number beyond T's
    // range comes back as an error, and so does "-1" for an unsigned T.
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    // Written only on success, so a refused text leaves the caller's value as it was.
    value = parsed;
    return true;
}

// A finite decimal number between blanks, in the C locale's form.
bool ParseReal(const std::string& strText, double& value)
{
    std::string_view s = Trimmed(strText);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.front() == '+')
        return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", which only the isfinite test turns away; "1e999"
    // already fails as out of range.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// With 6 digits 0.5 gives "0.5" and 1234567 gives "1.23457e+06": trailing zeros are dropped and
// large values take an exponent.
std::string FormatReal(double value, int nDigits)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, nDigits);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ControlText(QWidget* pControl) { return ToAnsi(AfxGetWindowText(pControl)); }

void SetControlText(QWidget* pControl, const std::string& strText)
{
    if (auto* pCombo = qobject_cast<QComboBox*>(pControl); pCombo && !pCombo->isEditable()) {
        // A list without an edit shows the item of that text, or none.
        pCombo->setCurrentIndex(pCombo->findText(FromAnsi(strText), Qt::MatchFixedString));
        return;
    }
    AfxSetWindowText(pControl, FromAnsi(strText));
}

// The message comes before Fail, because Fail throws and nothing after it would run.
[[noreturn]] void RefuseNumber(CDataExchange* pDX, const char* pszMessage)
{
    AfxMessageBox(pszMessage);
    pDX->Fail();
}

// T sets the range that ParseInteger accepts: with 32-bit types 3000000000 is read into a UINT but
// refused for an int.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, const char* pszMessage)
{
    QWidget* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!ParseInteger(ControlText(pControl), value))
            RefuseNumber(pDX, pszMessage);
    } else {
        SetControlText(pControl, std::to_string(value));
    }
}

// The result is never null, since a control of another class ends the exchange in WrongControl.
QComboBox* ComboBox(CDataExchange* pDX, int nIDC)
{
    auto* pCombo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nIDC));
    if (pCombo == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    return pCombo;
}

// The flags matter only for loading; saving takes the current text as it is.
void ExchangeComboString(CDataExchange* pDX, int nIDC, std::string& value, Qt::MatchFlags flags)
{
    QComboBox* pCombo = ComboBox(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ToAnsi(pCombo->currentText());
        return;
    }
    // An empty text has to be handled before the search, because every item begins with it and
    // MatchStartsWith would select the first one.
    if (value.empty()) {
        pCombo->setCurrentIndex(-1);
        if (pCombo->isEditable())
            pCombo->setEditText(QString());
        return;
    }
    const int nIndex = pCombo->findText(FromAnsi(value), flags);
    // When no item matches, a list without an edit keeps the selection it had.
    if (nIndex >= 0)
        pCombo->setCurrentIndex(nIndex);
    else if (pCombo->isEditable())
        pCombo->setEditText(FromAnsi(value));
}

// The radio buttons of the group that begins with pFirst.
std::vector<QAbstractButton*> RadioGroup(QAbstractButton* pFirst)
{
    std::vector<QAbstractButton*> group;
    if (QButtonGroup* pButtons = pFirst->group()) {
        const QList<QAbstractButton*> buttons = pButtons->buttons();
        bool bFound = false;
        for (QAbstractButton* pButton : buttons) {
            bFound = bFound || pButton == pFirst;
            if (bFound)
                group.push_back(pButton);
        }
        return group;
    }
    bool bFound = false;
    for (QObject* pChild : pFirst->parent()->children()) {
        auto* pRadio = qobject_cast<QRadioButton*>(pChild);
        if (pRadio == nullptr)
            continue;
        // Siblings before pFirst are passed over: among A, B, C with B first the group is B, C,
        // and C has index 1. pFirst itself belongs to it even when it is not auto-exclusive.
        bFound = bFound || pRadio == pFirst;
        if (bFound && (pRadio == pFirst || pRadio->autoExclusive()))
            group.push_back(pRadio);
    }
    return group;
}

} // namespace

namespace afxdetail {
void WrongControl(CDataExchange* pDX, int nIDC)
{
    qWarning("Error: no data exchange control of the right kind with id %d", nIDC);
    ASSERT(FALSE);
    // PrepareCtrl has already recorded this id; clearing it keeps a later Fail from giving the
    // focus to the wrong control.
    pDX->m_idLastControl = 0;
    // ASSERT only reports, or does nothing in a release build, so it is the throw that ends the
    // exchange.
    throw CUserException();
}
} // namespace afxdetail

// ---------------------------------------------------------------------------------------------------------
// CDataExchange

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

QWidget* CDataExchange::PrepareCtrl(int nIDC)
{
    // A missing window is treated like a missing control.
    QWidget* pControl = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (pControl == nullptr) {
        qWarning("Error: no data exchange control with id %d", nIDC);
        ASSERT(FALSE);
        m_idLastControl = 0;
        throw CUserException();
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return pControl;
}

QWidget* CDataExchange::PrepareEditCtrl(int nIDC)
{
    QWidget* pControl = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return pControl;
}

void CDataExchange::Fail()
{
    // The focus moves only when saving; a failure while loading just throws.
    if (m_bSaveAndValidate && m_idLastControl != 0 && m_pDlgWnd != nullptr) {
        if (QWidget* pControl = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            pControl->setFocus(Qt::OtherFocusReason);
            if (m_bEditLastControl) {
                if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
                    pEdit->selectAll();
                else if (auto* pCombo = qobject_cast<QComboBox*>(pControl); pCombo && pCombo->lineEdit())
                    pCombo->lineEdit()->selectAll();
            }
        }
    }
    throw CUserException();
}

// ---------------------------------------------------------------------------------------------------------
// Exchanges

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    QWidget* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pControl);
    else
        SetControlText(pControl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, "Please enter an integer."); }

void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value, "Please enter an integer."); }

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    QWidget* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!ParseReal(ControlText(pControl), value))
            RefuseNumber(pDX, "Please enter a number.");
    } else {
        SetControlText(pControl, FormatReal(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    QWidget* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double d = 0;
        // The text is read as a double, so 1e39 parses but is beyond FLT_MAX (about 3.4e38) and
        // must be refused before the conversion to float.
        if (!ParseReal(ControlText(pControl), d) || std::fabs(d) > double(FLT_MAX))
            RefuseNumber(pDX, "Please enter a number.");
        value = float(d);
    } else {
        SetControlText(pControl, FormatReal(double(value), FLT_DIG));
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto* pButton = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
    if (pButton == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    auto* pCheck = qobject_cast<QCheckBox*>(pButton);
    if (pDX->m_bSaveAndValidate) {
        // Tested before isChecked, which is also true for a partially checked box and would save 1
        // instead of 2.
        if (pCheck != nullptr && pCheck->checkState() == Qt::PartiallyChecked)
            value = 2;
        else
            value = pButton->isChecked() ? 1 : 0;
        return;
    }
    // The variable itself is corrected as well, even though this is a load: 7 becomes 0.
    if (value < 0 || value > 2) {
        qWarning("Warning: dialog data check box value %d out of range", value);
        value = 0;
    }
    if (pCheck != nullptr && value == 2) {
        pCheck->setTristate(true);
        pCheck->setCheckState(Qt::PartiallyChecked);
    } else {
        // Qt ignores setChecked on a button that is not checkable, such as a plain push button. A
        // value of 2 on a button that is no QCheckBox shows as unchecked.
        pButton->setCheckable(true);
        pButton->setChecked(value == 1);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    auto* pFirst = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
    if (pFirst == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    const std::vector<QAbstractButton*> group = RadioGroup(pFirst);
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button of the group is checked.
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked()) {
                value = int(i);
                break;
            }
        return;
    }
    // Exclusive buttons refuse to be unchecked one by one; the group is set whole, then exclusive again.
    QButtonGroup* pButtons = pFirst->group();
    // Remembered so that a group that was not exclusive does not become so afterwards.
    const bool bGroupExclusive = pButtons != nullptr && pButtons->exclusive();
    if (pButtons != nullptr)
        pButtons->setExclusive(false);
    for (size_t i = 0; i < group.size(); ++i) {
        const bool bAuto = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        // A value of -1, or one past the last button, equals no index and leaves the whole group
        // unchecked.
        group[i]->setChecked(int(i) == value);
        group[i]->setAutoExclusive(bAuto);
    }
    if (pButtons != nullptr)
        pButtons->setExclusive(bGroupExclusive);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    QComboBox* pCombo = ComboBox(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        index = pCombo->currentIndex();
    else
        pCombo->setCurrentIndex(index >= 0 && index < pCombo->count() ? index : -1);
}

// Loading "Gr" into a list of "Red" and "Green" selects "Green", so the next save stores "Green".
void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value)
{
    ExchangeComboString(pDX, nIDC, value, Qt::MatchStartsWith);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, std::string& value)
{
    ExchangeComboString(pDX, nIDC, value, Qt::MatchFixedString);
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars)
{
    // The control is the one of the last exchange, not a parameter; 0 means there is none.
    QWidget* pControl = pDX->m_idLastControl != 0 && pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)
                                                                     : nullptr;
    if (!pDX->m_bSaveAndValidate) {
        // The limit stops the user while typing. A control without a line edit gets none, which
        // leaves the test on saving.
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
            pEdit->setMaxLength(nChars);
        else if (auto* pCombo = qobject_cast<QComboBox*>(pControl); pCombo && pCombo->lineEdit())
            pCombo->lineEdit()->setMaxLength(nChars);
        return;
    }
    // On saving, value must already hold the new text from the exchange before. Exactly nChars
    // characters still pass.
    if (int(value.size()) > nChars) {
        AfxMessageBox("Please enter no more than " + std::to_string(nChars) + " characters.");
        pDX->Fail();
    }
}
