/*
 * Loads pictures from Qt resources or files into one 32-bit bitmap and runs chains of pixel
 * filters over it. Loading decodes the picture, paints anything but a bitmap file over a
 * background colour, and hands the result to Attach, which takes a bitmap only while none is held.
 * ProcessImage copies the bitmap into a Pixel32 array, lets the processors write one after another
 * from a source array into a destination array, and builds a new bitmap from the last result. The
 * arrays hold rows from top to bottom without gaps, and MAX_PIXELS bounds both them and the
 * bitmaps. A failed ProcessImage leaves the held bitmap as it was.
 */
#include "share/enbitmap.h"

#include "platform/codepage.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

long long PixelCount(CSize size)
{
    // Widened before the multiplication: 100000 x 100000 would overflow an int.
    return (long long)size.cx * size.cy;
}

std::unique_ptr<Pixel32[]> AllocPixels(long long nCount)
{
    // A null result stands for an empty size, one above the limit or a lack of memory alike;
    // callers test just the pointer.
    if (nCount <= 0 || nCount > CEnBitmap::MAX_PIXELS)
        return nullptr;
    return std::unique_ptr<Pixel32[]>(new (std::nothrow) Pixel32[size_t(nCount)]);
}

// A new bitmap in the screen's form; null when the size is empty or too large. Its content is black,
// as a new bitmap compatible with the screen starts.
QImage CreateCompatibleBitmap(long long nWidth, long long nHeight)
{
    // The sizes are long long so that a caller can pass a product, such as the width of a strip of
    // pictures, and have it checked here before it is narrowed to int.
    if (nWidth <= 0 || nHeight <= 0 || nWidth * nHeight > CEnBitmap::MAX_PIXELS)
        return {};
    QImage bitmap(int(nWidth), int(nHeight), QImage::Format_RGB32);
    if (!bitmap.isNull())
        bitmap.fill(Qt::black);
    return bitmap;
}

// The bitmap's pixels written from a buffer that the header describes.
BOOL SetDIBits32(QImage& bitmap, const BITMAPINFOHEADER& bih, const Pixel32* pPixels)
{
    int nWidth = bih.biWidth;
    // The header describes rows from the top down by a negative height, so -48 means 48 rows. A
    // positive height comes out negative here and fails the comparison with the bitmap.
    int nHeight = -bih.biHeight;
    if (bitmap.width() != nWidth || bitmap.height() != nHeight || bih.biBitCount != 32)
        return FALSE;
    for (int y = 0; y < nHeight; y++) {
        auto* pLine = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const Pixel32* pRow = pPixels + (long long)y * nWidth;
        for (int x = 0; x < nWidth; x++)
            pLine[x] = qRgb(pRow[x].btRed, pRow[x].btGreen, pRow[x].btBlue);
    }
    return TRUE;
}

void GetDIBits32(const QImage& bitmap, Pixel32* pPixels)
{
    int nWidth = bitmap.width();
    for (int y = 0; y < bitmap.height(); y++) {
        // constScanLine reads without detaching, so a bitmap that shares its pixels with another
        // image is not copied just to be read.
        const auto* pLine = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        Pixel32* pRow = pPixels + (long long)y * nWidth;
        for (int x = 0; x < nWidth; x++) {
            pRow[x].btBlue = BYTE(qBlue(pLine[x]));
            pRow[x].btGreen = BYTE(qGreen(pLine[x]));
            pRow[x].btRed = BYTE(qRed(pLine[x]));
            pRow[x].btUnused = 0;
        }
    }
}

QImage ToScreenForm(const QImage& image)
{
    if (image.isNull() || PixelCount(CSize(image.width(), image.height())) > CEnBitmap::MAX_PIXELS)
        return {};
    // An image already in this format comes back as it is and shares its pixels with the caller's
    // image; CopyImage detaches for that reason.
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

QString ResourcePath(UINT nID, const char* szType)
{
    // The path lies in Qt's resource system: type "GIF" and number 101 give ":/GIF/101".
    return QStringLiteral(":/%1/%2").arg(QString::fromLatin1(szType)).arg(nID);
}

} // namespace

// ---- Pixel32 ----

Pixel32::Pixel32(COLORREF color) : btBlue(GetBValue(color)), btGreen(GetGValue(color)), btRed(GetRValue(color))
{
}

// btUnused is left alone here and ignored by the comparison below, so two pixels are equal when
// their three colours are. The memcpy and memset calls further down do write that byte.
Pixel32& Pixel32::operator=(const Pixel32& other)
{
    btBlue = other.btBlue;
    btGreen = other.btGreen;
    btRed = other.btRed;
    return *this;
}

bool Pixel32::operator==(const Pixel32& other) const
{
    return btBlue == other.btBlue && btGreen == other.btGreen && btRed == other.btRed;
}

COLORREF Pixel32::ToColorRef() const
{
    return RGB(btRed, btGreen, btBlue);
}

int Pixel32::Luminance() const
{
    // The weights add up to 10, so the result stays within 0 ... 255: white gives 2550 / 10 = 255,
    // pure red 765 / 10 = 76.
    return (btBlue + 6 * btGreen + 3 * btRed) / 10;
}

void Pixel32::SetGray(const Pixel32& other)
{
    BYTE btGray = BYTE(other.Luminance());
    btBlue = btGreen = btRed = btGray;
}

void Pixel32::MakeGrayWeighted(double dRed, double dGreen, double dBlue)
{
    // The weights are the caller's and need not add up to 1, so the sum may leave the byte range.
    // It then wraps instead of being clamped: 300 becomes 44 and -10 becomes 246. A sum that is
    // not finite becomes 0.
    double dGray = std::trunc(btRed * dRed + btGreen * dGreen + btBlue * dBlue);
    // The low 8 bits of the integer, taken without converting a value that may not fit an int.
    double dLow = std::isfinite(dGray) ? std::fmod(dGray, 256.0) : 0.0;
    if (dLow < 0)
        dLow += 256.0;
    btBlue = btGreen = btRed = BYTE(dLow);
}

void Pixel32::SetGrayWeighted(const Pixel32& other, double dRed, double dGreen, double dBlue)
{
    *this = other;
    MakeGrayWeighted(dRed, dGreen, dBlue);
}

// ---- CImageProcessor ----

CSize CImageProcessor::CalcDestSize(CSize sizeSrc)
{
    // The default for processors that keep the size. An override is called twice in one
    // ProcessImage run, first to size the buffers and then just before its pixels are processed,
    // and must answer the same both times.
    return sizeSrc;
}

BOOL CImageProcessor::ProcessPixels(const Pixel32* pSrcPixels, CSize sizeSrc, Pixel32* pDestPixels,
                                    CSize sizeDest, COLORREF /*crMask*/)
{
    if (!CanProcessSameSize(pSrcPixels, sizeSrc, pDestPixels, sizeDest))
        return FALSE;
    // Source and destination may be the same array; std::copy must not be given a destination that
    // starts inside its source, and there is nothing to copy then.
    if (pSrcPixels != pDestPixels)
        std::copy(pSrcPixels, pSrcPixels + PixelCount(sizeDest), pDestPixels);
    return TRUE;
}

// An empty picture may come with a null pointer; a negative dimension is refused even when the
// other one is 0.
bool CImageProcessor::CanProcess(const Pixel32* pSrcPixels, CSize sizeSrc, const Pixel32* pDestPixels,
                                 CSize sizeDest)
{
    if (sizeSrc.cx < 0 || sizeSrc.cy < 0 || sizeDest.cx < 0 || sizeDest.cy < 0)
        return false;
    if (PixelCount(sizeSrc) > 0 && !pSrcPixels)
        return false;
    return PixelCount(sizeDest) == 0 || pDestPixels;
}

bool CImageProcessor::CanProcessSameSize(const Pixel32* pSrcPixels, CSize sizeSrc, const Pixel32* pDestPixels,
                                         CSize sizeDest)
{
    return sizeSrc == sizeDest && CanProcess(pSrcPixels, sizeSrc, pDestPixels, sizeDest);
}

int CImageProcessor::ToDimension(double dLength)
{
    // Written as a negation so that NaN also ends up as 0, together with negative lengths and
    // those below one pixel. Other lengths lose their fraction (12.9 gives 12) and stop at the
    // largest int, since converting a larger double would be undefined.
    if (!(dLength >= 1.0))
        return 0;
    if (dLength >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(dLength);
}

bool CImageProcessor::IsMask(const Pixel32& pixel, COLORREF crMask)
{
    // COLORREF(-1) means that no mask colour is set. It has to be tested first, because Pixel32
    // drops the top byte and would turn it into plain white.
    return crMask != COLORREF(-1) && pixel == Pixel32(crMask);
}

namespace {

// The column or row of a coordinate, kept inside 0 ... nCount - 1.
int ClampIndex(double d, int nCount)
{
    // The negated test sends NaN to 0 as well. With 5 columns, 3.7 gives 3, and 4.2 or 90 gives 4.
    if (!(d > 0))
        return 0;
    if (d >= nCount - 1)
        return nCount - 1;
    return int(d);
}

// Cuts the fraction off instead of rounding: 127.9 gives 127.
BYTE ClampChannel(double d)
{
    if (!(d > 0))
        return 0;
    return d >= 255 ? 255 : BYTE(d);
}

} // namespace

// Blends the four pixels around a fractional position (bilinear interpolation). The nearer a pixel
// is, the more it weighs: at (2.25, 0.5) columns 2 and 3 share 0.75 to 0.25 and rows 0 and 1 half
// each, so the weights are 0.375, 0.125, 0.375 and 0.125. Without source pixels pxDest keeps its
// value.
void CImageProcessor::CalcWeightedColor(const Pixel32* pPixels, CSize size, double dX, double dY,
                                        Pixel32& pxDest) const
{
    if (!pPixels || size.cx <= 0 || size.cy <= 0)
        return;
    auto at = [&](int x, int y) -> const Pixel32& { return pPixels[(long long)y * size.cx + x]; };
    int x0 = ClampIndex(dX, size.cx);
    int y0 = ClampIndex(dY, size.cy);
    // Left of or above the picture nothing is blended: the pixel at the clamped position is taken
    // as it is.
    if (dX < 0 || dY < 0) {
        pxDest = at(x0, y0);
        return;
    }
    // In the last column or row the neighbour is the pixel itself, so the blend stays inside the
    // array and returns the edge colour.
    int x1 = std::min(x0 + 1, size.cx - 1);
    int y1 = std::min(y0 + 1, size.cy - 1);
    double fx = std::clamp(dX - x0, 0.0, 1.0);
    double fy = std::clamp(dY - y0, 0.0, 1.0);
    double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    const Pixel32& p00 = at(x0, y0);
    const Pixel32& p10 = at(x1, y0);
    const Pixel32& p01 = at(x0, y1);
    const Pixel32& p11 = at(x1, y1);
    pxDest.btBlue = ClampChannel(w00 * p00.btBlue + w10 * p10.btBlue + w01 * p01.btBlue + w11 * p11.btBlue);
    pxDest.btGreen = ClampChannel(w00 * p00.btGreen + w10 * p10.btGreen + w01 * p01.btGreen + w11 * p11.btGreen);
    pxDest.btRed = ClampChannel(w00 * p00.btRed + w10 * p10.btRed + w01 * p01.btRed + w11 * p11.btRed);
}

// ---- CEnBitmap ----

CEnBitmap::CEnBitmap(COLORREF crBkgnd) : m_crBkgnd(crBkgnd)
{
}

// Never replaces a bitmap: the caller must call Detach or DeleteObject first. An image that is
// null or too large leaves the object empty and gives FALSE.
BOOL CEnBitmap::Attach(const QImage& bitmap)
{
    if (!m_bitmap.isNull())
        return FALSE;
    m_bitmap = ToScreenForm(bitmap);
    return !m_bitmap.isNull();
}

QImage CEnBitmap::Detach()
{
    // The local QImage holds a reference to the pixels, so they outlive the reset of the member.
    QImage bitmap = m_bitmap;
    m_bitmap = QImage();
    return bitmap;
}

BOOL CEnBitmap::DeleteObject()
{
    if (m_bitmap.isNull())
        return FALSE;
    m_bitmap = QImage();
    return TRUE;
}

BOOL CEnBitmap::LoadImage(UINT nID, const char* szResourceType, COLORREF crBack)
{
    if (GetSafeHandle() || !szResourceType)
        return FALSE;
    if (crBack == COLORREF(-1))
        crBack = m_crBkgnd;
    int nSize = 0;
    // With a null buffer GetResource just reports the size; the second call below fills a buffer
    // of that size.
    if (!GetResource(nID, szResourceType, nullptr, nSize) || nSize <= 0)
        return FALSE;
    QByteArray bytes(nSize, '\0');
    if (!GetResource(nID, szResourceType, bytes.data(), nSize))
        return FALSE;
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return FALSE;
    return Attach(RenderPicture(picture, crBack));
}

BOOL CEnBitmap::LoadImage(const std::string& szImagePath, COLORREF crBack)
{
    if (GetSafeHandle())
        return FALSE;
    if (crBack == COLORREF(-1))
        crBack = m_crBkgnd;
    QString path = FromAnsi(szImagePath);
    switch (GetFileType(szImagePath)) {
    case FT_BMP: {
        // A bitmap file is read as a bitmap, whatever else its bytes might be.
        QImageReader reader(path, "bmp");
        reader.setDecideFormatFromContent(false);
        // A bitmap file skips RenderPicture, so crBack has no effect on it. A failed read yields a
        // null image, which Attach turns into FALSE.
        return Attach(reader.read());
    }
    case FT_ICO:
    case FT_JPG:
    case FT_GIF: {
        // One read takes the first picture, so an animated GIF is loaded as its first frame.
        QImage picture = QImageReader(path).read();
        if (picture.isNull())
            return FALSE;
        return Attach(RenderPicture(picture, crBack));
    }
    default:
        return FALSE;
    }
}

int CEnBitmap::GetFileType(const std::string& szImagePath)
{
    std::string path = szImagePath;
    for (char& c : path)
        c = char(std::toupper((unsigned char)c));
    // The search starts at the second character, so a name that is nothing but an extension is
    // unknown. The match may lie anywhere after that and the order of the tests decides:
    // "A.BMP.GIF" counts as FT_BMP.
    auto occurs = [&](const char* szExt) { return path.find(szExt, 1) != std::string::npos; };
    if (occurs(".BMP"))
        return FT_BMP;
    if (occurs(".ICO"))
        return FT_ICO;
    if (occurs(".JPG") || occurs(".JPEG"))
        return FT_JPG;
    if (occurs(".GIF"))
        return FT_GIF;
    return FT_UNKNOWN;
}

// nBufSize goes both ways: with a buffer it brings the capacity in and takes the number of bytes
// written out. On failure it keeps its value.
BOOL CEnBitmap::GetResource(UINT nID, const char* szType, void* pResource, int& nBufSize)
{
    if (!szType)
        return FALSE;
    QFile file(ResourcePath(nID, szType));
    if (!file.exists() || file.size() > std::numeric_limits<int>::max())
        return FALSE;
    int nSize = int(file.size());
    if (!pResource) {
        nBufSize = nSize;
        return TRUE;
    }
    if (nBufSize < nSize || !file.open(QIODevice::ReadOnly))
        return FALSE;
    QByteArray bytes = file.readAll();
    if (bytes.size() != nSize)
        return FALSE;
    std::memcpy(pResource, bytes.constData(), size_t(nSize));
    nBufSize = nSize;
    return TRUE;
}

QImage CEnBitmap::RenderPicture(const QImage& picture, COLORREF crBack)
{
    // The picture's size in 0.01 mm was taken at the screen's resolution, so brought back at that
    // resolution it is the picture's size in pixels.
    QImage bitmap = CreateCompatibleBitmap(picture.width(), picture.height());
    if (bitmap.isNull())
        return {};
    // Without a colour the ground stays black.
    if (crBack != COLORREF(-1))
        bitmap.fill(QColor(GetRValue(crBack), GetGValue(crBack), GetBValue(crBack)));
    QPainter painter(&bitmap);
    // Drawn over the ground, so transparent parts of the picture show the background colour; the
    // result itself has no transparency.
    painter.drawImage(0, 0, picture);
    return bitmap;
}

BOOL CEnBitmap::ProcessImage(CImageProcessor* pProcessor, COLORREF crMask)
{
    // A null processor becomes a list with a null entry, which the overload below refuses.
    return ProcessImage(CImageProcessorArray{pProcessor}, crMask);
}

BOOL CEnBitmap::ProcessImage(const CImageProcessorArray& aProcessors, COLORREF crMask)
{
    if (!GetSafeHandle())
        return FALSE;
    if (aProcessors.empty())
        return TRUE;
    if (std::find(aProcessors.begin(), aProcessors.end(), nullptr) != aProcessors.end())
        return FALSE;

    // A first pass only to size the buffers: the destination is allocated once at the largest size.
    CSize sizeSrc(m_bitmap.width(), m_bitmap.height());
    CSize sizeMax = sizeSrc;
    CSize sizeDest = sizeSrc;
    for (CImageProcessor* pProcessor : aProcessors) {
        sizeDest = pProcessor->CalcDestSize(sizeDest);
        if (sizeDest.cx < 0 || sizeDest.cy < 0)
            return FALSE;
        // Width and height are maximised separately, so the buffer can be larger than any single
        // step needs: 100 x 50 turned to 50 x 100 reserves 100 x 100. This is what lets the later
        // check compare the two dimensions one by one.
        sizeMax.cx = std::max(sizeMax.cx, sizeDest.cx);
        sizeMax.cy = std::max(sizeMax.cy, sizeDest.cy);
    }
    if (PixelCount(sizeMax) > MAX_PIXELS)
        return FALSE;

    std::unique_ptr<Pixel32[]> pSrcPixels = GetDIBits32();
    if (!pSrcPixels)
        return FALSE;
    long long nSrcCapacity = PixelCount(sizeSrc);
    std::unique_ptr<Pixel32[]> pDestPixels = AllocPixels(PixelCount(sizeMax));
    if (!pDestPixels)
        return FALSE;
    // Pixels that a processor does not write show the background colour in its result.
    Fill(pDestPixels.get(), sizeMax.cx, sizeMax.cy, m_crBkgnd);

    BOOL bRes = TRUE;
    sizeDest = sizeSrc;
    for (size_t nProcessor = 0; nProcessor < aProcessors.size() && bRes; nProcessor++) {
        if (nProcessor > 0) {
            // The previous result becomes the source; the source buffer grows only with the picture.
            long long nCount = PixelCount(sizeDest);
            if (nCount > nSrcCapacity) {
                pSrcPixels.reset();
                pSrcPixels = AllocPixels(nCount);
                if (!pSrcPixels)
                    return FALSE;
                nSrcCapacity = nCount;
            }
            std::memcpy(static_cast<void*>(pSrcPixels.get()), pDestPixels.get(), size_t(nCount) * sizeof(Pixel32));
            // Refilling the previous result's pixels is enough: they lie without gaps at the start
            // of the buffer, and what follows them still has the background from the first fill.
            Fill(pDestPixels.get(), sizeDest.cx, sizeDest.cy, m_crBkgnd);
        }
        sizeSrc = sizeDest;
        sizeDest = aProcessors[nProcessor]->CalcDestSize(sizeSrc);
        // A processor that answers differently the second time must not write past the buffer.
        if (sizeDest.cx < 0 || sizeDest.cy < 0 || sizeDest.cx > sizeMax.cx || sizeDest.cy > sizeMax.cy)
            return FALSE;
        bRes = aProcessors[nProcessor]->ProcessPixels(pSrcPixels.get(), sizeSrc, pDestPixels.get(), sizeDest,
                                                      crMask);
    }
    if (!bRes)
        return FALSE;

    // The new bitmap is finished before the old one is deleted, so a failure up to here loses
    // nothing. A chain that ends in an empty size fails at this point.
    QImage bitmap = CreateCompatibleBitmap(sizeDest.cx, sizeDest.cy);
    BITMAPINFOHEADER bih;
    if (bitmap.isNull() || !PrepareBitmapInfo(bih, bitmap) || !SetDIBits32(bitmap, bih, pDestPixels.get()))
        return FALSE;
    DeleteObject();
    return Attach(bitmap);
}

std::unique_ptr<Pixel32[]> CEnBitmap::GetDIBits32()
{
    BITMAPINFOHEADER bih;
    if (!PrepareBitmapInfo(bih))
        return nullptr;
    std::unique_ptr<Pixel32[]> pPixels = AllocPixels(PixelCount(CSize(bih.biWidth, -bih.biHeight)));
    // The global qualifier is needed: inside the class the plain name would find this method and
    // not the helper above.
    if (pPixels)
        ::GetDIBits32(m_bitmap, pPixels.get());
    return pPixels;
}

int CEnBitmap::PrepareBitmapInfo(BITMAPINFOHEADER& bih) const
{
    return PrepareBitmapInfo(bih, m_bitmap);
}

// The returned height doubles as the success flag, being 0 just for a null bitmap, in which case
// bih is left untouched.
int CEnBitmap::PrepareBitmapInfo(BITMAPINFOHEADER& bih, const QImage& bitmap)
{
    if (bitmap.isNull())
        return 0;
    bih = BITMAPINFOHEADER();
    bih.biSize = sizeof(BITMAPINFOHEADER);
    bih.biWidth = bitmap.width();
    bih.biHeight = -bitmap.height();
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    bih.biCompression = BI_RGB;
    bih.biSizeImage = DWORD(bitmap.width()) * 4 * DWORD(bitmap.height());
    bih.biClrUsed = 0;
    return bitmap.height();
}

BOOL CEnBitmap::CopyImage(const QImage& hBitmap)
{
    if (hBitmap.isNull())
        return FALSE;
    QImage bitmap = ToScreenForm(hBitmap);
    if (bitmap.isNull())
        return FALSE;
    // A copy of our own pixels, so that a later change of the original does not show here.
    bitmap.detach();
    // hBitmap may be this object's own bitmap. That works because the local image already has its
    // own pixels when the member is cleared.
    DeleteObject();
    return Attach(bitmap);
}

BOOL CEnBitmap::CopyImage(const CEnBitmap* pBitmap)
{
    if (!pBitmap || !pBitmap->GetSafeHandle())
        return FALSE;
    return CopyImage(*pBitmap->GetSafeHandle());
}

BOOL CEnBitmap::CopyImage(const QList<QImage>& imageList)
{
    // Unlike the other copies, this one drops the held bitmap first, so a failure leaves the
    // object empty.
    DeleteObject();
    if (imageList.isEmpty() || imageList.first().isNull())
        return FALSE;
    int nCount = int(imageList.size());
    int nWidth = imageList.first().width();
    int nHeight = imageList.first().height();
    // The pictures stand side by side in one row: five of 16 x 16 make a strip of 80 x 16, with
    // number 3 starting at x = 48. A picture smaller than the first leaves black around it.
    QImage strip = CreateCompatibleBitmap((long long)nWidth * nCount, nHeight);
    if (strip.isNull())
        return FALSE;
    {
        // The block ends the painter before the strip is handed to Attach.
        QPainter painter(&strip);
        for (int i = 0; i < nCount; i++) {
            // Every picture of a list has the list's size: a larger one is cut to it.
            painter.setClipRect(i * nWidth, 0, nWidth, nHeight);
            painter.drawImage(i * nWidth, 0, imageList[i]);
        }
    }
    return Attach(strip);
}

BOOL CEnBitmap::Fill(Pixel32* pPixels, int nWidth, int nHeight, COLORREF color)
{
    if (!pPixels)
        return FALSE;
    if (nWidth <= 0 || nHeight <= 0)
        return TRUE;
    size_t nRowBytes = size_t(nWidth) * sizeof(Pixel32);
    // No colour counts as white. White and black have the same value in all bytes of a pixel, so
    // memset can write them.
    if (color == COLORREF(-1) || color == RGB(255, 255, 255)) {
        std::memset(static_cast<void*>(pPixels), 255, nRowBytes * size_t(nHeight));
    }
    else if (color == 0) {
        std::memset(static_cast<void*>(pPixels), 0, nRowBytes * size_t(nHeight));
    }
    else {
        // One pixel, then the first row and then the rows below in blocks that double each time.
        pPixels[0] = Pixel32(color);
        for (int nDone = 1; nDone < nWidth;) {
            // A block is never longer than what is already filled, so source and target do not
            // overlap. A width of 10 is filled by blocks of 1, 2, 4 and finally 2 pixels.
            int nBlock = std::min(nDone, nWidth - nDone);
            std::memcpy(static_cast<void*>(pPixels + nDone), pPixels, size_t(nBlock) * sizeof(Pixel32));
            nDone += nBlock;
        }
        for (int nDone = 1; nDone < nHeight;) {
            int nBlock = std::min(nDone, nHeight - nDone);
            std::memcpy(static_cast<void*>(pPixels + (long long)nDone * nWidth), pPixels, nRowBytes * size_t(nBlock));
            nDone += nBlock;
        }
    }
    return TRUE;
}
