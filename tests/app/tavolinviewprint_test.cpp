// Printing the sheet on a real print queue: the program in a real main frame prints through the tests' own
// CUPS server to a PDF file, read back with pdftoppm at the printer's 300 dpi. Where each label must land
// is worked out here from the stock's lengths in inches and the sheet's arithmetic:
//
//   on the sheet of paper, in inches: the printable area's corner (Letter on the Generic PDF Printer: 18 pt
//   from the left, 36 pt from the top) plus, across, the side margin less the page gap of the screen
//   (196 thousandths of an inch, 500 hundredths of a millimetre) plus the horizontal adjustment plus the
//   column's pitches, and down the top margin plus the vertical adjustment plus the row's pitches. Each
//   label is as large as the stock's label, on a stock with gaps between its labels.

#include "barcode/barcode.h"
#include "framework/previewview.h"
#include "framework/printsetupform.h"
#include "labelsettings.h"
#include "mainfrm.h"
#include "store/labelstock.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kDpi = 300;
// Letter's printable area on the Generic PDF Printer, in inches from the sheet's corner.
constexpr double kPrintableLeft = 18.0 / 72;
constexpr double kPrintableTop = 36.0 / 72;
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
    const int G = bInch ? 196 : 500;
    const int col = j % stock.nAcrossNum;
    const int row = j / stock.nAcrossNum;
    const double x = Units(stock.nSideMargin, bInch) + ax - G + (double)col * Units(stock.nHorPitch, bInch);
    const double y = Units(stock.nTopMargin, bInch) + ay + (double)row * Units(stock.nVerPitch, bInch);
    const double left = (kPrintableLeft + UnitsToInches(x, bInch)) * kDpi;
    const double top = (kPrintableTop + UnitsToInches(y, bInch)) * kDpi;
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
                                      const CLabelStock& stock = GappedLetterStock())
    {
        auto pApp = std::make_unique<AppHarness>(QSize(1000, 800), strIni);
        HDEVNAMES hNames;
        HDEVMODE hMode;
        EXPECT_TRUE(GetPrinterDevice(m_strQueue.toStdString(), &hNames, &hMode));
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

// Two full pages of one and the same label with its texts: the screen shows only the first page's labels,
// yet the preview's second page must show the labels as its first page does, texts and all.
TEST_F(SheetPrint, ThePreviewDrawsTheLabelsOfPagesNotYetOnScreenWithTheirTexts)
{
    CLabelSettings design = Design(16);
    design.nBarCodeInc = 0;
    design.nUserField2Inc = 0;
    design.strUserField1 = "Quorvane Soft, Inc.";
    design.strUserField2 = "Second line";
    auto pApp = Start(Ini(true, false, "0"), design);
    pApp->RenderView();

    ASSERT_TRUE(pApp->Frame().OnCommand(ID_FILE_PRINT_PREVIEW));
    CPreviewView* pPreview = pApp->Frame().findChild<CPreviewView*>();
    ASSERT_TRUE(pPreview);
    const QImage first = pPreview->RenderPage(1, 100);
    const QImage second = pPreview->RenderPage(2, 100);
    ASSERT_FALSE(InkBoundsIn(first).isNull());
    QRect differ;
    EXPECT_EQ(CountDifferentPixels(first, second, &differ), 0) << "differs in " << Describe(differ);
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

} // namespace
