#include "framework/runtimeclass.h"

#include "framework/object.h"

#include <map>
#include <string>

namespace {

// Built on first use, so registrations from other translation units' static initialisers never
// meet an unconstructed map.
std::map<std::string, const CRuntimeClass*, std::less<>>& ClassList()
{
    static std::map<std::string, const CRuntimeClass*, std::less<>> classes;
    return classes;
}

} // namespace

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    return m_pfnCreateObject();
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view lpszClassName)
{
    const auto& classes = ClassList();
    auto it = classes.find(lpszClassName);
    return it == classes.end() ? nullptr : it->second;
}

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass)
{
    if (pNewClass != nullptr && pNewClass->m_lpszClassName != nullptr)
        ClassList().emplace(pNewClass->m_lpszClassName, pNewClass);
}
