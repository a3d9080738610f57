#include "platform/dc.h"

#include "platform/dcprivate.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace dcdetail;

// ---------------------------------------------------------------------------------------------------------
// Held fills
//
// A symbol is some hundred rectangles of a few pixels each, on rows that repeat for the symbol's height.
// Painting them one by one costs a conversion, a clip and a fill per rectangle and a memset per rectangle
// and line; held, each band of rows that the same rectangles cross is composed once into one line and
// copied, which is what a fill of the symbol's pixels costs.

namespace {

// A band of rows [y0, y1) that the same fills cross, composed into line: the pixels from x0 on, 0 where
// no fill reaches (no painted pixel is 0: its alpha is 255).
struct Band {
    int y0, y1, x0;
    const std::vector<quint32>& line;
};

// Calls paint for every band of the fills from the top down, each band composed in the fills' order.
template <class Fill, class Paint>
void ForEachBand(const std::vector<Fill>& fills, std::vector<quint32>& line, Paint paint)
{
    // The rows where some fill begins or ends; a symbol's fills share a few of them, so neighbours that
    // repeat the last edges are left out before the sort.
    std::vector<int> ys;
    for (size_t i = 0; i < fills.size(); ++i) {
        const QRect& r = fills[i].device;
        if (i == 0 || r.top() != fills[i - 1].device.top() || r.height() != fills[i - 1].device.height()) {
            ys.push_back(r.top());
            ys.push_back(r.top() + r.height());
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    auto topOf = [&](int i) { return fills[size_t(i)].device.top(); };
    // Symbols are drawn row after row from the top: the fills come in the order of their tops already.
    std::vector<int> byTop(fills.size());
    for (size_t i = 0; i < fills.size(); ++i)
        byTop[i] = int(i);
    const bool bInOrder = std::is_sorted(byTop.begin(), byTop.end(), [&](int a, int b) { return topOf(a) < topOf(b); });
    if (!bInOrder)
        std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) { return topOf(a) < topOf(b); });

    std::vector<int> active;
    size_t next = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const int y0 = ys[k], y1 = ys[k + 1];
        std::erase_if(active, [&](int i) {
            const QRect& r = fills[size_t(i)].device;
            return r.top() + r.height() <= y0;
        });
        bool bAdded = false;
        while (next < byTop.size() && topOf(byTop[next]) == y0) {
            active.push_back(byTop[next++]);
            bAdded = true;
        }
        // Composed in the order they were asked for; fills in order of their tops are so already.
        if (bAdded && !bInOrder)
            std::sort(active.begin(), active.end());
        if (active.empty())
            continue;
        int x0 = fills[size_t(active[0])].device.left(), x1 = x0;
        for (int i : active) {
            const QRect& r = fills[size_t(i)].device;
            x0 = std::min(x0, r.left());
            x1 = std::max(x1, r.left() + r.width());
        }
        line.assign(size_t(x1 - x0), 0u);
        for (int i : active) {
            const QRect& r = fills[size_t(i)].device;
            std::fill_n(line.begin() + (r.left() - x0), r.width(), fills[size_t(i)].pixel);
        }
        paint(Band{y0, y1, x0, line});
    }
}

// Writes the painted pixels of line (those not 0) over row.
void MergeLine(quint32* row, const quint32* line, int n)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i keep = _mm_cmpeq_epi32(src, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_or_si128(src, _mm_and_si128(keep, dst)));
    }
#endif
    for (; i < n; ++i)
        if (line[i] != 0)
            row[i] = line[i];
}

} // namespace

CFillBatch::CFillBatch(CDC* pDC) : m_pDC(pDC)
{
    if (m_pDC != nullptr)
        m_pDC->BeginFills();
}

CFillBatch::~CFillBatch()
{
    if (m_pDC != nullptr)
        m_pDC->EndFills();
}

void CDC::BeginFills()
{
    ++m_nFillDepth;
}

void CDC::EndFills()
{
    if (m_nFillDepth > 0 && --m_nFillDepth == 0)
        PaintHeldFills();
}

bool CDC::HoldFill(const QRect& device, COLORREF color)
{
    if (m_nFillDepth == 0 || m_bPlainDrawing)
        return false;
    // A value of millions of characters must not hold millions of rectangles.
    constexpr size_t kMaxHeld = 1 << 16;
    if (m_heldFills.size() >= kMaxHeld)
        PaintHeldFills();
    const quint32 pixel = 0xFF000000u | (quint32(GetRValue(color)) << 16) | (quint32(GetGValue(color)) << 8) |
                          quint32(GetBValue(color));
    // The run after a run of the same colour on the same rows is the same run.
    if (!m_heldFills.empty()) {
        HeldFill& last = m_heldFills.back();
        if (last.pixel == pixel && last.device.top() == device.top() && last.device.height() == device.height() &&
            last.device.left() + last.device.width() == device.left()) {
            last.device.setWidth(last.device.width() + device.width());
            return true;
        }
    }
    m_heldFills.push_back({device, pixel});
    return true;
}

void CDC::PaintHeldFills()
{
    if (m_heldFills.empty() || m_pPainter == nullptr || !m_pPainter->isActive()) {
        m_heldFills.clear();
        return;
    }
    std::vector<quint32> line;
    if (m_pDirectImage != nullptr && !m_pPainter->hasClipping()) {
        const QRect bounds(0, 0, m_pDirectImage->width(), m_pDirectImage->height());
        // Only a symbol that passes the picture's edges needs its fills cut.
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for (const HeldFill& f : m_heldFills) {
            l = std::min(l, f.device.left());
            t = std::min(t, f.device.top());
            r = std::max(r, f.device.right());
            b = std::max(b, f.device.bottom());
        }
        if (!bounds.contains(QRect(QPoint(l, t), QPoint(r, b))))
            std::erase_if(m_heldFills, [&](HeldFill& f) {
                f.device &= bounds;
                return f.device.isEmpty();
            });
        // The painter's own buffer: constBits does not detach the picture from the engine that paints it.
        uchar* bits = const_cast<uchar*>(m_pDirectImage->constBits());
        const qsizetype stride = m_pDirectImage->bytesPerLine();
        std::vector<std::pair<int, int>> stretches;
        ForEachBand(m_heldFills, line, [&](const Band& band) {
            stretches.clear();
            for (int i = 0, n = int(band.line.size()); i < n;) {
                if (band.line[size_t(i)] == 0) {
                    ++i;
                    continue;
                }
                int j = i + 1;
                while (j < n && band.line[size_t(j)] != 0)
                    ++j;
                stretches.emplace_back(i, j);
                i = j;
            }
            if (stretches.empty())
                return;
            // A few stretches are copied; the many of a symbol that paints its bars only (the spaces keep
            // what lies under them) are merged into each line at once.
            constexpr size_t kCopiedStretches = 8;
            const bool bCopy = stretches.size() <= kCopiedStretches;
            const int from = stretches.front().first, to = stretches.back().second;
            for (int y = band.y0; y < band.y1; ++y) {
                auto* row = reinterpret_cast<quint32*>(bits + y * stride) + band.x0;
                if (bCopy) {
                    for (auto [a, b] : stretches)
                        std::memcpy(row + a, band.line.data() + a, size_t(b - a) * sizeof(quint32));
                } else {
                    MergeLine(row + from, band.line.data() + from, to - from);
                }
            }
        });
        m_heldFills.clear();
        return;
    }

    PreparePainter();
    auto fill = [&](const QRect& r, quint32 pixel) { m_pPainter->fillRect(r, QColor::fromRgb(pixel)); };
    // Through a painter that turns or shears, rectangles joined might not cover the pixels of their parts.
    if (m_painterState->transform.type() > QTransform::TxScale) {
        for (const HeldFill& f : m_heldFills)
            fill(f.device, f.pixel);
        m_heldFills.clear();
        return;
    }
    // What the fills leave visible, as runs of a colour on each band; a run that goes on down from the
    // band above with the same ends and colour is one rectangle with it.
    struct Run {
        int x0, x1, y0, y1;
        quint32 pixel;
    };
    std::vector<Run> open, next;
    auto flush = [&](const Run& r) { fill(QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0), r.pixel); };
    ForEachBand(m_heldFills, line, [&](const Band& band) {
        next.clear();
        size_t o = 0;
        for (int i = 0, n = int(band.line.size()); i < n;) {
            const quint32 pixel = band.line[size_t(i)];
            int j = i + 1;
            while (j < n && band.line[size_t(j)] == pixel)
                ++j;
            if (pixel != 0) {
                const int x0 = band.x0 + i, x1 = band.x0 + j;
                while (o < open.size() && open[o].x0 < x0)
                    flush(open[o++]);
                if (o < open.size() && open[o].x0 == x0 && open[o].x1 == x1 && open[o].pixel == pixel &&
                    open[o].y1 == band.y0) {
                    next.push_back(open[o++]);
                    next.back().y1 = band.y1;
                } else {
                    next.push_back({x0, x1, band.y0, band.y1, pixel});
                }
            }
            i = j;
        }
        while (o < open.size())
            flush(open[o++]);
        open.swap(next);
    });
    for (const Run& r : open)
        flush(r);
    m_heldFills.clear();
}
