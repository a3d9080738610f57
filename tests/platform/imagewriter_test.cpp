// The export encoders: every format written is read back by an independent reader with the same pixels,
// the file is of the format its extension names, an extension without an encoder writes nothing, and a
// failed write says so and leaves the previous file as it was.

#include "platform/image.h"
#include "platform/imagewriter.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// A black-and-white picture with bars of several widths, odd sizes (rows not a multiple of 8 or 4 bytes)
// and a black border, as the export makes them.
QImage Pattern(int width = 101, int height = 37)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool bBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const bool bBar = (x / 3) % 3 == 0 || (x >= 60 && x % 2 == 0 && y > 10);
            if (bBorder || bBar)
                image.setPixel(x, y, 1);
        }
    return image;
}

bool IsDark(QRgb rgb) { return qGray(rgb) < 128; }

QByteArray Head(const QString& strPath, int nBytes)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.read(nBytes) : QByteArray();
}

struct FormatCase {
    const char* pszFileName;
    ImageFormat format;
    QByteArray magic;
    bool bLossless;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.pszFileName; }

class ImageWriterTest : public ::testing::TestWithParam<FormatCase> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(ImageWriterTest, WrittenFileReadsBackWithTheSamePixels)
{
    const FormatCase& c = GetParam();
    ASSERT_EQ(ImageFormatFromFileName(QString::fromLatin1(c.pszFileName)), c.format);
    const QString strPath = m_dir.filePath(QString::fromLatin1(c.pszFileName));
    const QImage source = Pattern();
    std::string strError;
    ASSERT_EQ(WriteImageFile(source, strPath, &strError), ImageWriteResult::Written) << strError;

    EXPECT_EQ(Head(strPath, c.magic.size()), c.magic);
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(back.size(), source.size());
    int nDifferent = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            if (c.bLossless)
                nDifferent += back.pixel(x, y) != source.pixel(x, y);
            else
                nDifferent += IsDark(back.pixel(x, y)) != IsDark(source.pixel(x, y));
        }
    EXPECT_EQ(nDifferent, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImageWriterTest,
    ::testing::Values(FormatCase{"label.bmp", ImageFormat::Bmp, "BM", true},
                      FormatCase{"LABEL.BMP", ImageFormat::Bmp, "BM", true},
                      FormatCase{"label.png", ImageFormat::Png, "\x89PNG\r\n\x1a\n", true},
                      FormatCase{"label.jpg", ImageFormat::Jpeg, "\xFF\xD8\xFF", false},
                      FormatCase{"label.jpeg", ImageFormat::Jpeg, "\xFF\xD8\xFF", false},
                      FormatCase{"label.gif", ImageFormat::Gif, "GIF8", true},
                      FormatCase{"label.Gif", ImageFormat::Gif, "GIF8", true}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        // "label.bmp" and "LABEL.BMP" are two cases; the name keeps the case of the letters.
        std::string strName = info.param.pszFileName;
        for (char& ch : strName)
            if (ch == '.')
                ch = '_';
        return strName;
    });

TEST(ImageWriter, GifKeepsAPictureOfManyColours)
{
    // Not what the export makes, but the encoder must not mangle a palette of more than two entries.
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 16, (x + y) % 2 ? 255 : 0));
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("colours.gif"));
    ASSERT_EQ(WriteImageFile(image, strPath), ImageWriteResult::Written);
    const QImage back = QImage(strPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << "," << y;
}

TEST(ImageWriter, AnExtensionWithoutAnEncoderWritesNothing)
{
    QTemporaryDir dir;
    for (const char* pszName : {"label.tif", "label", "label.bmp.txt", "label.webp"}) {
        const QString strPath = dir.filePath(QString::fromLatin1(pszName));
        std::string strError;
        EXPECT_EQ(ImageFormatFromFileName(strPath), ImageFormat::None) << pszName;
        EXPECT_EQ(WriteImageFile(Pattern(), strPath, &strError), ImageWriteResult::NoEncoder) << pszName;
        EXPECT_FALSE(strError.empty());
        EXPECT_FALSE(QFile::exists(strPath)) << pszName;
    }
}

TEST(ImageWriter, AFolderThatCannotBeWrittenFails)
{
    QTemporaryDir dir;
    // A file where a folder should be: even root cannot create anything below it.
    const QString strFile = dir.filePath(QStringLiteral("plain"));
    {
        QFile file(strFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString& strPath : {dir.filePath(QStringLiteral("missing/label.png")), strFile + QStringLiteral("/label.gif"),
                                   QStringLiteral("/proc/label.bmp")}) {
        std::string strError;
        EXPECT_EQ(WriteImageFile(Pattern(), strPath, &strError), ImageWriteResult::Failed) << strPath.toStdString();
        EXPECT_FALSE(strError.empty());
        EXPECT_FALSE(QFile::exists(strPath));
    }
}

// Noise, which no encoder packs into a few bytes.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    unsigned nState = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            nState = nState * 1103515245u + 12345u;
            image.setPixel(x, y, (nState >> 16) & 1);
        }
    return image;
}

// A full disk: the process may not grow a file past a few bytes, so the write fails part-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(ImageWriter, AFullDiskFailsAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    for (const char* pszName : {"label.bmp", "label.png", "label.jpg", "label.gif"}) {
        const QString strPath = dir.filePath(QString::fromLatin1(pszName));
        {
            QFile file(strPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("previous");
        }
        std::string strError;
        ImageWriteResult result;
        {
            FileSizeLimit limit(64);
            result = WriteImageFile(Noise(400, 300), strPath, &strError);
        }
        EXPECT_EQ(result, ImageWriteResult::Failed) << pszName;
        EXPECT_FALSE(strError.empty()) << pszName;
        EXPECT_EQ(Head(strPath, 100), QByteArray("previous")) << pszName;
    }
}

TEST(ImageWriter, ImageSavesWhatIsAttachedUntilItIsDetached)
{
    QTemporaryDir dir;
    CImage image;
    image.Attach(Pattern());
    const QString strPath = dir.filePath(QStringLiteral("label.png"));
    ASSERT_EQ(image.Save(strPath), ImageWriteResult::Written);
    EXPECT_EQ(QImage(strPath).size(), Pattern().size());
    EXPECT_EQ(image.Detach().size(), Pattern().size());
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ(image.Save(dir.filePath(QStringLiteral("empty.png"))), ImageWriteResult::Failed);
}

} // namespace
