/*
 * Prepares the process the fuzz targets run in and gives them in-memory archives, drawing surfaces
 * and a check that aborts. A target calls FuzzInit once; for each input it can then read through
 * LoadFrom, store through StoreTo and compare the two byte forms. DrawRequest travels in the same
 * archive as the object under test, and its nKind decides both which FuzzSurface is built and what
 * Bitmap tells the drawing code.
 */
#include "fuzzsupport.h"

#include "platform/shell.h"
#include "store/inifile.h"
#include "support/dcsurface.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <bit>
#include <cstdio>
#include <cstdlib>


void FuzzInit()
{
    // Qt reads this variable while QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and the argv pointers, so they must live as long as
    // it does.
    static int argc = 1;
    static char szName[] = "fuzz";
    static char* argv[] = {szName, nullptr};
    // Never destroyed: the process ends with libFuzzer's exit, and Qt's own clean-up at that point
    // meets libraries (QtSql's connections) already gone.
    static QApplication* pApp = new QApplication(argc, argv);
    (void)pApp;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& strMessage) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(strMessage));
            std::abort();
        }
    });
    SetMessageBoxHandler([](const MessageBoxCall&) { return IDOK; });
    static QTemporaryDir settings;
    CIniFile::SetIniDirectory(settings.path());
}

bool LoadFrom(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // Only CArchiveException counts as bad input; anything else thrown by read passes through to
    // the caller. After false, the caller's objects may be half filled.
    CArchive ar(&buffer, CArchive::load);
    try {
        read(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

QByteArray StoreTo(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    // Closed before the bytes are taken, so that nothing is still held in the archive.
    ar.Close();
    return buffer.data();
}

QByteArray InputBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

void FuzzCheck(bool bHolds, const char* pszWhat)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", pszWhat);
    std::abort();
}

void DrawRequest::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << nKind << bShowText << ptWindowOrg << pt << size.cx << size.cy;
        ar << std::bit_cast<UINT>(fZoom) << std::bit_cast<UINT>(fRotation);
        return;
    }
    // Floats travel as raw bits, so NaN and infinities can arrive too.
    UINT nZoom = 0;
    UINT nRotation = 0;
    ar >> nKind >> bShowText >> ptWindowOrg >> pt >> size.cx >> size.cy >> nZoom >> nRotation;
    fZoom = std::bit_cast<float>(nZoom);
    fRotation = std::bit_cast<float>(nRotation);
}

BYTE DrawRequest::Bitmap() const { return nKind % FuzzSurface::kKinds == FuzzSurface::Bitmap ? 1 : 0; }

FuzzSurface::FuzzSurface(int nKind, CPoint ptWindowOrg)
{
    // Small pictures: the drawing arithmetic is what is fuzzed, not the filling of pixels.
    constexpr int kSide = 64;
    // With five kinds, 7 gives 7 % 5 = 2, ScreenMetric; Preview takes the default branch.
    switch (nKind % kKinds) {
    case Bitmap:
        m_pSurface = std::make_unique<DcSurface>(kSide, kSide, 96);
        // Returns before SetWindowOrg: the export picture ignores ptWindowOrg.
        return;
    case ScreenInches:
        m_pSurface = std::make_unique<DcSurface>(kSide, kSide, 96);
        m_pSurface->dc.SetMapMode(MM_HIENGLISH);
        break;
    case ScreenMetric:
        m_pSurface = std::make_unique<DcSurface>(kSide, kSide, 96);
        m_pSurface->dc.SetMapMode(MM_HIMETRIC);
        break;
    case Printer:
        m_pSurface = std::make_unique<DcSurface>(kSide, kSide, 600);
        m_pSurface->dc.SetMapMode(MM_HIENGLISH);
        m_pSurface->dc.SetPrinting(TRUE);
        break;
    default:
        m_pSurface = std::make_unique<DcSurface>(kSide, kSide, 96, PrinterCaps600());
        m_pSurface->dc.SetMapMode(MM_HIENGLISH);
        break;
    }
    m_pSurface->dc.SetWindowOrg(ptWindowOrg);
}

// Defined here because unique_ptr needs the complete DcSurface to delete it.
FuzzSurface::~FuzzSurface() = default;

CDC* FuzzSurface::DC() { return &m_pSurface->dc; }
