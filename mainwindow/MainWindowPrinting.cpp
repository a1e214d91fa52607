// Printing the result on one page and copying the shown picture to the clipboard.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <memory>
#include <new>

// Fits the picture into the viewport with its aspect ratio kept and centres it, then shrinks that
// rectangle to 90% with a 5% inset on each side. Integer division truncates each step. Example:
// viewport 0,0 1000x800 and picture 2000x1000 give fitted 1000x500, x = 0 + 0 + 50 = 50, y = 0 +
// 150 + 25 = 175, size 900x450.
QRect HDRMainWindow::printTargetRect(const QRect &viewport, const QSize &picture)
{
    QSize fitted = picture;
    fitted.scale(viewport.size(), Qt::KeepAspectRatio);
    const int w = fitted.width();
    const int h = fitted.height();
    return QRect(viewport.x() + (viewport.width() - w) / 2 + w * 5 / 100,
                 viewport.y() + (viewport.height() - h) / 2 + h * 5 / 100, w * 90 / 100, h * 90 / 100);
}

// The view is taken out of preview mode and preset previews are stopped first, then one page is
// printed from a 32-bit copy of the chosen 16-bit image. Preview mode, the view state and the
// previews are put back at the end, whether or not the dialog was accepted.
void HDRMainWindow::printResultImage()
{
    // Captured before preview mode is switched off, so the end of the method knows whether to
    // switch it back on.
    const bool wasPreviewMode = m_pImageView && m_pImageView->isPreviewModeChecked();
    if (m_pImageView) {
        m_pImageView->saveViewState();
        if (wasPreviewMode)
            m_pImageView->setPreviewModeChecked(false);
    }
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();

    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0;
    int height = 0;
    const std::uint16_t *pixels = nullptr;
    // Without an exposure series width and height stay 0 and pixels stays null, so the buffer is
    // never allocated and an accepted dialog ends in the warning branch.
    if (CExposureSeries *series = m_pExposureSeries) {
        // The global preview flag chooses between the series' preview image and its full-size
        // image, each with its own dimensions.
        const bool preview = COptions::instance()->m_bPreviewMode;
        width = preview ? series->m_iPreviewWidth : series->m_iWidth;
        height = preview ? series->m_iPreviewHeight : series->m_iHeight;
        pixels = preview ? series->m_pPreviewImage : series->m_pImage;
        // When the exposure dock is hidden, the post-processing result is printed instead, with
        // its own size taken together with its buffer.
        if (!(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this))) {
            // The post-processing result has its own size; never read past it.
            const QSize size = CPostProcessing::GetResultSize();
            pixels = CPostProcessing::GetResultBuffer();
            width = size.width();
            height = size.height();
        }
        // Only a strictly wider picture turns the page to landscape; a square one stays portrait.
        if (width > height)
            printer.setPageOrientation(QPageLayout::Landscape);
    }
    printer.setResolution(2);
    std::unique_ptr<std::uint32_t[]> buffer;
    // Allocated before the dialog with nothrow, so a failed allocation leaves the pointer null and
    // the else branch below reports it instead of throwing. 4 bytes per pixel: 1920x1080 needs
    // 8,294,400 bytes.
    if (width > 0 && height > 0)
        buffer.reset(new (std::nothrow) std::uint32_t[std::size_t(width) * std::size_t(height)]);

    QPrintDialog dialog(&printer, nullptr);
    if (GUI::ExecModal(dialog) == QDialog::Accepted) {
        if (buffer && pixels) {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::announceStep(31, false);
            HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            HDRProgressThread::reportProgress(31, 0.0f);
            // Converts the 16-bit RGB pixels into the ARGB32 buffer, which the QImage below wraps
            // as rows of width * 4 bytes.
            MP_MT_RGB16ToARGB32(width, height, pixels, buffer.get());
            HDRProgressThread::reportProgress(31, 0.05f);
            // The QImage is built on the buffer's memory rather than a copy of it, so the buffer
            // must stay alive for as long as the image and pixmap request use it.
            const QImage image(reinterpret_cast<const uchar *>(buffer.get()), width, height, width * 4,
                               QImage::Format_ARGB32);
            SThreadSafePixmap request;
            request.m_pSource = &image;
            // The pixmap drawn below is read from request.m_Pixmap after this call.
            createPixmapThreadSafe(&request);
            HDRProgressThread::reportProgress(31, 0.1f);
            QPainter painter(&printer);
            // Qt 6 has no HighQualityAntialiasing; these two give the same quality.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The viewport is the inset target rectangle and the window is the pixmap's own
            // rectangle, so drawing at 0,0 maps the whole pixmap onto the target rectangle,
            // scaled.
            painter.setViewport(printTargetRect(painter.viewport(), QSize(width, height)));
            painter.setWindow(request.m_Pixmap.rect());
            HDRProgressThread::reportProgress(31, 0.15f);
            painter.drawPixmap(0, 0, request.m_Pixmap);
            HDRProgressThread::reportProgress(31, 0.95f);
            painter.end();
            HDRProgressThread::reportProgress(31, 1.0f);
        } else {
            HDRMessageBox box(nullptr, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                            : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
            GUI::ExecModal(box);
        }
    }

    // The conversion buffer is freed before preview mode and the previews come back.
    buffer.reset();
    if (m_pImageView) {
        // Preview mode is switched back on only if it was on before and is still off.
        if (wasPreviewMode && !m_pImageView->isPreviewModeChecked())
            m_pImageView->setPreviewModeChecked(true);
        m_pImageView->restoreViewState();
    }
    // Restarts the previews stopped at the start under the same condition.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
}

void HDRMainWindow::clipboardResultImage()
{
    // The label keeps the unscaled pixmap; without one the clipboard keeps what it holds.
    if (!g_pPreviewLabel)
        return;
    // The label's pixmap is copied to the system clipboard unchanged; an empty label also leaves
    // the clipboard untouched.
    const QPixmap pixmap = g_pPreviewLabel->pixmap();
    if (pixmap.isNull())
        return;
    QApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}
