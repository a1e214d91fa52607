#include "gui/ShellServices.h"

#include "gui/OutOfProcessDecode.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <cmath>
#include <mutex>

// Files come from outside and FreeImage cannot be trusted with them: the decoder program reads
// them, and a crash or hang there makes the file unreadable, nothing more.
FIBITMAP *HDRMainWindow::fiLoad(int format, const QString &path, int flags)
{
    if (format < 0 || path.isEmpty())
        return nullptr;
    return DecodeOutOfProcess(path, format, flags);
}

// The wide-character FreeImage calls do nothing on this platform; file names go in as UTF-8 bytes.

int HDRMainWindow::fiGetFileType(const QString &path, int size)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFileType(name.constData(), size);
}

int HDRMainWindow::fiGetFIFFromFilename(const QString &path)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFIFFromFilename(name.constData());
}

FIBITMAP *HDRMainWindow::autoRotateFromExif(FIBITMAP *bitmap)
{
    if (!bitmap || !g_pRAWDevelopmentWindow || !g_pRAWDevelopmentWindow->m_pOrientationCheckBox->isChecked())
        return bitmap;
    return rotateByExifOrientation(bitmap);
}

FIBITMAP *HDRMainWindow::rotateByExifOrientation(FIBITMAP *bitmap)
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
