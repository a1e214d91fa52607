#include "document/ExposurePictures.h"

#include "engine/image/MP_ViewRender.h"

#include "document/Exposure.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/HelperBuffers.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <algorithm>

namespace {

QPixmap pixmapOfDisplay(uint32_t *display, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar *>(display), w, h, 4 * w, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}

bool gammaDisplay()
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pGammaViewCheckBox->isChecked() && MP_UI_GetExposureEditMode() != 0;
}

void measureBorder(const uint32_t *display, int w, int h)
{
    MP_CalcBorderColorARGB32(w, h, display, &g_PictureBorderColor[0], &g_PictureBorderColor[1],
                             &g_PictureBorderColor[2]);
}

} // namespace

bool CalcFitSize(int *w, int *h, int W, int H)
{
    const bool given = *w > 0 || *h > 0;
    if (*w > 0 && *w <= W && *h > 0 && *h <= H) {
        if (float(*w) / float(*h) >= float(W) / float(H))
            *w = int(float(*h) / float(H) * float(W));
        else
            *h = int(float(*w) / float(W) * float(H));
    } else {
        *w = W;
        *h = H;
    }
    return given;
}

QPixmap CreatePixmapFromRGB48(const uint16_t *buffer, int W, int H, int w, int h, bool measureBorderColour)
{
    MP_UI_LimitImageSize(w, h, &w, &h);
    if (!buffer || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QPixmap();
    // Drawn straight into the pixmap's own picture: every pixel is opaque, so as RGB32 the pixmap
    // takes it as it is, with no scan for alpha and no copy of the whole picture.
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(w) * 4)
        return QPixmap();
    auto *display = reinterpret_cast<uint32_t *>(image.bits());
    const QCoreApplication *app = QCoreApplication::instance();
    const bool guiThread = app && QThread::currentThread() == app->thread();
    if (guiThread)
        MP_MT_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f, float(W),
                                      float(H), buffer, display, gammaDisplay() ? 1 : 0);
    else
        MP_UI_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f, float(W),
                                      float(H), buffer, display, gammaDisplay() ? 1 : 0);
    SThreadSafePixmap pixmap(&image);
    if (measureBorderColour && !pixmap.m_Pixmap.isNull())
        measureBorder(display, w, h);
    return pixmap.m_Pixmap;
}

QPixmap CreateHistogramPixmap(const uint16_t *buffer, int W, int H, int w, int h, int s1, int s2, int s3, int s4,
                              int s5)
{
    w = std::min(w, W);
    h = std::min(h, H);
    MP_UI_LimitImageSize(w, h, &w, &h);
    if (!buffer || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QPixmap();
    uint32_t *display = ExposureDisplayBuffer(int64_t(w) * h);
    if (!display)
        return QPixmap();
    MP_UI_DrawHistogram(buffer, display, w, W, H, w, h, s1, s2, s3, s4, s5, 1);
    g_PictureBorderColor[0] = g_PictureBorderColor[1] = g_PictureBorderColor[2] = 46;
    return pixmapOfDisplay(display, w, h);
}

QPixmap IExposure::GetPixmap(int width, int height)
{
    const int W = CurrentWidth();
    const int H = CurrentHeight();
    if (W <= 0 || H <= 0)
        return QPixmap();
    const bool given = CalcFitSize(&width, &height, W, H);
    QPixmap pixmap;
    // The picture may have been halved to the engine's size limits: what was rendered is measured.
    if (width < 120 || height < 120)
        pixmap = CreatePixmapFromRGB48(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, width, height, !given);
    else
        pixmap = CreatePixmapFromRGB48(CurrentImage(), W, H, width, height, !given);
    return pixmap;
}

QPixmap IExposure::GetHistogramPixmap(int width, int height, int s1, int s2, int s3, int s4, int s5)
{
    if (width < 0 && height < 0) {
        width = CurrentWidth();
        height = CurrentHeight();
    }
    if (width < 120 || height < 120)
        return CreateHistogramPixmap(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, width, height, s1, s2, s3,
                                     s4, s5);
    return CreateHistogramPixmap(CurrentImage(), CurrentWidth(), CurrentHeight(), width, height, s1, s2, s3, s4, s5);
}

QPixmap CExposure::GetWeightmapPixmap(int width, int height)
{
    const int W = CurrentWidth();
    const int H = CurrentHeight();
    const uint16_t *weights = CurrentWeightMap();
    const int16_t *ghosts = CurrentGhostMap();
    if (W <= 0 || H <= 0 || !weights || !ghosts)
        return QPixmap();
    const bool given = CalcFitSize(&width, &height, W, H);
    MP_UI_LimitImageSize(width, height, &width, &height);
    if (width <= 0 || height <= 0)
        return QPixmap();
    uint32_t *display = ExposureDisplayBuffer(int64_t(width) * height);
    if (!display)
        return QPixmap();
    MP_UI_CalcARGB32ViewFromLuminancePlanes(float(width), float(height), float(width), float(W), float(H), 0.0f, 0.0f,
                                            float(W), float(H), weights, ghosts, display);
    if (!given)
        measureBorder(display, width, height);
    return pixmapOfDisplay(display, width, height);
}
