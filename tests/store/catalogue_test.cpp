// The label-stock database that the build makes from data/labelstocks.csv beside the test programs.

#include "store/labelstock.h"
#include "store/papersize.h"
#include "store/paperdatabase.h"

#include "support/labelstockfields.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>

namespace {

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
    CPaperDatabase paper;
    std::map<int, std::string> mapLabels;
    paper.LoadLabelNames(mapLabels, "", -1);
    CPaperSizeMap mapSizes;
    FillPaperSizeMap(mapSizes);
    std::set<std::string> types;
    for (const auto& [nID, strName] : mapLabels) {
        CLabelStock stock;
        ASSERT_TRUE(paper.GetLabel(&stock, nID)) << strName;
        ASSERT_TRUE(stock.nPageSize == 1 || stock.nPageSize == 9) << strName;
        const PaperSizeF page = mapSizes.at(stock.nPageSize);
        ASSERT_GE(stock.nAcrossNum, 1) << strName;
        ASSERT_GE(stock.nDownNum, 1) << strName;
        EXPECT_GT(stock.nLabelWidth, 0) << strName;
        EXPECT_GT(stock.nLabelHeight, 0) << strName;
        EXPECT_GE(stock.nTopMargin, 0) << strName;
        EXPECT_GE(stock.nSideMargin, 0) << strName;
        if (stock.nAcrossNum > 1) {
            EXPECT_LE(stock.nLabelWidth, stock.nHorPitch) << strName;
        }
        if (stock.nDownNum > 1) {
            EXPECT_LE(stock.nLabelHeight, stock.nVerPitch) << strName;
        }
        // Within a hundredth of an inch of the page, the rounding of millimetre layouts.
        EXPECT_LE(stock.nSideMargin + (stock.nAcrossNum - 1) * stock.nHorPitch + stock.nLabelWidth, page.Width + 0.01)
            << strName;
        EXPECT_LE(stock.nTopMargin + (stock.nDownNum - 1) * stock.nVerPitch + stock.nLabelHeight, page.Height + 0.01)
            << strName;
        types.insert(stock.strType);
    }
    EXPECT_EQ(types, (std::set<std::string>{"Address", "File Folder", "Name Badge", "Return Address", "Shipping"}));
}

} // namespace
