#pragma once
// What the PDF417 tests share: encoding with given options, arithmetic in base 900 and over GF(929)
// done the long way, and a symbol's module rows drawn into an image.

#include <QImage>
#include <string>
#include <vector>

#include "barcode/pdf417/pdf417encoder.h"

// An encoder with the constructor's options, nCols and nErrorLevel as the options give them, run on value.
CPdf417Encoder EncodePdf417(const std::string& value, int nCols, int nErrorLevel);

// count digits in a pattern with no long repeats.
std::string Digits(int count);

// The digits of a decimal number rewritten in base 900 by long division, most significant first.
std::vector<int> DecimalToBase900(std::string decimal);

// Codeword i of the whole symbol is the coefficient of x^(n - 1 - i); a valid symbol vanishes at every
// root 3^1 ... 3^k of the generator.
int EvaluateAtPowerOf3(const CPdf417Encoder& encoder, int nPower);

// The module rows at 2 pixels a module and 3 modules a row, black on white with a quiet zone.
QImage RenderPdf417(const CPdf417Encoder& encoder);
