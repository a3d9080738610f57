// The PDF417 label as the export draws it, read back by a real decoder, and its layout in the frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "barcode/barcodefactory.h"
#include "barcode/pdf417.h"
#include "framework/appoptions.h"
#include "pdf417support.h"
#include "support/dcsurface.h"
#include "support/decode.h"
#include "support/imagedevice.h"

namespace {

// The PDF417 options as the options dialog would leave them, installed for one test.
class Pdf417Options final : public CAppOptions {
public:
    Pdf417Options(int nCols, int nLevel) : m_nCols(nCols), m_nLevel(nLevel) { Install(this); }
    ~Pdf417Options() override { Install(nullptr); }
    BOOL GetUserInch() const override { return FALSE; }
    int GetPdf417ErrorLevel() const override { return m_nLevel; }
    int GetPdf417Cols() const override { return m_nCols; }

private:
    int m_nCols;
    int m_nLevel;
};

// A cell wide enough for 3 pixels a module once the margins (cx / 40 each side) are taken off.
CSize CellFor(int nCols, int cy = 900)
{
    const int nModules = 17 * (nCols + 2) + 35;
    return CSize(nModules * 3 * 40 / 38 + 40, cy);
}

CBarCodePdf417 Label(const std::string& value)
{
    CBarCodePdf417 code;
    code.strMsg = value;
    return code;
}

struct DrawCase {
    const char* name;
    std::string value;
    int nCols;
    int nLevel;
    int nCellCols = 0;  // the columns the cell is made for, when the symbol takes more than the options
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pdf417Export : public ::testing::TestWithParam<DrawCase> {};

}  // namespace

TEST_P(Pdf417Export, DecodesToTheValue)
{
    const DrawCase& c = GetParam();
    Pdf417Options options(c.nCols, c.nLevel);
    CBarCodePdf417 code = Label(c.value);
    const QImage image = RenderLabel(code, CellFor(c.nCellCols != 0 ? c.nCellCols : c.nCols));
    ASSERT_FALSE(code.bError);
    const Decoded decoded = DecodeImage(image, ZXing::BarcodeFormat::PDF417);
    ASSERT_TRUE(decoded.ok) << code.nRows << " x " << code.nCols << " level " << code.nErrorLevel;
    EXPECT_EQ(decoded.bytes, c.value);
    EXPECT_EQ(decoded.ecLevel, std::to_string(code.nErrorLevel));
}

INSTANTIATE_TEST_SUITE_P(
    Values, Pdf417Export,
    ::testing::Values(
        DrawCase{"Text", "Tavolin label 42", 5, 2},
        DrawCase{"SubModes", "aBcDEF gh;<>@[ij1234#$%^&*()_+{}|:\"?~`'xyz\r\n\tEND", 5, 2},
        DrawCase{"ShiftedByte", "Caf\xE9 cr\xE8me", 5, 2},
        DrawCase{"Bytes1", "\x81", 2, 0},
        DrawCase{"Bytes5", "\x81\x82\x83\x84\x85", 2, 0},
        DrawCase{"Bytes6", "\x81\x82\x83\x84\x85\x86", 2, 0},
        DrawCase{"Bytes7", "\x81\x82\x83\x84\x85\x86\x87", 2, 0},
        DrawCase{"Bytes12", "\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C", 2, 0},
        DrawCase{"Digits8", Digits(8), 2, 0},
        DrawCase{"Digits12", Digits(12), 2, 0},
        DrawCase{"Digits13", "No " + Digits(13), 2, 0},
        DrawCase{"Digits44", Digits(44), 3, 1},
        DrawCase{"Mixed", "Order " + Digits(20) + " \x80\x81\x82 due", 4, 3},
        // The options' defaults: 1 column at level 0 or above.
        DrawCase{"OptionsUnset", "01111111111", 0, 0},
        // 90 rows of 2 columns, and the fixed shapes 16 x 58 and 29 x 32.
        DrawCase{"NinetyRows", std::string(200, 'A'), 1, 0, 2},
        DrawCase{"FixedShapeNarrow", std::string(1800, 'A'), 1, 0, 16},
        DrawCase{"FixedShapeWide", std::string(1800, 'A'), 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pdf417Export, EveryColumnCountAndLevel)
{
    const std::string value = "Tavolin " + Digits(14) + " labels\xE9\x80\x81\x82\x83\x84\x85\x86";
    for (const int nCols : {1, 2, 5, 10, 30}) {
        for (int level = 0; level <= 8; ++level) {
            SCOPED_TRACE(testing::Message() << nCols << " columns, level " << level);
            Pdf417Options options(nCols, level);
            CBarCodePdf417 code = Label(value);
            const Decoded decoded = DecodeImage(RenderLabel(code, CellFor(nCols, 1400)), ZXing::BarcodeFormat::PDF417);
            ASSERT_TRUE(decoded.ok) << code.nRows << " x " << code.nCols << " level " << code.nErrorLevel;
            EXPECT_EQ(decoded.bytes, value);
        }
    }
}

TEST(Pdf417Export, RowsAreAsWideAsTheirModules)
{
    // 17 x 3 + 35 = 86 modules at 1 column, 17 x 32 + 35 = 579 at 30; the start pattern begins and the
    // stop pattern ends with a bar, so the ink spans exactly the symbol.
    for (const auto& [nCols, nModules] : {std::pair{1, 86}, std::pair{30, 579}}) {
        Pdf417Options options(nCols, 0);
        CBarCodePdf417 code = Label("AB");
        code.bShowText = 0;
        code.strUserField1.clear();
        code.strUserField2.clear();
        const CSize cell = CellFor(nCols, 400);
        const QImage image = RenderLabel(code, cell, 0);
        const int mx = cell.cx / 40;
        EXPECT_EQ(code.nModuleWidth, (cell.cx - 2 * mx) / nModules);
        const QRect ink = InkBounds(image);
        EXPECT_EQ(ink.left(), mx);
        EXPECT_EQ(ink.width(), nModules * code.nModuleWidth);
        // With no texts the rows fill the cell but for a margin above and below.
        EXPECT_EQ(ink.top(), cell.cy / 40);
        EXPECT_EQ(ink.height(), code.nRows * code.nRowHeight);
        EXPECT_EQ(code.nRowHeight, (cell.cy - 2 * (cell.cy / 40)) / code.nRows);
    }
}

TEST(Pdf417Export, OptionsAreReadAtEveryDraw)
{
    CBarCodePdf417 code = Label("AB");
    {
        Pdf417Options options(3, 0);
        RenderLabel(code, CellFor(3));
        EXPECT_EQ(code.nCols, 3);
    }
    {
        Pdf417Options options(7, 4);
        RenderLabel(code, CellFor(7));
        EXPECT_EQ(code.nCols, 7);
        EXPECT_GE(code.nErrorLevel, 4);
    }
}

TEST(Pdf417Export, TooLongValueDrawsOnlyItsTexts)
{
    Pdf417Options options(5, 0);
    CBarCodePdf417 code = Label(std::string(5421, 'A'));
    code.bShowText = 0;
    code.strUserField1 = "Top";
    code.strUserField2.clear();
    const CSize cell = CellFor(5, 600);
    const QImage image = RenderLabel(code, cell, 0);
    EXPECT_TRUE(code.bError);
    EXPECT_EQ(code.nRows, 0);
    // User text 1 is drawn at the top; nothing below it, where the rows would stand.
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), cell.cy / 40 + code.nUserFieldHeight1);
}

TEST(Pdf417Export, EmptyValueDrawsNothing)
{
    Pdf417Options options(5, 0);
    CBarCodePdf417 code = Label("");
    EXPECT_TRUE(InkBounds(RenderLabel(code, CellFor(5), 0)).isEmpty());
}

TEST(Pdf417Screen, DecodesInThousandthsOfAnInchWithYUpward)
{
    // The sheet view's mapping: 0.001 inch, y growing upward, so the cell runs from y down to y - cy.
    Pdf417Options options(4, 2);
    CBarCodePdf417 code = Label("Sheet view 0123456789012345");
    DcSurface surface(900, 500, 300);
    surface.dc.SetMapMode(MM_HIENGLISH);
    code.Draw(&surface.dc, CPoint(100, -100), CSize(2800, 1500), 1.0f, 0);
    const Decoded decoded = DecodeImage(surface.Pixels(), ZXing::BarcodeFormat::PDF417);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.bytes, code.strMsg);
}

TEST(CreateBarCode, BuildsPdf417ForItsNumberAndNumbersWithoutAClass)
{
    for (const int eSymbolType : {int(SYM_PDF417), 7, 0, -1, 25, 99}) {
        const std::unique_ptr<CBarCode> code = CreateBarCode(eSymbolType);
        ASSERT_NE(dynamic_cast<CBarCodePdf417*>(code.get()), nullptr) << eSymbolType;
        EXPECT_EQ(code->eSymbolType, SYM_CODE39);
        EXPECT_EQ(code->GetClassFlag(), TRUE);
    }
}
