/*
 * Builds tagged values, compares them, and converts a day-count DATE to calendar time and back.
 * Equality first compares the type tag, then only the storage that tag uses. The two date
 * conversions share one day zero and one sign rule for the fraction, so they must change together.
 */
#include "platform/ado/variant.h"

#include <cmath>
#include <cstring>

namespace ado {

namespace {

const QDate kDateZero(1899, 12, 30);
// 1 January 100 and the day after 31 December 9999.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958466.0;
constexpr qint64 kMsecsPerDay = 86400000;

} // namespace

Variant::Variant(LONG lValue, VARTYPE vtType) : vt(vtType == VT_INT ? VT_INT : VT_I4)
{
    lVal = lValue;
}

Variant::Variant(double dValue, VARTYPE vtType) : vt(vtType == VT_DATE ? VT_DATE : VT_R8)
{
    dblVal = dValue;
}

Variant Variant::Null()
{
    Variant v;
    v.vt = VT_NULL;
    return v;
}

void Variant::Clear()
{
    *this = Variant();
}

bool Variant::operator==(const Variant& other) const
{
    if (vt != other.vt)
        return false;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR:
        return bstrVal == other.bstrVal;
    case VT_DECIMAL:
        return decVal.scale == other.decVal.scale && decVal.sign == other.decVal.sign &&
               decVal.Hi32 == other.decVal.Hi32 && decVal.Lo64 == other.decVal.Lo64;
    default:
        // Compares the whole slot, which works for narrow types because their unused bytes stay 0.
        // As bits, 0.0 and -0.0 differ, and a NaN equals an identical NaN.
        return std::memcmp(&llSlot, &other.llSlot, sizeof llSlot) == 0;
    }
}

QDateTime DateTimeFromDate(DATE dtValue)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(dtValue >= kMinDate && dtValue < kMaxDate))
        return {};
    // Truncates toward zero, not down: -2.75 gives day -2 and 0.75 of a day, so 28 December 1899,
    // 18:00.
    double fDays = std::trunc(dtValue);
    qint64 nMsecs = std::llround(std::fabs(dtValue - fDays) * double(kMsecsPerDay));
    QDate date = kDateZero.addDays(qint64(fDays));
    // A time that rounds up to midnight belongs to the next calendar day, whatever the sign.
    if (nMsecs >= kMsecsPerDay) {
        nMsecs -= kMsecsPerDay;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(nMsecs)), Qt::UTC);
}

DATE DateFromDateTime(const QDateTime& dtValue)
{
    double fDays = double(kDateZero.daysTo(dtValue.date()));
    double fTime = double(dtValue.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    // Before day zero the time is subtracted: day -2 at 18:00 becomes -2 - 0.75 = -2.75.
    return fDays >= 0 ? fDays + fTime : fDays - fTime;
}

} // namespace ado
