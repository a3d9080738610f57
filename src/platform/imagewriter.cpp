#include "platform/imagewriter.h"

#include "platform/codepage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <gif_lib.h>

#include <vector>

namespace {

// Above the writers' default of 75: the export is black and white, and lower qualities blur module edges.
constexpr int kJpegQuality = 90;

std::string Reason(const QString& strText) { return ToAnsi(strText); }

// giflib hands its output to this function piece by piece.
int AppendGifBytes(GifFileType* pGif, const GifByteType* pBytes, int nLength)
{
    auto* pBuffer = static_cast<QByteArray*>(pGif->UserData);
    pBuffer->append(reinterpret_cast<const char*>(pBytes), nLength);
    return nLength;
}

// One frame of at most 256 colours; the colour table is padded to the power of two that GIF requires.
bool EncodeGif(const QImage& image, QByteArray& out, std::string& strError)
{
    QImage indexed = image.format() == QImage::Format_Indexed8 ? image
                                                               : image.convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> table = indexed.colorTable();
    int nColors = 2;
    while (nColors < table.size())
        nColors *= 2;
    std::vector<GifColorType> colors(size_t(nColors), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colors[size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                         GifByteType(qBlue(table[i]))};

    int nError = 0;
    GifFileType* pGif = EGifOpen(&out, AppendGifBytes, &nError);
    if (pGif == nullptr) {
        strError = GifErrorString(nError);
        return false;
    }
    ColorMapObject* pMap = GifMakeMapObject(nColors, colors.data());
    bool bOk = pMap != nullptr
               && EGifPutScreenDesc(pGif, indexed.width(), indexed.height(), 8, 0, pMap) == GIF_OK
               && EGifPutImageDesc(pGif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; bOk && y < indexed.height(); ++y)
        bOk = EGifPutLine(pGif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    if (!bOk)
        strError = GifErrorString(pGif->Error);
    if (EGifCloseFile(pGif, &nError) != GIF_OK && bOk) {
        strError = GifErrorString(nError);
        bOk = false;
    }
    if (pMap != nullptr)
        GifFreeMapObject(pMap);
    return bOk;
}

} // namespace

ImageFormat ImageFormatFromFileName(const QString& strFileName)
{
    const QString strExt = QFileInfo(strFileName).suffix().toLower();
    if (strExt == u"bmp" || strExt == u"dib")
        return ImageFormat::Bmp;
    if (strExt == u"png")
        return ImageFormat::Png;
    if (strExt == u"jpg" || strExt == u"jpeg" || strExt == u"jpe" || strExt == u"jfif")
        return ImageFormat::Jpeg;
    if (strExt == u"gif")
        return ImageFormat::Gif;
    return ImageFormat::None;
}

ImageWriteResult WriteImageFile(const QImage& image, const QString& strFileName, std::string* pstrError)
{
    std::string strError;
    auto fail = [&](ImageWriteResult result) {
        if (pstrError != nullptr)
            *pstrError = strError;
        return result;
    };

    const ImageFormat format = ImageFormatFromFileName(strFileName);
    if (format == ImageFormat::None) {
        strError = "No image format is known for this file name's extension.";
        return fail(ImageWriteResult::NoEncoder);
    }
    if (image.isNull()) {
        strError = "There is no picture to save.";
        return fail(ImageWriteResult::Failed);
    }

    // The whole file is encoded first, so that the file only ever sees complete writes.
    QByteArray bytes;
    if (format == ImageFormat::Gif) {
        if (!EncodeGif(image, bytes, strError))
            return fail(ImageWriteResult::Failed);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format == ImageFormat::Bmp ? "bmp" : format == ImageFormat::Png ? "png" : "jpeg");
        if (format == ImageFormat::Jpeg)
            writer.setQuality(kJpegQuality);
        if (!writer.write(image)) {
            strError = Reason(writer.errorString());
            return fail(ImageWriteResult::Failed);
        }
    }

    // Unbuffered, so that a write the disk takes only in part is seen: a buffered file reports a short
    // flush as success and would replace the previous file by a truncated one.
    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        strError = Reason(file.errorString());
        return fail(ImageWriteResult::Failed);
    }
    for (qsizetype nDone = 0; nDone < bytes.size();) {
        const qint64 nWritten = file.write(bytes.constData() + nDone, bytes.size() - nDone);
        if (nWritten <= 0) {
            strError = Reason(file.errorString());
            file.cancelWriting();
            return fail(ImageWriteResult::Failed);
        }
        nDone += nWritten;
    }
    if (!file.commit()) {
        strError = Reason(file.errorString());
        return fail(ImageWriteResult::Failed);
    }
    return ImageWriteResult::Written;
}
