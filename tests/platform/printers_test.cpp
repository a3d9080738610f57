// The printer settings against a real print system: the tests' own CUPS server with PDF queues of known
// paper, resolution and printable area (the Generic PDF Printer driver's, in points: Letter 18 36 594 756,
// A4 18 36 577 806).

#include "platform/printers.h"

#include "support/cupsserver.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// Tests share one print server, so each adds a queue under a name no other test uses.
// "NoSuchPrinter" and "Removed" must stay unused as queue names, because tests here rely on their
// absence.
class PrintersTest : public ::testing::Test {
protected:
    CupsServer& m_server = CupsServer::Shared();
};

TEST_F(PrintersTest, TheBlocksOfANamedPrinterCarryItsDefaults)
{
    REQUIRE_CUPS(m_server);
    ASSERT_TRUE(m_server.AddQueue(QStringLiteral("LabelsA4"), {QStringLiteral("PageSize=A4")})) << m_server.Failure().toStdString();

    // Both blocks start empty, so the check that follows the call proves it filled them before
    // they are dereferenced.
    HDEVNAMES hDevNames;
    HDEVMODE hDevMode;
    ASSERT_TRUE(GetPrinterDevice("LabelsA4", &hDevNames, &hDevMode));
    ASSERT_TRUE(hDevNames && hDevMode);
    EXPECT_EQ(hDevNames->strDevice, "LabelsA4");
    EXPECT_EQ(hDevNames->strDriver, "Generic PDF Printer");
    EXPECT_EQ(hDevMode->dmDeviceName, "LabelsA4");
    // DMPAPER_A4 is 9; 210 x 297 mm in tenths.
    EXPECT_EQ(hDevMode->dmPaperSize, 9);
    EXPECT_EQ(hDevMode->dmPaperWidth, 2100);
    EXPECT_EQ(hDevMode->dmPaperLength, 2970);
    EXPECT_EQ(hDevMode->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(hDevMode->dmCopies, 1);
    // The driver's DefaultResolution.
    EXPECT_EQ(hDevMode->dmYResolution, 600);
}

TEST_F(PrintersTest, NoBlocksWithoutAPrinterOrAPlaceForThem)
{
    REQUIRE_CUPS(m_server);
    ASSERT_TRUE(m_server.AddQueue(QStringLiteral("Present")));
    // The names block is filled beforehand and the mode block left empty, so the last two checks
    // can tell whether a failed call wrote to either.
    HDEVNAMES hDevNames = DEVNAMES{"driver", "before", "port", 0};
    HDEVMODE hDevMode;
    // An empty name must fail although the server has at least the queue "Present": no other
    // printer is chosen in its place.
    EXPECT_FALSE(GetPrinterDevice("", &hDevNames, &hDevMode));
    EXPECT_FALSE(GetPrinterDevice("NoSuchPrinter", &hDevNames, &hDevMode));
    // The queue exists, so only the null pointer can make these two calls fail. The block that was
    // passed properly must stay untouched as well.
    EXPECT_FALSE(GetPrinterDevice("Present", nullptr, &hDevMode));
    EXPECT_FALSE(GetPrinterDevice("Present", &hDevNames, nullptr));
    EXPECT_EQ(hDevNames->strDevice, "before");
    EXPECT_FALSE(hDevMode.has_value());
}

TEST_F(PrintersTest, TheDeviceIsThePrintableAreaAtThePrintersResolution)
{
    REQUIRE_CUPS(m_server);
    ASSERT_TRUE(m_server.AddQueue(QStringLiteral("Letter300"),
                                  {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")}));
    HDEVNAMES hDevNames;
    HDEVMODE hDevMode;
    ASSERT_TRUE(GetPrinterDevice("Letter300", &hDevNames, &hDevMode));
    std::unique_ptr<QPrinter> pPrinter = CreatePrinterDevice(hDevNames, hDevMode);
    ASSERT_TRUE(pPrinter);
    EXPECT_EQ(pPrinter->resolution(), 300);
    EXPECT_FALSE(pPrinter->fullPage());
    // Letter is 8.5 x 11 in; the printable area lies 18 pt from the left and 36 pt from the top.
    const QRect paper = pPrinter->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = pPrinter->pageRect(QPrinter::DevicePixel).toRect();
    // At 300 dots per inch, 8.5 in is 2550 dots and 11 in is 3300.
    EXPECT_EQ(paper, QRect(0, 0, 2550, 3300));
    // 18 pt * 300 / 72 = 75 dots, and 36 pt gives 150. The top margin is the 792 pt height of
    // Letter less the upper edge at 756.
    EXPECT_EQ(page.topLeft(), QPoint(75, 150));
    // This comes to 2400 x 3000. The multiplication has to come first: 300 / 72 alone is 4 in
    // integers and would give 2304 x 2880.
    EXPECT_EQ(page.size(), QSize((594 - 18) * 300 / 72, (756 - 36) * 300 / 72));
    // With full page off, the size painting code sees is the printable area, not the paper.
    EXPECT_EQ(pPrinter->width(), page.width());
    EXPECT_EQ(pPrinter->height(), page.height());
}

TEST_F(PrintersTest, SettingsGoIntoTheDeviceAndComeBackOut)
{
    REQUIRE_CUPS(m_server);
    ASSERT_TRUE(m_server.AddQueue(QStringLiteral("Settings")));
    struct Case {
        short dmPaperSize;
        short dmOrientation;
        short dmCopies;
        short dmCollate;
        short dmYResolution;
        // Qt's own identifier for the paper. A paper number mapped wrongly in both directions
        // would still survive the round trip below, but not the comparison with this.
        QPageSize::PageSizeId expected;
    };
    // Windows paper numbers: 1 Letter, 9 A4, 11 A5, 5 Legal.
    for (const Case& c : {Case{1, DMORIENT_PORTRAIT, 1, DMCOLLATE_FALSE, 300, QPageSize::Letter},
                          Case{9, DMORIENT_LANDSCAPE, 3, DMCOLLATE_TRUE, 600, QPageSize::A4},
                          Case{11, DMORIENT_PORTRAIT, 2, DMCOLLATE_FALSE, 1200, QPageSize::A5},
                          Case{5, DMORIENT_LANDSCAPE, 1, DMCOLLATE_FALSE, 300, QPageSize::Legal}}) {
        DEVMODE dm;
        dm.dmDeviceName = "Settings";
        dm.dmPaperSize = c.dmPaperSize;
        dm.dmOrientation = c.dmOrientation;
        dm.dmCopies = c.dmCopies;
        dm.dmCollate = c.dmCollate;
        dm.dmYResolution = c.dmYResolution;
        // Without a names block, the printer has to be found through dmDeviceName.
        std::unique_ptr<QPrinter> pPrinter = CreatePrinterDevice(std::nullopt, dm);
        ASSERT_TRUE(pPrinter);
        EXPECT_EQ(pPrinter->printerName(), QStringLiteral("Settings"));
        EXPECT_EQ(pPrinter->pageLayout().pageSize().id(), c.expected) << c.dmPaperSize;
        // Qt and the mode block number orientations differently, so both sides are reduced to "is
        // landscape" before they are compared.
        EXPECT_EQ(pPrinter->pageLayout().orientation() == QPageLayout::Landscape, c.dmOrientation == DMORIENT_LANDSCAPE);
        EXPECT_EQ(pPrinter->copyCount(), c.dmCopies);
        EXPECT_EQ(pPrinter->resolution(), c.dmYResolution);

        // Fresh blocks, so what is read back can come only from the printer object and not from
        // dm.
        HDEVNAMES hNames;
        HDEVMODE hMode;
        GetPrinterDeviceSettings(*pPrinter, &hNames, &hMode);
        ASSERT_TRUE(hMode && hNames);
        EXPECT_EQ(hNames->strDevice, "Settings");
        EXPECT_EQ(hMode->dmPaperSize, c.dmPaperSize);
        EXPECT_EQ(hMode->dmOrientation, c.dmOrientation);
        EXPECT_EQ(hMode->dmCopies, c.dmCopies);
        // Collation is checked only by this round trip; the second case is the one that turns it
        // on.
        EXPECT_EQ(hMode->dmCollate, c.dmCollate);
        EXPECT_EQ(hMode->dmYResolution, c.dmYResolution);
    }
}

TEST_F(PrintersTest, NoDeviceForAPrinterThatIsGone)
{
    REQUIRE_CUPS(m_server);
    DEVNAMES names;
    names.strDevice = "Removed";
    EXPECT_EQ(CreatePrinterDevice(names, std::nullopt), nullptr);
    // With neither block there is no name to look up, and the result is null rather than a device
    // for some default printer.
    EXPECT_EQ(CreatePrinterDevice(std::nullopt, std::nullopt), nullptr);
}

} // namespace
