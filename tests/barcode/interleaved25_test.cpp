#include "barcode/interleaved25.h"
#include "linearsupport.h"
#include "support/decode.h"

#include <gtest/gtest.h>

namespace {

// ISO/IEC 16390's table: the five elements of each digit, N narrow and W wide.
const char* const kDigitElements[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                        "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// A pair from the standard's table at a wide-to-narrow ratio of 2: the first digit in the bars, the
// second in the spaces.
std::string StandardPair(int first, int second)
{
    std::string modules;
    for (int i = 0; i < 5; ++i) {
        modules.append(kDigitElements[first][i] == 'W' ? 2 : 1, 'b');
        modules.append(kDigitElements[second][i] == 'W' ? 2 : 1, 's');
    }
    return modules;
}

// The standard's symbol of an even count of digits: start, pairs, stop.
std::string StandardSymbol(const std::string& digits)
{
    std::string modules = "bsbs";
    for (size_t i = 0; i < digits.size(); i += 2)
        modules += StandardPair(digits[i] - '0', digits[i + 1] - '0');
    return modules + "bbsb";
}

TEST(CBarCodeInterleaved25, PairTableIsTheStandards)
{
    EXPECT_EQ(CBarCodeInterleaved25::GetPairPattern(0), "bsbsbbssbbssbs");
    EXPECT_EQ(CBarCodeInterleaved25::GetPairPattern(12), "bbsbssbsbsbbss");
    for (int v = 0; v < 100; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(CBarCodeInterleaved25::GetPairPattern(v), StandardPair(v / 10, v % 10));
    }
    for (int v : {-1, 100, 255, -48})
        EXPECT_EQ(CBarCodeInterleaved25::GetPairPattern(v), "");
}

TEST(CBarCodeInterleaved25, ConstructorAndClassFlag)
{
    CBarCodeInterleaved25 code;
    EXPECT_EQ(code.nModuleWidth, 100);
    EXPECT_EQ(code.GetClassFlag(), TRUE);
    EXPECT_EQ(code.CheckSize(10, 10), 2);
}

// The modules drawn, with the count the standard gives: 7 x n + 8 for n digits after the leading zero.
TEST(CBarCodeInterleaved25, ModulesOfEvenAndOddValues)
{
    struct Case {
        std::string value;
        std::string digits; // as the symbol carries them
    } cases[] = {
        {"00", "00"},           {"12", "12"},         {"1234567", "01234567"},
        {"5", "05"},            {"123", "0123"},      {"9876543210", "9876543210"},
    };
    for (const auto& c : cases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << c.value << " zoom " << zoom << " align " << align);
            CBarCodeInterleaved25 code;
            code.strMsg = c.value;
            const int n = int(c.digits.size());
            EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 7 * n + 8, zoom, align), StandardSymbol(c.digits));
            EXPECT_EQ(code.strMsg, c.value);
        });
    CBarCodeInterleaved25 code;
    code.strMsg = "00";
    EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 22, 1.0f, 0), "bsbs" "bsbsbbssbbssbs" "bbsb");
}

// What a reader takes from the exported label: every digit, an odd count with the leading zero.
TEST(CBarCodeInterleaved25, ExportedLabelsDecode)
{
    struct Case {
        std::string value;
        std::string decoded;
    } cases[] = {
        {"123456", "123456"},
        {"1234567", "01234567"},
        {"00000000", "00000000"},
        {"9876543210", "9876543210"},
        {"0123456789012", "00123456789012"},
        {"12345678901231", "12345678901231"},
        {"5555555", "05555555"},
    };
    for (const auto& c : cases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << c.value << " zoom " << zoom << " align " << align);
            CBarCodeInterleaved25 code;
            code.strMsg = c.value;
            code.eHorAlign = align;
            Decoded d = DecodeImage(RenderLabel(code, CSize(700, 220), 40, zoom), ZXing::BarcodeFormat::ITF);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.bytes, c.decoded);
            EXPECT_EQ(code.strMsg, c.value);
        });

    CBarCodeInterleaved25 turned;
    turned.strMsg = "1234567";
    turned.fRotation = 90.0f;
    Decoded d = DecodeImage(RenderLabel(turned, CSize(500, 500)), ZXing::BarcodeFormat::ITF);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.bytes, "01234567");
}

// The caption shows the digits the symbol carries: the label of an odd count is the label of the count
// with its leading zero written out, texts and all, and drawing again changes nothing.
TEST(CBarCodeInterleaved25, OddCountDrawsAsWithItsLeadingZero)
{
    for (const char* value : {"1234567", "5"}) {
        SCOPED_TRACE(value);
        CBarCodeInterleaved25 odd;
        odd.strMsg = value;
        CBarCodeInterleaved25 padded;
        padded.strMsg = std::string("0") + value;
        const QImage first = RenderLabel(odd, CSize(600, 300));
        EXPECT_FALSE(IsBlank(first));
        EXPECT_EQ(first, RenderLabel(padded, CSize(600, 300)));
        EXPECT_EQ(RenderLabel(odd, CSize(600, 300)), first);
        EXPECT_EQ(odd.strMsg, value);
    }
}

TEST(CBarCodeInterleaved25, PairWithoutDigitsLeavesItsPlaceBlank)
{
    // ':' is '0' + 10 and '/' is '0' - 1: neither may stand for a pair of digits, nor may a high code.
    for (const std::string& value : std::vector<std::string>{"0:12", "/512", ":012", "\xFF" "012", "0\x80" "12"}) {
        SCOPED_TRACE(value);
        CBarCodeInterleaved25 code;
        code.strMsg = value;
        EXPECT_EQ(DrawnModules(code, code.nModuleWidth, 36, 1.0f, 0),
                  "bsbs" + std::string(14, 's') + StandardPair(1, 2) + "bbsb");
    }
}

TEST(CBarCodeInterleaved25, EmptyValueAndNarrowCell)
{
    CBarCodeInterleaved25 empty;
    empty.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(empty, CSize(400, 200))));

    // 12 needs 22 modules; 21 units between the margins give a module width of 0 and no bars.
    CBarCodeInterleaved25 code;
    code.strMsg = "12";
    BarsOnly(code);
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(21, 200))));
    EXPECT_EQ(code.nModuleWidth, 0);
}

} // namespace
