#include "document/SeriesUtils.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <zlib.h>

namespace {

constexpr int kMaxSide = 32767;

FREE_IMAGE_FILTER filterOfMethod(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

} // namespace

void CalcReScaleSize(int W, int H, float percent, float factor, int width, int height, float *outW, float *outH)
{
    float f = std::sqrt(percent * 0.01f);
    if (factor > 0.0f)
        f = f * factor;
    const uint64_t k = uint64_t(std::max(0.0f, std::trunc(f * 100.0f)));
    float w = float(std::max<uint64_t>(1, uint64_t(std::max(W, 0)) * k / 100));
    float h = float(std::max<uint64_t>(1, uint64_t(std::max(H, 0)) * k / 100));
    if (w < 120.25f || h < 120.25f) {
        const float s = std::min(w / 120.25f, h / 120.25f);
        w = w / s;
        h = h / s;
    }
    while (double(w) * double(h) / 1000000.0 > 715.827881) {
        w = w * 0.995f;
        h = h * 0.995f;
    }
    if (width > 0 && height > 0) {
        w = float(width);
        h = float(height);
    }
    *outW = w;
    *outH = h;
}

FIBITMAP *ReScaleImage(CExposureSeries *, FIBITMAP *bitmap, float factor, int width, int height, const QString &path)
{
    float percent = 100.0f;
    int method = 4;
    if (g_pRAWDevelopmentWindow) {
        percent = float(g_pRAWDevelopmentWindow->m_pScaleSpinBox->value());
        method = g_pRAWDevelopmentWindow->m_pScaleComboBox->currentIndex();
    }
    if (g_pShellServices && g_pShellServices->isFilterPluginMode())
        percent = 100.0f;
    const FREE_IMAGE_FILTER filter = filterOfMethod(method);
    if (!bitmap)
        return nullptr;

    const unsigned W = FreeImage_GetWidth(bitmap);
    const unsigned H = FreeImage_GetHeight(bitmap);
    float w = 0.0f, h = 0.0f;
    CalcReScaleSize(int(W), int(H), percent, factor, width, height, &w, &h);

    // The engine works on sides up to 32,767 pixels; a sliver of a picture would otherwise be
    // blown up into a multi-gigabyte image.
    if (std::trunc(w) > float(kMaxSide) || std::trunc(h) > float(kMaxSide)) {
        std::printf("ReScaling Image: %f,%f -> %f,%f refused\n", double(W), double(H), double(w), double(h));
        QString line = QCoreApplication::translate("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung.");
        if (!path.isEmpty())
            line = ExtractFileName(path) + QStringLiteral(": ") + line;
        HDRProgressThread::logMessage(1, line, 2);
        FreeImage_Unload(bitmap);
        return nullptr;
    }

    if (std::fabs(float(W) - w) < 1.0f && std::fabs(float(H) - h) < 1.0f)
        return bitmap;

    std::printf("ReScaling Image: %f,%f -> %f,%f\n", double(W), double(H), double(w), double(h));
    const double t = MP_GetTime();
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, int(std::trunc(w)), int(std::trunc(h)), filter);
    if (scaled) {
        std::printf("Clone Metadata\n");
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetTimeSince(t));
    std::fflush(stdout);
    return bitmap;
}

QString BufferChunkPath(const QString &path, int index)
{
    return index == 0 ? path : path + QString::number(index);
}

int WriteBufferChunk(const uint8_t *buffer, int64_t offset, int64_t length, const QString &path)
{
    if (!buffer || offset < 0 || length < 0)
        return eCHUNK_WRITE_FAILED;
    const char *data = reinterpret_cast<const char *>(buffer + offset);
    QByteArray packed;
    if (MP_UI_GetCompressData()) {
        // qCompress takes at most 2^31 - 1 bytes at once; the writer's chunks are below that.
        if (length > int64_t(0x7fffffff))
            return eCHUNK_WRITE_FAILED;
        packed = CompressByteArray(QByteArray::fromRawData(data, qsizetype(length)), MP_UI_GetCompressionLevel());
        if (packed.isEmpty())
            return eCHUNK_WRITE_FAILED;
        data = packed.constData();
        length = packed.size();
    }
    // Written whole or not at all: a crash or a full disk mid-write leaves the last good side file.
    Platform::CWholeFileWriter file(path);
    if (!file.ok())
        return eCHUNK_CANNOT_OPEN;
    file.write(data, qint64(length));
    return file.commit() ? eCHUNK_WRITTEN : eCHUNK_WRITE_FAILED;
}

namespace {

// Inflates the zlib stream that follows a chunk's length header straight into out, reading the
// file a piece at a time: false as soon as the stream would give more than expected bytes, or
// when it ends short or is damaged. Memory stays small whatever the stream claims or holds.
bool inflateChunk(QFile &file, uint8_t *out, uint32_t expected)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_out = out;
    zs.avail_out = expected;
    uint8_t in[65536];
    uint8_t spare = 0;
    bool ok = false;
    for (;;) {
        if (zs.avail_in == 0) {
            const qint64 n = file.read(reinterpret_cast<char *>(in), qint64(sizeof in));
            if (n <= 0)
                break; // the stream ends short
            zs.next_in = in;
            zs.avail_in = uInt(n);
        }
        const int r = inflate(&zs, Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            ok = zs.total_out == expected;
            break;
        }
        if (r != Z_OK && r != Z_BUF_ERROR)
            break;
        if (zs.avail_out == 0) {
            if (zs.next_out == &spare + 1)
                break; // more than the header claims
            // The buffer is full: the stream may still end, but may not give one byte more.
            zs.next_out = &spare;
            zs.avail_out = 1;
        } else if (r == Z_BUF_ERROR && zs.avail_in > 0) {
            break;
        }
    }
    inflateEnd(&zs);
    return ok;
}

// One chunk into out, at most room bytes; the number of bytes read, or -1 when the chunk is
// missing, empty, damaged or larger than room.
int64_t readChunk(const QString &name, uint8_t *out, int64_t room)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (MP_UI_GetCompressData()) {
        // Qt's header holds the unpacked length; a chunk claiming more than the buffer has room
        // for is damaged and is not unpacked at all.
        uint8_t h[4];
        if (file.read(reinterpret_cast<char *>(h), 4) != 4)
            return -1;
        const uint32_t expected = (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
        if (expected == 0 || int64_t(expected) > room)
            return -1;
        return inflateChunk(file, out, expected) ? int64_t(expected) : -1;
    }
    const int64_t size = file.size();
    if (size <= 0 || size > room)
        return -1;
    return file.read(reinterpret_cast<char *>(out), size) == size ? size : -1;
}

} // namespace

bool ReadBufferChunks(uint8_t *buffer, int64_t length, const QString &path)
{
    if (!buffer || length <= 0)
        return length == 0;
    int64_t position = 0;
    bool ok = true;
    for (int i = 0; position < length; ++i) {
        const int64_t read = readChunk(BufferChunkPath(path, i), buffer + position, length - position);
        if (read <= 0) {
            ok = false;
            break;
        }
        position += read;
    }
    if (!ok) {
        std::memset(buffer + position, 0, size_t(length - position));
        std::printf("ReadBufferChunks: %s is missing, short or damaged\n", QFile::encodeName(path).constData());
        std::fflush(stdout);
    }
    return ok;
}

QString ExtractFileName(const QString &path)
{
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

int CalcThumbnailSize(int width, int height, int *thumbWidth, int *thumbHeight)
{
    float w = float(width);
    float h = float(height);
    if (w > 160.0f) {
        int steps = 0;
        while (h > 120.0f && steps < 1000000) {
            w = w * 0.999f;
            h = h * 0.999f;
            ++steps;
            if (!(w > 160.0f))
                break;
        }
        if (steps > 0) {
            w = w / 0.999f;
            h = h / 0.999f;
        }
    }
    if (thumbWidth)
        *thumbWidth = int(w);
    if (thumbHeight)
        *thumbHeight = int(h);
    return int(h);
}

QByteArray CompressByteArray(const QByteArray &data, int level)
{
    return qCompress(data, level);
}

QByteArray UncompressByteArray(const QByteArray &data)
{
    return qUncompress(data);
}
