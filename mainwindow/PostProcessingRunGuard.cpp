/*
 * Counts nested post-processing runs in the shared g_iPostProcessingRuns. A guard made while the
 * count is zero stops the presets dock's preview timer, and the destructor that brings the count
 * back to zero starts it again at 20 ms. The file also gives the main window's progress delay: 0
 * for series above the preview megapixel setting, else 500.
 */
#include "mainwindow/PostProcessingRunGuard.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"

int g_iPostProcessingRuns = 0;

PostProcessingRunGuard::PostProcessingRunGuard(HDRPresetsDockWidget *presetsDock) : m_pPresetsDock(presetsDock)
{
    if (g_iPostProcessingRuns == 0 && m_pPresetsDock)
        m_pPresetsDock->m_timerPreview.stop();
    ++g_iPostProcessingRuns;
}

PostProcessingRunGuard::~PostProcessingRunGuard()
{
    // A count already at zero is left alone, so it never goes negative.
    if (g_iPostProcessingRuns <= 0)
        return;
    --g_iPostProcessingRuns;
    if (g_iPostProcessingRuns == 0 && m_pPresetsDock)
        m_pPresetsDock->m_timerPreview.start(20);
}

int HDRMainWindow::getProgressDelay() const
{
    if (!m_pExposureSeries)
        return 0;
    const float megapixels =
        float(m_pExposureSeries->CurrentWidth()) * float(m_pExposureSeries->CurrentHeight()) / 1000000.0f;
    return megapixels > MP_UI_GetPreviewMegapixels() ? 0 : 500;
}
