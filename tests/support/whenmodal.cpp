/*
 * Waits for a modal window by polling from the event loop instead of blocking. WhenModalWidget
 * returns at once, so it must be called before the window is opened; each Poll then acts, gives
 * up, or queues another Poll 5 ms later.
 */
#include "support/whenmodal.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

void Poll(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> action,
          std::shared_ptr<QElapsedTimer> pClock, int nTimeoutMs)
{
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal && pModal->isVisible() && match(pModal)) {
        action(pModal);
        return;
    }
    if (pClock->elapsed() > nTimeoutMs) {
        ADD_FAILURE() << "the expected modal window did not open";
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (auto* pDialog = qobject_cast<QDialog*>(pWidget); pDialog && pDialog->isVisible() && pDialog->isModal())
                pDialog->reject();
        return;
    }
    QTimer::singleShot(5, qApp, [=] { Poll(match, action, pClock, nTimeoutMs); });
}

} // namespace

void WhenModalWidget(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action,
                     int nTimeoutMs)
{
    auto pClock = std::make_shared<QElapsedTimer>();
    pClock->start();
    // The lambda copies both functions, since the caller's may be gone when it runs; the shared
    // clock keeps one deadline across all polls.
    QTimer::singleShot(0, qApp, [=] { Poll(match, action, pClock, nTimeoutMs); });
}
