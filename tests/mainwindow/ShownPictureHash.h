#pragma once
// The picture a view shows, as a hash over its size and every pixel.
#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

inline QByteArray shownPictureHash(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4));
    return hash.result();
}
