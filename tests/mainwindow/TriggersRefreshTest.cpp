// When the main window runs the merge and the post-processing stack again, and what it refreshes:
// real-time mode, preset runs, the stage action, nesting, out of memory, the video throttle and
// the video frame operators (seen through recording drivers in the dispatcher).
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/PostProcessingRunGuard.h"
#include "platform/Platform.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "gui/HDRExposureLabel.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tests/common/AnswerScript.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// A window in the post-processing stage with a 64 x 48 series (preview and full size alike), its
// master exposure and a current stack.
class TriggersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = *COptionsSnapshot();
        window = std::make_unique<HDRMainWindow>(QString(), QString());
        series = new CExposureSeries();
        series->m_iWidth = series->m_iPreviewWidth = kW;
        series->m_iHeight = series->m_iPreviewHeight = kH;
        ASSERT_TRUE(series->Allocate());
        for (int i = 0; i < kW * kH * 3; ++i)
            series->m_pImage[i] = series->m_pPreviewImage[i] = uint16_t((i * 97) & 0xFFFF);
        window->m_pExposureSeries = series;
        window->postProcessingDock()->applyPostProcessing(&stack);
        window->m_pCurrentPostProcessing = &stack;
        window->updateDockWidgets(4);
        ASSERT_FALSE(window->isHDRStage());
        window->m_RecordedCalls.clear();
        stack.m_bChanged = stack.m_bSourceChanged = stack.m_bAreaChanged = false;
    }
    void TearDown() override
    {
        window->m_pCurrentPostProcessing = nullptr;
        window->m_pExposureSeries = nullptr;
        window.reset();
        delete series;
        CPostProcessing::SetResultAllocator(nullptr);
        CPostProcessing::FreeResultBuffers();
        MP_UI_SetVideoProcessing(0);
        COptions::instance()->m_bPreviewMode = options.previewMode;
        COptions::instance()->m_bRealtimeMode = options.realtime;
    }
    int runs() const { return int(window->m_RecordedCalls.count(QStringLiteral("runPostProcessing"))); }
    QPixmap shown() const { return g_pPreviewLabel ? g_pPreviewLabel->pixmap() : QPixmap(); }

    struct SOptions {
        bool previewMode, realtime;
    } options{};
    static SOptions *COptionsSnapshot()
    {
        static SOptions s;
        s = {COptions::instance()->m_bPreviewMode, COptions::instance()->m_bRealtimeMode};
        return &s;
    }

    std::unique_ptr<HDRMainWindow> window;
    CExposureSeries *series = nullptr;
    CPostProcessing stack;
};

// Real-time mode off only marks the document changed; the refresh control and switching real-time
// mode on compute once each. The by-dock mark survives the unrefreshed change and is cleared by
// each computed one.
TEST_F(TriggersTest, RealTimeOffMarksChangedAndRefreshComputesOnce)
{
    COptions::instance()->m_bRealtimeMode = false;
    window->m_strProjectPath = QStringLiteral("/Bilder/Projekt.tavrel");
    const int changes = window->m_iChangeCounter;
    window->saveProjectAct->setEnabled(false);
    stack.m_bChanged = stack.m_bAreaChanged = true;
    window->updateCurrentPostProcessing();
    EXPECT_EQ(runs(), 0);
    EXPECT_TRUE(shown().isNull());
    EXPECT_EQ(window->m_iChangeCounter, changes + 1);
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_TRUE(window->windowTitle().contains(QLatin1Char('*'))) << window->windowTitle().toStdString();
    EXPECT_TRUE(stack.m_bAreaChanged);

    window->refreshClicked();
    EXPECT_EQ(runs(), 1);
    EXPECT_FALSE(shown().isNull());
    EXPECT_EQ(shown().size(), QSize(kW, kH));
    EXPECT_FALSE(COptions::instance()->m_bRealtimeMode);
    EXPECT_FALSE(stack.m_bSourceChanged);
    EXPECT_FALSE(stack.m_bAreaChanged);

    // Nothing changed since: switching real-time mode on still computes at once.
    window->realTimeModeToggled(true);
    EXPECT_EQ(runs(), 2);
    EXPECT_TRUE(COptions::instance()->m_bRealtimeMode);
    EXPECT_FALSE(stack.m_bSourceChanged);
}

// With real-time mode off the preset's reload button is enabled for a change of its own operators,
// not for one that came from a fixed effect area.
TEST_F(TriggersTest, RealTimeOffEnablesReloadOnlyForOwnChanges)
{
    COptions::instance()->m_bRealtimeMode = false;
    HDRPresetGroupBox &box = *window->m_pPresetsDockWidget->m_vecPresetGroupBoxes.front();
    box.setHighlighted(true);
    const struct {
        bool area, enabled;
    } cases[] = {{true, false}, {false, true}};
    for (const auto &c : cases) {
        box.m_pResetButton->setEnabled(false);
        stack.m_bChanged = true;
        stack.m_bAreaChanged = c.area;
        window->updateCurrentPostProcessing();
        EXPECT_EQ(box.m_pResetButton->isEnabled(), c.enabled) << c.area;
    }
    box.setHighlighted(false);
    box.setResetEnabled(false);
}

// A preset chosen while real-time mode is off is computed, becomes the current stack and shows.
TEST_F(TriggersTest, ChosenPresetIsComputedWithRealTimeOff)
{
    COptions::instance()->m_bRealtimeMode = false;
    CPostProcessing chosen;
    HDRPresetGroupBox box;
    window->updatePostProcessing(&chosen, &box);
    EXPECT_EQ(window->m_pCurrentPostProcessing, &chosen);
    EXPECT_EQ(window->postProcessingDock()->currentPostProcessing(), &chosen);
    EXPECT_FALSE(chosen.m_bSourceChanged);
    EXPECT_TRUE(box.m_bCalculated);
    EXPECT_EQ(shown().size(), QSize(kW, kH));
    EXPECT_FALSE(box.m_pPreviewLabel->pixmap().isNull());
    EXPECT_TRUE(window->m_RecordedCalls.contains(QStringLiteral("updateDockWidgets:3")));
    EXPECT_EQ(g_iPostProcessingRuns, 0);
}

// Clicking the checked stage action keeps it checked and brings the presets dock.
TEST_F(TriggersTest, ClickingTheActiveStageKeepsIt)
{
    window->postProcessingAct->setEnabled(true);
    window->updateDockWidgets(1);
    window->postProcessingAct->setChecked(true);
    window->m_RecordedCalls.clear();
    window->postProcessingAct->trigger();
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_TRUE(window->m_pPresetsDockWidget->isVisibleTo(window.get()));
    EXPECT_FALSE(window->isHDRStage());
    EXPECT_EQ(window->m_RecordedCalls, QStringList({QStringLiteral("postProcessing"), QStringLiteral("updateDockWidgets:3")}));
}

// Entering the post-processing stage from the HDR stage applies the selected preset again.
TEST_F(TriggersTest, EnteringThePostProcessingStage)
{
    window->updateDockWidgets(1);
    window->m_pPresetsDockWidget->m_RecordedCalls.clear();
    window->postProcessing();
    EXPECT_FALSE(window->isHDRStage());
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_TRUE(window->m_pPresetsDockWidget->m_RecordedCalls.contains(QStringLiteral("updatePreviews")));
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 0);
}

// Entering the stage applies the first shown system preset; a click on another preset's picture
// applies that one and changes the shown result.
TEST_F(TriggersTest, APresetPictureClickAppliesThatPreset)
{
    HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
    ASSERT_GE(presets->m_vecPresetGroupBoxes.size(), 2u);
    window->updateDockWidgets(1);
    window->postProcessing();
    HDRPresetGroupBox *first = presets->currentPresetGroupBox();
    ASSERT_EQ(first, presets->m_vecPresetGroupBoxes.front());
    EXPECT_EQ(window->m_pCurrentPostProcessing, first->m_pPostProcessing);
    EXPECT_TRUE(first->m_bCalculated);
    EXPECT_FALSE(first->m_pPreviewLabel->pixmap().isNull());
    const QImage before = shown().toImage();

    HDRPresetGroupBox *other = presets->m_vecPresetGroupBoxes.back();
    QTest::mouseClick(other->m_pPreviewLabel, Qt::LeftButton);
    EXPECT_EQ(window->m_pCurrentPostProcessing, other->m_pPostProcessing);
    EXPECT_TRUE(other->m_bCalculated);
    EXPECT_FALSE(first->m_bCalculated);
    EXPECT_EQ(presets->currentPresetGroupBox(), other);
    EXPECT_NE(shown().toImage(), before);
    EXPECT_EQ(g_iPostProcessingRuns, 0);
    presets->stopPreviewCreation();
    other->setHighlighted(false);
    other->m_bCalculated = false;
}

// A run inside a running one keeps the thumbnails paused; they restart once, after the outer one.
TEST_F(TriggersTest, NestedRunRestartsThumbnailsAfterTheOuterOne)
{
    QTimer &timer = window->m_pPresetsDockWidget->m_timerPreview;
    timer.start(1000);
    {
        PostProcessingRunGuard outer(window->m_pPresetsDockWidget);
        stack.m_bChanged = true;
        window->updateCurrentPostProcessing();
        EXPECT_EQ(runs(), 1);
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(g_iPostProcessingRuns, 1);
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    timer.stop();
}

// One slider change in the post-processing dock runs the stack exactly once.
TEST_F(TriggersTest, OneChangeGivesOneRun)
{
    window->postProcessingDock()->requestUpdate(true, false);
    EXPECT_EQ(runs(), 1);
    EXPECT_FALSE(stack.m_bChanged);
    window->postProcessingDock()->requestUpdate(true, true);
    EXPECT_EQ(runs(), 2);
    EXPECT_FALSE(stack.m_bAreaChanged);
}

// The selected preset's thumbnail follows a change, except while a slider is being dragged; the
// main result is computed either way.
TEST_F(TriggersTest, ThumbnailFollowsUnlessDragging)
{
    const struct {
        int dragging;
        bool thumbnail;
    } cases[] = {{0, true}, {1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dragging);
        HDRPresetGroupBox &box = *window->m_pPresetsDockWidget->m_vecPresetGroupBoxes.front();
        box.clearPreview();
        box.setResetEnabled(false);
        box.setHighlighted(true);
        MP_UI_SetRealtimePreview(c.dragging);
        window->m_RecordedCalls.clear();
        window->postProcessingDock()->requestUpdate(true, false);
        MP_UI_SetRealtimePreview(0);
        box.setHighlighted(false);
        EXPECT_EQ(runs(), 1);
        EXPECT_EQ(!box.m_pPreviewLabel->pixmap().isNull(), c.thumbnail);
        EXPECT_EQ(box.m_pResetButton->isEnabled(), c.thumbnail);
        box.setResetEnabled(false);
        EXPECT_EQ(shown().size(), QSize(kW, kH));
    }
}

// A result buffer that cannot be had: the box, no new picture, the document and stack kept.
TEST_F(TriggersTest, FailedPreparationKeepsDocumentAndPicture)
{
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    ASSERT_EQ(runs(), 1);
    const qint64 before = shown().cacheKey();

    CPostProcessing::FreeResultBuffers();
    CPostProcessing::SetResultAllocator([](std::size_t) -> void * { return nullptr; });
    window->m_RecordedCalls.clear();
    {
        AnswerScript answers({QStringLiteral("accept")});
        stack.m_bChanged = true;
        window->updateCurrentPostProcessing();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(shown().cacheKey(), before);
    EXPECT_EQ(window->m_pExposureSeries, series);
    EXPECT_EQ(window->m_pCurrentPostProcessing, &stack);
    EXPECT_FALSE(window->m_RecordedCalls.join(QLatin1Char(',')).contains(QStringLiteral("updateHistogramView")));
    EXPECT_EQ(g_iPostProcessingRuns, 0);

    // A chosen preset fails the same way and does not become the current stack.
    CPostProcessing chosen;
    HDRPresetGroupBox box;
    {
        AnswerScript answers({QStringLiteral("accept"), QStringLiteral("accept")});
        window->updatePostProcessing(&chosen, &box);
    }
    EXPECT_EQ(window->m_pCurrentPostProcessing, &stack);
    EXPECT_EQ(window->postProcessingDock()->currentPostProcessing(), &stack);
    EXPECT_FALSE(box.m_bCalculated);
    EXPECT_EQ(shown().cacheKey(), before);
}

// During a video job of 5,000 frames the view is repainted on the first frame, then after more
// than 1000 frames or 3 s of engine time, and nothing else is refreshed.
TEST_F(TriggersTest, VideoJobRepaintsByFramesOrTime)
{
    struct {
        double msPerFrame;
        std::vector<int> repaints;
    } cases[] = {
        // 1 ms a frame: 1001 frames come before 3 s.
        {1.0, {0, 1001, 2002, 3003, 4004}},
        // 600 ms a frame: exactly 3 s after 5 frames.
        {600.0, {}},
    };
    for (int f = 0; f < 5000; f += 5)
        cases[1].repaints.push_back(f);
    MP_UI_SetVideoProcessing(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.msPerFrame);
        window->m_iVideoFrame = 0;
        window->m_iVideoFrameAtLastRefresh = -99999999;
        window->m_dVideoTimeAtLastRefresh = MP_GetTime();
        window->m_RecordedCalls.clear();
        std::vector<int> repaints;
        for (int frame = 0; frame < 5000; ++frame) {
            // The engine clock advances by the frame's time: the last refresh lies that much further back.
            window->m_dVideoTimeAtLastRefresh -= c.msPerFrame * Platform::ClockFrequency() / 1000.0;
            stack.m_bChanged = true;
            const int last = window->m_iVideoFrameAtLastRefresh;
            window->updateCurrentPostProcessing();
            if (window->m_iVideoFrameAtLastRefresh != last)
                repaints.push_back(frame);
            ++window->m_iVideoFrame;
        }
        EXPECT_EQ(repaints, c.repaints);
        EXPECT_EQ(runs(), 5000);
        const QString calls = window->m_RecordedCalls.join(QLatin1Char(','));
        for (const char *none : {"updateHistogramView", "refreshCompareDock", "updateDockWidgets"})
            EXPECT_FALSE(calls.contains(QLatin1String(none))) << none;
    }
}

// ---- Video frame operators through recording drivers ----

struct SCall {
    std::string key;
    std::unique_ptr<MP_Params> params;
    int width, height;
    uint16_t firstSource;
};
std::vector<SCall> g_Calls;

template <int I>
int recorder(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p);

constexpr const char *kVideoKeys[] = {"MP_calcPixelMaskDeNoiseArtifactsLumHD", "MP_calcPixelReExposePicture"};

template <int I>
int recorder(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    g_Calls.push_back({kVideoKeys[I], std::make_unique<MP_Params>(*p), w, h, src[1]});
    if (src != dst)
        std::memcpy(dst, src, size_t(w) * h * 6);
    return 0;
}

class VideoFrameTest : public TriggersTest {
protected:
    void SetUp() override
    {
        TriggersTest::SetUp();
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        g_Calls.clear();
        const MP_KernelDriver drivers[] = {&recorder<0>, &recorder<1>};
        for (int i = 0; i < 2; ++i) {
            MP_KernelDispatchEntry *e = MP_FindKernelDispatchEntry(kVideoKeys[i]);
            ASSERT_NE(e, nullptr);
            saved.push_back(*e);
            e->driver = drivers[i];
            e->driverWithLead = nullptr;
        }
        frame.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    frame[size_t((y * kW + x) * 3 + c)] = uint16_t(y * 1000 + x * 10 + c);
    }
    void TearDown() override
    {
        for (size_t i = 0; i < saved.size(); ++i)
            *MP_FindKernelDispatchEntry(kVideoKeys[i]) = saved[i];
        OpenCLManager::deleteInstance();
        TriggersTest::TearDown();
    }
    uint16_t at(int x, int y, int c) const { return frame[size_t((y * kW + x) * 3 + c)]; }
    static uint16_t original(int x, int y, int c) { return uint16_t(y * 1000 + x * 10 + c); }

    std::vector<MP_KernelDispatchEntry> saved;
    std::vector<uint16_t> frame;
};

// Level 0 only flips and mirrors; levels above 4 use the rows of level 4.
TEST_F(VideoFrameTest, DenoiseRowsByLevel)
{
    window->denoiseVideoFrame(frame.data(), kW, kH, true, true, 0);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(at(0, 0, 1), original(kW - 1, kH - 1, 1));
    EXPECT_EQ(at(5, 2, 2), original(kW - 6, kH - 3, 2));

    const struct {
        int level;
        float p0, p1, p2;
    } cases[] = {{1, 0.15f, 0.001f, 0.8f}, {2, 0.25f, 0.112f, 0.85f}, {3, 0.35f, 0.223f, 0.9f},
                 {4, 0.45f, 0.334f, 0.95f}, {9, 0.45f, 0.334f, 0.95f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        g_Calls.clear();
        window->denoiseVideoFrame(frame.data(), kW, kH, false, false, c.level);
        ASSERT_EQ(g_Calls.size(), 1u);
        const MP_Params &p = *g_Calls[0].params;
        EXPECT_EQ(g_Calls[0].key, kVideoKeys[0]);
        EXPECT_EQ(g_Calls[0].width, kW);
        EXPECT_FLOAT_EQ(p.p[0][0], c.p0);
        EXPECT_FLOAT_EQ(p.p[1][0], c.p1);
        EXPECT_FLOAT_EQ(p.p[2][0], c.p2);
        EXPECT_EQ(p.p[3][0], 0.0f);
        EXPECT_FLOAT_EQ(p.p[4][0], 0.5f);
        EXPECT_EQ(p.p[5][0], 0.0f);
        EXPECT_EQ(p.p[6][0], 0.0f);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(p.p[7][2 * i], 0.2f * float(i)) << i;
            EXPECT_FLOAT_EQ(p.p[7][2 * i + 1], 1.0f) << i;
        }
        EXPECT_EQ(p.p[8][0], 0.0f);
        EXPECT_FLOAT_EQ(p.p[8][1], 100.0f);
        EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    }
}

// The denoiser sees the frame as decoded; flipping and mirroring come after it.
TEST_F(VideoFrameTest, DenoiseBeforeFlipAndMirror)
{
    window->denoiseVideoFrame(frame.data(), kW, kH, false, true, 2);
    ASSERT_EQ(g_Calls.size(), 1u);
    EXPECT_EQ(g_Calls[0].firstSource, original(0, 0, 1));
    EXPECT_EQ(at(3, 0, 0), original(3, kH - 1, 0));
    window->denoiseVideoFrame(frame.data(), kW, kH, true, false, 0);
    EXPECT_EQ(at(3, 0, 0), original(kW - 4, kH - 1, 0));
}

// The master's value decides: at 0.5005 nothing runs, at 0.6 the picture is re-exposed in place.
TEST_F(VideoFrameTest, ReExposeOnlyWhenTheMasterMoved)
{
    // Without a master exposure nothing runs.
    window->reExposeVideoFrame(kW, kH, frame.data());
    EXPECT_TRUE(g_Calls.empty());

    auto *master = new CExposure();
    master->m_bMaster = true;
    series->m_Exposures.push_back(master);
    const struct {
        float value;
        bool runs;
    } cases[] = {{0.5005f, false}, {0.4995f, false}, {0.5f, false}, {0.6f, true}, {0.498f, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        g_Calls.clear();
        master->m_fExposureValue = c.value;
        window->reExposeVideoFrame(kW, kH, frame.data());
        ASSERT_EQ(g_Calls.size(), c.runs ? 1u : 0u);
        if (c.runs) {
            EXPECT_EQ(g_Calls[0].key, kVideoKeys[1]);
            EXPECT_EQ(g_Calls[0].height, kH);
            EXPECT_FLOAT_EQ(g_Calls[0].params->p[0][0], 0.5f);
            EXPECT_FLOAT_EQ(g_Calls[0].params->p[1][0], c.value);
        }
    }
    g_Calls.clear();
    window->reExposeVideoFrame(0, kH, frame.data());
    window->reExposeVideoFrame(kW, kH, nullptr);
    EXPECT_TRUE(g_Calls.empty());
}

// A video frame goes into the master exposure and, in the post-processing stage, runs the stack
// once; a frame that cannot be read changes nothing.
TEST_F(TriggersTest, VideoFrameIntoTheMaster)
{
    auto *master = new CExposure();
    master->m_bMaster = true;
    master->m_iWidth = master->m_iPreviewWidth = kW;
    master->m_iHeight = master->m_iPreviewHeight = kH;
    ASSERT_TRUE(master->Allocate());
    series->m_Exposures.push_back(master);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bild grün 0001.png"));
    QImage picture(kW, kH, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(path));

    window->loadVideoFrameIntoMaster(path, false, false, 0);
    EXPECT_GT(master->m_pImage[0], 2000);
    EXPECT_EQ(master->m_pImage[0] * 3, master->m_pImage[2]);
    EXPECT_EQ(runs(), 1);

    master->m_pImage[0] = 7;
    window->loadVideoFrameIntoMaster(folder.filePath(QStringLiteral("fehlt.png")), false, false, 0);
    EXPECT_EQ(master->m_pImage[0], 7);
    EXPECT_EQ(runs(), 1);
}

// ---- Merge triggers ----

// Resetting the calculation settings without a document computes nothing.
TEST(TriggersNoDocument, ResetCalcSettingsComputesNothing)
{
    HDRMainWindow window{QString(), QString()};
    QCheckBox *safety = window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox;
    ASSERT_NE(safety, nullptr);
    HDRRAWDevelopmentWindow *raw = window.m_pRAWDevelopmentWindow;
    raw->m_pColorspaceComboBox->setCurrentIndex(0);
    raw->m_pDeGhostGroupBox->setChecked(true);
    // Asked and refused: nothing is reset.
    safety->setChecked(true);
    {
        AnswerScript answers({QStringLiteral("Nein")});
        window.resetGfxCalcSettings();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(raw->m_pColorspaceComboBox->currentIndex(), 0);
    safety->setChecked(false);
    window.m_RecordedCalls.clear();
    window.resetGfxCalcSettings();
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
    // The RAW development settings are back at their defaults, in the window, the file and the dock.
    EXPECT_EQ(raw->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_FALSE(raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(window.m_pHDROperatorDock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(QSettings(window.getUserFolder() + QStringLiteral("rawdev.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("m_pColorspaceComboBox"))
                  .toInt(),
              1);
    EXPECT_FALSE(window.m_RecordedCalls.join(QLatin1Char(',')).contains(QStringLiteral("updateHistogramView")));
    // The other triggers return without a series too.
    window.recalculateHDR(true, false);
    window.operatorUpdatedForced();
    window.updateCurrentPostProcessing();
    EXPECT_EQ(window.m_pExposureSeries, nullptr);
}

// In RAW development mode with "Fenster immer anzeigen" a new series waits for Continue.
TEST(TriggersNoDocument, PrepareExposureSeriesWaitsForTheRAWWindow)
{
    HDRMainWindow window{QString(), QString()};
    HDRRAWDevelopmentWindow *raw = window.m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    struct {
        int mode;
        bool showAgain, confirmed, goOn;
    } cases[] = {{1, true, false, false}, {1, true, true, true}, {1, false, false, true}, {0, true, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.showAgain * 10 + c.confirmed);
        MP_UI_SetRawDevelopmentMode(c.mode);
        raw->m_pShowAgainCheckBox->setChecked(c.showAgain);
        raw->m_bConfirmed = c.confirmed;
        EXPECT_EQ(window.prepareExposureSeries(), c.goOn);
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        // An existing series always goes on.
        raw->m_bConfirmed = false;
        EXPECT_TRUE(window.prepareExposureSeries());
        delete window.m_pExposureSeries;
        window.m_pExposureSeries = nullptr;
    }
    // Continue on the shown window is what lets the load go on.
    MP_UI_SetRawDevelopmentMode(1);
    raw->m_pShowAgainCheckBox->setChecked(true);
    raw->show();
    EXPECT_FALSE(window.prepareExposureSeries());
    delete window.m_pExposureSeries;
    window.m_pExposureSeries = nullptr;
    raw->m_pConfirmButton->click();
    EXPECT_TRUE(window.prepareExposureSeries());
    delete window.m_pExposureSeries;
    window.m_pExposureSeries = nullptr;
    MP_UI_SetRawDevelopmentMode(0);
    // Closing saved the options; the next windows start from the defaults again.
    QFile::remove(window.getUserFolder() + QStringLiteral("rawdev.ini"));
}

// The series is made once: an existing one is kept and still takes the operator dock's choice.
TEST(TriggersNoDocument, PrepareExposureSeriesMakesOneSeries)
{
    HDRMainWindow window{QString(), QString()};
    ASSERT_EQ(window.m_pExposureSeries, nullptr);
    EXPECT_TRUE(window.prepareExposureSeries());
    CExposureSeries *first = window.m_pExposureSeries;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_pCurrentExposureSeries, first);
    HDROperatorDockWidget *dock = window.m_pHDROperatorDock;
    const bool blocked = dock->blockSignals(true);
    dock->m_pOperatorList->setCurrentRow(dock->m_pOperatorList->currentRow() == 0 ? 1 : 0);
    dock->blockSignals(blocked);
    const QString kernel = dock->currentOperatorKernel();
    ASSERT_FALSE(kernel.isEmpty());
    EXPECT_TRUE(window.prepareExposureSeries());
    EXPECT_EQ(window.m_pExposureSeries, first);
    EXPECT_EQ(first->GetCalcStateName(), kernel);
    window.m_pExposureSeries = nullptr;
    delete first;
}

} // namespace
