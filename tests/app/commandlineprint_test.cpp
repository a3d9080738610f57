// Printing from the command line, as `tavolin -p labels.qlb` does it: the built program, with no window
// shown, prints the document on the default printer of the test's own CUPS server and ends. The sheet's
// paper is the stock's, whatever the printer's own paper; labels the printer cannot print whole are printed
// all the same, and the program says so on its standard error.
#include "labelsettings.h"
#include "store/labelstock.h"
#include "store/paperdatabase.h"
#include "tavolindoc.h"

#include "support/cupsserver.h"
#include "support/decode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kDpi = 300;

class CommandLinePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_CUPS(cups);
        m_strQueue = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The printer's own paper is Letter; its hard margins are 0.17 inch at the sides and 0.20 inch at the
        // top and bottom.
        const QString strPpd = cups.PdfPpdWithMargins(m_strQueue, 0.17, 0.20);
        ASSERT_FALSE(strPpd.isEmpty()) << cups.Failure().toStdString();
        ASSERT_TRUE(cups.AddQueue(m_strQueue, {QStringLiteral("PageSize=Letter"), QStringLiteral("Resolution=300dpi")}, strPpd))
            << cups.Failure().toStdString();
        // The program with what lives beside it, in a folder of its own.
        const QDir built(QStringLiteral(TAVOLIN_PROGRAM_DIR));
        for (const char* pszFile : {"tavolin", "Paper.dll", "Paper.pwd", "Help.chm", "SetupInfo.ini"})
            ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(pszFile)), Program(pszFile))) << pszFile;
        for (const char* pszDir : {"run", "config", "home"})
            ASSERT_TRUE(QDir().mkpath(Program(pszDir)));
        QFile::setPermissions(Program("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Program(const char* pszName) const { return folder.filePath(QLatin1String(pszName)); }

    // A document of quantity labels of PDF417 numbered from A1001 on the catalogue's stock nID.
    QString SaveDocument(int nID, int nQuantity)
    {
        CTavolinDoc doc;
        CPaperDatabase database;
        EXPECT_TRUE(database.GetLabel(&doc.m_LabelStock, nID));
        doc.m_LabelSettings.nPaperID = nID;
        doc.m_LabelSettings.eSymbo = SYM_PDF417;
        doc.m_LabelSettings.strMsgValue = "A1001";
        doc.m_LabelSettings.nBarCodeInc = 1;
        doc.m_LabelSettings.nQuanlity = nQuantity;
        const QString strPath = Program("labels.qlb");
        EXPECT_TRUE(doc.OnSaveDocument(strPath));
        return strPath;
    }

    // `tavolin -p document` on the offscreen platform, the queue the default printer; its standard error.
    QString PrintFromTheCommandLine(const QString& strDocument)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Program("run"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Program("config"));
        environment.insert(QStringLiteral("HOME"), Program("home"));
        environment.insert(QStringLiteral("LPDEST"), m_strQueue);
        environment.remove(QStringLiteral("PRINTER"));
        process.setProcessEnvironment(environment);
        process.start(Program("tavolin"), {QStringLiteral("-p"), strDocument});
        EXPECT_TRUE(process.waitForFinished(kWaitMs));
        EXPECT_TRUE(cups.WaitUntilIdle(m_strQueue));
        return QString::fromLocal8Bit(process.readAllStandardError());
    }

    CupsServer& cups = CupsServer::Shared();
    QTemporaryDir folder;
    QString m_strQueue;
};

// The 65-up A4 stock (5 x 13 labels of 1.5 x 0.8346 in, the last row 11.27 in down the page) on a printer
// whose paper is Letter, 11 in long: an A4 job of all thirteen rows.
TEST_F(CommandLinePrint, AnA4StockPrintsAnA4JobWithAllItsRowsOnALetterPrinter)
{
    const QString strErrors = PrintFromTheCommandLine(SaveDocument(40, 65));
    EXPECT_FALSE(strErrors.contains(QStringLiteral("will not be printed"))) << strErrors.toStdString();
    // 595 x 842 points: A4.
    const std::vector<QImage> points = RasterisePdf(cups.OutputFile(m_strQueue), 72);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].size(), QSize(595, 842));

    const std::vector<QImage> pages = RasterisePdf(cups.OutputFile(m_strQueue), kDpi);
    ASSERT_EQ(pages.size(), 1u);
    // Every label where the catalogue puts it on the paper, reading its number.
    for (int j = 0; j < 65; ++j) {
        const double x = 0.187 + (j % 5) * 1.5984, y = 0.4213 + (j / 5) * 0.8346;
        const QRect label(int(x * kDpi) - 10, int(y * kDpi) - 10, int(1.5 * kDpi) + 20, int(0.8346 * kDpi) + 20);
        EXPECT_EQ(DecodeImage(pages[0].copy(label), ZXing::BarcodeFormat::PDF417).bytes, "A" + std::to_string(1001 + j))
            << "label " << j + 1 << ", row " << j / 5 + 1;
    }
}

// The catalogue's Letter stock of 2 x 2 labels covering the whole sheet: every label reaches into the
// printer's unprintable edges. The sheet is printed, and the warning goes to the standard error.
TEST_F(CommandLinePrint, LabelsInTheUnprintableEdgesArePrintedWithTheWarningOnStandardError)
{
    const QString strErrors = PrintFromTheCommandLine(SaveDocument(6, 4));
    EXPECT_TRUE(strErrors.contains(QStringLiteral("4 labels lie partly outside the area that the printer \"") + m_strQueue +
                                   QStringLiteral("\" can print, at the left, top, right and bottom edges of the paper: "
                                                  "parts of them will not be printed.")))
        << strErrors.toStdString();
    EXPECT_EQ(strErrors.count(QStringLiteral("will not be printed")), 1);
    EXPECT_EQ(RasterisePdf(cups.OutputFile(m_strQueue), 72).size(), 1u);
}

} // namespace
