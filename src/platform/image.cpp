/*
 * Hands the held bitmap over or writes it out; after Detach none is held.
 */
#include "platform/image.h"

QImage CImage::Detach()
{
    QImage bitmap = m_bitmap;
    m_bitmap = QImage();
    return bitmap;
}

ImageWriteResult CImage::Save(const QString& strFileName, std::string* pstrError) const
{
    return WriteImageFile(m_bitmap, strFileName, pstrError);
}
