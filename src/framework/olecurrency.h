#pragma once
// The framework's currency value: an automation CY (the amount times 10000) with a status.

#include "platform/ado/variant.h"

class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    COleCurrency() = default;
    COleCurrency(ado::CY cySrc) : m_cur(cySrc) {}

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }

    ado::CY m_cur{0};
    CurrencyStatus m_status = valid;
};
