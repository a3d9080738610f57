/*
 * Runs the wizard modally and works its lists and buttons with synthetic mouse events. RunWizard
 * queues its waits and only then enters DoModal, so that the link and drive callbacks can run
 * while that call blocks. The list and button helpers act on the open wizard, typically from
 * within drive.
 */
#include "support/wizarddriver.h"

#include "platform/datalink.h"
#include "resource.h"
#include "support/whenmodal.h"

#include <QAbstractButton>
#include <QEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Notes the wizard's first showing; without a driver it cancels the wizard there.
class ShowWatcher : public QObject {
public:
    ShowWatcher(CGetDBWizardSheet* pSheet, bool bCancel) : m_pSheet(pSheet), m_bCancel(bCancel) {}
    bool m_bShown = false;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject == m_pSheet && pEvent->type() == QEvent::Show && !m_bShown) {
            m_bShown = true;
            // The rejection is queued so that it runs after the show event has been delivered;
            // with the sheet as context it is dropped if the sheet is destroyed first.
            if (m_bCancel)
                QTimer::singleShot(0, m_pSheet, [pSheet = m_pSheet] { pSheet->reject(); });
        }
        return false;
    }

private:
    CGetDBWizardSheet* m_pSheet;
    bool m_bCancel;
};

// A missing or duplicate text records a test failure without stopping the test: none gives null,
// and of several the first is used. Scrolling brings the item into the viewport, where a click can
// reach it.
QListWidgetItem* Find(QListWidget* pList, const QString& strText)
{
    const QList<QListWidgetItem*> items = pList->findItems(strText, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << strText.toStdString();
    if (items.isEmpty())
        return nullptr;
    pList->scrollToItem(items.front());
    return items.front();
}

} // namespace

WizardRun RunWizard(std::vector<std::string>& lstValues, const std::function<void(CDataLink*)>& link,
                    const std::function<void(CGetDBWizardSheet*)>& drive)
{
    CGetDBWizardSheet sheet(IDS_GET_DB_VALUES, nullptr, 0);
    sheet.m_pValueList = &lstValues;
    // Declared after the sheet, the watcher is destroyed before it, so its raw pointer stays
    // valid.
    ShowWatcher watcher(&sheet, !drive);
    sheet.installEventFilter(&watcher);
    // Both clocks start before DoModal, so time spent in the data-link dialog also counts against
    // the wizard's 20 seconds.
    WhenModal<CDataLink>(link);
    if (drive)
        WhenModal<CGetDBWizardSheet>([drive](CGetDBWizardSheet* pSheet) {
            drive(pSheet);
            // A driver that left the wizard open would leave the test waiting.
            if (pSheet->isVisible()) {
                ADD_FAILURE() << "the wizard is still open";
                pSheet->reject();
            }
        });
    WizardRun run;
    run.nResult = sheet.DoModal();
    run.bShown = watcher.m_bShown;
    EXPECT_FALSE(sheet.isVisible());
    return run;
}

QListWidget* TableList(CGetDBWizardSheet* pSheet)
{
    // Found by object name; null when the sheet has no such child, and the helpers below need a
    // non-null list.
    return pSheet->findChild<QListWidget*>(QStringLiteral("IDC_1039"));
}

QListWidget* FieldList(CGetDBWizardSheet* pSheet)
{
    return pSheet->findChild<QListWidget*>(QStringLiteral("IDC_1079"));
}

QStringList Items(const QListWidget* pList)
{
    QStringList items;
    for (int i = 0; i < pList->count(); ++i)
        items << pList->item(i)->text();
    return items;
}

QString Selected(const QListWidget* pList)
{
    // The current item can be unselected, so both states are checked; otherwise the answer is an
    // empty string.
    return pList->currentItem() && pList->currentItem()->isSelected() ? pList->currentItem()->text() : QString();
}

void ClickItem(QListWidget* pList, const QString& strText)
{
    if (QListWidgetItem* pItem = Find(pList, strText))
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pItem).center());
}

void DoubleClickItem(QListWidget* pList, const QString& strText)
{
    if (QListWidgetItem* pItem = Find(pList, strText)) {
        // The point is taken before the first click, so both events land on the same spot even if
        // the click changes the list.
        const QPoint at = pList->visualItemRect(pItem).center();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, at);
    }
}

void Press(CGetDBWizardSheet* pSheet, QWizard::WizardButton which)
{
    QTest::mouseClick(pSheet->button(which), Qt::LeftButton);
}

bool Offers(CGetDBWizardSheet* pSheet, QWizard::WizardButton which)
{
    QAbstractButton* pButton = pSheet->button(which);
    // isVisible is also false while the wizard itself is hidden, so nothing is offered before it
    // shows or after it closes.
    return pButton->isVisible() && pButton->isEnabled();
}
