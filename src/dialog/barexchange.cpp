/*
 * Moves values between controls and dialog members, with m_bSaveAndValidate giving the direction:
 * TRUE reads the control, FALSE shows the member. Each exchange fetches its control through
 * PrepareCtrl and checks its class before using it. The helpers for the bars' handlers run around
 * this: RefuseTypedText before a typed text is read, ReselectItem before a chosen one is, since
 * the text and number exchanges take what the box shows.
 */
#include "dialog/barexchange.h"

#include "framework/dataexchange.h"
#include "framework/mainwnd.h"
#include "globals.h"
#include "platform/codepage.h"
#include "share/fontcombobox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace {

QComboBox* Combo(CDataExchange* pDX, int nIDC)
{
    auto* pBox = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nIDC));
    if (pBox == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    return pBox;
}

QAbstractButton* Button(CDataExchange* pDX, int nIDC)
{
    auto* pButton = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
    if (pButton == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    return pButton;
}

// The box's text: the edit part of an editable box, the selected item's of a list.
std::string BoxText(const QComboBox* pBox) { return ToAnsi(pBox->currentText()); }

// A text longer than an editable box shows its beginning, as an edit control shows a text it is given.
void ShowFromStart(QComboBox* pBox)
{
    if (QLineEdit* pEdit = pBox->lineEdit())
        pEdit->setCursorPosition(0);
}

void ShowText(QComboBox* pBox, const QString& strText)
{
    const int nIndex = pBox->findText(strText, Qt::MatchFixedString);
    // Index -1 empties the edit part, so the text is set only afterwards. For the number 1 and an
    // item "+1" the whole texts differ: nothing is selected and the box shows "1".
    pBox->setCurrentIndex(nIndex);
    if (nIndex < 0 && pBox->isEditable())
        pBox->setEditText(strText);
}

} // namespace

// For " -12ab" the blank is skipped, the minus noted, the digits build 1 and then 12, and the
// letter ends the loop: the result is -12.
int DecimalValue(const std::string& strText)
{
    size_t i = 0;
    while (i < strText.size() && (strText[i] == ' ' || (strText[i] >= '\t' && strText[i] <= '\r')))
        ++i;
    bool bNegative = false;
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-'))
        bNegative = strText[i++] == '-';
    long long nValue = 0;
    // Holding the sum at 2147483648, one past INT_MAX, keeps it from overflowing however many
    // digits follow, and its negative is still exactly INT_MIN. The clamp below then lowers a
    // positive one to 2147483647.
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
        nValue = std::min(nValue * 10 + (strText[i] - '0'), (long long)INT_MAX + 1);
    nValue = bNegative ? -nValue : nValue;
    return int(std::clamp(nValue, (long long)INT_MIN, (long long)INT_MAX));
}

void DDX_NumberCombo(CDataExchange* pDX, int nIDC, int& value)
{
    QComboBox* pBox = Combo(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        value = DecimalValue(BoxText(pBox));
    else
        ShowText(pBox, QString::number(value));
}

void DDX_ItemDataCombo(CDataExchange* pDX, int nIDC, int& value)
{
    QComboBox* pBox = Combo(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nIndex = pBox->currentIndex();
        // Qt keeps the old item current while a text is typed.
        if (pBox->isEditable() && (nIndex < 0 || pBox->itemText(nIndex).compare(pBox->currentText(), Qt::CaseInsensitive) != 0))
            nIndex = pBox->findText(pBox->currentText(), Qt::MatchFixedString);
        if (nIndex >= 0)
            value = pBox->itemData(nIndex).toInt();
        return;
    }
    pBox->setCurrentIndex(pBox->findData(value));
    ShowFromStart(pBox);
}

void DDX_FontFace(CDataExchange* pDX, int nIDC, std::string& strFace)
{
    auto* pBox = dynamic_cast<CFontComboBox*>(pDX->PrepareCtrl(nIDC));
    if (pBox == nullptr)
        afxdetail::WrongControl(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        strFace = pBox->GetSelectedFont();
        return;
    }
    pBox->SelectFont(strFace, TRUE);
    ShowFromStart(pBox);
}

void DDX_AlignButtons(CDataExchange* pDX, int nIDLeft, int nIDCenter, int& value)
{
    QAbstractButton* pLeft = Button(pDX, nIDLeft);
    QAbstractButton* pCenter = Button(pDX, nIDCenter);
    if (pDX->m_bSaveAndValidate) {
        // Only the left button is looked at, so the result is 1 when neither is checked.
        value = pLeft->isChecked() ? 0 : 1;
        return;
    }
    // Checking one of two exclusive buttons unchecks the other.
    (value == 1 ? pCenter : pLeft)->setChecked(true);
}

void DDX_ComboText(CDataExchange* pDX, int nIDC, std::string& value)
{
    QComboBox* pBox = Combo(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = BoxText(pBox);
        return;
    }
    // Deselecting also clears the edit part; in the other order it would wipe out the text just
    // set.
    pBox->setCurrentIndex(-1);
    pBox->setEditText(FromAnsi(value));
    ShowFromStart(pBox);
}

BOOL RefuseTypedText(QComboBox* pBox, const std::string& strKept)
{
    QLineEdit* pEdit = pBox->lineEdit();
    if (pEdit == nullptr)
        return FALSE;
    const QString strTyped = pEdit->text();
    const int nCursor = pEdit->cursorPosition();
    if (!RefuseNonAnsiText(AfxGetMainWnd(), strTyped))
        return FALSE;
    const QString strText = FromAnsi(strKept);
    // QLineEdit::setText does not emit textEdited, so putting the kept text back does not start
    // the edit handler again.
    pEdit->setText(strText);
    // The cursor goes back by as much as the edit lengthened the text. With "abc" kept and one
    // character typed after the b, the cursor was at 3 and the length 4, so 3 - (4 - 3) puts it at
    // 2, after the b again. The clamp keeps it within the kept text.
    pEdit->setCursorPosition(std::clamp(nCursor - int(strTyped.size() - strText.size()), 0, int(strText.size())));
    return TRUE;
}

void ReselectItem(QComboBox* pBox)
{
    if (pBox->isEditable() && pBox->currentIndex() >= 0)
        pBox->setEditText(pBox->itemText(pBox->currentIndex()));
}

void RestoreComboText(QComboBox* pBox, const std::string& strText)
{
    const QString strItem = FromAnsi(strText);
    int nIndex = pBox->findText(strItem, Qt::MatchFixedString);
    if (nIndex < 0) {
        pBox->addItem(strItem);
        // addItem appends, so the new item has the last index. Restoring the same text again finds
        // this item and adds no second one.
        nIndex = pBox->count() - 1;
    }
    pBox->setCurrentIndex(nIndex);
}
