#include "framework/dialogbar.h"

#include "framework/editkeys.h"

#include <QApplication>

CDialogBar::CDialogBar() : QWidget(nullptr), CWnd(this) {}

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(QWidget* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID)
{
    if (pParentWnd == nullptr || m_nIDTemplate != 0)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_dwStyle = nStyle;
    setParent(pParentWnd);
    SetDlgCtrlID(int(nID));
    AfxSetUpComboEdits(this);
    AfxIgnoreEnterAndEscape(this);
    OnInitDialog();
    return TRUE;
}

BOOL CDialogBar::OnInitDialog() { return TRUE; }

bool CDialogBar::focusNextPrevChild(bool bNext)
{
    QWidget* pStart = QApplication::focusWidget();
    if (pStart == nullptr || !isAncestorOf(pStart))
        return QWidget::focusNextPrevChild(bNext);
    // The window's focus chain passes every control of the bar; the next one of them that takes the focus
    // by Tab is the next control, past the last the first.
    for (QWidget* pWidget = pStart;;) {
        pWidget = bNext ? pWidget->nextInFocusChain() : pWidget->previousInFocusChain();
        if (pWidget == pStart)
            return true;
        if (isAncestorOf(pWidget) && (pWidget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            pWidget->focusProxy() == nullptr && pWidget->isVisible() && pWidget->isEnabled()) {
            pWidget->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
