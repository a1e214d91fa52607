#include "document/SeriesUtils.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return eCHUNK_CANNOT_OPEN;
    const char *data = reinterpret_cast<const char *>(buffer + offset);
    bool ok;
    if (MP_UI_GetCompressData()) {
        // qCompress takes at most 2^31 - 1 bytes at once; the writer's chunks are below that.
        if (length > int64_t(0x7fffffff))
            return eCHUNK_WRITE_FAILED;
        const QByteArray packed =
            CompressByteArray(QByteArray::fromRawData(data, qsizetype(length)), MP_UI_GetCompressionLevel());
        ok = !packed.isEmpty() && file.write(packed) == packed.size();
    } else {
        ok = file.write(data, qint64(length)) == qint64(length);
    }
    ok = file.flush() && ok;
    file.close();
    if (!ok || file.error() != QFileDevice::NoError)
        return eCHUNK_WRITE_FAILED;
    return eCHUNK_WRITTEN;
}

bool ReadBufferChunks(uint8_t *buffer, int64_t length, const QString &path)
{
    if (!buffer || length <= 0)
        return length == 0;
    int64_t position = 0;
    bool ok = true;
    for (int i = 0; position < length; ++i) {
        const QString name = BufferChunkPath(path, i);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            ok = false;
            break;
        }
        QByteArray bytes = file.readAll();
        file.close();
        const int64_t remaining = length - position;
        if (MP_UI_GetCompressData() && !bytes.isEmpty()) {
            // Qt's header holds the unpacked length; a chunk claiming more than the buffer has
            // room for is damaged and is not unpacked at all.
            if (bytes.size() < 4) {
                ok = false;
                break;
            }
            const uint8_t *h = reinterpret_cast<const uint8_t *>(bytes.constData());
            const uint32_t expected = (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
            if (int64_t(expected) > remaining) {
                ok = false;
                break;
            }
            bytes = UncompressByteArray(bytes);
            if (bytes.size() != qsizetype(expected)) {
                ok = false;
                break;
            }
        }
        if (bytes.isEmpty() || int64_t(bytes.size()) > remaining) {
            ok = false;
            break;
        }
        std::memcpy(buffer + position, bytes.constData(), size_t(bytes.size()));
        position += bytes.size();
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
