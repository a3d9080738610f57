// Every PDF417 symbol the encoder lays out is read back to exactly its value by a real decoder.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "barcode/pdf417/pdf417encoder.h"
#include "pdf417support.h"
#include "support/decode.h"

namespace {

// Encodes, renders and decodes in turn. The checks compare against what the encoder settled on,
// not what was asked, so a caller may pass a shape the value cannot fit.
void ExpectDecodes(const std::string& value, int nCols, int nLevel)
{
    const CPdf417Encoder encoder = EncodePdf417(value, nCols, nLevel);
    // A fatal assertion leaves only this helper; the calling test goes on with its next value.
    ASSERT_FALSE(encoder.bError);
    const Decoded decoded = DecodeImage(RenderPdf417(encoder), ZXing::BarcodeFormat::PDF417);
    ASSERT_TRUE(decoded.ok) << encoder.nRows << " x " << encoder.nCols << " level " << encoder.nErrorLevel;
    EXPECT_EQ(decoded.bytes, value);
    // The decoder reports the level as text, so the encoder's number is converted before
    // comparing.
    EXPECT_EQ(decoded.ecLevel, std::to_string(encoder.nErrorLevel));
}

struct ValueCase {
    const char* name;
    std::string value;
};

// Found by argument-dependent lookup, so it stays in the namespace of ValueCase; a failure then
// prints the name, not raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pdf417RoundTrip : public ::testing::TestWithParam<ValueCase> {};

std::string Bytes(int count)
{
    std::string bytes;
    // Stays within 0x80 to 0xFF, clear of digits and ASCII text: 0x80, 0xA5, 0xCA, 0xEF, 0x94. As
    // 37 is odd, all 128 high values come up before one repeats.
    for (int k = 0; k < count; ++k)
        bytes += static_cast<char>(0x80 + 37 * k % 128);
    return bytes;
}

}  // namespace

TEST_P(Pdf417RoundTrip, DecodesToTheValue)
{
    ExpectDecodes(GetParam().value, 5, 2);
}

// Literals are split after a hex escape because the escape would swallow following hex digits, as
// in "\xE9" "DEF". Names must be unique and alphanumeric for gtest.
INSTANTIATE_TEST_SUITE_P(
    Values, Pdf417RoundTrip,
    ::testing::Values(
        ValueCase{"Upper", "PDF417"},
        ValueCase{"OneLetter", "A"},
        ValueCase{"Sentence", "The quick brown fox jumps over the lazy dog."},
        ValueCase{"EverySubModeSwitch", "aBcDEF gh;<>@[ij1234#$%^&*()_+{}|:\"?~`'xyz\r\n\tEND=1,2.3/4-5 pq!"},
        ValueCase{"PunctuationRuns", "A;<>B@[\\]c_`~!d\"|*()?{}'E"},
        ValueCase{"MixedAfterLower", "abc123def456GHI789"},
        ValueCase{"LineBreaks", "Line 1\r\nLine 2\nLine 3\tTab"},
        ValueCase{"ShiftedByteOddCount", "ABC\xE9" "DEF"},
        ValueCase{"ShiftedByteEvenCount", "AB\xE9" "CD"},
        ValueCase{"ShiftedByteInPunctuation", "A;<>?\xE9" "B;<>\xE9" "b"},
        ValueCase{"ShiftedByteInLowerAndMixed", "Caf\xE9 cr\xE8me 12\xB0" "5"},
        ValueCase{"ShiftedByteAtStart", "\xA9" "ABCDEFG"},
        ValueCase{"ShiftedNul", "ABC" + std::string(1, '\0') + "DEF"},
        ValueCase{"Bytes1", Bytes(1)},
        ValueCase{"Bytes5", Bytes(5)},
        ValueCase{"Bytes6", Bytes(6)},
        ValueCase{"Bytes7", Bytes(7)},
        ValueCase{"Bytes12", Bytes(12)},
        ValueCase{"Bytes100", Bytes(100)},
        ValueCase{"BytesWithShortText", "\x01\x02" "AB\x03\x04" "C\xFF"},
        ValueCase{"TextBytesText", "ABCDEFGH\x01\x02IJKLM"},
        ValueCase{"Digits8", Digits(8)},
        ValueCase{"Digits12", Digits(12)},
        ValueCase{"Digits13", Digits(13)},
        ValueCase{"Digits44", Digits(44)},
        ValueCase{"Digits45", Digits(45)},
        ValueCase{"Digits100", Digits(100)},
        ValueCase{"LeadingZeros", "0000000000000001"},
        ValueCase{"NumericInsideText", "Invoice " + Digits(20) + " total"},
        ValueCase{"NumericThenBytes", Digits(15) + Bytes(3)},
        ValueCase{"BytesThenNumericThenText", Bytes(7) + Digits(14) + "Abc"},
        ValueCase{"TextAfterNumeric", Digits(13) + "AB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pdf417RoundTrip, EveryColumnCountAndLevel)
{
    // Text, a numeric run and 0xE9 joined to seven more high bytes: eight in a row, one group of
    // six and two left over.
    const std::string value = "Tavolin " + Digits(14) + " labels\xE9" + Bytes(7);
    for (const int nCols : {1, 2, 5, 10, 30}) {
        for (int level = 0; level <= 8; ++level) {
            SCOPED_TRACE(testing::Message() << nCols << " columns, level " << level);
            ExpectDecodes(value, nCols, level);
        }
    }
}

// 200 letters make 100 codewords, too many for one column of 90 rows.
TEST(Pdf417RoundTrip, FixedShapesAndNinetyRows)
{
    // 90 rows of 2 columns, then the 16 x 58 and 29 x 32 shapes of 928 codewords.
    ExpectDecodes(std::string(200, 'A'), 1, 0);
    // 900 codewords of letters, the length descriptor and at least two for correction make 903; 31
    // rows of 30 would be 930, over the limit of 928.
    ExpectDecodes(std::string(1800, 'A'), 1, 0);
    ExpectDecodes(std::string(1800, 'A'), 30, 0);
}

// Each value fills 925 codewords; the length descriptor and two correction codewords bring it to
// 928.
TEST(Pdf417RoundTrip, LargestValuesOfEachMode)
{
    // 61 groups of 44 digits take 915, the last 26 digits 9, the latch 1.
    ExpectDecodes(Digits(2710), 30, 0);
    ExpectDecodes(std::string(1850, 'Z'), 30, 0);
    // 184 groups of six bytes take 920, four single bytes 4, the latch 1.
    ExpectDecodes(Bytes(1108), 30, 0);
}

TEST(Pdf417RoundTrip, RandomMixturesOfEveryMode)
{
    // Runs drawn from each character class, so segments, merges and sub-mode switches meet in many
    // orders; the seed keeps the cases the same from run to run.
    const std::string pools[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789", " ",
                                 ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'", "&#+%=^",
                                 std::string("\x00\x01\x7f\x80\xe9\xff\x1b", 7)};
    std::mt19937 rng(417);
    for (int n = 0; n < 300; ++n) {
        std::string value;
        // A minimum, not the exact size: the last run is finished, so a value can reach 119 + 20 =
        // 139 bytes.
        const std::size_t length = 1 + rng() % 120;
        while (value.size() < length) {
            const std::string& pool = pools[rng() % std::size(pools)];
            // About one run in three may reach 20 characters, long enough for digits to leave text
            // compaction.
            const int run = 1 + static_cast<int>(rng() % (rng() % 3 == 0 ? 20 : 4));
            for (int k = 0; k < run; ++k)
                value += pool[rng() % pool.size()];
        }
        const int nCols = 1 + static_cast<int>(rng() % 30);
        // Level 8 alone takes 512 codewords, so longer values must still fit in the remaining 416.
        const int level = static_cast<int>(rng() % 9);
        SCOPED_TRACE(testing::Message() << "case " << n << ", " << nCols << " columns, level " << level);
        ExpectDecodes(value, nCols, level);
    }
}
