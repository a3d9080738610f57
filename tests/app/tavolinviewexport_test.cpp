// Export to File and Copy to Clipboard on the real program: the save dialog driven as a user drives it,
// the files read back by Qt's own readers and the symbols by zxing-cpp. The label cell is the stock's
// pitches in pixels of the 96-dpi screen, rounded: the default stock's 3.55 x 1.67 inches are 341 x 160.

#include "labelsettings.h"
#include "mainfrm.h"
#include "resource.h"
#include "store/labelstock.h"
#include "support/appharness.h"
#include "support/decode.h"
#include "support/inkregions.h"
#include "support/whenmodal.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

const std::string kInchIni = "[Options]\r\nUserInch=1\r\n";

// The filters of the export's dialog, in their order.
enum Filter { kBmp, kPng, kJpg, kGif, kAll };

// With an increment of 0 the value is not counted up from label to label, so a sheet of several
// labels carries the same text on all of them and a test can expect it unchanged.
CLabelSettings Design(int eSymbo, const std::string& strValue, int nQuantity = 1)
{
    CLabelSettings s;
    s.nQuanlity = nQuantity;
    s.eSymbo = eSymbo;
    s.strMsgValue = strValue;
    s.nBarCodeInc = 0;
    return s;
}

// A stock of one label a page whose pitches equal the label's size. The exported cell is measured
// by the pitches, so the picture's size follows directly from the arguments: 4.0 x 2.0 inches at
// 96 dpi give 384 x 192 pixels.
CLabelStock Stock(double dWidth, double dHeight)
{
    CLabelStock stock;
    stock.nHorPitch = stock.nLabelWidth = dWidth;
    stock.nVerPitch = stock.nLabelHeight = dHeight;
    stock.nAcrossNum = 1;
    stock.nDownNum = 1;
    return stock;
}

// The dialog's question before an existing file is replaced, answered with its Yes or No button.
void AnswerReplaceQuestion(bool bReplace)
{
    // This only arranges the answer for when the question opens, so it has to be called before the
    // key press that brings the question up.
    WhenModal<QMessageBox>([bReplace](QMessageBox* pBox) {
        QAbstractButton* pButton = pBox->button(bReplace ? QMessageBox::Yes : QMessageBox::No);
        ASSERT_TRUE(pButton);
        QTest::mouseClick(pButton, Qt::LeftButton);
    });
}

// File > Export to File: the filter chosen with the keyboard, the name typed, Enter. bReplace answers the
// question before an existing file is replaced.
void ExportThroughTheDialog(AppHarness& app, Filter filter, const QString& strName, QStringList* pFilters = nullptr,
                            bool bReplace = true)
{
    // The command below does not return while the dialog is open, so everything done in the dialog
    // is arranged beforehand. Capturing by reference works because this function is still waiting
    // in OnCommand when the handler runs.
    WhenModal<QFileDialog>([&, filter, strName, bReplace](QFileDialog* pDialog) {
        auto* pTypes = pDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (pFilters != nullptr && pTypes != nullptr)
            for (int i = 0; i < pTypes->count(); ++i)
                pFilters->append(pTypes->itemText(i));
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(pTypes && pName);
        // Typing a filter's first letter chooses it, as in any combo box.
        pTypes->setFocus();
        // The letters stand in the order of Filter and are indexed by it: kJpg is 2 and types J. A
        // single key is enough because the five filters begin with different letters; a new filter
        // needs its letter here and its place in the enum.
        QTest::keyClicks(pTypes, QString(QChar(u"BPJGA"[int(filter)])));
        ASSERT_EQ(pTypes->currentIndex(), int(filter));
        // The name as a whole, as pasted: typed key by key, the dialog's completion list would take Enter.
        pName->setFocus();
        pName->setText(strName);
        // Only the name exactly as given is looked up. A name passed without its extension is not
        // recognised as an existing file here, so callers that leave the extension to the dialog
        // use names that are still new in the directory.
        if (QFile::exists(strName))
            AnswerReplaceQuestion(bReplace);
        QTest::keyClick(pName, Qt::Key_Return);
        // Keeps a dialog that refuses the name from blocking the test run: after five seconds it
        // is reported and rejected, which lets OnCommand return. With pDialog as the timer's
        // context, the call is dropped if the dialog has been destroyed by then.
        QTimer::singleShot(5000, pDialog, [pDialog] {
            if (pDialog->isVisible()) {
                ADD_FAILURE() << "the save dialog stayed open";
                pDialog->reject();
            }
        });
    });
    app.Frame().OnCommand(ID_FILE_EXPORT);
    app.Settle();
}

// The content decides the format, not the extension. A missing or undecodable file gives a null
// image, so the callers' checks of the size also prove that a picture was written.
QImage ReadBack(const QString& strPath)
{
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// A new temporary directory for each test, removed with its files when the fixture is destroyed,
// so no test meets the exports of another.
class Export : public ::testing::Test {
protected:
    QString Path(const char* pszName) const { return m_dir.filePath(QString::fromLatin1(pszName)); }
    // A file of the user's that an export may replace.
    void WritePrevious(const char* pszName) const
    {
        QFile file(Path(pszName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous");
    }
    // A file that cannot be opened reads as empty, so comparing with "previous" fails for a lost
    // file as well as for a changed one.
    QByteArray Contents(const char* pszName) const
    {
        QFile file(Path(pszName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(Export, EveryFormatIsWrittenAndReadsBackAsTheSameBlackAndWhiteLabel)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_CODE128B, "Export 1"), CLabelStock()));
    QStringList filters;
    ExportThroughTheDialog(app, kPng, Path("label"), &filters);
    // The save dialog's choices as the user reads them.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("BMP(*.bmp)"), QStringLiteral("PNG(*.png)"),
                                    QStringLiteral("JPG JPEG(*.jpg)"), QStringLiteral("GIF(*.gif)"),
                                    QStringLiteral("All Files (*.*)")}));
    // The PNG is the reference: once its size and its decoded text are checked, the other formats
    // are only compared with it pixel by pixel.
    const QImage png = ReadBack(Path("label.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(341, 160));
    const Decoded d = DecodeImage(png, ZXing::BarcodeFormat::Code128);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.bytes, "Export 1");

    struct Written {
        Filter filter;
        const char* pszFile;
        const char* pszFormat;
        bool bLossless;
    };
    for (const Written& w : {Written{kBmp, "label.bmp", "bmp", true}, Written{kJpg, "label.jpg", "jpeg", false},
                             Written{kGif, "label.gif", "gif", true}}) {
        ExportThroughTheDialog(app, w.filter, Path("label"));
        QImageReader reader(Path(w.pszFile));
        reader.setDecideFormatFromContent(true);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << w.pszFile;
        // Checked separately because reading by content would also accept a PNG saved under the
        // name label.gif.
        EXPECT_EQ(QImageReader::imageFormat(Path(w.pszFile)), QByteArray(w.pszFormat)) << w.pszFile;
        ASSERT_EQ(back.size(), png.size()) << w.pszFile;
        int nDifferent = 0;
        int nGrey = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                const int a = qGray(back.pixel(x, y));
                const int b = qGray(png.pixel(x, y));
                // A lossless format must match in the exact grey value. JPEG shifts values a
                // little, so there only the side of 128 counts: a black pixel read back as 9 is
                // still dark and no difference, one read back as 130 is.
                nDifferent += w.bLossless ? a != b : (a < 128) != (b < 128);
                nGrey += a != 0 && a != 255;
            }
        EXPECT_EQ(nDifferent, 0) << w.pszFile;
        // Black and white only, where the format keeps pixels as they are.
        if (w.bLossless) {
            EXPECT_EQ(nGrey, 0) << w.pszFile;
        }
    }
    // With every file shown, a name without an extension takes the default one.
    ExportThroughTheDialog(app, kAll, Path("other"));
    EXPECT_EQ(ReadBack(Path("other.bmp")).size(), png.size());
    EXPECT_TRUE(app.Boxes().empty());
}

struct SymbologyCase {
    int eSymbo;
    const char* pszValue;
    ZXing::BarcodeFormat format;
    // Longer than pszValue where the symbology adds a check digit. For EAN-8, 9638507 weighted 3,
    // 1, 3, 1, 3, 1, 3 gives 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86; 4 more make 90, so 96385074 is
    // read.
    const char* pszDecoded;
};

TEST_F(Export, EverySymbologyAReaderReadsDecodesFromTheExportedPicture)
{
    // Check digits of EAN and UPC by GS1's modulo 10: 03600029145 2, 400638133393 1, 9638507 4, and UPC-E
    // 0 425261 expanded to 04210000526 has 4.
    const SymbologyCase cases[] = {
        {SYM_CODE39, "CODE-39 $/+%.", ZXing::BarcodeFormat::Code39, "CODE-39 $/+%."},
        {SYM_CODE39EXT, "Ab1~", ZXing::BarcodeFormat::Code39, "Ab1~"},
        {SYM_CODE93, "Code 93 any", ZXing::BarcodeFormat::Code93, "Code 93 any"},
        {SYM_CODE128A, "ABC 123", ZXing::BarcodeFormat::Code128, "ABC 123"},
        {SYM_CODE128B, "Code 128 b~", ZXing::BarcodeFormat::Code128, "Code 128 b~"},
        {SYM_CODE128C, "123456", ZXing::BarcodeFormat::Code128, "123456"},
        {SYM_UCCEAN128A, "UCC A", ZXing::BarcodeFormat::Code128, "UCC A"},
        {SYM_UCCEAN128B, "ucc b", ZXing::BarcodeFormat::Code128, "ucc b"},
        {SYM_UCCEAN128C, "0012", ZXing::BarcodeFormat::Code128, "0012"},
        {SYM_UPCA, "03600029145", ZXing::BarcodeFormat::UPCA, "036000291452"},
        {SYM_UPCE, "0425261", ZXing::BarcodeFormat::UPCE, "04252614"},
        {SYM_EAN13, "400638133393", ZXing::BarcodeFormat::EAN13, "4006381333931"},
        {SYM_EAN8, "9638507", ZXing::BarcodeFormat::EAN8, "96385074"},
        {SYM_INTERLEAVED25, "123456", ZXing::BarcodeFormat::ITF, "123456"},
        {SYM_CODABAR, "A40156B", ZXing::BarcodeFormat::Codabar, "A40156B"},
        {SYM_PDF417, "PDF417 export", ZXing::BarcodeFormat::PDF417, "PDF417 export"},
    };
    AppHarness app(QSize(1000, 800), kInchIni);
    // A cell of 4 x 2 inches, 384 x 192 pixels.
    CTavolinDoc* pDoc = app.OpenDocument(Design(SYM_CODE39, "X"), Stock(4.0, 2.0));
    ASSERT_TRUE(pDoc);
    for (const SymbologyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "symbology " << c.eSymbo << " " << c.pszValue);
        // The one document serves all cases. Replacing the settings as a whole replaces the paper
        // number too, so it is set to kStockNotInCatalogue before the labels are made again; the
        // size check below expects the 4 x 2 inch cell in every round.
        pDoc->m_LabelSettings = Design(c.eSymbo, c.pszValue);
        pDoc->m_LabelSettings.nPaperID = kStockNotInCatalogue;
        pDoc->CreateBarCodes(FALSE);
        app.Settle();
        ASSERT_EQ(pDoc->m_BarCodeList.size(), 1u);
        const QString strPath = Path("symbol.png");
        // Every case writes the same name. Without the removal, an export that wrote nothing would
        // leave the previous symbol to be read back.
        QFile::remove(strPath);
        ExportThroughTheDialog(app, kPng, strPath);
        const QImage png = ReadBack(strPath);
        ASSERT_EQ(png.size(), QSize(384, 192));
        ZXing::DecodeHints hints;
        hints.setFormats(c.format);
        // Extended Code 39 writes b as the pair +B, which the reader must fold back into one
        // character. In plain Code 39 those characters are data, so the mode is on for the
        // extended case alone.
        hints.setTryCode39ExtendedMode(c.eSymbo == SYM_CODE39EXT);
        // Without this the reader drops Codabar's start and stop characters, and A40156B would
        // come back as 40156.
        hints.setReturnCodabarStartEnd(true);
        const Decoded d = DecodeImage(png, hints);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.bytes, c.pszDecoded);
        // The text alone would not tell these from plain Code 128: ]C1 is reported only when FNC1
        // stands in the first position. The range test relies on the three constants being
        // consecutive.
        if (c.eSymbo >= SYM_UCCEAN128A && c.eSymbo <= SYM_UCCEAN128C) {
            EXPECT_EQ(d.symbologyIdentifier, "]C1");
        }
    }
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(Export, ACellTallerThanWideIsWhiteOverItsFullHeight)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    // 1 x 3 inches: 96 x 288 pixels.
    CTavolinDoc* pDoc = app.OpenDocument(Design(SYM_CODE128B, ""), Stock(1.0, 3.0));
    ASSERT_TRUE(pDoc);
    ExportThroughTheDialog(app, kPng, Path("empty.png"));
    const QImage empty = ReadBack(Path("empty.png"));
    ASSERT_EQ(empty.size(), QSize(96, 288));
    // The value is empty and no bars are drawn, so the picture shows only the background that the
    // export itself paints.
    EXPECT_TRUE(InkBoundsIn(empty, QRect(), 255).isNull()) << "ink where the label draws nothing";

    pDoc->m_LabelSettings.strMsgValue = "12";
    pDoc->CreateBarCodes(FALSE);
    app.Settle();
    ExportThroughTheDialog(app, kBmp, Path("tall.bmp"));
    const QImage tall = ReadBack(Path("tall.bmp"));
    ASSERT_EQ(tall.size(), QSize(96, 288));
    const QRect ink = InkBoundsIn(tall);
    ASSERT_FALSE(ink.isNull());
    // Everything around the label's drawing is white, down to the last row.
    int nDark = 0;
    // Outside the ink's box only pure white passes: a pixel of grey 254 is already counted.
    for (int y = 0; y < tall.height(); ++y)
        for (int x = 0; x < tall.width(); ++x)
            nDark += !ink.contains(x, y) && qGray(tall.pixel(x, y)) < 255;
    EXPECT_EQ(nDark, 0);
    // The last row is 287. Ink reaching it would leave no rows below the box, and the check above
    // would say nothing about the bottom of the cell.
    EXPECT_LT(ink.bottom(), 287);
}

TEST_F(Export, AnExtensionWithoutAnEncoderSavesNothingAndSaysSo)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_CODE128B, "Export"), CLabelStock()));
    ExportThroughTheDialog(app, kAll, Path("label.tif"));
    EXPECT_FALSE(QFile::exists(Path("label.tif")));
    // An ASSERT, because the next line indexes the first box.
    ASSERT_EQ(app.Boxes().size(), 1u);
    EXPECT_NE(app.Boxes()[0].strText.find("label.tif"), std::string::npos) << app.Boxes()[0].strText;
}

// A full disk: files of the process may not grow past a few bytes while the export writes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Comes before the limit is lowered: a write beyond the limit raises SIGXFSZ, which by
        // default ends the process. With the signal ignored, the write fails with an error that
        // the export can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so the signal stays ignored for as long as the low limit holds.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(Export, AFailedWriteSaysSoAndKeepsThePreviousFile)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_PDF417, "Export"), CLabelStock()));
    WritePrevious("label.png");
    // The dialog is prepared here and not through ExportThroughTheDialog, so that the limit below
    // surrounds the command alone.
    WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(pName);
        pName->setText(Path("label.png"));
        AnswerReplaceQuestion(true);
        QTest::keyClick(pName, Qt::Key_Return);
    });
    {
        // The limit applies to every file the process writes, so it is lifted at the end of this
        // block, before the results are checked and reported.
        FullDisk full;
        app.Frame().OnCommand(ID_FILE_EXPORT);
    }
    ASSERT_EQ(app.Boxes().size(), 1u);
    EXPECT_NE(app.Boxes()[0].strText.find("could not be saved"), std::string::npos) << app.Boxes()[0].strText;
    // The old content must survive a failed write, so the target may not be truncated before the
    // new picture is complete.
    EXPECT_EQ(Contents("label.png"), QByteArray("previous"));
}

TEST_F(Export, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_CODE128B, "Export"), CLabelStock()));
    WritePrevious("label.png");
    // No: the dialog stays for another name, and is then closed.
    WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(pName);
        pName->setText(Path("label.png"));
        AnswerReplaceQuestion(false);
        QTest::keyClick(pName, Qt::Key_Return);
        // After No the dialog is still open and OnCommand still waits. The timer checks that it
        // stayed, then closes it with Escape; otherwise the command would not return.
        QTimer::singleShot(300, pDialog, [pDialog] {
            EXPECT_TRUE(pDialog->isVisible());
            QTest::keyClick(pDialog, Qt::Key_Escape);
        });
    });
    app.Frame().OnCommand(ID_FILE_EXPORT);
    EXPECT_EQ(Contents("label.png"), QByteArray("previous"));
    // Yes: the picture replaces it.
    ExportThroughTheDialog(app, kPng, Path("label.png"));
    // The text "previous" decodes to no picture, so the right size shows that the file was really
    // replaced.
    EXPECT_EQ(ReadBack(Path("label.png")).size(), QSize(341, 160));
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(Export, ACancelledDialogSavesNothing)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_CODE128B, "Export"), CLabelStock()));
    WhenModal<QFileDialog>([&](QFileDialog* pDialog) {
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A usable name is entered before Escape, so a dialog that accepted instead of cancelling
        // would leave label.bmp behind.
        pName->setText(Path("label.bmp"));
        QTest::keyClick(pName, Qt::Key_Escape);
    });
    app.Frame().OnCommand(ID_FILE_EXPORT);
    EXPECT_FALSE(QFile::exists(Path("label.bmp")));
    EXPECT_TRUE(app.Boxes().empty());
}

TEST_F(Export, TheClipboardGetsThePictureTheExportSaves)
{
    AppHarness app(QSize(1000, 800), kInchIni);
    ASSERT_TRUE(app.OpenDocument(Design(SYM_PDF417, "Clipboard", 3), CLabelStock()));
    // Emptied first, so an image found afterwards can only come from this copy.
    QGuiApplication::clipboard()->clear();
    // Ctrl+C on the sheet.
    app.ActiveView()->setFocus();
    QTest::keyClick(app.ActiveView(), Qt::Key_C, Qt::ControlModifier);
    app.Settle();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    ExportThroughTheDialog(app, kPng, Path("label.png"));
    const QImage saved = ReadBack(Path("label.png"));
    // The sheet has three labels, yet the copy must be as large as the exported file, which holds
    // a single cell.
    ASSERT_EQ(copied.size(), saved.size());
    EXPECT_EQ(CountDifferentPixels(copied, saved), 0);
    const Decoded d = DecodeImage(copied, ZXing::BarcodeFormat::PDF417);
    // Decoding the copy is enough, since the saved file has just been found equal to it pixel for
    // pixel.
    EXPECT_EQ(d.bytes, "Clipboard");
}

} // namespace
