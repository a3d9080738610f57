/*
 * Keeps the constant tables of paper names and inch sizes, loads them into the callers' maps and
 * reduces a paper number to a portrait paper plus an orientation. The tables are tied together
 * only by the paper number: names, sizes and counterparts are separate lists, so a new paper may
 * need a row in each. The two fill functions read constants and share no other state.
 * NormalizePaperId judges a paper by the size map it is handed, so that map has to be filled
 * before the first call. The inch and centimetre helpers stand apart from the tables.
 */
#include "store/papersize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One row of the name table. The pointer refers to a string literal; filling the map copies the
// text into a std::string, so nothing has to be freed.
struct PaperName {
    int nId;
    const char* lpszName;
};

// One row of the size table. Width and height are not sorted by length: a width greater than the
// height is what marks a paper as landscape later on.
struct PaperSizeEntry {
    int nId;
    float fWidth;
    float fHeight;
};

// "\xBD" is the one-half and "\xBE" the three-quarters sign of Windows-1252; the double blanks and the
// trailing blank of 44 belong to the names.
constexpr std::array<PaperName, 108> kPaperNames = {{
    // [0]
    {1, "Letter 8 1/2 x 11 in"},
    {2, "Letter Small 8 1/2 x 11 in"},
    {3, "Tabloid 11 x 17 in"},
    {4, "Ledger 17 x 11 in"},
    {5, "Legal 8 1/2 x 14 in"},
    {6, "Statement 5 1/2 x 8 1/2 in"},
    {7, "Executive 7 1/4 x 10 1/2 in"},
    {8, "A3 297 x 420 mm"},
    {9, "A4 210 x 297 mm"},
    {10, "A4 Small 210 x 297 mm"},
    // [10]
    {11, "A5 148 x 210 mm"},
    {12, "B4 (JIS) 250 x 354"},
    {13, "B5 (JIS) 182 x 257 mm"},
    {14, "Folio 8 1/2 x 13 in"},
    {15, "Quarto 215 x 275 mm"},
    {16, "10x14 in"},
    {17, "11x17 in"},
    {18, "Note 8 1/2 x 11 in"},
    {19, "Envelope #9 3 7/8 x 8 7/8"},
    {20, "Envelope #10 4 1/8 x 9 1/2"},
    // [20]
    {21, "Envelope #11 4 1/2 x 10 3/8"},
    {22, "Envelope #12 4 \xBE x 11"},
    {23, "Envelope #14 5 x 11 1/2"},
    {24, "C size sheet"},
    {25, "D size sheet"},
    {26, "E size sheet"},
    {27, "Envelope DL 110 x 220mm"},
    {28, "Envelope C5 162 x 229 mm"},
    {29, "Envelope C3  324 x 458 mm"},
    {30, "Envelope C4  229 x 324 mm"},
    // [30]
    {31, "Envelope C6  114 x 162 mm"},
    {32, "Envelope C65 114 x 229 mm"},
    {33, "Envelope B4  250 x 353 mm"},
    {34, "Envelope B5  176 x 250 mm"},
    {35, "Envelope B6  176 x 125 mm"},
    {36, "Envelope 110 x 230 mm"},
    {37, "Envelope Monarch 3.875 x 7.5 in"},
    {38, "6 3/4 Envelope 3 5/8 x 6 1/2 in"},
    {39, "US Std Fanfold 14 7/8 x 11 in"},
    {40, "German Std Fanfold 8 1/2 x 12 in"},
    // [40]
    {41, "German Legal Fanfold 8 1/2 x 13 in"},
    {42, "B4 (ISO) 250 x 353 mm"},
    {43, "Japanese Postcard 100 x 148 mm"},
    {44, "9 x 11 in "},
    {45, "10 x 11 in"},
    {46, "15 x 11 in"},
    {47, "Envelope Invite 220 x 220 mm"},
    {48, "RESERVED--DO NOT USE"},
    {49, "RESERVED--DO NOT USE"},
    {50, "Letter Extra 9 \xBD x 12 in"},
    // [50]
    {51, "Legal Extra 9 \xBD x 15 in"},
    {52, "Tabloid Extra 11.69 x 18 in"},
    {53, "A4 Extra 9.27 x 12.69 in"},
    {54, "Letter Transverse 8 \xBD x 11 in"},
    {55, "A4 Transverse 210 x 297 mm"},
    {56, "Letter Extra Transverse 9\xBD x 12 in"},
    {57, "SuperA/SuperA/A4 227 x 356 mm"},
    {58, "SuperB/SuperB/A3 305 x 487 mm"},
    {59, "Letter Plus 8.5 x 12.69 in"},
    {60, "A4 Plus 210 x 330 mm"},
    // [60]
    {61, "A5 Transverse 148 x 210 mm"},
    {62, "B5 (JIS) Transverse 182 x 257 mm"},
    {63, "A3 Extra 322 x 445 mm"},
    {64, "A5 Extra 174 x 235 mm"},
    {65, "B5 (ISO) Extra 201 x 276 mm"},
    {66, "A2 420 x 594 mm"},
    {67, "A3 Transverse 297 x 420 mm"},
    {68, "A3 Extra Transverse 322 x 445 mm"},
    {69, "Japanese Double Postcard 200 x 148 mm"},
    {70, "A6 105 x 148 mm"},
    // [70]
    {75, "Letter Rotated 11 x 8 1/2 11 in"},
    {76, "A3 Rotated 420 x 297 mm"},
    {77, "A4 Rotated 297 x 210 mm"},
    {78, "A5 Rotated 210 x 148 mm"},
    {79, "B4 (JIS) Rotated 364 x 257 mm"},
    {80, "B5 (JIS) Rotated 257 x 182 mm"},
    {81, "Japanese Postcard Rotated 148 x 100 mm"},
    {82, "Double Japanese Postcard Rotated 148 x 200 mm"},
    {83, "A6 Rotated 148 x 105 mm"},
    {88, "B6 (JIS) 128 x 182 mm"},
    // [80]
    {89, "B6 (JIS) Rotated 182 x 128 mm"},
    {90, "12 x 11 in"},
    {93, "PRC 16K 146 x 215 mm"},
    {94, "PRC 32K 97 x 151 mm"},
    {95, "PRC 32K(Big) 97 x 151 mm"},
    {96, "PRC Envelope #1 102 x 165 mm"},
    {97, "PRC Envelope #2 102 x 176 mm"},
    {98, "PRC Envelope #3 125 x 176 mm"},
    {99, "PRC Envelope #4 110 x 208 mm"},
    {100, "PRC Envelope #5 110 x 220 mm"},
    // [90]
    {101, "PRC Envelope #6 120 x 230 mm"},
    {102, "PRC Envelope #7 160 x 230 mm"},
    {103, "PRC Envelope #8 120 x 309 mm"},
    {104, "PRC Envelope #9 229 x 324 mm"},
    {105, "PRC Envelope #10 324 x 458 mm"},
    {106, "PRC 16K Rotated"},
    {107, "PRC 32K Rotated"},
    {108, "PRC 32K(Big) Rotated"},
    {109, "PRC Envelope #1 Rotated 165 x 102 mm"},
    {110, "PRC Envelope #2 Rotated 176 x 102 mm"},
    // [100]
    {111, "PRC Envelope #3 Rotated 176 x 125 mm"},
    {112, "PRC Envelope #4 Rotated 208 x 110 mm"},
    {113, "PRC Envelope #5 Rotated 220 x 110 mm"},
    {114, "PRC Envelope #6 Rotated 230 x 120 mm"},
    {115, "PRC Envelope #7 Rotated 230 x 160 mm"},
    {116, "PRC Envelope #8 Rotated 309 x 120 mm"},
    {117, "PRC Envelope #9 Rotated 324 x 229 mm"},
    {118, "PRC Envelope #10 Rotated 458 x 324 mm"},
}};
// A new row needs the array length and this number raised together. A length greater than the
// number of rows would be padded with rows of number 0 and a null name, from which no std::string
// may be built.
static_assert(kPaperNames.size() == 108);

// Width then height in inches, in the order the paper's name gives them; 48 and 49 have no size.
constexpr std::array<PaperSizeEntry, 106> kPaperSizes = {{
    {1, 8.5f, 11.0f}, {2, 8.5f, 11.0f}, {3, 11.0f, 17.0f}, {4, 17.0f, 11.0f}, {5, 8.5f, 14.0f}, // [0]
    {6, 5.5f, 8.5f}, {7, 7.25f, 10.5f}, {8, 11.69f, 16.53f}, {9, 8.27f, 11.69f}, {10, 8.27f, 11.69f}, // [5]
    {11, 5.83f, 8.27f}, {12, 9.84f, 13.94f}, {13, 7.17f, 10.12f}, {14, 8.5f, 13.0f}, {15, 8.46f, 10.83f}, // [10]
    {16, 10.0f, 14.0f}, {17, 11.0f, 17.0f}, {18, 8.5f, 11.0f}, {19, 3.875f, 8.875f}, {20, 4.125f, 9.5f}, // [15]
    {21, 4.5f, 10.375f}, {22, 4.75f, 11.0f}, {23, 5.0f, 11.5f}, {24, 16.97f, 21.97f}, {25, 21.97f, 33.98f}, // [20]
    {26, 33.98f, 43.98f}, {27, 4.33f, 8.66f}, {28, 6.38f, 9.02f}, {29, 12.76f, 18.03f}, {30, 9.02f, 12.76f}, // [25]
    {31, 4.49f, 6.38f}, {32, 4.49f, 9.02f}, {33, 9.84f, 13.9f}, {34, 6.93f, 9.84f}, {35, 6.93f, 4.92f}, // [30]
    {36, 4.33f, 9.06f}, {37, 3.875f, 7.5f}, {38, 3.625f, 6.5f}, {39, 14.875f, 11.0f}, {40, 8.5f, 12.0f}, // [35]
    {41, 8.5f, 13.0f}, {42, 9.84f, 13.9f}, {43, 3.94f, 5.83f}, {44, 9.0f, 11.0f}, {45, 10.0f, 11.0f}, // [40]
    {46, 15.0f, 11.0f}, {47, 8.66f, 8.66f}, {50, 9.5f, 12.0f}, {51, 9.5f, 15.0f}, {52, 11.69f, 18.0f}, // [45]
    {53, 9.27f, 12.69f}, {54, 8.5f, 11.0f}, {55, 8.27f, 11.69f}, {56, 9.5f, 12.0f}, {57, 8.94f, 14.02f}, // [50]
    {58, 12.0f, 19.17f}, {59, 8.5f, 12.69f}, {60, 8.27f, 13.0f}, {61, 5.83f, 8.27f}, {62, 7.17f, 10.12f}, // [55]
    {63, 12.68f, 17.52f}, {64, 6.85f, 9.25f}, {65, 7.91f, 10.87f}, {66, 16.54f, 23.39f}, {67, 11.69f, 16.54f}, // [60]
    {68, 12.68f, 17.52f}, {69, 7.87f, 5.83f}, {70, 4.14f, 5.83f}, {75, 11.0f, 8.5f}, {76, 16.54f, 11.69f}, // [65]
    {77, 11.69f, 8.27f}, {78, 8.27f, 5.83f}, {79, 14.33f, 10.12f}, {80, 10.12f, 7.17f}, {81, 5.83f, 3.94f}, // [70]
    {82, 5.83f, 7.87f}, {83, 5.83f, 4.13f}, {88, 5.04f, 7.17f}, {89, 7.17f, 5.04f}, {90, 12.0f, 11.0f}, // [75]
    {93, 5.75f, 8.46f}, {94, 3.82f, 5.94f}, {95, 3.82f, 5.94f}, {96, 4.02f, 6.5f}, {97, 4.02f, 6.93f}, // [80]
    {98, 4.93f, 6.93f}, {99, 4.33f, 8.19f}, {100, 4.33f, 8.66f}, {101, 4.72f, 9.06f}, {102, 6.3f, 9.06f}, // [85]
    {103, 4.72f, 12.17f}, {104, 9.02f, 12.76f}, {105, 12.76f, 18.03f}, {106, 8.46f, 5.75f}, {107, 5.94f, 3.82f}, // [90]
    {108, 5.94f, 3.82f}, {109, 6.5f, 4.02f}, {110, 6.93f, 4.02f}, {111, 6.93f, 4.93f}, {112, 8.19f, 4.33f}, // [95]
    {113, 8.66f, 4.33f}, {114, 9.06f, 4.72f}, {115, 9.06f, 6.3f}, {116, 12.17f, 4.72f}, {117, 12.76f, 9.02f}, // [100]
    {118, 18.03f, 12.76f}, // [105]
}};
// Two fewer than the names, since 48 and 49 have a name but no row here. Looking up either in the
// filled size map therefore finds nothing.
static_assert(kPaperSizes.size() == 106);

// Landscape papers and the portrait papers they turn into.
constexpr std::array<std::pair<int, int>, 25> kPortraitCounterparts = {{
    {4, 3}, {35, 98}, {69, 82}, {75, 1}, {76, 8}, {77, 9}, {78, 11}, {79, 12}, {80, 62}, {81, 43}, // [0]
    {83, 70}, {89, 88}, {106, 93}, {107, 94}, {108, 95}, {109, 96}, {110, 97}, {111, 98}, {112, 99}, // [10]
    {113, 100}, {114, 101}, {115, 102}, {116, 103}, {117, 104}, {118, 105}, // [19]
}};
static_assert(kPortraitCounterparts.size() == 25);

constexpr int DMPAPER_A4 = 9;
// This paper and 12 x 11 are wider than high, yet are kept under their own numbers as portrait.
constexpr int DMPAPER_FANFOLD_US = 39;
constexpr int DMPAPER_12X11 = 90;
constexpr int DMORIENT_PORTRAIT = 1;
constexpr int DMORIENT_LANDSCAPE = 2;

} // namespace

void FillPaperNameMap(CPaperNameMap& mapPaperName)
{
    // Windows before version 5 lacked the papers from 69 on; every system here has them all.
    mapPaperName.clear();
    // The numbers run from 1 to 118 with gaps (71 to 74, for example), so they are keys and not
    // positions in the array.
    for (const auto& paper : kPaperNames)
        mapPaperName.emplace(paper.nId, paper.lpszName);
}

void FillPaperSizeMap(CPaperSizeMap& mapPaperSize)
{
    // emplace leaves an existing key as it is, so without this an old size under the same number
    // would survive the refill.
    mapPaperSize.clear();
    for (const auto& paper : kPaperSizes)
        mapPaperSize.emplace(paper.nId, PaperSizeF(paper.fWidth, paper.fHeight));
}

// Meant for the number as first obtained, once. 77 (11.69 x 8.27) becomes 9 with orientation 2; a
// second call on that 9 finds a portrait paper and sets the orientation back to 1, losing the
// landscape.
BOOL NormalizePaperId(const CPaperSizeMap& mapPaperSize, int& nPaperId, int& nOrientation)
{
    // Set before any return, so the caller gets a defined orientation on each path. The value
    // passed in is not read.
    nOrientation = DMORIENT_PORTRAIT;
    auto it = mapPaperSize.find(nPaperId);
    // A number without a size, such as 48 or 71, becomes A4 portrait. With an empty map this
    // happens to every number.
    if (it == mapPaperSize.end()) {
        nPaperId = DMPAPER_A4;
        return TRUE;
    }
    // A square sheet counts as portrait: 47 measures 8.66 x 8.66 and keeps its number.
    if (it->second.Width <= it->second.Height)
        return FALSE;

    // Has to stand before the search below: neither paper has a counterpart, so both would
    // otherwise end as A4 landscape.
    if (nPaperId == DMPAPER_FANFOLD_US || nPaperId == DMPAPER_12X11)
        return FALSE;
    nOrientation = DMORIENT_LANDSCAPE;
    auto counterpart = std::find_if(kPortraitCounterparts.begin(), kPortraitCounterparts.end(),
                                    [&](const auto& pair) { return pair.first == nPaperId; });
    // The counterpart need not be the exact mirror image: 79 is 14.33 x 10.12, while its
    // counterpart 12 is 9.84 x 13.94. A wide paper outside the list, such as 46 (15 x 11), gives
    // A4 with the landscape orientation.
    nPaperId = counterpart != kPortraitCounterparts.end() ? counterpart->second : DMPAPER_A4;
    return TRUE;
}

// The table sizes are rounded, so converted values are close to the named millimetres but not
// equal: A4's 8.27 in gives about 21.006 cm, not 21.
double InchToCm(double fInch)
{
    return fInch * 2.54;
}

// Divides by the factor that InchToCm multiplies by, so 27.94 cm gives 11 in, up to floating-point
// rounding.
double CmToInch(double fCm)
{
    return fCm / 2.54;
}
