/*
 * Turns a variant into text by switching on its type tag; the ANSI form is made from that same
 * text. Currency and decimal amounts share one integer digit routine, so no floating-point
 * rounding touches them. Dates pass through DateTimeFromDate, and its invalid result becomes an
 * overflow error here.
 */
#include "platform/ado/varianttext.h"

#include "platform/ado/error.h"
#include "platform/codepage.h"

#include <charconv>

namespace ado {

namespace {

// A decimal's mantissa has 96 bits, more than any standard integer type is sure to hold.
__extension__ typedef unsigned __int128 Mantissa;

const QString kSource = QStringLiteral("ADODB.Field");

// Works on the value's own size: a float 0.1 widened to double first would print as
// 0.10000000149011612.
template <class Real>
QString ShortestText(Real value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The digits of an unsigned 128-bit mantissa with nScale of them after the point.
QString ScaledDigits(Mantissa mantissa, int nScale, bool bNegative)
{
    QString strDigits;
    // Runs at least once, so a zero mantissa still gives the digit 0.
    do {
        strDigits.prepend(QChar(char16_t(u'0' + int(mantissa % 10))));
        mantissa /= 10;
    } while (mantissa != 0);
    if (nScale > 0) {
        // Pads to one digit more than the scale, so that a digit stands before the point: mantissa
        // 5 at scale 4 becomes "00005", then "0.0005".
        strDigits = strDigits.rightJustified(nScale + 1, u'0');
        strDigits.insert(strDigits.size() - nScale, u'.');
    }
    return bNegative ? u'-' + strDigits : strDigits;
}

QString DateText(DATE dtValue)
{
    const QDateTime dateTime = DateTimeFromDate(dtValue);
    if (!dateTime.isValid())
        throw Error(DISP_E_OVERFLOW, kSource, QStringLiteral("The date lies outside the years 100 to 9999."));
    const QTime time = dateTime.time();
    const QString strTime = time.toString(time.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    const QString strDate = dateTime.date().toString(QStringLiteral("yyyy-MM-dd"));
    // Tested before the day-zero case, so a DATE of 0.0 gives "1899-12-30" and not a bare
    // "00:00:00".
    if (time.msecsSinceStartOfDay() == 0)
        return strDate;
    if (dateTime.date() == QDate(1899, 12, 30))
        return strTime;
    return strDate + u'T' + strTime;
}

} // namespace

QString VariantText(const Variant& v)
{
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return QString();
    case VT_UI1:
        return QString::number(v.bVal);
    case VT_I2:
        return QString::number(v.iVal);
    case VT_I4:
    case VT_INT:
        return QString::number(v.lVal);
    case VT_UI4:
        return QString::number(v.ulVal);
    case VT_BOOL:
        return v.boolVal != VARIANT_FALSE ? QStringLiteral("True") : QStringLiteral("False");
    case VT_R4:
        return ShortestText(v.fltVal);
    case VT_R8:
        return ShortestText(v.dblVal);
    case VT_CY: {
        // The magnitude negated as unsigned, which holds the most negative amount too.
        const bool bNegative = v.cyVal.int64 < 0;
        const std::uint64_t units = std::uint64_t(v.cyVal.int64);
        return ScaledDigits(bNegative ? 0 - units : units, 4, bNegative);
    }
    case VT_DECIMAL: {
        // The high part is widened before the shift; shifting a 32-bit value by 64 would be
        // undefined.
        const Mantissa mantissa = (Mantissa(v.decVal.Hi32) << 64) | v.decVal.Lo64;
        return ScaledDigits(mantissa, v.decVal.scale, (v.decVal.sign & DECIMAL_NEG) != 0);
    }
    case VT_DATE:
        return DateText(v.date);
    case VT_BSTR:
        return v.bstrVal;
    default:
        throw Error(DISP_E_TYPEMISMATCH, kSource, QStringLiteral("The value's type has no text form."));
    }
}

std::string TextFromVariant(const Variant& v)
{
    return ToAnsi(VariantText(v));
}

} // namespace ado
