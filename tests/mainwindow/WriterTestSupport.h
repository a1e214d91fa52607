#pragma once
// Shared by the image writer and result saving tests: pictures, the progress messages the writer
// sends, and what FreeImage and the file bytes say about a written file.

#include "engine/core/HDRProgressThread.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QtEndian>

#include <cstdint>
#include <vector>

namespace writertest {

// Picture whose values differ by row, column and channel: the top rows are the brightest.
inline std::vector<std::uint16_t> gradient(int width, int height)
{
    std::vector<std::uint16_t> p(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * width + x) * 3 + c] =
                    std::uint16_t(60000 - y * 40000 / std::max(height - 1, 1) - x * 1000 / std::max(width - 1, 1) - c * 500);
    return p;
}

inline std::vector<std::uint16_t> uniform(int width, int height, std::uint16_t value)
{
    return std::vector<std::uint16_t>(std::size_t(width) * height * 3, value);
}

// Records the messages of step 4 while it lives.
class Messages {
public:
    Messages() : m_Thread(10, 0)
    {
        QObject::connect(
            &m_Thread, &HDRProgressThread::sendMessage, &m_Thread,
            [this](const SMessage &m, f32) {
                QMutexLocker lock(&m_Mutex);
                if (m.strText.size() > 0)
                    texts << m.strText;
                types.push_back(m.iType);
            },
            Qt::DirectConnection);
        HDRProgressThread::announceStep(4, false);
    }
    bool contains(const QString &text) const
    {
        for (const QString &t : texts)
            if (t.contains(text))
                return true;
        return false;
    }
    QStringList texts;
    std::vector<int> types;

private:
    QMutex m_Mutex;
    HDRProgressThread m_Thread;
};

struct Bitmap {
    explicit Bitmap(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
        if (format != FIF_UNKNOWN)
            bitmap = FreeImage_Load(format, name.constData(), 0);
    }
    ~Bitmap()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
    int width() const { return int(FreeImage_GetWidth(bitmap)); }
    int height() const { return int(FreeImage_GetHeight(bitmap)); }
    // Channel c (0 red, 1 green, 2 blue) of the pixel x, y counted from the picture's top.
    double at(int x, int y, int c) const
    {
        BYTE *row = FreeImage_GetScanLine(bitmap, unsigned(height() - 1 - y));
        switch (FreeImage_GetImageType(bitmap)) {
        case FIT_BITMAP: {
            const int offsets[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
            return row[x * (FreeImage_GetBPP(bitmap) / 8) + offsets[c]];
        }
        case FIT_RGB16: return reinterpret_cast<const std::uint16_t *>(row)[x * 3 + c];
        case FIT_RGBF: return reinterpret_cast<const float *>(row)[x * 3 + c];
        case FIT_RGBAF: return reinterpret_cast<const float *>(row)[x * 4 + c];
        default: return -1.0;
        }
    }
    FIBITMAP *bitmap = nullptr;
};

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Compression tag (259) of a TIFF's first directory; -1 when not found.
inline int tiffCompression(const QString &path)
{
    const QByteArray b = fileBytes(path);
    if (b.size() < 8)
        return -1;
    const bool little = b.startsWith("II");
    auto u16 = [&](qsizetype at) {
        const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    auto u32 = [&](qsizetype at) {
        const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    const quint32 ifd = u32(4);
    if (qsizetype(ifd) + 2 > b.size())
        return -1;
    const int entries = u16(ifd);
    for (int i = 0; i < entries; ++i) {
        const qsizetype e = qsizetype(ifd) + 2 + qsizetype(i) * 12;
        if (e + 12 > b.size())
            return -1;
        if (u16(e) == 259)
            return u16(e + 8);
    }
    return -1;
}

// A PNG's zlib level class (FLEVEL of the first IDAT) and whether its first block is stored.
struct PngInfo {
    int flevel = -1;
    bool stored = false;
    bool interlaced = false;
};
inline PngInfo pngInfo(const QString &path)
{
    PngInfo info;
    const QByteArray b = fileBytes(path);
    if (b.size() > 28)
        info.interlaced = b.at(28) == 1;  // IHDR's interlace method
    const qsizetype idat = b.indexOf("IDAT");
    if (idat < 0 || idat + 7 > b.size())
        return info;
    const uchar flg = uchar(b.at(idat + 5));
    info.flevel = flg >> 6;
    info.stored = ((uchar(b.at(idat + 6)) >> 1) & 3) == 0;
    return info;
}

} // namespace writertest
