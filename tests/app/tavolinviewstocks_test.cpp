// Label stocks at and past the edges of what a sheet can be, drawn in a real main frame: hostile stocks
// from a document whose stock is not in the catalogue and from a damaged row 381 of Paper.dll (the stock
// of every new document) give one message naming the stock and the built-in stock; the largest and
// smallest stocks that are taken draw at every zoom. The same tests run in the clang build with the
// address and undefined-behaviour sanitizers (fuzz/fuzztests.cmake), where a report ends the run.
#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "store/labelstock.h"
#include "store/paperdatabase.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include "support/appharness.h"
#include "support/labelstockfields.h"
#include "support/sqlitefile.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CLabelSettings Design(int nQuantity)
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    s.strMsgValue = "A0001";
    s.nBarCodeInc = 1;
    return s;
}

// The messages about label stocks among all the harness answered.
std::vector<std::string> StockMessages(const AppHarness& app)
{
    std::vector<std::string> texts;
    for (const MessageBoxCall& call : app.Boxes())
        if (call.strText.find("label stock") != std::string::npos)
            texts.push_back(call.strText);
    return texts;
}

// The user looks through the sheet: its top, its end, the wheel, at 12.5 %, 100 % and 6 400 %.
void LookThrough(AppHarness& app)
{
    CTavolinDoc* pDoc = app.ActiveDocument();
    for (float fZoom : {0.125f, 1.0f, 64.0f}) {
        pDoc->m_fZoomFactor = fZoom;
        pDoc->CreateBarCodes(FALSE);
        app.Settle();
        app.RenderView();
        app.Frame().GetCommandAction(ID_TOOLS_END_PAGE)->trigger();
        app.Settle();
        app.RenderView();
        app.Frame().GetCommandAction(ID_TOOLS_FIRST_PAGE)->trigger();
        app.Settle();
    }
}

struct HostileCase {
    const char* name;
    void (*change)(CLabelStock&);
};

const HostileCase kHostile[] = {
    {"MarginOf1e300", [](CLabelStock& s) { s.nTopMargin = 1e300; }},
    {"PitchOfPlusInfinity", [](CLabelStock& s) { s.nHorPitch = kInf; }},
    {"MarginOfMinusInfinity", [](CLabelStock& s) { s.nSideMargin = -kInf; }},
    {"LabelOfNaN", [](CLabelStock& s) { s.nLabelHeight = kNaN; }},
    {"PitchOf2200000Inches", [](CLabelStock& s) { s.nVerPitch = 2200000; }},
    {"HundredThousandByHundredThousand", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 100000; }},
};

enum class Source { Document, Catalogue };

struct HostileParam {
    Source source;
    HostileCase stock;
};

void PrintTo(const HostileParam& p, std::ostream* os)
{
    *os << (p.source == Source::Document ? "Document" : "Catalogue") << p.stock.name;
}

class HostileStock : public ::testing::TestWithParam<HostileParam> {
protected:
    void TearDown() override { CPaperDatabase::SetDataSourceOverride(QString()); }
};

TEST_P(HostileStock, OneMessageNamingItAndTheBuiltInStockDrawn)
{
    const HostileParam& p = GetParam();
    // A name of its own for every case: a stock is told of once a session.
    const std::string strName = std::string(p.source == Source::Document ? "Document " : "Row ") + p.stock.name;
    CLabelStock hostile;
    hostile.strLabelName = strName;
    p.stock.change(hostile);
    ASSERT_FALSE(hostile.IsAcceptable());

    QTemporaryDir folder;
    std::string strWhere;
    if (p.source == Source::Catalogue) {
        // The shipped catalogue with row 381 damaged as a hand edit would leave it.
        const QString strCopy = folder.filePath(QStringLiteral("Paper.dll"));
        ASSERT_TRUE(QFile::copy(CPaperDatabase().m_strDataSource, strCopy));
        QFile::setPermissions(strCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        CPaperDatabase::SetDataSourceOverride(strCopy);
        CPaperDatabase().UpdateLabel(&hostile, 381);
        strWhere = "in row 381 of the label-stock database Paper.dll";
    }
    AppHarness app;
    CTavolinDoc* pDoc = nullptr;
    if (p.source == Source::Document) {
        const QString strPath = folder.filePath(QStringLiteral("hostile.qlb"));
        {
            CTavolinDoc doc;
            doc.m_LabelStock = hostile;
            doc.m_LabelSettings = Design(36);
            doc.m_LabelSettings.nPaperID = kStockNotInCatalogue;
            ASSERT_TRUE(doc.OnSaveDocument(strPath));
        }
        pDoc = dynamic_cast<CTavolinDoc*>(app.App().OpenDocumentFile(strPath));
        strWhere = "of the document \"hostile.qlb\"";
    } else {
        pDoc = app.OpenDocument(Design(36));
    }
    app.Settle();
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(app.ActiveDocument(), pDoc);

    CLabelStock expected;
    expected.nCol = pDoc->m_LabelStock.nCol;
    expected.nRow = pDoc->m_LabelStock.nRow;
    EXPECT_EQ(Fields(pDoc->m_LabelStock), Fields(expected));
    LookThrough(app);
    const std::vector<std::string> messages = StockMessages(app);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"Aone-" + strName + "\" " + strWhere), std::string::npos) << messages[0];
    EXPECT_EQ(app.Frame().GetPaneText(ID_INDICATOR_PAGE), "Page: 1/3");
}

std::vector<HostileParam> HostileParams()
{
    std::vector<HostileParam> params;
    for (Source source : {Source::Document, Source::Catalogue})
        for (const HostileCase& c : kHostile)
            params.push_back({source, c});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Stocks, HostileStock, ::testing::ValuesIn(HostileParams()),
                         [](const ::testing::TestParamInfo<HostileParam>& info) {
                             return std::string(info.param.source == Source::Document ? "Document" : "Catalogue") +
                                    info.param.stock.name;
                         });

struct EdgeCase {
    const char* name;
    void (*change)(CLabelStock&);
    int nLabels;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class AcceptedStock : public ::testing::TestWithParam<EdgeCase> {};

// The stocks at the edges of what is taken draw at every zoom, in both units, without a message; the
// first paint of a stock of a million cells a page draws only the grid lines in sight.
TEST_P(AcceptedStock, DrawsAtEveryZoomWithoutAMessage)
{
    for (const std::string& strIni : {std::string(), std::string("[Options]\r\nUserInch=1\r\n")}) {
        SCOPED_TRACE(strIni.empty() ? "centimetres" : "inches");
        CLabelStock stock;
        GetParam().change(stock);
        ASSERT_TRUE(stock.IsAcceptable());
        AppHarness app(QSize(1024, 768), strIni);
        CTavolinDoc* pDoc = app.OpenDocument(Design(GetParam().nLabels), stock);
        ASSERT_NE(pDoc, nullptr);
        LookThrough(app);
        EXPECT_EQ(Fields(pDoc->m_LabelStock), Fields(stock));
        EXPECT_TRUE(StockMessages(app).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, AcceptedStock,
    ::testing::Values(
        EdgeCase{"ThousandByThousand", [](CLabelStock& s) { s.nAcrossNum = s.nDownNum = 1000; }, 2000},
        EdgeCase{"ThousandByThousandOfTheSmallest", [](CLabelStock& s) {
                     s.nAcrossNum = s.nDownNum = 1000;
                     s.nTopMargin = s.nSideMargin = 0;
                     s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 0.01;
                 }, 300},
        EdgeCase{"ThousandByThousandOfTheLargest", [](CLabelStock& s) {
                     s.nAcrossNum = s.nDownNum = 1000;
                     s.nTopMargin = s.nSideMargin = s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 100;
                 }, 100},
        EdgeCase{"LargestOnAPaperWithoutASize", [](CLabelStock& s) {
                     s.nPageSize = 0;
                     s.nTopMargin = s.nSideMargin = s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 100;
                 }, 40},
        EdgeCase{"OneLabelOfTheLargest", [](CLabelStock& s) {
                     s.nAcrossNum = s.nDownNum = 1;
                     s.nTopMargin = s.nSideMargin = s.nVerPitch = s.nHorPitch = s.nLabelHeight = s.nLabelWidth = 100;
                 }, 20000}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

} // namespace
