#pragma once
// The layout of EAN-13, EAN-8, UPC-A and UPC-E: guard bars half a text line longer than the data bars,
// digit groups centred under the data bars, single digits outside the symbol, and the user texts of the
// half-caption form.

#include "platform/dc.h"
#include "platform/wintypes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class CBarCode;

struct GuardBarText {
    enum class Place {
        Under,  // centred under the bars, fModules modules from the symbol's start
        Before, // left-aligned, tmAveCharWidth + mx before the symbol
        After,  // left-aligned, mx after the symbol
    };
    Place place = Place::Under;
    float fModules = 0.0f;
    std::string text;
};

struct GuardBarPattern {
    std::string_view modules; // empty for a character without a pattern: its place stays blank
    int nModules = 0;         // how far x moves after it
    bool bData = false;       // data characters end where the digit texts begin

    static constexpr GuardBarPattern Guard(std::string_view p) { return {p, int(p.size()), false}; }
    static constexpr GuardBarPattern Data(std::string_view p) { return {p, 7, true}; }
};

// A symbol's patterns from left to right (views of the number sets' tables), as many as an EAN-13 or a
// UPC-A has, kept where they are made: a draw allocates none of them.
class GuardBarPatterns {
public:
    static constexpr std::size_t kMax = 15;
    void Add(GuardBarPattern p)
    {
        if (m_nCount < kMax)
            m_patterns[m_nCount++] = p;
    }
    std::span<const GuardBarPattern> All() const { return {m_patterns.data(), m_nCount}; }

private:
    std::array<GuardBarPattern, kMax> m_patterns;
    std::size_t m_nCount = 0;
};

// Paints one pattern from pt with the given height (zoomed units), in the class's own bar painter.
using GuardBarPainter = std::function<void(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight)>;

// Draws the whole label of a symbol nModules wide. The texts are drawn before the bars, centred ones
// first; nModuleWidth receives the module width before the first bar is painted.
void DrawGuardBarSymbol(CBarCode& code, CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap, int nModules,
                        int& nModuleWidth, std::span<const GuardBarText> texts,
                        std::span<const GuardBarPattern> patterns, const GuardBarPainter& paint);
