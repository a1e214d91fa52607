#include "gui/ShellServices.h"

#include "engine/image/MP_ImageStatistics.h"
#include "gui/ConvertFiBitmap.h"
#include "gui/OutOfProcessDecode.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>

// Files come from outside and FreeImage cannot be trusted with them: the decoder program reads
// them, and a crash or hang there makes the file unreadable, nothing more.
FIBITMAP *IShellServices::fiLoad(int format, const QString &path, int flags)
{
    if (format < 0 || path.isEmpty())
        return nullptr;
    return DecodeOutOfProcess(path, format, flags);
}

// The wide-character FreeImage calls do nothing on this platform; file names go in as UTF-8 bytes.

int IShellServices::fiGetFileType(const QString &path, int size)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFileType(name.constData(), size);
}

int IShellServices::fiGetFIFFromFilename(const QString &path)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFIFFromFilename(name.constData());
}

FIBITMAP *IShellServices::autoRotateFromExif(FIBITMAP *bitmap)
{
    if (!bitmap || !g_pRAWDevelopmentWindow || !g_pRAWDevelopmentWindow->m_pOrientationCheckBox->isChecked())
        return bitmap;
    return rotateByExifOrientation(bitmap);
}

FIBITMAP *IShellServices::rotateByExifOrientation(FIBITMAP *bitmap)
{
    if (!bitmap)
        return bitmap;
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return bitmap;
    // FreeImage_TagToString returns a static buffer, and the loader calls this from one thread per
    // file: copy the text out under a lock.
    QString orientation;
    {
        static std::mutex tagTextMutex;
        const std::lock_guard<std::mutex> lock(tagTextMutex);
        const char *text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag);
        orientation = QString::fromLatin1(text ? text : "");
    }
    double angle = 0.0;
    if (orientation.contains(QLatin1String("bottom, right side")))
        angle = 180.0;
    else if (orientation.contains(QLatin1String("left side, bottom")))
        angle = -90.0;
    else if (orientation.contains(QLatin1String("right side, top")))
        angle = 90.0;
    if (std::fabs(angle) <= 0.01)
        return bitmap;
    FIBITMAP *rotated = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!rotated)
        return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}

int IShellServices::fiReadableFormat(const QString &path)
{
    int format = fiGetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = fiGetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return FIF_UNKNOWN;
    return format;
}

namespace {

// Mean luminance of a RAW file's embedded preview; -1 when it has none.
float rawPreviewLuminance(const QString &path)
{
    float luminance = -1.0f;
    FIBITMAP *preview = IShellServices::fiLoad(FIF_RAW, path, RAW_PREVIEW);
    if (!preview)
        return luminance;
    const unsigned w = FreeImage_GetWidth(preview);
    const unsigned h = FreeImage_GetHeight(preview);
    auto *buffer = static_cast<uint16_t *>(std::malloc(size_t(w) * h * 3 * sizeof(uint16_t)));
    if (buffer && w > 0 && h > 0 && FreeImage_HasPixels(preview)) {
        ConvertFiBitmapToRGB48(preview, buffer, false);
        luminance = MP_GetAverageLuminanceFast(float(w), float(h), buffer);
    }
    std::free(buffer);
    FreeImage_Unload(preview);
    return luminance;
}

} // namespace

FIBITMAP *IShellServices::fiLoadReadable(int format, const QString &path, float *previewLuminance,
                                        bool measureRawPreview)
{
    float luminance = -1.0f;
    FIBITMAP *bitmap = nullptr;
    if (format == FIF_JPEG) {
        bitmap = fiLoad(format, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
    } else if (format == FIF_RAW) {
        if (measureRawPreview && previewLuminance)
            luminance = rawPreviewLuminance(path);
        bitmap = fiLoad(format, path, 0);
    } else if (format != FIF_UNKNOWN) {
        bitmap = fiLoad(format, path, 0);
    }
    if (previewLuminance)
        *previewLuminance = luminance;
    return bitmap;
}

FIBITMAP *IShellServices::LoadImageToFiBitmap(const QString &path, float *previewLuminance, bool measureRawPreview)
{
    return fiLoadReadable(fiReadableFormat(path), path, previewLuminance, measureRawPreview);
}

FIBITMAP *IShellServices::LoadImageToFiBitmap(const QString &path, float *previewLuminance)
{
    const bool measure = g_pRAWDevelopmentWindow && g_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox->isChecked();
    return LoadImageToFiBitmap(path, previewLuminance, measure);
}
