#include "barcode/barcodefactory.h"
#include "barcode/industrial25.h"
#include "barcode/interleaved25.h"
#include "barcode/matrix25.h"
#include "barcode/msi.h"
#include "barcode/postnet.h"
#include "linearsupport.h"
#include "support/decode.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// zint's numbers for them.
constexpr int ZINT_MATRIX25 = 2; // zint calls it Standard 2 of 5
constexpr int ZINT_IATA25 = 4;
constexpr int ZINT_INDUSTRIAL25 = 7;

const char* const kValues[] = {"0", "123", "9876543210", "5555", "31117013206375"};

TEST(TwoOfFivePatterns, DigitsOfTheSpecifiedExamples)
{
    EXPECT_EQ(CBarCodeMatrix25::GetCharPattern(0), "bsbbbsssbs");
    EXPECT_EQ(CBarCodeMatrix25::GetCharPattern(1), "bbbsbsbbbs");
    EXPECT_EQ(CBarCodeIndustrial25::GetCharPattern(0), "bsbsbbbsbbbsbs");
    EXPECT_EQ(CBarCodeIndustrial25::GetCharPattern(1), "bbbsbsbsbsbbbs");
    for (int v : {-1, 10, 207, -48}) {
        EXPECT_EQ(CBarCodeMatrix25::GetCharPattern(v), "");
        EXPECT_EQ(CBarCodeIndustrial25::GetCharPattern(v), "");
    }
}

// Matrix 2 of 5 module for module against zint in its digits; zint draws the wide bar of the start and
// stop four modules wide where these draw it three, like every other wide element, so start and stop
// are compared as a reader sees them, narrow or wide. 10 x n + 15 modules.
TEST(CBarCodeMatrix25, MatchesZint)
{
    for (const char* value : kValues)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << value << " zoom " << zoom << " align " << align);
            const std::string reference = ZintPattern(ZINT_MATRIX25, value);
            ASSERT_FALSE(reference.empty());
            CBarCodeMatrix25 code;
            code.strMsg = value;
            const int n = int(code.strMsg.size());
            const std::string drawn = DrawnModules(code, code.nModuleWidth, 10 * n + 15, zoom, align);
            EXPECT_EQ(drawn.substr(8, size_t(10 * n)), reference.substr(9, size_t(10 * n)));
            EXPECT_EQ(NarrowWide(drawn), NarrowWide(reference));
            EXPECT_EQ(drawn.substr(0, 8), "bbbsbsbs");
            EXPECT_EQ(drawn.substr(size_t(8 + 10 * n)), "bbbsbsb");
        });
}

// Industrial and IATA 2 of 5 module for module against zint: 14 x n + 19 and 14 x n + 9 modules.
TEST(CBarCodeIndustrial25, MatchesZintInBothVariants)
{
    for (int iata : {0, 1})
        for (const char* value : kValues)
            ForZoomsAndAlignments([&](float zoom, int align) {
                SCOPED_TRACE(::testing::Message()
                             << value << " IATA " << iata << " zoom " << zoom << " align " << align);
                const std::string reference = ZintPattern(iata ? ZINT_IATA25 : ZINT_INDUSTRIAL25, value);
                ASSERT_FALSE(reference.empty());
                CBarCodeIndustrial25 code;
                code.bIata = iata;
                code.strMsg = value;
                const int n = int(code.strMsg.size());
                EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 14 * n + (iata ? 9 : 19), zoom, align),
                          reference);
            });
}

TEST(CBarCodeIndustrial25, StartAndStopOfEachVariant)
{
    CBarCodeIndustrial25 code;
    code.strMsg = "0";
    EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 33, 1.0f, 0), "bbbsbbbsbs" "bsbsbbbsbbbsbs" "bbbsbsbbb");
    code.bIata = 1;
    EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 23, 1.0f, 0), "bsbs" "bsbsbbbsbbbsbs" "bbbsb");
}

// The place of a character that is no digit stays blank for its full width; its code never indexes a
// table.
TEST(TwoOfFiveDraw, CharacterWithoutDigitLeavesItsPlaceBlank)
{
    for (const std::string& odd : std::vector<std::string>{":", "/", "\xFF", "\x80", "A"}) {
        SCOPED_TRACE(int(static_cast<unsigned char>(odd[0])));
        CBarCodeMatrix25 matrix;
        matrix.strMsg = "1" + odd + "2";
        EXPECT_EQ(DrawnModules(matrix, matrix.nModuleWidth, 45, 1.0f, 0),
                  "bbbsbsbs" + CBarCodeMatrix25::GetCharPattern(1) + std::string(10, 's') +
                      CBarCodeMatrix25::GetCharPattern(2) + "bbbsbsb");
        CBarCodeIndustrial25 industrial;
        industrial.strMsg = "1" + odd + "2";
        EXPECT_EQ(DrawnModules(industrial, industrial.nModuleWidth, 61, 1.0f, 0),
                  "bbbsbbbsbs" + CBarCodeIndustrial25::GetCharPattern(1) + std::string(14, 's') +
                      CBarCodeIndustrial25::GetCharPattern(2) + "bbbsbsbbb");
    }
}

TEST(TwoOfFiveDraw, CaptionIsTheValueAndTakesItsRoomOnlyWhenShown)
{
    // The value 123 draws 45 modules and its caption; without the caption the bars grow into its room.
    CBarCodeMatrix25 code;
    code.strMsg = "123";
    code.strUserField1.clear();
    code.strUserField2.clear();
    const QImage withText = RenderLabel(code, CSize(500, 300));
    EXPECT_EQ(code.nModuleWidth, (500 - 2 * 12) / 45);
    code.bShowText = 0;
    const QImage barsOnly = RenderLabel(code, CSize(500, 300));
    const int x = 40 + 12 + code.nModuleWidth / 2; // the middle of the start's wide bar
    auto barBottom = [x](const QImage& image) {
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                bottom = y + 1;
        return bottom;
    };
    // The bars end my = 7 above the cell's bottom edge at 340 when nothing is below them.
    EXPECT_EQ(barBottom(barsOnly), 340 - 7);
    EXPECT_LT(barBottom(withText), barBottom(barsOnly));
    EXPECT_NE(withText, barsOnly);
}

TEST(TwoOfFiveDraw, EmptyValueDrawsNothing)
{
    CBarCodeMatrix25 matrix;
    matrix.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(matrix, CSize(400, 200))));
    CBarCodeIndustrial25 industrial;
    industrial.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(industrial, CSize(400, 200))));
}

TEST(TwoOfFiveFactory, TypeNumbersSelectClassAndVariant)
{
    struct Case {
        int type;
        const std::type_info& cls;
        int iata;
    } cases[] = {
        {5, typeid(CBarCodeIndustrial25), 0}, {13, typeid(CBarCodeIndustrial25), 1},
        {12, typeid(CBarCodeInterleaved25), 0}, {14, typeid(CBarCodeMatrix25), 0},
        {15, typeid(CBarCodeMsi), 0},          {16, typeid(CBarCodePostnet), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CBarCode> code = CreateBarCode(c.type);
        ASSERT_NE(code, nullptr);
        const CBarCode& object = *code;
        EXPECT_EQ(typeid(object), c.cls);
        EXPECT_EQ(code->eSymbolType, 1);
        EXPECT_EQ(code->GetClassFlag(), TRUE);
        if (auto* industrial = dynamic_cast<CBarCodeIndustrial25*>(code.get())) {
            EXPECT_EQ(industrial->bIata, c.iata);
        }
    }
}

} // namespace
