#pragma once
// Comparing two symbology objects as labels: what their drawing computed and kept, and what they draw.

#include "barcode/barcode.h"
#include "support/dcsurface.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

// What a label draws in the sheet view's mapping (0.001 inch, y upward), in a cell of 2.8 x 1.5 inches.
inline QImage DrawnLabel(CBarCode& code)
{
    DcSurface surface(900, 500, 300);
    surface.dc.SetMapMode(MM_HIENGLISH);
    code.Draw(&surface.dc, CPoint(100, -100), CSize(2800, 1500), 1.0f, 0);
    return surface.Pixels();
}

// The class, texts and index, and the fields that drawing leaves behind.
inline void ExpectSameLabelState(const CBarCode& a, const CBarCode& b, const std::string& context)
{
    EXPECT_EQ(typeid(a), typeid(b)) << context;
    EXPECT_EQ(a.szSymbol, b.szSymbol) << context;
    EXPECT_EQ(a.szViewportExt, b.szViewportExt) << context;
    EXPECT_EQ(a.szWindowExt, b.szWindowExt) << context;
    EXPECT_EQ(a.ptLocation, b.ptLocation) << context;
    EXPECT_EQ(a.nIndex, b.nIndex) << context;
    EXPECT_EQ(a.strMsg, b.strMsg) << context;
    EXPECT_EQ(a.strUserField1, b.strUserField1) << context;
    EXPECT_EQ(a.strUserField2, b.strUserField2) << context;
    EXPECT_EQ(a.fRotation, b.fRotation) << context;
}
