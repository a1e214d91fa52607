// When the merge and the post-processing stack run again, and what is refreshed afterwards.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "document/SRawModuleData.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/PostProcessingRunGuard.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CGeometryPainter.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The old picture of the result's size goes before the new one is made: two full-size pictures
// never live together.
void showResultPicture(HDRImagePreview *view, bool thumbnail)
{
    // Only a full-size result drops the old pixmap first; a thumbnail run keeps it.
    if (view && !thumbnail)
        view->dropPixmapOfSize(CPostProcessing::GetResultSize());
    const QPixmap pixmap = CPostProcessing::CreateResultPixmap(true, thumbnail);
    // A null pixmap leaves the view showing what it had.
    if (view && !pixmap.isNull())
        view->showPixmap(pixmap);
}

// The working result: the preview-size image in preview mode, else the full-size one.
struct SWorking {
    // The buffer belongs to the series; SWorking never frees it.
    uint16_t *buffer = nullptr;
    int width = 0;
    int height = 0;
};

SWorking workingResult(const CExposureSeries *series, bool preferPreview = false)
{
    // A null series gives a null buffer and zero size, which callers treat as nothing to compute.
    if (!series)
        return {};
    // preferPreview picks the preview buffer and its size; otherwise the series' current image is
    // taken.
    if (preferPreview)
        return {series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight};
    return {series->CurrentImage(), series->CurrentWidth(), series->CurrentHeight()};
}

void announcePostProcessing()
{
    HDRProgressThread::announceStep(5, false);
    HDRProgressThread::logMessage(5, HDRMainWindow::tr("Berechne Post Processing"), 0);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

void enablePresetButtons(HDRPresetGroupBox *box)
{
    if (!box)
        return;
    if (box->m_pResetButton)
        box->m_pResetButton->setEnabled(true);
    if (box->m_pSaveButton)
        box->m_pSaveButton->setEnabled(true);
}

// The stack on the taken result at its own size; false when the result buffer could not be had
// (the box has been shown): the caller then runs nothing further.
bool computeResult(CPostProcessing *pp, CExposureSeries *series, const SWorking &source, bool thumbnail)
{
    // The series is set on the stack first. The source width and height serve as both input and
    // output size of the result buffer, while Process gets the series' full size.
    pp->SetExposureSeries(series);
    if (!CPostProcessing::PrepareResultBuffer(source.buffer, source.width, source.height, source.width,
                                              source.height, thumbnail))
        return false;
    pp->Process(series->m_iWidth, series->m_iHeight, thumbnail);
    return true;
}

// The executor's rows of the video denoiser, by level 1..4.
constexpr float kVideoDenoiseRows[4][3] = {
    {0.15f, 0.001f, 0.8f}, {0.25f, 0.112f, 0.85f}, {0.35f, 0.223f, 0.9f}, {0.45f, 0.334f, 0.95f}};

} // namespace

// The HDR stage is defined by the exposure dock being visible relative to the main window, so the
// test holds even before the window is shown.
bool HDRMainWindow::isHDRStage() const
{
    return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this);
}

// The first exposure flagged master wins. The result is null when there is no series or no master.
CExposure *HDRMainWindow::masterExposure() const
{
    if (!m_pExposureSeries)
        return nullptr;
    for (int i = 0; i < m_pExposureSeries->GetExposureCount(); ++i)
        if (CExposure *e = m_pExposureSeries->GetExposure(i); e && e->m_bMaster)
            return e;
    return nullptr;
}

void HDRMainWindow::forgetPostProcessing(CPostProcessing *pp)
{
    if (!pp)
        return;
    // The current pointer is cleared only if it is this stack, so a different current stack stays.
    if (m_pCurrentPostProcessing == pp)
        m_pCurrentPostProcessing = nullptr;
    if (HDRPostProcessingDockWidget *dock = postProcessingDock())
        dock->forgetPostProcessing(pp);
}

// Runs the current stack on the current result. Non-real-time mode only marks the view as changed.
// Real-time mode renders the preset thumbnail if needed, recomputes when the stack or its source
// changed, and then refreshes picture, histogram, compare dock, radar and geometry painter.
void HDRMainWindow::updateCurrentPostProcessing()
{
    PostProcessingRunGuard guard(m_pPresetsDockWidget);
    CPostProcessing *pp = m_pCurrentPostProcessing;
    CExposureSeries *series = m_pExposureSeries;
    const SWorking working = workingResult(series);
    // A missing stack, series, working buffer or view returns at once, with only the guard having
    // run.
    if (!pp || !series || !working.buffer || !m_pImageView)
        return;
    const bool video = MP_UI_GetVideoProcessing() != 0;
    // Docks are updated with code 4 only outside video processing.
    if (!video)
        updateDockWidgets(4);
    HDRPresetGroupBox *box = m_pPresetsDockWidget ? m_pPresetsDockWidget->currentPresetGroupBox() : nullptr;

    // refreshClicked turns real-time mode on around its call, so this early return is skipped
    // then.
    if (!COptions::instance()->m_bRealtimeMode) {
        m_pImageView->setResultChanged(true);
        // Preset buttons are enabled only when the change was not an area change.
        if (box && !pp->m_bAreaChanged)
            enablePresetButtons(box);
        return;
    }

    // The thumbnail is left alone while a slider is dragged.
    if (!MP_UI_GetRealtimePreview() && box) {
        // A failed thumbnail render stops the run before the result is computed. In video mode no
        // thumbnail is rendered.
        if ((pp->m_bChanged || pp->m_bSourceChanged) && !video && !HDRPresetGroupBox::renderPreview(pp, series, box))
            return;
        if (pp->m_bChanged && !pp->m_bAreaChanged)
            enablePresetButtons(box);
    }

    if (pp->m_bChanged || pp->m_bSourceChanged) {
        m_RecordedCalls << QStringLiteral("runPostProcessing");
        bool computed;
        // Video frames are computed without a progress window; otherwise a progress window covers
        // the computation.
        if (video) {
            computed = computeResult(pp, series, working, false);
        } else {
            HDRProgressThread progress(1, getProgressDelay());
            announcePostProcessing();
            computed = computeResult(pp, series, working, false);
        }
        if (!computed)
            return;
        // In video mode the picture is redrawn only after more than 1000 frames, or after at least
        // 3000 as measured by MP_GetTimeSince, since the last redraw. With the last redraw at
        // frame 200, frame 1201 redraws, but frame 1200 redraws only if enough time has passed.
        if (!video || m_iVideoFrame - m_iVideoFrameAtLastRefresh > 1000 ||
            MP_GetTimeSince(m_dVideoTimeAtLastRefresh) >= 3000.0) {
            m_dVideoTimeAtLastRefresh = MP_GetTime();
            m_iVideoFrameAtLastRefresh = m_iVideoFrame;
            showResultPicture(m_pImageView, false);
        }
        // The histogram is taken from the result and sized to the histogram dock, or to zero
        // without one.
        if (!video)
            updateHistogramView(nullptr, true, m_pHistogramDock ? m_pHistogramDock->width() : 0,
                                m_pHistogramDock ? m_pHistogramDock->height() : 0, true);
    }
    // Compare dock, radar and geometry painter are refreshed even when nothing was recomputed, but
    // never for video.
    if (!video) {
        refreshCompareDock();
        if (HDRPostProcessingDockWidget *dock = postProcessingDock())
            dock->updateRadar(-1, -1);
        if (m_pGeometryPainter)
            m_pGeometryPainter->RefreshIfVisible();
    }
    // The area flag is cleared only on this path; every early return leaves it set.
    pp->m_bAreaChanged = false;
}

// Applies a stack chosen from a preset. With thumbnail true and an unchanged source, only the
// preset thumbnail is rendered. Otherwise the stack goes to the dock and is computed when it is
// not current or its source changed; on success it becomes current.
void HDRMainWindow::updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box, bool thumbnail)
{
    PostProcessingRunGuard guard(m_pPresetsDockWidget);
    CExposureSeries *series = m_pExposureSeries;
    if (pp && series) {
        // A thumbnail run takes the preview-size buffer, and a full run takes the current image.
        const SWorking taken = workingResult(series, thumbnail);
        bool failed = false;
        bool toDock = true;
        // For example, a thumbnail run with a changed source renders the thumbnail and then also
        // goes to the dock and computes. A full run with an unchanged source skips rendering.
        if (thumbnail || pp->m_bSourceChanged) {
            failed = !HDRPresetGroupBox::renderPreview(pp, series, box);
            toDock = !thumbnail || pp->m_bSourceChanged;
        }
        if (!failed && toDock) {
            if (HDRPostProcessingDockWidget *dock = postProcessingDock())
                dock->applyPostProcessing(pp);
            // A stack that is already current and whose source is unchanged is not computed again.
            if (pp != m_pCurrentPostProcessing || pp->m_bSourceChanged) {
                failed = !computeResult(pp, series, taken, thumbnail);
                if (!failed && m_pImageView) {
                    showResultPicture(m_pImageView, thumbnail);
                    updateHistogramView(nullptr, true, m_pHistogramDock ? m_pHistogramDock->width() : 0,
                                        m_pHistogramDock ? m_pHistogramDock->height() : 0, true);
                }
            }
            if (failed && m_pCurrentPostProcessing) {
                // The dock goes back to the stack that is still shown.
                if (HDRPostProcessingDockWidget *dock = postProcessingDock())
                    dock->applyPostProcessing(m_pCurrentPostProcessing);
            }
            // Only a successful run clears the other presets' calculated states, marks this box
            // and makes pp current.
            if (!failed) {
                if (m_pPresetsDockWidget)
                    m_pPresetsDockWidget->resetCalculatedStates();
                if (box)
                    box->m_bCalculated = true;
                m_pCurrentPostProcessing = pp;
            }
        }
        // On failure the refreshes are skipped, so compare dock and radar keep their last state.
        if (!failed) {
            refreshCompareDock();
            if (HDRPostProcessingDockWidget *dock = postProcessingDock())
                dock->updateRadar(-1, -1);
            // A preset run replaces the enlarged histogram by the result.
            if (!thumbnail && m_pImageView && m_pImageView->fitToScreenState()) {
                showResultPicture(m_pImageView, false);
            }
        }
        // The source flag is cleared whether the run succeeded or not.
        pp->m_bSourceChanged = false;
    }
    // Label highlights are reset even when there is no stack or series.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

// Runs a preset fully under a progress window. In non-real-time mode, the forced source flag makes
// the inner call render and compute even for the current stack.
void HDRMainWindow::updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box)
{
    PostProcessingRunGuard guard(m_pPresetsDockWidget);
    updateDockWidgets(3);
    if (m_pImageView)
        m_pImageView->setResultChanged(false);
    if (!pp)
        return;
    HDRProgressThread progress(1, getProgressDelay());
    announcePostProcessing();
    // A chosen preset is always computed, real-time mode or not.
    if (!COptions::instance()->m_bRealtimeMode)
        pp->m_bSourceChanged = true;
    updatePostProcessing(pp, box, false);
}

void HDRMainWindow::postProcessing()
{
    m_RecordedCalls << QStringLiteral("postProcessing");
    // Only a click that unchecks the action, meaning a click on the stage already active, is
    // undone. A direct call skips this check.
    if (sender() == postProcessingAct && postProcessingAct && !postProcessingAct->isChecked()) {
        // Clicking the active stage keeps it.
        updateDockWidgets(3);
        postProcessingAct->setChecked(true);
        return;
    }
    // Without a series the stage switch goes no further.
    if (!m_pExposureSeries)
        return;
    MP_UI_SetExposureEditMode(0);
    if (m_pImageView)
        m_pImageView->showLimitsButton();
    // In the HDR stage refreshClicked computes nothing; it only clears the view's result-changed
    // mark.
    if (!COptions::instance()->m_bRealtimeMode && isHDRStage())
        refreshClicked();
    HDRProgressThread progress(1, getProgressDelay());
    announcePostProcessing();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
    if (m_pImageView)
        m_pImageView->setResultChanged(false);
    // With an exif dock only the call is recorded; the dock itself is not touched here.
    if (m_pExifDock)
        m_RecordedCalls << QStringLiteral("exifSetExposure");
    updateDockWidgets(3);
    refreshCompareDock();
    if (HDRPostProcessingDockWidget *dock = postProcessingDock())
        dock->updateRadar(-1, -1);
}

// Stores the calc state, prepares the series and merges again only when that state changed.
// Real-time mode merges at once; otherwise the view is only marked as changed.
void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        prepareExposureSeries();
        if (m_pExposureSeries->HasCalcStateChanged(false)) {
            if (COptions::instance()->m_bRealtimeMode) {
                HDRProgressThread progress(1, getProgressDelay());
                // A failed merge leaves the view as it was. The negated flag keeps a selected
                // exposure's weightmap on screen, but a selected exposure shown as an image gives
                // way to the merged series.
                if (m_pExposureSeries->CalcHDR(false, true))
                    updateSeriesView(!m_bSelectedExposureShowsImage, true, true);
            } else if (m_pImageView) {
                m_pImageView->setResultChanged(true);
            }
        }
    }
    updateDockWidgets(2);
}

// Unlike operatorUpdated, this skips the change check and passes true as CalcHDR's first argument.
void HDRMainWindow::operatorUpdatedForced()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        prepareExposureSeries();
        if (COptions::instance()->m_bRealtimeMode) {
            HDRProgressThread progress(1, getProgressDelay());
            if (m_pExposureSeries->CalcHDR(true, true))
                updateSeriesView(!m_bSelectedExposureShowsImage, true, true);
        } else if (m_pImageView) {
            m_pImageView->setResultChanged(true);
        }
    }
    updateDockWidgets(2);
}

// Creates the series when there is none and always hands it the merge operator. It returns false
// only when no series existed, RAW development mode is 1, the window exists, its checkbox is
// checked and Continue was not confirmed. The series is created even then.
bool HDRMainWindow::prepareExposureSeries()
{
    bool goOn = true;
    if (!m_pExposureSeries) {
        // In RAW development mode with "Fenster immer anzeigen" the load waits for Continue.
        const HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow;
        if (MP_UI_GetRawDevelopmentMode() == 1 && raw && raw->m_pShowAgainCheckBox->isChecked())
            goOn = raw->m_bConfirmed;
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries();
    }
    giveSeriesTheMergeOperator();
    return goOn;
}

void HDRMainWindow::giveSeriesTheMergeOperator()
{
    if (!m_pHDROperatorDock || !m_pExposureSeries)
        return;
    // The buffer holds kMergeParamRows rows of kMergeParamValues floats and is freed when this
    // method returns.
    auto params = std::make_unique<float[][kMergeParamValues]>(kMergeParamRows);
    m_pHDROperatorDock->getOperatorParameters(params.get());
    m_pExposureSeries->SetMergeOperator(m_pHDROperatorDock->currentOperatorKernel(), params.get());
}

void HDRMainWindow::recalculateHDR(bool refreshView, bool fullSizeOnly)
{
    if (!m_pExposureSeries)
        return;
    bool merged;
    // During video processing the merge runs without a progress window.
    if (MP_UI_GetVideoProcessing() != 0) {
        merged = m_pExposureSeries->CalcHDR(true, fullSizeOnly);
    } else {
        HDRProgressThread progress(1, getProgressDelay());
        merged = m_pExposureSeries->CalcHDR(true, fullSizeOnly);
    }
    // A merge that ran out of memory leaves the view as it was.
    if (merged && refreshView) {
        updateSeriesView(false, true, false);
        updateDockWidgets(1);
    }
}

// There are three display cases. Without preferSelected or without a selection, the merged series
// is shown and the selection cleared. A selected exposure in image mode shows only its picture.
// Otherwise it shows its weightmap and its own histogram. With showPicture false, no picture or
// histogram changes.
void HDRMainWindow::updateSeriesView(bool preferSelected, bool showPicture, bool updateOnly)
{
    CExposureSeries *series = m_pExposureSeries;
    const auto enable = [](QAction *action, bool on) {
        if (action)
            action->setEnabled(on);
    };
    if (series && series->GetExposureCount() > 0) {
        const int labelWidth = m_pHistogramDock ? m_pHistogramDock->width() : 0;
        const int labelHeight = m_pHistogramDock ? m_pHistogramDock->height() : 0;
        if (!preferSelected || !m_pSelectedExposure) {
            if (showPicture) {
                if (m_pImageView)
                    m_pImageView->showPixmap(series->GetPixmap(-1, -1));
                updateHistogramView(series, false, labelWidth, labelHeight, true);
            }
            m_pSelectedExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        } else if (m_bSelectedExposureShowsImage) {
            if (showPicture && m_pImageView)
                m_pImageView->showPixmap(m_pSelectedExposure->GetPixmap(-1, -1));
        } else if (showPicture) {
            if (m_pImageView)
                m_pImageView->showPixmap(m_pSelectedExposure->GetWeightmapPixmap(-1, -1));
            updateHistogramView(m_pSelectedExposure, false, labelWidth, labelHeight, true);
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->setExposureSeries(series, updateOnly);
        // With exposures the result actions are enabled. Saving video needs a loaded video, and
        // one send action is always disabled.
        for (QAction *action : {saveResultImageAct, printResultImageAct, clipboardResultImageAct, postProcessingAct,
                                showExifAct, showHistogramAct, showHistogramMenuAct, showFullscreenAct})
            enable(action, true);
        enable(saveResultVideoAct, m_bVideoIsLoaded);
        enable(sendResultImageToKestrovaAct, false);
        enable(sendResultImageToAct, true);
        return;
    }
    // With no series or no exposures, the view is cleared, the dock is emptied and the result
    // actions are disabled.
    if (m_pImageView)
        m_pImageView->clear();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->setExposureSeries(nullptr, updateOnly);
        m_pExposureSeriesDock->resetLabelHighlights();
    }
    for (QAction *action : {saveResultImageAct, sendResultImageToAct, saveResultVideoAct, sendResultImageToKestrovaAct,
                            printResultImageAct, clipboardResultImageAct, postProcessingAct, showExifAct,
                            showHistogramAct})
        enable(action, false);
    // The toolbar's histogram action gets its theme icon back.
    if (showHistogramAct)
        showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
    enable(showHistogramMenuAct, false);
    enable(showFullscreenAct, false);
}

void HDRMainWindow::fitPreviewIfPending()
{
    // A pending fit survives batch mode and a missing view, because the flag is cleared only after
    // fitting.
    if (MP_UI_GetBatchMode() == 0 && m_bFitPending && m_pImageView) {
        m_pImageView->fitToScreen();
        m_bFitPending = false;
    }
}

void HDRMainWindow::previewModeToggled(bool checked)
{
    PostProcessingRunGuard guard(m_pPresetsDockWidget);
    // The option is stored even when there is no series to recompute.
    COptions::instance()->m_bPreviewMode = checked;
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetExposureCount() < 1)
        return;
    // The post stage here needs a current stack and a hidden exposure dock.
    const bool postStage = m_pCurrentPostProcessing && !isHDRStage();
    bool computed;
    {
        // Two progress steps are announced when the stack must run after the merge, and one
        // otherwise.
        HDRProgressThread progress(postStage ? 2 : 1, getProgressDelay());
        series->HasCalcStateChanged(true);
        computed = series->CalcHDR(false, true);
        if (computed && postStage) {
            announcePostProcessing();
            computed = computeResult(m_pCurrentPostProcessing, series, workingResult(series), false);
            if (computed) {
                refreshCompareDock();
                if (HDRPostProcessingDockWidget *dock = postProcessingDock())
                    dock->updateRadar(-1, -1);
            }
        }
    }
    // A failed merge or stack leaves the view, histogram and range label as they were.
    if (!computed)
        return;
    if (postStage) {
        showResultPicture(m_pImageView, false);
        updateHistogramView(nullptr, true, m_pHistogramDock ? m_pHistogramDock->width() : 0,
                            m_pHistogramDock ? m_pHistogramDock->height() : 0, true);
    } else {
        updateSeriesView(true, true, true);
    }
    if (m_pImageView) {
        m_pImageView->setResultChanged(false);
        // After the switch the view goes to actual size.
        m_pImageView->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->updateDynamicRangeLabel();
}

void HDRMainWindow::realTimeModeToggled(bool checked)
{
    COptions::instance()->m_bRealtimeMode = checked;
    // Turning real-time mode on computes at once; turning it off only clears the changed mark.
    if (checked)
        refreshClicked();
    else if (m_pImageView)
        m_pImageView->setResultChanged(false);
}

void HDRMainWindow::refreshClicked()
{
    // In the HDR stage nothing is computed. Outside it, real-time mode is forced on around the run
    // so updateCurrentPostProcessing computes, then the option is restored: with the option off,
    // it is true during the call and false again afterwards.
    if (!isHDRStage()) {
        COptions *options = COptions::instance();
        const bool realtime = options->m_bRealtimeMode;
        options->m_bRealtimeMode = true;
        CPostProcessing *pp = m_pCurrentPostProcessing;
        if (pp)
            pp->m_bSourceChanged = true;
        updateCurrentPostProcessing();
        options->m_bRealtimeMode = realtime;
        // The source flag is cleared so later runs are not forced by it.
        if (pp)
            pp->m_bSourceChanged = false;
    }
    if (m_pImageView)
        m_pImageView->setResultChanged(false);
}

void HDRMainWindow::resetGfxCalcSettings()
{
    m_RecordedCalls << QStringLiteral("resetGfxCalcSettings");
    // Nothing is reset unless the user confirms.
    if (!confirmReset(tr("Berechnungseinstellungen zurücksetzen"),
                      tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    addUsageEvent(QStringLiteral("0504_ResetCalcSettings"));
    const bool postStage = postProcessingAct && postProcessingAct->isChecked();
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    if (m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->resetToDefaults();
    // In the post stage only the RAW defaults are reset and previews restarted; the merge is not
    // recomputed.
    if (postStage) {
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->updatePreviews();
        return;
    }
    if (m_pExposureSeries) {
        m_pExposureSeries->HasCalcStateChanged(true);
        if (m_pExposureSeries->CalcHDR(false, true))
            updateSeriesView(true, true, false);
    }
}

void HDRMainWindow::applyRawModuleData(const SRawModuleData &data)
{
    if (!m_pExposureSeries)
        return;
    {
        // The progress window has no delay and is destroyed with this scope, before
        // geometryClicked runs. Step 22 reports 0 before the adjustment and 1 after it.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(22, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::reportProgress(22, 0.0f);
        // RAWAdjust gets a local copy of the data, not the caller's object.
        const SRawModuleData copy = data;
        m_pExposureSeries->RAWAdjust(copy);
        HDRProgressThread::reportProgress(22, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::denoiseVideoFrame(uint16_t *buffer, int width, int height, bool mirror, bool flip, int level)
{
    if (!buffer || width < 1 || height < 1)
        return;
    // A level of 0 or below skips the denoiser. Levels above 4 use the row for 4, so level 7 takes
    // row index 3.
    if (level > 0) {
        const int row = std::min(level, 4) - 1;
        auto params = std::make_unique<MP_Params>();
        // The parameter block is zeroed, so every entry not set below stays 0.
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        params->kernel_exponent = MP_UI_GetKernelExponent();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        // Without a series, the frame's own size counts as the full size.
        const int fullWidth = m_pExposureSeries ? m_pExposureSeries->m_iWidth : width;
        const int fullHeight = m_pExposureSeries ? m_pExposureSeries->m_iHeight : height;
        params->previewscalingfactor = MP_UI_CalcPreviewScaling(fullWidth, fullHeight, width, height);
        for (int k = 0; k < 3; ++k)
            params->p[k][0] = kVideoDenoiseRows[row][k];
        params->p[3][0] = 0.0f;
        params->p[4][0] = 0.5f;
        params->p[5][0] = 0.0f;
        params->p[6][0] = 0.0f;
        // Six pairs are filled into p[7]: (0, 1), (0.2, 1), (0.4, 1), (0.6, 1), (0.8, 1) and (1.0,
        // 1).
        for (int i = 0; i < 6; ++i) {
            params->p[7][2 * i] = 0.2f * float(i);
            params->p[7][2 * i + 1] = 1.0f;
        }
        params->p[8][0] = 0.0f;
        params->p[8][1] = 100.0f;
        // The kernel reads and writes the same buffer, so the frame is denoised in place.
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelMaskDeNoiseArtifactsLumHD", width, height, buffer,
                                                    buffer, 6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    }
    // Flipping runs before mirroring, and both happen at any level.
    if (flip)
        MP_MT_FlipRGB16Vertical(buffer, width, height);
    if (mirror)
        MP_MT_MirrorRGB16Horizontal(buffer, width, height);
}

void HDRMainWindow::reExposeVideoFrame(int width, int height, uint16_t *buffer)
{
    const CExposure *master = masterExposure();
    // The kernel is skipped when the master's exposure value lies within 0.001 of 0.5, the value
    // given as p[0][0]. A null buffer, an empty size or a missing master also skip it.
    if (!buffer || width < 1 || height < 1 || !master || std::fabs(master->m_fExposureValue - 0.5f) <= 0.001f)
        return;
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = 0.5f;
    params->p[1][0] = master->m_fExposureValue;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, buffer, buffer, 6, 6,
                                                params.get(), -1, 0.0f, 0.0f, true, true);
}

void HDRMainWindow::loadVideoFrameIntoMaster(const QString &path, bool mirror, bool flip, int level)
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    // Only a series that is both the global current one and this window's own is updated.
    if (!series || series != m_pExposureSeries)
        return;
    const bool presetsShown = m_pPresetsDockWidget && m_pPresetsDockWidget->isVisibleTo(this);
    // Preset preview creation is stopped while the frame is loaded and restarted at the end.
    if (presetsShown)
        m_pPresetsDockWidget->stopPreviewCreation();
    CExposure *master = masterExposure();
    // The master must have an image buffer for the frame to be loaded into.
    if (!master || !master->m_pImage)
        return;
    // A frame that cannot be read leaves the master (and the view) as they were.
    if (loadImageToBuffer(path, series->m_iWidth, series->m_iHeight, master->m_pImage, nullptr, nullptr, false) != 0)
        return;
    // The frame is denoised and flipped first, then re-exposed, and only then are preview buffers
    // and synthetic exposures rebuilt before merging.
    denoiseVideoFrame(master->m_pImage, series->m_iWidth, series->m_iHeight, mirror, flip, level);
    reExposeVideoFrame(series->m_iWidth, series->m_iHeight, master->m_pImage);
    series->UpdatePreviewBuffers();
    series->UpdateSyntheticExposures();
    const bool hdrStage = isHDRStage();
    // The merge refreshes the view only in the HDR stage. Elsewhere the post-processing dock or a
    // direct redraw shows the frame.
    recalculateHDR(hdrStage, false);
    if (!hdrStage) {
        HDRPostProcessingDockWidget *dock = postProcessingDock();
        if (dock && dock->currentPostProcessing())
            dock->requestUpdate(true, true);
        else
            redrawCurrentResult();  // no stack would draw the frame
    }
    if (presetsShown)
        m_pPresetsDockWidget->updatePreviews();
}
