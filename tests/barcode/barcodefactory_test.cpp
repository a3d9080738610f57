#include "barcode/barcodefactory.h"
#include "barcode/code128.h"
#include "barcode/pdf417.h"
#include "support/dcsurface.h"
#include "support/labelstate.h"

#include <gtest/gtest.h>

namespace {

// Every number the factory gives a class of its own, and a few that fall back to PDF417.
constexpr int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0, 99};

void Design(CBarCode& code)
{
    code.strMsg = "0425261";
    code.strUserField1 = "Quorvane Soft, Inc.";
    code.strUserField2 = "a text longer than the default one";
    code.bBold = TRUE;
    code.nFontWeight = 12;
    code.fRotation = 90.0f;
    code.nIndex = 7;
}

} // namespace

TEST(CopyBarCode, IsOfTheOriginalsClassAndVariantAndDrawsTheSame)
{
    for (int type : kTypes) {
        std::unique_ptr<CBarCode> original = CreateBarCode(type);
        Design(*original);
        std::unique_ptr<CBarCode> copy = CopyBarCode(*original);
        ASSERT_NE(copy, nullptr) << type;
        ExpectSameLabelState(*copy, *original, std::to_string(type));
        EXPECT_EQ(DrawnLabel(*copy), DrawnLabel(*original)) << type;
    }
    // The variant is a field of the class: subset C stays subset C.
    std::unique_ptr<CBarCode> subsetC = CreateBarCode(19);
    EXPECT_EQ(dynamic_cast<CBarCodeCode128&>(*CopyBarCode(*subsetC)).nSubset, 2);
}

TEST(AssignBarCode, MakesADrawnObjectAsNewAsACopy)
{
    for (int type : kTypes) {
        std::unique_ptr<CBarCode> design = CreateBarCode(type);
        Design(*design);
        // An object that has been drawn, at another zoom and in another cell, holds what it computed.
        std::unique_ptr<CBarCode> used = CreateBarCode(type);
        used->strMsg = "99";
        DcSurface surface(600, 600, 96);
        surface.dc.SetMapMode(MM_HIENGLISH);
        used->Draw(&surface.dc, CPoint(0, 0), CSize(4000, 4000), 2.0f, 0);

        ASSERT_TRUE(AssignBarCode(*used, *design)) << type;
        std::unique_ptr<CBarCode> fresh = CopyBarCode(*design);
        ExpectSameLabelState(*used, *fresh, std::to_string(type));
        EXPECT_EQ(DrawnLabel(*used), DrawnLabel(*fresh)) << type;
    }
}

TEST(AssignBarCode, RefusesAnotherClassAndLeavesTheTargetAlone)
{
    const std::pair<int, int> cases[] = {{23, 24}, {1, 11}, {2, 20}, {9, 3}};
    for (const auto& [targetType, sourceType] : cases) {
        std::unique_ptr<CBarCode> target = CreateBarCode(targetType);
        target->strMsg = "kept";
        std::unique_ptr<CBarCode> source = CreateBarCode(sourceType);
        EXPECT_FALSE(AssignBarCode(*target, *source)) << targetType << " " << sourceType;
        EXPECT_EQ(target->strMsg, "kept");
    }
}
