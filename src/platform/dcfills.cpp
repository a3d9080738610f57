#include "platform/dc.h"

#include "platform/dcprivate.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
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

#if defined(__x86_64__) || defined(__i386__)
#define TAVOLIN_AVX2_LINES 1
// A line's pixels are copied to every line of a band: with the whole width of the machine's vectors, a
// store of 32 bytes a cycle where the C library's copy reaches less on lines of a few thousand bytes.

[[gnu::target("avx2")]] inline __m256i Load8(const quint32* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::target("avx2")]] inline void Store8(quint32* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// n pixels (at least 8): the first 16 and the last 16 unaligned, whole cache lines of the picture between
// them, over which the ends are written again.
[[gnu::target("avx2")]] void CopyLineAvx2(quint32* to, const quint32* from, size_t n)
{
    if (n < 16) {
        Store8(to, Load8(from));
        Store8(to + n - 8, Load8(from + n - 8));
        return;
    }
    Store8(to, Load8(from));
    Store8(to + 8, Load8(from + 8));
    for (size_t i = ((64 - (reinterpret_cast<std::uintptr_t>(to) & 63)) & 63) / sizeof(quint32); i + 16 <= n;
         i += 16) {
        const __m256i a = Load8(from + i), b = Load8(from + i + 8);
        _mm256_store_si256(reinterpret_cast<__m256i*>(to + i), a);
        _mm256_store_si256(reinterpret_cast<__m256i*>(to + i + 8), b);
    }
    Store8(to + n - 16, Load8(from + n - 16));
    Store8(to + n - 8, Load8(from + n - 8));
}

// The painted pixels of 8 from line (src) over the 8 of row at p (under).
[[gnu::target("avx2")]] inline void StoreMerged8(quint32* p, __m256i under, __m256i src)
{
    Store8(p, _mm256_blendv_epi8(src, under, _mm256_cmpeq_epi32(src, _mm256_setzero_si256())));
}

// The picture's pixels under a band are often not in the cache: four chunks of them are loaded before any
// is stored, so that their loads wait together rather than one after another.
[[gnu::target("avx2")]] void MergeLineAvx2(quint32* row, const quint32* line, int n)
{
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i u0 = Load8(row + i), u1 = Load8(row + i + 8), u2 = Load8(row + i + 16),
                      u3 = Load8(row + i + 24);
        const __m256i s0 = Load8(line + i), s1 = Load8(line + i + 8), s2 = Load8(line + i + 16),
                      s3 = Load8(line + i + 24);
        StoreMerged8(row + i, u0, s0);
        StoreMerged8(row + i + 8, u1, s1);
        StoreMerged8(row + i + 16, u2, s2);
        StoreMerged8(row + i + 24, u3, s3);
    }
    for (; i + 8 <= n; i += 8)
        StoreMerged8(row + i, Load8(row + i), Load8(line + i));
    for (; i < n; ++i)
        if (line[i] != 0)
            row[i] = line[i];
}

// Many lines are copied from a copy of the line that lies as the picture's line does within its cache
// lines, so that loads and stores are both whole aligned vectors (a line's start moves within a cache line
// from one line to the next by the picture's stride: there are at most 16 such places).
[[gnu::target("avx2")]] void CopyLinesAvx2(quint32* to, qsizetype step, int lines, const quint32* from, size_t n,
                                           std::vector<quint32>& shifted, bool bStream)
{
    constexpr int kShiftedFrom = 32;
    if (lines < kShiftedFrom || n < 16) {
        for (int y = 0; y < lines; ++y, to += step)
            CopyLineAvx2(to, from, n);
        return;
    }
    const size_t span = (n + 16 + 15) / 16 * 16;
    shifted.resize(16 * span + 16);
    quint32* base = shifted.data();
    base += ((64 - (reinterpret_cast<std::uintptr_t>(base) & 63)) & 63) / sizeof(quint32);
    unsigned ready = 0;
    for (int y = 0; y < lines; ++y, to += step) {
        const unsigned k = unsigned(reinterpret_cast<std::uintptr_t>(to) & 63) / sizeof(quint32);
        quint32* src = base + k * span + k;
        if ((ready & (1u << k)) == 0) {
            std::memcpy(src, from, n * sizeof(quint32));
            ready |= 1u << k;
        }
        if (bStream) {
            // Only whole cache lines are streamed: a line that a store also reaches would be read back.
            const size_t a = std::min<size_t>(n, (16 - k) & 15);
            const size_t b = a + (n - a) / 16 * 16;
            for (size_t i = 0; i < a; ++i)
                to[i] = src[i];
            for (size_t i = a; i < b; i += 16) {
                _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i),
                                    _mm256_load_si256(reinterpret_cast<const __m256i*>(src + i)));
                _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i + 8),
                                    _mm256_load_si256(reinterpret_cast<const __m256i*>(src + i + 8)));
            }
            for (size_t i = b; i < n; ++i)
                to[i] = src[i];
            continue;
        }
        // src lies as to does within its cache lines: the whole cache lines' loads are aligned too.
        CopyLineAvx2(to, src, n);
    }
    if (bStream)
        _mm_sfence();
}

#endif

bool StreamsInto(const QImage& image)
{
    // A picture far larger than the caches (a page at a printer's resolution) is written past them: a
    // store there would first read the line it lands in from memory, and nothing reads those pixels soon.
    constexpr qsizetype kStreamedPicture = qsizetype(64) << 20;
    return image.sizeInBytes() > kStreamedPicture;
}

// Copies n pixels of a line to lines lines, step pixels apart from to on.
void CopyLines(quint32* to, qsizetype step, int lines, const quint32* from, size_t n, std::vector<quint32>& shifted,
               bool bStream)
{
#ifdef TAVOLIN_AVX2_LINES
    if (n >= 8 && HasAvx2()) {
        CopyLinesAvx2(to, step, lines, from, n, shifted, bStream);
        return;
    }
#endif
    for (int y = 0; y < lines; ++y, to += step)
        std::memcpy(to, from, n * sizeof(quint32));
}

// Writes the painted pixels of line (those not 0) over row.
void MergeLine(quint32* row, const quint32* line, int n)
{
#ifdef TAVOLIN_AVX2_LINES
    if (HasAvx2()) {
        MergeLineAvx2(row, line, n);
        return;
    }
#endif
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

// Fills n pixels from p. A module's run is a few pixels: two stores that overlap where they must cover it,
// so that the widths of the runs, which change at every run, cost few branches.
inline void FillPixels(quint32* p, int n, quint32 pixel)
{
#ifdef __SSE2__
    if (n > 8) {
        const __m128i v = _mm_set1_epi32(int(pixel));
        int i = 0;
        for (; i + 4 <= n; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        if (i < n)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), v);
        return;
    }
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(int(pixel));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), v);
        return;
    }
#endif
    if (n >= 2) {
        const quint64 two = quint64(pixel) << 32 | pixel;
        std::memcpy(p, &two, sizeof two);
        std::memcpy(p + n - 2, &two, sizeof two);
        return;
    }
    for (int i = 0; i < n; ++i)
        p[i] = pixel;
}

// A whole block of a run's pixels from p, whatever the run's width (kRunStore, the slack a row keeps).
inline void StoreRun(quint32* p, quint32 pixel)
{
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(int(pixel));
    static_assert(CDC::kRunStore == 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 12), v);
#else
    std::fill_n(p, CDC::kRunStore, pixel);
#endif
}

// A band of rows [y0, y1) that the same fills cross, composed into line: n pixels from x0 on, 0 where
// no fill reaches (no painted pixel is 0: its alpha is 255); solid when every one of them is painted.
struct Band {
    int y0, y1, x0;
    const quint32* line;
    int n;
    bool solid;
};

// What painting the held fills works in, kept on the thread from one symbol to the next so that a draw
// allocates none of it afresh.
struct Scratch {
    std::vector<int> ys, byTop, active;
    std::vector<quint32> line, shifted;
    std::vector<std::pair<int, int>> stretches;
    bool busy = false;
};

// The thread's scratch, or a scratch of its own for a paint within a paint.
class ScratchLease {
public:
    ScratchLease() : m_scratch(Shared().busy ? m_own : Shared()) { m_scratch.busy = true; }
    ~ScratchLease()
    {
        m_scratch.busy = false;
        // A huge symbol's lines go with it.
        constexpr size_t kKept = size_t(1) << 16;
        if (m_scratch.line.capacity() > kKept || m_scratch.shifted.capacity() > kKept)
            m_scratch = Scratch{};
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() { return m_scratch; }

private:
    static Scratch& Shared()
    {
        thread_local Scratch scratch;
        return scratch;
    }
    Scratch m_own;
    Scratch& m_scratch;
};

// Calls paint for every band of the fills from the top down, each band composed in the fills' order.
template <class Fill, class Paint>
void ForEachBand(const std::vector<Fill>& fills, const quint32* rows, Scratch& scratch, Paint paint)
{
    // The rows where some fill begins or ends; a symbol's fills share a few of them, so neighbours that
    // repeat the last edges are left out before the sort.
    std::vector<int>& ys = scratch.ys;
    std::vector<quint32>& line = scratch.line;
    ys.clear();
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
    std::vector<int>& byTop = scratch.byTop;
    byTop.resize(fills.size());
    for (size_t i = 0; i < fills.size(); ++i)
        byTop[i] = int(i);
    const bool bInOrder = std::is_sorted(byTop.begin(), byTop.end(), [&](int a, int b) { return topOf(a) < topOf(b); });
    if (!bInOrder)
        std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) { return topOf(a) < topOf(b); });

    std::vector<int>& active = scratch.active;
    active.clear();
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
        if (active.size() == 1) {
            // One row or one fill alone: its own pixels are the band's.
            const Fill& f = fills[size_t(active[0])];
            if (f.row >= 0) {
                paint(Band{y0, y1, f.device.left(), rows + f.row, f.device.width(), !f.gaps});
                continue;
            }
            line.assign(size_t(f.device.width()), f.pixel);
            paint(Band{y0, y1, f.device.left(), line.data(), f.device.width(), true});
            continue;
        }
        int x0 = fills[size_t(active[0])].device.left(), x1 = x0;
        for (int i : active) {
            const QRect& r = fills[size_t(i)].device;
            x0 = std::min(x0, r.left());
            x1 = std::max(x1, r.left() + r.width());
        }
        line.assign(size_t(x1 - x0), 0u);
        for (int i : active) {
            const Fill& f = fills[size_t(i)];
            quint32* to = line.data() + (f.device.left() - x0);
            if (f.row < 0)
                std::fill_n(to, f.device.width(), f.pixel);
            else if (!f.gaps)
                std::memcpy(to, rows + f.row, size_t(f.device.width()) * sizeof(quint32));
            else
                MergeLine(to, rows + f.row, f.device.width());
        }
        paint(Band{y0, y1, x0, line.data(), x1 - x0, false});
    }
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
    struct Clear {
        CDC* dc;
        ~Clear()
        {
            dc->m_heldFills.clear();
            dc->m_heldRowPixels.size = 0;
            // The larger buffer waits for the next context on this thread, unless a huge symbol grew it
            // past what labels need (a megabyte).
            constexpr size_t kKeptPixels = size_t(1) << 18;
            RowPixels& spare = SpareRowPixels();
            if (dc->m_heldRowPixels.capacity > spare.capacity && dc->m_heldRowPixels.capacity <= kKeptPixels)
                std::swap(dc->m_heldRowPixels, spare);
        }
    } clear{this};
    if (m_heldFills.empty() || m_pPainter == nullptr || !m_pPainter->isActive())
        return;
    ScratchLease lease;
    Scratch& scratch = *lease;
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
                const int left = f.device.left();
                f.device &= bounds;
                if (f.row >= 0)
                    f.row += f.device.left() - left;
                return f.device.isEmpty();
            });
        // The painter's own buffer: constBits does not detach the picture from the engine that paints it.
        uchar* bits = const_cast<uchar*>(m_pDirectImage->constBits());
        const qsizetype stride = m_pDirectImage->bytesPerLine();
        const bool bStream = StreamsInto(*m_pDirectImage);
        std::vector<std::pair<int, int>>& stretches = scratch.stretches;
        ForEachBand(m_heldFills, m_heldRowPixels.data.get(), scratch, [&](const Band& band) {
            // A few stretches are copied line by line. The many of a symbol that paints its bars only (the
            // spaces keep what lies under them) are merged into every line, from the first to the last: past
            // a few, only where the last one ends is needed.
            constexpr size_t kCopiedStretches = 8;
            stretches.clear();
            if (band.solid && band.n > 0)
                stretches.emplace_back(0, band.n);
            for (int i = 0, n = band.solid ? 0 : band.n; i < n;) {
                if (band.line[size_t(i)] == 0) {
                    ++i;
                    continue;
                }
                if (stretches.size() > kCopiedStretches) {
                    int last = n - 1;
                    while (band.line[size_t(last)] == 0)
                        --last;
                    stretches.back().second = last + 1;
                    break;
                }
                int j = i + 1;
                while (j < n && band.line[size_t(j)] != 0)
                    ++j;
                stretches.emplace_back(i, j);
                i = j;
            }
            if (stretches.empty())
                return;
            auto* row = reinterpret_cast<quint32*>(bits + band.y0 * stride) + band.x0;
            const qsizetype step = stride / qsizetype(sizeof(quint32));
            if (stretches.size() <= kCopiedStretches) {
                for (auto [a, b] : stretches)
                    CopyLines(row + a, step, band.y1 - band.y0, band.line + a, size_t(b - a), scratch.shifted,
                              bStream);
                return;
            }
            const int from = stretches.front().first, to = stretches.back().second;
            for (int y = band.y0; y < band.y1; ++y, row += step)
                MergeLine(row + from, band.line + from, to - from);
        });
        return;
    }

    PreparePainter();
    auto fill = [&](const QRect& r, quint32 pixel) { m_pPainter->fillRect(r, QColor::fromRgb(pixel)); };
    // Through a painter that turns or shears, rectangles joined might not cover the pixels of their parts.
    if (m_painterState->transform.type() > QTransform::TxScale) {
        for (const HeldFill& f : m_heldFills)
            fill(f.device, f.pixel);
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
    ForEachBand(m_heldFills, m_heldRowPixels.data.get(), scratch, [&](const Band& band) {
        next.clear();
        size_t o = 0;
        for (int i = 0, n = band.n; i < n;) {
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
}

CDC::RowPixels& CDC::SpareRowPixels()
{
    thread_local RowPixels spare;
    return spare;
}

quint32* CDC::RowPixels::Grow(size_t n)
{
    if (size + n > capacity) {
        const size_t wanted = std::max(size + n, 2 * capacity);
        std::unique_ptr<quint32[]> grown(new quint32[wanted]);
        if (size > 0)
            std::memcpy(grown.get(), data.get(), size * sizeof(quint32));
        data = std::move(grown);
        capacity = wanted;
    }
    quint32* p = data.get() + size;
    size += n;
    return p;
}

bool CDC::CanHoldRows() const
{
    return m_pPainter != nullptr && m_nFillDepth > 0 && !m_bPlainDrawing && !m_bDistinctAttribute &&
           !HasWorldTransform() && m_painterState && m_painterState->transform.type() <= QTransform::TxScale;
}

// Device pixels [l, r) across and the lines of ya to yb for a held row: its pixels, written from index 0,
// with kRunStore pixels of room past their end. Null where the row is not held (the caller fills one by one).
quint32* CDC::StartHeldRow(int l, int r, int ya, int yb, HeldRow& row)
{
    // A row far wider than any device (a huge zoom, most of it off the picture) is not worth its pixels.
    constexpr int kMaxRowPixels = 1 << 16;
    constexpr size_t kMaxHeldPixels = size_t(1) << 22;
    if (r - l > kMaxRowPixels)
        return nullptr;
    if (m_heldFills.size() >= (1 << 16) || m_heldRowPixels.size + size_t(r - l) + kRunStore > kMaxHeldPixels)
        PaintHeldFills();
    row.rows = QRect(l, std::min(ya, yb), r - l, std::abs(yb - ya));
    // A row that goes on from the one before it, on the same lines, is that row made longer.
    row.bJoin = !m_heldFills.empty() && m_heldFills.back().row >= 0 &&
                m_heldFills.back().device.top() == row.rows.top() &&
                m_heldFills.back().device.height() == row.rows.height() &&
                m_heldFills.back().device.left() + m_heldFills.back().device.width() == l &&
                size_t(m_heldFills.back().row + m_heldFills.back().device.width()) == m_heldRowPixels.size;
    if (m_heldRowPixels.capacity == 0)
        std::swap(m_heldRowPixels, SpareRowPixels());
    row.base = m_heldRowPixels.size;
    // Room for the last run's whole store past the row's end; the row's size leaves it out again.
    quint32* pixels = m_heldRowPixels.Grow(size_t(r - l) + kRunStore);
    m_heldRowPixels.size -= kRunStore;
    return pixels;
}

void CDC::FinishHeldRow(const HeldRow& row, bool gaps)
{
    if (row.bJoin) {
        HeldFill& f = m_heldFills.back();
        f.device.setWidth(f.device.width() + row.rows.width());
        f.gaps = f.gaps || gaps;
        return;
    }
    m_heldFills.push_back({row.rows, 0u, int(row.base), gaps});
}

namespace {
quint32 PixelOf(COLORREF c)
{
    return c == CDC::kNoFill ? 0u
                             : 0xFF000000u | (quint32(GetRValue(c)) << 16) | (quint32(GetGValue(c)) << 8) |
                                   quint32(GetBValue(c));
}
} // namespace

void CDC::FillRow(int top, int bottom, std::span<const int> edges, std::span<const COLORREF> colors)
{
    const size_t n = edges.empty() ? 0 : std::min(colors.size(), edges.size() - 1);
    auto oneByOne = [&] {
        for (size_t i = 0; i < n; ++i)
            if (colors[i] != kNoFill)
                FillDeviceRect(CRect(edges[i], top, edges[i + 1], bottom), colors[i]);
    };
    // Through a painter that turns, or a mapping other than the context's own, each fill keeps its own way.
    if (n == 0 || !CanHoldRows()) {
        oneByOne();
        return;
    }
    const int ya = MapY(top), yb = MapY(bottom);
    if (ya == yb)
        return;
    const int first = MapX(edges[0]), last = MapX(edges[n]);
    const int l = std::min(first, last), r = std::max(first, last);
    if (l == r)
        return;
    HeldRow row;
    quint32* pixels = StartHeldRow(l, r, ya, yb, row);
    if (pixels == nullptr) {
        oneByOne();
        return;
    }
    auto at = [pixels, l](int x) { return pixels + (x - l); };
    bool gaps = false;
    bool bMonotonic = true;
    if (last >= first) {
        // From left to right, each run stores a whole block from its left edge and the next run overwrites
        // what passed its right edge: no branch on the width of a run, which changes at every run.
        auto fill = [&](auto mapX) {
            int prev = first;
            for (size_t i = 0; i < n; ++i) {
                const int next = mapX(edges[i + 1]);
                bMonotonic = bMonotonic && next >= prev;
                const COLORREF c = colors[i];
                gaps = gaps || (c == kNoFill && next > prev);
                const quint32 pixel = PixelOf(c);
                StoreRun(at(prev), pixel);
                if (next - prev > kRunStore) [[unlikely]]
                    FillPixels(at(prev) + kRunStore, next - prev - kRunStore, pixel);
                if (!bMonotonic) [[unlikely]]
                    return;
                prev = next;
            }
        };
        // On the context's own scale (the export's: the zoom is in the logical units) an edge is shifted.
        // One outside the row's ends (held within the device) goes back, and the row is left to the
        // fills one by one.
        if (m_szWindowExt.cx == m_szViewportExt.cx) {
            const std::int64_t shift = std::int64_t(m_ptViewportOrg.x) - m_ptWindowOrg.x;
            fill([&](int e) {
                const std::int64_t v = std::int64_t(e) + shift;
                return v >= first && v <= last ? int(v) : first - 1;
            });
        } else {
            // An edge past the row's end would be written past its pixels before the turn back is seen.
            fill([this, first, last](int e) {
                const int v = MapX(e);
                return v <= last ? v : first - 1;
            });
        }
    } else {
        int prev = first;
        for (size_t i = 0; i < n && bMonotonic; ++i) {
            const int next = MapX(edges[i + 1]);
            bMonotonic = next <= prev && next >= last;
            if (!bMonotonic)
                break;
            const COLORREF c = colors[i];
            gaps = gaps || (c == kNoFill && prev > next);
            FillPixels(at(next), prev - next, PixelOf(c));
            prev = next;
        }
    }
    // Edges that go back and forth are left to the fills one by one.
    if (!bMonotonic) {
        m_heldRowPixels.size = row.base;
        oneByOne();
        return;
    }
    FinishHeldRow(row, gaps);
}

void CDC::FillModules(int top, int bottom, int x, int step, std::span<const std::uint8_t> modules, COLORREF space,
                      COLORREF bar)
{
    const size_t n = modules.size();
    if (n == 0)
        return;
    // The context's own scale without a turn: module i is the device pixels from its left edge on, step
    // of them (held within the device: the ends are checked), each written as one block that the next
    // module overwrites past its end.
    const std::int64_t x1 = std::int64_t(x) + std::int64_t(n) * step;
    const std::int64_t shift = std::int64_t(m_ptViewportOrg.x) - m_ptWindowOrg.x;
    if (step > 0 && step <= kRunStore && x1 <= INT_MAX && m_szWindowExt.cx == m_szViewportExt.cx && CanHoldRows() &&
        std::int64_t(MapX(x)) == x + shift && std::int64_t(MapX(int(x1))) == x1 + shift) {
        const int ya = MapY(top), yb = MapY(bottom);
        if (ya == yb)
            return;
        const int l = int(x + shift), r = int(x1 + shift);
        HeldRow row;
        if (quint32* pixels = StartHeldRow(l, r, ya, yb, row)) {
            const quint32 pixelOf[2] = {PixelOf(space), PixelOf(bar)};
            // As many 4-pixel stores as a module needs, chosen once for the row.
            auto write = [&]<int kStores>() {
                for (size_t i = 0; i < n; ++i) {
#ifdef __SSE2__
                    const __m128i v = _mm_set1_epi32(int(pixelOf[modules[i] != 0]));
                    for (int k = 0; k < kStores; ++k)
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k * 4), v);
#else
                    std::fill_n(pixels, 4 * kStores, pixelOf[modules[i] != 0]);
#endif
                    pixels += step;
                }
            };
            if (step <= 4)
                write.template operator()<1>();
            else if (step <= 8)
                write.template operator()<2>();
            else
                write.template operator()<4>();
            FinishHeldRow(row, space == kNoFill || bar == kNoFill);
            return;
        }
    }
    // Anywhere else, the runs of equal modules as a row.
    std::vector<int> edges;
    std::vector<COLORREF> colors;
    edges.reserve(n + 1);
    colors.reserve(n);
    const COLORREF colorOf[2] = {space, bar};
    edges.push_back(x);
    colors.push_back(colorOf[modules[0] != 0]);
    for (size_t i = 1; i < n; ++i) {
        const COLORREF c = colorOf[modules[i] != 0];
        if (c != colors.back()) {
            edges.push_back(int(std::int64_t(x) + std::int64_t(i) * step));
            colors.push_back(c);
        }
    }
    edges.push_back(int(std::clamp<std::int64_t>(x1, INT_MIN, INT_MAX)));
    FillRow(top, bottom, edges, colors);
}



#if defined(__x86_64__) || defined(__i386__)
bool dcdetail::HasAvx2()
{
    static const bool bAvx2 = __builtin_cpu_supports("avx2");
    return bAvx2;
}
#endif
