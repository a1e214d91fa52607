#include "document/ExposureSeries.h"
#include "gui/ShellServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/PostProcessingRunGuard.h"
#include "presets/HDRPresetsDockWidget.h"

#include <gtest/gtest.h>
#include <stdexcept>

// The delay follows the working size against the one-megapixel budget.
TEST(ProcessingTriggers, ProgressDelayFollowsTheWorkingSize)
{
    HDRMainWindow window{QString(), QString()};
    EXPECT_EQ(window.getProgressDelay(), 0);
    CExposureSeries series;
    window.m_pExposureSeries = &series;
    const bool preview = COptions::instance()->m_bPreviewMode;
    const struct {
        bool previewMode;
        int width, height, delay;
    } cases[] = {
        {true, 1000, 1000, 500}, {true, 1001, 1000, 0}, {false, 1000, 1000, 500}, {false, 1001, 1000, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        COptions::instance()->m_bPreviewMode = c.previewMode;
        // The other size pair is far over the budget: only the working one may count.
        series.m_iPreviewWidth = c.previewMode ? c.width : 5000;
        series.m_iPreviewHeight = c.previewMode ? c.height : 5000;
        series.m_iWidth = c.previewMode ? 5000 : c.width;
        series.m_iHeight = c.previewMode ? 5000 : c.height;
        EXPECT_EQ(window.getProgressDelay(), c.delay);
    }
    COptions::instance()->m_bPreviewMode = preview;
    window.m_pExposureSeries = nullptr;
}

// Nested runs pause the thumbnails once and restart them once, after the outermost run, also
// when an exception leaves it.
TEST(ProcessingTriggers, RunGuardPausesThumbnailsAcrossNestedRuns)
{
    HDRPresetsDockWidget dock;
    dock.m_timerPreview.start(1000);
    ASSERT_EQ(g_iPostProcessingRuns, 0);
    {
        PostProcessingRunGuard outer(&dock);
        EXPECT_FALSE(dock.m_timerPreview.isActive());
        dock.m_timerPreview.setInterval(1000);
        {
            PostProcessingRunGuard inner(&dock);
            EXPECT_EQ(g_iPostProcessingRuns, 2);
        }
        EXPECT_EQ(g_iPostProcessingRuns, 1);
        EXPECT_FALSE(dock.m_timerPreview.isActive());
    }
    EXPECT_EQ(g_iPostProcessingRuns, 0);
    EXPECT_TRUE(dock.m_timerPreview.isActive());
    EXPECT_EQ(dock.m_timerPreview.interval(), 20);

    dock.m_timerPreview.stop();
    try {
        PostProcessingRunGuard guard(&dock);
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(g_iPostProcessingRuns, 0);
    EXPECT_TRUE(dock.m_timerPreview.isActive());
    dock.m_timerPreview.stop();
}
