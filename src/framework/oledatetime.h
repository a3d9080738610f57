#pragma once
// The framework's date and time value: an automation DATE with a status.

#include "platform/ado/variant.h"

#include <string>

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(ado::DATE dtSrc) : m_dt(dtSrc) {}
    // Invalid for a date or time that does not exist, or a year outside 100 to 9999.
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The C library's strftime codes, to the nearest second; empty text for a null value and
    // "Invalid DateTime" for an invalid one.
    std::string Format(const std::string& strFormat) const;

    ado::DATE m_dt = 0;
    DateTimeStatus m_status = valid;
};
