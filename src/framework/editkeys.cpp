#include "framework/editkeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsEnter(int nKey) { return nKey == Qt::Key_Return || nKey == Qt::Key_Enter; }

// Takes the keys from what it watches before the watched object acts on them.
class CKeySink : public QObject {
public:
    // bEscape: Escape as well as Enter; bShortcuts: also keep the keys from the shortcuts, so that they
    // arrive as key presses.
    CKeySink(QObject* pParent, bool bEscape, bool bShortcuts)
        : QObject(pParent), m_bEscape(bEscape), m_bShortcuts(bShortcuts)
    {
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const bool bShortcut = pEvent->type() == QEvent::ShortcutOverride;
        if (pEvent->type() != QEvent::KeyPress && !(m_bShortcuts && bShortcut))
            return QObject::eventFilter(pWatched, pEvent);
        const int nKey = static_cast<const QKeyEvent*>(pEvent)->key();
        if (!IsEnter(nKey) && !(m_bEscape && nKey == Qt::Key_Escape))
            return QObject::eventFilter(pWatched, pEvent);
        pEvent->accept();
        return !bShortcut;
    }

private:
    bool m_bEscape;
    bool m_bShortcuts;
};

} // namespace

void AfxSetUpComboEdits(QWidget* pWindow)
{
    for (QComboBox* pCombo : pWindow->findChildren<QComboBox*>()) {
        if (!pCombo->isEditable())
            continue;
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        pCombo->setCompleter(nullptr);
        auto* pSink = new CKeySink(pCombo, false, true);
        pCombo->installEventFilter(pSink);
        pCombo->lineEdit()->installEventFilter(pSink);
    }
}

void AfxIgnoreEnterAndEscape(QWidget* pWindow)
{
    // Keys that no control took travel up to the window, whose filter sees them before the window does.
    pWindow->installEventFilter(new CKeySink(pWindow, true, false));
}
