#include "document/ExposurePictures.h"

#include "engine/image/MP_ViewRender.h"

#include "document/Exposure.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_WarmUp.h"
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

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The pixmap takes the image's memory over on the GUI thread (no second full-size copy); a worker
// hands the image to the GUI thread, which copies it.
QPixmap toPixmap(QImage &&image)
{
    if (onGuiThread())
        return QPixmap::fromImage(std::move(image));
    SThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}

void measureBorder(const uint32_t *display, int w, int h)
{
    MP_CalcBorderColorARGB32(w, h, display, &g_PictureBorderColor[0], &g_PictureBorderColor[1],
                             &g_PictureBorderColor[2]);
}

// A w x h picture drawn by render(display) straight into the picture's own memory rather than
// into the shared display buffer: a full-size result would otherwise live twice (buffer and
// pixmap). With measure, the border colour is taken from what was drawn. A picture known to be
// opaque is made as RGB32, so the pixmap takes it without scanning every pixel for alpha.
template <typename Render>
QPixmap renderPicture(int w, int h, bool measure, Render render, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    if (image.isNull())
        return QPixmap();
    // 4-byte pixels: the rows follow each other without padding.
    auto *display = reinterpret_cast<uint32_t *>(image.bits());
    // Fresh memory: mapped in one call rather than faulted in page by page by the bands.
    MP_PopulatePages(display, size_t(image.sizeInBytes()));
    render(display);
    if (measure)
        measureBorder(display, w, h);
    return toPixmap(std::move(image));
}

bool gammaDisplay()
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pGammaViewCheckBox->isChecked() && MP_UI_GetExposureEditMode() != 0;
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

QPixmap CreatePixmapFromRGB48(const uint16_t *buffer, int W, int H, int w, int h, bool measureBorder)
{
    MP_UI_LimitImageSize(w, h, &w, &h);
    if (!buffer || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QPixmap();
    const int gamma = gammaDisplay() ? 1 : 0;
    // Row bands on the pool from the GUI thread only: a worker that draws must not wait on the pool.
    const bool guiThread = onGuiThread();
    // Every view pixel is opaque.
    return renderPicture(
        w, h, measureBorder,
        [&](uint32_t *display) {
            if (guiThread)
                MP_MT_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f,
                                              float(W), float(H), buffer, display, gamma);
            else
                MP_UI_CalcARGB32ViewFromRGB16(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f,
                                              float(W), float(H), buffer, display, gamma);
        },
        QImage::Format_RGB32);
}

QPixmap CreateHistogramPixmap(const uint16_t *buffer, int W, int H, int w, int h, int s1, int s2, int s3, int s4,
                              int s5)
{
    w = std::min(w, W);
    h = std::min(h, H);
    MP_UI_LimitImageSize(w, h, &w, &h);
    if (!buffer || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QPixmap();
    const QPixmap pixmap = renderPicture(w, h, false, [&](uint32_t *display) {
        MP_UI_DrawHistogram(buffer, display, w, W, H, w, h, s1, s2, s3, s4, s5, 1);
    });
    g_PictureBorderColor[0] = g_PictureBorderColor[1] = g_PictureBorderColor[2] = 46;
    return pixmap;
}

QPixmap IExposure::GetPixmap(int width, int height)
{
    const int W = CurrentWidth();
    const int H = CurrentHeight();
    if (W <= 0 || H <= 0)
        return QPixmap();
    const bool given = CalcFitSize(&width, &height, W, H);
    // The picture may have been halved to the engine's size limits: the border is measured on
    // what was rendered.
    if (width < 120 || height < 120)
        return CreatePixmapFromRGB48(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, width, height, !given);
    return CreatePixmapFromRGB48(CurrentImage(), W, H, width, height, !given);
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
    return renderPicture(width, height, !given, [&](uint32_t *display) {
        MP_UI_CalcARGB32ViewFromLuminancePlanes(float(width), float(height), float(width), float(W), float(H), 0.0f,
                                                0.0f, float(W), float(H), weights, ghosts, display);
    });
}
