#include "batch/HDRBatchThreads.h"

#include "gui/ShellServices.h"

#include <FreeImage.h>

HDRBatchLoadThread::HDRBatchLoadThread(const QString &path, bool autoRotate)
    : m_strPath(path), m_bAutoRotate(autoRotate)
{
}

// Runs beside the GUI thread: it touches its own fields only, and every read of the file happens
// in the decoder program.
void HDRBatchLoadThread::run()
{
    int format = IShellServices::fiGetFileType(m_strPath, 0);
    if (format == FIF_UNKNOWN)
        format = IShellServices::fiGetFIFFromFilename(m_strPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    // RAW files through their embedded preview, JPEG files in fast mode.
    const int flags = format == FIF_RAW ? RAW_PREVIEW : (format == FIF_JPEG ? JPEG_FAST : 0);
    FIBITMAP *bitmap = IShellServices::fiLoad(format, m_strPath, flags);
    if (bitmap && m_bAutoRotate)
        bitmap = IShellServices::rotateByExifOrientation(bitmap);
    m_pBitmap = bitmap;
}

HDRBatchPreviewsThread::HDRBatchPreviewsThread(int rowCount, quint32 pass) : m_iRowCount(rowCount), m_uiPass(pass) {}

void HDRBatchPreviewsThread::run()
{
    for (int i = 0; i < m_iRowCount && !m_bStop.load(); ++i)
        emit calculatePreview(quint32(i), m_uiPass);
}
