#pragma once
// What the tests use to see a symbol the way a reader sees it: rendering a label as the export does,
// decoding with zxing-cpp, reading modules back off the pixels, and zint's reference module patterns.

#include "platform/wintypes.h"

#include <QImage>
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <functional>
#include <string>
#include <vector>

class CBarCode;

struct Decoded {
    bool ok = false;
    std::string bytes;                 // the decoded content, byte for byte
    std::string symbologyIdentifier;   // "]C1" for GS1-128 and the like
    std::string ecLevel;               // the error-correction level the reader saw, where it has one
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
};

// Decodes the first symbol of one of the formats in the picture; code39Extended reads Code 39 as full
// ASCII (its shift pairs become the characters they stand for).
Decoded DecodeImage(const QImage& image, ZXing::BarcodeFormats formats, bool code39Extended = false);
// The same with hints of the caller's own (the formats among them); trying harder and rotated stays on.
Decoded DecodeImage(const QImage& image, ZXing::DecodeHints hints);

// Every symbol of the formats in the picture (a screen of labels), in the reader's order.
std::vector<Decoded> DecodeAll(const QImage& image, ZXing::BarcodeFormats formats);

// Draws the label as the export does (device pixels, y downward, 96 dpi) on a white picture of the cell's
// size with `quiet` white pixels around it, all of it scaled by the zoom.
QImage RenderLabel(CBarCode& code, CSize cell, int quiet = 40, float zoom = 1.0f);

// Leaves only the bars to draw: no caption and no user texts, so the bars fill the cell but for its margins.
void BarsOnly(CBarCode& code);

// A picture of module rows ('1' or 'b' is a bar, anything else a space), each module `module` pixels
// wide and each row `rowHeight` high, with `quiet` white pixels around.
QImage RenderModules(const std::vector<std::string>& rows, int module, int rowHeight, int quiet = 40);

// The modules of one pixel row read back as 'b' and 's', sampling the middle of each module.
std::string ReadModules(const QImage& image, int y, int x0, int module, int count);

// The x of the first dark pixel of a row, or -1.
int FirstDark(const QImage& image, int y);
// The x one past the last dark pixel of a row, or -1.
int LastDarkEnd(const QImage& image, int y);
// No dark pixel anywhere.
bool IsBlank(const QImage& image);

// zint's own module rows ("1" bar, "0" space; consecutive equal pixel rows folded into one) for a
// symbology number of its command line, or an empty list when zint refuses the data. Rows of a stacked
// symbol that happen to be equal fold together, so compare stacked symbols row by row with care.
std::vector<std::string> ZintModules(int zintSymbology, const std::string& data,
                                     const std::vector<std::string>& extraArgs = {});

// Runs a check at zoom 1 and 2, in both alignments (0 left, 1 centred), naming the case in any failure.
void ForZoomsAndAlignments(const std::function<void(float zoom, int align)>& check);
