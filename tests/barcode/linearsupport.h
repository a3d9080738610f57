#pragma once
// Reading the one-row symbols back off the picture: their modules, the bars of a height-modulated symbol,
// and zint's reference rows in the same letters.

#include "platform/wintypes.h"

#include <QImage>
#include <string>
#include <vector>

class CBarCode;

// zint's one module row as 'b' and 's', or empty when zint gives no single row.
std::string ZintPattern(int zintSymbology, const std::string& data, const std::vector<std::string>& extraArgs = {});

// The run of each element: 'n' for one module, 'w' for more; what a reader tells apart.
std::string NarrowWide(const std::string& modules);

// Draws only the bars of code, as the export does, in a cell sized for nModules, and reads nModules
// modules back on the middle pixel row from the first bar. nModuleWidth is the class's field; it must
// be (cx - 2 mx) / nModules. On the way checks where the symbol stands for the alignment and that
// nothing is drawn past its modules.
std::string DrawnModules(CBarCode& code, const int& nModuleWidth, int nModules, float zoom, int align);

// Draws the label with y growing upward, one logical unit a pixel, the cell's top-left corner `quiet`
// pixels from the picture's top-left corner (all of it zoomed).
QImage RenderUpward(CBarCode& code, CSize cell, int quiet = 40, float zoom = 1.0f);

// The bars of a height-modulated symbol, one every `pitch` pixels from x0, each `width` wide: 'b' for a
// bar as high as the first, 's' for a bar exactly half as high (truncated) that ends on the same baseline,
// ' ' where no bar is, '?' for anything else (also ink in a gap). Reads nBars bars.
std::string ReadTallShort(const QImage& image, int x0, int width, int pitch, int nBars);
