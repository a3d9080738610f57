#include "barcode/postnet.h"
#include "linearsupport.h"
#include "support/decode.h"
#include "support/imagedevice.h"

#include <gtest/gtest.h>

namespace {

constexpr int ZINT_POSTNET = 40;

// The USPS table: five bars a digit, 1 a full bar and 0 a half bar, weights 7, 4, 2, 1, 0.
const char* const kUspsDigits[10] = {"11000", "00011", "00101", "00110", "01001",
                                     "01010", "01100", "10001", "10010", "10100"};

// The bars of the standard's symbol of a value: a frame bar, each digit, the check digit that makes the
// sum of all digits a multiple of 10, a frame bar.
std::string StandardBars(const std::string& digits)
{
    int sum = 0;
    for (char c : digits)
        sum += c - '0';
    std::string bars = "b";
    for (char c : digits + char('0' + (10 - sum % 10) % 10))
        for (const char* p = kUspsDigits[c - '0']; *p; ++p)
            bars.push_back(*p == '1' ? 'b' : 's');
    return bars + "b";
}

// zint's bars: its first row holds the tops of the full bars, its second every bar, a bar every second
// module.
std::string ZintBars(const std::string& digits)
{
    const auto rows = ZintModules(ZINT_POSTNET, digits);
    if (rows.size() != 2)
        return {};
    std::string bars;
    for (size_t x = 0; x < rows[1].size(); x += 2)
        bars.push_back(rows[1][x] != '1' ? '?' : rows[0][x] == '1' ? 'b' : 's');
    return bars;
}

TEST(CBarCodePostnet, DigitPatternsAndCheckDigits)
{
    for (int d = 0; d < 10; ++d) {
        std::string expected;
        for (const char* p = kUspsDigits[d]; *p; ++p)
            expected.push_back(*p == '1' ? 'b' : 's');
        EXPECT_EQ(CBarCodePostnet::GetCharPattern(d), expected);
    }
    for (int v : {-1, 10, 207, -48})
        EXPECT_EQ(CBarCodePostnet::GetCharPattern(v), "");

    struct Case {
        std::string value;
        int check;
    } cases[] = {{"12345", 5}, {"0", 0}, {"555551237", 2}, {"1\xFF" "2", 7}, {std::string(1000001, '9'), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 12));
        CBarCodePostnet code;
        code.strMsg = c.value;
        EXPECT_EQ(code.CalcCheckDigit(), c.check);
    }

    CBarCodePostnet code;
    EXPECT_EQ(code.nModuleWidth, 100);
    EXPECT_EQ(code.GetClassFlag(), TRUE);
}

// Draws only the bars, downward as the export does or upward as on screen and paper, and reads them back:
// every bar a module wide with a module's gap, full bars from the top of the bar area to its bottom, half
// bars exactly half as high on the same baseline. A cell 121 high makes the bar height odd at zoom 1.
std::string DrawnBars(const std::string& value, float zoom, int align, bool upward)
{
    CBarCodePostnet code;
    code.strMsg = value;
    code.eHorAlign = align;
    BarsOnly(code);
    const int quiet = 40;
    const int nModules = 10 * (int(value.size()) + 1) + 4;
    const CSize cell(4 * nModules + 40, 121);
    const int mx = cell.cx / 40, my = cell.cy / 40;
    const QImage image = upward ? RenderUpward(code, cell, quiet, zoom) : RenderLabel(code, cell, quiet, zoom);
    EXPECT_EQ(code.nModuleWidth, (cell.cx - 2 * mx) / nModules);

    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.top(), int(float(quiet + my) * zoom));
    EXPECT_EQ(ink.height(), int(float(cell.cy - 2 * my) * zoom));
    if (align == 0) {
        EXPECT_EQ(ink.left(), int(float(quiet + mx) * zoom));
    }
    const int m = int(float(code.nModuleWidth) * zoom);
    const int nBars = nModules / 2;
    EXPECT_EQ(ink.right() + 1, ink.left() + (nBars - 1) * 2 * m + m);
    return ReadTallShort(image, ink.left(), m, 2 * m, nBars);
}

TEST(CBarCodePostnet, BarsAreTheStandardsAndZints)
{
    for (const std::string value : {"12345", "0", "555551237", "12345678901", "9876543210"}) {
        const std::string standard = StandardBars(value);
        EXPECT_EQ(ZintBars(value), standard) << value;
        for (bool upward : {false, true})
            ForZoomsAndAlignments([&](float zoom, int align) {
                SCOPED_TRACE(::testing::Message()
                             << value << (upward ? " upward" : " downward") << " zoom " << zoom << " align " << align);
                EXPECT_EQ(DrawnBars(value, zoom, align, upward), standard);
            });
    }
    // 12345: a frame bar, 5 x 6 bars of the digits and of the check digit 5, a frame bar.
    const std::string bars = StandardBars("12345");
    EXPECT_EQ(bars.size(), 32u);
    EXPECT_EQ(bars.substr(26, 5), "sbsbs");
}

TEST(CBarCodePostnet, OnlyBarsArePainted)
{
    // A background colour of its own shows wherever a painter fills a gap.
    CBarCodePostnet code;
    code.strMsg = "12345";
    code.crBGColor = RGB(255, 0, 0);
    const QImage image = RenderLabel(code, CSize(400, 200));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
}

TEST(CBarCodePostnet, CharacterWithoutDigitLeavesItsPlaceBlank)
{
    // 1, no bar for ten modules, 2, then the check digit of 102: 44 modules.
    std::string expected = StandardBars("102");
    expected.replace(6, 5, 5, ' ');
    CBarCodePostnet code;
    code.strMsg = "1\xFF" "2";
    BarsOnly(code);
    const CSize cell(4 * 44 + 40, 121);
    const QImage image = RenderLabel(code, cell);
    const int m = code.nModuleWidth;
    ASSERT_EQ(m, (cell.cx - 2 * (cell.cx / 40)) / 44);
    EXPECT_EQ(ReadTallShort(image, InkBounds(image).left(), m, 2 * m, 22), expected);
}

TEST(CBarCodePostnet, EmptyValueDrawsNothing)
{
    CBarCodePostnet code;
    code.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(400, 200))));
}

} // namespace
