// The PDF417 tables against their definitions in ISO/IEC 15438.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "barcode/pdf417/pdf417encoder.h"
#include "barcode/pdf417/pdf417tables.h"

namespace {

// Bar and space widths of a 17-module symbol character, leftmost first.
std::vector<int> ElementWidths(int pattern)
{
    std::vector<int> widths;
    int previous = -1;
    for (int bit = 16; bit >= 0; --bit) {
        const int module = (pattern >> bit) & 1;
        if (module == previous)
            ++widths.back();
        else
            widths.push_back(1);
        previous = module;
    }
    return widths;
}

}  // namespace

TEST(Pdf417Tables, EccFactorsAreTheGeneratorPolynomialWithRootsPowersOf3)
{
    for (int level = 0; level <= 8; ++level) {
        const int k = 2 << level;
        // g(x) = product of (x - 3^i), lowest power first, built one factor at a time.
        std::vector<int> g{1};
        int root = 1;
        for (int i = 1; i <= k; ++i) {
            root = root * 3 % 929;
            std::vector<int> next(g.size() + 1, 0);
            for (std::size_t j = 0; j < g.size(); ++j) {
                next[j + 1] = (next[j + 1] + g[j]) % 929;
                next[j] = (next[j] + 929 - g[j] * root % 929) % 929;
            }
            g = next;
        }
        ASSERT_EQ(g.back(), 1);
        g.pop_back();
        const std::vector<int> table(anPdf417EccFactors[level].begin(), anPdf417EccFactors[level].end());
        EXPECT_EQ(table, g) << "level " << level;
    }
    // As the standard prints them.
    EXPECT_EQ(std::vector<int>(anPdf417EccFactors[0].begin(), anPdf417EccFactors[0].end()),
              (std::vector<int>{27, 917}));
    EXPECT_EQ(std::vector<int>(anPdf417EccFactors[1].begin(), anPdf417EccFactors[1].end()),
              (std::vector<int>{522, 568, 723, 809}));
}

TEST(Pdf417Tables, ClusterPatternsAreDistinctSymbolCharactersOfTheirCluster)
{
    for (int cluster = 0; cluster < 3; ++cluster) {
        std::set<int> seen;
        for (int value = 0; value < 929; ++value) {
            const int pattern = anPdf417ClusterPatterns[cluster][value];
            SCOPED_TRACE(testing::Message() << "cluster " << 3 * cluster << " codeword " << value);
            // 17 modules starting with a bar and ending with a space: 4 bars and 4 spaces of 1 to 6 modules.
            ASSERT_EQ(pattern >> 16, 1);
            const std::vector<int> w = ElementWidths(pattern);
            ASSERT_EQ(w.size(), 8u);
            for (const int width : w)
                EXPECT_LE(width, 6);
            // The cluster number is (b1 - b2 + b3 - b4) mod 9 over the bar widths.
            EXPECT_EQ((w[0] - w[2] + w[4] - w[6] + 9) % 9, 3 * cluster);
            EXPECT_TRUE(seen.insert(pattern).second);
        }
    }
    // The first entries of the standard's table of cluster 0, as bar and space widths.
    EXPECT_EQ(ElementWidths(anPdf417ClusterPatterns[0][0]), (std::vector<int>{3, 1, 1, 1, 1, 1, 3, 6}));
    EXPECT_EQ(ElementWidths(anPdf417ClusterPatterns[0][1]), (std::vector<int>{4, 1, 1, 1, 1, 1, 4, 4}));
    EXPECT_EQ(ElementWidths(anPdf417ClusterPatterns[0][2]), (std::vector<int>{5, 1, 1, 1, 1, 1, 5, 2}));
}

TEST(Pdf417Tables, StartAndStopPatterns)
{
    EXPECT_EQ(CPdf417Encoder::CodewordToModules(nPdf417StartPattern), "bbbbbbbbsbsbsbsss");
    EXPECT_EQ(CPdf417Encoder::CodewordToModules(nPdf417StopPattern), "bbbbbbbsbsssbsbssb");
    EXPECT_EQ(CPdf417Encoder::CodewordToModules(anPdf417ClusterPatterns[0][0]), "bbbsbsbsbbbssssss");
}
