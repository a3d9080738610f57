// Every symbology takes whatever a hand-edited file or a database column can bring: no value, any byte,
// a very long value, a cell of no size, the zoom and rotation limits. None of it may crash or hang.
#include "barcode/barcodefactory.h"
#include "support/dcsurface.h"

#include <gtest/gtest.h>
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
