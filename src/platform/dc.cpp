#include "platform/dc.h"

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

namespace {

// GDI rounds every transformed coordinate this way, halves toward positive infinity.
int GdiRound(double v)
{
    return int(std::floor(v + 0.5));
}

// floor(n / d + 1/2) in integers, so that an exact half of a conversion is never lost to a binary fraction.
int RoundQuotient(std::int64_t n, std::int64_t d)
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
int MapAxis(int v, int fromOrg, int fromExt, int toExt, int toOrg)
{
    if (fromExt == 0)
        return toOrg;
    if (fromExt == toExt) // MM_TEXT and the export bitmap: no scaling, nothing to round
        return v - fromOrg + toOrg;
    return RoundQuotient(std::int64_t(v - fromOrg) * toExt + std::int64_t(toOrg) * fromExt, fromExt);
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

int Dpi(int dpi)
{
    return dpi > 0 ? dpi : 96;
}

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
    static std::mutex mutex;
    static std::map<std::tuple<QString, int, bool>, FaceMetrics> cache;
    const auto key = std::make_tuple(FaceFamily(lf), EffectiveWeight(lf), lf.lfItalic != 0);
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, ReadFace(lf)).first;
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

// ---------------------------------------------------------------------------------------------------------
// Device capabilities

DeviceCaps DeviceCaps::FromDevice(const QPaintDevice* device)
{
    DeviceCaps caps;
    if (device == nullptr)
        return caps;
    caps.logPixelsX = Dpi(device->logicalDpiX());
    caps.logPixelsY = Dpi(device->logicalDpiY());
    caps.horzRes = device->width();
    caps.vertRes = device->height();
    // round(res x 25.4 / dpi) in integers
    caps.horzSize = MulDiv(caps.horzRes, 254, caps.logPixelsX * 10);
    caps.vertSize = MulDiv(caps.vertRes, 254, caps.logPixelsY * 10);
    if (device->devType() == QInternal::Printer) {
        if (const auto* printer = dynamic_cast<const QPrinter*>(device)) {
            const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
            const QRectF page = printer->pageRect(QPrinter::DevicePixel);
            caps.physicalWidth = qRound(paper.width());
            caps.physicalHeight = qRound(paper.height());
            caps.physicalOffsetX = qRound(page.left() - paper.left());
            caps.physicalOffsetY = qRound(page.top() - paper.top());
        }
    }
    return caps;
}

namespace {
int CapsValue(const DeviceCaps& caps, int nIndex)
{
    switch (nIndex) {
    case HORZSIZE: return caps.horzSize;
    case VERTSIZE: return caps.vertSize;
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    case LOGPIXELSX: return caps.logPixelsX;
    case LOGPIXELSY: return caps.logPixelsY;
    case PHYSICALWIDTH: return caps.physicalWidth;
    case PHYSICALHEIGHT: return caps.physicalHeight;
    case PHYSICALOFFSETX: return caps.physicalOffsetX;
    case PHYSICALOFFSETY: return caps.physicalOffsetY;
    default: return 0;
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Objects

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_crColor = crColor;
    m_bValid = TRUE;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_bNull = false;
    m_crColor = crColor;
    m_bValid = TRUE;
    return TRUE;
}

BOOL CBrush::CreateNullBrush()
{
    m_bNull = true;
    m_bValid = TRUE;
    return TRUE;
}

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
    lf.lfHeight = -std::abs(pt.y - org.y);
    return CreateFontIndirect(&lf);
}

// ---------------------------------------------------------------------------------------------------------
// Construction and saved states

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

CDC::CDC(QPainter* painter) : CDC(painter, DeviceCaps::FromDevice(painter ? painter->device() : nullptr))
{
    m_bDistinctAttribute = false;
}

CDC::CDC(QPainter* painter, const DeviceCaps& attribute) : m_pPainter(painter), m_attrib(attribute)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    m_output = device ? DeviceCaps::FromDevice(device) : attribute;
    m_bDistinctAttribute = true;
    m_bPrinting = device != nullptr && device->devType() == QInternal::Printer;

    m_defaultPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    m_defaultBrush.CreateSolidBrush(RGB(255, 255, 255));
    LOGFONT lf;
    m_defaultFont.CreateFontIndirect(&lf);
    m_pPen = &m_defaultPen;
    m_pBrush = &m_defaultBrush;
    m_pFont = &m_defaultFont;

    if (m_pPainter != nullptr && m_pPainter->isActive()) {
        m_painterState = std::make_unique<PainterState>(PainterState{
            m_pPainter->worldTransform(), m_pPainter->renderHints(), m_pPainter->compositionMode(),
            m_pPainter->pen(), m_pPainter->brush(), m_pPainter->font()});
        if (device->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(device);
            const QImage::Format f = image->format();
            if ((f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) &&
                image->devicePixelRatio() == 1.0 && m_painterState->transform.type() == QTransform::TxNone)
                m_pDirectImage = image;
        }
    } else {
        m_pPainter = nullptr;
    }
}

bool CDC::FillDirect(const QRect& device, COLORREF color)
{
    if (m_pDirectImage == nullptr || m_pPainter->hasClipping())
        return false;
    const QRect r = device.intersected(QRect(0, 0, m_pDirectImage->width(), m_pDirectImage->height()));
    if (r.isEmpty())
        return true;
    // The painter's own buffer: constBits does not detach the picture from the engine that paints it.
    uchar* bits = const_cast<uchar*>(m_pDirectImage->constBits());
    const qsizetype stride = m_pDirectImage->bytesPerLine();
    const quint32 pixel = 0xFF000000u | (quint32(GetRValue(color)) << 16) | (quint32(GetGValue(color)) << 8) |
                          quint32(GetBValue(color));
    // A 32-bit pixel is a wchar_t here, and the C library's wmemset is its fastest fill.
    static_assert(sizeof(wchar_t) == sizeof(quint32));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<wchar_t*>(bits + y * stride) + r.left();
        std::wmemset(line, wchar_t(pixel), size_t(r.width()));
    }
    return true;
}

CDC::~CDC()
{
    if (m_pPainter != nullptr && m_painterState && m_pPainter->isActive()) {
        m_pPainter->setWorldTransform(m_painterState->transform);
        m_pPainter->setRenderHints(m_pPainter->renderHints(), false);
        m_pPainter->setRenderHints(m_painterState->hints, true);
        m_pPainter->setCompositionMode(m_painterState->composition);
        m_pPainter->setPen(m_painterState->pen);
        m_pPainter->setBrush(m_painterState->brush);
        m_pPainter->setFont(m_painterState->font);
    }
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return CapsValue(m_attrib, nIndex);
}

int CDC::GetOutputDeviceCaps(int nIndex) const
{
    return CapsValue(m_output, nIndex);
}

CDC::State CDC::Capture() const
{
    return State{m_nMapMode, m_ptWindowOrg, m_ptViewportOrg, m_szWindowExt, m_szViewportExt, m_pPen, m_pBrush,
                 m_pFont, m_ptCurrent, m_crTextColor, m_crBkColor, m_nBkMode, m_nTextAlign, m_dwMapperFlags,
                 m_nGraphicsMode, m_xform};
}

void CDC::Apply(const State& s)
{
    m_nMapMode = s.nMapMode;
    m_ptWindowOrg = s.ptWindowOrg;
    m_ptViewportOrg = s.ptViewportOrg;
    m_szWindowExt = s.szWindowExt;
    m_szViewportExt = s.szViewportExt;
    m_pPen = s.pPen;
    m_pBrush = s.pBrush;
    m_pFont = s.pFont;
    m_ptCurrent = s.ptCurrent;
    m_crTextColor = s.crTextColor;
    m_crBkColor = s.crBkColor;
    m_nBkMode = s.nBkMode;
    m_nTextAlign = s.nTextAlign;
    m_dwMapperFlags = s.dwMapperFlags;
    m_nGraphicsMode = s.nGraphicsMode;
    m_xform = s.xform;
}

int CDC::SaveDC()
{
    m_saved.push_back(std::make_unique<State>(Capture()));
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    const int level = nSavedDC < 0 ? int(m_saved.size()) + nSavedDC + 1 : nSavedDC;
    if (level < 1 || level > int(m_saved.size()))
        return FALSE;
    Apply(*m_saved[std::size_t(level - 1)]);
    m_saved.resize(std::size_t(level - 1));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Mapping

void CDC::ResetMapping()
{
    const int hs = m_attrib.horzSize;
    const int vs = m_attrib.vertSize;
    switch (m_nMapMode) {
    case MM_TEXT:
        m_szWindowExt = {1, 1};
        m_szViewportExt = {1, 1};
        return;
    case MM_LOMETRIC:
    case MM_ISOTROPIC: // starts from the metric extents, as GDI's does
        m_szWindowExt = {hs * 10, vs * 10};
        break;
    case MM_HIMETRIC:
        m_szWindowExt = {hs * 100, vs * 100};
        break;
    case MM_LOENGLISH:
        m_szWindowExt = {MulDiv(1000, hs, 254), MulDiv(1000, vs, 254)};
        break;
    case MM_HIENGLISH:
        m_szWindowExt = {MulDiv(10000, hs, 254), MulDiv(10000, vs, 254)};
        break;
    case MM_TWIPS:
        m_szWindowExt = {MulDiv(14400, hs, 254), MulDiv(14400, vs, 254)};
        break;
    default: // MM_ANISOTROPIC keeps the extents it has
        return;
    }
    m_szViewportExt = {m_attrib.horzRes, -m_attrib.vertRes};
    // A device without a size must not leave a zero extent to divide by.
    if (m_szWindowExt.cx == 0 || m_szWindowExt.cy == 0 || m_szViewportExt.cx == 0 || m_szViewportExt.cy == 0) {
        m_szWindowExt = {1, 1};
        m_szViewportExt = {1, -1};
    }
}

void CDC::FixIsotropic()
{
    // Both axes get the smaller of the two scales in millimetres per pixel, as GDI's isotropic mode does.
    if (m_attrib.horzRes == 0 || m_attrib.vertRes == 0 || m_szWindowExt.cx == 0 || m_szWindowExt.cy == 0)
        return;
    const double xdim = std::fabs(double(m_szViewportExt.cx) * m_attrib.horzSize
                                  / (double(m_attrib.horzRes) * m_szWindowExt.cx));
    const double ydim = std::fabs(double(m_szViewportExt.cy) * m_attrib.vertSize
                                  / (double(m_attrib.vertRes) * m_szWindowExt.cy));
    if (xdim == 0.0 || ydim == 0.0)
        return;
    if (xdim > ydim) {
        const int minimum = m_szViewportExt.cx >= 0 ? 1 : -1;
        m_szViewportExt.cx = GdiRound(m_szViewportExt.cx * ydim / xdim);
        if (m_szViewportExt.cx == 0)
            m_szViewportExt.cx = minimum;
    } else {
        const int minimum = m_szViewportExt.cy >= 0 ? 1 : -1;
        m_szViewportExt.cy = GdiRound(m_szViewportExt.cy * xdim / ydim);
        if (m_szViewportExt.cy == 0)
            m_szViewportExt.cy = minimum;
    }
}

int CDC::SetMapMode(int nMapMode)
{
    if (nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC)
        return 0;
    const int previous = m_nMapMode;
    m_nMapMode = nMapMode;
    ResetMapping();
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint previous = m_ptWindowOrg;
    m_ptWindowOrg = {x, y};
    return previous;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    return SetWindowOrg(m_ptWindowOrg.x + dx, m_ptWindowOrg.y + dy);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint previous = m_ptViewportOrg;
    m_ptViewportOrg = {x, y};
    return previous;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(m_ptViewportOrg.x + dx, m_ptViewportOrg.y + dy);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return SetExtent(m_szWindowExt, cx, cy);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return SetExtent(m_szViewportExt, cx, cy);
}

CSize CDC::SetExtent(CSize& extent, int cx, int cy)
{
    const CSize previous = extent;
    if ((m_nMapMode != MM_ISOTROPIC && m_nMapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
        return previous;
    extent = {cx, cy};
    if (m_nMapMode == MM_ISOTROPIC)
        FixIsotropic();
    return previous;
}

double CDC::OutputScale() const
{
    return m_bDistinctAttribute ? double(m_output.logPixelsY) / Dpi(m_attrib.logPixelsY) : 1.0;
}

double CDC::OutputScaleX() const
{
    return m_bDistinctAttribute ? double(m_output.logPixelsX) / Dpi(m_attrib.logPixelsX) : 1.0;
}

QTransform CDC::PageTransform() const
{
    const double sx = OutputScaleX();
    const double sy = OutputScale();
    const double m11 = double(m_szViewportExt.cx) * sx / m_szWindowExt.cx;
    const double m22 = double(m_szViewportExt.cy) * sy / m_szWindowExt.cy;
    return QTransform(m11, 0, 0, m22, m_ptViewportOrg.x * sx - m_ptWindowOrg.x * m11,
                      m_ptViewportOrg.y * sy - m_ptWindowOrg.y * m22);
}

QTransform CDC::WorldTransform() const
{
    return QTransform(m_xform.eM11, m_xform.eM12, m_xform.eM21, m_xform.eM22, m_xform.eDx, m_xform.eDy);
}

bool CDC::HasWorldTransform() const
{
    // Asked for every fill and every point: read the fields rather than build a matrix.
    const XFORM& x = m_xform;
    return m_nGraphicsMode == GM_ADVANCED &&
           !(x.eM11 == 1.0f && x.eM12 == 0.0f && x.eM21 == 0.0f && x.eM22 == 1.0f && x.eDx == 0.0f && x.eDy == 0.0f);
}

QPoint CDC::ToOutput(CPoint logical) const
{
    if (!m_bDistinctAttribute) {
        CPoint p = logical;
        LPtoDP(&p);
        return {p.x, p.y};
    }
    const QPointF p = (HasWorldTransform() ? WorldTransform() * PageTransform() : PageTransform())
                          .map(QPointF(logical.x, logical.y));
    return {GdiRound(p.x()), GdiRound(p.y())};
}

QPointF CDC::ToOutputExact(double x, double y) const
{
    return (WorldTransform() * PageTransform()).map(QPointF(x, y));
}

void CDC::MapThroughWorld(CPoint* lpPoints, int nCount, bool toLogical) const
{
    // The attribute side's page, not the output's: conversions answer in attribute pixels.
    const double m11 = double(m_szViewportExt.cx) / m_szWindowExt.cx;
    const double m22 = double(m_szViewportExt.cy) / m_szWindowExt.cy;
    const QTransform page(m11, 0, 0, m22, m_ptViewportOrg.x - m_ptWindowOrg.x * m11,
                          m_ptViewportOrg.y - m_ptWindowOrg.y * m22);
    const QTransform t = toLogical ? (WorldTransform() * page).inverted() : WorldTransform() * page;
    for (int i = 0; i < nCount; ++i) {
        const QPointF p = t.map(QPointF(lpPoints[i].x, lpPoints[i].y));
        lpPoints[i] = {GdiRound(p.x()), GdiRound(p.y())};
    }
}

void CDC::LPtoDP(CPoint* lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    if (HasWorldTransform())
        return MapThroughWorld(lpPoints, nCount, false);
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i].x = MapAxis(lpPoints[i].x, m_ptWindowOrg.x, m_szWindowExt.cx, m_szViewportExt.cx,
                                m_ptViewportOrg.x);
        lpPoints[i].y = MapAxis(lpPoints[i].y, m_ptWindowOrg.y, m_szWindowExt.cy, m_szViewportExt.cy,
                                m_ptViewportOrg.y);
    }
}

void CDC::DPtoLP(CPoint* lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    if (HasWorldTransform())
        return MapThroughWorld(lpPoints, nCount, true);
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i].x = MapAxis(lpPoints[i].x, m_ptViewportOrg.x, m_szViewportExt.cx, m_szWindowExt.cx,
                                m_ptWindowOrg.x);
        lpPoints[i].y = MapAxis(lpPoints[i].y, m_ptViewportOrg.y, m_szViewportExt.cy, m_szWindowExt.cy,
                                m_ptWindowOrg.y);
    }
}

void CDC::LPtoDP(CRect* lpRect) const
{
    if (lpRect == nullptr)
        return;
    CPoint p[2] = {lpRect->TopLeft(), lpRect->BottomRight()};
    LPtoDP(p, 2);
    *lpRect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::DPtoLP(CRect* lpRect) const
{
    if (lpRect == nullptr)
        return;
    CPoint p[2] = {lpRect->TopLeft(), lpRect->BottomRight()};
    DPtoLP(p, 2);
    *lpRect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::LPtoDP(CSize* lpSize) const
{
    if (lpSize == nullptr)
        return;
    lpSize->cx = MulDiv(lpSize->cx, std::abs(m_szViewportExt.cx), std::abs(m_szWindowExt.cx));
    lpSize->cy = MulDiv(lpSize->cy, std::abs(m_szViewportExt.cy), std::abs(m_szWindowExt.cy));
}

void CDC::DPtoLP(CSize* lpSize) const
{
    if (lpSize == nullptr)
        return;
    lpSize->cx = MulDiv(lpSize->cx, std::abs(m_szWindowExt.cx), std::abs(m_szViewportExt.cx));
    lpSize->cy = MulDiv(lpSize->cy, std::abs(m_szWindowExt.cy), std::abs(m_szViewportExt.cy));
}

int CDC::ToPixels(int logical, bool vertical, bool onOutput) const
{
    const int we = std::abs(vertical ? m_szWindowExt.cy : m_szWindowExt.cx);
    const int ve = std::abs(vertical ? m_szViewportExt.cy : m_szViewportExt.cx);
    if (!onOutput || !m_bDistinctAttribute)
        return MulDiv(std::abs(logical), ve, we);
    return GdiRound(std::abs(logical) * double(ve) * (vertical ? OutputScale() : OutputScaleX()) / we);
}

int CDC::ToLogical(int pixels, bool vertical, bool onOutput) const
{
    const int we = std::abs(vertical ? m_szWindowExt.cy : m_szWindowExt.cx);
    const int ve = std::abs(vertical ? m_szViewportExt.cy : m_szViewportExt.cx);
    if (!onOutput || !m_bDistinctAttribute)
        return MulDiv(std::abs(pixels), we, ve);
    return GdiRound(std::abs(pixels) * double(we) / (ve * (vertical ? OutputScale() : OutputScaleX())));
}

// ---------------------------------------------------------------------------------------------------------
// Object selection

CPen* CDC::SelectObject(CPen* pPen)
{
    if (pPen == nullptr || !pPen->IsValid())
        return nullptr;
    return std::exchange(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (pBrush == nullptr || !pBrush->IsValid())
        return nullptr;
    return std::exchange(m_pBrush, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (pFont == nullptr || !pFont->IsValid())
        return nullptr;
    return std::exchange(m_pFont, pFont);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void CDC::PreparePainter()
{
    // Module edges must land on whole pixels: no antialiasing of shapes, and the painter's own transform
    // under everything this context computes.
    if (m_bPainterPlain)
        return;
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pPainter->setWorldTransform(m_painterState->transform);
    m_bPainterPlain = true;
}

void CDC::FillDeviceRect(const CRect& logical, COLORREF color, bool invert)
{
    if (m_pPainter == nullptr)
        return;
    PreparePainter();
    if (invert) {
        m_pPainter->setCompositionMode(QPainter::RasterOp_NotDestination);
        m_bPainterPlain = false;
    }
    const QColor qcolor = ToQColor(color);
    if (!HasWorldTransform()) {
        const QPoint a = ToOutput(logical.TopLeft());
        const QPoint b = ToOutput(logical.BottomRight());
        const QRect device(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                           QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        if (!device.isEmpty() && (invert || !FillDirect(device, color)))
            m_pPainter->fillRect(device, qcolor);
        return;
    }
    m_pPainter->setWorldTransform(WorldTransform() * PageTransform() * m_painterState->transform);
    m_bPainterPlain = false;
    m_pPainter->setPen(Qt::NoPen);
    m_pPainter->setBrush(qcolor);
    m_pPainter->drawPolygon(QPolygonF(QVector<QPointF>{
        QPointF(logical.left, logical.top), QPointF(logical.right, logical.top),
        QPointF(logical.right, logical.bottom), QPointF(logical.left, logical.bottom)}));
}

void CDC::FillRect(const CRect& rect, CBrush* pBrush)
{
    if (pBrush != nullptr && !pBrush->m_bNull)
        FillDeviceRect(rect, pBrush->m_crColor);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF crColor)
{
    // MFC fills through an opaque ExtTextOut, which leaves the colour as the background colour.
    SetBkColor(crColor);
    FillDeviceRect(rect, crColor);
}

void CDC::DrawOutputLine(QPointF from, QPointF to, const CPen& pen)
{
    if (m_pPainter == nullptr || pen.m_nStyle == PS_NULL)
        return;
    PreparePainter();
    const QColor color = ToQColor(pen.m_crColor);
    const int width = pen.m_nWidth <= 0 ? 1 : ToPixels(pen.m_nWidth, false, true);
    if (width > 1) {
        // Geometric pens: round ends and solid whatever the style, as GDI's wide pens are.
        m_pPainter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_pPainter->drawLine(QPointF(GdiRound(from.x()), GdiRound(from.y())),
                             QPointF(GdiRound(to.x()), GdiRound(to.y())));
        return;
    }
    // One-pixel lines run pixel by pixel like GDI's: the last pixel is left out, dots fall on every other.
    int x = GdiRound(from.x()), y = GdiRound(from.y());
    const int x1 = GdiRound(to.x()), y1 = GdiRound(to.y());
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    const bool dotted = pen.m_nStyle == PS_DOT;
    QRect run;
    auto flush = [&]() {
        if (!run.isNull())
            m_pPainter->fillRect(run, color);
        run = QRect();
    };
    for (int i = 0; x != x1 || y != y1; ++i) {
        if (!dotted || i % 2 == 0) {
            if (!run.isNull() && run.top() == y && (run.right() + 1 == x || run.left() - 1 == x))
                run = run.united(QRect(x, y, 1, 1));
            else {
                flush();
                run = QRect(x, y, 1, 1);
            }
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    flush();
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_ptCurrent, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = std::exchange(m_ptCurrent, CPoint(x, y));
    if (HasWorldTransform())
        DrawOutputLine(ToOutputExact(from.x, from.y), ToOutputExact(x, y), *m_pPen);
    else
        DrawOutputLine(ToOutput(from), ToOutput({x, y}), *m_pPen);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (m_pPainter == nullptr)
        return TRUE;
    const bool nullPen = m_pPen->m_nStyle == PS_NULL;
    if (HasWorldTransform()) {
        if (!m_pBrush->m_bNull)
            FillDeviceRect({x1, y1, x2, y2}, m_pBrush->m_crColor);
        const QPointF c[4] = {ToOutputExact(x1, y1), ToOutputExact(x2, y1), ToOutputExact(x2, y2),
                              ToOutputExact(x1, y2)};
        for (int i = 0; i < 4; ++i)
            DrawOutputLine(c[i], c[(i + 1) % 4], *m_pPen);
        return TRUE;
    }
    const QPoint a = ToOutput({x1, y1});
    const QPoint b = ToOutput({x2, y2});
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    if (!m_pBrush->m_bNull) {
        // Without a pen GDI's rectangle is one pixel smaller on the right and at the bottom.
        const QRect inside(QPoint(l, t), QPoint(r - (nullPen ? 2 : 1), bottom - (nullPen ? 2 : 1)));
        if (inside.isValid()) {
            PreparePainter();
            m_pPainter->fillRect(inside, ToQColor(m_pBrush->m_crColor));
        }
    }
    if (!nullPen && r > l && bottom > t) {
        const QPointF c[4] = {QPointF(l, t), QPointF(r - 1, t), QPointF(r - 1, bottom - 1), QPointF(l, bottom - 1)};
        for (int i = 0; i < 4; ++i)
            DrawOutputLine(c[i], c[(i + 1) % 4], *m_pPen);
        if (r - l == 1 && bottom - t == 1)
            DrawOutputLine(c[0], c[0] + QPointF(1, 0), *m_pPen); // four empty sides, one pixel
    }
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    const CRect rect(x, y, x + nWidth, y + nHeight);
    switch (dwRop) {
    case DSTINVERT:
        FillDeviceRect(rect, RGB(255, 255, 255), true);
        return TRUE;
    case PATCOPY:
        FillRect(rect, m_pBrush);
        return TRUE;
    case BLACKNESS:
        FillDeviceRect(rect, RGB(0, 0, 0));
        return TRUE;
    case WHITENESS:
        FillDeviceRect(rect, RGB(255, 255, 255));
        return TRUE;
    default:
        return FALSE;
    }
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
    if (lf.lfHeight == 0) {
        const DeviceCaps& caps = onOutput ? m_output : m_attrib;
        return std::max(1, MulDiv(12, Dpi(caps.logPixelsY), 72));
    }
    const int pixels = ToPixels(lf.lfHeight, true, onOutput);
    if (lf.lfHeight < 0)
        return std::max(1, pixels);
    // A positive height asks for the cell (ascent + descent); the em is that part of it.
    const FaceMetrics& face = FaceFor(lf);
    return std::max(1, MulDiv(face.unitsPerEm, pixels, std::max(1, face.winAscent + face.winDescent)));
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
    int width = 0;
    for (int a : GlyphAdvances(face, face.raw.glyphIndexesForString(FromAnsi(str)), ppem))
        width += a;
    return {ToLogical(width, false, onOutput), ToLogical(MetricsAt(face, ppem).height, true, onOutput)};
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
    const LOGFONT& lf = m_pFont->m_logFont;
    const FaceMetrics& face = FaceFor(lf);
    const int ppem = FontPixelSize(lf, true);
    const DeviceMetrics m = MetricsAt(face, ppem);
    const QRawFont& raw = SizedFace(lf, face, ppem);
    const QList<quint32> glyphs = raw.glyphIndexesForString(FromAnsi(str));
    const std::vector<int> advances = GlyphAdvances(face, glyphs, ppem);
    int width = 0;
    for (int a : advances)
        width += a;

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
    int pen = left;
    for (int a : advances) {
        positions.append(QPointF(pen, baseline));
        pen += a;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(lf.lfUnderline != 0);
    run.setStrikeOut(lf.lfStrikeOut != 0);
    m_pPainter->setRenderHint(QPainter::TextAntialiasing, true);
    m_pPainter->setPen(ToQColor(m_crTextColor));
    m_pPainter->drawGlyphRun(QPointF(0, 0), run);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// World transform

int CDC::SetGraphicsMode(int iMode)
{
    if (iMode != GM_COMPATIBLE && iMode != GM_ADVANCED)
        return 0;
    // GDI refuses to go back to the compatible mode while a transform is set; the drawing stays turned.
    if (iMode == GM_COMPATIBLE && !WorldTransform().isIdentity())
        return 0;
    return std::exchange(m_nGraphicsMode, iMode);
}

BOOL CDC::SetWorldTransform(const XFORM* pXform)
{
    if (pXform == nullptr || m_nGraphicsMode != GM_ADVANCED)
        return FALSE;
    if (double(pXform->eM11) * pXform->eM22 == double(pXform->eM12) * pXform->eM21)
        return FALSE;
    m_xform = *pXform;
    return TRUE;
}

BOOL CDC::ModifyWorldTransform(const XFORM* pXform, DWORD iMode)
{
    if (m_nGraphicsMode != GM_ADVANCED)
        return FALSE;
    if (iMode == MWT_IDENTITY) {
        m_xform = XFORM{};
        return TRUE;
    }
    if (pXform == nullptr || (iMode != MWT_LEFTMULTIPLY && iMode != MWT_RIGHTMULTIPLY))
        return FALSE;
    const QTransform given(pXform->eM11, pXform->eM12, pXform->eM21, pXform->eM22, pXform->eDx, pXform->eDy);
    // Left multiplication applies the given transform first.
    const QTransform t = iMode == MWT_LEFTMULTIPLY ? given * WorldTransform() : WorldTransform() * given;
    XFORM x;
    x.eM11 = float(t.m11());
    x.eM12 = float(t.m12());
    x.eM21 = float(t.m21());
    x.eM22 = float(t.m22());
    x.eDx = float(t.dx());
    x.eDy = float(t.dy());
    return SetWorldTransform(&x);
}

BOOL CDC::GetWorldTransform(XFORM* pXform) const
{
    if (pXform == nullptr)
        return FALSE;
    *pXform = m_xform;
    return TRUE;
}
