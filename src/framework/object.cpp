/*
 * Supplies the root class's runtime record and an empty Serialize.
 */
#include "framework/object.h"

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}
