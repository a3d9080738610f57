#pragma once
// What the three parts of the device context share: GDI's rounding, colours, the saved states.

#include "platform/dc.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <cstdint>

namespace dcdetail {

// GDI rounds every transformed coordinate this way, halves toward positive infinity.
inline int GdiRound(double v)
{
    return int(std::floor(v + 0.5));
}

// floor(n / d + 1/2) in integers, so that an exact half of a conversion is never lost to a binary fraction.
inline int RoundQuotient(std::int64_t n, std::int64_t d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t num = 2 * n + d;
    std::int64_t den = 2 * d;
    std::int64_t q = num / den;
    if (num % den != 0 && num < 0)
        --q;
    return int(q);
}

// (v - fromOrg) * toExt / fromExt + toOrg, the one formula of LPtoDP and DPtoLP.
inline int MapAxis(int v, int fromOrg, int fromExt, int toExt, int toOrg)
{
    if (fromExt == 0)
        return toOrg;
    if (fromExt == toExt) // MM_TEXT and the export bitmap: no scaling, nothing to round
        return v - fromOrg + toOrg;
    return RoundQuotient(std::int64_t(v - fromOrg) * toExt + std::int64_t(toOrg) * fromExt, fromExt);
}

inline QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline int Dpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}

} // namespace dcdetail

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
