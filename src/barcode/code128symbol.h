#pragma once
// What Code 128 and UCC/EAN-128 share beyond the tables: reading a value into symbol values, the check
// value, and drawing a symbol between its quiet spaces.

#include "platform/wintypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CBarCode;
class CDC;

// The symbol values of strValue read from subset nSubset (0 A, 1 B, 2 C): subset changes, SHIFT, FNC1
// and digit pairs in C, a digit without a partner in C after CODE B. Empty (nullopt) when a character has
// no value where it stands, so that no symbol is drawn that would read as another value.
std::optional<std::vector<int>> Code128Walk(const std::string& strValue, int nSubset);

// The modulo-103 check value of a symbol: the start value (first element) plus each further value
// times its position.
int Code128CheckValue(const std::vector<int>& symbols);

// The whole symbol from start to stop: START of nSubset, FNC1 when bFnc1, the walk, check, STOP.
std::optional<std::vector<int>> Code128Symbols(const std::string& strValue, int nSubset, bool bFnc1);

using Code128Painter = std::function<void(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight)>;

// Draws the symbol values (start to stop) between two-module quiet spaces in the standard layout, with
// strMsg as the caption. The module width divides the cell between the margins; it is set before the
// first pattern is painted.
void DrawCode128Symbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap,
                       const std::vector<int>& symbols, int& nModuleWidth, const Code128Painter& drawBars);
