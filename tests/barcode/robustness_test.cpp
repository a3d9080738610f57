// Every symbology takes whatever a hand-edited file or a database column can bring: no value, any byte,
// a very long value, a cell of no size, the zoom and rotation limits. None of it may crash or hang.
#include "barcode/barcodefactory.h"
#include "support/dcsurface.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <random>

TEST(SymbologyRobustness, AnyValueInAnyCellDrawsWithoutFault)
{
    std::mt19937 random(417);
    std::string anyBytes;
    for (int i = 0; i < 300; ++i)
        anyBytes.push_back(char(random() % 256));
    const std::string values[] = {
        "", "A", "0", "12345678901234567890123456789", anyBytes.substr(0, 60), "\x80\xFF\x01 *$%", "A123B", "-",
    };
    // Long values are many lines of caption and many symbol characters: each once, in two cells.
    const std::string longValues[] = {anyBytes, std::string(6000, '7'), std::string(3000, 'x')};
    const CSize cells[] = {{0, 0}, {1, 1}, {-40, -40}, {4000, 2000}, {200000, 30}};
    const float zooms[] = {0.125f, 4.0f};
    const float rotations[] = {0.0f, 90.0f};

    DcSurface surface(200, 200, 96);
    for (int type = 0; type <= 25; ++type) {
        for (const std::string& value : values) {
            for (CSize cell : cells) {
                for (float zoom : zooms) {
                    for (float rotation : rotations) {
                        std::unique_ptr<CBarCode> code = CreateBarCode(type);
                        ASSERT_NE(code, nullptr);
                        code->strMsg = value;
                        code->fRotation = rotation;
                        code->strUserField1 = value.substr(0, 40);
                        code->Draw(&surface.dc, CPoint(0, 0), cell, zoom, 1);
                        EXPECT_GE(code->CheckSize(cell.cx, cell.cy), 1);
                    }
                }
            }
        }
    }
    for (int type = 0; type <= 25; ++type)
        for (const std::string& value : longValues)
            for (CSize cell : {CSize(0, 0), CSize(4000, 2000)}) {
                std::unique_ptr<CBarCode> code = CreateBarCode(type);
                code->strMsg = value;
                code->Draw(&surface.dc, CPoint(0, 0), cell, 1.0f, 1);
            }
    // The screen's mapping, y upward, for one pass of the short values.
    surface.dc.SetMapMode(MM_HIENGLISH);
    for (int type = 0; type <= 25; ++type)
        for (const std::string& value : values) {
            std::unique_ptr<CBarCode> code = CreateBarCode(type);
            code->strMsg = value;
            code->Draw(&surface.dc, CPoint(0, 0), CSize(4000, 2000), 1.0f, 0);
        }
}

// A label that no device could show (a cell of a billion units, as a hostile label-stock row gives), a
// zoom that is no zoom, a cell of negative size and a font larger than fonts are (ten million points, or
// a negative size read as unsigned) draw nothing at all, where they drew undefined lengths before. The
// same label within the limits draws.
TEST(SymbologyRobustness, LabelsPastTheDrawingLimitsDrawNothing)
{
    struct Case {
        const char* name;
        CPoint pt;
        CSize cell;
        float zoom;
        UINT font;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"font of 10^7 points", {0, 0}, {200, 100}, 1.0f, 10000000u},
        {"font past 1 638 points", {0, 0}, {200, 100}, 1.0f, 1639u},
        {"font of INT_MIN points", {0, 0}, {200, 100}, 1.0f, UINT(INT_MIN)},
        {"cell of 10^9 units", {0, 0}, {1000000000, 1000000000}, 1.0f, 8u},
        {"cell as wide as int", {0, 0}, {INT_MAX, 100}, 1.0f, 8u},
        {"cell of 10^7 units at zoom 4", {0, 0}, {10000000, 100}, 4.0f, 8u},
        {"corner at the end of int", {INT_MAX - 100, 0}, {200, 100}, 1.0f, 8u},
        {"corner at the other end at zoom 4", {0, INT_MIN / 2}, {200, 100}, 4.0f, 8u},
        {"zoom that is no number", {0, 0}, {200, 100}, nan, 8u},
        {"infinite zoom", {0, 0}, {200, 100}, inf, 8u},
        {"zoom 0", {0, 0}, {200, 100}, 0.0f, 8u},
        {"negative zoom", {0, 0}, {200, 100}, -1.0f, 8u},
        {"zoom 1000", {0, 0}, {200, 100}, 1000.0f, 8u},
        {"negative width", {0, 0}, {-200, 100}, 1.0f, 8u},
        {"negative height", {0, 0}, {200, -100}, 1.0f, 8u},
    };
    for (int type = 0; type <= 25; ++type) {
        auto label = [type](UINT font) {
            std::unique_ptr<CBarCode> code = CreateBarCode(type);
            code->strMsg = "590123412345";
            code->nFontWeight = font;
            return code;
        };
        {
            DcSurface surface(200, 100, 96);
            label(1638)->Draw(&surface.dc, CPoint(0, 0), CSize(200, 100), 1.0f, 1);
            label(8)->Draw(&surface.dc, CPoint(0, 0), CSize(200, 100), 1.0f, 1);
            EXPECT_FALSE(InkBounds(surface.Pixels()).isEmpty()) << "type " << type;
        }
        for (const Case& c : cases) {
            DcSurface surface(200, 100, 96);
            label(c.font)->Draw(&surface.dc, c.pt, c.cell, c.zoom, 1);
            EXPECT_TRUE(InkBounds(surface.Pixels()).isEmpty()) << "type " << type << ": " << c.name;
        }
    }
}

// The size check holds any cell: a cell as wide as int has room for a short Code 39 or Code 93 symbol.
TEST(SymbologyRobustness, SizeCheckOfAnyCell)
{
    for (int type : {1, 4, 11}) {
        std::unique_ptr<CBarCode> code = CreateBarCode(type);
        code->strMsg = "ABC";
        EXPECT_EQ(code->CheckSize(INT_MAX, 100), 2) << type;
        EXPECT_EQ(code->CheckSize(1000000000, 100), 2) << type;
        if (type == 11)
            continue; // the full-ASCII symbol takes its rotation at its next drawing
        code->fRotation = 90.0f;
        EXPECT_EQ(code->CheckSize(100, INT_MAX), 2) << type;
        EXPECT_EQ(code->CheckSize(INT_MAX, 100), 1) << type;
    }
}
