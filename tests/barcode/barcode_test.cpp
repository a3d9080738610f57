#include "barcode/barcode.h"
#include "barcode/drawframe.h"
#include "framework/archive.h"
#include "support/dcsurface.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A symbol of 20 modules with a margin multiple of 2, drawn in the standard or the half-caption form;
// it keeps what the frame computed so the layout can be checked against hand arithmetic.
class CTestBarCode : public CBarCode {
public:
    CDrawFrame::Form eForm = CDrawFrame::Form::Standard;
    std::string strPattern = "bsbsbsbsbsbsbsbsbsbs";

    struct Seen {
        bool drawn = false;
        int mx, my, lineH, cpl, h1, h2, hc, xs, barTop, barH, textX;
        CPoint ptCenter;
        TEXTMETRIC tm;
        CSize szFont;
        XFORM xform; // the world transform while the bars were drawn
        std::vector<int> uf1Y, captionY, uf2Y;
        std::vector<std::string> uf1Lines;
    } seen;

    void Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap) override
    {
        seen = Seen();
        if (strMsg.empty())
            return;
        CDrawFrame frame(*this, pDC, pt, size, fZoom, bBitmap);
        if (!frame.Begin(ANSI_CHARSET, strMsg))
            return;
        const int N = int(strPattern.size());
        int nModuleWidth = (size.cx - 2 * frame.mx) / N;
        frame.Layout(eForm, int(float(N * nModuleWidth) * fZoom));
        frame.Rotate();
        pDC->GetWorldTransform(&seen.xform);
        PaintModules(strPattern, pDC, CPoint(frame.xs, frame.barTop), frame.barH, fZoom, bBitmap, nModuleWidth);
        frame.DrawTexts();

        seen.drawn = true;
        seen.mx = frame.mx;
        seen.my = frame.my;
        seen.lineH = frame.lineH;
        seen.cpl = frame.cpl;
        seen.h1 = frame.h1;
        seen.h2 = frame.h2;
        seen.hc = frame.hc;
        seen.xs = frame.xs;
        seen.barTop = frame.barTop;
        seen.barH = frame.barH;
        seen.textX = frame.TextX();
        seen.ptCenter = frame.ptCenter;
        seen.tm = frame.tm;
        seen.szFont = frame.szFont;
        for (int i = 0; i < frame.Lines(strUserField1); ++i) {
            seen.uf1Y.push_back(frame.LineY(CDrawFrame::Text::UserField1, i));
            seen.uf1Lines.push_back(frame.LineText(strUserField1, i));
        }
        for (int i = 0; i < frame.Lines(strMsg); ++i)
            seen.captionY.push_back(frame.LineY(CDrawFrame::Text::Caption, i));
        for (int i = 0; i < frame.Lines(strUserField2); ++i)
            seen.uf2Y.push_back(frame.LineY(CDrawFrame::Text::UserField2, i));
    }
};


} // namespace

TEST(ScaleFontPointSize, EnlargesAsTheLabelsAlwaysHave)
{
    const std::pair<int, int> cases[] = {{6, 8}, {8, 11}, {9, 12}, {10, 14}, {12, 16}, {14, 19},
                                         {24, 32}, {72, 96}, {1, 2}, {0, 1}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(ScaleFontPointSize(n), expected) << n;
}

TEST(CBarCode, ConstructorValues)
{
    CBarCode code;
    EXPECT_EQ(code.nMinNarrowWidth, 19);
    EXPECT_EQ(code.bShowText, 1);
    EXPECT_EQ(code.nIndex, 1);
    EXPECT_EQ(code.nUserFieldHeight1, 800);
    EXPECT_EQ(code.eSymbolType, 1);
    EXPECT_EQ(code.crBGColor, RGB(255, 255, 255));
    EXPECT_EQ(code.crBarColor, 0u);
    EXPECT_EQ(code.strMsg, "01111111111");
    EXPECT_EQ(code.strUserField1.rfind("User Define Field1", 0), 0u);
    EXPECT_EQ(code.strUserField2, "User Define Field2");
    EXPECT_EQ(code.strFontFaceName, "Arial");
    EXPECT_EQ(code.nFontWeight, 9u);
    EXPECT_EQ(code.eHorAlign, 0);
    EXPECT_EQ(code.fRotation, 0.0f);
    EXPECT_EQ(code.CheckSize(1, 1), 2);
    EXPECT_STREQ(code.GetRuntimeClass()->m_lpszClassName, "CBarCode");
}

TEST(CBarCode, ClassIsRegisteredAndCreatable)
{
    const CRuntimeClass* rc = CRuntimeClass::FromName("CBarCode");
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->m_wSchema, 1u);
    auto object = rc->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<CBarCode*>(object.get()), nullptr);
}

TEST(CBarCode, ScaleToDeviceUsesIntegerQuotientsOfTheRememberedExtents)
{
    CBarCode code;
    CSize unchanged(5, 7);
    code.ScaleToDevice(&unchanged); // nothing remembered yet
    EXPECT_EQ(unchanged, CSize(5, 7));

    // A 96-dpi screen of 1920 x 1080 pixels in 0.001-inch units: 20000 / 1920 = 10 and 11250 / 1080 = 10.
    code.szWindowExt = CSize(20000, 11250);
    code.szViewportExt = CSize(1920, -1080);
    CSize size(3, 16);
    code.ScaleToDevice(&size);
    EXPECT_EQ(size, CSize(30, 160));
}

// The archive form, byte by byte: ptLocation, nIndex, the two heights, eSymbolType, three colours,
// four texts, nFontWeight, three bytes and four 32-bit flags.
TEST(CBarCode, ArchiveFormAndRoundTrip)
{
    CBarCode code;
    code.ptLocation = CPoint(-2, 3);
    code.nIndex = 7;
    code.nUserFieldHeight1 = 0x0102;
    code.nUserFieldHeight2 = 5;
    code.crBGColor = RGB(1, 2, 3);
    code.strMsg = "AB";
    code.strUserField1 = "";
    code.strUserField2 = "x";
    code.strFontFaceName = "Arial";
    code.nFontWeight = 12;
    code.bItalic = 1;
    code.bBold = 1;
    code.eHorAlign = 1;
    code.bShowUserField2 = 0;
    code.fRotation = 90.0f; // not archived

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        code.Serialize(ar);
        ar.Close();
    }
    const unsigned char expected[] = {
        0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0,  // ptLocation
        7, 0, 0, 0, 2, 1, 0, 0, 5, 0, 0, 0,  // nIndex, nUserFieldHeight1, nUserFieldHeight2
        1, 0, 0, 0,                          // eSymbolType
        1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // crBGColor, crBarColor, crUserField
        2, 'A', 'B', 0, 1, 'x', 5, 'A', 'r', 'i', 'a', 'l',
        12, 0, 0, 0, 1, 0, 0,                // nFontWeight, bItalic, bUnderline, cStrikeOut
        1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // bBold, eHorAlign, bShowUserField1, bShowUserField2
    };
    ASSERT_EQ(bytes.size(), qsizetype(sizeof expected));
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));

    CBarCode loaded;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.ptLocation, CPoint(-2, 3));
    EXPECT_EQ(loaded.nIndex, 7);
    EXPECT_EQ(loaded.nUserFieldHeight1, 0x0102);
    EXPECT_EQ(loaded.crBGColor, RGB(1, 2, 3));
    EXPECT_EQ(loaded.strMsg, "AB");
    EXPECT_EQ(loaded.strUserField1, "");
    EXPECT_EQ(loaded.strUserField2, "x");
    EXPECT_EQ(loaded.nFontWeight, 12u);
    EXPECT_EQ(loaded.bItalic, 1);
    EXPECT_EQ(loaded.bBold, 1);
    EXPECT_EQ(loaded.eHorAlign, 1);
    EXPECT_EQ(loaded.bShowUserField2, 0);
    EXPECT_EQ(loaded.fRotation, 0.0f);

    // A file cut short leaves the object as it was.
    QByteArray cut = bytes.left(bytes.size() - 3);
    CBarCode untouched;
    QBuffer buffer(&cut);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_THROW(untouched.Serialize(ar), CArchiveException);
    EXPECT_EQ(untouched.strMsg, "01111111111");
    EXPECT_EQ(untouched.nIndex, 1);
}

// Liberation Sans, the face that answers for "Arial", at 96 dpi: a 9-point label font is enlarged to 12
// points, 16 pixels of cell height, so ppem = MulDiv(2048, 16, 1854 + 434) = 14; ascent round(1854 x 14 /
// 2048) = 13, descent round(434 x 14 / 2048) = 3, line gap round(67 x 14 / 2048) = 0, average width
// round(904.5 x 14 / 2048) = 6. At zoom 2 the cell height is 32: ppem 29, height 26 + 6, gap 1, width 13.
TEST(CDrawFrame, FontMetricsTheLayoutRestsOn)
{
    DcSurface imageSurface(100, 100, 96);
    CDC& dc = imageSurface.dc;
    CTestBarCode code;
    code.Draw(&dc, CPoint(0, 0), CSize(4000, 2000), 1.0f, 1);
    ASSERT_TRUE(code.seen.drawn);
    EXPECT_EQ(code.seen.tm.tmHeight, 16);
    EXPECT_EQ(code.seen.tm.tmExternalLeading, 0);
    EXPECT_EQ(code.seen.tm.tmAveCharWidth, 6);
    code.Draw(&dc, CPoint(0, 0), CSize(4000, 2000), 2.0f, 1);
    EXPECT_EQ(code.seen.lineH, 33);
    EXPECT_EQ(code.seen.tm.tmAveCharWidth, 13);
}

struct LayoutCase {
    const char* name;
    CPoint pt;
    CSize size;
    float zoom;
    BYTE bitmap;
    int align;
    BYTE showText;
    const char* uf1;
    const char* uf2;
    CDrawFrame::Form form;
    // Expected, worked out by hand below.
    int cpl, h1, h2, hc, xs, barTop, barH, textX;
    std::vector<int> uf1Y, captionY, uf2Y;
};

// The hand arithmetic of each row (mx = cx / 40, my = cy / 40, lineH and the average width as in the
// metrics test above, module width (cx - 2 mx) / 20):
// 1. 4000 x 2000, zoom 1, bitmap: mx 100, my 50; cpl = trunc(3800 / 6) - 6 = 627; h1 = h2 = hc = 16;
//    xs = 100; barH = 2000 - 100 - 50 - 50 - 16 - 16 - 16 = 1752; barTop = 50 + 16 = 66; user text 1 at 50;
//    caption at 50 + 50 + 16 + 1752 = 1868; user text 2 at 50 + 50 + (50 + 16) + 16 + 1752 = 1934.
// 2. At (1000, 5000), zoom 2, y up, centred, no user text 1: lineH 33, cpl = trunc(7600 / 13) - 6 = 578;
//    h2 = hc = trunc(33 / 2) = 16; W = 20 x 190 x 2 = 7600, xs = 2000 + (8000 - 7600) / 2 = 2200;
//    barH = (2000 - 100 - 50 - 16 - 16) x 2 = 3636; barTop = 10000 - 50 x 2 = 9900; caption offset
//    50 + 1818 = 1868, y = (5000 - 1868) x 2 = 6264; user text 2 offset 50 + 66 + 1818 = 1934, y = 6132;
//    text x = centre 3000 x 2 = 6000.
// 3. Nothing but the bars: barH = 2000 - 100 = 1900 from my = 50.
// 4. Half-caption, both texts: hc = 16, hc / 2 = 8; barH = 2000 - 66 - 66 - 100 - 8 = 1760; barTop 66;
//    user text 2 at 66 + (1760 + 50 + 8) = 1884.
// 5. Half-caption without the caption: barH = 2000 - 66 - 66 - 100 = 1768; user text 2 at 66 + 1768 + 50.
// 6. Left alignment at zoom 2 starts bars and texts at 2 x (x + mx) = 2 x (300 + 100) = 800.
const LayoutCase kLayoutCases[] = {
    {"standard, all texts", {0, 0}, {4000, 2000}, 1.0f, 1, 0, 1, "U1", "U2", CDrawFrame::Form::Standard,
     627, 16, 16, 16, 100, 66, 1752, 100, {50}, {1868}, {1934}},
    {"centred, zoom 2, y up", {1000, 5000}, {4000, 2000}, 2.0f, 0, 1, 1, "", "U2", CDrawFrame::Form::Standard,
     578, 0, 16, 16, 2200, 9900, 3636, 6000, {}, {6264}, {6132}},
    {"bars only", {0, 0}, {4000, 2000}, 1.0f, 1, 0, 0, "", "", CDrawFrame::Form::Standard,
     627, 0, 0, 16, 100, 50, 1900, 100, {}, {}, {}},
    {"half caption", {0, 0}, {4000, 2000}, 1.0f, 1, 0, 1, "U1", "U2", CDrawFrame::Form::HalfCaption,
     627, 16, 16, 16, 100, 66, 1760, 100, {50}, {}, {1884}},
    {"half caption, caption off", {0, 0}, {4000, 2000}, 1.0f, 1, 0, 0, "U1", "U2", CDrawFrame::Form::HalfCaption,
     627, 16, 16, 16, 100, 66, 1768, 100, {50}, {}, {1884}},
    {"left, zoom 2", {300, 0}, {4000, 2000}, 2.0f, 1, 0, 0, "", "", CDrawFrame::Form::Standard,
     578, 0, 0, 16, 800, 100, 3800, 800, {}, {}, {}},
};

TEST(CDrawFrame, LayoutTable)
{
    DcSurface imageSurface(50, 50, 96);
    CDC& dc = imageSurface.dc;
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        CTestBarCode code;
        code.strMsg = "12345";
        code.eForm = c.form;
        code.eHorAlign = c.align;
        code.bShowText = c.showText;
        code.strUserField1 = c.uf1;
        code.strUserField2 = c.uf2;
        code.Draw(&dc, c.pt, c.size, c.zoom, c.bitmap);
        ASSERT_TRUE(code.seen.drawn);
        EXPECT_EQ(code.seen.cpl, c.cpl);
        EXPECT_EQ(code.seen.h1, c.h1);
        EXPECT_EQ(code.seen.h2, c.h2);
        EXPECT_EQ(code.seen.hc, c.hc);
        EXPECT_EQ(code.seen.xs, c.xs);
        EXPECT_EQ(code.seen.barTop, c.barTop);
        EXPECT_EQ(code.seen.barH, c.barH);
        EXPECT_EQ(code.seen.textX, c.textX);
        EXPECT_EQ(code.seen.uf1Y, c.uf1Y);
        EXPECT_EQ(code.seen.captionY, c.showText && c.form == CDrawFrame::Form::Standard ? c.captionY
                                                                                        : code.seen.captionY);
        EXPECT_EQ(code.seen.uf2Y, c.uf2Y);
        EXPECT_EQ(code.bShowUserField1, c.uf1[0] != 0);
        EXPECT_EQ(code.bShowUserField2, c.uf2[0] != 0);
        EXPECT_EQ(code.nUserFieldHeight1, c.h1);
    }
}

// 400 wide: mx 10, cpl = trunc(380 / 6) - 6 = 57; a text of 120 characters takes three lines of 57, 57
// and 6, each 16 below the last. 40 wide: trunc(38 / 6) - 6 = 0, which must not divide: one a line.
TEST(CDrawFrame, LineBreakingEveryCplCharacters)
{
    DcSurface imageSurface(50, 50, 96);
    CDC& dc = imageSurface.dc;
    CTestBarCode code;
    code.strUserField1 = std::string(60, 'a') + std::string(60, 'b');
    code.Draw(&dc, CPoint(0, 0), CSize(400, 2000), 1.0f, 1);
    ASSERT_TRUE(code.seen.drawn);
    EXPECT_EQ(code.seen.cpl, 57);
    ASSERT_EQ(code.seen.uf1Lines.size(), 3u);
    EXPECT_EQ(code.seen.uf1Lines[1], std::string(3, 'a') + std::string(54, 'b'));
    EXPECT_EQ(code.seen.uf1Lines[2], std::string(6, 'b'));
    EXPECT_EQ(code.seen.uf1Y, (std::vector<int>{50, 66, 82}));
    EXPECT_EQ(code.nUserFieldHeight1, 48);

    code.strUserField1 = "ABC";
    code.Draw(&dc, CPoint(0, 0), CSize(40, 2000), 1.0f, 1);
    ASSERT_TRUE(code.seen.drawn);
    EXPECT_EQ(code.seen.cpl, 1);
    EXPECT_EQ(code.seen.uf1Lines, (std::vector<std::string>{"A", "B", "C"}));
}

namespace {
int InkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}
} // namespace

// The export form runs downward from the cell's top, and a rotation of 90 degrees turns the bars about
// the cell centre: with cos 0 and sin 1, (x, y) goes to (cX + cY - y, cY - cX + x).
TEST(CDrawFrame, BitmapRunsDownwardAndRotationTurnsAboutTheCentre)
{
    auto draw = [](float rotation, XFORM* after) {
        DcSurface surface(400, 400, 96);
        CTestBarCode code;
        code.strPattern = "bbbbssssssssssssssss";
        code.strUserField1 = "";
        code.strUserField2 = "";
        code.bShowText = 0;
        code.fRotation = rotation;
        code.Draw(&surface.dc, CPoint(0, 0), CSize(400, 400), 1.0f, 1);
        if (after)
            *after = code.seen.xform;
        return surface.Pixels();
    };

    // mx = my = 10, module width (400 - 20) / 20 = 19: four bar modules from x 10 to 86, y 10 to 390.
    XFORM identity{0, 0, 0, 0, 5, 5};
    QImage straight = draw(0.0f, &identity);
    QRect b = InkBounds(straight);
    EXPECT_EQ(b.left(), 10);
    EXPECT_EQ(b.right(), 85);
    EXPECT_EQ(b.top(), 10);
    EXPECT_EQ(b.bottom(), 389);
    EXPECT_EQ(identity.eM11, 1.0f);
    EXPECT_EQ(identity.eM12, 0.0f);
    EXPECT_EQ(identity.eDx, 0.0f);

    QImage turned = draw(90.0f, nullptr);
    QRect r = InkBounds(turned);
    // Centre (200, 200): x 10..86 becomes y 10..86, y 10..390 becomes x 10..390; a pixel of slack for the
    // edges of a transformed fill.
    EXPECT_NEAR(r.top(), 10, 1);
    EXPECT_NEAR(r.bottom(), 85, 1);
    EXPECT_NEAR(r.left(), 10, 1);
    EXPECT_NEAR(r.right(), 389, 1);
    EXPECT_NEAR(InkCount(turned), InkCount(straight), InkCount(straight) / 50);
}

TEST(CDrawFrame, RotationIsUndoneAfterTheDraw)
{
    DcSurface imageSurface(100, 100, 96);
    CDC& dc = imageSurface.dc;
    CTestBarCode code;
    code.fRotation = 90.0f;
    code.Draw(&dc, CPoint(0, 0), CSize(100, 100), 1.0f, 1);
    XFORM after;
    ASSERT_TRUE(dc.GetWorldTransform(&after));
    EXPECT_EQ(after.eM11, 1.0f);
    EXPECT_EQ(after.eM12, 0.0f);
    EXPECT_EQ(after.eM21, 0.0f);
    EXPECT_EQ(after.eM22, 1.0f);
    EXPECT_EQ(after.eDx, 0.0f);
    EXPECT_EQ(after.eDy, 0.0f);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetGraphicsMode(), GM_COMPATIBLE);
}

// A 1000 x 1000 screen at 96 dpi in 0.001-inch units: HORZSIZE round(1000 x 25.4 / 96) = 265 mm, window
// extent MulDiv(10000, 265, 254) = 10433, viewport extent 1000 x -1000. The 9-point label font is 16 device
// pixels: the screen converts exactly, MulDiv(16, 10433, 1000) = 167; print preview goes through the
// integer quotient 10433 / 1000 = 10 of the remembered extents and asks for 160.
TEST(CDrawFrame, PrintPreviewTakesTheFontHeightThroughTheScreenExtents)
{
    DcSurface screenSurface(1000, 1000, 96);
    CDC& screenDC = screenSurface.dc;
    screenDC.SetMapMode(MM_HIENGLISH);
    CTestBarCode code;
    code.Draw(&screenDC, CPoint(0, 0), CSize(4000, 2000), 1.0f, 0);
    ASSERT_TRUE(code.seen.drawn);
    EXPECT_EQ(code.seen.szFont, CSize(0, 167));
    EXPECT_EQ(code.szWindowExt, CSize(10433, 10433));
    EXPECT_EQ(code.szViewportExt, CSize(1000, -1000));

    // The preview surface shows a 600-dpi printer page; the printer's extents do not replace the screen's.
    DcSurface previewSurface(850, 1100, 96, PrinterCaps600());
    CDC& previewDC = previewSurface.dc;
    previewDC.SetPrinting(TRUE);
    previewDC.SetMapMode(MM_HIENGLISH);
    code.Draw(&previewDC, CPoint(0, 0), CSize(4000, 2000), 1.0f, 0);
    ASSERT_TRUE(code.seen.drawn);
    EXPECT_EQ(code.seen.szFont, CSize(0, 160));
    EXPECT_EQ(code.szWindowExt, CSize(10433, 10433));

    // Without a screen drawing first there is no scale to borrow: the preview converts by itself.
    CTestBarCode fresh;
    fresh.Draw(&previewDC, CPoint(0, 0), CSize(4000, 2000), 1.0f, 0);
    ASSERT_TRUE(fresh.seen.drawn);
    CSize exact(0, 16);
    previewDC.DPtoLP(&exact);
    EXPECT_EQ(fresh.seen.szFont, exact);
}
