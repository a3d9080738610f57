/*
 * Checks that a class record can be found by name and used to create an object. The two
 * AFX_CLASSINIT objects at namespace scope register their records before main starts the tests,
 * and the tests then ask CRuntimeClass::FromName for them. They compare addresses, so the
 * registered record itself has to come back and not an equal copy.
 */
#include "framework/archive.h"
#include "framework/object.h"

#include "support/archivebytes.h"

#include <gtest/gtest.h>

namespace {

class CTestShape : public CObject {
public:
    static const CRuntimeClass classCTestShape;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCTestShape; }
    int nSides = 3;
};

const CRuntimeClass CTestShape::classCTestShape = {"CTestShape", 1, &CreateObjectOf<CTestShape>};
// With no creator function the record is still found by name, but its CreateObject returns null.
const CRuntimeClass classNotCreatable = {"CTestNotCreatable", 0xFFFF, nullptr};

AFX_CLASSINIT initTestShape(&CTestShape::classCTestShape);
AFX_CLASSINIT initNotCreatable(&classNotCreatable);

// Has no GetRuntimeClass of its own, so the inherited one answers with the record of CObject.
class CPlain : public CObject {
};

} // namespace

TEST(RuntimeClass, CreatesARegisteredClassByName)
{
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CTestShape");
    ASSERT_EQ(pClass, &CTestShape::classCTestShape);
    EXPECT_EQ(pClass->m_wSchema, 1u);
    std::unique_ptr<CObject> pObject = pClass->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    auto* pShape = dynamic_cast<CTestShape*>(pObject.get());
    ASSERT_NE(pShape, nullptr);
    EXPECT_EQ(pShape->nSides, 3);
}

TEST(RuntimeClass, UnknownNamesAndNonCreatableClasses)
{
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("ctestshape"), nullptr); // names are case-sensitive
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CTestNotCreatable");
    ASSERT_EQ(pClass, &classNotCreatable);
    EXPECT_EQ(pClass->CreateObject(), nullptr);
}

TEST(RuntimeClass, ASecondRecordOfTheSameNameDoesNotReplaceTheFirst)
{
    // Static, so the record whose address is registered lasts beyond this test.
    static const CRuntimeClass impostor = {"CTestShape", 2, nullptr};
    AFX_CLASSINIT init(&impostor);
    EXPECT_EQ(CRuntimeClass::FromName("CTestShape"), &CTestShape::classCTestShape);
}

TEST(Object, BaseRecordAndEmptySerialize)
{
    CPlain plain;
    EXPECT_STREQ(plain.GetRuntimeClass()->m_lpszClassName, "CObject");
    EXPECT_EQ(plain.GetRuntimeClass()->CreateObject(), nullptr);

    EXPECT_TRUE(StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); }).isEmpty());
}
