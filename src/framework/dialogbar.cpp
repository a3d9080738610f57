#include "framework/dialogbar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsEnter(const QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::ShortcutOverride)
        return false;
    const int nKey = static_cast<const QKeyEvent*>(pEvent)->key();
    return nKey == Qt::Key_Return || nKey == Qt::Key_Enter;
}

} // namespace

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
    for (QComboBox* pCombo : findChildren<QComboBox*>()) {
        if (!pCombo->isEditable())
            continue;
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed: no item completes it.
        pCombo->setCompleter(nullptr);
        pCombo->installEventFilter(this);
        pCombo->lineEdit()->installEventFilter(this);
    }
    OnInitDialog();
    return TRUE;
}

BOOL CDialogBar::OnInitDialog() { return TRUE; }

bool CDialogBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (IsEnter(pEvent)) {
        pEvent->accept();
        return pEvent->type() == QEvent::KeyPress;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CDialogBar::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        pEvent->accept();
        return;
    default:
        QWidget::keyPressEvent(pEvent);
    }
}
