/*
 * Forwards calls to the recordset: Item has it turn a name or ordinal into a checked index, and a
 * Field keeps only that index and the pointer.
 */
#include "platform/ado/fields.h"

#include "platform/ado/recordset.h"

namespace ado {

QString Field::Name() const
{
    return m_pRecordset->FieldName(m_nOrdinal);
}

Variant Field::Value() const
{
    return m_pRecordset->FieldValue(m_nOrdinal);
}

void Field::PutValue(const Variant& value) const
{
    m_pRecordset->PutFieldValue(m_nOrdinal, value);
}

long Fields::Count() const
{
    return m_pRecordset->FieldCount();
}

Field Fields::Item(const Variant& index) const
{
    return Field(m_pRecordset, m_pRecordset->FieldIndex(index));
}

} // namespace ado
