// The stencil painter reached from the post-processing dock's stencil button through the main
// window: it opens on the post-processed picture, and a new project clears its corrections.
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "tools/CStencilPainter.h"
#include "tools/stencil/StencilLabel.h"

#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>

TEST(StencilPainterOpening, TheDocksButtonRunsTheWindowOnTheResultAndANewProjectClearsIt)
{
    constexpr int kW = 64, kH = 48;
    // COptions is a shared singleton, so both modes are saved here and restored at the end of the
    // test; realtime mode is switched on for its duration.
    const bool realtime = COptions::instance()->m_bRealtimeMode;
    const bool previewMode = COptions::instance()->m_bPreviewMode;
    COptions::instance()->m_bRealtimeMode = true;
    auto window = std::make_unique<HDRMainWindow>(QString(), QString());
    auto *series = new CExposureSeries();
    series->m_iWidth = series->m_iPreviewWidth = kW;
    series->m_iHeight = series->m_iPreviewHeight = kH;
    ASSERT_TRUE(series->Allocate());
    // Fills the full and preview buffers with the same varied 16-bit pattern, (i * 97) masked to
    // 0xFFFF.
    for (int i = 0; i < kW * kH * 3; ++i)
        series->m_pImage[i] = series->m_pPreviewImage[i] = uint16_t((i * 97) & 0xFFFF);
    window->m_pExposureSeries = series;
    window->updateDockWidgets(4);
    HDRPostProcessingDockWidget *dock = window->postProcessingDock();
    CPostProcessing stack;
    dock->applyPostProcessing(&stack);
    window->m_pCurrentPostProcessing = &stack;

    CStencilPainter *painter = window->m_pStencilPainter;
    ASSERT_NE(painter, nullptr);
    QSize given;
    bool opened = false;
    // Ignores any other dialog. It records whether the painter is visible and the size of the
    // picture it was given, adds one stencil record and presses Finish.
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (&dialog != painter)
            return;
        opened = painter->isVisible();
        given = painter->Picture().size;
        SStencilRecord d;
        d.bAutoSource = false;
        d.dTargetX = 0.3;
        painter->View()->Stencil(0)->SetRecord(d);
        painter->FinishButton()->click();
    });
    // The painter logs the return value of Show() to stdout, so the output is captured to check
    // that it returned 1.
    testing::internal::CaptureStdout();
    dock->m_pStencilOpenButton->click();
    const std::string out = testing::internal::GetCapturedStdout();
    GUI::SetModalHandler(nullptr);

    EXPECT_TRUE(opened);
    int w = 0, h = 0;
    ASSERT_NE(window->getPostProcessedImage(&w, &h), nullptr);
    EXPECT_EQ(given, QSize(w, h));
    EXPECT_NE(out.find("CStencilPainter::Show() -> Return value: 1"), std::string::npos);
    // Closing the painter releases its buffers but keeps the single stencil.
    EXPECT_FALSE(painter->HasBuffers());
    EXPECT_EQ(painter->View()->StencilCount(), 1);  // the corrections outlive the window

    // The post-processing stack is a local, so the window's pointer to it is cleared before the
    // project is reset; the unsaved-changes flag is cleared too, and resetProject must then
    // succeed and remove the stencil.
    window->m_pCurrentPostProcessing = nullptr;
    MP_UI_SetUnsavedChanges(0);
    EXPECT_TRUE(window->resetProject());
    EXPECT_EQ(painter->View()->StencilCount(), 0);

    // The window is destroyed before the shared result buffers are freed and the options restored.
    window.reset();
    CPostProcessing::FreeResultBuffers();
    COptions::instance()->m_bRealtimeMode = realtime;
    COptions::instance()->m_bPreviewMode = previewMode;
}
