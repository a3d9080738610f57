// The pipeline, the buffers and the copies and loaders of the bitmap, on pictures of a few pixels.
#include "share/enbitmap.h"
#include "share/imageprocessors.h"

#include "imagingtest.h"
#include "platform/codepage.h"

#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace imagingtest;

namespace {

std::vector<unsigned char> Bytes(const std::vector<Pixel32>& pixels)
{
    std::vector<unsigned char> bytes(pixels.size() * 4);
    std::memcpy(bytes.data(), static_cast<const void*>(pixels.data()), bytes.size());
    return bytes;
}

// ---- Fill ----

TEST(EnBitmapFill, WhiteBlackAndOtherColours)
{
    struct Case {
        COLORREF color;
        unsigned char btBlue, btGreen, btRed, btUnused;
    };
    // The fourth byte starts as 0x5A: white and black set it, another colour leaves it.
    const Case cases[] = {
        {COLORREF(-1), 255, 255, 255, 255},
        {White, 255, 255, 255, 255},
        {RGB(0, 0, 0), 0, 0, 0, 0},
        {Red, 0, 0, 255, 0x5A},
        {RGB(1, 2, 3), 3, 2, 1, 0x5A},
    };
    // 5 x 3: the doubling blocks of 1, 1, 2 and a last block of 1 pixel, then rows 1 and 1.
    for (const Case& c : cases) {
        std::vector<Pixel32> pixels(15);
        for (Pixel32& p : pixels)
            p.btUnused = 0x5A;
        EXPECT_TRUE(CEnBitmap::Fill(pixels.data(), 5, 3, c.color));
        for (size_t n = 0; n < pixels.size(); n++) {
            EXPECT_EQ(pixels[n].btBlue, c.btBlue) << std::hex << c.color << " pixel " << n;
            EXPECT_EQ(pixels[n].btGreen, c.btGreen) << std::hex << c.color << " pixel " << n;
            EXPECT_EQ(pixels[n].btRed, c.btRed) << std::hex << c.color << " pixel " << n;
            EXPECT_EQ(pixels[n].btUnused, c.btUnused) << std::hex << c.color << " pixel " << n;
        }
    }
}

TEST(EnBitmapFill, MinusOneAndWhiteGiveTheSameBytes)
{
    std::vector<Pixel32> a(7 * 9), b(7 * 9);
    CEnBitmap::Fill(a.data(), 7, 9, COLORREF(-1));
    CEnBitmap::Fill(b.data(), 7, 9, White);
    EXPECT_EQ(Bytes(a), Bytes(b));
    EXPECT_EQ(Bytes(a), std::vector<unsigned char>(7 * 9 * 4, 255));
}

TEST(EnBitmapFill, OnlyANullBufferFails)
{
    EXPECT_FALSE(CEnBitmap::Fill(nullptr, 2, 2, Red));
    std::vector<Pixel32> pixels(4);
    EXPECT_TRUE(CEnBitmap::Fill(pixels.data(), 0, 2, Red));
    EXPECT_TRUE(CEnBitmap::Fill(pixels.data(), 2, -1, Red));
    EXPECT_EQ(ToColours(pixels), Greys({0, 0, 0, 0}));
}

// ---- file types ----

TEST(EnBitmapFileType, FirstExtensionInSearchOrder)
{
    struct Case {
        std::string path;
        int nType;
    };
    const Case cases[] = {
        {"C:\\Pictures\\photo.jpeg", CEnBitmap::FT_JPG},
        {"PHOTO.JpEg", CEnBitmap::FT_JPG},
        {"photo.JPG", CEnBitmap::FT_JPG},
        {"logo.png", CEnBitmap::FT_UNKNOWN},
        {"image.bmp", CEnBitmap::FT_BMP},
        {"icon.Ico", CEnBitmap::FT_ICO},
        {"anim.gif", CEnBitmap::FT_GIF},
        {"a.bmp.png", CEnBitmap::FT_BMP},  // anywhere in the path
        {"a.gif.jpg", CEnBitmap::FT_JPG},  // .JPG is looked for before .GIF
        {"x.ico.bmp", CEnBitmap::FT_BMP},  // and .BMP before all
        {".bmp", CEnBitmap::FT_UNKNOWN},   // not at the first character
        {"", CEnBitmap::FT_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEnBitmap::GetFileType(c.path), c.nType) << c.path;
}

// ---- the buffers ----

TEST(EnBitmapBuffers, HeaderAndPixelsTopRowFirst)
{
    CEnBitmap bitmap(White);
    BITMAPINFOHEADER bih;
    EXPECT_EQ(bitmap.PrepareBitmapInfo(bih), 0);
    EXPECT_EQ(bitmap.GetDIBits32(), nullptr);

    ASSERT_TRUE(bitmap.Attach(Picture(3, 2, {Red, Green, Blue, Grey(1), Grey(2), Grey(3)})));
    EXPECT_EQ(bitmap.PrepareBitmapInfo(bih), 2);
    EXPECT_EQ(bih.biSize, 40u);
    EXPECT_EQ(bih.biWidth, 3);
    EXPECT_EQ(bih.biHeight, -2);
    EXPECT_EQ(bih.biPlanes, 1);
    EXPECT_EQ(bih.biBitCount, 32);
    EXPECT_EQ(bih.biCompression, BI_RGB);
    EXPECT_EQ(bih.biSizeImage, 24u);
    EXPECT_EQ(bih.biClrUsed, 0u);

    std::unique_ptr<Pixel32[]> pixels = bitmap.GetDIBits32();
    ASSERT_NE(pixels, nullptr);
    const unsigned char expected[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, // blue, green, red, unused
                                      1, 1, 1, 0,   2, 2, 2, 0,   3, 3, 3, 0};
    EXPECT_EQ(std::memcmp(static_cast<const void*>(pixels.get()), expected, sizeof(expected)), 0);
}

TEST(EnBitmapBuffers, AttachAndDetach)
{
    CEnBitmap bitmap(White);
    EXPECT_FALSE(bitmap.Attach(QImage()));
    EXPECT_TRUE(bitmap.Attach(Picture(1, 1, {Red})));
    EXPECT_FALSE(bitmap.Attach(Picture(1, 1, {Blue}))); // one bitmap at a time
    QImage image = bitmap.Detach();
    EXPECT_EQ(ColoursOf(image), Colours({Red}));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    // A picture with alpha is taken in the screen's form.
    QImage argb(1, 1, QImage::Format_ARGB32);
    argb.fill(QColor(0, 0, 255));
    EXPECT_TRUE(bitmap.Attach(argb));
    EXPECT_EQ(bitmap.GetSafeHandle()->format(), QImage::Format_RGB32);
}

// ---- the pipeline ----

TEST(EnBitmapPipeline, NoBitmapAndNoProcessors)
{
    CEnBitmap none(White);
    CNegateProcessor negate;
    EXPECT_FALSE(none.ProcessImage(&negate, COLORREF(-1)));

    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(2, 1, {Red, Blue}));
    const QImage* before = bitmap.GetSafeHandle();
    qint64 key = before->cacheKey();
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{}));
    EXPECT_EQ(bitmap.GetSafeHandle()->cacheKey(), key);
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Blue}));
}

TEST(EnBitmapPipeline, SizeKeepingChain)
{
    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(2, 1, {Red, Grey(100)}));
    CNegateProcessor negate;
    CFlipProcessor flip(TRUE, FALSE);
    CTintProcessor tint(Grey(128), 10);
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{&negate, &flip, &tint}));
    EXPECT_EQ(SizeOf(bitmap), CSize(2, 1));
    // Negated (0, 255, 255) and 155; swapped; each channel + 12.
    EXPECT_EQ(ColoursOf(bitmap), Colours({Grey(167), RGB(12, 255, 255)}));
}

TEST(EnBitmapPipeline, GrowThenShrink)
{
    // 2 x 2 greys 0 60 / 120 180 on a background of 240. Shear 2: 4 x 2 of K K 0 60 / K 120 180 K.
    // Half size, s = 2: column 0 covers columns 0-2, column 1 column 3; row 0 covers rows 0-1.
    // (3 * 240 + 0 + 120 + 180) / 6 = 170 and (60 + 240) / 2 = 150.
    CEnBitmap bitmap(Grey(240));
    bitmap.Attach(Picture(2, 2, Greys({0, 60, 120, 180})));
    CShearProcessor shear(2, 0, FALSE);
    CResizeProcessor half(0.5);
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{&shear, &half}));
    EXPECT_EQ(SizeOf(bitmap), CSize(2, 1));
    EXPECT_EQ(ColoursOf(bitmap), Greys({170, 150}));
}

TEST(EnBitmapPipeline, ShrinkThenGrowShowsOnlyTheBackgroundInNewAreas)
{
    // A copy at 4 x 4 fills the whole buffer first; the half size then leaves 2 x 2 (means 50 70 / 130 150
    // of the greys 10 (x + 4y)); the shear needs 4 x 2 again, whose new areas must be background, not
    // what the copy left there.
    Colours source;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            source.push_back(Grey(10 * (x + 4 * y)));
    CEnBitmap bitmap(Red);
    bitmap.Attach(Picture(4, 4, source));
    CImageProcessor copy;
    CResizeProcessor half(0.5);
    CShearProcessor shear(2, 0, FALSE);
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{&copy, &half, &shear}));
    EXPECT_EQ(SizeOf(bitmap), CSize(4, 2));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Red, Grey(50), Grey(70), Red, Grey(130), Grey(150), Red}));
}

TEST(EnBitmapPipeline, GrowingTwiceReallocatesTheSource)
{
    // 1 x 1 red on blue. Horizontal 1 gives 2 x 1 with the pixel moved right: blue red. Vertical 2 gives
    // 2 x 3 with column 1 moved down by 2 * 1 / 2: blue blue / blue red / blue blue.
    CEnBitmap bitmap(Blue);
    bitmap.Attach(Picture(1, 1, {Red}));
    CShearProcessor right(1, 0, FALSE), down(0, 2, FALSE);
    EXPECT_TRUE(bitmap.ProcessImage(CImageProcessorArray{&right, &down}));
    EXPECT_EQ(SizeOf(bitmap), CSize(2, 3));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Blue, Blue, Blue, Red, Blue, Blue}));
}

TEST(EnBitmapPipeline, FailuresLeaveTheBitmap)
{
    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(4, 4, Colours(16, Red)));
    CNegateProcessor negate;
    CResizeProcessor zero(0), tiny(0.1), huge(1e6);
    struct Case {
        std::string name;
        CImageProcessorArray processors;
    };
    const Case cases[] = {
        {"factor 0", {&negate, &zero}},        // the processor says FALSE
        {"nothing left", {&tiny}},             // 0 x 0: no bitmap to make
        {"too large", {&huge}},                // refused before anything is allocated
        {"null processor", {&negate, nullptr}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(bitmap.ProcessImage(c.processors)) << c.name;
        EXPECT_EQ(SizeOf(bitmap), CSize(4, 4)) << c.name;
        EXPECT_EQ(ColoursOf(bitmap), Colours(16, Red)) << c.name;
    }
}

TEST(EnBitmapPipeline, MaskReachesTheProcessors)
{
    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(2, 1, {Grey(192), RGB(30, 20, 10)}));
    CGrayProcessor gray;
    EXPECT_TRUE(bitmap.ProcessImage(&gray, RGB(30, 20, 10)));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Grey(192), RGB(30, 20, 10)}));
}

// ---- copies ----

TEST(EnBitmapCopy, FromABitmap)
{
    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(1, 1, {Blue}));
    EXPECT_FALSE(bitmap.CopyImage(QImage()));
    EXPECT_FALSE(bitmap.CopyImage(static_cast<const CEnBitmap*>(nullptr)));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Blue}));

    QImage original = Picture(2, 1, {Red, Green});
    EXPECT_TRUE(bitmap.CopyImage(original));
    original.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Green}));

    CEnBitmap other(White);
    EXPECT_TRUE(other.CopyImage(&bitmap));
    EXPECT_EQ(ColoursOf(other), Colours({Red, Green}));
}

TEST(EnBitmapCopy, ImageListBecomesOneStrip)
{
    // Twelve pictures of 16 x 15, each one colour with its top-left pixel left transparent.
    QList<QImage> list;
    for (int i = 0; i < 12; i++) {
        QImage image(16, 15, QImage::Format_ARGB32);
        image.fill(QColor(10 * i, 100, 200));
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        list.append(image);
    }
    CEnBitmap bitmap(White);
    ASSERT_TRUE(bitmap.CopyImage(list));
    ASSERT_EQ(SizeOf(bitmap), CSize(192, 15));
    const QImage& strip = *bitmap.GetSafeHandle();
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(strip.pixel(i * 16 + 5, 7), qRgb(10 * i, 100, 200)) << i;
        EXPECT_EQ(strip.pixel(i * 16 + 15, 14), qRgb(10 * i, 100, 200)) << i;
        // Where a picture draws nothing the new bitmap's own black shows.
        EXPECT_EQ(strip.pixel(i * 16, 0), qRgb(0, 0, 0)) << i;
    }
}

TEST(EnBitmapCopy, ImageListFailureDeletesTheBitmapFirst)
{
    CEnBitmap bitmap(White);
    bitmap.Attach(Picture(1, 1, {Red}));
    EXPECT_FALSE(bitmap.CopyImage(QList<QImage>()));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    // A picture larger than the list's size is cut to it.
    QImage big(4, 4, QImage::Format_RGB32);
    big.fill(Qt::red);
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(Qt::blue);
    EXPECT_TRUE(bitmap.CopyImage(QList<QImage>{small, big}));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Blue, Blue, Red, Red, Blue, Blue, Red, Red}));
}

// ---- loaders ----

class EnBitmapLoad : public ::testing::Test {
protected:
    std::string Path(const char* szName) const { return ToAnsi(m_dir.filePath(QString::fromLatin1(szName))); }

    QTemporaryDir m_dir;
};

TEST_F(EnBitmapLoad, BitmapFile)
{
    CEnBitmap bitmap(White);
    ASSERT_TRUE(bitmap.LoadImage(TAVOLIN_TEST_DATA "/imaging/twobytwo.bmp"));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Green, Blue, White}));
    // One bitmap at a time.
    EXPECT_FALSE(bitmap.LoadImage(TAVOLIN_TEST_DATA "/imaging/twobytwo.bmp"));
}

TEST_F(EnBitmapLoad, PicturesAreDrawnOnTheBackground)
{
    // A GIF of two pixels: transparent red, then blue.
    const std::string gif = TAVOLIN_TEST_DATA "/imaging/transparent.gif";
    CEnBitmap own(Green);
    ASSERT_TRUE(own.LoadImage(gif));
    EXPECT_EQ(ColoursOf(own), Colours({Green, Blue}));

    CEnBitmap given(Green);
    ASSERT_TRUE(given.LoadImage(gif, Grey(7)));
    EXPECT_EQ(ColoursOf(given), Colours({Grey(7), Blue}));

    CEnBitmap unfilled(COLORREF(-1)); // no fill: the new bitmap's black shows
    ASSERT_TRUE(unfilled.LoadImage(gif));
    EXPECT_EQ(ColoursOf(unfilled), Colours({RGB(0, 0, 0), Blue}));
}

TEST_F(EnBitmapLoad, IconAndJpegFiles)
{
    ASSERT_TRUE(m_dir.isValid());
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(QImageWriter(FromAnsi(Path("icon.ico")), "ico").write(icon));
    CEnBitmap fromIcon(Blue);
    ASSERT_TRUE(fromIcon.LoadImage(Path("icon.ico")));
    EXPECT_EQ(ColoursOf(fromIcon), Colours({Blue, Red}));

    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(QColor(200, 100, 50));
    QImageWriter writer(FromAnsi(Path("photo.jpeg")), "jpeg");
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(photo));
    CEnBitmap fromJpeg(White);
    ASSERT_TRUE(fromJpeg.LoadImage(Path("photo.jpeg")));
    ASSERT_EQ(SizeOf(fromJpeg), CSize(8, 8));
    QRgb p = fromJpeg.GetSafeHandle()->pixel(4, 4); // a lossy format: close to the colour
    EXPECT_NEAR(qRed(p), 200, 3);
    EXPECT_NEAR(qGreen(p), 100, 3);
    EXPECT_NEAR(qBlue(p), 50, 3);
}

TEST_F(EnBitmapLoad, OtherTypesAndBadFilesFail)
{
    ASSERT_TRUE(m_dir.isValid());
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(FromAnsi(Path("red.png")), "png"));
    // Any other type fails, and so does a bitmap file that holds no bitmap.
    ASSERT_TRUE(image.save(FromAnsi(Path("notabitmap.bmp")), "png"));
    for (const char* szName : {"red.png", "notabitmap.bmp", "missing.gif", "missing.bmp"}) {
        CEnBitmap bitmap(White);
        EXPECT_FALSE(bitmap.LoadImage(Path(szName))) << szName;
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr) << szName;
    }
}

TEST(EnBitmapResource, ReadsQtResources)
{
    int nSize = 0;
    ASSERT_TRUE(CEnBitmap::GetResource(9001, "BITMAP", nullptr, nSize));
    EXPECT_EQ(nSize, 70); // 14 + 40 + 2 rows of 8 bytes
    std::vector<char> small(size_t(nSize - 1));
    std::vector<char> whole(static_cast<size_t>(nSize));
    int nSmall = nSize - 1;
    EXPECT_FALSE(CEnBitmap::GetResource(9001, "BITMAP", small.data(), nSmall));
    EXPECT_TRUE(CEnBitmap::GetResource(9001, "BITMAP", whole.data(), nSize));
    EXPECT_EQ(std::string(whole.data(), 2), "BM");
    EXPECT_FALSE(CEnBitmap::GetResource(9999, "BITMAP", nullptr, nSize));

    CEnBitmap bitmap(White);
    ASSERT_TRUE(bitmap.LoadImage(9001, "BITMAP"));
    EXPECT_EQ(ColoursOf(bitmap), Colours({Red, Green, Blue, White}));
    EXPECT_FALSE(bitmap.LoadImage(9001, "BITMAP")); // one bitmap at a time

    CEnBitmap gif(Green);
    ASSERT_TRUE(gif.LoadImage(9002, "GIF"));
    EXPECT_EQ(ColoursOf(gif), Colours({Green, Blue}));

    CEnBitmap missing(White);
    EXPECT_FALSE(missing.LoadImage(9999, "BITMAP"));
}

} // namespace
