// Printing the sheet on a real print queue: the program in a real main frame prints through the tests' own
// CUPS server to a PDF file, read back with pdftoppm at the printer's 300 dpi. Where each label must land
// is worked out here from the stock's lengths in inches, measured from the paper's corner:
//
//   across, the side margin plus the horizontal adjustment plus the column's pitches, and down the top
//   margin plus the vertical adjustment plus the row's pitches, whatever margins the printer cannot print.
//   Each label is as large as the stock's label, on a stock with gaps between its labels.

#include "barcode/barcode.h"
#include "framework/previewview.h"
#include "framework/printsetupform.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "store/labelstock.h"
#include "store/paperdatabase.h"
#include "support/appharness.h"
#include "support/cupsserver.h"
#include "support/decode.h"
#include "support/inkregions.h"
#include "support/whenmodal.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kDpi = 300;
// 0.01 inch at 300 dpi.
constexpr int kTolerance = 3;
// Any ink at all, even a thin grey grid line.
constexpr int kAnyInk = 220;

// Letter, 2 across and 4 down: labels of 3.5 x 1.7 inches on pitches of 3.75 x 1.9, so 0.25 inch between
// columns and 0.2 inch between rows.
CLabelStock GappedLetterStock()
{
    CLabelStock stock;
    stock.strLabelName = "Gapped 8";
    stock.nPageSize = 1; // DMPAPER_LETTER
    stock.nSideMargin = 0.5;
    stock.nTopMargin = 0.5;
    stock.nHorPitch = 3.75;
    stock.nVerPitch = 1.9;
    stock.nLabelWidth = 3.5;
    stock.nLabelHeight = 1.7;
    stock.nAcrossNum = 2;
    stock.nDownNum = 4;
    return stock;
}

CLabelSettings Design(int nQuantity, int eSymbo = SYM_PDF417, const std::string& strValue = "A1001")
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    s.eSymbo = eSymbo;
    s.strMsgValue = strValue;
    s.nBarCodeInc = 1;
    // Left-aligned: the ink starts at a known place inside the label.
    s.eAlign = 0;
    return s;
}

std::string Ini(bool bInch, bool bGrid, const char* pszAdjust)
{
    return std::string("[Options]\r\nUserInch=") + (bInch ? "1" : "0") + "\r\nPrintGrid=" + (bGrid ? "1" : "0") +
           "\r\nAdjust_x=" + pszAdjust + "\r\nAdjust_y=" + pszAdjust + "\r\n";
}

// The display unit's lengths, as the stock's getters define them: inches times 1000, or times 2.54 x 1000,
// truncated.
int Units(double dInches, bool bInch) { return int(bInch ? dInches * 1000 : dInches * 2.54 * 1000); }
double UnitsToInches(double dUnits, bool bInch) { return bInch ? dUnits / 1000 : dUnits / 2540; }

// Where label j of a page lies on the printed sheet, in pixels at kDpi; ax and ay in the display unit.
QRect ExpectedLabel(const CLabelStock& stock, int j, bool bInch, int ax, int ay)
{
    const int col = j % stock.nAcrossNum;
    const int row = j / stock.nAcrossNum;
    const double x = Units(stock.nSideMargin, bInch) + ax + (double)col * Units(stock.nHorPitch, bInch);
    const double y = Units(stock.nTopMargin, bInch) + ay + (double)row * Units(stock.nVerPitch, bInch);
    const double left = UnitsToInches(x, bInch) * kDpi;
    const double top = UnitsToInches(y, bInch) * kDpi;
    const double w = UnitsToInches(Units(stock.nLabelWidth, bInch), bInch) * kDpi;
    const double h = UnitsToInches(Units(stock.nLabelHeight, bInch), bInch) * kDpi;
    return QRect(int(std::lround(left)), int(std::lround(top)), int(std::lround(w)), int(std::lround(h)));
}

class SheetPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_CUPS(server);
        m_strQueue = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                         .remove(u'/');
        ASSERT_TRUE(server.AddQueue(m_strQueue, {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")}))
            << server.Failure().toStdString();
    }

    // The program with this settings file and the queue as the application's printer, showing a document.
    std::unique_ptr<AppHarness> Start(const std::string& strIni, const CLabelSettings& design,
                                      const CLabelStock& stock = GappedLetterStock(), const QString& strQueue = QString())
    {
        auto pApp = std::make_unique<AppHarness>(QSize(1000, 800), strIni);
        HDEVNAMES hNames;
        HDEVMODE hMode;
        EXPECT_TRUE(GetPrinterDevice((strQueue.isEmpty() ? m_strQueue : strQueue).toStdString(), &hNames, &hMode));
        pApp->App().SelectPrinter(hNames, hMode);
        EXPECT_TRUE(pApp->OpenDocument(design, stock));
        return pApp;
    }

    // File > Print, the print dialog's Print button, and the pages that came out of the queue.
    std::vector<QImage> PrintThroughTheDialog(AppHarness& app, const QString& strQueue = QString())
    {
        const QString strName = strQueue.isEmpty() ? m_strQueue : strQueue;
        WhenModal<QPrintDialog>([](QPrintDialog* pDialog) { QTest::keyClick(pDialog, Qt::Key_Return); });
        EXPECT_TRUE(app.Frame().OnCommand(ID_FILE_PRINT));
        EXPECT_TRUE(server.WaitUntilIdle(strName));
        return RasterisePdf(server.OutputFile(strName), kDpi);
    }

    CupsServer& server = CupsServer::Shared();
    QString m_strQueue;
};

// Every pixel with ink outside the labels' rectangles (grown by the tolerance), and the labels without ink.
struct InkCheck {
    int nOutside = 0;
    QRect outsideBounds;
    std::vector<int> emptyLabels;
};

InkCheck CheckInk(const QImage& page, const std::vector<QRect>& labels, int nThreshold = kAnyInk)
{
    InkCheck check;
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] >= nThreshold)
                continue;
            bool bInside = false;
            for (const QRect& label : labels)
                bInside = bInside || label.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(x, y);
            if (!bInside) {
                ++check.nOutside;
                check.outsideBounds |= QRect(x, y, 1, 1);
            }
        }
    }
    for (size_t i = 0; i < labels.size(); ++i)
        if (InkBoundsIn(grey, labels[i]).isNull())
            check.emptyLabels.push_back(int(i));
    return check;
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST_F(SheetPrint, AThreePageSheetPrintsEachPagesLabelsInsideTheirLabelsWithoutTheGrid)
{
    const CLabelStock stock = GappedLetterStock();
    auto pApp = Start(Ini(true, false, ""), Design(24), stock);
    CTavolinDoc* pDoc = pApp->ActiveDocument();
    ASSERT_EQ(pDoc->m_BarCodeList.size(), 24u);
    const std::vector<QImage> pages = PrintThroughTheDialog(*pApp);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pApp->Boxes().empty());

    std::vector<QRect> labels;
    for (int j = 0; j < 8; ++j)
        labels.push_back(ExpectedLabel(stock, j, true, 0, 0));
    for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(pages[size_t(p)].size(), QSize(2550, 3300));
        // No ink between the labels: neither a label running over its edge nor a grid line.
        const InkCheck check = CheckInk(pages[size_t(p)], labels);
        EXPECT_EQ(check.nOutside, 0) << "page " << p + 1 << ": ink outside the labels in " << Describe(check.outsideBounds);
        EXPECT_TRUE(check.emptyLabels.empty()) << "page " << p + 1;
        // Left-aligned, the bars and texts start a fortieth of the label's width inside it.
        for (int j = 0; j < 8; ++j) {
            const QRect ink = InkBoundsIn(pages[size_t(p)], labels[size_t(j)].adjusted(-20, -20, 20, 20));
            const int nMargin = int(std::lround(UnitsToInches(Units(stock.nLabelWidth, true) / 40, true) * kDpi));
            EXPECT_LE(std::abs(ink.left() - (labels[size_t(j)].left() + nMargin)), 1) << "page " << p + 1 << " label " << j << " ink " << Describe(ink) << " label " << Describe(labels[size_t(j)]);
        }
    }
    // Page 3 carries the third page's labels, 17 to 24, each readable.
    for (int j = 0; j < 8; ++j) {
        const QImage cell = pages[2].copy(labels[size_t(j)].adjusted(-30, -30, 30, 30));
        const Decoded d = DecodeImage(cell, ZXing::BarcodeFormat::PDF417);
        EXPECT_TRUE(d.ok) << "label " << 17 + j;
        EXPECT_EQ(d.bytes, pDoc->m_BarCodeList[size_t(16 + j)]->strMsg) << "label " << 17 + j;
    }
    // And page 1 the first labels.
    const Decoded first = DecodeImage(pages[0].copy(labels[0].adjusted(-30, -30, 30, 30)), ZXing::BarcodeFormat::PDF417);
    EXPECT_EQ(first.bytes, "A1001");
}

TEST_F(SheetPrint, PrintGridPrintsTheGridOfEveryPage)
{
    const CLabelStock stock = GappedLetterStock();
    auto pApp = Start(Ini(true, true, ""), Design(16), stock);
    const std::vector<QImage> pages = PrintThroughTheDialog(*pApp);
    ASSERT_EQ(pages.size(), 2u);
    // The grid's lines lie on the pitches from the first label's corner: a + 1 columns and d + 1 rows.
    const QRect first = ExpectedLabel(stock, 0, true, 0, 0);
    const double dPitchX = 3.75 * kDpi;
    const double dPitchY = 1.9 * kDpi;
    const int nBottom = int(std::lround(first.top() + 4 * dPitchY));
    const int nRight = int(std::lround(first.left() + 2 * dPitchX));
    for (const QImage& page : pages) {
        const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
        auto nearLine = [&](int x, int y) {
            for (int c = 0; c <= 2; ++c)
                if (std::abs(x - int(std::lround(first.left() + c * dPitchX))) <= kTolerance && y >= first.top() - kTolerance &&
                    y <= nBottom + kTolerance)
                    return true;
            for (int r = 0; r <= 4; ++r)
                if (std::abs(y - int(std::lround(first.top() + r * dPitchY))) <= kTolerance && x >= first.left() - kTolerance &&
                    x <= nRight + kTolerance)
                    return true;
            return false;
        };
        std::vector<QRect> labels;
        for (int j = 0; j < 8; ++j)
            labels.push_back(ExpectedLabel(stock, j, true, 0, 0));
        int nOffGrid = 0;
        int nOnRightLine = 0;
        int nOnBottomLine = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                if (grey.constScanLine(y)[x] >= kAnyInk)
                    continue;
                bool bInLabel = false;
                for (const QRect& label : labels)
                    bInLabel = bInLabel || label.contains(x, y);
                if (!bInLabel && !nearLine(x, y))
                    ++nOffGrid;
                nOnRightLine += std::abs(x - nRight) <= 1 ? 1 : 0;
                nOnBottomLine += std::abs(y - nBottom) <= 1 ? 1 : 0;
            }
        EXPECT_EQ(nOffGrid, 0);
        // A dotted line has ink along most of its length: the last column line in the gap at the right and
        // the bottom row line below the last row, both outside every label.
        EXPECT_GT(nOnRightLine, int(4 * dPitchY / 4));
        EXPECT_GT(nOnBottomLine, int(2 * dPitchX / 4));
    }
}

struct AdjustCase {
    bool bInch;
    const char* pszAdjust;
    double dMoveInches; // 0.1 inch, or 0.1 cm
};

void PrintTo(const AdjustCase& c, std::ostream* os) { *os << (c.bInch ? "inches " : "centimetres ") << c.pszAdjust; }

class SheetPrintAdjust : public SheetPrint, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(SheetPrintAdjust, TheAdjustmentMovesThePrintRightAndDown)
{
    const AdjustCase& c = GetParam();
    const CLabelStock stock = GappedLetterStock();
    std::vector<QImage> plain;
    {
        auto pApp = Start(Ini(c.bInch, false, ""), Design(8), stock);
        plain = PrintThroughTheDialog(*pApp);
    }
    std::vector<QImage> moved;
    {
        auto pApp = Start(Ini(c.bInch, false, c.pszAdjust), Design(8), stock);
        moved = PrintThroughTheDialog(*pApp);
    }
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(moved.size(), 1u);
    const int nAdjust = 100; // 0.1 inch in thousandths, or 0.1 cm in hundredths of a millimetre
    const double dMove = c.dMoveInches * kDpi;
    std::vector<QRect> labels;
    for (int j = 0; j < 8; ++j) {
        const QRect unmoved = ExpectedLabel(stock, j, c.bInch, 0, 0);
        const QRect expected = ExpectedLabel(stock, j, c.bInch, nAdjust, nAdjust);
        labels.push_back(expected);
        const QRect before = InkBoundsIn(plain[0], unmoved.adjusted(-20, -20, 20, 20));
        const QRect after = InkBoundsIn(moved[0], expected.adjusted(-20, -20, 20, 20));
        ASSERT_FALSE(before.isNull());
        ASSERT_FALSE(after.isNull());
        EXPECT_NEAR(after.left() - before.left(), dMove, 1.0) << "label " << j;
        EXPECT_NEAR(after.top() - before.top(), dMove, 1.0) << "label " << j;
        EXPECT_LE(std::abs(after.width() - before.width()), 1) << "label " << j;
        EXPECT_LE(std::abs(after.height() - before.height()), 1) << "label " << j;
    }
    const InkCheck check = CheckInk(moved[0], labels);
    EXPECT_EQ(check.nOutside, 0) << Describe(check.outsideBounds);
}

INSTANTIATE_TEST_SUITE_P(Units, SheetPrintAdjust,
                         ::testing::Values(AdjustCase{true, "0.1", 0.1}, AdjustCase{false, "0.1", 0.1 / 2.54}),
                         [](const ::testing::TestParamInfo<AdjustCase>& info) {
                             return std::string(info.param.bInch ? "Inches" : "Centimetres");
                         });

// Labels of bars only: the preview takes its font sizes from the screen, so its texts may differ.
CLabelSettings BarsOnlyDesign(int nQuantity)
{
    CLabelSettings s = Design(nQuantity);
    s.bShowMsg = FALSE;
    s.strUserField1.clear();
    s.strUserField2.clear();
    return s;
}

TEST_F(SheetPrint, PageTwoOfThePreviewIsPageTwoPrintedPixelForPixel)
{
    auto pApp = Start(Ini(true, false, "0.05"), BarsOnlyDesign(24));
    CTavolinDoc* pDoc = pApp->ActiveDocument();
    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT_DIRECT));
    ASSERT_TRUE(server.WaitUntilIdle(m_strQueue));
    const std::vector<QImage> printed = RasterisePdf(server.OutputFile(m_strQueue), kDpi);
    ASSERT_EQ(printed.size(), 3u);

    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT_PREVIEW));
    CPreviewView* pPreview = pApp->Frame().findChild<CPreviewView*>();
    ASSERT_TRUE(pPreview);
    EXPECT_TRUE(pDoc->m_bVetoClose);
    EXPECT_FALSE(pApp->Frame().AreDialogBarsEnabled());
    QTest::keyClick(pPreview, Qt::Key_PageDown);
    EXPECT_EQ(pPreview->GetCurrentPage(), 2u);
    const QImage shown = pPreview->RenderPage(2, kDpi);
    QRect differ;
    EXPECT_EQ(CountDifferentPixels(shown, printed[1], &differ), 0) << "differs in " << Describe(differ);
    EXPECT_NE(CountDifferentPixels(shown, printed[0]), 0);

    QTest::keyClick(pPreview, Qt::Key_Escape);
    pApp->Settle();
    EXPECT_FALSE(pApp->Frame().findChild<CPreviewView*>());
    EXPECT_TRUE(pApp->Frame().AreDialogBarsEnabled());
    // The print job made nothing else of it.
    EXPECT_EQ(server.Jobs(m_strQueue, QStringLiteral("all")).size(), 1);
}

// Three full pages of one and the same label with its texts: the screen shows only the first page's
// labels, yet the preview's later pages must show the labels as its first page does, texts and all, at the
// scale of the screen that the first page's labels were drawn on.
TEST_F(SheetPrint, ThePreviewDrawsTheLabelsOfPagesNotYetOnScreenWithTheirTexts)
{
    CLabelSettings design = Design(24);
    design.nBarCodeInc = 0;
    design.nUserField2Inc = 0;
    design.strUserField1 = "Quorvane Soft, Inc.";
    design.strUserField2 = "Second line";
    auto pApp = Start(Ini(true, false, "0"), design);
    pApp->RenderView();
    ASSERT_EQ(pApp->ActiveView()->GetScrollPos(SB_VERT), 0);

    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT_PREVIEW));
    CPreviewView* pPreview = pApp->Frame().findChild<CPreviewView*>();
    ASSERT_TRUE(pPreview);
    const QImage first = pPreview->RenderPage(1, 100);
    ASSERT_FALSE(InkBoundsIn(first).isNull());
    for (UINT nPage : {2u, 3u}) {
        QRect differ;
        EXPECT_EQ(CountDifferentPixels(first, pPreview->RenderPage(nPage, 100), &differ), 0)
            << "page " << nPage << " differs in " << Describe(differ);
    }
    QTest::keyClick(pPreview, Qt::Key_Escape);
    pApp->Settle();
}

TEST_F(SheetPrint, PrintSetupChoosesThisViewsPrinterUntilTheDocumentChanges)
{
    const QString strOther = m_strQueue + QStringLiteral("Other");
    ASSERT_TRUE(server.AddQueue(strOther, {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")}));
    auto pApp = Start(Ini(true, false, ""), Design(8));
    CTavolinView* pView = pApp->ActiveView();
    ASSERT_TRUE(pView->m_hDevNames);
    EXPECT_EQ(pView->m_hDevNames->strDevice, m_strQueue.toStdString());

    // Cancelled, nothing changes.
    WhenModal<CPrintSetupForm>([](CPrintSetupForm* pForm) { QTest::keyClick(pForm, Qt::Key_Escape); });
    pApp->Frame().OnCommand(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(pView->m_hDevNames->strDevice, m_strQueue.toStdString());

    WhenModal<CPrintSetupForm>([&](CPrintSetupForm* pForm) {
        auto* pPrinter = qobject_cast<QComboBox*>(AppHarness::FindControl(pForm, IDC_PRINTSETUP_NAME));
        ASSERT_TRUE(pPrinter);
        pPrinter->setFocus();
        while (pPrinter->currentText() != strOther && pPrinter->currentIndex() + 1 < pPrinter->count())
            QTest::keyClick(pPrinter, Qt::Key_Down);
        QTest::keyClick(pForm, Qt::Key_Return);
    });
    pApp->Frame().OnCommand(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(pView->m_hDevNames->strDevice, strOther.toStdString());
    // The application's printer stays.
    EXPECT_EQ(pApp->App().m_hDevNames->strDevice, m_strQueue.toStdString());

    pApp->Frame().OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(server.WaitUntilIdle(strOther));
    EXPECT_EQ(server.Jobs(strOther, QStringLiteral("completed")).size(), 1);
    EXPECT_TRUE(server.Jobs(m_strQueue, QStringLiteral("all")).isEmpty());

    // A rebuild renews the view's copies from the application's printer.
    pApp->ActiveDocument()->CreateBarCodes(FALSE);
    pApp->Settle();
    EXPECT_EQ(pView->m_hDevNames->strDevice, m_strQueue.toStdString());
    pApp->Frame().OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(server.WaitUntilIdle(m_strQueue));
    EXPECT_EQ(server.Jobs(m_strQueue, QStringLiteral("completed")).size(), 1);
}

TEST_F(SheetPrint, ThePagesTypedIntoThePrintDialogAreThePagesPrinted)
{
    const CLabelStock stock = GappedLetterStock();
    auto pApp = Start(Ini(true, false, ""), Design(24), stock);
    CTavolinDoc* pDoc = pApp->ActiveDocument();
    int nMax = 0;
    WhenModal<QPrintDialog>([&](QPrintDialog* pDialog) {
        nMax = pDialog->maxPage();
        for (QPushButton* pButton : pDialog->findChildren<QPushButton*>())
            if (pButton->text().contains(QStringLiteral("Options")))
                QTest::mouseClick(pButton, Qt::LeftButton);
        auto* pRange = pDialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* pFrom = pDialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* pTo = pDialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(pRange && pFrom && pTo);
        EXPECT_TRUE(pRange->isChecked());
        for (QSpinBox* pBox : {pTo, pFrom}) {
            pBox->setFocus();
            pBox->selectAll();
            QTest::keyClicks(pBox, QStringLiteral("2"));
        }
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    pApp->Frame().OnCommand(ID_FILE_PRINT);
    EXPECT_EQ(nMax, 3);
    ASSERT_TRUE(server.WaitUntilIdle(m_strQueue));
    const std::vector<QImage> pages = RasterisePdf(server.OutputFile(m_strQueue), kDpi);
    ASSERT_EQ(pages.size(), 1u);
    const Decoded d =
        DecodeImage(pages[0].copy(ExpectedLabel(stock, 0, true, 0, 0).adjusted(-30, -30, 30, 30)), ZXing::BarcodeFormat::PDF417);
    EXPECT_EQ(d.bytes, pDoc->m_BarCodeList[8]->strMsg);
}

TEST_F(SheetPrint, ACancelledPrintDialogPrintsNothingAndKeepsThePrinter)
{
    auto pApp = Start(Ini(true, false, ""), Design(8));
    WhenModal<QPrintDialog>([](QPrintDialog* pDialog) { QTest::keyClick(pDialog, Qt::Key_Escape); });
    pApp->Frame().OnCommand(ID_FILE_PRINT);
    EXPECT_TRUE(server.Jobs(m_strQueue, QStringLiteral("all")).isEmpty());
    EXPECT_EQ(pApp->ActiveView()->m_hDevNames->strDevice, m_strQueue.toStdString());
}

TEST_F(SheetPrint, ASheetWithoutLabelsSendsNoJob)
{
    auto pApp = Start(Ini(true, false, ""), Design(0));
    pApp->Frame().OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(server.WaitUntilIdle(m_strQueue));
    EXPECT_TRUE(server.Jobs(m_strQueue, QStringLiteral("all")).isEmpty());
    EXPECT_TRUE(pApp->Boxes().empty());
}

// ---------------------------------------------------------------------------------------------------------
// Placement on the paper, whatever the printer's unprintable margins

// A PDF printer whose hard margins are 0.17 inch at the sides and 0.20 inch at the top and bottom, against
// the Generic PDF Printer's 0.25 and 0.50.
constexpr double kNarrowSide = 0.17;
constexpr double kNarrowTopBottom = 0.20;

CLabelStock CatalogueStock(int nID)
{
    CPaperDatabase database;
    CLabelStock stock;
    EXPECT_TRUE(database.GetLabel(&stock, nID)) << "catalogue row " << nID;
    return stock;
}

// The printable area of a page at kDpi: the paper less the printer's hard margins.
QRect PrintableArea(QSize page, double dSide, double dTopBottom)
{
    const int x = int(std::lround(dSide * kDpi));
    const int y = int(std::lround(dTopBottom * kDpi));
    return QRect(x, y, page.width() - 2 * x, page.height() - 2 * y);
}

// A design whose labels draw nothing: what such a sheet prints is its grid.
CLabelSettings EmptyDesign(int nQuantity, int nPaperID)
{
    CLabelSettings s = Design(nQuantity);
    s.strMsgValue.clear();
    s.nPaperID = nPaperID;
    return s;
}

// Where the stock's grid lines lie on the paper, in pixels at kDpi from its corner: the stock's lengths in
// inches, as the catalogue has them.
struct GridLines {
    std::vector<double> x, y;  // the columns' and rows' edges
    double left, top, right, bottom;
};

GridLines GridOf(const CLabelStock& s)
{
    GridLines g;
    for (int c = 0; c <= s.nAcrossNum; ++c)
        g.x.push_back((s.nSideMargin + c * s.nHorPitch) * kDpi);
    for (int r = 0; r <= s.nDownNum; ++r)
        g.y.push_back((s.nTopMargin + r * s.nVerPitch) * kDpi);
    g.left = g.x.front();
    g.right = g.x.back();
    g.top = g.y.front();
    g.bottom = g.y.back();
    return g;
}

// Checks a printed page of an empty sheet: every bit of ink lies within 0.01 inch of a grid line of the
// stock, and every line that lies in the printable area is printed along most of its length there.
void ExpectGridOnTheStock(const QImage& page, const CLabelStock& stock, const QRect& printable, const QString& strQueue)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const GridLines g = GridOf(stock);
    const double t = kTolerance;
    auto onLine = [&](int x, int y) {
        if (y >= g.top - t && y <= g.bottom + t)
            for (double lx : g.x)
                if (std::abs(x - lx) <= t)
                    return true;
        if (x >= g.left - t && x <= g.right + t)
            for (double ly : g.y)
                if (std::abs(y - ly) <= t)
                    return true;
        return false;
    };
    int nOff = 0;
    QRect offBounds;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            if (grey.constScanLine(y)[x] < kAnyInk && !onLine(x, y)) {
                ++nOff;
                offBounds |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(nOff, 0) << strQueue.toStdString() << ": ink off the stock's grid in " << Describe(offBounds);

    // Each line inside the printable area: ink on most of its length there (the pen is dotted).
    const QRect inner = printable.adjusted(kTolerance + 1, kTolerance + 1, -kTolerance - 1, -kTolerance - 1);
    // The pixels of [from, to) along a line at pos (across for a row, down for a column) that have ink within
    // the tolerance of it.
    auto inkAlong = [&](bool bColumn, double pos, int from, int to) {
        int nInk = 0;
        for (int i = from; i < to; ++i)
            for (int k = int(pos - t); k <= int(pos + t); ++k)
                if (grey.constScanLine(bColumn ? i : k)[bColumn ? k : i] < kAnyInk) {
                    ++nInk;
                    break;
                }
        return nInk;
    };
    for (bool bColumn : {true, false}) {
        const int lo = bColumn ? inner.left() : inner.top(), hi = bColumn ? inner.right() : inner.bottom();
        const int from = std::max<int>(int(bColumn ? g.top : g.left), bColumn ? inner.top() : inner.left());
        const int to = std::min<int>(int(bColumn ? g.bottom : g.right), bColumn ? inner.bottom() : inner.right());
        for (double pos : bColumn ? g.x : g.y) {
            if (pos >= lo && pos <= hi) {
                EXPECT_GT(inkAlong(bColumn, pos, from, to), (to - from) / 4)
                    << strQueue.toStdString() << ": the " << (bColumn ? "column" : "row") << " line at " << pos / kDpi << " in";
            }
        }
    }
}

struct PlacementCase {
    int nID;
    const char* pszName;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.pszName; }

// The fixture's Generic PDF queue and a second one with the narrow margins, both with Letter as their paper.
class SheetPrintTwoPrinters : public SheetPrint {
protected:
    void SetUp() override
    {
        SheetPrint::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        m_strNarrow = m_strQueue + QStringLiteral("Narrow");
        const QString strPpd = server.PdfPpdWithMargins(m_strNarrow, kNarrowSide, kNarrowTopBottom);
        ASSERT_FALSE(strPpd.isEmpty()) << server.Failure().toStdString();
        ASSERT_TRUE(server.AddQueue(m_strNarrow, {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")},
                                    strPpd))
            << server.Failure().toStdString();
    }
    // The pages of the design printed through File > Print on the queue; the warnings about labels in the
    // unprintable edges are answered with OK.
    std::vector<QImage> PrintOn(const QString& strQueue, const CLabelSettings& design, const CLabelStock& stock,
                                const std::string& strIni)
    {
        auto pApp = Start(strIni, design, stock, strQueue);
        return PrintThroughTheDialog(*pApp, strQueue);
    }
    QString m_strNarrow;
};

class SheetPrintPlacement : public SheetPrintTwoPrinters, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SheetPrintPlacement, TheSheetLandsOnTheStocksGeometryOnPrintersOfDifferentMargins)
{
    const CLabelStock stock = CatalogueStock(GetParam().nID);
    const int nCells = stock.nAcrossNum * stock.nDownNum;
    const struct { QString strQueue; double dSide, dTopBottom; } queues[] = {
        {m_strQueue, 18.0 / 72, 36.0 / 72}, {m_strNarrow, kNarrowSide, kNarrowTopBottom}};

    // The grid alone, printed on both printers, lies where the catalogue puts the stock's lines.
    for (const auto& q : queues) {
        const std::vector<QImage> pages = PrintOn(q.strQueue, EmptyDesign(nCells, GetParam().nID), stock, Ini(true, true, ""));
        ASSERT_EQ(pages.size(), 1u) << q.strQueue.toStdString();
        ExpectGridOnTheStock(pages[0], stock, PrintableArea(pages[0].size(), q.dSide, q.dTopBottom), q.strQueue);
    }

    // The labels: on both printers each label's ink lies inside its label, at the same place.
    CLabelSettings design = Design(nCells);
    design.nPaperID = GetParam().nID;
    std::vector<QImage> printed;
    for (const auto& q : queues) {
        const std::vector<QImage> pages = PrintOn(q.strQueue, design, stock, Ini(true, false, ""));
        ASSERT_EQ(pages.size(), 1u) << q.strQueue.toStdString();
        printed.push_back(pages[0]);
    }
    std::vector<QRect> labels;
    for (int j = 0; j < nCells; ++j)
        labels.push_back(ExpectedLabel(stock, j, true, 0, 0));
    for (size_t q = 0; q < 2; ++q) {
        const InkCheck check = CheckInk(printed[q], labels);
        EXPECT_EQ(check.nOutside, 0) << queues[q].strQueue.toStdString() << ": ink outside the labels in "
                                     << Describe(check.outsideBounds);
    }
    // Where both printers print the whole label, its ink is the same on both.
    const QRect both = PrintableArea(printed[0].size(), 18.0 / 72, 36.0 / 72);
    int nCompared = 0;
    for (int j = 0; j < nCells; ++j) {
        if (!both.contains(labels[size_t(j)]))
            continue;
        const QRect a = InkBoundsIn(printed[0], labels[size_t(j)]), b = InkBoundsIn(printed[1], labels[size_t(j)]);
        ASSERT_FALSE(a.isNull()) << "label " << j;
        EXPECT_LE(std::abs(a.left() - b.left()), 1) << "label " << j << ": " << Describe(a) << " against " << Describe(b);
        EXPECT_LE(std::abs(a.top() - b.top()), 1) << "label " << j << ": " << Describe(a) << " against " << Describe(b);
        EXPECT_LE(std::abs(a.right() - b.right()), 1) << "label " << j;
        EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1) << "label " << j;
        ++nCompared;
    }
    EXPECT_GT(nCompared, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SheetPrintPlacement,
                         ::testing::Values(PlacementCase{1, "Letter3AcrossGapped"}, PlacementCase{11, "Letter2AcrossGapless"},
                                           PlacementCase{40, "A45AcrossGapped"}, PlacementCase{19, "A43AcrossGapless"}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.pszName); });

// The catalogue's stocks with gaps between their labels (a pitch longer than the label), as data/labelstocks.csv
// has them.
constexpr int kGappedStocks[] = {1, 2, 3, 4, 5, 9, 10, 13, 14, 15, 16, 17, 18, 27, 28, 29, 30, 40};

TEST(SheetPrintCatalogue, TheGappedStocksAreTheseRows)
{
    CPaperDatabase database;
    std::map<int, std::string> stocks;
    database.LoadLabelNames(stocks, "", -1);
    std::vector<int> gapped;
    for (const auto& [nID, strName] : stocks) {
        CLabelStock stock;
        ASSERT_TRUE(database.GetLabel(&stock, nID));
        if (stock.nHorPitch > stock.nLabelWidth || stock.nVerPitch > stock.nLabelHeight)
            gapped.push_back(nID);
    }
    EXPECT_EQ(gapped, std::vector<int>(std::begin(kGappedStocks), std::end(kGappedStocks)));
}

class SheetPrintGapped : public SheetPrintTwoPrinters, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SheetPrintGapped, TwoPagesPrintEveryLabelInsideItsLabelAndEachReadsItsNumber)
{
    const int nID = GetParam().nID;
    const CLabelStock stock = CatalogueStock(nID);
    const int nCells = stock.nAcrossNum * stock.nDownNum;
    CLabelSettings design = Design(2 * nCells);
    design.nPaperID = nID;
    const std::vector<QImage> pages = PrintOn(m_strNarrow, design, stock, Ini(true, false, ""));
    ASSERT_EQ(pages.size(), 2u);
    std::vector<QRect> labels;
    for (int j = 0; j < nCells; ++j)
        labels.push_back(ExpectedLabel(stock, j, true, 0, 0));
    for (int p = 0; p < 2; ++p) {
        const InkCheck check = CheckInk(pages[size_t(p)], labels);
        EXPECT_EQ(check.nOutside, 0) << "page " << p + 1 << ": ink outside the labels in " << Describe(check.outsideBounds);
        for (int j = 0; j < nCells; ++j) {
            const int k = p * nCells + j;
            const QImage cell = pages[size_t(p)].copy(labels[size_t(j)].adjusted(-10, -10, 10, 10));
            const Decoded d = DecodeImage(cell, ZXing::BarcodeFormat::PDF417);
            EXPECT_EQ(d.bytes, "A" + std::to_string(1001 + k)) << "page " << p + 1 << " label " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SheetPrintGapped, ::testing::ValuesIn([] {
                             std::vector<PlacementCase> cases;
                             for (int nID : kGappedStocks)
                                 cases.push_back({nID, ""});
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return "Row" + std::to_string(info.param.nID);
                         });

// ---------------------------------------------------------------------------------------------------------
// The paper of a print

// A page of A4 at kDpi: 595 x 842 points, 2479.2 x 3508.3 pixels, as a rasteriser rounds them.
bool IsA4(QSize page) { return std::abs(page.width() - 2479) <= 1 && std::abs(page.height() - 3508) <= 1; }
const QSize kLetterPixels(2550, 3300);

std::string Describe(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The size of the first page that Print Preview shows, at kDpi; the preview is closed again with Escape.
QSize PreviewedPage(AppHarness& app)
{
    if (!app.Frame().OnCommand(ID_FILE_PRINT_PREVIEW))
        return QSize();
    CPreviewView* pPreview = app.Frame().findChild<CPreviewView*>();
    if (pPreview == nullptr)
        return QSize();
    const QSize page = pPreview->RenderPage(1, kDpi).size();
    QTest::keyClick(pPreview, Qt::Key_Escape);
    app.Settle();
    return page;
}

// The print dialog's Properties page, with the paper shown there, left with OK (choosing strChoose) or Cancel.
void OpenPropertiesOf(QPrintDialog* pDialog, QString* pstrShown, const QString& strChoose = QString())
{
    auto* pProperties = pDialog->findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_TRUE(pProperties);
    WhenModal<QDialog>([=](QDialog* pPage) {
        auto* pSize = pPage->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        ASSERT_TRUE(pSize);
        *pstrShown = pSize->currentText();
        if (strChoose.isEmpty()) {
            QTest::keyClick(pPage, Qt::Key_Escape);
            return;
        }
        pSize->setFocus();
        QTest::keyClick(pSize, Qt::Key_Home);
        while (pSize->currentText() != strChoose && pSize->currentIndex() + 1 < pSize->count())
            QTest::keyClick(pSize, Qt::Key_Down);
        for (QPushButton* pButton : pPage->findChildren<QPushButton*>())
            if (pButton->text().remove(u'&') == QStringLiteral("OK"))
                QTest::mouseClick(pButton, Qt::LeftButton);
    });
    QTest::mouseClick(pProperties, Qt::LeftButton);
}

// The 65-up A4 stock of the catalogue, 5 x 13 labels of 1.5 x 0.8346 in, printed on a queue whose own paper is
// Letter: the preview, the print dialog's Properties and the paper all have A4, and the thirteenth row, 11.27
// inches down the page, is printed and reads. A paper the user chooses in the Properties with OK stands.
TEST_F(SheetPrintTwoPrinters, AnA4StockPrintsOnA4PaperOnALetterPrinterAsThePreviewShowsIt)
{
    const CLabelStock stock = CatalogueStock(40);
    CLabelSettings design = Design(65);
    design.nPaperID = 40;
    auto pApp = Start(Ini(true, false, ""), design, stock, m_strNarrow);

    const QSize preview = PreviewedPage(*pApp);
    EXPECT_TRUE(IsA4(preview)) << Describe(preview);

    QString strShown;
    WhenModal<QPrintDialog>([&](QPrintDialog* pDialog) {
        OpenPropertiesOf(pDialog, &strShown);
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT));
    ASSERT_TRUE(server.WaitUntilIdle(m_strNarrow));
    std::vector<QImage> pages = RasterisePdf(server.OutputFile(m_strNarrow), kDpi);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(strShown, QStringLiteral("A4"));
    EXPECT_TRUE(IsA4(pages[0].size())) << Describe(pages[0].size());
    for (int j = 60; j < 65; ++j) {
        const Decoded d = DecodeImage(pages[0].copy(ExpectedLabel(stock, j, true, 0, 0).adjusted(-10, -10, 10, 10)),
                                      ZXing::BarcodeFormat::PDF417);
        EXPECT_EQ(d.bytes, "A" + std::to_string(1001 + j)) << "label " << j + 1;
    }

    WhenModal<QPrintDialog>([&](QPrintDialog* pDialog) {
        OpenPropertiesOf(pDialog, &strShown, QStringLiteral("Letter"));
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT));
    ASSERT_TRUE(server.WaitUntilIdle(m_strNarrow));
    pages = RasterisePdf(server.OutputFile(m_strNarrow), kDpi);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].size(), kLetterPixels);
}

// A4 chosen in Print Setup for a Letter stock stands for File > Print, as the preview shows it.
TEST_F(SheetPrint, ThePaperChosenInPrintSetupIsThePaperPrintedAndPreviewed)
{
    auto pApp = Start(Ini(true, false, ""), Design(8));
    WhenModal<CPrintSetupForm>([&](CPrintSetupForm* pForm) {
        auto* pPaper = qobject_cast<QComboBox*>(AppHarness::FindControl(pForm, IDC_PRINTSETUP_PAPER));
        ASSERT_TRUE(pPaper);
        pPaper->setFocus();
        QTest::keyClick(pPaper, Qt::Key_Home);
        while (pPaper->currentText() != QStringLiteral("A4") && pPaper->currentIndex() + 1 < pPaper->count())
            QTest::keyClick(pPaper, Qt::Key_Down);
        EXPECT_EQ(pPaper->currentText(), QStringLiteral("A4"));
        QTest::keyClick(pForm, Qt::Key_Return);
    });
    pApp->Frame().OnCommand(ID_FILE_PRINT_SETUP);

    const QSize preview = PreviewedPage(*pApp);
    EXPECT_TRUE(IsA4(preview)) << Describe(preview);

    const std::vector<QImage> pages = PrintThroughTheDialog(*pApp);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(IsA4(pages[0].size())) << Describe(pages[0].size());
}

// ---------------------------------------------------------------------------------------------------------
// Labels the printer cannot print whole

// Letter, one label across and three down, the first 0.3 inch from the top: above the Generic PDF
// Printer's printable area, which begins 0.5 inch down.
CLabelStock TopEdgeStock()
{
    CLabelStock stock = GappedLetterStock();
    stock.nTopMargin = 0.3;
    stock.nSideMargin = 1.0;
    stock.nAcrossNum = 1;
    stock.nDownNum = 3;
    return stock;
}

TEST_F(SheetPrint, ALabelInTheUnprintableEdgeIsSaidOnceAndCancelPrintsNothing)
{
    auto pApp = Start(Ini(true, false, ""), Design(3), TopEdgeStock());
    pApp->answer = IDCANCEL;
    WhenModal<QPrintDialog>([](QPrintDialog* pDialog) { QTest::keyClick(pDialog, Qt::Key_Return); });
    pApp->Frame().OnCommand(ID_FILE_PRINT);
    ASSERT_EQ(pApp->Boxes().size(), 1u);
    EXPECT_EQ(pApp->Boxes()[0].strText, "1 label lies partly outside the area that the printer \"" + m_strQueue.toStdString() +
                                            "\" can print, at the top edge of the paper: part of it will not be "
                                            "printed.\n\nPrint anyway?");
    EXPECT_EQ(pApp->Boxes()[0].nType & 0xF, UINT(MB_OKCANCEL));
    EXPECT_TRUE(server.WaitUntilIdle(m_strQueue));
    EXPECT_TRUE(server.Jobs(m_strQueue, QStringLiteral("all")).isEmpty());

    // OK prints the sheet as it is, after the one message.
    pApp->answer = IDOK;
    const std::vector<QImage> pages = PrintThroughTheDialog(*pApp);
    EXPECT_EQ(pApp->Boxes().size(), 2u);
    EXPECT_EQ(pages.size(), 1u);
}

// Turned a quarter, a label stands upright inside its own label: on a 2-across stock without gaps no ink
// reaches the label beside it or above and below it, on the screen and on paper, and the symbol reads.
struct TurnCase {
    int nCol, nRow;
};

// The page's left edge in thousandths of an inch: the centring offset in pixels, converted back.
long long PageLeftUnits(const AppHarness& app)
{
    const int ox = app.ActiveView()->GetPageOrigin().x;
    return ox > 0 ? (2LL * ox * 1000 + 96) / (2 * 96) : 0;
}

class QuarterTurn : public SheetPrint, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(QuarterTurn, ATurnedLabelStaysInsideItsOwnLabelOnScreenAndOnPaper)
{
    CLabelStock stock = CatalogueStock(381);  // Aone: A4, 2 x 6 labels of 3.55 x 1.67 in, no gaps
    stock.nCol = GetParam().nCol;
    stock.nRow = GetParam().nRow;
    CLabelSettings design = Design(1, SYM_PDF417, "TURNED-1");
    design.nPaperID = 381;
    design.eAlign = 1;
    auto pApp = Start(Ini(true, false, ""), design, stock);
    CTavolinDoc* pDoc = pApp->ActiveDocument();
    ASSERT_TRUE(pApp->Frame().OnCommand(ID_TOOLS_ROTATE_LEFT));
    pApp->Settle();
    ASSERT_EQ(pDoc->m_BarCodeList.front()->fRotation, 90.0f);
    const int j = (GetParam().nRow - 1) * stock.nAcrossNum + GetParam().nCol - 1;

    // On screen, at 100 %: what the label adds to the sheet of an empty label lies in its own cell.
    const QImage screen = pApp->RenderView();
    QImage empty;
    {
        pApp.reset();
        CLabelSettings none = design;
        none.strMsgValue.clear();
        auto pEmpty = Start(Ini(true, false, ""), none, stock);
        pEmpty->Frame().OnCommand(ID_TOOLS_ROTATE_LEFT);
        pEmpty->Settle();
        empty = pEmpty->RenderView();
    }
    pApp = Start(Ini(true, false, ""), design, stock);
    pApp->Frame().OnCommand(ID_TOOLS_ROTATE_LEFT);
    pApp->Settle();
    QRect differ;
    ASSERT_EQ(screen.size(), empty.size());
    ASSERT_GT(CountDifferentPixels(screen, empty, &differ), 0);
    const long long left = PageLeftUnits(*pApp) + stock.GetSideMargin(TRUE) + stock.GetHorPitch(TRUE) * (j % stock.nAcrossNum);
    const long long top = -stock.GetTopMargin(TRUE) - stock.GetVerPitch(TRUE) * (j / stock.nAcrossNum);
    const QRect cell = QRect(pApp->ClientPixel(left, top, true),
                             pApp->ClientPixel(left + stock.GetLabelWidth(TRUE), top - stock.GetLabelHeight(TRUE), true))
                           .adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(cell.contains(differ)) << "screen: ink in " << Describe(differ) << ", the label is " << Describe(cell);
    EXPECT_EQ(DecodeImage(screen.copy(cell), ZXing::BarcodeFormat::PDF417).bytes, "TURNED-1");

    // On paper: only the label's own rectangle has ink, and its symbol reads there.
    const std::vector<QImage> pages = PrintThroughTheDialog(*pApp);
    ASSERT_EQ(pages.size(), 1u);
    const QRect label = ExpectedLabel(stock, j, true, 0, 0);
    const InkCheck check = CheckInk(pages[0], {label});
    EXPECT_EQ(check.nOutside, 0) << "paper: ink outside " << Describe(label) << " in " << Describe(check.outsideBounds);
    EXPECT_TRUE(check.emptyLabels.empty());
    EXPECT_EQ(DecodeImage(pages[0].copy(label), ZXing::BarcodeFormat::PDF417).bytes, "TURNED-1");
}

INSTANTIATE_TEST_SUITE_P(SingleLabel, QuarterTurn, ::testing::Values(TurnCase{1, 3}, TurnCase{2, 3}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             return "Column" + std::to_string(info.param.nCol);
                         });

} // namespace
