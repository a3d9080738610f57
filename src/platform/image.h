#pragma once
// The carrier of a bitmap that is saved as an image file: a bitmap is attached, saved with the encoder of
// the file name's extension (platform/imagewriter) and detached again.

#include "platform/imagewriter.h"

#include <QImage>
#include <QString>
#include <string>

class CImage {
public:
    void Attach(const QImage& bitmap) { m_bitmap = bitmap; }
    QImage Detach();
    bool IsNull() const { return m_bitmap.isNull(); }
    int GetWidth() const { return m_bitmap.width(); }
    int GetHeight() const { return m_bitmap.height(); }

    // strError receives the reason when nothing was saved.
    ImageWriteResult Save(const QString& strFileName, std::string* pstrError = nullptr) const;

private:
    QImage m_bitmap;
};
