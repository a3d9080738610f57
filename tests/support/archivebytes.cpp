/*
 * Points a CArchive at a QBuffer in memory, so that tests can inspect stored bytes and load
 * prepared ones.
 */
#include "support/archivebytes.h"

#include <QBuffer>

QByteArray StoreToBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    ar.Close();
    return bytes;
}

bool LoadFromBytes(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    // QBuffer wants a non-const array, hence the copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
    return buffer.atEnd();
}
