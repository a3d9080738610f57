#pragma once
// ADO's record binding: a caller's object whose members follow the fields of the current row, and from
// which AddNew and Update take the values to write.

#include <vector>

namespace ado {

class Variant;

struct ADO_BINDING_ENTRY {
    long nOrdinal;   // 1-based, as the binding entries count fields
    Variant* pValue; // receives the field's value after every move
    bool bModify;    // AddNew and Update write it back
};

class CADORecordBinding {
public:
    virtual ~CADORecordBinding() = default;
    virtual std::vector<ADO_BINDING_ENTRY> GetADOBindingEntries() = 0;
};

class IADORecordBinding {
public:
    virtual ~IADORecordBinding() = default;
    virtual void BindToRecordset(CADORecordBinding* pAdoRecordBinding) = 0;
    virtual void AddNew(CADORecordBinding* pAdoRecordBinding) = 0;
    virtual void Update(CADORecordBinding* pAdoRecordBinding) = 0;
};

} // namespace ado
