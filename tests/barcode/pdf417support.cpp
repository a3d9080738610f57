#include "pdf417support.h"

#include <QPainter>

CPdf417Encoder EncodePdf417(const std::string& value, int nCols, int nErrorLevel)
{
    CPdf417Encoder encoder;
    encoder.nCols = nCols;
    encoder.nErrorLevel = nErrorLevel;
    encoder.nOptions |= CPdf417Encoder::PDF417_USE_ERROR_LEVEL;
    encoder.Encode(value);
    return encoder;
}

std::vector<int> DecimalToBase900(std::string decimal)
{
    std::vector<int> digits;
    while (decimal.find_first_not_of('0') != std::string::npos) {
        std::string quotient;
        int remainder = 0;
        for (const char c : decimal) {
            remainder = remainder * 10 + (c - '0');
            quotient += static_cast<char>('0' + remainder / 900);
            remainder %= 900;
        }
        digits.insert(digits.begin(), remainder);
        decimal = quotient;
    }
    return digits;
}

int EvaluateAtPowerOf3(const CPdf417Encoder& encoder, int nPower)
{
    int root = 1;
    for (int k = 0; k < nPower; ++k)
        root = root * 3 % 929;
    int value = 0;
    for (int k = 0; k < encoder.nCodewords; ++k)
        value = (value * root + encoder.anCodewords[k]) % 929;
    return value;
}

QImage RenderPdf417(const CPdf417Encoder& encoder)
{
    constexpr int nModule = 2;
    constexpr int nRowHeight = 3 * nModule;
    constexpr int nQuiet = 4 * nModule;
    const int nModules = 17 * (encoder.nCols + 2) + 35;
    QImage image(nModules * nModule + 2 * nQuiet, encoder.nRows * nRowHeight + 2 * nQuiet,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int r = 0; r < encoder.nRows; ++r) {
        const std::string row = encoder.ModuleRow(r);
        for (int m = 0; m < static_cast<int>(row.size()); ++m) {
            if (row[m] == 'b')
                painter.fillRect(nQuiet + m * nModule, nQuiet + r * nRowHeight, nModule, nRowHeight, Qt::black);
        }
    }
    return image;
}
