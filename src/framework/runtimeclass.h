#pragma once
// Run-time class records: a class's name, its schema number and how to make one, so that an object
// can be created from the name alone.

#include "platform/wintypes.h"

#include <memory>
#include <string_view>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema; // 0xFFFF for a class that is not serialisable
    std::unique_ptr<CObject> (*m_pfnCreateObject)(); // null for a class that is not creatable

    // An empty pointer when the class cannot be created dynamically.
    std::unique_ptr<CObject> CreateObject() const;

    // The registered class of that exact (case-sensitive) name, or null.
    static const CRuntimeClass* FromName(std::string_view lpszClassName);
};

// A static object of this type registers a class before main() runs; the first record of a name wins.
// The object must sit in a translation unit that the program links, or the linker drops it.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass);
};

// The creation function of a default-constructible class, for m_pfnCreateObject.
template <class T>
std::unique_ptr<CObject> CreateObjectOf()
{
    return std::make_unique<T>();
}
