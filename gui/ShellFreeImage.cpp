#include "gui/ShellServices.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/ConvertFiBitmap.h"
#include "gui/OutOfProcessDecode.h"
#include "platform/WholeFile.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

// Files come from outside and FreeImage cannot be trusted with them: the decoder program reads
// them, and a crash or hang there makes the file unreadable, nothing more.
FIBITMAP *IShellServices::fiLoad(int format, const QString &path, int flags)
{
    if (format < 0 || path.isEmpty())
        return nullptr;
    return DecodeOutOfProcess(path, format, flags);
}

// The signature check runs every format's validator over the file (LibRaw's parser among them):
// the decoder program does it, under its time and memory limits.
int IShellServices::fiGetFileType(const QString &path, int)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    return ProbeOutOfProcess(path).signature;
}

namespace {

// FreeImage's file callbacks on the whole-file writer: a failed save leaves an existing file as it
// was. Positions come from the writer's own count, so a failed write cannot send libtiff's
// SEEK_END back to offset 0.
unsigned DLL_CALLCONV saveRead(void *, unsigned, unsigned, fi_handle) { return 0; }
unsigned DLL_CALLCONV saveWrite(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto *file = static_cast<Platform::CWholeFileWriter *>(handle);
    if (size == 0)
        return 0;
    return file->write(buffer, qint64(size) * qint64(count)) ? count : 0;
}
int DLL_CALLCONV saveSeek(fi_handle handle, long offset, int origin)
{
    auto *file = static_cast<Platform::CWholeFileWriter *>(handle);
    const qint64 base = origin == SEEK_CUR ? file->pos() : (origin == SEEK_END ? file->size() : 0);
    return file->seek(base + offset) ? 0 : -1;
}
long DLL_CALLCONV saveTell(fi_handle handle)
{
    auto *file = static_cast<Platform::CWholeFileWriter *>(handle);
    return file->ok() ? long(file->pos()) : -1L;
}

} // namespace

bool IShellServices::fiSave(int format, FIBITMAP *bitmap, const QString &path, int flags)
{
    if (format < 0 || !bitmap || path.isEmpty())
        return false;
    Platform::CWholeFileWriter file(path);
    if (!file.ok())
        return false;
    FreeImageIO io{saveRead, saveWrite, saveSeek, saveTell};
    if (!FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, &io, &file, flags))
        file.fail(QStringLiteral("encoder failed"));
    return file.commit();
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
    // FreeImage_Rotate turns counter-clockwise for positive angles: "right side, top" needs a
    // clockwise quarter turn to stand upright, "left side, bottom" a counter-clockwise one.
    double angle = 0.0;
    if (orientation.contains(QLatin1String("bottom, right side")))
        angle = 180.0;
    else if (orientation.contains(QLatin1String("left side, bottom")))
        angle = 90.0;
    else if (orientation.contains(QLatin1String("right side, top")))
        angle = -90.0;
    if (std::fabs(angle) <= 0.01)
        return bitmap;
    FIBITMAP *rotated = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!rotated)
        return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}

// Signature, else name; refused without a format when the file is no regular file, its header
// does not read or claims more pixels than the program holds.
int IShellServices::fiReadableFormat(const QString &path)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    return ProbeOutOfProcess(path).format;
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

namespace {

int checkBufferRequest(const QString &path, int width, int height, const uint16_t *buffer)
{
    if (!buffer)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;
    return 0;
}

// A progress window of one step for a single picture; null without progress.
std::unique_ptr<HDRProgressThread> startLoadProgress(bool show)
{
    if (!show)
        return nullptr;
    auto progress = std::make_unique<HDRProgressThread>(1, 0);
    HDRProgressThread::announceStep(1, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
    HDRProgressThread::reportProgress(1, 0.0f);
    return progress;
}

void report(const std::unique_ptr<HDRProgressThread> &progress, float fraction)
{
    if (progress)
        HDRProgressThread::reportProgress(1, fraction);
}

} // namespace

int IShellServices::loadImageToBuffer(const QString &path, int width, int height, uint16_t *buffer,
                                      int *loadedWidth, int *loadedHeight, bool showProgress)
{
    if (const int code = checkBufferRequest(path, width, height, buffer))
        return code;
    auto progress = startLoadProgress(showProgress);
    FIBITMAP *bitmap = LoadImageToFiBitmap(path, nullptr);
    report(progress, 0.7f);
    int result = -1;
    if (bitmap) {
        const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
        if (loadedWidth)
            *loadedWidth = w;
        if (loadedHeight)
            *loadedHeight = h;
        if (w == width && h == height) {
            result = ConvertFiBitmapToRGB48(bitmap, buffer, true) ? 0 : -1;
        } else {
            // A failed rescale (memory, odd type) must not pass for a loaded picture.
            FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FREE_IMAGE_FILTER(4));
            report(progress, 0.9f);
            if (scaled) {
                result = ConvertFiBitmapToRGB48(scaled, buffer, true) ? 0 : -1;
                FreeImage_Unload(scaled);
            }
        }
        report(progress, 0.99f);
        FreeImage_Unload(bitmap);
    }
    report(progress, 1.0f);
    return result;
}

int IShellServices::loadImageToGrey16Buffer(const QString &path, int width, int height, uint16_t *buffer)
{
    if (const int code = checkBufferRequest(path, width, height, buffer))
        return code;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> scratch(new (std::nothrow) uint16_t[pixels * 3]);
    auto progress = startLoadProgress(true);
    FIBITMAP *bitmap = LoadImageToFiBitmap(path, nullptr);
    report(progress, 0.7f);
    int result = -1;
    if (bitmap && scratch) {
        FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FREE_IMAGE_FILTER(4));
        report(progress, 0.9f);
        const bool converted = scaled && ConvertFiBitmapToRGB48(scaled, scratch.get(), true);
        report(progress, 0.97f);
        if (scaled)
            FreeImage_Unload(scaled);
        if (converted) {
            const uint16_t *rgb = scratch.get();
            for (size_t i = 0; i < pixels; ++i, rgb += 3)
                buffer[i] = uint16_t((unsigned(rgb[0]) + rgb[1] + rgb[2]) / 3);
            result = 0;
        }
        report(progress, 0.99f);
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    report(progress, 1.0f);
    return result;
}
