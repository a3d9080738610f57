#include "platform/dc.h"

#include "platform/dcprivate.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPair>
#include <QRawFont>
#include <algorithm>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------------------
// Large glyphs from their coverage
//
// The painter keeps rendered glyphs only up to 64 pixels (QT_MAX_CACHED_GLYPH_SIZE); a larger one, as every
// text of a 600-dpi page is, it fills as an outline every time, at a cost that made a raster page of labels
// seven times its PDF page. Each glyph's coverage is rendered once by the painter itself, and written where
// the line puts the glyph with the painter's blend of black. Where no two glyphs share a pixel that is the
// line's picture but for the rounding of the outline's curve points, which the painter computes where the
// glyph stands: a pixel of a curved edge may come out one level of 255 lighter or darker. The painter
// blends a run of partial coverage one way or another by the run's length; black is the one colour for
// which the two ways agree, so this serves black text only.

using namespace dcdetail;

namespace {

// A glyph's coverage, rendered once: the box of the pixels it covers, from its origin on the baseline.
struct GlyphMask {
    bool bUsable = false; // the rendering stayed inside its picture
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uchar> coverage;
};

// Shared, so that a line holding the masks of its glyphs keeps them while the cache is emptied, on this
// thread or another.
using GlyphMaskPtr = std::shared_ptr<const GlyphMask>;

GlyphMaskPtr MaskOf(const QRawFont& raw, quint32 glyph)
{
    static std::mutex mutex;
    // Keyed by the font itself, not by where its object lives: a font made later at the same address is
    // another font.
    static QHash<QPair<QRawFont, quint32>, GlyphMaskPtr> cache;
    std::lock_guard<std::mutex> lock(mutex);
    // The faces of a few labels have some hundred glyphs; a cache past that is emptied rather than grown.
    constexpr qsizetype kMaxGlyphs = 4096;
    if (cache.size() >= kMaxGlyphs)
        cache.clear();
    const QPair<QRawFont, quint32> key(raw, glyph);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();

    GlyphMask mask;
    const QRectF box = raw.boundingRect(glyph);
    constexpr int kMargin = 2;
    const int l = int(std::floor(box.left())) - kMargin, t = int(std::floor(box.top())) - kMargin;
    const int w = int(std::ceil(box.right())) + kMargin - l, h = int(std::ceil(box.bottom())) + kMargin - t;
    if (w > 0 && h > 0 && w <= 4096 && h <= 4096) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setPen(Qt::white);
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes({glyph});
            run.setPositions({QPointF(-l, -t)});
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        bool bEdge = false;
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                    bEdge = bEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                }
        }
        mask.bUsable = !bEdge;
        if (mask.bUsable && x1 >= 0) {
            mask.left = l + x0;
            mask.top = t + y0;
            mask.width = x1 - x0 + 1;
            mask.height = y1 - y0 + 1;
            // White on nothing leaves the coverage itself in every channel.
            mask.coverage.resize(size_t(mask.width) * size_t(mask.height));
            for (int y = 0; y < mask.height; ++y) {
                const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y0 + y)) + x0;
                for (int x = 0; x < mask.width; ++x)
                    mask.coverage[size_t(y) * size_t(mask.width) + size_t(x)] = uchar(qAlpha(line[x]));
            }
        }
    }
    auto pMask = std::make_shared<const GlyphMask>(std::move(mask));
    cache.insert(key, pMask);
    return pMask;
}

// The painter's product of a pixel and an alpha, per channel, rounded its way.
inline quint32 ByteMul(quint32 x, quint32 a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

#if defined(__x86_64__) || defined(__i386__)
// ByteMul of sixteen channels widened to 16 bits.
[[gnu::target("avx2")]] inline __m256i ByteMul16(__m256i p16, __m256i a16)
{
    __m256i t = _mm256_mullo_epi16(p16, a16);
    t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 8));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_set1_epi16(0x80)), 8);
}

[[gnu::target("avx2")]] int BlendBlackAvx2(quint32* row, const uchar* c, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m128i full = _mm_set1_epi8(char(0xFF));
    const __m256i black = _mm256_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m128i c8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + x));
        if (_mm_testz_si128(c8, c8))
            continue;
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(c8, full)) & 0xFF) == 0xFF) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), black);
            continue;
        }
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        // 255 - c in every byte of its pixel, spread as the pixels' bytes are.
        const __m256i a = _mm256_mullo_epi32(_mm256_cvtepu8_epi32(_mm_sub_epi8(full, c8)), _mm256_set1_epi32(0x01010101));
        const __m256i lo = ByteMul16(_mm256_unpacklo_epi8(px, zero), _mm256_unpacklo_epi8(a, zero));
        const __m256i hi = ByteMul16(_mm256_unpackhi_epi8(px, zero), _mm256_unpackhi_epi8(a, zero));
        const __m256i alpha = _mm256_slli_epi32(_mm256_cvtepu8_epi32(c8), 24);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x),
                            _mm256_add_epi32(_mm256_packus_epi16(lo, hi), alpha));
    }
    return x;
}
#endif

int MaxCachedGlyphSize()
{
    static const int n = [] {
        const int env = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return env != 0 ? env : 64;
    }();
    return n;
}

} // namespace

bool CDC::DrawGlyphsFromCoverage(const QRawFont& raw, const QList<quint32>& glyphs,
                                  const QList<QPointF>& positions, QPoint origin)
{
    if (m_bPlainDrawing || m_pDirectImage == nullptr || m_pDirectImage->format() != QImage::Format_RGB32 ||
        m_pPainter->hasClipping() || m_crTextColor != RGB(0, 0, 0))
        return false;
    // The painter's own glyph cache serves the smaller sizes, with pixels of its own.
    const double fPixels = raw.pixelSize();
    if (fPixels * fPixels <= double(MaxCachedGlyphSize()) * MaxCachedGlyphSize())
        return false;

    // Every glyph inside the picture, and no pixel that two glyphs share.
    struct Placed {
        GlyphMaskPtr mask;
        int x, y;
    };
    std::vector<Placed> placed;
    placed.reserve(size_t(glyphs.size()));
    const QRect bounds(0, 0, m_pDirectImage->width(), m_pDirectImage->height());
    int nRightmost = INT_MIN;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        GlyphMaskPtr pMask = MaskOf(raw, glyphs[i]);
        const GlyphMask& mask = *pMask;
        if (!mask.bUsable)
            return false;
        if (mask.width == 0)
            continue;
        const QPointF& p = positions[i];
        if (!(std::abs(p.x()) < kDeviceLimit && std::abs(p.y()) < kDeviceLimit))
            return false;
        const int x = origin.x() + int(p.x()) + mask.left, y = origin.y() + int(p.y()) + mask.top;
        if (!bounds.contains(QRect(x, y, mask.width, mask.height)) || x <= nRightmost)
            return false;
        nRightmost = x + mask.width - 1;
        placed.push_back({std::move(pMask), x, y});
    }

    // Black over a pixel at a coverage c: c of black and 255 - c of the pixel, as the painter blends it.
    uchar* bits = const_cast<uchar*>(m_pDirectImage->constBits());
    const qsizetype stride = m_pDirectImage->bytesPerLine();
    for (const Placed& g : placed) {
        const GlyphMask& m = *g.mask;
        for (int y = 0; y < m.height; ++y) {
            BlendBlackLine(reinterpret_cast<quint32*>(bits + (g.y + y) * stride) + g.x,
                           m.coverage.data() + size_t(y) * size_t(m.width), m.width);
        }
    }
    return true;
}

// A coverage c of 0 leaves the pixel (ByteMul by 255 is the pixel itself) and 255 makes it black, so eight
// pixels at a time need no branch but for eight without coverage, which are not read, and eight of full
// coverage, which are only written.
void dcdetail::BlendBlackLine(quint32* row, const uchar* c, int n)
{
    int x = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (HasAvx2())
        x = BlendBlackAvx2(row, c, n);
#endif
    for (; x < n; ++x) {
        if (c[x] == 0)
            continue;
        row[x] = c[x] == 255 ? 0xFF000000u : (quint32(c[x]) << 24) + ByteMul(row[x], 255u - c[x]);
    }
}
