// The label-stock database that the build makes from data/labelstocks.csv beside the test programs.

#include "store/labelstock.h"
#include "store/papersize.h"
#include "store/paperdatabase.h"

#include "support/labelstockfields.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Every row of the catalogue with its name, read through the label-stock table access.
std::vector<std::pair<std::string, CLabelStock>> AllStocks()
{
    CPaperDatabase paper;
    std::map<int, std::string> mapLabels;
    paper.LoadLabelNames(mapLabels, "", -1);
    std::vector<std::pair<std::string, CLabelStock>> stocks;
    for (const auto& entry : mapLabels) {
        CLabelStock stock;
        EXPECT_TRUE(paper.GetLabel(&stock, entry.first)) << entry.second;
        stocks.emplace_back(entry.second, stock);
    }
    return stocks;
}

TEST(Catalogue, BuiltBesideTheProgram)
{
    CPaperDatabase paper;
    EXPECT_TRUE(QFile::exists(paper.m_strDataSource));
}

TEST(Catalogue, Row381IsTheBuiltInStock)
{
    CPaperDatabase paper;
    CLabelStock stock;
    stock.strLabelName = "changed";
    stock.nAcrossNum = 9;
    ASSERT_TRUE(paper.GetLabel(&stock, 381));
    EXPECT_EQ(Fields(stock), Fields(CLabelStock()));
    std::map<int, std::string> mapLabels;
    paper.LoadLabelNames(mapLabels, "Aone", 9);
    EXPECT_EQ(mapLabels, (std::map<int, std::string>{{381, "Aone-Aone 28171"}}));
}

TEST(Catalogue, CommonLayoutsOnLetterAndA4)
{
    CPaperDatabase paper;
    std::vector<std::string> lstBrands;
    paper.LoadBrands(lstBrands);
    EXPECT_EQ(std::set<std::string>(lstBrands.begin(), lstBrands.end()),
              (std::set<std::string>{"A4", "Aone", "Letter"}));
    std::map<int, std::string> mapLetter;
    std::map<int, std::string> mapA4;
    paper.LoadLabelNames(mapLetter, "Letter", 1);
    paper.LoadLabelNames(mapA4, "A4", 9);
    EXPECT_GE(mapLetter.size() + mapA4.size(), 40u);
    EXPECT_GE(mapLetter.size(), 10u);
    EXPECT_GE(mapA4.size(), 10u);
    EXPECT_EQ(mapLetter.at(1), "Letter-30 per sheet 1 x 2-5/8 in");
    // Brands compare as the original database compared texts, without regard to case.
    std::map<int, std::string> mapLower;
    paper.LoadLabelNames(mapLower, "letter", -1);
    EXPECT_EQ(mapLower, mapLetter);
}

TEST(Catalogue, EveryLayoutFitsItsPage)
{
    CPaperSizeMap mapSizes;
    FillPaperSizeMap(mapSizes);
    std::set<std::string> types;
    const auto stocks = AllStocks();
    ASSERT_GE(stocks.size(), 40u);
    for (const auto& entry : stocks) {
        const std::string& strName = entry.first;
        const CLabelStock& stock = entry.second;
        ASSERT_TRUE(stock.nPageSize == 1 || stock.nPageSize == 9) << strName;
        // The page as the paper table holds it, in single precision.
        const PaperSizeF page = mapSizes.at(stock.nPageSize);
        // Every shipped row is a stock the sheet takes as it is, the Letter rows whose pitches overhang
        // their page by 0.03 inch among them.
        EXPECT_TRUE(stock.IsAcceptable()) << strName;
        ASSERT_GE(stock.nAcrossNum, 1) << strName;
        ASSERT_GE(stock.nDownNum, 1) << strName;
        EXPECT_GT(stock.nLabelWidth, 0) << strName;
        EXPECT_GT(stock.nLabelHeight, 0) << strName;
        EXPECT_GE(stock.nTopMargin, 0) << strName;
        EXPECT_GE(stock.nSideMargin, 0) << strName;
        // Each label lies inside its cell of the pitch grid.
        EXPECT_LE(stock.nLabelWidth, stock.nHorPitch) << strName;
        EXPECT_LE(stock.nLabelHeight, stock.nVerPitch) << strName;
        // The last column and the last row end on the page, not a thousandth of an inch beyond it.
        EXPECT_LE(stock.nSideMargin + (stock.nAcrossNum - 1) * stock.nHorPitch + stock.nLabelWidth, page.Width)
            << strName;
        EXPECT_LE(stock.nTopMargin + (stock.nDownNum - 1) * stock.nVerPitch + stock.nLabelHeight, page.Height)
            << strName;
        // And so they do in the logical units that the sheet is drawn in, in both display units.
        for (BOOL bInch : {TRUE, FALSE}) {
            const CSize size = stock.GetPageSize(bInch);
            EXPECT_LE(stock.GetSideMargin(bInch) + (stock.nAcrossNum - 1) * stock.GetHorPitch(bInch) +
                          stock.GetLabelWidth(bInch),
                      size.cx)
                << strName << (bInch ? " in inches" : " in centimetres");
            EXPECT_LE(stock.GetTopMargin(bInch) + (stock.nDownNum - 1) * stock.GetVerPitch(bInch) +
                          stock.GetLabelHeight(bInch),
                      size.cy)
                << strName << (bInch ? " in inches" : " in centimetres");
        }
        types.insert(stock.strType);
    }
    EXPECT_EQ(types, (std::set<std::string>{"Address", "File Folder", "Name Badge", "Return Address", "Shipping"}));
}

// Labels that touch one another (pitch and label size the same) are what the label-stock dialogs edit:
// their check, down x height + top margin and across x width + side margin in single precision against
// the page, lets each such row through unchanged.
TEST(Catalogue, AbuttingLayoutsPassTheDialogsCheck)
{
    CPaperSizeMap mapSizes;
    FillPaperSizeMap(mapSizes);
    int nAbutting = 0;
    for (const auto& [strName, stock] : AllStocks()) {
        const PaperSizeF page = mapSizes.at(stock.nPageSize);
        if (stock.nVerPitch == stock.nLabelHeight) {
            ++nAbutting;
            EXPECT_LE(float(stock.nDownNum) * float(stock.nVerPitch) + float(stock.nTopMargin), page.Height)
                << strName;
        }
        if (stock.nHorPitch == stock.nLabelWidth) {
            EXPECT_LE(float(stock.nAcrossNum) * float(stock.nHorPitch) + float(stock.nSideMargin), page.Width)
                << strName;
        }
    }
    EXPECT_GE(nAbutting, 8);
}

} // namespace
