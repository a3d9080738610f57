/*
 * Vets typed input before a line edit sees it, by acting as a Qt event filter on the edit and, for
 * a combo box, on the box as well. Key presses and committed input-method text both end in OnChar,
 * which weighs one Windows-1252 byte against the mask. A refused key press is swallowed whole,
 * while committed text is only trimmed. DDX_Control does the attaching during a dialog's data
 * exchange.
 */
#include "share/maskedit.h"

#include "framework/dataexchange.h"
#include "platform/codepage.h"
#include "share/winclasses.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstring>

namespace {

constexpr UINT kBackspace = 8;
// What Ctrl+C, Ctrl+V and Ctrl+X type.
constexpr UINT kCopy = 3;
constexpr UINT kPaste = 22;
constexpr UINT kCut = 24;

// Keys whose text is a control code but which belong to the edit's movement or to the dialog.
bool IsNavigationOrDialogKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

CMaskEdit::CMaskEdit(const std::string& sMask, BOOL bExclude) : m_sMask(sMask), m_bExclude(bExclude) {}

CMaskEdit::~CMaskEdit()
{
    Detach();
}

BOOL CMaskEdit::Attach(QLineEdit* pEdit)
{
    Detach();
    if (!pEdit)
        return FALSE;
    m_pEdit = pEdit;
    m_pEdit->installEventFilter(this);
    return TRUE;
}

BOOL CMaskEdit::Attach(QComboBox* pComboBox)
{
    // A refused box still releases the earlier attachment, so after FALSE no widget is filtered.
    if (!pComboBox || !pComboBox->lineEdit()) {
        Detach();
        return FALSE;
    }
    // This overload calls Detach, which clears m_pComboBox, so the box can be stored only
    // afterwards.
    Attach(pComboBox->lineEdit());
    // The box keeps the focus and passes its keys straight to the edit's handler, past the edit's filters.
    m_pComboBox = pComboBox;
    m_pComboBox->installEventFilter(this);
    return TRUE;
}

void CMaskEdit::Detach()
{
    // Both pointers are QPointers and turn null when their widget is destroyed, so filters are
    // removed only from living widgets.
    if (m_pEdit)
        m_pEdit->removeEventFilter(this);
    if (m_pComboBox)
        m_pComboBox->removeEventFilter(this);
    m_pEdit = nullptr;
    m_pComboBox = nullptr;
}

QLineEdit* CMaskEdit::GetEdit() const
{
    return m_pEdit;
}

void CMaskEdit::SetMask(const std::string& sMask, BOOL bExclude)
{
    m_sMask = sMask;
    m_bExclude = bExclude;
}

BOOL CMaskEdit::OnChar(UINT nChar, BOOL bCtrl) const
{
    if (nChar == kBackspace)
        return TRUE;
    if ((nChar == kCopy || nChar == kPaste || nChar == kCut) && CWinClasses::IsEditControl(m_pEdit))
        return TRUE;
    // The test for 0 is needed because strchr also finds the terminating null of its list.
    if (bCtrl && nChar != 0 && std::strchr("CVXcvx", int(nChar)))
        return TRUE;
    // The other control codes come from the edit's own shortcuts (Ctrl+A selects all, Ctrl+Z undoes),
    // which insert nothing.
    if ((nChar < 0x20 || nChar == 0x7F) && nChar != kCopy && nChar != kPaste && nChar != kCut)
        return TRUE;
    // With the mask "0123456789", '5' is found and 'a' is not: include mode passes '5' and refuses
    // 'a', exclude mode the reverse.
    bool bFound = m_sMask.find(char(nChar)) != std::string::npos;
    return m_bExclude ? !bFound : bFound;
}

QString CMaskEdit::FilterText(const QString& strText) const
{
    QString strPassed;
    for (qsizetype i = 0; i < strText.size(); ++i) {
        // A surrogate pair is taken as one character of length 2, so it is converted, kept or
        // dropped as a whole.
        qsizetype nLength = strText.at(i).isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
        QString strChar = strText.mid(i, nLength);
        std::string sChar = ToAnsi(strChar);
        // Only the first byte is judged, and a character that converts to nothing is dropped.
        if (!sChar.empty() && OnChar(static_cast<unsigned char>(sChar[0]), FALSE))
            strPassed += strChar;
        i += nLength - 1;
    }
    return strPassed;
}

bool CMaskEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // Returning false lets the key go on to the widget. Keys without text, such as the arrows,
        // have nothing to test.
        if (IsNavigationOrDialogKey(pKey->key()) || pKey->text().isEmpty())
            return false;
        BOOL bCtrl = (pKey->modifiers() & Qt::ControlModifier) ? TRUE : FALSE;
        for (char c : ToAnsi(pKey->text()))
            if (!OnChar(static_cast<unsigned char>(c), bCtrl))
                return true;
        return false;
    }
    if (pEvent->type() == QEvent::InputMethod) {
        // A composed character (a dead key, an input method) arrives as committed text instead of a key.
        auto* pInput = static_cast<QInputMethodEvent*>(pEvent);
        if (!pInput->commitString().isEmpty()) {
            QString strPassed = FilterText(pInput->commitString());
            // The replacement range is handed back unchanged, so the trimmed text still replaces
            // what the input method meant to replace.
            if (strPassed != pInput->commitString())
                pInput->setCommitString(strPassed, pInput->replacementStart(), pInput->replacementLength());
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CMaskEdit& rControl)
{
    // Later exchanges stop here, unless the edit has been destroyed and GetEdit is null again.
    if (rControl.GetEdit() != nullptr)
        return;
    QWidget* pControl = pDX->PrepareCtrl(nIDC);
    BOOL bAttached = FALSE;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        bAttached = rControl.Attach(pEdit);
    else if (auto* pComboBox = qobject_cast<QComboBox*>(pControl))
        bAttached = rControl.Attach(pComboBox);
    // Reached for a control of another kind and for a combo box without an edit part.
    if (!bAttached)
        afxdetail::WrongControl(pDX, nIDC);
}
