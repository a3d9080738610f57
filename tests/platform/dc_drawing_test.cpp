// Drawing of the device context: which pixels a fill, a line, a rectangle and a raster operation touch.
#include "support/dcsurface.h"

#include <QTemporaryDir>
#include <QPrinter>
#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

struct Pixel {
    int x, y;
    QRgb rgb;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels)
{
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.rgb) << "pixel " << p.x << "," << p.y;
}

TEST(CdcDrawing, FillRectInHiEnglishLandsOnWholePixels)
{
    // 192 x 192 px at 96 dpi: HORZSIZE = VERTSIZE = round(192 x 25.4 / 96) = round(50.8) = 51 mm,
    // window MulDiv(10000, 51, 254) = 2007.9 -> 2008 both ways, viewport (192, -192).
    // Corners: 1000 x 192 / 2008 = 95.62 -> 96, 1500 x 192 / 2008 = 143.43 -> 143,
    //          500 x 192 / 2008 = 47.81 -> 48, 1250 x 192 / 2008 = 119.52 -> 120.
    // Filled: x 96..142, y 48..119 (right and bottom excluded).
    DcSurface s(192, 192, 96);
    s.dc.SetMapMode(MM_HIENGLISH);
    CBrush black(RGB(0, 0, 0));
    s.dc.FillRect(CRect(1000, -500, 1500, -1250), &black);
    const QImage& image = s.Pixels();
    ExpectPixels(image, {{96, 48, kBlack}, {142, 48, kBlack}, {96, 119, kBlack}, {142, 119, kBlack},
                         {95, 48, kWhite}, {143, 48, kWhite}, {96, 47, kWhite}, {96, 120, kWhite},
                         {142, 120, kWhite}, {143, 119, kWhite}});
    EXPECT_EQ(InkBounds(image), QRect(QPoint(96, 48), QPoint(142, 119)));
}

TEST(CdcDrawing, FillSolidRectLeavesItsColourAsTheBackground)
{
    DcSurface s(20, 20, 96);
    s.dc.FillSolidRect(CRect(2, 3, 5, 7), RGB(255, 0, 0));
    EXPECT_EQ(s.dc.GetBkColor(), RGB(255, 0, 0));
    const QImage& image = s.Pixels();
    ExpectPixels(image, {{2, 3, 0xFFFF0000}, {4, 6, 0xFFFF0000}, {5, 6, kWhite}, {4, 7, kWhite}});
}

TEST(CdcDrawing, WorldTransformTurnsTheFill)
{
    // A quarter turn: x' = -y + 100, y' = x. The rect x 10..30, y 20..25 goes to x' 75..80, y' 10..30.
    DcSurface s(100, 100, 96);
    XFORM turn{0.0f, 1.0f, -1.0f, 0.0f, 100.0f, 0.0f};
    EXPECT_FALSE(s.dc.SetWorldTransform(&turn)); // not in the compatible mode
    EXPECT_EQ(s.dc.SetGraphicsMode(GM_ADVANCED), GM_COMPATIBLE);
    EXPECT_TRUE(s.dc.SetWorldTransform(&turn));
    // Going back to the compatible mode is refused while the transform is set, so drawing stays turned.
    EXPECT_EQ(s.dc.SetGraphicsMode(GM_COMPATIBLE), 0);
    EXPECT_EQ(s.dc.GetGraphicsMode(), GM_ADVANCED);

    CBrush black(RGB(0, 0, 0));
    s.dc.FillRect(CRect(10, 20, 30, 25), &black);
    // Conversions go through the world transform too.
    CPoint p(10, 20);
    s.dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(80, 10));

    EXPECT_TRUE(s.dc.ModifyWorldTransform(nullptr, MWT_IDENTITY));
    EXPECT_EQ(s.dc.SetGraphicsMode(GM_COMPATIBLE), GM_ADVANCED);
    s.dc.FillRect(CRect(0, 90, 2, 92), &black);

    const QImage& image = s.Pixels();
    ExpectPixels(image, {{75, 10, kBlack}, {79, 10, kBlack}, {75, 29, kBlack}, {79, 29, kBlack},
                         {74, 10, kWhite}, {80, 10, kWhite}, {75, 9, kWhite}, {75, 30, kWhite},
                         {0, 90, kBlack}, {1, 91, kBlack}, {2, 90, kWhite}});
    // Nothing landed where the unturned rect would have been.
    EXPECT_EQ(image.pixel(10, 20), kWhite);
}

TEST(CdcDrawing, LinesLeaveOutTheirLastPixel)
{
    DcSurface s(40, 20, 96);
    EXPECT_EQ(s.dc.MoveTo(10, 5), CPoint(0, 0));
    s.dc.LineTo(20, 5);
    s.dc.MoveTo(30, 2);
    s.dc.LineTo(30, 12);
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    CPen none(PS_NULL, 0, RGB(0, 0, 0));
    s.dc.SelectObject(&dotted);
    s.dc.MoveTo(10, 15);
    s.dc.LineTo(20, 15);
    s.dc.SelectObject(&none);
    EXPECT_EQ(s.dc.MoveTo(0, 18), CPoint(20, 15));
    s.dc.LineTo(39, 18);
    const QImage& image = s.Pixels();
    ExpectPixels(image, {{10, 5, kBlack}, {19, 5, kBlack}, {20, 5, kWhite}, {9, 5, kWhite},
                         {30, 2, kBlack}, {30, 11, kBlack}, {30, 12, kWhite},
                         // dots on every other pixel, from the first
                         {10, 15, kBlack}, {11, 15, kWhite}, {12, 15, kBlack}, {18, 15, kBlack},
                         {19, 15, kWhite}, {20, 15, kWhite}});
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(image.pixel(x, 18), kWhite) << x;
}

TEST(CdcDrawing, RectangleUsesPenAndBrush)
{
    DcSurface s(40, 30, 96);
    CBrush red(RGB(255, 0, 0));
    s.dc.SelectObject(&red);
    s.dc.Rectangle(10, 10, 20, 15);
    // Without a pen the filled area is one pixel smaller to the right and below.
    CPen none(PS_NULL, 0, 0);
    s.dc.SelectObject(&none);
    s.dc.Rectangle(10, 20, 20, 25);
    const QImage& image = s.Pixels();
    constexpr QRgb red_ = 0xFFFF0000;
    ExpectPixels(image, {{10, 10, kBlack}, {19, 10, kBlack}, {10, 14, kBlack}, {19, 14, kBlack},
                         {15, 10, kBlack}, {15, 14, kBlack}, {10, 12, kBlack}, {19, 12, kBlack},
                         {11, 11, red_}, {18, 13, red_}, {20, 10, kWhite}, {10, 15, kWhite},
                         {10, 20, red_}, {18, 23, red_}, {19, 23, kWhite}, {18, 24, kWhite}});
}

TEST(CdcDrawing, PatBltRasterOperations)
{
    QImage image = BlankImage(20, 20, 96, QColor(10, 20, 30));
    {
        QPainter painter(&image);
        CDC dc(&painter);
        EXPECT_TRUE(dc.PatBlt(2, 3, 5, 4, DSTINVERT));
        EXPECT_TRUE(dc.PatBlt(10, 10, 3, 3, DSTINVERT));
        EXPECT_TRUE(dc.PatBlt(10, 10, 3, 3, DSTINVERT)); // twice leaves it as it was
        EXPECT_TRUE(dc.PatBlt(15, 0, 2, 2, BLACKNESS));
        EXPECT_TRUE(dc.PatBlt(15, 5, 2, 2, WHITENESS));
        CBrush green(RGB(0, 255, 0));
        dc.SelectObject(&green);
        EXPECT_TRUE(dc.PatBlt(15, 10, 2, 2, PATCOPY));
        EXPECT_FALSE(dc.PatBlt(0, 0, 1, 1, 0x12345678));
    }
    const QRgb original = qRgb(10, 20, 30);
    const QRgb inverted = qRgb(245, 235, 225);
    ExpectPixels(image, {{2, 3, inverted}, {6, 6, inverted}, {7, 6, original}, {6, 7, original},
                         {1, 3, original}, {2, 2, original}, {11, 11, original}, {15, 0, kBlack},
                         {16, 1, kBlack}, {15, 5, kWhite}, {15, 10, 0xFF00FF00}, {17, 10, original},
                         {0, 0, original}});
}

TEST(CdcDrawing, PatBltInvertsInHiEnglishToo)
{
    // The ruler's marker: window 2008, viewport 192 as in the fill test above.
    // x 1000 -> 96, width 100 -> 1100 x 192 / 2008 = 105.18 -> 105; y 0 -> 0, -500 -> 48.
    DcSurface s(192, 192, 96);
    s.dc.SetMapMode(MM_HIENGLISH);
    s.dc.PatBlt(1000, 0, 100, -500, DSTINVERT);
    const QImage& image = s.Pixels();
    ExpectPixels(image, {{96, 0, kBlack}, {104, 47, kBlack}, {105, 0, kWhite}, {96, 48, kWhite}, {95, 0, kWhite}});
}

TEST(CdcDrawing, SelectObjectAnswersThePreviousObject)
{
    DcSurface s(10, 10, 96);
    CPen* defaultPen = s.dc.GetCurrentPen();
    CBrush* defaultBrush = s.dc.GetCurrentBrush();
    CFont* defaultFont = s.dc.GetCurrentFont();
    ASSERT_NE(defaultPen, nullptr);
    ASSERT_NE(defaultBrush, nullptr);
    ASSERT_NE(defaultFont, nullptr);

    CPen a(PS_SOLID, 0, 0), b(PS_DOT, 0, 0);
    EXPECT_EQ(s.dc.SelectObject(&a), defaultPen);
    EXPECT_EQ(s.dc.SelectObject(&b), &a);
    EXPECT_EQ(s.dc.SelectObject(defaultPen), &b);
    EXPECT_EQ(s.dc.GetCurrentPen(), defaultPen);

    CBrush red(RGB(255, 0, 0));
    EXPECT_EQ(s.dc.SelectObject(&red), defaultBrush);
    EXPECT_EQ(s.dc.SelectObject(defaultBrush), &red);

    CFont font;
    LOGFONT lf;
    lf.lfHeight = -16;
    lf.lfFaceName = "Arial";
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    EXPECT_EQ(s.dc.SelectObject(&font), defaultFont);
    EXPECT_EQ(s.dc.SelectObject(defaultFont), &font);

    CFont never; // not created: GDI refuses it and keeps the current font
    EXPECT_EQ(s.dc.SelectObject(&never), nullptr);
    EXPECT_EQ(s.dc.GetCurrentFont(), defaultFont);
}

TEST(CdcDrawing, DestructorPutsThePainterBack)
{
    QImage image = BlankImage(50, 50, 96);
    QPainter painter(&image);
    painter.translate(3, 4);
    painter.setPen(QColor(1, 2, 3));
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        CDC dc(&painter);
        dc.SetGraphicsMode(GM_ADVANCED);
        XFORM turn{0.0f, 1.0f, -1.0f, 0.0f, 40.0f, 0.0f};
        dc.SetWorldTransform(&turn);
        CBrush black(0);
        dc.FillRect(CRect(0, 0, 5, 5), &black);
        dc.PatBlt(0, 0, 2, 2, DSTINVERT);
        dc.TextOut(10, 10, "x");
    }
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(3, 4));
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST(CdcDrawing, PrintPreviewMapsByThePrinterAndDrawsScaled)
{
    DcSurface s(300, 300, 96, PrinterCaps600());
    EXPECT_TRUE(s.dc.HasDistinctAttribute());
    EXPECT_EQ(s.dc.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(s.dc.GetOutputDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(s.dc.GetOutputDeviceCaps(HORZRES), 300);

    s.dc.SetMapMode(MM_HIENGLISH);
    // window (MulDiv(10000, 203, 254), MulDiv(10000, 254, 254)) = (7992.1 -> 7992, 10000), viewport (4800, -6000)
    EXPECT_EQ(s.dc.GetWindowExt(), CSize(7992, 10000));
    EXPECT_EQ(s.dc.GetViewportExt(), CSize(4800, -6000));
    CPoint p(1000, -1000);
    s.dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(601, 600)); // 1000 x 4800 / 7992 = 600.6 -> 601; 1000 x 6000 / 10000 = 600

    // On the output the printer pixels shrink by 96 / 600 = 0.16:
    // x 1000 x 4800 x 0.16 / 7992 = 96.10 -> 96, 2000 -> 192.19 -> 192; y 1000 -> 96, 2000 -> 192.
    CBrush black(0);
    s.dc.FillRect(CRect(1000, -1000, 2000, -2000), &black);
    const QImage& image = s.Pixels();
    ExpectPixels(image, {{96, 96, kBlack}, {191, 191, kBlack}, {95, 96, kWhite}, {192, 96, kWhite},
                         {96, 95, kWhite}, {96, 192, kWhite}});
}

TEST(CdcDrawing, APrinterIsPrintingWithItsPageCaps)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    QPainter painter(&printer);
    CDC dc(&painter);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), printer.logicalDpiX());
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), printer.width());
    // The sheet holds the printable area and its unprintable margin.
    EXPECT_GE(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES) + dc.GetDeviceCaps(PHYSICALOFFSETX));
    EXPECT_GE(dc.GetDeviceCaps(PHYSICALHEIGHT), dc.GetDeviceCaps(VERTRES) + dc.GetDeviceCaps(PHYSICALOFFSETY));
    EXPECT_GT(dc.GetDeviceCaps(PHYSICALWIDTH), 0);
}

} // namespace

// Fills on a 32-bit picture go straight into its pixels; they must land exactly where the painter's
// fills would, honour a clip set on the painter, and follow a transform the painter already had.
TEST(CdcDrawing, FillsOnPicturesMatchThePaintersFills)
{
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB888};
    for (QImage::Format format : formats) {
        QImage ours(40, 30, format);
        ours.fill(Qt::white);
        QImage qts = ours.copy();
        {
            QPainter painter(&ours);
            CDC dc(&painter);
            CBrush red(RGB(200, 10, 20));
            dc.FillRect(CRect(3, 4, 13, 9), &red);
            dc.FillRect(CRect(35, 25, 60, 50), &red); // runs off the picture
            dc.FillRect(CRect(-5, -5, 2, 2), &red);
        }
        {
            QPainter painter(&qts);
            painter.fillRect(QRect(3, 4, 10, 5), QColor(200, 10, 20));
            painter.fillRect(QRect(35, 25, 25, 25), QColor(200, 10, 20));
            painter.fillRect(QRect(-5, -5, 7, 7), QColor(200, 10, 20));
        }
        EXPECT_EQ(ours, qts) << int(format);
    }

    QImage clipped(20, 20, QImage::Format_RGB32);
    clipped.fill(Qt::white);
    {
        QPainter painter(&clipped);
        painter.setClipRect(QRect(5, 5, 5, 5));
        CDC dc(&painter);
        CBrush black(RGB(0, 0, 0));
        dc.FillRect(CRect(0, 0, 20, 20), &black);
    }
    EXPECT_EQ(QRect(5, 5, 5, 5), InkBounds(clipped));

    QImage moved(20, 20, QImage::Format_RGB32);
    moved.fill(Qt::white);
    {
        QPainter painter(&moved);
        painter.translate(7, 3);
        CDC dc(&painter);
        CBrush black(RGB(0, 0, 0));
        dc.FillRect(CRect(0, 0, 2, 2), &black);
    }
    EXPECT_EQ(QRect(7, 3, 2, 2), InkBounds(moved));
}

// Fills whose corners lie at or past the ends of int: the part on the picture is filled, and a fill far
// off the picture leaves it alone, rather than wrapping round onto it.
TEST(CdcDrawing, FillsAtTheEndsOfInt)
{
    CBrush black(RGB(0, 0, 0));
    {
        DcSurface s(40, 30, 96);
        s.dc.FillRect(CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), &black);
        EXPECT_EQ(InkBounds(s.Pixels()), QRect(0, 0, 40, 30));
    }
    {
        DcSurface s(40, 30, 96);
        s.dc.SetMapMode(MM_HIENGLISH);
        s.dc.FillRect(CRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN), &black);
        EXPECT_EQ(InkBounds(s.Pixels()), QRect(0, 0, 40, 30));
    }
    {
        // 2^32 - 1 units left of the window origin.
        DcSurface s(40, 30, 96);
        s.dc.SetWindowOrg(INT_MAX, 0);
        s.dc.FillRect(CRect(INT_MIN, 0, INT_MIN + 10, 10), &black);
        EXPECT_TRUE(InkBounds(s.Pixels()).isEmpty());
    }
    {
        // A width that runs past INT_MAX from a corner already past the picture.
        DcSurface s(40, 30, 96);
        s.dc.PatBlt(INT_MAX - 5, 0, INT_MAX, 10, BLACKNESS);
        s.dc.PatBlt(0, INT_MIN + 5, 10, INT_MIN, BLACKNESS);
        EXPECT_TRUE(InkBounds(s.Pixels()).isEmpty());
    }
}
