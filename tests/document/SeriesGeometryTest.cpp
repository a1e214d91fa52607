// Geometry of a whole series: one job per exposure, then the series' own sizes and buffers.
#include "tests/document/SeriesFixture.h"

#include "engine/image/MP_ImageStatistics.h"
#include "gui/HelperBuffers.h"

#include <cstring>
#include <functional>
#include <vector>

using namespace seriestest;

namespace {

// Every plane of every exposure, for comparing a series before and after.
struct SSnapshot {
    // Copies every full-size plane, preview plane and full-size ghost map by value, plus all
    // sizes. A later snapshot can then be compared even if the operations replaced the buffers.
    // The preview ghost maps are not compared.
    explicit SSnapshot(const CExposureSeries &s) : w(s.m_iWidth), h(s.m_iHeight), pw(s.m_iPreviewWidth), ph(s.m_iPreviewHeight)
    {
        for (const CExposure *e : s.m_Exposures) {
            planes.emplace_back(e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3);
            planes.emplace_back(e->m_pPreviewImage,
                                e->m_pPreviewImage + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3);
            // The signed ghost map is read as unsigned only so it fits the same vector type as the
            // image planes. Equality of the bits is what matters.
            const auto *g = reinterpret_cast<const uint16_t *>(e->m_pGhostMap);
            planes.emplace_back(g, g + size_t(e->m_iWidth) * e->m_iHeight);
            sizes.push_back({e->m_iWidth, e->m_iHeight, e->m_iPreviewWidth, e->m_iPreviewHeight});
        }
    }
    bool operator==(const SSnapshot &o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && planes == o.planes && sizes == o.sizes;
    }
    int w, h, pw, ph;
    std::vector<std::vector<uint16_t>> planes;
    std::vector<std::vector<int>> sizes;
};

class SeriesGeometryTest : public SeriesTest {};

// Each case's first step must change the snapshot, so the check cannot pass with operations that
// do nothing. The remaining steps must restore every plane and size exactly.
TEST_F(SeriesGeometryTest, TurnsAndMirrorsComeBackToTheStart)
{
    using Op = std::function<void(CExposureSeries &)>;
    const std::pair<const char *, std::vector<Op>> cases[] = {
        {"left then right", {[](CExposureSeries &s) { s.RotateLeft(); }, [](CExposureSeries &s) { s.RotateRight(); }}},
        {"four left turns",
         {[](CExposureSeries &s) { s.RotateLeft(); }, [](CExposureSeries &s) { s.RotateLeft(); },
          [](CExposureSeries &s) { s.RotateLeft(); }, [](CExposureSeries &s) { s.RotateLeft(); }}},
        {"mirror twice", {[](CExposureSeries &s) { s.Mirror(); }, [](CExposureSeries &s) { s.Mirror(); }}},
        {"flip twice", {[](CExposureSeries &s) { s.Flip(); }, [](CExposureSeries &s) { s.Flip(); }}},
    };
    for (const auto &[name, ops] : cases) {
        SCOPED_TRACE(name);
        CExposureSeries s;
        // The pattern planes depend on position, so a single turn, mirror or flip of 64x48
        // exposures changes their values.
        Fill(s, {0.2f, 0.5f}, 64, 48);
        const SSnapshot before(s);
        ops[0](s);
        EXPECT_FALSE(SSnapshot(s) == before);
        for (size_t i = 1; i < ops.size(); ++i)
            ops[i](s);
        EXPECT_TRUE(SSnapshot(s) == before);
    }
}

// A quarter turn of a 64x48 series with a 32x24 preview gives 48x64 and 24x32. `RotateRight`
// returns 0, and one rotate job runs for each exposure.
TEST_F(SeriesGeometryTest, QuarterTurnSwapsSizesAndRunsOneJobPerExposure)
{
    CJobLog log;
    CExposureSeries s;
    Fill(s, {0.2f, 0.5f, 0.7f}, 64, 48);
    EXPECT_EQ(s.RotateRight(), 0);
    EXPECT_EQ(s.m_iWidth, 48);
    EXPECT_EQ(s.m_iHeight, 64);
    EXPECT_EQ(s.m_iPreviewWidth, 24);
    EXPECT_EQ(s.m_iPreviewHeight, 32);
    ASSERT_EQ(log.jobs.size(), 3u);
    // `CJobLog` switches multithreading off, so the jobs arrive in series order and index i
    // matches exposure i.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(log.jobs[i].job, CAlignmentThread::eJOB_ROTATE_RIGHT);
        EXPECT_EQ(log.jobs[i].exposure, s.m_Exposures[i]);
        EXPECT_EQ(s.m_Exposures[i]->m_iWidth, 48);
    }

    // With no exposures no job starts, but the series' own sizes still turn. 30x20 with a 15x10
    // preview becomes 20x30 with 10x15, and the mirror keeps the sizes.
    CJobLog emptyLog;
    CExposureSeries empty;
    empty.m_iWidth = 30;
    empty.m_iHeight = 20;
    empty.m_iPreviewWidth = 15;
    empty.m_iPreviewHeight = 10;
    empty.RotateLeft();
    empty.Mirror();
    EXPECT_TRUE(emptyLog.jobs.empty());
    EXPECT_EQ(empty.m_iWidth, 20);
    EXPECT_EQ(empty.m_iPreviewHeight, 15);
}

TEST_F(SeriesGeometryTest, ResizeCropsEveryExposureAndRemakesTheResultBuffers)
{
    struct SCase {
        const char *name;
        int w, h;
        int x0, y0, x1, y1;
        bool preview;
    };
    // The first two cases crop 160x240 to 100x200 and differ only in whether previews are cropped
    // as well. The third crops to 1200x1000, checked against the preview megapixel budget.
    const SCase cases[] = {
        {"small crop", 160, 240, 10, 20, 110, 220, false},
        {"with previews", 160, 240, 10, 20, 110, 220, true},
        {"beyond the preview budget", 1300, 1000, 0, 0, 1200, 1000, true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        CJobLog log;
        CExposureSeries s;
        Fill(s, {0.3f, 0.6f}, c.w, c.h);
        // Both result buffers exist before `Resize`, which must remake them at the new sizes
        // rather than free them.
        s.m_pImage = static_cast<uint16_t *>(std::malloc(size_t(c.w) * c.h * 6));
        s.m_pPreviewImage = static_cast<uint16_t *>(std::malloc(size_t(c.w / 2) * (c.h / 2) * 6));
        EXPECT_EQ(s.Resize(c.x0, c.y0, c.x1, c.y1, c.preview), 0);
        const int w = c.x1 - c.x0, h = c.y1 - c.y0;
        EXPECT_EQ(s.m_iWidth, w);
        EXPECT_EQ(s.m_iHeight, h);
        EXPECT_LE(double(s.m_iPreviewWidth) * s.m_iPreviewHeight, double(MP_UI_GetPreviewMegapixels()) * 1e6);
        float fw = 0, fh = 0, scale = 0;
        // The expected preview size comes from the same helper, truncated to int, and the global
        // preview scaling factor must match the scale it returns.
        MP_CalcSizeForMegapixels(float(w), float(h), MP_UI_GetPreviewMegapixels(), &fw, &fh, &scale);
        EXPECT_EQ(s.m_iPreviewWidth, int(fw));
        EXPECT_EQ(s.m_iPreviewHeight, int(fh));
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), scale);
        EXPECT_NE(s.m_pImage, nullptr);
        EXPECT_NE(s.m_pPreviewImage, nullptr);
        ASSERT_NE(g_pExposureDisplayBuffer, nullptr);
        EXPECT_GE(int64_t(g_pExposureDisplayBuffer->Count()), int64_t(w) * h);
        ASSERT_EQ(log.jobs.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // The preview flag chooses the job: crop with previews, or crop only.
            EXPECT_EQ(log.jobs[i].job, c.preview ? CAlignmentThread::eJOB_CROP_WITH_PREVIEWS : CAlignmentThread::eJOB_CROP);
            EXPECT_EQ(s.m_Exposures[i]->m_iWidth, w);
            EXPECT_EQ(s.m_Exposures[i]->m_iHeight, h);
        }
    }

    // Buffers that did not exist are not made here; the next calculation makes them.
    CExposureSeries bare;
    Fill(bare, {0.3f}, 160, 240);
    bare.Resize(10, 20, 110, 220, false);
    EXPECT_EQ(bare.m_pImage, nullptr);
    EXPECT_EQ(bare.m_pPreviewImage, nullptr);
}

} // namespace
