/*
 * Converts the image to 8-bit gray, lets ZXing search it for the one requested format, and returns
 * the raw decoded bytes without text conversion.
 */
#include "zxingdecode.h"

// Results answer in UTF-8 std::string rather than the deprecated wide strings.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::optional<std::string> DecodeBarcode(const QImage& image, ZXing::BarcodeFormat format, std::string* ecLevel)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view only borrows the pixels, so gray must outlive the read. The row stride is passed
    // because QImage pads rows to 4 bytes: 21 pixels take 24.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    if (ecLevel != nullptr)
        *ecLevel = result.ecLevel();
    const ZXing::ByteArray& bytes = result.bytes();
    return std::string(bytes.begin(), bytes.end());
}
