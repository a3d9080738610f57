/*
 * Builds a date value from calendar parts and formats one with strftime, the status deciding what
 * comes out.
 */
#include "framework/oledatetime.h"


#include <ctime>
#include <vector>

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    QDate date(nYear, nMonth, nDay);
    QTime time(nHour, nMin, nSec);
    // Refused parts leave m_dt at 0, so only the status tells.
    if (nYear < 100 || nYear > 9999 || !date.isValid() || !time.isValid()) {
        m_status = invalid;
        return;
    }
    m_dt = ado::DateFromDateTime(QDateTime(date, time, Qt::UTC));
}

std::string COleDateTime::Format(const std::string& strFormat) const
{
    if (m_status == null)
        return {};
    QDateTime dateTime = ado::DateTimeFromDate(m_dt);
    if (m_status != valid || !dateTime.isValid())
        return "Invalid DateTime";
    // Rounding can cross midnight: 23:59:59.600 becomes 00:00:00 of the next day, so date and time
    // are split afterwards.
    if (dateTime.time().msec() >= 500)
        dateTime = dateTime.addSecs(1);
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    std::tm tm{};
    tm.tm_year = date.year() - 1900;
    tm.tm_mon = date.month() - 1;
    tm.tm_mday = date.day();
    tm.tm_hour = time.hour();
    tm.tm_min = time.minute();
    tm.tm_sec = time.second();
    // Qt numbers Sunday 7, tm_wday wants 0.
    tm.tm_wday = date.dayOfWeek() % 7;
    tm.tm_yday = date.dayOfYear() - 1;
    // Leaves early, since an empty format would run through all buffer sizes below.
    if (strFormat.empty())
        return {};
    // strftime answers 0 both for a buffer too small and for an empty result.
    for (size_t nSize = 256; nSize <= 65536; nSize *= 4) {
        std::vector<char> buffer(nSize);
        size_t nLength = std::strftime(buffer.data(), buffer.size(), strFormat.c_str(), &tm);
        if (nLength > 0)
            return std::string(buffer.data(), nLength);
    }
    return {};
}
