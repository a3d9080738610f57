/*
 * Tests Code 128 from its tables up to decoded labels, along with the UCC/EAN variant that puts
 * FNC1 after the start character. A value and a starting subset (0 for A, 1 for B, 2 for C) are
 * walked into symbol values, from which the check value is summed and the bars are drawn. Bytes
 * from 195 up to 206 inside a value stand for the symbol values 95 to 106, which is how a value
 * asks for a shift, a subset change or a function character. The drawn bars are compared with
 * zint's modules and read back with zxing-cpp.
 */
#include "barcode/barcodefactory.h"
#include "barcode/code128.h"
#include "barcode/code128symbol.h"
#include "barcode/code128tables.h"
#include "barcode/ucc128.h"
#include "support/decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using namespace std::string_literals;

TEST(Code128Patterns, StandardTableHoldsItsOwnRules)
{
    // Values printed in the standard's table.
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(0), "bbsbbssbbss");
    // 103, 104 and 105 are the start characters of A, B and C, so the check sum of a value begins
    // with 103 plus its subset.
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(103), "bbsbssssbss");
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(104), "bbsbssbssss");
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(105), "bbsbssbbbss");
    // The stop character has seven elements and 13 modules, so the loop below, which expects six
    // and 11, ends at 105.
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(106), "bbsssbbbsbsbb");
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(-1), "");
    EXPECT_EQ(CBarCodeCode128::GetCharPattern(107), "");

    // Every symbol character is 11 modules, three bars and three spaces of 1 to 4 modules, with an even
    // number of bar modules; no two are alike.
    std::set<std::string> seen;
    for (int v = 0; v <= 105; ++v) {
        SCOPED_TRACE(v);
        const std::string widths = aszCode128Widths[size_t(v)];
        ASSERT_EQ(widths.size(), 6u);
        int bars = 0, total = 0;
        for (size_t i = 0; i < 6; ++i) {
            int w = widths[i] - '0';
            EXPECT_TRUE(w >= 1 && w <= 4);
            total += w;
            // Even positions are bars. Value 0 has the widths 212222: bars 2 + 2 + 2 = 6, spaces 1
            // + 2 + 2 = 5.
            if (i % 2 == 0)
                bars += w;
        }
        EXPECT_EQ(total, 11);
        EXPECT_EQ(bars % 2, 0);
        EXPECT_TRUE(seen.insert(CBarCodeCode128::GetCharPattern(v)).second);
    }
}

// Subset A maps codes 32 to 95 to 0 to 63 and the control codes to 64 to 95; B maps codes from 32
// on to the code less 32. Codes from 195 on give the code less 100 in either subset, so 195 is 95
// and 206 is 106.
TEST(Code128Patterns, CharacterValuesAndCodesPastTheTable)
{
    EXPECT_EQ(Code128Value(0, 0), 64);
    EXPECT_EQ(Code128Value(0, 31), 95);
    EXPECT_EQ(Code128Value(0, 32), 0);
    EXPECT_EQ(Code128Value(1, 95), 63);
    EXPECT_EQ(Code128Value(0, 96), -1);
    EXPECT_EQ(Code128Value(1, 96), 64);
    EXPECT_EQ(Code128Value(1, 126), 94);
    EXPECT_EQ(Code128Value(1, 31), -1);
    EXPECT_EQ(Code128Value(0, 127), -1);
    EXPECT_EQ(Code128Value(0, 194), -1);
    EXPECT_EQ(Code128Value(0, 195), 95);
    EXPECT_EQ(Code128Value(1, 206), 106);
    // 207 would give 107, past the last entry of the table. The counter is an int because an
    // unsigned char could never exceed 255 and the loop would not end.
    for (int c = 207; c <= 255; ++c) {
        EXPECT_EQ(Code128Value(0, static_cast<unsigned char>(c)), -1);
        EXPECT_EQ(Code128Value(1, static_cast<unsigned char>(c)), -1);
    }
}

// Symbol values of the walk and check values worked by hand from the standard's table: start value
// plus each symbol times its position, modulo 103.
struct WalkCase {
    const char* name;
    std::string value;
    int subset;
    std::vector<int> symbols;
    int check;
};

// The literals are split after some escapes because a hex escape takes in every hex digit that
// follows: "\xC71234" would be one oversized character. Worked example for SHIFT in A: 103 + 33 +
// 2 x 98 + 3 x 65 + 4 x 65 = 787 = 66 mod 103. Both 65s differ in meaning: the first is B's a, the
// second A's code 1. A lone digit in C changes to B for good, which is why 23 after FNC1 becomes
// 18, 19 and not one pair.
const WalkCase kWalkCases[] = {
    {"pairs in C", "1234", 2, {12, 34}, 82},
    {"plain B", "PJJ123C", 1, {48, 42, 42, 17, 18, 19, 35}, 55},
    {"code 199 switches A to C", "AB\xC7" "1234", 0, {33, 34, 99, 12, 34}, 101},
    {"code 199 switches B to C", "ab\xC7" "99", 1, {65, 66, 99, 99}, 67},
    {"SHIFT in A takes B's value and stays in A", "A\xC6" "a\x01", 0, {33, 98, 65, 65}, 66},
    {"SHIFT in B takes A's value and stays in B", "a\xC6\x01" "b", 1, {65, 98, 65, 66}, 0},
    {"code 200 in B is FNC4 and stays in B", "a\xC8" "b", 1, {65, 100, 66}, 52},
    {"code 201 in A is FNC4 and stays in A", "A\xC9\x01", 0, {33, 101, 65}, 18},
    {"code 200 switches A to B", "A\xC8" "b", 0, {33, 100, 66}, 19},
    {"code 201 switches B to A", "a\xC9\x01", 1, {65, 101, 65}, 51},
    {"code 202 in C is FNC1", "\xCA" "1234", 2, {102, 12, 34}, 24},
    {"code 200 switches C to B", "12\xC8" "ab", 2, {12, 100, 65, 66}, 55},
    {"code 201 switches C to A", "12\xC9\x01", 2, {12, 101, 65}, 102},
    {"odd digit count ends in B", "12345", 2, {12, 34, 100, 21}, 54},
    {"a single digit in C", "5", 2, {100, 21}, 41},
    {"a digit before FNC1 in C goes to B", "1\xCA" "23", 2, {100, 17, 102, 18, 19}, 94},
    {"a leading zero pair", "07", 2, {7}, 9},
    {"control characters and code 195 in A", "\x1F\xC3", 0, {95, 95}, 79},
    {"code 195 in B is DEL", "\xC3", 1, {95}, 96},
};

TEST(Code128Walk, SymbolsAndCheckValues)
{
    for (const auto& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        auto walk = Code128Walk(c.value, c.subset);
        // Dereferencing an empty optional is undefined, so the case stops here if the walk was
        // refused.
        ASSERT_TRUE(walk.has_value());
        EXPECT_EQ(*walk, c.symbols);

        CBarCodeCode128 code;
        code.nSubset = c.subset;
        code.strMsg = c.value;
        EXPECT_EQ(code.CalcCheckValue(), c.check);
        // The walk may change subset along the way, but the object's own field has to keep the
        // starting one.
        EXPECT_EQ(code.nSubset, c.subset);
    }
}

// Besides characters foreign to their subset, this covers a SHIFT with nothing to act on, a typed
// DEL after SHIFT (code 195 is the way to get DEL in B) and subset numbers outside 0 to 2.
TEST(Code128Walk, CharactersWithoutAValueAreRefused)
{
    struct Case {
        std::string value;
        int subset;
    } cases[] = {
        {"a", 0},    {"\x01", 1}, {"A", 2},  {"12A4", 2}, {"A\xC6", 0}, // SHIFT with nothing after it
        {"A\xC6\x7F", 0}, {"\x80", 0}, {"\xC2", 1}, {"12", 3},   {"12", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(Code128Walk(c.value, c.subset).has_value());
    }
    for (int ch = 207; ch <= 255; ++ch)
        for (int subset = 0; subset < 3; ++subset) {
            SCOPED_TRACE(ch);
            // The s suffix makes a std::string; with a plain literal, adding a char would move the
            // pointer instead of appending.
            EXPECT_FALSE(Code128Walk("12"s + char(ch) + "34", subset).has_value());
        }
}

TEST(Code128Walk, CheckSumDoesNotOverflowOnLongValues)
{
    // 'z' is 90 in subset B: the sum is 104 + 90 * n(n+1)/2, far past 32 bits for this length.
    const int64_t n = 70000;
    CBarCodeCode128 code;
    code.nSubset = 1;
    code.strMsg.assign(size_t(n), 'z');
    // n(n + 1) / 2 is 2450035000, which is 59 mod 103; 104 + 90 x 59 = 5414, so the check value is
    // 58.
    const int64_t expected = (104 + 90 * ((n * (n + 1) / 2) % 103)) % 103;
    EXPECT_EQ(code.CalcCheckValue(), int(expected));
}

struct DecodeCase {
    const char* name;
    std::string value;
    int subset;
    std::string decoded;
};

// Shift and subset codes leave no trace in the decoded text, whereas FNC1 inside the data is read
// as the group separator, \x1D.
const DecodeCase kDecodeCases[] = {
    {"A letters and punctuation", "CODE-128 A/01", 0, "CODE-128 A/01"},
    {"A control characters", "AB\x01\x1F" "C", 0, "AB\x01\x1F" "C"},
    {"A switching to C", "AB\xC7" "123456", 0, "AB123456"},
    {"A with SHIFT", "AB\xC6" "cD", 0, "ABcD"},
    {"A switching to B", "A\xC8" "bc", 0, "Abc"},
    {"B both cases", "PJJ123C", 1, "PJJ123C"},
    {"B punctuation", "Hello, World~{}|", 1, "Hello, World~{}|"},
    {"B switching to A", "ab\xC9\x02" "Z", 1, "ab\x02" "Z"},
    {"B switching to C", "ab\xC7" "99", 1, "ab99"},
    {"B with SHIFT", "a\xC6\x03" "b", 1, "a\x03" "b"},
    {"C even", "0112345678901231", 2, "0112345678901231"},
    {"C odd", "12345", 2, "12345"},
    {"C single digit", "7", 2, "7"},
    {"C leading zeros", "000102", 2, "000102"},
    {"C switching to B", "1234\xC8" "ab", 2, "1234ab"},
    {"C with FNC1 inside", "1234\xCA" "56", 2, "1234\x1D" "56"},
};

TEST(Code128Draw, DecodesToTheValueInEverySubset)
{
    for (const auto& c : kDecodeCases)
        ForZoomsAndAlignments([&](float zoom, int align) {
            SCOPED_TRACE(::testing::Message() << c.name << " zoom " << zoom << " align " << align);
            CBarCodeCode128 code;
            code.nSubset = c.subset;
            code.strMsg = c.value;
            code.eHorAlign = align;
            QImage image = RenderLabel(code, CSize(700, 220), 40, zoom);
            Decoded d = DecodeImage(image, ZXing::BarcodeFormat::Code128);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.bytes, c.decoded);
            // ]C0 marks plain Code 128, without FNC1 in the leading position that would make it a
            // GS1 symbol.
            EXPECT_EQ(d.symbologyIdentifier, "]C0");
            EXPECT_EQ(code.strMsg, c.value);
            EXPECT_EQ(code.nSubset, c.subset);
        });
}

TEST(Code128Draw, FNC4InBMarksTheNextCharacterExtended)
{
    CBarCodeCode128 code;
    code.nSubset = 1;
    code.strMsg = "A\xC8" "A";
    Decoded d = DecodeImage(RenderLabel(code, CSize(500, 200)), ZXing::BarcodeFormat::Code128);
    ASSERT_TRUE(d.ok);
    // FNC4 adds 128 to the character after it: A is 0x41, so 0xC1 is read.
    EXPECT_EQ(d.bytes, "A\xC1");
}

// Draws only the bars of a value at one pixel a logical unit and checks that the module width divides
// the cell between its margins into nModules and that the bars span all but the two quiet modules at
// each end; gives the modules read back.
template <class T>
std::string DrawnModules(const std::string& value, int subset, int nModules)
{
    T code;
    code.nSubset = subset;
    code.strMsg = value;
    BarsOnly(code);
    const int quiet = 40, cx = 400, mx = cx / 40;
    QImage image = RenderLabel(code, CSize(cx, 200), quiet);
    // With cx 400 and mx 10, 61 modules give 380 / 61 = 6 pixels each and 72 modules give 5.
    const int w = (cx - 2 * mx) / nModules;
    EXPECT_EQ(code.nModuleWidth, w);
    const int y = quiet + 100;
    const int x0 = quiet + mx;
    EXPECT_EQ(FirstDark(image, y), x0 + 2 * w);
    EXPECT_EQ(LastDarkEnd(image, y), x0 + (nModules - 2) * w);
    // A width of 0 has no modules to sample, so an empty string is returned and the caller's
    // comparison fails.
    return w > 0 ? ReadModules(image, y, x0, w, nModules) : std::string();
}

TEST(Code128Draw, ModulesOf1234InCWithAndWithoutFNC1)
{
    // zint's Code 128 of 1234: START C, 12, 34, check 82, stop.
    std::vector<std::string> zint = ZintModules(20, "1234");
    ASSERT_EQ(zint.size(), 1u);
    // 57 modules are three data and check characters and the start at 11 each, plus the stop at
    // 13; the substr calls below cut at these borders: start 0, data 11, check 33, stop 44.
    ASSERT_EQ(zint[0].size(), 57u);
    std::string reference;
    for (char m : zint[0])
        reference.push_back(m == '1' ? 'b' : 's');

    // quiet 2, start, 12, 34, check, stop 13, quiet 2 = 61 modules.
    EXPECT_EQ(DrawnModules<CBarCodeCode128>("1234", 2, 61), "ss" + reference + "ss");
    // With FNC1 after the start and the check value 24: 72 modules.
    EXPECT_EQ(DrawnModules<CBarCodeUccEan128>("1234", 2, 72),
              "ss" + reference.substr(0, 11) + CBarCodeCode128::GetCharPattern(102) + reference.substr(11, 22) +
                  CBarCodeCode128::GetCharPattern(24) + reference.substr(44) + "ss");
}

TEST(Code128Draw, OddDigitCountIsDrawnAsTypedEveryTime)
{
    CBarCodeCode128 code;
    code.nSubset = 2;
    code.strMsg = "12345";
    QImage first = RenderLabel(code, CSize(500, 200));
    EXPECT_EQ(code.strMsg, "12345");
    // 12, 34, CODE B, 5 are four data symbols: 11 * 4 + 39 modules.
    EXPECT_EQ(code.nModuleWidth, (500 - 2 * 12) / 83);
    // A second drawing would differ if the first had padded the value or left the subset changed.
    QImage second = RenderLabel(code, CSize(500, 200));
    EXPECT_EQ(first, second);
    EXPECT_EQ(code.strMsg, "12345");
}

TEST(Code128Draw, ValuesItCannotEncodeDrawNothing)
{
    std::vector<std::pair<std::string, int>> cases = {{"", 1}, {"ab", 0}, {"AB\x01", 1}, {"12A4", 2}};
    for (int ch = 207; ch <= 255; ++ch)
        for (int subset = 0; subset < 3; ++subset)
            cases.emplace_back("12"s + char(ch), subset);
    for (const auto& [value, subset] : cases) {
        // back() on an empty string is undefined, hence the test for emptiness first.
        SCOPED_TRACE(::testing::Message() << "subset " << subset << " last code "
                                          << int(uint8_t(value.empty() ? 0 : value.back())));
        CBarCodeCode128 code;
        code.nSubset = subset;
        code.strMsg = value;
        EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(300, 150))));
        if (!value.empty()) {
            EXPECT_EQ(code.CalcCheckValue(), -1);
        }
    }
}

TEST(Code128Draw, CellNarrowerThanTheModulesDrawsNoBars)
{
    // 1234 in C needs 61 modules; 60 logical units between the margins give a module width of 0.
    CBarCodeCode128 code;
    code.nSubset = 2;
    code.strMsg = "1234";
    BarsOnly(code);
    QImage image = RenderLabel(code, CSize(62, 200));
    // One unit more is enough: a cell of 63 still has margins of 1, and 61 / 61 gives a width of
    // 1.
    EXPECT_EQ(code.nModuleWidth, 0);
    EXPECT_TRUE(IsBlank(image));
}

TEST(Code128Factory, TypeNumbersSelectClassAndSubset)
{
    struct Case {
        int type;
        bool ucc;
        int subset;
    } cases[] = {{2, false, 0}, {18, false, 1}, {19, false, 2}, {20, true, 0}, {21, true, 1}, {22, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CBarCode> code = CreateBarCode(c.type);
        auto* code128 = dynamic_cast<CBarCodeCode128*>(code.get());
        auto* ucc = dynamic_cast<CBarCodeUccEan128*>(code.get());
        // Just the pointer for the expected class is checked, and the next line dereferences that
        // same one; the other may be null.
        ASSERT_TRUE(c.ucc ? ucc != nullptr : code128 != nullptr);
        EXPECT_EQ(c.ucc ? ucc->nSubset : code128->nSubset, c.subset);
        EXPECT_EQ(code->eSymbolType, 1);
    }
}

} // namespace
