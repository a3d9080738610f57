/*
 * Converts database values between Qt's QVariant and the ADO-style Variant. Reading goes by the
 * column's declared type, which the two TypeOf functions can derive from an SQL declaration or a
 * Qt type; a value that does not fit that type falls through to ByValue and keeps the type it came
 * with. Writing goes by the variant's own type alone, with a flag for what SQLite stores
 * differently. Decimals and dates arriving as text pass through their own parsers, which report
 * failure instead of guessing.
 */
#include "platform/ado/column.h"

#include "platform/ado/error.h"
#include "platform/ado/varianttext.h"

#include <QDate>
#include <QTime>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace ado {

namespace {

struct DeclaredType {
    std::string_view name;
    VARTYPE vt;
};

// The first word of a declaration, lower case; sizes and constraints that follow do not matter.
constexpr std::array<DeclaredType, 39> kDeclaredTypes = {{
    // 0
    {"bit", VT_BOOL}, {"bool", VT_BOOL}, {"boolean", VT_BOOL}, {"yesno", VT_BOOL}, {"logical", VT_BOOL},
    {"byte", VT_UI1}, {"tinyint", VT_UI1}, {"smallint", VT_I2}, {"short", VT_I2}, {"int2", VT_I2},
    // 10
    {"int", VT_I4}, {"integer", VT_I4}, {"long", VT_I4}, {"int4", VT_I4}, {"mediumint", VT_I4},
    {"counter", VT_I4}, {"autoincrement", VT_I4}, {"single", VT_R4}, {"float4", VT_R4}, {"real", VT_R8},
    // 20
    {"double", VT_R8}, {"float", VT_R8}, {"float8", VT_R8}, {"decimal", VT_DECIMAL}, {"numeric", VT_DECIMAL},
    {"money", VT_CY}, {"currency", VT_CY}, {"date", VT_DATE}, {"datetime", VT_DATE}, {"timestamp", VT_DATE},
    // 30
    {"time", VT_DATE}, {"text", VT_BSTR}, {"char", VT_BSTR}, {"varchar", VT_BSTR}, {"nchar", VT_BSTR},
    {"nvarchar", VT_BSTR}, {"character", VT_BSTR}, {"memo", VT_BSTR}, {"longtext", VT_BSTR},
}};
static_assert(kDeclaredTypes.size() == 39);

// The limits of a DECIMAL: 28 decimal places and a 96-bit mantissa. The arithmetic runs in 128
// bits, so a mantissa within the limit can be multiplied by ten and take one more digit before it
// is checked, without wrapping.
constexpr int kMaxScale = 28;
__extension__ typedef unsigned __int128 Mantissa;
constexpr Mantissa kMaxMantissa = (Mantissa(1) << 96) - 1;

// Bool counts as integral, so true read from an integer column becomes 1. ByValue has to pick it
// out before its number branches.
bool IsIntegral(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Looks at the stored type, not the content: the text "12" is not numeric here, and callers that
// accept text test for it separately.
bool IsNumeric(const QVariant& value)
{
    return IsIntegral(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

// Decimal text: an optional sign, digits with at most one point, an optional exponent.
bool ParseDecimal(const QString& strText, DECIMAL& dec)
{
    // dec is written only after the whole text has been accepted, so a false return leaves the
    // caller's value as it was.
    const QString s = strText.trimmed();
    qsizetype i = 0;
    bool bNegative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        bNegative = s[i++] == u'-';
    // The number is kept as mantissa / 10^nScale: "-12.50" ends as mantissa 1250, scale 2,
    // negative. Trailing zeros stay in the scale.
    Mantissa mantissa = 0;
    int nScale = 0;
    bool bPoint = false;
    bool bDigits = false;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        // A second point fails this test and the digit test, ends the loop and is refused by the
        // end-of-text check below.
        if (c == u'.' && !bPoint) {
            bPoint = true;
            continue;
        }
        if (!c.isDigit())
            break;
        bDigits = true;
        // Digits past the 96 bits of the mantissa or the 28 places of the scale would be lost.
        mantissa = mantissa * 10 + Mantissa(c.digitValue());
        if (mantissa > kMaxMantissa)
            return false;
        if (bPoint && ++nScale > kMaxScale)
            return false;
    }
    if (!bDigits)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        bool bOk = false;
        int nExponent = s.mid(i + 1).toInt(&bOk);
        if (!bOk)
            return false;
        // The exponent only shifts the scale: "1.5e3" has mantissa 15 and scale 1, which becomes
        // -2.
        nScale -= nExponent;
        i = s.size();
    }
    if (i != s.size())
        return false;
    // A DECIMAL has no negative scale, so the zeros go into the mantissa: 15 at scale -2 becomes
    // 1500 at scale 0, unless that passes 96 bits.
    for (; nScale < 0; ++nScale) {
        mantissa *= 10;
        if (mantissa > kMaxMantissa)
            return false;
    }
    // A negative exponent can push the scale past 28; the last digits are then cut, not rounded.
    // "1.25e-28" starts as 125 at scale 30 and ends as 1 at scale 28.
    for (; nScale > kMaxScale; --nScale)
        mantissa /= 10;
    dec = DECIMAL();
    dec.scale = BYTE(nScale);
    // Zero never carries a sign, so "-0" is stored as plain 0.
    dec.sign = bNegative && mantissa != 0 ? DECIMAL_NEG : 0;
    // The range checks above keep the mantissa within 96 bits, so its top part fits the 32 bits of
    // Hi32.
    dec.Hi32 = ULONG(mantissa >> 64);
    dec.Lo64 = std::uint64_t(mantissa);
    return true;
}

// Tries a date with time, then a date alone at midnight, then a time alone. A lone time is put on
// 30 December 1899, day zero of the DATE type, so "18:00:00" becomes 0.75. dt is left alone when
// nothing matches.
bool ParseDateText(const QString& strText, DATE& dt)
{
    QString s = strText.trimmed();
    // Databases often write a space between date and time; the T gives the ISO form. The length
    // test keeps the index inside the text.
    if (s.size() > 10 && s[10] == u' ')
        s[10] = u'T';
    QDateTime dateTime = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        if (QDate date = QDate::fromString(s, Qt::ISODate); date.isValid())
            dateTime = QDateTime(date, QTime(0, 0));
        else if (QTime time = QTime::fromString(s, Qt::ISODateWithMs); time.isValid())
            dateTime = QDateTime(QDate(1899, 12, 30), time);
    }
    if (!dateTime.isValid())
        return false;
    dt = DateFromDateTime(dateTime);
    return true;
}

// A whole number past 32 bits, as a provider's 64-bit integer: exact, as a decimal of scale 0. A double
// would round it beyond 15 digits and give its text in exponent form (5550000000 as "5.55e+09").
Variant WholeNumber(bool bNegative, std::uint64_t magnitude)
{
    DECIMAL dec;
    dec.sign = bNegative ? DECIMAL_NEG : 0;
    dec.Lo64 = magnitude;
    return Variant(dec);
}

// A value that its declaration does not describe keeps the type it has.
Variant ByValue(const QVariant& value)
{
    if (IsIntegral(value)) {
        if (value.typeId() == QMetaType::Bool)
            return Variant(value.toBool());
        if (value.typeId() == QMetaType::UInt)
            return Variant(ULONG(value.toUInt()));
        // Read as unsigned, since a value above the signed 64-bit range would turn negative
        // through toLongLong.
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
            const qulonglong u = value.toULongLong();
            if (u > qulonglong(std::numeric_limits<LONG>::max()))
                return WholeNumber(false, u);
            return Variant(LONG(u));
        }
        const qlonglong n = value.toLongLong();
        if (n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max())
            return Variant(LONG(n));
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude
        // 9223372036854775808 has no signed counterpart.
        return WholeNumber(n < 0, n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n));
    }
    switch (value.typeId()) {
    case QMetaType::Float:
        return Variant(value.toFloat());
    case QMetaType::Double:
        return Variant(value.toDouble());
    case QMetaType::QDate:
        return Variant(DateFromDateTime(QDateTime(value.toDate(), QTime(0, 0))), VT_DATE);
    case QMetaType::QTime:
        // Day zero of DATE leaves only the fraction of the day in the result.
        return Variant(DateFromDateTime(QDateTime(QDate(1899, 12, 30), value.toTime())), VT_DATE);
    case QMetaType::QDateTime:
        return Variant(DateFromDateTime(value.toDateTime()), VT_DATE);
    case QMetaType::QByteArray:
        // Each byte becomes the character of the same code, with no decoding that could reject it.
        return Variant(QString::fromLatin1(value.toByteArray()));
    default:
        return Variant(value.toString());
    }
}

} // namespace

// Cuts the declaration at the first character that is not a letter, digit or underscore:
// "VARCHAR(30) NOT NULL" gives "varchar" and so VT_BSTR. The match is exact; a word not in the
// table, such as "bigint", gives VT_EMPTY, and ToVariant then lets each value decide.
VARTYPE Column::TypeOfDeclaration(const QString& strDeclaration)
{
    QString strWord = strDeclaration.trimmed().toLower();
    qsizetype end = 0;
    while (end < strWord.size() && (strWord[end].isLetterOrNumber() || strWord[end] == u'_'))
        ++end;
    strWord.truncate(end);
    const QByteArray word = strWord.toLatin1();
    for (const DeclaredType& t : kDeclaredTypes)
        if (t.name == std::string_view(word.constData(), size_t(word.size())))
            return t.vt;
    return VT_EMPTY;
}

// Picks a type that holds the full range of the Qt type: signed characters go to VT_I2 because
// VT_UI1 has no negatives, and UShort goes to VT_I4 because 65535 does not fit 16 signed bits. The
// 64-bit integers get VT_EMPTY, which leaves the choice to ByValue for each value.
VARTYPE Column::TypeOfMetaType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return VT_BOOL;
    case QMetaType::UChar:
        return VT_UI1;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
        return VT_I2;
    case QMetaType::UShort:
    case QMetaType::Int:
        return VT_I4;
    case QMetaType::UInt:
        return VT_UI4;
    case QMetaType::Float:
        return VT_R4;
    case QMetaType::Double:
        return VT_R8;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return VT_DATE;
    case QMetaType::QString:
        return VT_BSTR;
    default:
        return VT_EMPTY;
    }
}

// Each case returns only when the value fits the declared type; a break leads to ByValue at the
// end. A value is therefore never cut to fit: 300 in a VT_UI1 column comes back as the LONG 300.
Variant Column::ToVariant(const QVariant& value) const
{
    if (value.isNull())
        return Variant::Null();
    switch (vtDeclared) {
    case VT_BOOL:
        if (IsIntegral(value))
            return Variant(value.toLongLong() != 0);
        break;
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_UI4:
        // ULongLong is left to ByValue, which reads it unsigned; toLongLong could turn a large one
        // negative and pass it as in range.
        if (IsIntegral(value) && value.typeId() != QMetaType::ULongLong) {
            qlonglong n = value.toLongLong();
            if (vtDeclared == VT_UI1 && n >= 0 && n <= 255)
                return Variant(BYTE(n));
            if (vtDeclared == VT_I2 && n >= std::numeric_limits<std::int16_t>::min() &&
                n <= std::numeric_limits<std::int16_t>::max())
                return Variant(std::int16_t(n));
            if (vtDeclared == VT_I4 && n >= std::numeric_limits<LONG>::min() && n <= std::numeric_limits<LONG>::max())
                return Variant(LONG(n));
            if (vtDeclared == VT_UI4 && n >= 0 && n <= qlonglong(std::numeric_limits<ULONG>::max()))
                return Variant(ULONG(n));
        }
        break;
    case VT_R4:
    case VT_R8: {
        // Some drivers give every floating value as text when decimals are asked for as text.
        bool bNumber = IsNumeric(value);
        double fValue = bNumber ? value.toDouble() : 0.0;
        // The parse result replaces bNumber, so text that is no number stays text instead of
        // becoming 0.
        if (value.typeId() == QMetaType::QString)
            fValue = value.toString().toDouble(&bNumber);
        if (bNumber)
            return vtDeclared == VT_R4 ? Variant(float(fValue)) : Variant(fValue);
        break;
    }
    case VT_DECIMAL: {
        DECIMAL dec;
        if (value.typeId() == QMetaType::QString) {
            // A decimal as its provider writes it: a DECIMAL where that gives the same text back,
            // the text itself where it does not (more digits than 96 bits hold, an exponent, NaN).
            const QString strText = value.toString();
            if (ParseDecimal(strText, dec) && VariantText(Variant(dec)) == strText)
                return Variant(dec);
            return Variant(strText);
        }
        const QString strText = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                                    ? VariantText(Variant(value.toDouble()))
                                    : value.toString();
        // A number too large for 96 bits, such as the double 1e30 against a limit of about 7.9e28,
        // is refused here and stays a double.
        if (ParseDecimal(strText, dec))
            return Variant(dec);
        break;
    }
    case VT_CY:
        if (IsNumeric(value)) {
            // CY counts ten-thousandths, so 12.34 becomes 123400. Rounding removes the binary
            // error of the product, which a plain cast would turn into a unit too few.
            double fUnits = std::round(value.toDouble() * 10000.0);
            // Keeps the cast within 64 signed bits; NaN and infinities fail the comparison too and
            // stay doubles.
            if (std::fabs(fUnits) < 9.2e18)
                return Variant(CY{std::int64_t(fUnits)});
        }
        break;
    case VT_DATE: {
        DATE dt = 0;
        if (value.typeId() == QMetaType::QString && ParseDateText(value.toString(), dt))
            return Variant(dt, VT_DATE);
        // A number is taken as a DATE as it stands, in days since 30 December 1899: 1.5 is noon on
        // the 31st.
        if (IsNumeric(value))
            return Variant(value.toDouble(), VT_DATE);
        if (value.typeId() == QMetaType::QString)
            break;
        return ByValue(value);
    }
    case VT_BSTR:
        if (value.typeId() == QMetaType::Double)
            return Variant(VariantText(Variant(value.toDouble())));
        // Byte arrays go to ByValue for its Latin-1 reading, because QVariant's own conversion to
        // text would decode them as UTF-8.
        if (value.typeId() != QMetaType::QByteArray)
            return Variant(value.toString());
        break;
    default:
        break;
    }
    return ByValue(value);
}

// The reverse of ToVariant, but guided by the variant's type alone: no column declaration is
// consulted. CY and DECIMAL go out as doubles, and a type with no SQL counterpart here throws
// instead of being stored as NULL.
QVariant Column::ToSql(const Variant& v, bool bSQLite)
{
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return QVariant();
    case VT_I2:
        return int(v.iVal);
    case VT_UI1:
        return int(v.bVal);
    case VT_I4:
    case VT_INT:
        return int(v.lVal);
    case VT_UI4:
        // Widened to 64 bits, as values above 2147483647 do not fit an int.
        return qlonglong(v.ulVal);
    case VT_BOOL:
        // SQLite has no boolean type and keeps 1 or 0.
        return bSQLite ? QVariant(v.boolVal != 0 ? 1 : 0) : QVariant(v.boolVal != 0);
    case VT_R4:
        return double(v.fltVal);
    case VT_R8:
        return v.dblVal;
    case VT_CY:
        return double(v.cyVal.int64) / 10000.0;
    case VT_DECIMAL:
        return VariantText(v).toDouble();
    case VT_DATE: {
        QDateTime dateTime = DateTimeFromDate(v.date);
        if (!dateTime.isValid())
            throw Error(DB_E_ERRORSOCCURRED, QStringLiteral("ADODB.Field"),
                        QStringLiteral("The date lies outside the years 100 to 9999."));
        // Passes on just the calendar date and clock time, as a local date-time, whatever time
        // specification the converted value carries.
        if (!bSQLite)
            return QDateTime(dateTime.date(), dateTime.time());
        // SQLite has no date type, so the date is stored as text whose alphabetical order is also
        // its order in time. Milliseconds are written only when there are some, and ParseDateText
        // reads both forms back.
        return dateTime.toString(dateTime.time().msec() != 0 ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                             : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case VT_BSTR:
        // A null text would be bound as NULL; an empty text is a value.
        return v.bstrVal.isNull() ? QVariant(QStringLiteral("")) : QVariant(v.bstrVal);
    default:
        throw Error(DB_E_ERRORSOCCURRED, QStringLiteral("ADODB.Field"),
                    QStringLiteral("The value's type cannot be stored."));
    }
}

} // namespace ado
