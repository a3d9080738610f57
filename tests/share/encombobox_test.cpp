// The wheel over a focused combo box: the wheel-proof box keeps its item, an ordinary one moves.
#include "share/encombobox.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void Wheel(QWidget* pWidget, int nDelta)
{
    QPointF pos(pWidget->width() / 2.0, pWidget->height() / 2.0);
    QWheelEvent event(pos, pWidget->mapToGlobal(pos), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

TEST(EnComboBoxTest, WheelLeavesTheSelectionOfAFocusedBox)
{
    QWidget window;
    auto* pLayout = new QVBoxLayout(&window);
    auto* pQuantity = new CEnComboBox(&window);
    auto* pOrdinary = new QComboBox(&window);
    for (QComboBox* pBox : {static_cast<QComboBox*>(pQuantity), pOrdinary}) {
        pBox->addItems({"1", "10", "50", "100", "500", "1000"});
        pBox->setCurrentIndex(2);
        pLayout->addWidget(pBox);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    pQuantity->setFocus();
    ASSERT_TRUE(pQuantity->hasFocus());
    for (int nDelta : {-120, 120, 120, -240}) {
        Wheel(pQuantity, nDelta);
        EXPECT_EQ(pQuantity->currentIndex(), 2) << "delta " << nDelta;
    }

    // The same turn does move an ordinary box, so the event was one that selects.
    pOrdinary->setFocus();
    Wheel(pOrdinary, -120);
    EXPECT_EQ(pOrdinary->currentIndex(), 3);
}

} // namespace
