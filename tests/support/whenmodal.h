#pragma once
// Acts on a modal window from inside its own event loop: the action runs once a visible window of class
// T is the active modal window. A window that does not come within the time fails the test, and every
// modal window then open is rejected, so that no test waits for ever.

#include <QApplication>
#include <functional>

void WhenModalWidget(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action,
                     int nTimeoutMs);

template <class T>
void WhenModal(const std::function<void(T*)>& action, int nTimeoutMs = 20000)
{
    WhenModalWidget([](QWidget* pWidget) { return qobject_cast<T*>(pWidget) != nullptr; },
                    [action](QWidget* pWidget) { action(qobject_cast<T*>(pWidget)); }, nTimeoutMs);
}
