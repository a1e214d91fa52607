// The picture the user is looking at, as other parts ask for it: the current image of the active
// stage, the merged result, the master exposure and the post-processing result; the histogram
// views and the before/after pictures of the view's swap gesture.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "document/ExposurePictures.h"
#include "document/ExposureSeries.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>

namespace {

// Empty answer for the getters below: reports 0 x 0 through whichever out-pointers are non-null
// and returns no buffer.
uint16_t *none(int *width, int *height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

// Reports w and h through the non-null out-pointers and returns the buffer as given, so a null
// buffer can still come with a non-zero size.
uint16_t *withSize(uint16_t *buffer, int w, int h, int *width, int *height)
{
    if (width)
        *width = w;
    if (height)
        *height = h;
    return buffer;
}

// First exposure flagged as master, in series order; null entries are skipped, and nullptr means
// the series has none.
CExposure *masterOf(const CExposureSeries *series)
{
    for (CExposure *exposure : series->m_Exposures)
        if (exposure && exposure->m_bMaster)
            return exposure;
    return nullptr;
}

} // namespace

uint16_t *HDRMainWindow::getCurrentImage(int *width, int *height) const
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return none(width, height);
    // Outside the HDR stage the post-processing result buffer is returned, while the size reported
    // below is still the series' current size, not CPostProcessing::GetResultSize().
    uint16_t *buffer = !isHDRStage() ? CPostProcessing::GetResultBuffer() : series->CurrentImage();
    return withSize(buffer, series->CurrentWidth(), series->CurrentHeight(), width, height);
}

uint16_t *HDRMainWindow::getHDRImage(int *width, int *height) const
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return none(width, height);
    return withSize(series->CurrentImage(), series->CurrentWidth(), series->CurrentHeight(), width, height);
}

// Width and height come from the series, not from the master exposure; a missing series or master
// gives the empty answer.
uint16_t *HDRMainWindow::getMasterImage(int *width, int *height) const
{
    const CExposureSeries *series = m_pExposureSeries;
    const CExposure *master = series ? masterOf(series) : nullptr;
    if (!master)
        return none(width, height);
    return withSize(master->CurrentImage(), series->CurrentWidth(), series->CurrentHeight(), width, height);
}

uint16_t *HDRMainWindow::getPostProcessedImage(int *width, int *height) const
{
    // All three conditions must hold, otherwise the answer is 0 x 0 and nullptr, e.g. during the
    // HDR stage.
    if (!m_pExposureSeries || isHDRStage() || !m_pCurrentPostProcessing)
        return none(width, height);
    const QSize size = CPostProcessing::GetResultSize();
    return withSize(CPostProcessing::GetResultBuffer(), size.width(), size.height(), width, height);
}

bool HDRMainWindow::isPostProcessingStage() const { return postProcessingAct && postProcessingAct->isChecked(); }

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        const QPixmap pixmap = m_pExposureSeries->GetPixmap(-1, -1);
        if (m_pImageView && !pixmap.isNull())
            m_pImageView->showPixmap(pixmap);
        if (m_pExifDock)
            m_pExifDock->setExposure(masterOf(m_pExposureSeries));
        if (m_pHistogramDock) {
            const QSize label = m_pHistogramDock->m_pHistogramLabel->size();
            updateHistogramView(m_pExposureSeries, false, label.width(), label.height(), true);
        }
        // Clearing the selection makes updateHistogram and showHistogram fall back to the whole
        // series.
        m_pSelectedExposure = nullptr;
    }
    // The label highlights are reset even when no series is loaded.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

// Builds two histograms with the same five switches from the histogram dock: one at width x height
// for the dock or the view, and a 32 x 28 one for the action icon. An exposure wins over
// fromResult; with neither, both pixmaps stay null and nothing changes.
void HDRMainWindow::updateHistogramView(IExposure *exposure, bool fromResult, int width, int height, bool intoDock)
{
    if (!m_pHistogramDock)
        return;
    int s[5];
    m_pHistogramDock->getSwitches(s);
    QPixmap large, small;
    if (exposure) {
        large = exposure->GetHistogramPixmap(width, height, s[0], s[1], s[2], s[3], s[4]);
        small = exposure->GetHistogramPixmap(32, 28, s[0], s[1], s[2], s[3], s[4]);
    } else if (fromResult) {
        large = CPostProcessing::CreateResultHistogram(width, height, s[0], s[1], s[2], s[3], s[4]);
        small = CPostProcessing::CreateResultHistogram(32, 28, s[0], s[1], s[2], s[3], s[4]);
    }
    // intoDock picks the dock; otherwise the large histogram replaces the picture in the image
    // view.
    if (!large.isNull()) {
        if (intoDock)
            m_pHistogramDock->setPixmap(large);
        else if (m_pImageView)
            m_pImageView->showPixmap(large);
    }
    if (!small.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries || !m_pHistogramDock)
        return;
    const QSize label = m_pHistogramDock->m_pHistogramLabel->size();
    if (isHDRStage()) {
        // With no exposure selected, the series itself is measured as an IExposure.
        IExposure *exposure = m_pSelectedExposure ? static_cast<IExposure *>(m_pSelectedExposure) : m_pExposureSeries;
        updateHistogramView(exposure, false, label.width(), label.height(), true);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        updateHistogramView(nullptr, true, label.width(), label.height(), true);
    }
    // The view shows the enlarged histogram: let it follow the switches.
    if (m_pImageView && m_pImageView->fitToScreenState())
        showHistogram();
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (isHDRStage()) {
        IExposure *exposure = m_pSelectedExposure ? static_cast<IExposure *>(m_pSelectedExposure) : m_pExposureSeries;
        // -1, -1 is passed on as the size; the post stage below uses the series' current size
        // instead.
        updateHistogramView(exposure, false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        updateHistogramView(nullptr, true, m_pExposureSeries->CurrentWidth(), m_pExposureSeries->CurrentHeight(),
                            false);
    }
    // Fit-to-screen is switched on after the histogram is shown, which is the state
    // updateHistogram checks before refreshing it.
    if (m_pImageView)
        m_pImageView->setFitToScreen(true);
}

// Leaves target untouched for a null buffer or a size of zero or less; the same width and height
// fill both size pairs of CreatePixmapFromRGB48.
void HDRMainWindow::pixmapFromBuffer(QPixmap &target, const uint16_t *buffer, int width, int height)
{
    if (buffer && width > 0 && height > 0)
        target = CreatePixmapFromRGB48(buffer, width, height, width, height);
}

void HDRMainWindow::redrawCurrentResult()
{
    if (!m_pImageView || !m_pExposureSeries)
        return;
    const QPixmap result = getSwapResultPixmap();
    // The swap result wins when it exists, else the series' own pixmap is used; a null pixmap
    // leaves the view unchanged.
    const QPixmap pixmap = result.isNull() ? m_pExposureSeries->GetPixmap(-1, -1) : result;
    if (!pixmap.isNull())
        m_pImageView->showPixmap(pixmap);
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->clearSelectedStates(m_pExposureSeries);
}

// The before picture of the swap: in the post-processing stage the merged series image, otherwise
// the master exposure; null when neither is available.
QPixmap HDRMainWindow::getSwapSourcePixmap()
{
    QPixmap pixmap;
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return pixmap;
    const int width = series->CurrentWidth(), height = series->CurrentHeight();
    if (postProcessingAct && postProcessingAct->isChecked()) {
        pixmapFromBuffer(pixmap, series->CurrentImage(), width, height);
    } else if (const CExposure *master = masterOf(series)) {
        pixmapFromBuffer(pixmap, master->CurrentImage(), width, height);
    }
    return pixmap;
}

// The after picture: outside post-processing the selected exposure, as image or weight map by
// m_bSelectedExposureShowsImage, else the global current series' image, which needs the exposure
// dock; in post-processing the result buffer at its own size.
QPixmap HDRMainWindow::getSwapResultPixmap()
{
    QPixmap pixmap;
    if (!postProcessingAct || !postProcessingAct->isChecked()) {
        if (m_pSelectedExposure) {
            pixmap = m_bSelectedExposureShowsImage ? m_pSelectedExposure->GetPixmap(-1, -1)
                                           : m_pSelectedExposure->GetWeightmapPixmap(-1, -1);
        } else if (g_pCurrentExposureSeries && m_pExposureSeriesDock) {
            const CExposureSeries *series = g_pCurrentExposureSeries;
            pixmapFromBuffer(pixmap, series->CurrentImage(), series->CurrentWidth(), series->CurrentHeight());
        }
    } else if (m_pExposureSeries && !isHDRStage() && m_pCurrentPostProcessing) {
        const QSize size = CPostProcessing::GetResultSize();
        pixmapFromBuffer(pixmap, CPostProcessing::GetResultBuffer(), size.width(), size.height());
    }
    return pixmap;
}
