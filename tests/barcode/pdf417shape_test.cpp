// Level and shape of the PDF417 symbol, its limits, its check words and its module rows.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "barcode/pdf417/pdf417encoder.h"
#include "pdf417support.h"

namespace {

struct ShapeCase {
    const char* name;
    std::string value;
    int nCols;   // from the options
    int nLevel;  // from the options
    int nRows;   // of the symbol
    int nColsOut;
    int nLevelOut;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pdf417Shape : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(Pdf417Shape, FillsTheRectangleWithTheHighestLevelThatFits)
{
    const ShapeCase& c = GetParam();
    const CPdf417Encoder encoder = EncodePdf417(c.value, c.nCols, c.nLevel);
    ASSERT_FALSE(encoder.bError);
    EXPECT_EQ(encoder.nRows, c.nRows);
    EXPECT_EQ(encoder.nCols, c.nColsOut);
    EXPECT_EQ(encoder.nErrorLevel, c.nLevelOut);
    EXPECT_EQ(encoder.nCodewords, encoder.nRows * encoder.nCols);
    // The length descriptor covers data and pad codewords, and leaves exactly the level's check words.
    EXPECT_EQ(encoder.anCodewords[0] + (2 << encoder.nErrorLevel), encoder.nCodewords);
}

// Letters pack two to a codeword, so 2n letters take n codewords after the length descriptor.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pdf417Shape,
    ::testing::Values(
        // 10 codewords at level 2 need 18 and fill 3 x 10 = 30, which leaves room for level 3.
        ShapeCase{"TenCodewordsInTenColumns", std::string(18, 'A'), 10, 2, 3, 10, 3},
        // 2 + 2 codewords in 2 columns still take 3 rows; 6 - 2 leaves room for level 1.
        ShapeCase{"ShortValueGetsThreeRows", "AB", 2, 0, 3, 2, 1},
        ShapeCase{"LevelFromOptionsIsLowerBound", "AB", 5, 5, 14, 5, 5},
        ShapeCase{"NegativeLevelIsZero", "AB", 30, -3, 3, 30, 5},
        // Level 9 is more than the standard has: the highest level, 8, that fits 926 codewords.
        ShapeCase{"LevelAboveEightIsEight", "AB", 30, 9, 18, 30, 8},
        ShapeCase{"NoColumnsIsOne", "AB", 0, 0, 4, 1, 0},
        ShapeCase{"NegativeColumnsIsOne", "AB", -7, 0, 4, 1, 0},
        ShapeCase{"TooManyColumnsIsThirty", "AB", 99, 0, 3, 30, 5},
        // 101 + 2 codewords in 1 column would be 103 rows: 90 rows of (102 / 90 + 1) = 2 columns.
        ShapeCase{"MoreThanNinetyRows", std::string(200, 'A'), 1, 0, 90, 2, 5},
        // 901 + 2 codewords need 90 rows of 11 columns = 990 > 928: the fixed shapes of 928.
        ShapeCase{"FixedShapeForFewColumns", std::string(1800, 'A'), 1, 0, 58, 16, 3},
        ShapeCase{"FixedShapeForManyColumns", std::string(1800, 'A'), 30, 0, 32, 29, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pdf417Encoder, PadCodewordsFollowTheData)
{
    const CPdf417Encoder encoder = EncodePdf417(std::string(18, 'A'), 10, 2);
    ASSERT_EQ(encoder.anCodewords[0], 14);
    for (int k = 10; k < 14; ++k)
        EXPECT_EQ(encoder.anCodewords[k], 900) << k;
}

TEST(Pdf417Encoder, ChoosesItsOwnLevelWithoutTheOptionBit)
{
    // Without the options' level and without a least rectangle: 2 codewords take level 2.
    CPdf417Encoder encoder;
    encoder.nOptions = 0;
    encoder.nCols = 2;
    encoder.Encode("AB");
    ASSERT_FALSE(encoder.bError);
    EXPECT_EQ(encoder.nRows, 5);
    EXPECT_EQ(encoder.nErrorLevel, 2);
}

struct LimitCase {
    const char* name;
    std::string value;
    bool bError;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pdf417Limit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Pdf417Limit, FailsPast926DataCodewords)
{
    const LimitCase& c = GetParam();
    const CPdf417Encoder encoder = EncodePdf417(c.value, 30, 0);
    EXPECT_EQ(encoder.bError != 0, c.bError);
    if (encoder.bError) {
        EXPECT_EQ(encoder.nRows, 0);
    } else {
        EXPECT_EQ(encoder.nCodewords, 928);
        EXPECT_EQ(encoder.nErrorLevel, 0);
    }
}

// 926 data codewords at most: the length descriptor, a latch, and the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pdf417Limit,
    ::testing::Values(
        // 61 groups of 44 digits (915 codewords) and 26 digits (9) after 902.
        LimitCase{"Digits2710", std::string(2710, '9'), false},
        LimitCase{"Digits2711", std::string(2711, '9'), true},
        LimitCase{"Letters1850", std::string(1850, 'Z'), false},
        LimitCase{"Letters1851", std::string(1851, 'Z'), true},
        // 184 groups of 6 bytes (920 codewords) and 4 single bytes after 901.
        LimitCase{"Bytes1108", std::string(1108, '\x80'), false},
        LimitCase{"Bytes1109", std::string(1109, '\x80'), true},
        LimitCase{"LongerThan5420", std::string(5421, 'A'), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pdf417Encoder, ColumnsAreClampedWhenTheValueIsTooLong)
{
    for (const int nCols : {0, -3, 31, 1000000}) {
        const CPdf417Encoder encoder = EncodePdf417(std::string(5421, 'A'), nCols, 0);
        ASSERT_TRUE(encoder.bError);
        EXPECT_EQ(encoder.nCols, nCols < 1 ? 1 : 30) << nCols;
        EXPECT_EQ(encoder.nRows, 0);
    }
}

TEST(Pdf417Encoder, CheckWordsMakeTheSymbolDivisibleByTheGenerator)
{
    std::set<int> levels;
    for (const std::string& value : {std::string("PDF417"), std::string(300, 'x'), std::string("\x01\x02\x03")}) {
        for (int level = 0; level <= 8; ++level) {
            CPdf417Encoder encoder = EncodePdf417(value, 1, level);
            ASSERT_FALSE(encoder.bError);
            levels.insert(encoder.nErrorLevel);
            for (int i = 1; i <= (2 << encoder.nErrorLevel); ++i)
                ASSERT_EQ(EvaluateAtPowerOf3(encoder, i), 0) << value << " level " << level << " root 3^" << i;
            // A single changed codeword no longer vanishes at the roots.
            encoder.anCodewords[1] = (encoder.anCodewords[1] + 1) % 929;
            EXPECT_NE(EvaluateAtPowerOf3(encoder, 1), 0);
        }
    }
    EXPECT_EQ(levels.size(), 9u);
}

TEST(Pdf417Encoder, RowsHaveStartIndicatorsDataAndStop)
{
    for (const int nCols : {1, 30}) {
        const CPdf417Encoder encoder = EncodePdf417("AB", nCols, 0);
        for (int r = 0; r < encoder.nRows; ++r) {
            const std::string row = encoder.ModuleRow(r);
            ASSERT_EQ(row.size(), nCols == 1 ? 86u : 579u);
            EXPECT_EQ(row.substr(0, 17), "bbbbbbbbsbsbsbsss");
            EXPECT_EQ(row.substr(row.size() - 18), "bbbbbbbsbsssbsbssb");
        }
    }
}
