#pragma once
// What the three parts of the device context share: GDI's rounding, colours, the saved states.

#include "platform/dc.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace dcdetail {

// A result beyond int is held at its ends: a coordinate from a hostile file must not wrap round to the
// other side of the device, nor leave the range where the arithmetic is defined.
inline int Saturate(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Device pixels that drawing hands to the painter: far beyond any device, and near enough to zero that
// the differences and sums of two of them (widths, line steps) stay within int.
constexpr int kDeviceLimit = 1 << 26;

inline int ClampToDevice(int v)
{
    return std::clamp(v, -kDeviceLimit, kDeviceLimit);
}

// GDI rounds every transformed coordinate this way, halves toward positive infinity; held within int,
// and a value that is not a number rounds to 0.
inline int GdiRound(double v)
{
    const double r = std::floor(v + 0.5);
    if (!(r > double(INT_MIN)))
        return std::isnan(r) ? 0 : INT_MIN;
    return r < double(INT_MAX) ? int(r) : INT_MAX;
}

// 128 bits hold every product of the conversions below: a 33-bit difference times a 32-bit extent.
__extension__ typedef __int128 Wide;

// floor(n / d + 1/2) in integers, so that an exact half of a conversion is never lost to a binary fraction.
inline int RoundQuotient(Wide n, Wide d)
{
    // Every conversion of a label's coordinates fits 64 bits, where the division is a single instruction
    // instead of a call: the same arithmetic, exactly.
    constexpr Wide kNarrow = Wide(1) << 61;
    if (n > -kNarrow && n < kNarrow && d > -kNarrow && d < kNarrow && d != 0) {
        std::int64_t n64 = std::int64_t(n), d64 = std::int64_t(d);
        if (d64 < 0) {
            n64 = -n64;
            d64 = -d64;
        }
        const std::int64_t num = 2 * n64 + d64, den = 2 * d64;
        std::int64_t q = num / den;
        if (num % den != 0 && num < 0)
            --q;
        return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : int(q);
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide num = 2 * n + d;
    Wide den = 2 * d;
    Wide q = num / den;
    if (num % den != 0 && num < 0)
        --q;
    return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : int(q);
}

// (v - fromOrg) * toExt / fromExt + toOrg, the one formula of LPtoDP and DPtoLP, wide enough for any
// origin and extent.
inline int MapAxis(int v, int fromOrg, int fromExt, int toExt, int toOrg)
{
    if (fromExt == 0)
        return toOrg;
    if (fromExt == toExt) // MM_TEXT and the export bitmap: no scaling, nothing to round
        return Saturate(std::int64_t(v) - fromOrg + toOrg);
    return RoundQuotient((Wide(v) - fromOrg) * toExt + Wide(toOrg) * fromExt, fromExt);
}

// v x |num| / |den|, rounded as MulDiv rounds, held within int: the size conversions by the magnitudes
// of two extents, for any extents (an extent of INT_MIN has no int magnitude).
inline int MulDivMagnitude(int v, int num, int den)
{
    if (den == 0)
        return -1;
    // Within 32 bits of magnitude each the product fits 64 bits, where the division is one instruction.
    if (v > INT_MIN && num > INT_MIN && den > INT_MIN) {
        const std::int64_t n = std::int64_t(v) * std::abs(num), d = std::abs(den);
        const std::int64_t q = n < 0 ? -((-n + d / 2) / d) : (n + d / 2) / d;
        return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : int(q);
    }
    const Wide n = Wide(v) * (num < 0 ? -Wide(num) : Wide(num));
    const Wide d = den < 0 ? -Wide(den) : Wide(den);
    // MulDiv rounds half away from zero.
    const Wide q = (n < 0 ? -((-n + d / 2) / d) : (n + d / 2) / d);
    return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : int(q);
}

inline QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

#if defined(__x86_64__) || defined(__i386__)
// Whether the machine has AVX2, which the loops over many pixels use where it is.
bool HasAvx2();
#endif

// Black over n pixels of a 32-bit line at coverages c (0 to 255), as the painter's source-over blend of
// black at that alpha leaves them.
void BlendBlackLine(quint32* row, const uchar* c, int n);

inline int Dpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}

} // namespace dcdetail

inline int CDC::MapX(int v) const
{
    return dcdetail::ClampToDevice(
        dcdetail::MapAxis(v, m_ptWindowOrg.x, m_szWindowExt.cx, m_szViewportExt.cx, m_ptViewportOrg.x));
}

inline int CDC::MapY(int v) const
{
    return dcdetail::ClampToDevice(
        dcdetail::MapAxis(v, m_ptWindowOrg.y, m_szWindowExt.cy, m_szViewportExt.cy, m_ptViewportOrg.y));
}

struct CDC::State {
    int nMapMode;
    CPoint ptWindowOrg, ptViewportOrg;
    CSize szWindowExt, szViewportExt;
    CPen* pPen;
    CBrush* pBrush;
    CFont* pFont;
    CPoint ptCurrent;
    COLORREF crTextColor, crBkColor;
    int nBkMode;
    UINT nTextAlign;
    DWORD dwMapperFlags;
    int nGraphicsMode;
    XFORM xform;
};

struct CDC::PainterState {
    QTransform transform; // the painter's own transform: device pixels of this context map through it
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition;
    QPen pen;
    QBrush brush;
    QFont font;
};
