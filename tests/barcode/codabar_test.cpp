/*
 * Tests the Codabar class from its tables up to a finished label. The character patterns and the
 * start and stop letters are checked as plain strings first. Labels are then rendered to a picture
 * and their bars read back module by module, against patterns written out by hand or made by zint,
 * and finally decoded with zxing-cpp. The symbol text, which includes the start and stop letters,
 * is what links these steps: it is what zint encodes and what the decoder should return, while the
 * caption keeps the value as typed.
 */
#include "barcode/barcodefactory.h"
#include "barcode/codabar.h"

#include "support/decode.h"
#include "symbolrow.h"

#include <gtest/gtest.h>

namespace {

CBarCodeCodabar Codabar(const std::string& value, int align = 0)
{
    return symbolrow::Linear<CBarCodeCodabar>(value, align);
}

} // namespace

TEST(CBarCodeCodabar, PatternsOfTheWidthTable)
{
    // Narrow elements one module, wide two, and the one-module gap after each character.
    const std::pair<char, const char*> cases[] = {
        {'0', "bsbsbssbbs"},  {'1', "bsbsbbssbs"},  {'-', "bsbssbbsbs"},  {'$', "bsbbssbsbs"},
        {':', "bbsbsbbsbbs"}, {'+', "bsbbsbbsbbs"}, {'A', "bsbbssbssbs"}, {'B', "bssbssbsbbs"},
        {'C', "bsbssbssbbs"}, {'D', "bsbssbbssbs"}, {'a', ""},            {'E', ""},
        {'*', ""},            {'\xC4', ""},         {'\0', ""},
    };
    // The character goes through unsigned char to int, so a failure at '\0' or '\xC4' prints 0 or
    // 196, not an unprintable byte.
    for (auto [c, pattern] : cases)
        EXPECT_EQ(CBarCodeCodabar::GetCharPattern(c), pattern) << int(static_cast<unsigned char>(c));
}

// Letters count as start and stop when both ends have one and they are two separate characters.
// B123 has a letter at the front alone, so the whole value is wrapped as data, and the single D
// becomes ADA.
TEST(CBarCodeCodabar, StartAndStopComeFromTheValueOrAreA)
{
    const std::pair<const char*, const char*> cases[] = {
        {"123", "A123A"},     {"B123D", "B123D"}, {"A1A", "A1A"},   {"CD", "CD"},
        {"B123", "AB123A"},   {"123D", "A123DA"}, {"D", "ADA"},     {"1-2", "A1-2A"},
    };
    for (auto [value, symbol] : cases)
        EXPECT_EQ(CBarCodeCodabar::SymbolText(value), symbol) << value;
}

TEST(CBarCodeCodabar, DrawsStartDataStopModuleForModule)
{
    // 123 is A 1 2 3 A: 11 + 10 + 10 + 10 + 11 = 52 modules; (800 - 4 x 20) / 52 = 13.
    CBarCodeCodabar code = Codabar("123");
    QImage image = RenderLabel(code, CSize(800, 200));
    EXPECT_EQ(code.nModuleWidth, 13);
    EXPECT_EQ(code.strCaption, "123");
    // The 53rd module lies one past the symbol and must be a space, which shows that no bar
    // follows the stop character.
    EXPECT_EQ(symbolrow::Modules(image, 13, 53),
              "bsbbssbssbs" "bsbsbbssbs" "bsbssbsbbs" "bbssbsbsbs" "bsbbssbssbs" "s");
}

TEST(CBarCodeCodabar, ModulesMatchZint)
{
    // zint takes the start and stop letters as part of its data.
    // A7A as well, which zxing-cpp does not read: it asks for two data characters at least.
    const char* values[] = {"0123456789", "-$:/.+", "B40156D", "C-1.2C", "123", "7"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        CBarCodeCodabar code = Codabar(value);
        const std::string symbol = CBarCodeCodabar::SymbolText(value);
        QImage image = RenderLabel(code, CSize(1200, 200));
        const std::string expected = symbolrow::ZintPattern(18, symbol);
        ASSERT_FALSE(expected.empty());
        // One module more than zint's pattern is read, so a surplus bar would show. The drawn
        // symbol ends with the gap after its stop character, which is stripped before comparing.
        EXPECT_EQ(symbolrow::WithoutTrailingSpace(symbolrow::Modules(image, code.nModuleWidth, int(expected.size()) + 1)),
                  expected);
    }
}

namespace {

// zxing-cpp strips the start and stop letters unless asked to hand them back with the data.
Decoded DecodeWithStartStop(const QImage& image)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Codabar);
    hints.setReturnCodabarStartEnd(true);
    return DecodeImage(image, hints);
}

} // namespace

TEST(CBarCodeCodabar, DecodesAtBothZoomsAndAlignments)
{
    const std::pair<const char*, const char*> cases[] = {
        {"123", "A123A"},
        {"0123456789", "A0123456789A"},
        {"-$:/.+", "A-$:/.+A"},
        {"12", "A12A"},
        {"B40156D", "B40156D"},
        {"C-1.2C", "C-1.2C"},
        {"D+9A", "D+9A"},
    };
    for (const auto& c : cases)
        ForZoomsAndAlignments([&, value = c.first, decoded = c.second](float zoom, int align) {
            SCOPED_TRACE(testing::Message() << value << " zoom " << zoom << " align " << align);
            CBarCodeCodabar code = Codabar(value, align);
            Decoded d = DecodeWithStartStop(RenderLabel(code, CSize(800, 200), 40, zoom));
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.bytes, decoded);
            EXPECT_EQ(code.strCaption, value);
        });
}

TEST(CBarCodeCodabar, EmptyValueDrawsNothing)
{
    CBarCodeCodabar code = Codabar("");
    // A blank picture therefore also proves that an empty value suppresses the user texts, not
    // just the bars.
    code.strUserField1 = "shown only with a value";
    QImage image = RenderLabel(code, CSize(800, 200));
    EXPECT_TRUE(IsBlank(image));
    EXPECT_TRUE(code.strCaption.empty());
}

TEST(CBarCodeCodabar, CharactersWithoutSymbolLeaveNoTrace)
{
    // 1x2 is drawn as A 1 2 A, 42 modules; (800 - 80) / 42 = 17.
    CBarCodeCodabar code = Codabar("1x2");
    QImage image = RenderLabel(code, CSize(800, 200));
    // If x still took up ten modules, the width would be 720 / 52 = 13.
    EXPECT_EQ(code.nModuleWidth, 17);
    EXPECT_EQ(symbolrow::Modules(image, 17, 42), "bsbbssbssbs" "bsbsbbssbs" "bsbssbsbbs" "bsbbssbssbs");
}

// The fit counts ten modules for each character of the value and none for start and stop: 123
// counts as 30 modules here, though 52 are drawn.
TEST(CBarCodeCodabar, FitModuleWidthNarrowsUntilTenModulesACharacterFit)
{
    struct Case {
        const char* value;
        int cx, before, width, after;
    } cases[] = {
        {"123", 1000, 120, 930, 31},   // 30 x 31 <= 950 < 30 x 32
        {"123", 200000, 120, 3600, 120}, // fits already
        {"123", 0, 120, 0, 0},
        {"123", -100, 120, 0, 0},      // no width fits: the narrowing ends at 0
        {"", -100, 120, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.cx);
        CBarCodeCodabar code = Codabar(c.value);
        code.nModuleWidth = c.before;
        EXPECT_EQ(code.FitModuleWidth(c.cx, 100), c.width);
        EXPECT_EQ(code.nModuleWidth, c.after);
    }
}

TEST(CBarCodeCodabar, ClassAndFactory)
{
    auto code = CreateBarCode(SYM_CODABAR);
    // This must hold before the static_cast below, which checks nothing itself.
    ASSERT_NE(dynamic_cast<CBarCodeCodabar*>(code.get()), nullptr);
    EXPECT_EQ(code->GetClassFlag(), FALSE);
    EXPECT_EQ(code->CheckSize(1, 1), 2);
    EXPECT_EQ(code->eSymbolType, 1);
    // 120 is the width before any drawing; rendering replaces it with a fitted one.
    EXPECT_EQ(static_cast<CBarCodeCodabar*>(code.get())->nModuleWidth, 120);
}
