#include "platform/dc.h"

#include "platform/dcprivate.h"
#include "platform/codepage.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>
#include <QPrinter>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

using namespace dcdetail;

namespace {

// The OS/2 version-2 weights of tmAveCharWidth: letter frequencies per thousand, the space last.
struct CharWeight {
    char c;
    int weight;
};
constexpr std::array<CharWeight, 27> kAverageWeights = {{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},   // 0
    {'h', 42}, {'i', 63}, {'j', 3}, {'k', 6}, {'l', 35}, {'m', 20}, {'n', 56},      // 7
    {'o', 56}, {'p', 17}, {'q', 4}, {'r', 49}, {'s', 56}, {'t', 71}, {'u', 31},     // 14
    {'v', 10}, {'w', 18}, {'x', 3}, {'y', 18}, {'z', 2}, {' ', 166},                // 21
}};
static_assert(kAverageWeights.size() == 27);

// What GDI's TrueType mapper reads from a face, in font units; independent of the size.
struct FaceMetrics {
    QRawFont raw;
    int unitsPerEm = 2048;
    int winAscent = 0;
    int winDescent = 0;
    int hheaAscender = 0;
    int hheaDescender = 0;
    int lineGap = 0;
    int advanceWidthMax = 0;
    std::int64_t weightedWidth = 0; // sum of weight x advance; the average is this / averageDivisor
    std::int64_t averageDivisor = 1000;
    std::vector<quint16> advances;  // hmtx advance widths by glyph index

    int Advance(quint32 glyph) const
    {
        if (!advances.empty())
            return advances[std::min<std::size_t>(glyph, advances.size() - 1)];
        // A face without the tables: its design advance, measured at one pixel per font unit.
        QRawFont design = raw;
        design.setPixelSize(unitsPerEm);
        const QList<QPointF> a = design.advancesForGlyphIndexes(QList<quint32>{glyph});
        return a.isEmpty() ? 0 : qRound(a.first().x());
    }
};

int Word(const QByteArray& table, int offset, bool isSigned)
{
    const auto* p = reinterpret_cast<const uchar*>(table.constData()) + offset;
    return isSigned ? int(qFromBigEndian<qint16>(p)) : int(qFromBigEndian<quint16>(p));
}

QString FaceFamily(const LOGFONT& lf)
{
    // An empty face lets fontconfig pick a nameless default; GDI's mapper answers with Arial.
    return lf.lfFaceName.empty() ? QStringLiteral("Arial") : FromAnsi(lf.lfFaceName);
}

int EffectiveWeight(const LOGFONT& lf)
{
    return lf.lfWeight > 0 ? std::clamp<int>(lf.lfWeight, 1, 1000) : FW_NORMAL;
}

QFont BaseQFont(const LOGFONT& lf)
{
    QFont font(FaceFamily(lf));
    font.setWeight(QFont::Weight(EffectiveWeight(lf)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferOutline));
    return font;
}

FaceMetrics ReadFace(const LOGFONT& lf)
{
    FaceMetrics face;
    QFont font = BaseQFont(lf);
    font.setPixelSize(64);
    face.raw = QRawFont::fromFont(font);
    face.unitsPerEm = std::max(1, qRound(face.raw.unitsPerEm()));

    const QByteArray os2 = face.raw.fontTable("OS/2");
    const QByteArray hhea = face.raw.fontTable("hhea");
    const QByteArray hmtx = face.raw.fontTable("hmtx");
    if (os2.size() >= 78 && hhea.size() >= 36 && !hmtx.isEmpty()) {
        face.winAscent = Word(os2, 74, false);
        face.winDescent = Word(os2, 76, false);
        face.hheaAscender = Word(hhea, 4, true);
        face.hheaDescender = Word(hhea, 6, true);
        face.lineGap = Word(hhea, 8, true);
        face.advanceWidthMax = Word(hhea, 10, false);
        const int metrics = std::min(Word(hhea, 34, false), int(hmtx.size() / 4));
        face.advances.reserve(std::size_t(std::max(metrics, 1)));
        for (int g = 0; g < metrics; ++g)
            face.advances.push_back(quint16(Word(hmtx, 4 * g, false)));
        if (face.advances.empty())
            face.advances.push_back(0);
    } else {
        QRawFont design = face.raw;
        design.setPixelSize(face.unitsPerEm);
        face.winAscent = qRound(design.ascent());
        face.winDescent = qRound(design.descent());
        face.hheaAscender = face.winAscent;
        face.hheaDescender = -face.winDescent;
        face.lineGap = qRound(design.leading());
        face.advanceWidthMax = qRound(design.maxCharWidth());
    }

    QString sample;
    for (const CharWeight& w : kAverageWeights)
        sample += QLatin1Char(w.c);
    const QList<quint32> glyphs = face.raw.glyphIndexesForString(sample);
    bool complete = glyphs.size() == qsizetype(kAverageWeights.size());
    for (qsizetype i = 0; complete && i < glyphs.size(); ++i) {
        complete = glyphs[i] != 0;
        face.weightedWidth += std::int64_t(kAverageWeights[std::size_t(i)].weight) * face.Advance(glyphs[i]);
    }
    if (!complete) {
        // The version-3 rule for faces without all of the Latin letters: every glyph that has a width.
        face.weightedWidth = 0;
        face.averageDivisor = 0;
        for (quint16 a : face.advances) {
            if (a != 0) {
                face.weightedWidth += a;
                ++face.averageDivisor;
            }
        }
        if (face.averageDivisor == 0) {
            face.weightedWidth = qRound(face.raw.averageCharWidth() * face.unitsPerEm / face.raw.pixelSize());
            face.averageDivisor = 1;
        }
    }
    return face;
}

// Faces are read once per face, weight and slant; the tables do not change with the size.
const FaceMetrics& FaceFor(const LOGFONT& lf)
{
    // A label asks for the same face at every draw: the last one found on this thread is asked first,
    // without a family name to build or a lock to take (the cache's entries never move nor go).
    struct Last {
        const FaceMetrics* face = nullptr;
        std::string name;
        int weight = 0;
        bool italic = false;
    };
    thread_local Last last;
    if (last.face != nullptr && last.weight == EffectiveWeight(lf) && last.italic == (lf.lfItalic != 0) &&
        last.name == lf.lfFaceName)
        return *last.face;
    static std::mutex mutex;
    static std::map<std::tuple<QString, int, bool>, FaceMetrics> cache;
    const auto key = std::make_tuple(FaceFamily(lf), EffectiveWeight(lf), lf.lfItalic != 0);
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, ReadFace(lf)).first;
    last = Last{&it->second, lf.lfFaceName, EffectiveWeight(lf), lf.lfItalic != 0};
    return it->second;
}

// The face realised at an em size. Each new QRawFont size is a new font engine with an empty glyph cache,
// so every label's texts would be rasterised afresh without this.
const QRawFont& SizedFace(const LOGFONT& lf, const FaceMetrics& face, int ppem)
{
    static std::mutex mutex;
    static std::map<std::tuple<QString, int, bool, int>, QRawFont> cache;
    const auto key = std::make_tuple(FaceFamily(lf), EffectiveWeight(lf), lf.lfItalic != 0, ppem);
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QRawFont raw = face.raw;
        raw.setPixelSize(ppem);
        it = cache.emplace(key, raw).first;
    }
    return it->second;
}

// Device metrics of a face at an em size, GDI's TrueType rules.
struct DeviceMetrics {
    int ascent, descent, height, externalLeading, aveCharWidth, maxCharWidth;
};

DeviceMetrics MetricsAt(const FaceMetrics& face, int ppem)
{
    DeviceMetrics m{};
    m.ascent = MulDiv(face.winAscent, ppem, face.unitsPerEm);
    m.descent = MulDiv(face.winDescent, ppem, face.unitsPerEm);
    m.height = m.ascent + m.descent;
    const int gap = face.lineGap
                    - ((face.winAscent + face.winDescent) - (face.hheaAscender - face.hheaDescender));
    m.externalLeading = std::max(0, MulDiv(gap, ppem, face.unitsPerEm));
    m.aveCharWidth = RoundQuotient(face.weightedWidth * ppem, face.averageDivisor * face.unitsPerEm);
    m.maxCharWidth = MulDiv(face.advanceWidthMax, ppem, face.unitsPerEm);
    return m;
}

// GDI puts every glyph on a whole pixel: each advance is rounded at the realised size, without kerning.
std::vector<int> GlyphAdvances(const FaceMetrics& face, const QList<quint32>& glyphs, int ppem)
{
    std::vector<int> advances;
    advances.reserve(std::size_t(glyphs.size()));
    for (quint32 g : glyphs)
        advances.push_back(MulDiv(face.Advance(g), ppem, face.unitsPerEm));
    return advances;
}

int ScreenDpiY()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* screen = app->primaryScreen())
            return Dpi(qRound(screen->logicalDotsPerInchY()));
    return 96;
}

} // namespace

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (lpLogFont == nullptr)
        return FALSE;
    m_logFont = *lpLogFont;
    if (m_logFont.lfFaceName.size() > 31)
        m_logFont.lfFaceName.resize(31);
    m_bValid = TRUE;
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, const std::string& lpszFacename)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    lf.lfFaceName = lpszFacename;
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, const std::string& lpszFaceName, CDC* pDC)
{
    LOGFONT lf;
    lf.lfWeight = 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfFaceName = lpszFaceName;
    // Tenths of a point to device pixels, then the distance of that point from the origin in logical units.
    CPoint pt(0, MulDiv(pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : ScreenDpiY(), nPointSize, 720));
    CPoint org(0, 0);
    if (pDC != nullptr) {
        pDC->DPtoLP(&pt);
        pDC->DPtoLP(&org);
    }
    lf.lfHeight = Saturate(-std::abs(std::int64_t(pt.y) - org.y));
    return CreateFontIndirect(&lf);
}

// ---------------------------------------------------------------------------------------------------------
// Text

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return std::exchange(m_crTextColor, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return std::exchange(m_crBkColor, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return std::exchange(m_nBkMode, nBkMode);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return std::exchange(m_nTextAlign, nFlags);
}

DWORD CDC::SetMapperFlags(DWORD dwFlag)
{
    return std::exchange(m_dwMapperFlags, dwFlag);
}

int CDC::FontPixelSize(const LOGFONT& lf, bool onOutput) const
{
    // Past this em size a font is no text but a picture larger than any device (the labels' largest
    // font, 1 638 points enlarged to 2 184, is 72 800 pixels on a 2 400 dpi printer); held there, its
    // metrics and advances stay within int.
    constexpr int kMaxPixels = 1 << 17;
    if (lf.lfHeight == 0) {
        const DeviceCaps& caps = onOutput ? m_output : m_attrib;
        return std::clamp(MulDiv(12, Dpi(caps.logPixelsY), 72), 1, kMaxPixels);
    }
    const int pixels = ToPixels(lf.lfHeight, true, onOutput);
    if (lf.lfHeight < 0)
        return std::clamp(pixels, 1, kMaxPixels);
    // A positive height asks for the cell (ascent + descent); the em is that part of it.
    const FaceMetrics& face = FaceFor(lf);
    return std::clamp(MulDivMagnitude(face.unitsPerEm, pixels, std::max(1, face.winAscent + face.winDescent)), 1,
                      kMaxPixels);
}

QFont CDC::QtFont(const LOGFONT& lf, bool onOutput) const
{
    QFont font = BaseQFont(lf);
    font.setPixelSize(FontPixelSize(lf, onOutput));
    return font;
}

TEXTMETRIC CDC::Metrics(const LOGFONT& lf, bool onOutput) const
{
    const int ppem = FontPixelSize(lf, onOutput);
    const DeviceMetrics m = MetricsAt(FaceFor(lf), ppem);
    // Each value is converted on its own, so the logical height need not be the sum of its parts.
    TEXTMETRIC tm;
    tm.tmHeight = ToLogical(m.height, true, onOutput);
    tm.tmAscent = ToLogical(m.ascent, true, onOutput);
    tm.tmDescent = ToLogical(m.descent, true, onOutput);
    tm.tmInternalLeading = ToLogical(m.height - ppem, true, onOutput);
    tm.tmExternalLeading = ToLogical(m.externalLeading, true, onOutput);
    tm.tmAveCharWidth = ToLogical(m.aveCharWidth, false, onOutput);
    tm.tmMaxCharWidth = ToLogical(m.maxCharWidth, false, onOutput);
    tm.tmWeight = EffectiveWeight(lf);
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    return tm;
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* lpMetrics) const
{
    if (lpMetrics == nullptr)
        return FALSE;
    *lpMetrics = Metrics(m_pFont->m_logFont, false);
    return TRUE;
}

BOOL CDC::GetOutputTextMetrics(TEXTMETRIC* lpMetrics) const
{
    if (lpMetrics == nullptr)
        return FALSE;
    *lpMetrics = Metrics(m_pFont->m_logFont, true);
    return TRUE;
}

CSize CDC::Extent(const std::string& str, bool onOutput) const
{
    const LOGFONT& lf = m_pFont->m_logFont;
    const FaceMetrics& face = FaceFor(lf);
    const int ppem = FontPixelSize(lf, onOutput);
    std::int64_t width = 0;
    for (int a : GlyphAdvances(face, face.raw.glyphIndexesForString(FromAnsi(str)), ppem))
        width += a;
    return {ToLogical(Saturate(width), false, onOutput), ToLogical(MetricsAt(face, ppem).height, true, onOutput)};
}

CSize CDC::GetTextExtent(const std::string& str) const
{
    return Extent(str, false);
}

CSize CDC::GetOutputTextExtent(const std::string& str) const
{
    return Extent(str, true);
}

BOOL CDC::TextOut(int x, int y, const std::string& str)
{
    if (m_pPainter == nullptr)
        return FALSE;
    PaintHeldFills();
    const LOGFONT& lf = m_pFont->m_logFont;
    const FaceMetrics& face = FaceFor(lf);
    const int ppem = FontPixelSize(lf, true);
    const DeviceMetrics m = MetricsAt(face, ppem);
    const QRawFont& raw = SizedFace(lf, face, ppem);
    const QList<quint32> glyphs = raw.glyphIndexesForString(FromAnsi(str));
    const std::vector<int> advances = GlyphAdvances(face, glyphs, ppem);
    // A line wider than any device is laid out as far as the device reaches.
    std::int64_t nWidth = 0;
    for (int a : advances)
        nWidth += a;
    const int width = int(std::min<std::int64_t>(nWidth, kDeviceLimit));

    // The text is laid out in output pixels around its reference point, then placed there.
    int left = 0;
    switch (m_nTextAlign & (TA_CENTER | TA_RIGHT)) {
    case TA_CENTER: left = -(width / 2); break;
    case TA_RIGHT: left = -width; break;
    default: break;
    }
    int baseline = m.ascent;
    switch (m_nTextAlign & TA_BASELINE) {
    case TA_BASELINE: baseline = 0; break;
    case TA_BOTTOM: baseline = -m.descent; break;
    default: break;
    }

    QTransform place;
    if (HasWorldTransform()) {
        // Glyphs keep output pixels as their units and turn with the world; the page's own y flip is no
        // part of a glyph, so the world's linear part is seen through the page's scales.
        const QTransform page = PageTransform();
        const double sx = page.m11(), sy = page.m22();
        const QPointF origin = ToOutputExact(x, y);
        place = QTransform(m_xform.eM11, m_xform.eM12 * sy / sx, m_xform.eM21 * sx / sy, m_xform.eM22,
                           origin.x(), origin.y());
    } else {
        const QPoint origin = ToOutput({x, y});
        place = QTransform::fromTranslate(origin.x(), origin.y());
    }
    PreparePainter();
    m_pPainter->setWorldTransform(place * m_painterState->transform);
    m_bPainterPlain = false;

    if (m_nBkMode == OPAQUE && width > 0) {
        const QRect cell(left, baseline - m.ascent, width, m.height);
        if (HasWorldTransform() || !FillDirect(cell.translated(int(place.dx()), int(place.dy())), m_crBkColor))
            m_pPainter->fillRect(cell, ToQColor(m_crBkColor));
    }
    if (glyphs.isEmpty())
        return TRUE;

    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    std::int64_t pen = left;
    for (int a : advances) {
        positions.append(QPointF(double(pen), baseline));
        pen += a;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (HasWorldTransform() || !DrawGlyphsFromCoverage(raw, glyphs, positions, QPoint(int(place.dx()), int(place.dy())))) {
        m_pPainter->setRenderHint(QPainter::TextAntialiasing, true);
        m_pPainter->setPen(ToQColor(m_crTextColor));
        m_pPainter->drawGlyphRun(QPointF(0, 0), run);
    }
    // A run's own underline and strike-out would be placed from glyph positions that Qt has already carried
    // through the placement, so they would land a second placement away from the text: the lines are drawn
    // here, in the text's own pixels.
    if (lf.lfUnderline != 0 || lf.lfStrikeOut != 0) {
        const int nThickness = std::max(1, int(std::lround(raw.lineThickness())));
        const QColor colour = ToQColor(m_crTextColor);
        if (lf.lfUnderline != 0)
            m_pPainter->fillRect(QRect(left, baseline + int(std::lround(raw.underlinePosition())), width, nThickness),
                                 colour);
        if (lf.lfStrikeOut != 0)
            m_pPainter->fillRect(QRect(left, baseline - int(std::lround(m.ascent / 3.0)), width, nThickness), colour);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// World transform
