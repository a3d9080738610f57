#pragma once
// The fields of a recordset's current row. Both are views on the recordset and live no longer than it.

#include "platform/ado/variant.h"

#include <QString>

namespace ado {

class Recordset;

class Field {
public:
    QString Name() const;
    Variant Value() const;
    // Pending until the recordset's Update.
    void PutValue(const Variant& value) const;

private:
    friend class Fields;
    Field(Recordset* pRecordset, int nOrdinal) : m_pRecordset(pRecordset), m_nOrdinal(nOrdinal) {}

    Recordset* m_pRecordset;
    int m_nOrdinal;
};

class Fields {
public:
    long Count() const;
    // By name (VT_BSTR; letter case does not count) or by 0-based ordinal (VT_I2, VT_I4, VT_INT).
    Field Item(const Variant& index) const;

private:
    friend class Recordset;
    explicit Fields(Recordset* pRecordset) : m_pRecordset(pRecordset) {}

    Recordset* m_pRecordset;
};

} // namespace ado
