#pragma once
// The result code of the database layer's error that an action throws; 0 when it throws none.

#include "platform/ado/error.h"

#include <functional>

inline ado::HRESULT AdoErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ado::Error& e) {
        return e.Number();
    }
    return 0;
}
