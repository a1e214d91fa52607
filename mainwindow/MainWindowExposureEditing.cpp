// Synthetic exposures, the editing stages, the view's recomputations and the crop window.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/CCropWindow.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

namespace {
// Progress step number used by the crop action below.
constexpr int kStepCrop = 24;

} // namespace

// Compares the exposure count before and after SetSyntheticExposure to learn whether an exposure
// was added or removed. updateSeriesView receives true as its first argument only when the count
// stayed the same.
void HDRMainWindow::syntheticExposure(CExposure *exposure)
{
    if (m_pExposureSeries) {
        const int countBefore = m_pExposureSeries->GetExposureCount();
        // A synthetic exposure with a file becomes real again and is processed like a new load.
        const bool reload = exposure && exposure->m_bSynthetic && !exposure->GetFileName().isEmpty();
        // A reload runs the import's automatic steps: the load's steps without the reading pass.
        const int steps = reload ? loadProgressStepCount() - 1 : 1;
        // A reload shows its progress at once, with no delay.
        const int delay = reload ? 0 : getProgressDelay();
        {
            HDRProgressThread progress(steps, delay);
            m_pExposureSeries->SetSyntheticExposure(exposure, -1.0f, true, true);
            if (reload) {
                m_pExposureSeries->RunAutomaticSteps(exposure);
                m_pExposureSeries->CalcHDR(false, true);
            }
        }
        const bool countChanged = m_pExposureSeries->GetExposureCount() != countBefore;
        updateSeriesView(!countChanged, true, false);
        // Outside realtime mode, only a change in the count marks the shown result as stale.
        if (!COptions::instance()->m_bRealtimeMode && countChanged && m_pImageView)
            m_pImageView->setResultChanged(true);
    }
    updateDockWidgets(1);
}

// An unchanged value does nothing but update the docks. A synthetic exposure is rebuilt from the
// master. A real one is re-exposed, and if it is the master, every synthetic exposure is rebuilt
// from it. In realtime mode the series merges inside the progress block; the view updates when
// realtime is off or the merge succeeded.
void HDRMainWindow::synExposureValueChanged(CExposure *exposure, float value)
{
    if (exposure && m_pExposureSeries && exposure->m_fExposureValue != value) {
        const bool realtime = COptions::instance()->m_bRealtimeMode;
        m_pExposureSeries->StoreCalcState();
        bool merged = false;
        {
            HDRProgressThread progress(1, getProgressDelay());
            if (exposure->m_bSynthetic) {
                exposure->CreateSynthetic(masterExposure(), value);
            } else {
                exposure->ReExpose(value);
                // The synthetic exposures are made from the master.
                if (exposure->m_bMaster)
                    m_pExposureSeries->UpdateSyntheticExposures();
            }
            if (realtime)
                merged = m_pExposureSeries->CalcHDR(false, true);
        }
        if (!realtime || merged)
            updateSeriesView(true, true, true);
        if (m_pSelectedExposure)
            updateHistogram();
        if (!realtime && m_pImageView)
            m_pImageView->setResultChanged(true);
    }
    updateDockWidgets(1);
}

// Sets edit mode 1 and hides the limits button before the series view refresh. It shows the result
// image outside the HDR stage, then clears the current post-processing before the docks and the
// compare dock update.
void HDRMainWindow::editExposureLatitude()
{
    MP_UI_SetExposureEditMode(1);
    if (m_pImageView)
        m_pImageView->hideLimitsButton();
    updateSeriesView(false, true, false);
    if (!isHDRStage())
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(1);
    refreshCompareDock();
}

void HDRMainWindow::editWeightMaps()
{
    MP_UI_SetExposureEditMode(1);
    if (m_pImageView)
        m_pImageView->hideLimitsButton();
    updateSeriesView(false, true, false);
    refreshCompareDock();
}

void HDRMainWindow::editWeightMaps(bool) { editWeightMaps(); }

// Calls HasCalcStateChanged(true) before merging, as geometryClicked does. It uses half the usual
// progress delay.
void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries)
        return;
    HDRProgressThread progress(1, getProgressDelay() / 2);
    m_pExposureSeries->HasCalcStateChanged(true);
    m_pExposureSeries->CalcHDR(false, true);
    // The second argument is true in the HDR stage or when fullscreen is checked.
    updateSeriesView(true, isHDRStage() || (showFullscreenAct && showFullscreenAct->isChecked()), true);
}

// m_bSourceChanged is true only while updateCurrentPostProcessing runs, and is reset afterwards so
// later updates do not treat the source as new. The previews then update, and the result is marked
// as current.
void HDRMainWindow::recalculatePostProcessingStage()
{
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->m_bSourceChanged = true;
    updateCurrentPostProcessing();
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->m_bSourceChanged = false;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
    if (m_pImageView)
        m_pImageView->setResultChanged(false);
}

// The HDR stage is handled by updateSeriesView alone. Other stages also recalculate the
// post-processing result.
void HDRMainWindow::showLimitsClicked()
{
    m_RecordedCalls << QStringLiteral("showLimitsClicked");
    if (!m_pExposureSeries)
        return;
    const bool hdrStage = isHDRStage();
    updateSeriesView(true, hdrStage, false);
    if (!hdrStage)
        recalculatePostProcessingStage();
}

void HDRMainWindow::geometryClicked()
{
    m_RecordedCalls << QStringLiteral("geometryClicked");
    if (!m_pExposureSeries)
        return;
    // The crop settings no longer fit the changed pictures.
    if (m_pCropWindow)
        m_pCropWindow->Reset(true, false);
    {
        HDRProgressThread progress(1, getProgressDelay());
        m_pExposureSeries->HasCalcStateChanged(true);
        // Merges with the arguments (true, false), unlike the (false, true) used elsewhere in
        // these files.
        m_pExposureSeries->CalcHDR(true, false);
    }
    const bool hdrStage = isHDRStage();
    updateSeriesView(true, hdrStage, true);
    if (!hdrStage)
        recalculatePostProcessingStage();
}

// In post-processing, preview creation stops before the crop window opens and resumes on cancel.
// An accepted crop reports progress at 0, 0.01 and 1 around the cropping. geometryClicked then
// resets the crop window and merges the cropped series again.
void HDRMainWindow::OnImageCrop()
{
    // The host owns the picture's size in filter mode.
    if (isFilterPluginMode()) {
        showFilterModeMessage(0);
        return;
    }
    addUsageValue(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    addUsageEvent(QStringLiteral("0404_CropSourceImages"));
    const bool postStage = postProcessingAct && postProcessingAct->isChecked();
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    if (!m_pCropWindow)
        return;
    SCropResult result = m_pCropWindow->Show(eCROPMODE_EXPOSURE_SERIES);
    if (result.bCancelled) {
        if (postStage && m_pPresetsDockWidget)
            m_pPresetsDockWidget->updatePreviews();
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kStepCrop, false);
        HDRProgressThread::setProgressTitle(tr("Bilddaten werden zugeschnitten"));
        HDRProgressThread::reportProgress(kStepCrop, 0.0f);
        HDRProgressThread::reportProgress(kStepCrop, 0.01f);
        CropExposureSeriesFromCropData(&result.sCropData);
        HDRProgressThread::reportProgress(kStepCrop, 1.0f);
    }
    geometryClicked();
}
