/*
 * Checks the tables of paper names and paper sizes, which are both keyed by paper id, and the
 * functions built on them. The fill functions are given maps that already hold entries and must
 * replace them. NormalizePaperId is then tried with chosen ids and with every id in the size
 * table, and the inch and centimetre conversions come last.
 */
#include "store/papersize.h"

#include <gtest/gtest.h>

#include <string>

TEST(PaperSize, NameTableHoldsAll108AfterOldEntries)
{
    CPaperNameMap names = {{1, "old"}, {500, "stray"}};
    FillPaperNameMap(names);
    // Ids 1 to 118 without the ten gaps below 119 listed here make 108; 119 is the first id past
    // the end.
    EXPECT_EQ(names.size(), 108u);
    EXPECT_EQ(names.count(500), 0u);
    EXPECT_EQ(names.count(0), 0u);
    for (int absent : {71, 72, 73, 74, 84, 85, 86, 87, 91, 92, 119})
        EXPECT_EQ(names.count(absent), 0u) << absent;
}

// Spot checks copied by hand from the table: "\xBD" is Windows-1252's one half, "\xBE" three quarters.
TEST(PaperSize, NamesAreTheWindows1252TextsAsWritten)
{
    struct Case {
        int nId;
        std::string strName;
    };
    // Double spaces, trailing spaces and the odd "8 1/2 11 in" are part of the expected texts and
    // must not be tidied up.
    const Case cases[] = {
        {1, "Letter 8 1/2 x 11 in"},
        {9, "A4 210 x 297 mm"},
        {22, "Envelope #12 4 \xBE x 11"},
        {29, "Envelope C3  324 x 458 mm"},
        {33, "Envelope B4  250 x 353 mm"},
        {44, "9 x 11 in "},
        {48, "RESERVED--DO NOT USE"},
        {49, "RESERVED--DO NOT USE"},
        {50, "Letter Extra 9 \xBD x 12 in"},
        {54, "Letter Transverse 8 \xBD x 11 in"},
        {56, "Letter Extra Transverse 9\xBD x 12 in"},
        {68, "A3 Extra Transverse 322 x 445 mm"},
        {69, "Japanese Double Postcard 200 x 148 mm"},
        {75, "Letter Rotated 11 x 8 1/2 11 in"},
        {106, "PRC 16K Rotated"},
        {118, "PRC Envelope #10 Rotated 458 x 324 mm"},
    };
    CPaperNameMap names;
    FillPaperNameMap(names);
    for (const auto& c : cases) {
        // Stops the test on a missing id, because the [] in the next line would silently add an
        // empty name for it.
        ASSERT_EQ(names.count(c.nId), 1u) << c.nId;
        EXPECT_EQ(names[c.nId], c.strName) << c.nId;
    }
    EXPECT_EQ(names[22].size(), 21u); // the three-quarters sign is one byte
    // The one-half sign is at index 15, after "Letter Extra 9 ". Plain char may be signed, in
    // which case 0xBD would compare as a negative number without the cast.
    EXPECT_EQ(static_cast<unsigned char>(names[50][15]), 0xBDu);
}

TEST(PaperSize, SizeTableHolds106WithoutTheReservedIds)
{
    // One entry must disappear and the other be overwritten: 48 has no size, and 9 is checked
    // below as 8.27 x 11.69.
    CPaperSizeMap sizes = {{48, PaperSizeF(1, 1)}, {9, PaperSizeF(0, 0)}};
    FillPaperSizeMap(sizes);
    // The 108 named papers less the reserved 48 and 49.
    EXPECT_EQ(sizes.size(), 106u);
    EXPECT_EQ(sizes.count(48), 0u);
    EXPECT_EQ(sizes.count(49), 0u);
    CPaperNameMap names;
    FillPaperNameMap(names);
    for (const auto& [nId, size] : sizes)
        EXPECT_EQ(names.count(nId), 1u) << nId << " has a size but no name";

    struct Case {
        int nId;
        float fWidth;
        float fHeight;
    };
    const Case cases[] = {
        {1, 8.5f, 11.0f},   {4, 17.0f, 11.0f},     {9, 8.27f, 11.69f},   {19, 3.875f, 8.875f},
        {35, 6.93f, 4.92f}, {39, 14.875f, 11.0f},  {47, 8.66f, 8.66f},   {58, 12.0f, 19.17f},
        {83, 5.83f, 4.13f}, {90, 12.0f, 11.0f},    {105, 12.76f, 18.03f}, {118, 18.03f, 12.76f},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(sizes.count(c.nId), 1u) << c.nId;
        EXPECT_EQ(sizes[c.nId].Width, c.fWidth) << c.nId;
        EXPECT_EQ(sizes[c.nId].Height, c.fHeight) << c.nId;
    }
}

TEST(PaperSize, NormalizePaperId)
{
    struct Case {
        int nPaperId;
        int nExpectedId;
        int nExpectedOrientation;
        BOOL bExpected;
    };
    // Orientation 1 is portrait and 2 landscape. Paper 118, 18.03 x 12.76, becomes 105, 12.76 x
    // 18.03, turned. An id without a size falls back to 9 in portrait. The result is TRUE just
    // where the id was changed.
    const Case cases[] = {
        {9, 9, 1, FALSE},    // portrait stays
        {77, 9, 2, TRUE},    // A4 Rotated
        {4, 3, 2, TRUE},     // Ledger is Tabloid on its side
        {39, 39, 1, FALSE},  // landscape without a counterpart
        {90, 90, 1, FALSE},
        {46, 9, 2, TRUE},    // landscape without a counterpart, not kept
        {47, 47, 1, FALSE},  // square
        {35, 98, 2, TRUE},
        {111, 98, 2, TRUE},
        {118, 105, 2, TRUE},
        {0, 9, 1, TRUE},     // no such paper
        {48, 9, 1, TRUE},
        {71, 9, 1, TRUE},
        {-1, 9, 1, TRUE},
    };
    CPaperSizeMap sizes;
    FillPaperSizeMap(sizes);
    for (const auto& c : cases) {
        int nPaperId = c.nPaperId;
        // 7 is no orientation, so the check below shows that the function sets one even when it
        // returns FALSE.
        int nOrientation = 7;
        EXPECT_EQ(NormalizePaperId(sizes, nPaperId, nOrientation), c.bExpected) << c.nPaperId;
        EXPECT_EQ(nPaperId, c.nExpectedId) << c.nPaperId;
        EXPECT_EQ(nOrientation, c.nExpectedOrientation) << c.nPaperId;
    }
}

// Whatever the counterpart, a turned paper must come out as a portrait paper of the table.
TEST(PaperSize, EveryLandscapePaperTurnsPortrait)
{
    CPaperSizeMap sizes;
    FillPaperSizeMap(sizes);
    for (const auto& [nId, size] : sizes) {
        int nPaperId = nId;
        int nOrientation = 0;
        BOOL bChanged = NormalizePaperId(sizes, nPaperId, nOrientation);
        // Square papers count as portrait here; 39 and 90 are the two landscape papers that keep
        // their id.
        if (size.Width <= size.Height || nId == 39 || nId == 90) {
            EXPECT_FALSE(bChanged) << nId;
            EXPECT_EQ(nPaperId, nId);
            EXPECT_EQ(nOrientation, 1) << nId;
            continue;
        }
        EXPECT_TRUE(bChanged) << nId;
        EXPECT_EQ(nOrientation, 2) << nId;
        // Must come before the [] below, which would insert a missing id with a default size.
        ASSERT_EQ(sizes.count(nPaperId), 1u) << nId;
        EXPECT_LE(sizes[nPaperId].Width, sizes[nPaperId].Height) << nId << " -> " << nPaperId;
    }
}

TEST(PaperSize, InchCentimetreConversions)
{
    EXPECT_EQ(CmToInch(2.54), 1.0);
    EXPECT_EQ(InchToCm(1.0), 2.54);
    EXPECT_DOUBLE_EQ(InchToCm(8.27), 21.0058);
    // Going there and back may round in the last bits, so nearly equal is enough; the two exact
    // checks above use the factor itself.
    for (double x : {0.0, 0.65, 1.67, 3.55, 11.69, 1000.0})
        EXPECT_DOUBLE_EQ(CmToInch(InchToCm(x)), x);
}
