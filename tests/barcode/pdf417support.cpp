/*
 * Runs the encoder on a value and hands back the whole object, whose codewords the evaluation then
 * folds into one remainder and whose rows the drawing collects; the digit and base 900 helpers
 * work on plain strings.
 */
#include "pdf417support.h"

#include "support/decode.h"

CPdf417Encoder EncodePdf417(const std::string& value, int nCols, int nErrorLevel)
{
    CPdf417Encoder encoder;
    encoder.nCols = nCols;
    encoder.nErrorLevel = nErrorLevel;
    // Without this bit Encode picks a level of its own.
    encoder.nOptions |= CPdf417Encoder::PDF417_USE_ERROR_LEVEL;
    encoder.Encode(value);
    return encoder;
}

std::string Digits(int count)
{
    std::string digits;
    for (int k = 0; k < count; ++k)
        digits += static_cast<char>('0' + (k * 7 + 3) % 10);
    return digits;
}

std::vector<int> DecimalToBase900(std::string decimal)
{
    std::vector<int> digits;
    // 1800 leaves quotient 0002 and digit 0, then 0000 and digit 2, giving {2, 0}; zero or an
    // empty string gives no digits.
    while (decimal.find_first_not_of('0') != std::string::npos) {
        std::string quotient;
        int remainder = 0;
        for (const char c : decimal) {
            remainder = remainder * 10 + (c - '0');
            // The remainder was below 900, so this is at most 8999 / 900 = 9, one character.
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
    // Horner's rule, reduced at each step so the product stays small.
    for (int k = 0; k < encoder.nCodewords; ++k)
        value = (value * root + encoder.anCodewords[k]) % 929;
    return value;
}

QImage RenderPdf417(const CPdf417Encoder& encoder)
{
    std::vector<std::string> rows;
    for (int r = 0; r < encoder.nRows; ++r)
        rows.push_back(encoder.ModuleRow(r));
    return RenderModules(rows, 2, 6, 8);
}
