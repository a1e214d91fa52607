// Mirroring, flipping, rotating and cropping every exposure of the open series.
#include "mainwindow/HDRMainWindow.h"

#include "document/AlignWithRawSettings.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/SCropData.h"

#include <QtGui/QAction>

#include <algorithm>
#include <cstdio>

namespace {
// Minimum width and height in pixels of a crop rectangle; a smaller span is reported as -9 by
// CalcCropRectCoordsFromCropData and then widened by widenToMinimum.
constexpr int kMinCropSize = 120;
constexpr int kStepGeometryCrop = 24;
// Progress step ids passed to announceStep and reportProgress; Mirror and Flip share kStepMirror,
// and both rotations share kStepRotate.
constexpr int kStepRotate = 25;
constexpr int kStepMirror = 26;

// Moves both ends outwards one pixel per pass until the span reaches the minimum; a picture
// smaller than the minimum ends at its full size instead of widening for ever.
void widenToMinimum(qint32 &low, qint32 &high, qint32 size)
{
    // Worked example: low 10, high 100, size 1000 grows on both sides until low reaches 0 at
    // 0..110, then only high moves and the loop stops at 0..120; with size 80 it stops at 0..80
    // because neither end can move.
    while (high - low < kMinCropSize && (low > 0 || high < size)) {
        high = std::min(size, high + 1);
        low = std::max<qint32>(0, low - 1);
    }
}
} // namespace

// Shared path for mirror, flip and both rotations, which differ only in step, title, statistic
// counter, usage event and the series member function called through the pointer.
void HDRMainWindow::runSeriesGeometry(int step, const char *title, const QString &counter, const QString &eventId,
                                      int (CExposureSeries::*operation)())
{
    const bool postStage = postProcessingAct && postProcessingAct->isChecked();
    // No thumbnail may be computed on a series that is being transformed.
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    {
        // The progress object lives only inside these braces, so it is gone before geometryClicked
        // runs.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(step, false);
        // The title is only marked with QT_TR_NOOP at the call sites, so the translation happens
        // here.
        HDRProgressThread::setProgressTitle(tr(title));
        HDRProgressThread::reportProgress(step, 0.01f);
        if (m_pHDRStatistic)
            m_pHDRStatistic->addValue(counter, 1);
        addUsageEvent(eventId);
        // With no series or an empty one, the counters and usage event are still recorded, but no
        // transformation runs.
        if (g_pCurrentExposureSeries && g_pCurrentExposureSeries->GetExposureCount() > 0)
            (g_pCurrentExposureSeries->*operation)();
        HDRProgressThread::reportProgress(step, 1.0f);
    }
    // Runs even when the series was empty and nothing was transformed.
    geometryClicked();
}

void HDRMainWindow::Mirror()
{
    runSeriesGeometry(kStepMirror, QT_TR_NOOP("Bilddaten werden gespiegelt"), QStringLiteral("m_iHMirrorClicked"),
                      QStringLiteral("0412_Mirror"), &CExposureSeries::Mirror);
}

void HDRMainWindow::Flip()
{
    runSeriesGeometry(kStepMirror, QT_TR_NOOP("Bilddaten werden gespiegelt"), QStringLiteral("m_iVMirrorClicked"),
                      QStringLiteral("0413_Flip"), &CExposureSeries::Flip);
}

void HDRMainWindow::RotateLeft()
{
    // The host owns the picture's size in filter mode.
    if (isFilterPluginMode()) {
        showFilterModeMessage(0);
        return;
    }
    runSeriesGeometry(kStepRotate, QT_TR_NOOP("Bilddaten werden gedreht"), QStringLiteral("m_iRotateLeftClicked"),
                      QStringLiteral("0415_RotateLeft"), &CExposureSeries::RotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (isFilterPluginMode()) {
        showFilterModeMessage(0);
        return;
    }
    runSeriesGeometry(kStepRotate, QT_TR_NOOP("Bilddaten werden gedreht"), QStringLiteral("m_iRotateRightClicked"),
                      QStringLiteral("0414_RotateRight"), &CExposureSeries::RotateRight);
}

// Returns -2 when crop data or the series is missing, leaving the default 0..120 rectangle in the
// outputs; -9 when the computed rectangle is below the minimum on either axis; otherwise 0. Each
// output pointer may be null.
int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData *cropData, qint32 *leftOut, qint32 *rightOut,
                                                  qint32 *topOut, qint32 *bottomOut)
{
    qint32 left = 0, right = kMinCropSize, top = 0, bottom = kMinCropSize;
    int result = -2;
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (cropData && series) {
        // Negative series sizes count as 0, so clamping and widening never work against a negative
        // bound.
        const qint32 w = std::max<qint32>(series->m_iWidth, 0), h = std::max<qint32>(series->m_iHeight, 0);
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        CalcCropRectFromCropData(cropData, w, h, &x1, &x2, &y1, &y2, nullptr, nullptr);
        left = std::max<qint32>(0, x1);
        right = std::min<qint32>(w, x2);
        top = std::max<qint32>(0, y1);
        bottom = std::min<qint32>(h, y2);
        // Decided before widening, so -9 is still returned for a rectangle that the next two calls
        // enlarge: x1 100, x2 150 on width 1000 gives a span of 50, hence -9, and is widened to
        // 65..185.
        result = (right - left < kMinCropSize || bottom - top < kMinCropSize) ? -9 : 0;
        widenToMinimum(left, right, w);
        widenToMinimum(top, bottom, h);
    }
    if (leftOut)
        *leftOut = left;
    if (rightOut)
        *rightOut = right;
    if (topOut)
        *topOut = top;
    if (bottomOut)
        *bottomOut = bottom;
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData *cropData)
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!cropData || !series)
        return;
    qint32 left = 0, right = 0, top = 0, bottom = 0;
    const int result = CalcCropRectCoordsFromCropData(cropData, &left, &right, &top, &bottom);
    // Printed before the result is checked, so a missing series still prints the default
    // rectangle.
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", int(left), int(top), int(right), int(bottom));
    std::fflush(stdout);
    if (result == -2)
        return;
    // On -9 the user is only warned; the crop then proceeds with the widened rectangle.
    if (result == -9) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"), QString(),
                          tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840
                              ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                              : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecModal(box);
    }
    // A nonzero result from Resize stops here, so the synthetic exposures are updated and the
    // preview button hidden only after a successful crop.
    if (series->Resize(left, top, right, bottom, true) != 0)
        return;
    series->UpdateSyntheticExposures();
    if (m_pImageView)
        m_pImageView->hidePreviewModeButton();
}

// The counter name is looked up by the enum's integer value, so Scroll, Rotate, Zoom, Detail and
// Mikro must map to 0 to 4 in the order of kCounters.
void HDRMainWindow::alignSeriesBy(EAlignMethod method)
{
    static const char *const kCounters[] = {"m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked",
                                            "m_iAlignDetailClicked", "m_iAlignMikroDetailClicked"};
    const int index = int(method);
    // Recorded before the emptiness check, whereas the usage value below is added only when a
    // series with exposures exists.
    m_RecordedCalls << QLatin1String(kCounters[index]);
    // This path works on m_pExposureSeries, while the mirror, flip and rotate actions use
    // g_pCurrentExposureSeries.
    if (!m_pExposureSeries || m_pExposureSeries->GetExposureCount() == 0)
        return;
    const bool postStage = postProcessingAct && postProcessingAct->isChecked();
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
    addUsageValue(QLatin1String(kCounters[index]), 1);
    {
        HDRProgressThread progress(1, 0);
        // Exactly one of the five flags is true, chosen by method.
        AlignWithRawSettings(*m_pExposureSeries, method == EAlignMethod::Scroll, method == EAlignMethod::Rotate,
                             method == EAlignMethod::Zoom, method == EAlignMethod::Detail,
                             method == EAlignMethod::Mikro, nullptr);
        m_pExposureSeries->UpdateSyntheticExposures();
    }
    geometryClicked();
}

void HDRMainWindow::alignScrollClicked() { alignSeriesBy(EAlignMethod::Scroll); }
void HDRMainWindow::alignRotateClicked() { alignSeriesBy(EAlignMethod::Rotate); }
void HDRMainWindow::alignZoomClicked() { alignSeriesBy(EAlignMethod::Zoom); }
void HDRMainWindow::alignDetailClicked() { alignSeriesBy(EAlignMethod::Detail); }
void HDRMainWindow::alignMikroClicked() { alignSeriesBy(EAlignMethod::Mikro); }
