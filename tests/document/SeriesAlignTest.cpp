// Alignment passes of a series and the automatic steps after loading, with scripted job results.
#include "tests/document/SeriesFixture.h"

#include "engine/core/MP_Buffers.h"
#include "gui/HDRSlider.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using namespace seriestest;

namespace {

// A smooth picture between lo and hi, so that re-exposures neither clip nor wrap.
void Gradient(CExposure *e, int lo, int hi)
{
    // The value rises with x + y + c. Dividing by w + h + 1 keeps it below hi, because the largest
    // x + y + c is w + h. For 64 x 48 between 20000 and 40000, the last blue sample is 20000 +
    // 20000 * 112 / 113 = 39823. The max with 1 guards against a divisor of zero for an empty
    // image.
    const int w = e->m_iWidth, h = e->m_iHeight;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                e->m_pImage[(size_t(y) * w + x) * 3 + c] =
                    uint16_t(lo + (hi - lo) * (x + y + c) / std::max(1, w + h + 1));
}

std::vector<uint16_t> Pixels(const CExposure *e)
{
    // Copies the whole RGB buffer, three samples per pixel.
    return {e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3};
}

int MaxDifference(const std::vector<uint16_t> &a, const CExposure *e)
{
    // Gives the largest absolute difference over any sample; e's buffer must be at least as long
    // as a.
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(e->m_pImage[i])));
    return d;
}

// One record per job start: the job kind, the exposure index, the pass number and the radius,
// quality and shape the job was given.
struct SRun {
    int job, index, pass;
    float radius, quality;
    int shape;
};

// Jobs in start order; the script decides each alignment job's outcome after it ran.
class SeriesAlignTest : public SeriesTest {
protected:
    using Script = std::function<void(CAlignmentThread *)>;
    void SetUp() override
    {
        SeriesTest::SetUp();
        // Multithreading is switched off, so jobs run one after another.
        MP_UI_SetMultithreading(0);
        // The observer is called twice per job. On start it records an SRun; after the run, the
        // script may overwrite the job's outcome.
        CAlignmentThread::s_JobObserver = [this](CAlignmentThread *t, bool started) {
            if (started) {
                runs.push_back({t->m_iJob, t->m_iExposureIndex, t->m_iPass, t->m_fRadius, t->m_fQuality, t->m_iShape});
                return;
            }
            // Only jobs tied to an exposure (index >= 0) are scripted; the others keep their own
            // results.
            if (script && t->m_iExposureIndex >= 0)
                script(t);
        };
    }
    void TearDown() override
    {
        // The observer is cleared and allocation failure switched off, so later tests see neither.
        CAlignmentThread::s_JobObserver = nullptr;
        MP_FailAllocationAt(0);
        SeriesTest::TearDown();
    }
    // A master of mid grey and further exposures; the master is the last one given.
    void Make(std::initializer_list<float> luminances, int w = 64, int h = 48)
    {
        Fill(series, luminances, w, h);
        for (CExposure *e : series.m_Exposures)
            Gradient(e, 20000, 40000);
        // The master is flagged by hand, on the last exposure given.
        series.m_Exposures.back()->m_bMaster = true;
    }
    // Gives the highest pass number among the runs of that job, or 0 if none ran.
    int Passes(int job) const
    {
        int p = 0;
        for (const SRun &r : runs)
            if (r.job == job)
                p = std::max(p, r.pass);
        return p;
    }
    // An index of -1 counts the runs for every exposure.
    int Count(int job, int index = -1) const
    {
        return int(std::count_if(runs.begin(), runs.end(),
                                 [&](const SRun &r) { return r.job == job && (index < 0 || r.index == index); }));
    }
    void AlignAll(bool several, bool autoCrop = false, bool detail = false)
    {
        series.Align(2, true, true, true, detail, detail, 0.5f, 0.5f, autoCrop, 1, several, nullptr);
    }

    CMessages messages;
    CExposureSeries series;
    std::vector<SRun> runs;
    Script script;
};

// Reports success with the match score rising from 0.5 to 0.5 + gain, so gain is the improvement
// that job contributes to its pass.
void Improve(CAlignmentThread *t, float gain)
{
    t->m_iResult = 0;
    t->m_fMatchBefore = 0.5f;
    t->m_fMatchAfter = 0.5f + gain;
}

} // namespace

TEST_F(SeriesAlignTest, OneImageSeriesRestoresItsMasterAndRebuildsPreviews)
{
    Make({0.5f});
    CExposure *master = series.m_Exposures.front();
    const std::vector<uint16_t> before = Pixels(master);
    // The preview is 32 x 24 pixels of three uint16 samples, that is 6 bytes per pixel. The 0xAB
    // fill makes a preview that was not rebuilt detectable.
    std::memset(master->m_pPreviewImage, 0xAB, size_t(32) * 24 * 6);

    // With a single image there is nothing to align, but the master is still re-exposed
    // temporarily and restored, and its previews are rebuilt once.
    AlignAll(true, true, true);

    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_SCROLL) + Count(CAlignmentThread::eJOB_ALIGN_ROTATE) +
                  Count(CAlignmentThread::eJOB_ALIGN_ZOOM) + Count(CAlignmentThread::eJOB_ALIGN_DETAIL) +
                  Count(CAlignmentThread::eJOB_ALIGN_MIKRO),
              0);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_REBUILD_PREVIEWS), 1);
    // Restoring after the temporary re-exposure may round, so up to 8 levels of difference are
    // allowed.
    EXPECT_LE(MaxDifference(before, master), 8);
    EXPECT_EQ(series.m_iWidth, 64);
    EXPECT_EQ(series.m_iHeight, 48);
    EXPECT_TRUE(messages.Contains(QStringLiteral("Masterbild wird temporär umbelichtet")));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Masterbild wird wieder hergestellt")));
    EXPECT_FALSE(messages.Contains(QStringLiteral("Unnötige Bereiche")));
    // The preview is the one the full image gives.
    const std::vector<uint16_t> preview(master->m_pPreviewImage, master->m_pPreviewImage + 32 * 24 * 3);
    // Rebuilding again from the full image must give the same preview, which shows that the
    // rebuild inside Align used the restored master.
    master->RebuildPreviews();
    EXPECT_EQ(preview, std::vector<uint16_t>(master->m_pPreviewImage, master->m_pPreviewImage + 32 * 24 * 3));
    EXPECT_EQ(MP_UI_GetVerbose(), 0); // restored
}

TEST_F(SeriesAlignTest, PassCountFollowsTheImprovement)
{
    struct SCase {
        const char *name;
        bool several;
        std::vector<float> gains; // by pass, the last repeats
        int passes;
    };
    const SCase cases[] = {
        {"one pass without the several-passes box", false, {0.01f}, 1},
        {"at least two passes", true, {0.0f}, 2},
        {"small gains stop after two", true, {0.0005f}, 2},
        {"at most the preset's five", true, {0.01f}, 5},
        {"a third only after a gain above 0.002", true, {0.01f, 0.01f, 0.0005f}, 3},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries s;
        Fill(s, {0.4f, 0.5f});
        for (CExposure *e : s.m_Exposures)
            Gradient(e, 20000, 40000);
        s.m_Exposures.back()->m_bMaster = true;
        runs.clear();
        script = [&c](CAlignmentThread *t) {
            // A gain spread over three methods: the pass's sum is the case's value.
            const size_t p = std::min(size_t(t->m_iPass), c.gains.size()) - 1;
            Improve(t, c.gains[p] / 3.0f);
        };
        s.Align(2, true, true, true, true, true, 0.5f, 0.5f, false, 1, c.several, nullptr);
        // Passes are counted on the shift job, which every pass runs.
        EXPECT_EQ(Passes(CAlignmentThread::eJOB_ALIGN_SCROLL), c.passes);
        // Without the several-passes flag, the detail methods never start, even though detail is
        // requested.
        if (!c.several) {
            EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_DETAIL), 0);
            EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_MIKRO), 0);
        }
    }
}

TEST_F(SeriesAlignTest, ExcludedExposuresGetNoLaterJob)
{
    // 0: too little information in rotation; 1: no success in pass 1; 2: always improves.
    Make({0.3f, 0.4f, 0.45f, 0.5f});
    script = [](CAlignmentThread *t) {
        if (t->m_iExposureIndex == 0 && t->m_iJob == CAlignmentThread::eJOB_ALIGN_ROTATE)
            t->m_iResult = -3;
        else if (t->m_iExposureIndex == 1)
            t->m_iResult = -4;
        else if (t->m_iJob == CAlignmentThread::eJOB_ALIGN_DETAIL || t->m_iJob == CAlignmentThread::eJOB_ALIGN_MIKRO)
            t->m_iResult = -5; // the detail methods stall
        else
            Improve(t, 0.01f);
    };
    AlignAll(true, false, true);

    // The -3 from rotation in pass 1 excludes exposure 0 at once, so neither shift nor zoom ever
    // runs for it.
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_ROTATE, 0), 1);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_SCROLL, 0), 0);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_ZOOM, 0), 0);
    // Exposure 1 fails its whole first pass with -4, so each of its methods runs once and no later
    // pass includes it.
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_ROTATE, 1), 1);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_ZOOM, 1), 1);
    // Exposure 2 keeps gaining 0.01 per method, which is enough for at least three passes.
    EXPECT_GE(Count(CAlignmentThread::eJOB_ALIGN_ROTATE, 2), 3);
    // Detail runs from pass 2 and, without any success there, never again.
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_DETAIL), 1);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_MIKRO), 1);
    // The master at index 3 is never aligned against itself.
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_ROTATE, 3), 0); // the master
    // Messages number the exposures from 1, so "Belichtung 1.tif" is index 0.
    EXPECT_TRUE(messages.Contains(QStringLiteral("Belichtung 1.tif enthält zu wenig Information")));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Belichtung 2.tif benötigt keine Ausrichtung")));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Belichtung 3.tif wurde erfolgreich ausgerichtet")));
}

TEST_F(SeriesAlignTest, NarrowValidRectangleGrowsTo120Pixels)
{
    struct SCase {
        int l, t, r, b;
        int width, height;
    };
    // 100 x 300 grows by ten pixels on each side; at the left edge only to the right.
    const SCase cases[] = {{50, 10, 150, 310, 120, 300}, {0, 10, 100, 310, 120, 300}, {30, 0, 190, 320, 160, 320}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.l);
        CExposureSeries s;
        Fill(s, {0.4f, 0.5f}, 200, 320);
        for (CExposure *e : s.m_Exposures)
            Gradient(e, 20000, 40000);
        s.m_Exposures.back()->m_bMaster = true;
        script = [&c](CAlignmentThread *t) {
            Improve(t, 0.01f);
            if (t->m_iJob == CAlignmentThread::eJOB_ALIGN_ROTATE) {
                t->m_iLeft = c.l;
                t->m_iTop = c.t;
                t->m_iRight = c.r;
                t->m_iBottom = c.b;
            }
        };
        // Auto-crop is on, so the series and every exposure take on the size of the valid
        // rectangle.
        s.Align(2, true, true, true, false, false, 0.5f, 0.5f, true, 1, false, nullptr);
        EXPECT_EQ(s.m_iWidth, c.width);
        EXPECT_EQ(s.m_iHeight, c.height);
        EXPECT_EQ(s.m_Exposures.front()->m_iWidth, c.width);
    }
}

TEST_F(SeriesAlignTest, DarkExposureIsReExposedAndBack)
{
    Make({0.01f, 0.5f, 0.5f});
    CExposure *dark = series.m_Exposures[0];
    CExposure *mid = series.m_Exposures[1];
    // Values of 640 to 672 make exposure 0 dark enough to be re-exposed, while the two 0.5
    // exposures are left alone.
    Gradient(dark, 640, 672);
    const std::vector<uint16_t> darkBefore = Pixels(dark), midBefore = Pixels(mid);
    // Every job fails with -4, so no alignment moves pixels and only the re-exposure and its
    // undoing touch the image.
    script = [](CAlignmentThread *t) { t->m_iResult = -4; };
    testing::internal::CaptureStdout();
    AlignAll(false);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(messages.Contains(QStringLiteral("Belichtung 1.tif wird temporär umbelichtet")));
    EXPECT_FALSE(messages.Contains(QStringLiteral("Belichtung 2.tif wird temporär umbelichtet")));
    const size_t at = out.find("Umbelichtung von ");
    ASSERT_NE(at, std::string::npos);
    const size_t on = out.find(" auf ", at);
    // The 5 skips the " auf " text so that stod reads the number that follows it. That number is
    // expected near 0.9801.
    EXPECT_NEAR(std::stod(out.substr(on + 5)), 0.9801, 0.002);
    // Only one re-exposure line may appear in the output.
    EXPECT_EQ(out.find("Umbelichtung von ", at + 1), std::string::npos);
    EXPECT_LE(MaxDifference(darkBefore, dark), 8);
    EXPECT_EQ(Pixels(mid), midBefore); // -4 leaves the image as it was
}

TEST_F(SeriesAlignTest, FailedBitmapAllocationStillBuildsThePreviews)
{
    Make({0.4f, 0.5f});
    const std::vector<uint16_t> master = Pixels(series.m_Exposures[1]);
    for (CExposure *e : series.m_Exposures)
        std::memset(e->m_pPreviewImage, 0xAB, size_t(32) * 24 * 6);
    testing::internal::CaptureStdout();
    // The first allocation is made to fail, and failure is switched off again right after Align so
    // the rest of the test allocates normally.
    MP_FailAllocationAt(1);
    AlignAll(true);
    MP_FailAllocationAt(0);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("Es steht nicht genug Arbeitsspeicher zur Verfügung."), std::string::npos);
    // Although the bitmap allocation fails and no shift runs, previews are still rebuilt, once for
    // each exposure.
    EXPECT_EQ(Count(CAlignmentThread::eJOB_REBUILD_PREVIEWS), 2);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_SCROLL), 0);
    EXPECT_EQ(Pixels(series.m_Exposures[1]), master); // the master was never touched
    // 0xABAB is the fill pattern read as one uint16; any other value shows the preview was
    // rebuilt.
    EXPECT_NE(series.m_Exposures[0]->m_pPreviewImage[0], 0xABAB);
    // No message of type 2 may be shown.
    EXPECT_TRUE(messages.types.empty() || std::find(messages.types.begin(), messages.types.end(), 2) == messages.types.end());
}

TEST_F(SeriesAlignTest, AutomaticStepsFollowTheRawWindow)
{
    HDRRAWDevelopmentWindow &raw = *windows.raw;
    Make({0.4f, 0.5f});
    script = [](CAlignmentThread *t) { t->m_iResult = -4; };

    // Alignment group ticked but no method: no alignment.
    raw.m_pAlignmentGroupBox->setChecked(true);
    // RunAutomaticSteps reads the RAW window's controls. With the group ticked but no method
    // chosen, not even a preview rebuild starts.
    series.RunAutomaticSteps(nullptr);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_REBUILD_PREVIEWS), 0);

    raw.m_pAlignmentDisplacementCheckBox->setChecked(true);
    raw.m_pAlignmentSearchRadiusSlider->setRelativeValue(0.25f);
    raw.m_pAlignmentPrecisionSlider->setRelativeValue(0.75f);
    raw.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(3);
    raw.m_pOptimizeGroupBox->setChecked(false);
    raw.m_pDeGhostGroupBox->setChecked(true);
    series.RunAutomaticSteps(series.m_Exposures[0]);
    ASSERT_EQ(Count(CAlignmentThread::eJOB_ALIGN_SCROLL), 1);
    const SRun &shift = *std::find_if(runs.begin(), runs.end(),
                                      [](const SRun &r) { return r.job == CAlignmentThread::eJOB_ALIGN_SCROLL; });
    // The slider's 0 to 1 is mapped onto a radius of 0.2 to 0.8; for example, 0.25 gives 0.6 *
    // 0.25 + 0.2 = 0.35. Precision is passed through unchanged, and combo index 3 becomes shape 3.
    EXPECT_NEAR(shift.radius, 0.6f * raw.m_pAlignmentSearchRadiusSlider->relativeValue() + 0.2f, 1e-5f);
    EXPECT_NEAR(shift.quality, raw.m_pAlignmentPrecisionSlider->relativeValue(), 1e-5f);
    EXPECT_EQ(shift.shape, 3);
    // Deghosting only for the whole series.
    EXPECT_EQ(MP_StandInCallCount("MP_CalcDeGhostWeights"), 0);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_MATCH_EXPOSURE), 0);

    raw.m_pAlignmentGroupBox->setChecked(false);
    raw.m_pOptimizeGroupBox->setChecked(true);
    raw.m_pOptimizeExposureCheckBox->setChecked(true);
    // For the whole series, with alignment off, no new shift job starts, but the optimize group
    // leads to deghost weights being computed one way or the other.
    series.RunAutomaticSteps(nullptr);
    EXPECT_EQ(Count(CAlignmentThread::eJOB_ALIGN_SCROLL), 1);
    EXPECT_GT(MP_StandInCallCount("MP_CalcDeGhostWeights") + Count(CAlignmentThread::eJOB_DEGHOST_WEIGHTS), 0);
}
