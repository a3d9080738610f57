// The sheet view in a real main frame, drawn offscreen at 96 dpi and read back from the pixels: where pages,
// gaps, shadows, grid lines and labels land, by the sheet's own arithmetic worked out here for each case.
#include "labelsettings.h"
#include "mainfrm.h"
#include "store/labelstock.h"
#include "store/paperdatabase.h"
#include "support/appharness.h"
#include "support/decode.h"
#include "support/imagedevice.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QScrollBar>

#include <climits>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr QRgb kGrey = qRgb(129, 129, 129);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

const std::string kInchIni = "[Options]\r\nUserInch=1\r\n";

// The default stock, Aone 28171: A4 (8.27 x 11.69 in), 2 x 6 labels of 3.55 x 1.67 in on the same pitch,
// margins 0.79 in (side) and 0.65 in (top). In 0.01 mm: page 21005 x 29692, pitch 9017 x 4241, side margin
// 2006, top margin 1651; in 0.001 inch: 8270 x 11689, 3550 x 1670, 790, 650.
struct Units {
    bool bInch;
    long long W, H, Hp, V, S, T;
};
constexpr Units kCm = {false, 21005, 29692, 9017, 4241, 2006, 1651};
constexpr Units kIn = {true, 8270, 11689, 3550, 1670, 790, 650};

CLabelSettings Design(int nQuantity, int eSymbo = SYM_PDF417, const std::string& strValue = "123", int nInc = 0)
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    s.eSymbo = eSymbo;
    s.strMsgValue = strValue;
    s.nBarCodeInc = nInc;
    return s;
}

int DarkPixels(const QImage& image, QRect rect)
{
    rect &= image.rect();
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

// The client pixels of a cell whose top-left corner is (x, y) and size w x h, unzoomed, at zoom z; a few
// pixels inside, clear of the grid on its edges.
QRect CellInterior(const AppHarness& app, long long x, long long y, long long w, long long h, double z, bool bInch)
{
    const QPoint a = app.ClientPixel((long long)(x * z), (long long)(y * z), bInch);
    const QPoint b = app.ClientPixel((long long)((x + w) * z), (long long)((y - h) * z), bInch);
    return QRect(a, b - QPoint(1, 1)).adjusted(3, 3, -3, -3);
}

// The page's left edge in logical units: the centring offset in pixels, converted back (0 without bands).
long long PageLeft(const AppHarness& app, bool bInch)
{
    const int ox = app.ActiveView()->GetPageOrigin().x;
    const long long nPerInch = bInch ? 1000 : 2540;
    return ox > 0 ? (2LL * ox * nPerInch + 96) / (2 * 96) : 0;
}

class SheetView : public ::testing::Test {
protected:
    // The first label's corner: the page's left edge (0 without side bands) plus the side margin.
    static long long X0(long long L, double z, const Units& u) { return (long long)(L / z + u.S); }
};

TEST_F(SheetView, ThirteenLabelsOnATwoBySixStockMakeTwoPagesWithTheLastOnTheSecond)
{
    AppHarness app(QSize(700, 900)); // narrower than the page: no side bands, L = 0
    CTavolinDoc* pDoc = app.OpenDocument(Design(13));
    ASSERT_NE(pDoc, nullptr);
    CTavolinView* pView = app.ActiveView();
    const Units& u = kCm;
    EXPECT_EQ(pView->m_sizeTotal, CSize(21005, 29692 * 2));
    ASSERT_LE(pView->GetPageOrigin().x, 0);

    // Page 2's first row at the top of the window.
    pView->ScrollToPosition(CPoint(0, int(-u.H - u.T + 200)));
    app.Settle();
    const QImage image = app.RenderView();
    const long long x0 = X0(0, 1.0, u);
    const long long y0 = -u.T;
    EXPECT_GT(DarkPixels(image, CellInterior(app, x0, y0 - u.H, u.Hp, u.V, 1.0, false)), 2000)
        << "label 13 is cell 0 of page 2";
    EXPECT_EQ(DarkPixels(image, CellInterior(app, x0 + u.Hp, y0 - u.H, u.Hp, u.V, 1.0, false)), 0);
    EXPECT_EQ(DarkPixels(image, CellInterior(app, x0, y0 - u.H - u.V, u.Hp, u.V, 1.0, false)), 0);
}

TEST_F(SheetView, TheSingleLabelOfATwoBySevenStockAtColumnTwoRowThreeLandsInItsCell)
{
    AppHarness app(QSize(700, 900));
    CLabelStock stock;
    stock.nDownNum = 7;
    stock.nCol = 2;
    stock.nRow = 3;
    app.OpenDocument(Design(1), stock);
    const Units& u = kCm;
    const QImage image = app.RenderView();
    const long long x0 = X0(0, 1.0, u);
    const long long y0 = -u.T;
    // Index (3 - 1) x 2 + 2 = 6: cell 5, at (x0 + Hp, y0 - 2V).
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const int nInk = DarkPixels(image, CellInterior(app, x0 + col * u.Hp, y0 - row * u.V, u.Hp, u.V, 1.0, false));
            if (row == 2 && col == 1)
                EXPECT_GT(nInk, 2000);
            else
                EXPECT_EQ(nInk, 0) << "row " << row << " column " << col;
        }
}

TEST_F(SheetView, QuantityZeroPaintsOnlyTheSideBands)
{
    AppHarness app(QSize(1300, 700));
    app.OpenDocument(Design(0));
    CTavolinView* pView = app.ActiveView();
    EXPECT_EQ(pView->m_sizeTotal, CSize(21005, 0));
    const QImage image = app.RenderView();
    const int nPage = AppHarness::UnitsToPixels(21005, false);
    const int ox = (image.width() - nPage) / 2;
    ASSERT_GT(ox, 10);
    for (int y = 0; y < image.height(); y += 7) {
        EXPECT_EQ(image.pixel(ox - 1, y), kGrey) << y;
        EXPECT_EQ(image.pixel(0, y), kGrey) << y;
        EXPECT_EQ(image.pixel(image.width() - ox, y), kBlack) << "the right shadow, " << y;
        EXPECT_EQ(image.pixel(image.width() - 1, y), kGrey) << y;
    }
    // No page band, no grid, no label between them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = ox; x < image.width() - ox; ++x)
            ASSERT_EQ(image.pixel(x, y), kWhite) << x << ", " << y;
}

TEST_F(SheetView, AWiderWindowCentresTheSheetWithGreyBandsAndARightShadow)
{
    AppHarness app(QSize(1300, 900));
    app.OpenDocument(Design(12));
    CTavolinView* pView = app.ActiveView();
    const QImage image = app.RenderView();
    const int nPage = AppHarness::UnitsToPixels(21005, false); // 794 pixels
    const int ox = (image.width() - nPage) / 2;
    EXPECT_EQ(pView->GetPageOrigin().x, ox);
    EXPECT_FALSE(pView->horizontalScrollBar()->isVisible());
    const int y = 20; // within the top margin
    EXPECT_EQ(image.pixel(ox - 1, y), kGrey);
    EXPECT_EQ(image.pixel(ox, y), kWhite);
    // The right band begins at client width - ox; its first 150 units (about 6 pixels) are the shadow.
    const int nRight = image.width() - ox;
    EXPECT_EQ(image.pixel(nRight - 1, y), kWhite);
    EXPECT_EQ(image.pixel(nRight, y), kBlack);
    EXPECT_EQ(image.pixel(nRight + 4, y), kBlack);
    EXPECT_EQ(image.pixel(nRight + 8, y), kGrey);
}

TEST_F(SheetView, ANarrowerWindowShowsTheHorizontalScrollBarAndNoBands)
{
    AppHarness app(QSize(600, 700));
    app.OpenDocument(Design(12));
    CTavolinView* pView = app.ActiveView();
    EXPECT_LT(pView->GetPageOrigin().x, 0);
    EXPECT_TRUE(pView->horizontalScrollBar()->isVisible());
    const QImage image = app.RenderView();
    for (int y = 0; y < 50; ++y)
        EXPECT_EQ(image.pixel(0, y), kWhite) << y;
}

TEST_F(SheetView, TheGridsVerticalLinesStepByTheTruncatedZoomedPitch)
{
    for (float z : {1.0f, 1.5f, 0.7f, 3.3f}) {
        AppHarness app(QSize(700, 700));
        CTavolinDoc* pDoc = app.OpenDocument(Design(2));
        pDoc->m_fZoomFactor = z;
        pDoc->UpdateAllViews(nullptr);
        app.Settle();
        const Units& u = kCm;
        const QImage image = app.RenderView();
        // sx = trunc((L / z + S) z), L the centring offset in units; line c at sx + c trunc(Hp z).
        const long long L = PageLeft(app, false);
        const long long sx = (long long)((L / double(z) + u.S) * double(z));
        const long long nStep = (long long)(u.Hp * double(z));
        const long long sy = (long long)(-u.T * double(z));
        for (int c = 0; c <= 2; ++c) {
            const QPoint top = app.ClientPixel(sx + c * nStep, sy, false);
            if (top.x() >= image.width())
                continue;
            // A dotted line: every other pixel down a stretch just below the top of the grid.
            const int nDots = DarkPixels(image, QRect(top.x(), top.y() + 1, 1, 6));
            EXPECT_GE(nDots, 3) << "zoom " << z << " line " << c << " at " << top.x() << "," << top.y();
            EXPECT_EQ(DarkPixels(image, QRect(top.x() + 2, top.y() + 1, 1, 6)), 0) << "zoom " << z << " line " << c;
        }
    }
}

// The pixel columns of the grid's dotted vertical lines along a stretch below its top edge (every other
// pixel dark, unlike the solid shadow).
std::vector<int> GridColumns(const QImage& image, int yTop)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (DarkPixels(image, QRect(x, yTop + 1, 1, 4)) == 2)
            columns.push_back(x);
    return columns;
}

// The sheet drawn in one display unit: its picture and the top of its grid in pixels.
struct UnitDrawing {
    QImage image;
    int yGridTop;
};

UnitDrawing DrawIn(const Units& u, const std::string& strIni)
{
    AppHarness app(QSize(1000, 900), strIni);
    app.OpenDocument(Design(12));
    return {app.RenderView(), app.ClientPixel(0, -u.T, u.bInch).y()};
}

TEST_F(SheetView, TheSameSheetInInchesAndCentimetresLandsOnTheSamePixels)
{
    const UnitDrawing cm = DrawIn(kCm, {});
    const UnitDrawing inch = DrawIn(kIn, kInchIni);
    ASSERT_EQ(cm.image.size(), inch.image.size());
    EXPECT_LE(std::abs(cm.yGridTop - inch.yGridTop), 1);
    const std::vector<int> linesCm = GridColumns(cm.image, cm.yGridTop);
    const std::vector<int> linesIn = GridColumns(inch.image, inch.yGridTop);
    ASSERT_EQ(linesCm.size(), 3u);
    ASSERT_EQ(linesIn.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_LE(std::abs(linesCm[i] - linesIn[i]), 1) << i;
    // The labels' ink begins at the same pixels, cell by cell.
    const int nCellW = AppHarness::UnitsToPixels(kCm.Hp, false);
    const int nCellH = AppHarness::UnitsToPixels(kCm.V, false);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const QRect cell(linesCm[size_t(col)] + 3, cm.yGridTop + row * nCellH + 3, nCellW - 6, nCellH - 6);
            const QRect inkCm = InkBounds(cm.image.copy(cell));
            const QRect inkIn = InkBounds(inch.image.copy(cell));
            ASSERT_FALSE(inkCm.isEmpty());
            EXPECT_LE(std::abs(inkCm.left() - inkIn.left()), 1) << row << ", " << col;
            EXPECT_LE(std::abs(inkCm.top() - inkIn.top()), 1) << row << ", " << col;
        }
}

TEST_F(SheetView, OnEveryGappedStockOfTheCatalogueEveryLabelsInkLiesInsideItsLabel)
{
    CPaperDatabase database;
    std::map<int, std::string> stocks;
    database.LoadLabelNames(stocks, "", -1);
    int nGapped = 0;
    for (const auto& [nID, strName] : stocks) {
        CLabelStock stock;
        ASSERT_TRUE(database.GetLabel(&stock, nID));
        if (stock.nHorPitch <= stock.nLabelWidth && stock.nVerPitch <= stock.nLabelHeight)
            continue;
        ++nGapped;
        const int nCells = stock.nAcrossNum * stock.nDownNum;
        // The same sheet twice: with its labels, and with labels that draw nothing. What differs is ink.
        CLabelSettings design = Design(nCells);
        design.nPaperID = nID;
        std::vector<QRect> labels;
        QImage a;
        {
            AppHarness app(QSize(1000, 1300));
            app.OpenDocument(design);
            a = app.RenderView();
            const long long x0 = PageLeft(app, false) + stock.GetSideMargin(FALSE);
            for (int i = 0; i < nCells; ++i) {
                const long long x = x0 + stock.GetHorPitch(FALSE) * (i % stock.nAcrossNum);
                const long long y = -stock.GetTopMargin(FALSE) - stock.GetVerPitch(FALSE) * (i / stock.nAcrossNum);
                const QPoint tl = app.ClientPixel(x, y, false);
                const QPoint br =
                    app.ClientPixel(x + stock.GetLabelWidth(FALSE), y - stock.GetLabelHeight(FALSE), false);
                labels.push_back(QRect(tl, br).adjusted(-1, -1, 1, 1));
            }
        }
        design.strMsgValue.clear();
        QImage b;
        {
            AppHarness app(QSize(1000, 1300));
            app.OpenDocument(design);
            b = app.RenderView();
        }
        ASSERT_EQ(a.size(), b.size());
        int nInk = 0;
        int nOutside = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                ++nInk;
                bool bInside = false;
                for (const QRect& label : labels)
                    bInside = bInside || label.contains(x, y);
                nOutside += bInside ? 0 : 1;
            }
        EXPECT_GT(nInk, 1000) << strName;
        EXPECT_EQ(nOutside, 0) << strName << ": ink on the backing between labels";
    }
    EXPECT_GE(nGapped, 10);
}

struct DecodeCase {
    int eSymbo;
    const char* pszValue;
    const char* pszPrefix; // the value of label i is the prefix followed by i in four digits (from 1)
    ZXing::BarcodeFormat format;
};

TEST_F(SheetView, EveryLabelOnTheScreenAtTwoHundredPercentDecodes)
{
    const DecodeCase cases[] = {
        {SYM_PDF417, "PDF0001", "PDF", ZXing::BarcodeFormat::PDF417},
        {SYM_CODE128B, "CODE0001", "CODE", ZXing::BarcodeFormat::Code128},
    };
    for (const DecodeCase& c : cases) {
        AppHarness app(QSize(1600, 1200));
        CTavolinDoc* pDoc = app.OpenDocument(Design(12, c.eSymbo, c.pszValue, 1)); // the catalogue's stock 381
        pDoc->m_fZoomFactor = 2.0f;
        pDoc->UpdateAllViews(nullptr);
        app.Settle();
        CTavolinView* pView = app.ActiveView();
        const QImage window = app.RenderWindow();
        const QPoint viewAt = pView->viewport()->mapTo(&app.Frame(), QPoint(0, 0));
        const QRect client(viewAt, pView->viewport()->size());
        const Units& u = kCm;
        int nRead = 0;
        for (int i = 0; i < 12; ++i) {
            const long long x = X0(0, 2.0, u) + u.Hp * (i % 2);
            const long long y = -u.T - u.V * (i / 2);
            const QRect cell = QRect(app.ClientPixel(2 * x, 2 * y, false), app.ClientPixel(2 * (x + u.Hp), 2 * (y - u.V), false))
                                   .translated(viewAt);
            if (!client.contains(cell))
                continue;
            const Decoded d = DecodeImage(window.copy(cell), c.format);
            const std::string strNumber = std::to_string(i + 1);
            const std::string expected = c.pszPrefix + std::string(4 - strNumber.size(), '0') + strNumber;
            EXPECT_TRUE(d.ok) << "label " << i + 1;
            EXPECT_EQ(d.bytes, expected) << "label " << i + 1;
            ++nRead;
        }
        EXPECT_GE(nRead, 4);
    }
}

} // namespace

namespace {

// A4 with one label a page.
CLabelStock OneLabelAPage()
{
    CLabelStock stock;
    stock.nAcrossNum = 1;
    stock.nDownNum = 1;
    return stock;
}

TEST(SheetViewLimits, TheHeightOfAVeryLongSheetIsHeldToWhatAScrollBarTakes)
{
    AppHarness app(QSize(700, 700));
    CTavolinDoc* pDoc = app.OpenDocument(Design(kMaxLabels), OneLabelAPage());
    CTavolinView* pView = app.ActiveView();
    ASSERT_EQ(pDoc->m_BarCodeList.size(), size_t(kMaxLabels));
    // trunc(29692 x 1) x 100 000 = 2 969 200 000 units: more than an int holds.
    EXPECT_EQ(pView->m_sizeTotal, CSize(21005, INT_MAX));
    const QScrollBar* pBar = pView->verticalScrollBar();
    EXPECT_GT(pBar->maximum(), 80000000);
    // The far end paints: the last page the range reaches, its shadows and its label.
    pView->SetScrollPos(SB_VERT, pBar->maximum());
    EXPECT_LT(pView->GetScrollPosition().y, -2000000000);
    const QImage image = app.RenderView();
    EXPECT_FALSE(image.isNull());

    // At 50 % the same sheet fits: trunc(29692 x 0.5) x 100 000.
    pDoc->m_fZoomFactor = 0.5f;
    pDoc->UpdateAllViews(nullptr);
    EXPECT_EQ(pView->m_sizeTotal.cy, 14846 * 100000);
}

TEST(SheetViewLimits, APageOfNoSizeDrawsNoPage)
{
    AppHarness app(QSize(700, 700));
    CLabelStock stock;
    stock.nPageSize = 0; // a paper number without a size
    app.OpenDocument(Design(12), stock);
    CTavolinView* pView = app.ActiveView();
    EXPECT_EQ(pView->m_sizeTotal, CSize(0, 0));
    const QImage image = app.RenderView();
    // The window is all side band (no shadow, no gap band), with the labels on it at the top.
    const int ox = pView->GetPageOrigin().x;
    EXPECT_EQ(ox, image.width() / 2);
    // Above the labels (the top margin is 62 pixels).
    for (int y = 0; y < 55; y += 5)
        for (int x : {0, ox - 1, image.width() - ox, image.width() - 1})
            EXPECT_EQ(image.pixel(x, y), kGrey) << x << ", " << y;
    const long long L = (2LL * ox * 2540 + 96) / (2 * 96);
    EXPECT_GT(DarkPixels(image, CellInterior(app, L + kCm.S, -kCm.T, kCm.Hp, kCm.V, 1.0, false)), 2000);
}

} // namespace
