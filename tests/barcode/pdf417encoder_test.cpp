// Codewords of the PDF417 encoder against ISO/IEC 15438's worked examples and its compaction tables
// applied by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "barcode/pdf417/pdf417encoder.h"
#include "pdf417support.h"

namespace {

// The data codewords after the length descriptor, up to the first pad codeword.
std::vector<int> DataCodewords(const CPdf417Encoder& encoder)
{
    std::vector<int> data(encoder.anCodewords.begin() + 1, encoder.anCodewords.begin() + encoder.anCodewords[0]);
    while (!data.empty() && data.back() == 900)
        data.pop_back();
    return data;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(Pdf417Encoder, StandardExampleWithItsErrorCorrection)
{
    // ISO/IEC 15438's example: "PDF417" in text compaction, 3 x 3 at level 1.
    const CPdf417Encoder encoder = EncodePdf417("PDF417", 3, 1);
    ASSERT_FALSE(encoder.bError);
    EXPECT_EQ(encoder.nRows, 3);
    EXPECT_EQ(encoder.nCols, 3);
    EXPECT_EQ(encoder.nErrorLevel, 1);
    ASSERT_EQ(encoder.nCodewords, 9);
    const std::vector<int> codewords(encoder.anCodewords.begin(), encoder.anCodewords.begin() + 9);
    EXPECT_EQ(codewords, (std::vector<int>{5, 453, 178, 121, 239, 452, 327, 657, 619}));
}

TEST(Pdf417Encoder, StandardNumericExample)
{
    // The standard's numeric example: "000213298174000" with its leading 1 in base 900.
    const CPdf417Encoder encoder = EncodePdf417("000213298174000", 5, 0);
    ASSERT_FALSE(encoder.bError);
    EXPECT_EQ(DataCodewords(encoder), (std::vector<int>{902, 1, 624, 434, 632, 282, 200}));
}

struct CompactionCase {
    const char* name;
    std::string value;
    std::vector<int> codewords;  // after the length descriptor, before any pad
};

void PrintTo(const CompactionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pdf417Compaction : public ::testing::TestWithParam<CompactionCase> {};

TEST_P(Pdf417Compaction, GivesTheCodewordsOfTheStandardTables)
{
    const CompactionCase& c = GetParam();
    const CPdf417Encoder encoder = EncodePdf417(c.value, 30, 0);
    ASSERT_FALSE(encoder.bError);
    EXPECT_EQ(DataCodewords(encoder), c.codewords);
}

// Text values by the standard's sub-mode tables: alpha A-Z 0-25, space 26, ll 27, ml 28, ps 29; lower a-z,
// as 27; mixed 0-9 0-9, pl 25, ll 27, al 28, ps 29; punctuation ';' 0, '<' 1, '>' 2, '?' 25, al 29; a
// pair (h, l) is 30h + l, an odd count ends with 29.
INSTANTIATE_TEST_SUITE_P(
    Text, Pdf417Compaction,
    ::testing::Values(
        CompactionCase{"TwoUpper", "AB", {1}},
        CompactionCase{"OddCountPadded", "A", {29}},
        CompactionCase{"LatchLower", "Ab", {27, 59}},                         // 0,27 | 1,29
        CompactionCase{"ShiftUpperFromLower", "aB", {810, 811}},              // 27,0 | 27,1
        CompactionCase{"LatchUpperFromLower", "aBCD", {810, 868, 32, 119}},  // 27,0 | 28,28 | 1,2 | 3,29
        CompactionCase{"LatchMixed", "A1", {28, 59}},                         // 0,28 | 1,29
        CompactionCase{"UpperFromMixed", "1A", {841, 840}},                   // 28,1 | 28,0
        CompactionCase{"LowerFromMixed", "1a", {841, 810}},                   // 28,1 | 27,0
        CompactionCase{"ShiftPunctuation", "A;B", {29, 1}},                   // 0,29 | 0,1
        CompactionCase{"LatchPunctuation", "A;<>", {28, 750, 32}},             // 0,28 | 25,0 | 1,2
        CompactionCase{"PunctuationBackToUpper", "A;<>B", {28, 750, 32, 871}},  // ... | 29,1
        CompactionCase{"PunctuationFromMixed", "1;<>", {841, 750, 32}},        // 28,1 | 25,0 | 1,2
        CompactionCase{"ShiftPunctuationFromMixed", "1;2", {841, 870, 89}},   // 28,1 | 29,0 | 2,29
        CompactionCase{"ShiftPunctuationFromLower", "a;b", {810, 870, 59}},   // 27,0 | 29,0 | 1,29
        CompactionCase{"SpaceInEverySubMode", "A a", {26, 810}},              // 0,26 | 27,0
        CompactionCase{"LineFeedIsPunctuation", "A\nB", {29, 451}},           // 0,29 | 15,1
        // A lone byte between text is shifted (913) with a pad before it when the count is odd, taken
        // unsigned.
        CompactionCase{"ShiftedByteAfterOddCount", "ABC\xE9" "DEF", {1, 89, 913, 233, 94, 179}},
        CompactionCase{"ShiftedByteAfterEvenCount", "AB\xE9" "CD", {1, 913, 233, 63}},
        CompactionCase{"ShiftedNul", "ABC" + std::string(1, '\0') + "DEF", {1, 89, 913, 0, 94, 179}},
        // In punctuation the pad before a shifted byte is the latch to alpha.
        CompactionCase{"ShiftedByteInPunctuation", "A;<>?\xE9" "B", {28, 750, 32, 779, 913, 233, 59}},
        CompactionCase{"ShiftedByteKeepsPunctuation", "A;<>\xE9" "B", {28, 750, 32, 913, 233, 871}},
        CompactionCase{"SevenDigitsStayText", "1234567", {841, 63, 125, 187}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Bytes, Pdf417Compaction,
    ::testing::Values(
        CompactionCase{"One", "\x01", {901, 1}},
        CompactionCase{"FiveRaw", "\x80\x81\x82\x83\xFF", {901, 128, 129, 130, 131, 255}},
        // 0x808182838485 = 141293728793733, 0xFFFFFFFFFFFF = 281474976710655.
        CompactionCase{"SixUnderLatch924", "\x80\x81\x82\x83\x84\x85",
                       Concat({924}, DecimalToBase900("141293728793733"))},
        CompactionCase{"SevenUnderLatch901", "\x80\x81\x82\x83\x84\x85\x86",
                       Concat(Concat({901}, DecimalToBase900("141293728793733")), {134})},
        CompactionCase{"TwelveUnderLatch924", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                       Concat(Concat({924}, DecimalToBase900("281474976710655")),
                              DecimalToBase900("281474976710655"))}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Numeric, Pdf417Compaction,
    ::testing::Values(
        CompactionCase{"EightDigitsAlone", "12345678", Concat({902}, DecimalToBase900("112345678"))},
        CompactionCase{"TwelveDigitsAlone", "123456789012", Concat({902}, DecimalToBase900("1123456789012"))},
        CompactionCase{"ThirteenDigitsAfterText", "A1234567890123",
                       Concat({29, 902}, DecimalToBase900("11234567890123"))},
        CompactionCase{"TwelveDigitsAfterTextStayText", "A123456789012",
                       {28, 32, 94, 156, 218, 270, 32}},  // 0,28 | 1,2 | 3,4 | 5,6 | 7,8 | 9,0 | 1,2
        CompactionCase{"FortyFiveDigits", std::string(45, '7'),
                       Concat(Concat({902}, DecimalToBase900("1" + std::string(44, '7'))), {17})},
        CompactionCase{"TextAfterNumeric", "1234567890123AB",
                       Concat(Concat({902}, DecimalToBase900("11234567890123")), {900, 1})}),
    [](const auto& info) { return std::string(info.param.name); });

// Segmenting shows in the latches: 901/924 byte, 902 numeric, 900 text, 913 a byte shifted inside text.
INSTANTIATE_TEST_SUITE_P(
    Segments, Pdf417Compaction,
    ::testing::Values(
        // A lone byte between text of fewer than 3 characters: bytes take the text.
        CompactionCase{"ShortTextAroundByteBecomesBytes", "A\x01" "B", {901, 65, 1, 66}},
        CompactionCase{"LongTextKeepsTwoBytesApart", "ABCDE\x01\x02", {1, 63, 149, 901, 1, 2}},
        CompactionCase{"LongTextTakesLoneByte", "ABCDE\x01", {1, 63, 149, 913, 1}},
        CompactionCase{"BytesTakeShortText", "\x01\x02" "AB\x03\x04", Concat({924}, DecimalToBase900("1109196407556"))},
        CompactionCase{"BytesTakeTextOnBothSides", "\x01" "ABCD\x02", Concat({924}, DecimalToBase900("1379796206594"))},
        CompactionCase{"TextBytesText", "ABCDEFGH\x01\x02IJKLM",
                       {1, 63, 125, 187, 901, 1, 2, 900, 249, 311, 389}},
        CompactionCase{"HighBytesAreBytes", "\xE9\xE9", {901, 233, 233}},
        CompactionCase{"AccentInsideWord", "caf\xE9s", {812, 5, 913, 233, 569}}),
    [](const auto& info) { return std::string(info.param.name); });
