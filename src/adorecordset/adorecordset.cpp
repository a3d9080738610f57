/*
 * Moves through the rows of one ADO recordset and converts its fields between the provider's
 * variants and C++ types. A read turns a name or ordinal into an index variant, fetches the field
 * through FieldVariant and hands it to a converter inside ReadField; a write builds a variant from
 * the value and passes through PutFieldValue to PutField. Both paths end exceptions as FALSE and
 * leave m_nStatus alone, which only the constructor and Bind lower. Bind has to come before Open,
 * because Open is where the bound record is attached to the rows.
 */
#include "adorecordset/adorecordset.h"

#include "framework/diagnostics.h"
#include "framework/messagebox.h"
#include "platform/codepage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace ado;

namespace {

const char kDefaultDateFormat[] = "%Y-%m-%d %H:%M:%S";

// The type thrown matters to Action: it answers an ado::Error with FALSE alone, but shows a
// message box for anything else.
[[noreturn]] void RaiseNoObject()
{
    throw Error(E_POINTER, QStringLiteral("CAdoRecordset"), QStringLiteral("No recordset object."));
}

Variant NameIndex(LPCTSTR lpFieldName)
{
    return Variant(FromAnsi(lpFieldName));
}

// The fields collection takes ordinals as 16-bit integers; one outside that range stays out of range.
Variant OrdinalIndex(int nIndex)
{
    // A plain cast would wrap: 40000 would become -25536, a different ordinal. It goes as a 32-bit
    // value instead, while 3 goes as a 16-bit one.
    if (nIndex < std::numeric_limits<std::int16_t>::min() || nIndex > std::numeric_limits<std::int16_t>::max())
        return Variant(LONG(nIndex));
    return Variant(std::int16_t(nIndex));
}

// The slot of a VARIANT read as another type, for the combinations no caller uses.
template <class T>
T SlotAs(const Variant& v)
{
    // The bytes are reinterpreted, not converted, so the result is a meaningful number only if the
    // slot really holds a T. memcpy does this without breaking the aliasing rules, and T must not
    // be larger than the slot.
    T value;
    std::memcpy(&value, &v.llSlot, sizeof value);
    return value;
}

// A DECIMAL is a 96-bit whole number, a sign and a power of ten: the upper 32 bits count in units
// of 2^64. Lo64 = 12345 with scale 2 and the negative sign gives -123.45. A double has 53 bits of
// precision, so long decimals are rounded.
double DecimalToDouble(const DECIMAL& dec)
{
    double fValue = double(dec.Hi32) * 18446744073709551616.0 + double(dec.Lo64);
    if (dec.sign == DECIMAL_NEG)
        fValue = -fValue;
    return fValue / std::pow(10.0, dec.scale);
}

// The C runtime's _gcvt: nDigits significant digits in fixed notation when the decimal exponent lies
// from -1 to nDigits - 1, else in exponent notation with three exponent digits; trailing zeros of the
// fraction go, the decimal point stays ("1."). As the runtime of its time, it carries no more than 17
// real digits and pads with zeros beyond.
std::string Gcvt(double fValue, int nDigits)
{
    // Any NaN gives this one text, whatever its sign. Both special cases must leave before the
    // digit loop, since snprintf writes them without digits or an exponent.
    if (std::isnan(fValue))
        return "-1.#IND";
    if (std::isinf(fValue))
        return fValue < 0 ? "-1.#INF" : "1.#INF";
    // Keeps the later counts valid: a request for 0 digits still yields one, so the first digit
    // can always be split off.
    nDigits = std::max(1, std::min(nDigits, 40));
    char buffer[64];
    // The rounding happens here, so the exponent read below already includes a carry: 9.99 with
    // two digits is written as 1.0e+01. The sign is taken off and put back at the end.
    std::snprintf(buffer, sizeof buffer, "%.*e", std::min(nDigits, 17) - 1, std::fabs(fValue));
    std::string strDigits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            strDigits.push_back(*p);
    // The loop stopped on the 'e', so the text after it is the signed exponent, such as "+02" for
    // 123.45.
    int nExponent = std::atoi(p + 1);
    if (fValue == 0)
        nExponent = 0;
    // Changes the length only above 17 digits: a request for 20 gets 17 real digits and three
    // zeros.
    strDigits.resize(size_t(nDigits), '0');

    // Negative zero gets no minus sign and comes out as "0.".
    std::string strResult = std::signbit(fValue) && fValue != 0 ? "-" : "";
    std::string strMantissa;
    std::string strTail;
    // With ten digits, 123.45 has exponent 2 and gives "123.45", and 0.5 has exponent -1 and gives
    // "0.5". 0.05 has exponent -2 and gives "5.e-002", and 1e10 has exponent 10, above 9, and
    // gives "1.e+010".
    if (nExponent < -1 || nExponent > nDigits - 1) {
        strMantissa = strDigits.substr(0, 1) + "." + strDigits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "e%c%03d", nExponent < 0 ? '-' : '+', std::abs(nExponent));
        strTail = exponent;
    } else if (nExponent == -1) {
        strMantissa = "0." + strDigits;
    } else {
        strMantissa = strDigits.substr(0, size_t(nExponent + 1)) + "." + strDigits.substr(size_t(nExponent + 1));
    }
    // Each branch has put in a decimal point, which stops the loop: 100 becomes "100." and keeps
    // the zeros of its whole part. The exponent is kept apart in strTail until now so that its
    // zeros are not stripped.
    while (strMantissa.back() == '0')
        strMantissa.pop_back();
    return strResult + strMantissa + strTail;
}

// The converters share one form for ReadField: they fill the value and return false to refuse a
// type. This one never refuses, and an empty or null field reads as 0, so a caller who must tell
// null from zero needs the Variant overload.
bool ReadDouble(const Variant& v, double& dbValue)
{
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: dbValue = 0.0; break;
    case VT_I2: dbValue = v.iVal; break;
    case VT_UI1: dbValue = v.bVal; break;
    case VT_I4:
    case VT_INT: dbValue = v.lVal; break;
    case VT_R4: dbValue = v.fltVal; break;
    case VT_R8: dbValue = v.dblVal; break;
    case VT_DECIMAL: dbValue = DecimalToDouble(v.decVal); break;
    case VT_DATE: dbValue = v.date; break;
    default: dbValue = SlotAs<double>(v); break;
    }
    return true;
}

// An unsigned 32-bit field above 2147483647 turns negative here: 4294967295 reads as -1. ReadULong
// relies on this wrap being reversible.
bool ReadLong(const Variant& v, long& lValue)
{
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: lValue = 0; break;
    case VT_I2: lValue = v.iVal; break;
    case VT_UI1: lValue = v.bVal; break;
    case VT_I4:
    case VT_INT: lValue = v.lVal; break;
    case VT_UI4: lValue = LONG(v.ulVal); break;
    default: lValue = SlotAs<LONG>(v); break;
    }
    return true;
}

bool ReadULong(const Variant& v, unsigned long& ulValue)
{
    long lValue = 0;
    ReadLong(v, lValue);
    // The cast goes to 32 bits first, which undoes the wrap of ReadLong: -1 becomes 4294967295
    // again. Assigning the 64-bit long directly would give 2^64 - 1.
    ulValue = ULONG(lValue);
    return true;
}

bool ReadInt(const Variant& v, int& nValue)
{
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: nValue = 0; break;
    case VT_I2: nValue = v.iVal; break;
    case VT_UI1: nValue = v.bVal; break;
    case VT_I4:
    case VT_INT: nValue = v.lVal; break;
    // True reads as -1, the automation convention, so callers should test for nonzero and not for
    // 1.
    case VT_BOOL: nValue = v.boolVal ? -1 : 0; break;
    default: nValue = SlotAs<std::int16_t>(v); break;
    }
    return true;
}

// Null is a successful read that shows only in the status of the time. Types other than VT_DATE
// are refused, even a number that could stand for a date.
bool ReadDate(const Variant& v, COleDateTime& time)
{
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        time.SetStatus(COleDateTime::null);
    else if (v.vt == VT_DATE)
        time = COleDateTime(v.date);
    else
        return false;
    return true;
}

// Follows ReadDate: null succeeds with a null status, and only VT_CY is accepted. A decimal or
// double field is refused, not converted.
bool ReadCurrency(const Variant& v, COleCurrency& cyValue)
{
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        cyValue.SetStatus(COleCurrency::null);
    else if (v.vt == VT_CY)
        cyValue = COleCurrency(v.cyVal);
    else
        return false;
    return true;
}

} // namespace

// The database is only borrowed, so it must outlive the use of Open. Nothing is opened here; a
// failure shows in m_nStatus alone.
CAdoRecordset::CAdoRecordset(CAdoDatabase* pDatabase, long nCacheSize)
    : m_pDatabase(pDatabase), m_nStatus(1), m_piAdoRecordBinding(nullptr), m_pRecBinding(nullptr)
{
    try {
        m_pRecordset = std::make_unique<Recordset>();
        // -1 leaves the recordset's own cache size in place.
        if (nCacheSize != -1)
            m_pRecordset->PutCacheSize(nCacheSize);
    } catch (...) {
        m_nStatus = 0;
    }
}

CAdoRecordset::~CAdoRecordset()
{
    try {
        Close();
    } catch (...) {
    }
}

// The parameters go to the provider as text variants, in the order of the list, and stay out of
// the SQL text. An empty one stays an empty text, whereas SetFieldValue turns an empty text into
// null.
BOOL CAdoRecordset::Open(std::string strSQL, const std::vector<std::string>& lstParameters)
{
    try {
        if (!m_pRecordset || !m_pDatabase)
            RaiseNoObject();
        std::vector<Variant> parameters;
        for (const std::string& strParameter : lstParameters)
            parameters.emplace_back(FromAnsi(strParameter));
        m_pRecordset->Open(FromAnsi(strSQL), m_pDatabase->m_pConnection.get(), adOpenDynamic, adLockOptimistic,
                           adCmdText, parameters);
        // Follows the opening because the binding needs the columns of the open recordset.
        if (m_piAdoRecordBinding && m_pRecBinding)
            m_piAdoRecordBinding->BindToRecordset(m_pRecBinding);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CAdoRecordset::IsOpen() const
{
    return m_pRecordset && m_pRecordset->State() != adStateClosed;
}

// An unknown code returns TRUE without doing anything, provided there is a recordset. After a
// delete the removed row stays current, as usual in ADO, so the caller has to move before reading
// fields.
BOOL CAdoRecordset::Action(int nAction)
{
    const bool bBound = m_piAdoRecordBinding && m_pRecBinding;
    try {
        if (!m_pRecordset)
            RaiseNoObject();
        switch (nAction) {
        case 0: m_pRecordset->MoveFirst(); break;
        case 1: m_pRecordset->MoveLast(); break;
        case 2: m_pRecordset->MoveNext(); break;
        case 3: m_pRecordset->MovePrevious(); break;
        // Once a record is bound, adding and updating both go through the binding, which is handed
        // that record; otherwise the values set by SetFieldValue are used.
        case 4: bBound ? m_piAdoRecordBinding->AddNew(m_pRecBinding) : m_pRecordset->AddNew(); break;
        case 5: bBound ? m_piAdoRecordBinding->Update(m_pRecBinding) : m_pRecordset->Update(); break;
        case 6: m_pRecordset->Delete(adAffectCurrent); break;
        default: break;
        }
        return TRUE;
    } catch (const Error&) {
        return FALSE;
    } catch (...) {
        AfxMessageBox("Unable to open database connection.");
        return FALSE;
    }
}

// Counting may move the cursor: when the provider cannot tell the count, the rows are walked and
// the first one is current afterwards. The caller's earlier position is not restored.
int CAdoRecordset::GetRecordCount()
{
    if (!IsOpen())
        return 0;
    // A failure during the walk leaves no count that could be trusted.
    try {
        long nCount = m_pRecordset->RecordCount();
        // -1 is ADO's answer for an unknown count, which dynamic cursors commonly give.
        if (nCount != -1)
            return int(nCount);
        nCount = 0;
        // MoveFirst raises an error on an empty recordset, hence the test. The walk starts at the
        // first row so that the rows before the current one are counted too.
        if (!m_pRecordset->IsEOF())
            m_pRecordset->MoveFirst();
        for (; !m_pRecordset->IsEOF(); m_pRecordset->MoveNext())
            ++nCount;
        if (nCount > 0)
            m_pRecordset->MoveFirst();
        return int(nCount);
    } catch (const Error&) {
        return 0;
    }
}

// Only one record can be bound in the life of the object; a second call keeps the first and lowers
// m_nStatus, the only sign of failure to the caller. Just the address is kept, so the record must
// outlive its use by Open and Action.
void CAdoRecordset::Bind(CADORecordBinding& pAdoRecordBinding)
{
    if (m_piAdoRecordBinding) {
        ASSERT(FALSE);
        m_nStatus = 0;
        return;
    }
    try {
        if (!m_pRecordset)
            RaiseNoObject();
        // This call can throw, so it comes first: on a failure neither pointer is set, and Action
        // keeps to the plain recordset.
        m_piAdoRecordBinding = m_pRecordset->GetRecordBinding();
        m_pRecBinding = &pAdoRecordBinding;
    } catch (...) {
        ASSERT(FALSE);
        m_nStatus = 0;
    }
}

// Throws on a missing recordset as well as on an unknown field; ReadField catches both.
Variant CAdoRecordset::FieldVariant(const Variant& index)
{
    if (!m_pRecordset)
        RaiseNoObject();
    return m_pRecordset->GetFields().Item(index).Value();
}

template <class T, class Convert>
BOOL CAdoRecordset::ReadField(const Variant& index, T& value, Convert convert)
{
    try {
        // The converter works on a copy, so a refused type or an exception leaves the caller's
        // value as it was. The copy starts from that value because a converter may set just a part
        // of it, as ReadDate does with the status for null.
        T local = value;
        if (!convert(FieldVariant(index), local))
            return FALSE;
        value = local;
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

// Null gives an empty text and succeeds. Types without a case, such as VT_BOOL and VT_CY, return
// FALSE and leave strValue unchanged.
BOOL CAdoRecordset::GetText(const Variant& index, std::string& strValue, const std::string& strDateFormat)
{
    return ReadField(index, strValue, [&](const Variant& v, std::string& strText) {
        switch (v.vt) {
        case VT_EMPTY:
        case VT_NULL: strText.clear(); break;
        case VT_I2: strText = IntToStr(v.iVal); break;
        case VT_UI1: strText = IntToStr(v.bVal); break;
        case VT_I4:
        case VT_INT: strText = LongToStr(v.lVal); break;
        case VT_UI4: strText = ULongToStr(v.ulVal); break;
        case VT_R4: strText = DblToStr(v.fltVal); break;
        // Twenty digits are asked for, so Gcvt shows all 17 real ones: 0.1 becomes
        // "0.10000000000000001", and 5 becomes "5." with its point.
        case VT_R8: strText = DblToStr(v.dblVal, 20); break;
        case VT_DECIMAL: strText = DblToStr(DecimalToDouble(v.decVal), 20); break;
        case VT_DATE: strText = COleDateTime(v.date).Format(strDateFormat.empty() ? kDefaultDateFormat : strDateFormat); break;
        case VT_BSTR: strText = ToAnsi(v.bstrVal); break;
        default: return false;
        }
        return true;
    });
}

// The overloads come in pairs, by name and by ordinal, that differ only in the index; the
// converter decides which field types are accepted. A change for one type belongs in its
// converter, so that both stay alike.
BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, double& dbValue)
{
    return ReadField(NameIndex(lpFieldName), dbValue, ReadDouble);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, double& dbValue)
{
    return ReadField(OrdinalIndex(nIndex), dbValue, ReadDouble);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, long& lValue)
{
    return ReadField(NameIndex(lpFieldName), lValue, ReadLong);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, long& lValue)
{
    return ReadField(OrdinalIndex(nIndex), lValue, ReadLong);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, unsigned long& ulValue)
{
    return ReadField(NameIndex(lpFieldName), ulValue, ReadULong);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, unsigned long& ulValue)
{
    return ReadField(OrdinalIndex(nIndex), ulValue, ReadULong);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, int& nValue)
{
    return ReadField(NameIndex(lpFieldName), nValue, ReadInt);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, int& nValue)
{
    return ReadField(OrdinalIndex(nIndex), nValue, ReadInt);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, std::string& strValue, std::string strDateFormat)
{
    return GetText(NameIndex(lpFieldName), strValue, strDateFormat);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, std::string& strValue, std::string strDateFormat)
{
    return GetText(OrdinalIndex(nIndex), strValue, strDateFormat);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, COleDateTime& time)
{
    return ReadField(NameIndex(lpFieldName), time, ReadDate);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, COleDateTime& time)
{
    return ReadField(OrdinalIndex(nIndex), time, ReadDate);
}

BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, COleCurrency& cyValue)
{
    return ReadField(NameIndex(lpFieldName), cyValue, ReadCurrency);
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, COleCurrency& cyValue)
{
    return ReadField(OrdinalIndex(nIndex), cyValue, ReadCurrency);
}

// Hands out the field's variant unconverted, which keeps a null distinct from 0 or an empty text.
BOOL CAdoRecordset::GetFieldValue(LPCTSTR lpFieldName, Variant& vtValue)
{
    return ReadField(NameIndex(lpFieldName), vtValue, [](const Variant& v, Variant& out) {
        out = v;
        return true;
    });
}

BOOL CAdoRecordset::GetFieldValue(int nIndex, Variant& vtValue)
{
    return ReadField(OrdinalIndex(nIndex), vtValue, [](const Variant& v, Variant& out) {
        out = v;
        return true;
    });
}

namespace {

// Stores an empty text as null, which GetText reads back as an empty text.
Variant TextVariant(const std::string& strValue)
{
    return strValue.empty() ? Variant::Null() : Variant(FromAnsi(strValue));
}

// Takes the narrower type where the value fits: 32767 goes as 16 bits, 32768 as 32 bits.
Variant IntVariant(int nValue)
{
    if (nValue < std::numeric_limits<std::int16_t>::min() || nValue > std::numeric_limits<std::int16_t>::max())
        return Variant(LONG(nValue));
    return Variant(std::int16_t(nValue));
}

// long is 64 bits here and 32 in the automation types; a value past 32 bits is kept as a double.
Variant LongVariant(long lValue)
{
    // 3000000000 goes as a double, which is exact for whole numbers up to 2^53 and may round
    // beyond.
    if (lValue < std::numeric_limits<LONG>::min() || lValue > std::numeric_limits<LONG>::max())
        return Variant(double(lValue));
    return Variant(LONG(lValue));
}

Variant ULongVariant(unsigned long ulValue)
{
    // 4294967295 is the last value that stays an integer; 4294967296 goes as a double.
    if (ulValue > std::numeric_limits<ULONG>::max())
        return Variant(double(ulValue));
    return Variant(ULONG(ulValue));
}

} // namespace

// The overloads build a variant of a fitting type and leave the rest to PutField. They change a
// field of the current row; Action(5) then updates the row.
BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, std::string strValue)
{
    return PutFieldValue(lpFieldName, TextVariant(strValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, std::string strValue)
{
    return PutFieldValue(nIndex, TextVariant(strValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, int nValue)
{
    return PutFieldValue(lpFieldName, IntVariant(nValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, int nValue)
{
    return PutFieldValue(nIndex, IntVariant(nValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, long lValue)
{
    return PutFieldValue(lpFieldName, LongVariant(lValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, long lValue)
{
    return PutFieldValue(nIndex, LongVariant(lValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, unsigned long ulValue)
{
    return PutFieldValue(lpFieldName, ULongVariant(ulValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, unsigned long ulValue)
{
    return PutFieldValue(nIndex, ULongVariant(ulValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, double dblValue)
{
    return PutFieldValue(lpFieldName, Variant(dblValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, double dblValue)
{
    return PutFieldValue(nIndex, Variant(dblValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, COleDateTime time)
{
    // The type has to be named, since m_dt on its own would make a number variant, as in the
    // overload for double.
    return PutFieldValue(lpFieldName, Variant(time.m_dt, VT_DATE));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, COleDateTime time)
{
    return PutFieldValue(nIndex, Variant(time.m_dt, VT_DATE));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, bool bValue)
{
    return PutFieldValue(lpFieldName, Variant(bValue));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, bool bValue)
{
    return PutFieldValue(nIndex, Variant(bValue));
}

BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, COleCurrency cyValue)
{
    return PutFieldValue(lpFieldName, Variant(cyValue.m_cur));
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, COleCurrency cyValue)
{
    return PutFieldValue(nIndex, Variant(cyValue.m_cur));
}

// Passes the variant on as given, so a caller can set a field of any type to null with
// Variant::Null().
BOOL CAdoRecordset::SetFieldValue(LPCTSTR lpFieldName, Variant vtValue)
{
    return PutFieldValue(lpFieldName, vtValue);
}

BOOL CAdoRecordset::SetFieldValue(int nIndex, Variant vtValue)
{
    return PutFieldValue(nIndex, vtValue);
}

BOOL CAdoRecordset::PutFieldValue(LPCTSTR lpFieldName, Variant vtFld)
{
    return PutField(NameIndex(lpFieldName), vtFld);
}

BOOL CAdoRecordset::PutFieldValue(int nIndex, Variant vtFld)
{
    return PutField(OrdinalIndex(nIndex), vtFld);
}

// The shared end of all writes: a missing recordset, an unknown field and a refused value all come
// back as the same FALSE.
BOOL CAdoRecordset::PutField(const Variant& index, const Variant& vtFld)
{
    try {
        if (!m_pRecordset)
            RaiseNoObject();
        m_pRecordset->GetFields().Item(index).PutValue(vtFld);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

std::string CAdoRecordset::IntToStr(int nValue)
{
    return std::to_string(nValue);
}

std::string CAdoRecordset::LongToStr(long lValue)
{
    return std::to_string(lValue);
}

std::string CAdoRecordset::ULongToStr(unsigned long ulValue)
{
    return std::to_string(ulValue);
}

// nDigits counts significant digits, not decimals: 123.45 with four digits gives "123.5" or
// "123.4", depending on how the double nearest to it rounds.
std::string CAdoRecordset::DblToStr(double dblValue, int nDigits)
{
    return Gcvt(dblValue, nDigits);
}

// Ten digits are more than a float carries, so its rounding error shows: 0.1f gives
// "0.1000000015".
std::string CAdoRecordset::DblToStr(float fltValue)
{
    return Gcvt(double(fltValue), 10);
}
