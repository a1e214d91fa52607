// The per-frame worker of a video save, called with synthetic frames: how a frame reaches the master
// exposure, the frame ring, the split view, the artefact reduction and the output frame.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "platform/Platform.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "tests/mainwindow/SharedWindowTest.h"
#include "video/CVideoDockWidget.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class VideoWorkerTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        previewMode = COptions::instance()->m_bPreviewMode;
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetVideoProcessing(1);
        window->m_iVideoFrame = 0;
        window->m_iVideoFrameAtLastRefresh = -99999999;
        window->m_dVideoTimeAtLastRefresh = MP_GetTime();
        HDRMainWindow::s_iVideoRingLength = 1;
        HDRMainWindow::s_iVideoRingIndex = 0;
        window->m_pVideoDock->m_DstDesc.Reset();
        setHDRStage(true);
    }
    void TearDown() override
    {
        HDRMainWindow::freeVideoRing();
        HDRMainWindow::s_iVideoRingLength = 1;
        HDRPostProcessingDockWidget *pp = window->postProcessingDock();
        pp->m_pVideoRingFilterComboBox = nullptr;
        pp->m_pVideoSplitButton1 = nullptr;
        window->m_pExposureSeries = nullptr;
        series.reset();
        MP_UI_SetVideoProcessing(0);
        Platform::SetClockOverride(nullptr);
        COptions::instance()->m_bPreviewMode = previewMode;
    }
    void setHDRStage(bool hdr) { window->m_pExposureSeriesDock->setVisible(hdr); }

    // A series of w x h whose master is black.
    void makeSeries(int w, int h)
    {
        series = std::make_unique<CExposureSeries>();
        auto *master = new CExposure;
        for (IExposure *e : {static_cast<IExposure *>(series.get()), static_cast<IExposure *>(master)}) {
            e->m_iWidth = e->m_iPreviewWidth = w;
            e->m_iHeight = e->m_iPreviewHeight = h;
            ASSERT_TRUE(e->Allocate());
        }
        master->m_bMaster = true;
        series->m_Exposures.push_back(master);
        window->m_pExposureSeries = series.get();
    }
    uint16_t *master() const
    {
        int w, h;
        return window->getMasterImage(&w, &h);
    }
    uint16_t *result() const
    {
        int w, h;
        return window->getHDRImage(&w, &h);
    }
    static std::vector<uint8_t> frame(int w, int h, int (*value)(int x, int y, int c))
    {
        std::vector<uint8_t> f(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    f[(size_t(y) * w + x) * 3 + c] = uint8_t(value(x, y, c));
        return f;
    }

    std::unique_ptr<CExposureSeries> series;
    bool previewMode = false;
};

// A working size one above the modulo multiple gives the top-left rectangle of the result as it is.
TEST_F(VideoWorkerTest, OutputCutToTheModuloWithoutResampling)
{
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    constexpr int W = 1921, H = 1081;
    makeSeries(W, H);
    const auto in = frame(W, H, [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) & 0xFF; });
    std::vector<uint8_t> out(size_t(1920) * 1080 * 3, 0);
    window->processVideoFramePixels(in.data(), W, H, out.data(), 1920, 1080);
    const uint16_t *r = result();
    ASSERT_NE(r, nullptr);
    size_t mismatches = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x)
            for (int c = 0; c < 3; ++c)
                mismatches += out[(size_t(y) * 1920 + x) * 3 + c] != uint8_t(r[(size_t(y) * W + x) * 3 + c] >> 8);
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(window->m_iVideoFrame, 1);
}

// A portrait frame with the landscape frame's pixel count is scaled into the master, never copied
// with the wrong row length; an output of other proportions is scaled from the result.
TEST_F(VideoWorkerTest, SizesComparedPerSide)
{
    constexpr int W = 1920, H = 1080;
    makeSeries(W, H);
    // Brightness grows with the column of the portrait frame.
    const auto in = frame(H, W, [](int x, int, int) { return x * 255 / 1079; });
    window->processVideoFramePixels(in.data(), H, W, nullptr, 0, 0);
    const uint16_t *m = master();
    ASSERT_NE(m, nullptr);
    // Row 0 of the master rises steadily across its whole width; a copy would start over at 1080.
    for (int x = 1; x < W; ++x)
        ASSERT_GE(m[size_t(x) * 3], m[size_t(x - 1) * 3]) << x;
    EXPECT_GE(m[size_t(W - 1) * 3] >> 8, 250);
    EXPECT_NEAR(m[size_t(W / 2) * 3] >> 8, 127, 3);

    std::vector<uint8_t> out(size_t(H) * W * 3, 0);
    window->processVideoFramePixels(nullptr, 0, 0, out.data(), H, W);
    const uint16_t *r = result();
    // Scaled: the last output column shows the result's last column, the last row its last row.
    EXPECT_NEAR(out[(size_t(W - 1) * H + (H - 1)) * 3], r[(size_t(H - 1) * W + W - 1) * 3] >> 8, 3);
    EXPECT_NEAR(out[size_t(H - 1) * 3], r[size_t(W - 1) * 3] >> 8, 3);
}

// Ring length 5 with the mean: slots written 0, 1, 2, 3, 4, 0; the master is the mean of the frames
// stored so far (1 to 4 for frames 0 to 3, then 5).
TEST_F(VideoWorkerTest, RingOfFiveFrames)
{
    constexpr int W = 16, H = 8;
    makeSeries(W, H);
    HDRPostProcessingDockWidget *pp = window->postProcessingDock();
    QComboBox filter;
    filter.addItems({"mean", "minimum"});
    pp->m_pVideoRingFilterComboBox = &filter;
    HDRMainWindow::s_iVideoRingLength = 5;

    const int values[6] = {10, 20, 40, 80, 160, 200};
    const int expectedSlots[6] = {0, 1, 2, 3, 4, 0};
    const double expectedMean[6] = {10, 15, 70 / 3.0, 37.5, 62, 100};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        std::vector<uint8_t> in(size_t(W) * H * 3, uint8_t(values[k]));
        const int slot = HDRMainWindow::s_iVideoRingIndex;
        EXPECT_EQ(slot, expectedSlots[k]);
        window->processVideoFramePixels(in.data(), W, H, nullptr, 0, 0);
        ASSERT_NE(HDRMainWindow::s_pVideoRing[slot], nullptr);
        // The slot keeps the frame as it came, before the filter.
        EXPECT_EQ(HDRMainWindow::s_pVideoRing[slot][5], values[k] * 257);
        EXPECT_NEAR(master()[5], expectedMean[k] * 257, 2.0);
    }
    EXPECT_EQ(HDRMainWindow::s_pVideoRing[5], nullptr);
    HDRMainWindow::freeVideoRing();
    for (uint16_t *slot : HDRMainWindow::s_pVideoRing)
        ASSERT_EQ(slot, nullptr);
}

// Without the memory to spare, a slot stays empty and the frame passes unfiltered.
TEST_F(VideoWorkerTest, RingSlotOnlyWhileMemoryAllows)
{
    constexpr int W = 16, H = 8;
    makeSeries(W, H);
    HDRMainWindow::s_iVideoRingLength = 3;
    Platform::SetMemoryOverride([] {
        Platform::MemoryStatus s;
        s.ok = true;
        s.totalBytes = 8ull << 30;
        s.availableBytes = (1ull << 30) + 16 * 8 * 6; // exactly the reserve plus one slot: not enough
        return s;
    });
    std::vector<uint8_t> in(size_t(W) * H * 3, 33);
    window->processVideoFramePixels(in.data(), W, H, nullptr, 0, 0);
    Platform::SetMemoryOverride(nullptr);
    EXPECT_EQ(HDRMainWindow::s_pVideoRing[0], nullptr);
    EXPECT_EQ(HDRMainWindow::s_iVideoRingIndex, 1);
    EXPECT_EQ(master()[0], 33 * 257);
}

// Ring length 1 with split mode 1: the left half of the output is the frame before the stack, the
// seam is marked; without a split mode the seam is not.
TEST_F(VideoWorkerTest, SplitViewShowsTheUnprocessedFrameOnTheLeft)
{
    constexpr int W = 32, H = 8;
    makeSeries(W, H);
    QPushButton split;
    split.setCheckable(true);
    window->postProcessingDock()->m_pVideoSplitButton1 = &split;
    const auto in = frame(W, H, [](int x, int y, int c) { return 20 + x * 3 + y + c; });
    std::vector<uint16_t> unmarkedMaster;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        split.setChecked(on);
        std::vector<uint8_t> out(size_t(W) * H * 3, 0);
        window->processVideoFramePixels(in.data(), W, H, out.data(), W, H);
        const uint16_t *m = master();
        // The merge's result may be the master's own pixels: the seam is drawn into the result only.
        if (on)
            EXPECT_TRUE(std::equal(unmarkedMaster.begin(), unmarkedMaster.end(), m));
        else
            unmarkedMaster.assign(m, m + size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W / 2 - 1; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[(size_t(y) * W + x) * 3 + c], m[(size_t(y) * W + x) * 3 + c] >> 8) << x << "," << y;
        int brighter = 0;
        for (int x = W / 2 - 1; x <= W / 2 + 1; ++x)
            brighter += out[size_t(x) * 3] > (m[size_t(x) * 3] >> 8);
        EXPECT_EQ(brighter > 0, on);
    }
}

// ---- Artefact reduction through a recording driver ----

struct SDenoiseCall {
    float row0;
    uint16_t firstGreen;
};
std::vector<SDenoiseCall> g_Denoise;

int recordDenoise(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    g_Denoise.push_back({p->p[0][0], src[1]});
    if (src != dst)
        std::memcpy(dst, src, size_t(w) * h * 6);
    return 0;
}

TEST_F(VideoWorkerTest, ArtefactLevelsReduceBeforeTheFlips)
{
    constexpr int W = 16, H = 8;
    makeSeries(W, H);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_KernelDispatchEntry *entry = MP_FindKernelDispatchEntry("MP_calcPixelMaskDeNoiseArtifactsLumHD");
    ASSERT_NE(entry, nullptr);
    const MP_KernelDispatchEntry saved = *entry;
    entry->driver = &recordDenoise;
    entry->driverWithLead = nullptr;

    const auto in = frame(W, H, [](int x, int y, int c) { return x * 10 + y + c; });
    const struct {
        int level;
        bool called;
        float row0;
    } cases[] = {{0, false, 0.0f}, {1, true, 0.15f}, {2, true, 0.25f}, {4, true, 0.45f}};
    CMovieHandling::SDstDesc &dst = window->m_pVideoDock->m_DstDesc;
    dst.m_bFlipX = true;
    dst.m_bFlipY = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        g_Denoise.clear();
        dst.m_eArtefact = CMovieHandling::SDstDesc::EArtefact(c.level);
        window->processVideoFramePixels(in.data(), W, H, nullptr, 0, 0);
        ASSERT_EQ(g_Denoise.size(), c.called ? 1u : 0u);
        if (c.called) {
            EXPECT_FLOAT_EQ(g_Denoise[0].row0, c.row0);
            // The reduction sees the frame as decoded: pixel (0, 0) green is 0 + 0 + 1.
            EXPECT_EQ(g_Denoise[0].firstGreen, 1 * 257);
        }
        // Mirrored and flipped in every case: pixel (0, 0) shows the frame's (W-1, H-1).
        EXPECT_EQ(master()[1], ((W - 1) * 10 + (H - 1) + 1) * 257);
    }
    *entry = saved;
    OpenCLManager::deleteInstance();
}

// ---- On-screen refresh in the series stage ----

double g_FakeTicks = 0.0;
double fakeClock() { return g_FakeTicks; }

TEST_F(VideoWorkerTest, SeriesStageRefreshEveryThousandFramesOrThreeSeconds)
{
    makeSeries(8, 6);
    Platform::SetClockOverride(&fakeClock);
    g_FakeTicks = 0.0;
    window->m_dVideoTimeAtLastRefresh = MP_GetTime();
    const auto run = [&](int frames, double msPerFrame) {
        std::vector<int> refreshes;
        for (int i = 0; i < frames; ++i) {
            const int before = window->m_iVideoFrameAtLastRefresh;
            const int counter = window->m_iVideoFrame;
            window->processVideoFramePixels(nullptr, 0, 0, nullptr, 0, 0);
            if (window->m_iVideoFrameAtLastRefresh != before)
                refreshes.push_back(counter);
            g_FakeTicks += msPerFrame * 1.0e6;
        }
        return refreshes;
    };
    EXPECT_EQ(run(2001, 1.0), (std::vector<int>{0, 1000, 2000}));
    // At 1 s per frame the clock rule refreshes every third frame.
    window->m_iVideoFrame = 1;
    window->m_dVideoTimeAtLastRefresh = MP_GetTime();
    EXPECT_EQ(run(7, 1000.0), (std::vector<int>{4, 7}));
}

// In the post-processing stage the stack's preview refreshes on frame 0, then once the counter is
// more than 1000 above the last refresh: 1001, 2002.
TEST_F(VideoWorkerTest, PostProcessingStageRefreshEveryThousandAndOneFrames)
{
    makeSeries(8, 6);
    setHDRStage(false);
    const bool realtime = COptions::instance()->m_bRealtimeMode;
    COptions::instance()->m_bRealtimeMode = true;
    CPostProcessing stack;
    window->postProcessingDock()->applyPostProcessing(&stack);
    window->m_pCurrentPostProcessing = &stack;
    Platform::SetClockOverride(&fakeClock);
    g_FakeTicks = 0.0;
    window->m_dVideoTimeAtLastRefresh = MP_GetTime();
    std::vector<int> refreshes;
    for (int i = 0; i < 2003; ++i) {
        const int before = window->m_iVideoFrameAtLastRefresh;
        const int counter = window->m_iVideoFrame;
        window->processVideoFramePixels(nullptr, 0, 0, nullptr, 0, 0);
        if (window->m_iVideoFrameAtLastRefresh != before)
            refreshes.push_back(counter);
        g_FakeTicks += 1.0e6;
    }
    EXPECT_EQ(refreshes, (std::vector<int>{0, 1001, 2002}));
    window->postProcessingDock()->applyPostProcessing(nullptr);
    window->m_pCurrentPostProcessing = nullptr;
    COptions::instance()->m_bRealtimeMode = realtime;
}

} // namespace
