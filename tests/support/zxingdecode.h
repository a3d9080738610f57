#pragma once
// Reads what a test drew with a real decoder.

#include <QImage>
#include <ZXing/BarcodeFormat.h>
#include <optional>
#include <string>

// The decoded bytes of the one symbol of the given format in the image, or nothing when no reader
// accepts it; ecLevel receives the error-correction level that the reader saw.
std::optional<std::string> DecodeBarcode(const QImage& image, ZXing::BarcodeFormat format,
                                         std::string* ecLevel = nullptr);
