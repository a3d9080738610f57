/*
 * Draws symbols into pictures and reads them back in two ways: as content through zxing-cpp, and
 * as dark and light modules sampled from single pixel rows. Pictures come from a label's own Draw,
 * from given module rows, or from the zint program, whose output serves as a reference. A pixel
 * counts as dark when its grey value is below 128, in all the functions that look at pixels here.
 */
#include "support/decode.h"

#include "barcode/barcode.h"
#include "platform/dc.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>
// Results answer in UTF-8 rather than in the deprecated wide strings.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

Decoded DecodeImage(const QImage& image, ZXing::BarcodeFormats formats, bool code39Extended)
{
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryCode39ExtendedMode(code39Extended);
    return DecodeImage(image, hints);
}

namespace {

// The bytes are copied as they are, without conversion to text, so binary content and zero bytes
// survive.
Decoded DecodedOf(const ZXing::Result& result)
{
    Decoded d;
    d.ok = result.isValid();
    d.format = result.format();
    const auto& bytes = result.bytes();
    d.bytes.assign(bytes.begin(), bytes.end());
    d.symbologyIdentifier = result.symbologyIdentifier();
    d.ecLevel = result.ecLevel();
    return d;
}

} // namespace

Decoded DecodeImage(const QImage& image, ZXing::DecodeHints hints)
{
    // The view only points at the pixels, so grey must live until the read is done. The row stride
    // is passed because QImage pads rows to 4 bytes: 101 grey pixels occupy 104.
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                          int(grey.bytesPerLine()));
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    return DecodedOf(ZXing::ReadBarcode(view, hints));
}

std::vector<Decoded> DecodeAll(const QImage& image, ZXing::BarcodeFormats formats)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                          int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    std::vector<Decoded> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            found.push_back(DecodedOf(result));
    return found;
}

// A 200 x 100 cell with 40 quiet pixels gives a 280 x 180 picture at zoom 1 and 560 x 360 at zoom
// 2.
QImage RenderLabel(CBarCode& code, CSize cell, int quiet, float zoom)
{
    // The zoom scales the cell's position too, so the picture grows with it.
    QImage image(int(float(cell.cx + 2 * quiet) * zoom), int(float(cell.cy + 2 * quiet) * zoom), QImage::Format_RGB32);
    // 96 dpi is 96 / 0.0254 = 3779.5 dots a metre, rounded up.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    code.Draw(&dc, CPoint(quiet, quiet), cell, zoom, 1);
    return image;
}

void BarsOnly(CBarCode& code)
{
    code.bShowText = 0;
    code.strUserField1.clear();
    code.strUserField2.clear();
}

QImage RenderModules(const std::vector<std::string>& rows, int module, int rowHeight, int quiet)
{
    // The longest row sets the width; shorter rows stay white at their right end.
    int width = 0;
    for (const auto& r : rows)
        width = std::max(width, int(r.size()));
    QImage image(width * module + 2 * quiet, int(rows.size()) * rowHeight + 2 * quiet, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '1' || rows[y][x] == 'b')
                painter.fillRect(quiet + int(x) * module, quiet + int(y) * rowHeight, module, rowHeight, Qt::black);
    return image;
}

// With x0 40 and module 3 the samples fall at x 41, 44 and 47. Positions beyond the right edge
// read as spaces, but y must lie inside the picture.
std::string ReadModules(const QImage& image, int y, int x0, int module, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        int x = x0 + i * module + module / 2;
        out.push_back(x < image.width() && qGray(image.pixel(x, y)) < 128 ? 'b' : 's');
    }
    return out;
}

int FirstDark(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128)
            return x;
    return -1;
}

// Being exclusive, the result minus FirstDark is the width of the symbol in pixels.
int LastDarkEnd(const QImage& image, int y)
{
    for (int x = image.width() - 1; x >= 0; --x)
        if (qGray(image.pixel(x, y)) < 128)
            return x + 1;
    return -1;
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        if (FirstDark(image, y) >= 0)
            return false;
    return true;
}

std::vector<std::string> ZintModules(int zintSymbology, const std::string& data, const std::vector<std::string>& extraArgs)
{
    // zint's hex dump pads rows to whole bytes, so the exact module count comes from a picture drawn at
    // one pixel a module instead.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zint.bmp"));
    // zint draws two pixels a module at scale 1, hence the scale of 0.5.
    QStringList args{QStringLiteral("--barcode=%1").arg(zintSymbology), QStringLiteral("--filetype=BMP"),
                     QStringLiteral("--scale=0.5"), QStringLiteral("--notext"), QStringLiteral("--height=1"),
                     QStringLiteral("-o"), file};
    for (const auto& a : extraArgs)
        args << QString::fromStdString(a);
    args << QStringLiteral("--binary") << QStringLiteral("-d") << QString::fromLatin1(data.c_str(), qsizetype(data.size()));
    QProcess zint;
    zint.start(QStringLiteral("zint"), args);
    // Exit codes below 5 are zint's warnings, after which a picture is still written; from 5 on
    // they are errors.
    if (!zint.waitForFinished(20000) || zint.exitStatus() != QProcess::NormalExit || zint.exitCode() >= 5)
        return {};
    QImage image(file);
    if (image.isNull())
        return {};
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row.push_back(qGray(image.pixel(x, y)) < 128 ? '1' : '0');
        if (rows.empty() || rows.back() != row)
            rows.push_back(row);
    }
    return rows;
}

// Four calls, with both alignments at zoom 1 before zoom 2. The trace lasts for one pass of the
// inner loop, so a failure names only its own case.
void ForZoomsAndAlignments(const std::function<void(float zoom, int align)>& check)
{
    for (float zoom : {1.0f, 2.0f})
        for (int align : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " align " << align);
            check(zoom, align);
        }
}
