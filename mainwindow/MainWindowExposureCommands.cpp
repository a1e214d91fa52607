// What the exposure dock does to single exposures: switching, deleting, showing and weighting.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExifDockwidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "mainwindow/HDRImagePreview.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

// Stores the calc state before changing m_bActive. In realtime mode the merge runs at once, and
// the view refreshes only when CalcHDR returns true. Otherwise the view is only marked as having a
// changed result. The docks are updated even when the arguments are null.
void HDRMainWindow::activateExposure(CExposure *exposure, bool active)
{
    if (exposure && m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        exposure->m_bActive = active;
        if (COptions::instance()->m_bRealtimeMode) {
            // The progress object lives for this block only, so it covers just the merge.
            HDRProgressThread progress(1, getProgressDelay());
            if (m_pExposureSeries->CalcHDR(false, true))
                updateSeriesView(false, true, false);
        } else if (m_pImageView) {
            m_pImageView->setResultChanged(true);
        }
    }
    updateDockWidgets(1);
}

// The selection is dropped first, so m_pSelectedExposure cannot point at the deleted exposure. The
// progress block closes before the view refresh. The result is then marked unchanged, because the
// series has merged again.
void HDRMainWindow::deleteExposure(CExposure *exposure)
{
    if (exposure && m_pExposureSeries) {
        if (m_pSelectedExposure == exposure)
            m_pSelectedExposure = nullptr;
        {
            HDRProgressThread progress(1, getProgressDelay());
            // The series merges again itself.
            m_pExposureSeries->DeleteExposure(exposure, true, false);
        }
        updateSeriesView(false, true, false);
        if (m_pImageView)
            m_pImageView->setResultChanged(false);
    }
    updateDockWidgets(1);
}

// A second request for the same exposure in the same mode returns to the result image. Otherwise
// it shows the colour picture or the weight map, redraws the histogram at the label's size, and
// remembers both the exposure and the mode for the next comparison.
void HDRMainWindow::showSelectedExposure(CExposure *exposure, bool colour)
{
    if (exposure) {
        if (m_pSelectedExposure == exposure && m_bSelectedExposureShowsImage == colour) {
            showResultImage();
        } else {
            const QPixmap pixmap = colour ? exposure->GetPixmap(-1, -1) : exposure->GetWeightmapPixmap(-1, -1);
            if (m_pImageView && !pixmap.isNull())
                m_pImageView->showPixmap(pixmap);
            if (m_pHistogramDock) {
                const QSize label = m_pHistogramDock->m_pHistogramLabel->size();
                updateHistogramView(exposure, false, label.width(), label.height(), true);
            }
            m_pSelectedExposure = exposure;
            m_bSelectedExposureShowsImage = colour;
            if (m_pExifDock)
                m_pExifDock->setExposure(exposure);
        }
    }
    updateDockWidgets(1);
}

void HDRMainWindow::displayExposureColour(CExposure *exposure) { showSelectedExposure(exposure, true); }

void HDRMainWindow::displayExposureWeightmap(CExposure *exposure) { showSelectedExposure(exposure, false); }

// Recalculates only when HasCalcStateChanged(false) reports that the new weight changed the stored
// calc state. Realtime mode merges at once; otherwise the view is marked stale.
void HDRMainWindow::globalWeightChanged(CExposure *exposure, float weight)
{
    if (exposure && m_pExposureSeries) {
        // A weight set by hand no longer follows the chosen weighting preset; -1 marks the
        // preset's own first assignment.
        if (exposure->m_fGlobalWeight != -1.0f && m_pWeightPresetComboBox) {
            // Blocks signals so setting index 0 does not run the combo box's own change handling.
            const QSignalBlocker quiet(m_pWeightPresetComboBox);
            m_pWeightPresetComboBox->setCurrentIndex(0);
        }
        m_pExposureSeries->StoreCalcState();
        exposure->m_fGlobalWeight = weight;
        if (m_pExposureSeries->HasCalcStateChanged(false)) {
            if (COptions::instance()->m_bRealtimeMode) {
                HDRProgressThread progress(1, getProgressDelay());
                if (m_pExposureSeries->CalcHDR(false, true))
                    updateSeriesView(true, true, true);
            } else if (m_pImageView) {
                m_pImageView->setResultChanged(true);
            }
        }
    }
    updateDockWidgets(1);
}

void HDRMainWindow::weightSliderUpdated() { showResultImage(); }
