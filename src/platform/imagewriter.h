#pragma once
// The image encoders of the export: BMP, PNG and JPEG through Qt's writers, GIF through giflib (Qt reads
// GIF but cannot write it). The encoder follows the file name's extension. Files are written through
// QSaveFile, so a failed write leaves what was there before.

#include <QImage>
#include <QString>
#include <string>

enum class ImageFormat { None, Bmp, Png, Jpeg, Gif };

// By the extension, in any case: .bmp and .dib, .png, .jpg, .jpeg, .jpe and .jfif, .gif; None otherwise.
ImageFormat ImageFormatFromFileName(const QString& strFileName);

enum class ImageWriteResult {
    Written,
    NoEncoder,   // nothing written: the extension names no encoder
    Failed,      // nothing written: the encoder or the file failed
};

// Writes the image in the format of the file name's extension. strError receives the reason of a failure
// (Windows-1252), for the user.
ImageWriteResult WriteImageFile(const QImage& image, const QString& strFileName, std::string* pstrError = nullptr);
