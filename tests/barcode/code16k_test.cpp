#include "barcode/barcodefactory.h"
#include "barcode/code16k.h"
#include "support/dcsurface.h"
#include "support/decode.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<int> Codewords(const std::string& value)
{
    CBarCodeCode16K code;
    code.strMsg = value;
    EXPECT_TRUE(code.BuildCodewords());
    EXPECT_EQ(code.nCodewords, 5 * code.nRows);
    return std::vector<int>(code.anCodewords.begin(), code.anCodewords.begin() + code.nCodewords);
}

// The 95 printable characters, no two digits side by side (an independent encoder would pack a digit
// pair into subset C, where this class stays in subset B).
std::string AllPrintable()
{
    std::string others, digits = "0123456789", value;
    for (int c = 32; c <= 126; ++c)
        if (c < '0' || c > '9')
            others.push_back(char(c));
    for (size_t i = 0; i < others.size(); ++i) {
        value.push_back(others[i]);
        if (i % 5 == 4 && !digits.empty()) {
            value.push_back(digits.front());
            digits.erase(0, 1);
        }
    }
    return value + digits;
}

// Check characters worked by hand from the standard's sums, with m = 5 x rows:
// C1 = sum over i = 0 .. m-3 of (i + 2) c[i] mod 107, C2 = (sum of (i + 1) c[i] + (m - 1) C1) mod 107.
struct CodewordCase {
    const char* name;
    std::string value;
    int rows;
    std::vector<int> codewords;
};

const CodewordCase kCodewordCases[] = {
    // 2 x 1 + 3 x 33 + 103 x (4 + ... + 9) = 4118 = 52 mod 107; 1 + 66 + 103 x (3 + ... + 8) + 9 x 52 = 82.
    {"one character", "A", 2, {1, 33, 103, 103, 103, 103, 103, 103, 52, 82}},
    {"two characters", "AB", 2, {1, 33, 34, 103, 103, 103, 103, 103, 97, 66}},
    {"seven characters, no pad", "ABCDEFG", 2, {1, 33, 34, 35, 36, 37, 38, 39, 44, 80}},
    {"eight characters, four pads", "ABCDEFGH", 3, {8, 33, 34, 35, 36, 37, 38, 39, 40, 103, 103, 103, 103, 44, 55}},
    {"space and tilde", " ~", 2, {1, 0, 94, 103, 103, 103, 103, 103, 24, 58}},
};

TEST(Code16KCodewords, RowCountDataPadsAndChecks)
{
    for (const auto& c : kCodewordCases) {
        SCOPED_TRACE(c.name);
        CBarCodeCode16K code;
        code.strMsg = c.value;
        ASSERT_TRUE(code.BuildCodewords());
        EXPECT_EQ(code.nRows, c.rows);
        EXPECT_EQ(Codewords(c.value), c.codewords);
    }
}

TEST(Code16KCodewords, SeventySevenCharactersFillSixteenRows)
{
    const std::string value = AllPrintable().substr(0, 77);
    std::vector<int> cw = Codewords(value);
    ASSERT_EQ(cw.size(), 80u);
    EXPECT_EQ(cw[0], 7 * 14 + 1);
    for (size_t i = 0; i < 77; ++i)
        EXPECT_EQ(cw[i + 1], CBarCodeCode16K::GetCharValue(value[i])) << i;

    // Rows by length: ceil((n + 3) / 5), at least 2.
    const std::pair<int, int> rows[] = {{1, 2}, {2, 2}, {7, 2}, {8, 3}, {12, 3}, {13, 4}, {72, 15}, {73, 16}, {77, 16}};
    for (auto [n, expected] : rows) {
        CBarCodeCode16K code;
        code.strMsg.assign(size_t(n), 'x');
        ASSERT_TRUE(code.BuildCodewords());
        EXPECT_EQ(code.nRows, expected) << n;
    }
}

TEST(Code16KCodewords, ValuesPastSeventySevenAreNotEncoded)
{
    for (size_t n : {78u, 79u, 91u, 200u, 100000u}) {
        SCOPED_TRACE(n);
        CBarCodeCode16K code;
        code.strMsg.assign(n, 'Z');
        code.nModuleWidth = 12345; // the field after the codewords stays untouched
        EXPECT_FALSE(code.BuildCodewords());
        EXPECT_EQ(code.nRows, 0);
        EXPECT_EQ(code.nCodewords, 0);
        for (int v : code.anCodewords)
            EXPECT_EQ(v, 0);
        EXPECT_EQ(code.nModuleWidth, 12345);
    }

    // A long value that follows a short one leaves none of the short one's rows behind.
    CBarCodeCode16K code;
    code.strMsg = "ABC";
    ASSERT_TRUE(code.BuildCodewords());
    code.strMsg.assign(78, 'Z');
    EXPECT_FALSE(code.BuildCodewords());
    EXPECT_EQ(code.nRows, 0);
}

TEST(Code16KCodewords, CharacterValues)
{
    const std::pair<char, int> cases[] = {{' ', 0}, {'!', 1}, {'0', 16}, {'A', 33}, {'a', 65}, {'~', 94},
                                          {'\x7f', 0}, {'\x1f', 0}, {'\0', 0}, {'\x80', 0}, {'\xe9', 0}, {'\xff', 0}};
    for (auto [c, v] : cases)
        EXPECT_EQ(CBarCodeCode16K::GetCharValue(c), v) << int(static_cast<unsigned char>(c));
}

TEST(Code16KPatterns, SymbolCharactersAreCode128sWith106OfItsOwn)
{
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(0), "bbsbbssbbss");
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(103), "bbsbssssbss");
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(104), "bbsbssbssss");
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(105), "bbsbssbbbss");
    // 2 1 1 1 3 3: three bars and three spaces like every other character.
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(106), "bbsbsbbbsss");
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(107), "");
    EXPECT_EQ(CBarCodeCode16K::GetCharPattern(-1), "");
}

TEST(Code16KPatterns, RowStartsAndStops)
{
    // Letters as this class's painter reads them: 's' a bar, 'b' a space.
    const char* starts[] = {"sssbbsbs", "ssbbssbs", "ssbssbbs", "sbbbbsbs", "sbsssbbs", "sbbsssbs", "sbsbbbbs", "sssbsbbs"};
    const char* stops[] = {"bbbssbs", "bbssbbs", "bbsbbss", "bssssbs", "bsbbbss", "bssbbbs", "bsbssss", "bbbsbss"};
    const int stopOfRow[] = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 0, 1, 2, 3};
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(CBarCodeCode16K::csC16KStart[size_t(r)], starts[r % 8]) << r;
        EXPECT_EQ(CBarCodeCode16K::csC16KStop[size_t(r)], stops[stopOfRow[r]]) << r;
    }
}

// The symbol's rows read back off the picture: the separators are the dark runs of the column where
// they stick out left of the characters; each row between two of them is read at its middle, from its
// first bar to its last, 70 modules.
struct ReadSymbol {
    std::vector<std::string> rows;
    std::vector<int> starts; // x of each row's first bar
    int separatorLeft = -1;
    std::string error;
};

ReadSymbol ReadRows(const QImage& image)
{
    ReadSymbol out;
    int left = image.width();
    for (int y = 0; y < image.height(); ++y) {
        int x = FirstDark(image, y);
        if (x >= 0)
            left = std::min(left, x);
    }
    if (left == image.width()) {
        out.error = "no symbol";
        return out;
    }
    out.separatorLeft = left;
    std::vector<std::pair<int, int>> gaps; // pixel rows between separators
    int gapStart = -1;
    bool seenSeparator = false;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = qGray(image.pixel(left, y)) < 128;
        if (dark) {
            if (gapStart >= 0 && seenSeparator)
                gaps.emplace_back(gapStart, y);
            gapStart = -1;
            seenSeparator = true;
        } else if (gapStart < 0) {
            gapStart = y;
        }
    }
    for (auto [top, bottom] : gaps) {
        int y = (top + bottom) / 2;
        int x0 = FirstDark(image, y), x1 = LastDarkEnd(image, y);
        if (x0 < 0 || (x1 - x0) % 70 != 0) {
            out.error = "row at y " + std::to_string(y) + " is not 70 modules";
            return out;
        }
        out.starts.push_back(x0);
        out.rows.push_back(ReadModules(image, y, x0, (x1 - x0) / 70, 70));
    }
    return out;
}

// zint's data rows: its separators and binding bars are all bars over the symbol, its rows begin after a
// quiet zone of 10 modules.
std::vector<std::string> ZintRows(const std::string& value)
{
    std::vector<std::string> rows;
    for (const auto& r : ZintModules(23, value, {"--height=80"})) {
        if (r.size() < 80)
            continue;
        std::string modules = r.substr(10, 70);
        if (modules.find('0') == std::string::npos)
            continue;
        for (auto& m : modules)
            m = m == '1' ? 'b' : 's';
        rows.push_back(modules);
    }
    return rows;
}

// With and without pads; 1, 2, 7, 9 and 77 characters; every printable character; and values whose
// check characters take the values above 94 that neither data nor row counts reach (106 among them).
// zint 2.11 drops both check characters when they would open a row of their own (8, 13, 18 ...
// characters), so those lengths are read back against the worked codewords instead.
std::vector<std::string> ComparedValues()
{
    const std::string all = AllPrintable();
    return {"A", "AB", "ABCDEFG", "ABCDEFGHI", "Code sixteen K label", all.substr(0, 77), all.substr(75),
            "Label G", "Label S", "Label AAJ", "Label ADB", "Label ABD", "Label AAE", "Label ACM", "Label H",
            "Label T", "Label V", "a1b2c3d4e5f6g7h8i9j0 x"};
}

TEST(Code16KSymbol, ComparedValuesUseEverySymbolCharacter)
{
    std::set<int> used;
    for (const auto& v : ComparedValues())
        for (int cw : Codewords(v))
            used.insert(cw);
    for (int v = 0; v <= 106; ++v)
        EXPECT_TRUE(used.count(v)) << v;
}

TEST(Code16KSymbol, RowsMatchAnIndependentEncoder)
{
    const CSize cell(640, 480);
    for (const auto& value : ComparedValues()) {
        const std::vector<std::string> expected = ZintRows(value);
        ASSERT_FALSE(expected.empty()) << value;
        for (float zoom : {1.0f, 2.0f}) {
            for (int align : {0, 1}) {
                SCOPED_TRACE(value + " zoom " + std::to_string(zoom) + " align " + std::to_string(align));
                CBarCodeCode16K code;
                code.strMsg = value;
                code.eHorAlign = align;
                ReadSymbol read = ReadRows(RenderLabel(code, cell, 40, zoom));
                ASSERT_EQ(read.error, "");
                ASSERT_EQ(read.rows.size(), expected.size());
                for (size_t r = 0; r < expected.size(); ++r)
                    EXPECT_EQ(read.rows[r], expected[r]) << "row " << r;
            }
        }
    }
}

TEST(Code16KSymbol, ScreenMappingDrawsTheSameRowsUpward)
{
    // 0.001 inch units with y growing upward, at 96 dpi: a cell 10300 wide has mx = 257 and modules of
    // (10300 - 6 x 257) / 70 = 125 units, 12 pixels.
    for (const std::string value : {"AB", "ABCDEFGHI", "Label V"}) {
        SCOPED_TRACE(value);
        DcSurface surface(1100, 700, 96);
        surface.dc.SetMapMode(MM_HIENGLISH);
        CBarCodeCode16K code;
        code.strMsg = value;
        code.Draw(&surface.dc, CPoint(400, -400), CSize(10300, 5000), 1.0f, 0);
        ReadSymbol read = ReadRows(surface.Pixels());
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.rows, ZintRows(value));
    }
}

TEST(Code16KSymbol, DrawnRowsReadBackAsTheWorkedCodewords)
{
    // Every pattern is drawn with its letters exchanged: a symbol character begins with a space.
    auto exchanged = [](std::string modules) {
        for (auto& m : modules)
            m = m == 'b' ? 's' : 'b';
        return modules;
    };
    for (const auto& c : kCodewordCases) {
        SCOPED_TRACE(c.name);
        CBarCodeCode16K code;
        code.strMsg = c.value;
        ReadSymbol read = ReadRows(RenderLabel(code, CSize(640, 480)));
        ASSERT_EQ(read.error, "");
        ASSERT_EQ(int(read.rows.size()), c.rows);
        std::vector<int> values;
        for (size_t r = 0; r < read.rows.size(); ++r) {
            const std::string& row = read.rows[r];
            EXPECT_EQ(row.substr(0, 8), exchanged(CBarCodeCode16K::csC16KStart[r]));
            EXPECT_EQ(row.substr(63), exchanged(CBarCodeCode16K::csC16KStop[r]));
            for (size_t i = 0; i < 5; ++i) {
                const std::string chunk = row.substr(8 + 11 * i, 11);
                int v = 0;
                while (v <= 106 && exchanged(CBarCodeCode16K::GetCharPattern(v)) != chunk)
                    ++v;
                values.push_back(v);
            }
        }
        EXPECT_EQ(values, c.codewords);
    }
}

TEST(Code16KSymbol, SeparatorsStickOutTwoMarginsBeyondTheCharacters)
{
    // 640 x 480 at 40 pixels from the picture's edge: mx = 16, my = 12, separators 6 high; the rows are
    // (640 - 6 x 16) / 70 = 7 pixels a module, so 490 wide.
    CBarCodeCode16K code;
    code.strMsg = "ABCDEFGH";
    BarsOnly(code);
    QImage image = RenderLabel(code, CSize(640, 480));
    const int barTop = 40 + 12;
    const int xs = 40 + 16;
    const int W = 640 - 6 * 16;
    // The first separator: from xs - 2 mx to xs - 2 mx + 4 mx + W.
    for (int y = barTop; y < barTop + 6; ++y) {
        EXPECT_EQ(FirstDark(image, y), xs - 32) << y;
        EXPECT_EQ(LastDarkEnd(image, y), xs - 32 + 64 + W) << y;
    }
    EXPECT_EQ(FirstDark(image, barTop - 1), -1);
    // Three rows of (480 - 24) / 3 = 152 pixels, each below its separator, and the closing separator.
    ReadSymbol read = ReadRows(image);
    ASSERT_EQ(read.rows.size(), 3u);
    for (int start : read.starts)
        EXPECT_EQ(start, xs);
    for (int y = barTop + 3 * 152; y < barTop + 3 * 152 + 6; ++y)
        EXPECT_EQ(FirstDark(image, y), xs - 32) << y;
    EXPECT_EQ(FirstDark(image, barTop + 3 * 152 + 6), -1);
    EXPECT_EQ(LastDarkEnd(image, barTop + 6), xs + 70 * 7);
}

TEST(Code16KSymbol, ValueTooLongDrawsTheTextsWithoutASymbol)
{
    CBarCodeCode16K code;
    code.strMsg.assign(78, 'Q');
    BarsOnly(code);
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(640, 480))));
    code.strMsg.assign(77, 'Q');
    EXPECT_FALSE(IsBlank(RenderLabel(code, CSize(640, 480))));

    // With the caption shown, the texts are still drawn but no separator sticks out left of them.
    CBarCodeCode16K texts;
    texts.strMsg.assign(78, 'Q');
    QImage image = RenderLabel(texts, CSize(640, 480));
    EXPECT_FALSE(IsBlank(image));
    for (int y = 0; y < image.height(); ++y)
        EXPECT_TRUE(FirstDark(image, y) < 0 || FirstDark(image, y) >= 40 + 16) << y;
}

TEST(Code16KSymbol, EmptyValueDrawsNothing)
{
    CBarCodeCode16K code;
    code.strMsg.clear();
    EXPECT_TRUE(IsBlank(RenderLabel(code, CSize(640, 480))));
}

TEST(Code16KFactory, TypeTwentyFourBuildsCode16K)
{
    auto code = CreateBarCode(SYM_CODE16K);
    ASSERT_TRUE(dynamic_cast<CBarCodeCode16K*>(code.get()));
    EXPECT_EQ(code->eSymbolType, 1);
    EXPECT_EQ(code->GetClassFlag(), FALSE);
    EXPECT_EQ(code->CheckSize(1, 1), 2);
}

} // namespace
