#pragma once
// The layout of EAN-13, EAN-8, UPC-A and UPC-E: guard bars half a text line longer than the data bars,
// digit groups centred under the data bars, single digits outside the symbol, and the user texts of the
// half-caption form.

#include "platform/dc.h"
#include "platform/wintypes.h"

#include <functional>
#include <string>
#include <vector>

class CBarCode;

struct GuardBarText {
    enum class Place {
        Under,  // centred under the bars, fModules modules from the symbol's start
        Before, // left-aligned, tmAveCharWidth + mx before the symbol
        After,  // left-aligned, mx after the symbol
    };
    Place place;
    float fModules;
    std::string text;
};

struct GuardBarPattern {
    std::string modules; // empty for a character without a pattern: its place stays blank
    int nModules;        // how far x moves after it
    bool bData;          // data characters end where the digit texts begin

    static GuardBarPattern Guard(const std::string& p) { return {p, int(p.size()), false}; }
    static GuardBarPattern Data(const std::string& p) { return {p, 7, true}; }
};

// Paints one pattern from pt with the given height (zoomed units), in the class's own bar painter.
using GuardBarPainter = std::function<void(const std::string& pattern, CPoint pt, int nHeight)>;

// Draws the whole label of a symbol nModules wide. The texts are drawn before the bars, centred ones
// first; nModuleWidth receives the module width before the first bar is painted.
void DrawGuardBarSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap, int nModules,
                        int& nModuleWidth, const std::vector<GuardBarText>& texts,
                        const std::vector<GuardBarPattern>& patterns, const GuardBarPainter& paint);
