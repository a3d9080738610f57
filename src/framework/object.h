#pragma once
// The root of the framework's serialisable classes.

#include "framework/runtimeclass.h"

class CArchive;

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // A class with nothing to store leaves the archive untouched.
    virtual void Serialize(CArchive& ar);

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
