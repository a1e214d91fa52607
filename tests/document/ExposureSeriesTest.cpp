// The series object: adding images, ordering, accessors, the calculation-state record, the match
// score, the memory reserve and the master choice.
#include "tests/document/SeriesFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_Resample.h"
#include "platform/Platform.h"

#include <FreeImage.h>
#include <cmath>
#include <functional>
#include <limits>

using namespace seriestest;

namespace {

// Builds a 48-bit RGB FreeImage bitmap for the caller to own or hand on. Red grows by 300 per
// column and green by 300 per row, each kept to its low 16 bits, so they wrap from column or row
// 219 on; blue is fixed at 20000.
FIBITMAP *grey48(int w, int h)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x)
            line[x] = {uint16_t(x * 300), uint16_t(y * 300), 20000};
    }
    return b;
}

class ExposureSeriesTest : public SeriesTest {};

// Each new series becomes g_pCurrentExposureSeries and joins g_ProjectParticipants. Destroying any
// series sets the global to null, even when it was not the current one, and destroying a series
// removes it from the participants.
TEST_F(ExposureSeriesTest, ConstructionAndDestructionMoveTheCurrentSeries)
{
    auto main = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pCurrentExposureSeries, main.get());
    EXPECT_NE(std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), static_cast<IProject *>(main.get())),
              g_ProjectParticipants.end());
    // A new series has no size yet (-1), is marked fresh and has a dynamic ratio of 1.
    EXPECT_EQ(main->m_iWidth, -1);
    EXPECT_TRUE(main->m_bFresh);
    EXPECT_FLOAT_EQ(main->m_fDynamicRatio, 1.0f);
    {
        CExposureSeries batch;
        EXPECT_EQ(g_pCurrentExposureSeries, &batch);
    }
    // Destroying any series clears it, also while the main window's series lives on.
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
    const IProject *participant = main.get();
    main.reset();
    EXPECT_EQ(std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), participant),
              g_ProjectParticipants.end());
}

TEST_F(ExposureSeriesTest, AddExposureAcceptsAndRefusesWithoutLeakingTheBitmap)
{
    // The return value does not simply say whether the image was taken. With one exposure present
    // the call returns true, the count stays 1 and the full-series message appears. With three
    // present, a matching image is appended although false is returned. 119 pixels on either side
    // is refused and 120 is accepted.
    struct SCase {
        const char *name;
        int existing;  // exposures of 120 x 120 already in the series
        int w, h;
        bool result;
        int countAfter;
        const char *message;
    };
    const SCase cases[] = {
        {"first image", 0, 120, 120, true, 1, nullptr},
        {"too narrow", 0, 119, 2000, false, 0, "Die geladene Bilddatei hat eine zu geringe Auflösung."},
        {"too low", 0, 2000, 119, false, 0, "Die geladene Bilddatei hat eine zu geringe Auflösung."},
        {"series of one is full", 1, 120, 120, true, 1, "Die maximale Anzahl ladbarer Bilddateien ist erreicht."},
        {"matching size appended", 3, 120, 120, false, 4, nullptr},
        {"other size refused", 3, 121, 120, false, 3, "Die geladene Bilddatei hat nicht die passene Auflösung."},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        CMessages messages;
        CExposureSeries s;
        for (int i = 0; i < c.existing; ++i)
            Fill(s, {0.1f * float(i + 1)}, 120, 120);
        // The request takes ownership of a newly made bitmap; the checks below expect AddExposure
        // to null it out.
        SExp request{QStringLiteral("/tmp/Neu.tif"), grey48(c.w, c.h), -1.0f};
        EXPECT_EQ(s.AddExposure(request), c.result);
        EXPECT_EQ(s.GetExposureCount(), c.countAfter);
        // Consumed on every path: the loading walk must not release it again.
        EXPECT_EQ(request.pBitmap, nullptr);
        if (c.message)
            EXPECT_TRUE(messages.Contains(QString::fromUtf8(c.message))) << messages.texts.join('|').toStdString();
        // Only the first image of an empty series sets the series' full and preview sizes and
        // fills its pixel buffer.
        if (c.existing == 0 && c.result) {
            EXPECT_EQ(s.m_iWidth, c.w);
            EXPECT_EQ(s.m_iHeight, c.h);
            EXPECT_GT(s.m_iPreviewWidth, 0);
            ASSERT_NE(s.GetExposure(0)->m_pImage, nullptr);
        }
    }
}

// A request without a bitmap is refused before anything is added.
TEST_F(ExposureSeriesTest, AddExposureWithoutBitmapAddsNothing)
{
    CExposureSeries s;
    SExp request{QStringLiteral("/tmp/Neu.tif"), nullptr, -1.0f};
    EXPECT_FALSE(s.AddExposure(request));
    EXPECT_EQ(s.GetExposureCount(), 0);
}

// A batch series takes three exposures, keeps them sorted by luminance with ties in arrival order,
// and refuses a fourth. A refused exposure stays with the caller, so d is deleted here.
TEST_F(ExposureSeriesTest, BatchSeriesKeepsThreeSortedAndSortsStably)
{
    CExposureSeries s;
    CExposure *a = MakeExposure(0.5f, 1, 80, 60);
    CExposure *b = MakeExposure(0.2f, 2, 80, 60);
    CExposure *c = MakeExposure(0.5f, 3, 80, 60);
    CExposure *d = MakeExposure(0.1f, 4, 80, 60);
    EXPECT_TRUE(s.AddBatchExposure(a));
    // The first accepted exposure sets the series sizes: 80 wide and, for an 80 x 60 picture, 30
    // preview rows.
    EXPECT_EQ(s.m_iWidth, 80);
    EXPECT_EQ(s.m_iPreviewHeight, 30);
    EXPECT_TRUE(s.AddBatchExposure(b));
    EXPECT_TRUE(s.AddBatchExposure(c));
    EXPECT_FALSE(s.AddBatchExposure(d));
    delete d;
    ASSERT_EQ(s.GetExposureCount(), 3);
    // Equal luminances keep their order: a before c.
    EXPECT_EQ(s.m_Exposures[0], b);
    EXPECT_EQ(s.m_Exposures[1], a);
    EXPECT_EQ(s.m_Exposures[2], c);
    // After the swap the order is c, a, b. A stable sort keeps c ahead of a, since both are 0.5,
    // which gives b, c, a.
    s.SwapExposures(0, 2);
    EXPECT_EQ(s.m_Exposures[0], c);
    s.SwapExposures(1, 1);
    EXPECT_EQ(s.m_Exposures[1], a);
    s.SortByLuminance();
    EXPECT_EQ(s.m_Exposures[0], b);
    EXPECT_EQ(s.m_Exposures[1], c);
    EXPECT_EQ(s.m_Exposures[2], a);
}

// Indexes are clamped into range, so -5 reads exposure 0 and 99 reads the last one. An empty
// series gives null buffers and an empty name. m_bPreviewMode chooses between preview and full
// buffers.
TEST_F(ExposureSeriesTest, AccessorsClampAndFollowThePreviewFlag)
{
    CExposureSeries s;
    EXPECT_EQ(s.GetExposureImage(0), nullptr);
    EXPECT_EQ(s.GetExposureGhostMap(3), nullptr);
    EXPECT_TRUE(s.GetExposureFileName(0).isEmpty());
    Fill(s, {0.2f, 0.4f, 0.6f});
    COptions::instance()->m_bPreviewMode = true;
    EXPECT_EQ(s.GetExposureImage(-5), s.m_Exposures[0]->m_pPreviewImage);
    EXPECT_EQ(s.GetExposureImage(99), s.m_Exposures[2]->m_pPreviewImage);
    EXPECT_EQ(s.GetExposureGhostMap(1), s.m_Exposures[1]->m_pPreviewGhostMap);
    COptions::instance()->m_bPreviewMode = false;
    EXPECT_EQ(s.GetExposureImage(-5), s.m_Exposures[0]->m_pImage);
    EXPECT_EQ(s.GetExposureGhostMap(99), s.m_Exposures[2]->m_pGhostMap);
    EXPECT_EQ(s.GetExposureFileName(99), s.m_Exposures[2]->GetFileName());
    s.m_Exposures[1]->m_bActive = false;
    EXPECT_EQ(s.CountActiveExposures(), 2);
}

// Each exposure that has a preview buffer gets its full image resampled over the whole frame into
// it. An exposure without a preview buffer is skipped and gets none.
TEST_F(ExposureSeriesTest, UpdatePreviewBuffersResamplesEveryFullImage)
{
    CExposureSeries s;
    Fill(s, {0.2f, 0.4f});
    CExposure *noPreview = MakeExposure(0.6f, 3);
    std::free(noPreview->m_pPreviewImage);
    noPreview->m_pPreviewImage = nullptr;
    s.m_Exposures.push_back(noPreview);
    s.UpdatePreviewBuffers();
    std::vector<uint16_t> expected(size_t(s.m_iPreviewWidth) * s.m_iPreviewHeight * 3);
    for (size_t i = 0; i < 2; ++i) {
        const CExposure *e = s.m_Exposures[i];
        // This rebuilds the expected preview with the same resampler and arguments: the preview
        // size as target, and the full frame from (0, 0) to (width, height) as source.
        MP_ResampleRGB16(float(s.m_iPreviewWidth), float(s.m_iPreviewHeight), float(s.m_iPreviewWidth),
                         float(s.m_iWidth), float(s.m_iHeight), 0, 0, float(s.m_iWidth), float(s.m_iHeight),
                         e->m_pImage, expected.data());
        EXPECT_EQ(std::memcmp(expected.data(), e->m_pPreviewImage, expected.size() * 2), 0) << i;
    }
    EXPECT_EQ(noPreview->m_pPreviewImage, nullptr);
}

// After StoreCalcState, each listed change alone must make Equals false and
// HasCalcStateChanged(false) true. The values must be compared exactly, since a tolerance would
// miss a one-ulp step in the weight.
TEST_F(ExposureSeriesTest, CalcStateSeesEveryInput)
{
    using Change = std::function<void(CExposureSeries &)>;
    const std::pair<const char *, Change> changes[] = {
        {"weight by the smallest step",
         [](CExposureSeries &s) {
             // nextafter moves the weight by the smallest step a float allows.
             float &w = s.m_Exposures[1]->m_fGlobalWeight;
             w = std::nextafter(w, 1.0f);
         }},
        {"weight NaN", [](CExposureSeries &s) { s.m_Exposures[0]->m_fGlobalWeight = std::numeric_limits<float>::quiet_NaN(); }},
        {"luminance", [](CExposureSeries &s) { s.m_Exposures[0]->m_fAvgLuminance += 0.01f; }},
        {"exposure value", [](CExposureSeries &s) { s.m_Exposures[1]->m_fExposureValue = 0.6f; }},
        {"active", [](CExposureSeries &s) { s.m_Exposures[1]->m_bActive = false; }},
        {"master", [](CExposureSeries &s) { s.m_Exposures[0]->m_bMaster = true; }},
        {"synthetic", [](CExposureSeries &s) { s.m_Exposures[1]->m_bSynthetic = true; }},
        {"order", [](CExposureSeries &s) { s.SwapExposures(0, 1); }},
        {"one merge parameter", [](CExposureSeries &s) { s.m_fMergeParams[10][255] = 0.25f; }},
        {"state text", [](CExposureSeries &s) { s.m_strCalcStateName = QStringLiteral("x"); }},
        {"exposure added", [](CExposureSeries &s) { Fill(s, {0.9f}); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        CExposureSeries s;
        Fill(s, {0.3f, 0.6f});
        s.StoreCalcState();
        EXPECT_TRUE(s.m_CalcState.Equals(s));
        change(s);
        EXPECT_FALSE(s.m_CalcState.Equals(s));
        EXPECT_TRUE(s.HasCalcStateChanged(false));
    }

    CExposureSeries s;
    Fill(s, {0.3f});
    // A default-made record matches only a series without exposures.
    SHDRCalcState empty;
    EXPECT_FALSE(empty.Equals(s));
    CExposureSeries none;
    EXPECT_TRUE(empty.Equals(none));

    // Recorded entries beyond the current count are not looked at.
    Fill(s, {0.7f});
    s.StoreCalcState();
    CExposure *last = s.m_Exposures.back();
    s.RemoveExposure(last, true, false);
    // With true the call still reports no change but empties the record. The later call with false
    // therefore finds the series different.
    EXPECT_FALSE(s.HasCalcStateChanged(true));
    EXPECT_TRUE(s.m_CalcState.m_Entries.empty());
    EXPECT_TRUE(s.HasCalcStateChanged(false));
}

// Three captures at 1000, 1050 and 1100 s span 100 s. The squared score loses 0.5 per 600 s
// outside that span: 1700 and 400 give 0.5, while 2300 and later give 0. A missing time (-1) costs
// nothing.
TEST_F(ExposureSeriesTest, MatchScoreChecksSizeExtensionAndCaptureTime)
{
    CExposureSeries s;
    Fill(s, {0.2f, 0.4f, 0.6f});
    for (int i = 0; i < 3; ++i)
        s.m_Exposures[size_t(i)]->m_iCaptureTime = 1000 + 50 * i;
    // One picture everywhere: the bitmaps agree fully, so the score is the time factor alone.
    for (int i = 1; i < 3; ++i)
        CopyPreview(s.m_Exposures[size_t(i)], s.m_Exposures[0]);
    // CalcMatchScore must leave this setting at 6; the loop checks that after every call.
    MP_UI_SetAlignMTBSize(6);

    struct SCase {
        const char *name;
        QString file;
        int w;
        int64_t time;
        float scoreSquared;
    };
    // A different width scores 0. The extension must match the series' exactly, letter case
    // included. A name without a dot is compared whole, so "tif" passes and "tiff" fails.
    const SCase cases[] = {
        {"inside the span", QStringLiteral("x.tif"), 64, 1050, 1.0f},
        {"no capture time", QStringLiteral("x.tif"), 64, -1, 1.0f},
        {"600 s later", QStringLiteral("x.tif"), 64, 1700, 0.5f},
        {"600 s earlier", QStringLiteral("x.tif"), 64, 400, 0.5f},
        {"1200 s later", QStringLiteral("x.tif"), 64, 2300, 0.0f},
        {"far later", QStringLiteral("x.tif"), 64, 9000, 0.0f},
        {"other size", QStringLiteral("x.tif"), 66, 1050, 0.0f},
        {"extension case differs", QStringLiteral("x.TIF"), 64, 1050, 0.0f},
        {"no dot: the whole name is compared", QStringLiteral("tif"), 64, 1050, 1.0f},
        {"no dot, other name", QStringLiteral("tiff"), 64, 1050, 0.0f},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CExposure> candidate(MakeExposure(0.5f, 9, c.w, 48));
        candidate->m_strFileName = c.file;
        candidate->m_iCaptureTime = c.time;
        // Only a candidate of the series' size gets the shared picture, so its bitmap comparison
        // is perfect.
        if (c.w == 64)
            CopyPreview(candidate.get(), s.m_Exposures[0]);
        const float score = s.CalcMatchScore(candidate.get());
        EXPECT_NEAR(score * score, c.scoreSquared, 1e-5f);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    }

    // Fewer than three exposures: no time factor.
    CExposureSeries two;
    Fill(two, {0.2f, 0.4f});
    two.m_Exposures[0]->m_iCaptureTime = 1000;
    std::unique_ptr<CExposure> late(MakeExposure(0.5f, 9));
    CopyPreview(two.m_Exposures[1], two.m_Exposures[0]);
    CopyPreview(late.get(), two.m_Exposures[0]);
    late->m_strFileName = QStringLiteral("y.tif");
    late->m_iCaptureTime = 5000;
    EXPECT_FLOAT_EQ(two.CalcMatchScore(late.get()), 1.0f);
}

TEST_F(ExposureSeriesTest, MatchScoreSamplesAtTheSquareRootStep)
{
    CExposureSeries s;
    Fill(s, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f});
    std::unique_ptr<CExposure> candidate(MakeExposure(0.5f, 20));
    // Ten exposures, step 3: only indices 0, 3, 6 and 9 are compared. They show the candidate's
    // picture, the others another one, so any other sample would lower the score below 1.
    for (int i : {0, 3, 6, 9})
        CopyPreview(s.m_Exposures[size_t(i)], candidate.get());
    EXPECT_FLOAT_EQ(s.CalcMatchScore(candidate.get()), 1.0f);
    // Exposure 3 is sampled, so giving it another picture pulls the score below 1.
    CopyPreview(s.m_Exposures[3], s.m_Exposures[4]);
    EXPECT_LT(s.CalcMatchScore(candidate.get()), 1.0f);
}

// A fake memory status returned through the platform override, so each case chooses how much free
// memory the reserve sees.
Platform::MemoryStatus g_Memory;
Platform::MemoryStatus memoryStatus()
{
    return g_Memory;
}

// The reserve is counted. Two takes share one block, the first release returns 1 and keeps it, and
// the last returns 0 and frees it. Releasing with no holders returns 0. A failed take leaves no
// holder, no block and posts the out-of-memory message.
TEST_F(ExposureSeriesTest, MemoryReserveCountsHoldersAndRespectsFreeMemory)
{
    Platform::SetMemoryOverride(memoryStatus);
    g_Memory = {true, 8000000000ull, 4000000000ull};
    {
        CExposureSeries s;
        EXPECT_EQ(s.ReleaseMemoryReserve(), 0);
        ASSERT_TRUE(s.TakeMemoryReserve());
        void *block = s.m_pMemoryReserve;
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(s.TakeMemoryReserve());
        EXPECT_EQ(s.m_pMemoryReserve, block);
        EXPECT_EQ(s.ReleaseMemoryReserve(), 1);
        EXPECT_NE(s.m_pMemoryReserve, nullptr);
        EXPECT_EQ(s.ReleaseMemoryReserve(), 0);
        EXPECT_EQ(s.m_pMemoryReserve, nullptr);
    }
    // With failAt 0, 167,999,999 free bytes are too few, so the free-memory check refuses. With
    // 4,000,000,000 free bytes the refusal comes from making the first allocation fail.
    for (const auto &[available, failAt] : {std::pair{uint64_t(167999999), 0}, std::pair{uint64_t(4000000000ull), 1}}) {
        SCOPED_TRACE(available);
        g_Memory = {true, 8000000000ull, available};
        CMessages messages;
        CExposureSeries s;
        MP_FailAllocationAt(failAt);
        EXPECT_FALSE(s.TakeMemoryReserve());
        MP_FailAllocationAt(0);
        EXPECT_EQ(s.m_iMemoryReserveCount, 0);
        EXPECT_EQ(s.m_pMemoryReserve, nullptr);
        EXPECT_TRUE(messages.Contains(QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung.")));
    }
    // Removing the override lets later tests see the real memory state.
    Platform::SetMemoryOverride(nullptr);
}

// UpdateMaster flags exactly one exposure as master and points m_pSyntheticSource at it.
TEST_F(ExposureSeriesTest, UpdateMasterChoosesTheExposureClosestToTheBase)
{
    struct SCase {
        const char *name;
        std::vector<float> lum;  // series order
        int master;
    };
    // For 0.05, 0.3, 0.6 and 0.95 the base is 0.39, and 0.3 is nearer (0.09 against 0.21). For
    // 0.02 and 0.95 the base is 0.25, and 0.02 wins (0.23 against 0.70). Ties go to the earlier
    // index, and positions are kept in unsorted series.
    const SCase cases[] = {
        {"base 0.39 from the in-range pair", {0.05f, 0.3f, 0.6f, 0.95f}, 1},
        {"unsorted series", {0.95f, 0.6f, 0.05f, 0.3f}, 3},
        {"all outside: base 0.25", {0.02f, 0.95f}, 0},
        {"equal luminances: the earlier", {0.5f, 0.5f}, 0},
        {"a single exposure", {0.99f}, 0},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries s;
        for (float l : c.lum)
            Fill(s, {l});
        s.UpdateMaster();
        ASSERT_NE(s.m_pSyntheticSource, nullptr);
        EXPECT_EQ(IndexOf(s, s.m_pSyntheticSource), c.master);
        int masters = 0;
        for (const CExposure *e : s.m_Exposures)
            masters += e->m_bMaster ? 1 : 0;
        EXPECT_EQ(masters, 1);
        EXPECT_TRUE(s.m_pSyntheticSource->m_bMaster);
    }

    // Synthetic exposures never become master.
    CExposureSeries s;
    // The synthetic 0.39 would be nearest to any base but is skipped, so 0.9 becomes master.
    Fill(s, {0.39f, 0.9f});
    s.m_Exposures[0]->m_bSynthetic = true;
    s.UpdateMaster();
    EXPECT_EQ(s.m_pSyntheticSource, s.m_Exposures[1]);
    EXPECT_FALSE(s.m_Exposures[0]->m_bMaster);
}

TEST_F(ExposureSeriesTest, DeletingExposuresKeepsTheSeriesConsistent)
{
    CExposureSeries s;
    Fill(s, {0.05f, 0.3f, 0.6f});
    s.UpdateMaster();
    CExposure *master = s.m_pSyntheticSource;
    ASSERT_EQ(master, s.m_Exposures[1]);

    // With the last argument false the master stays in the series and the main window sees no
    // call.
    s.DeleteExposure(master, true, false);
    EXPECT_EQ(s.GetExposureCount(), 3);
    EXPECT_TRUE(windows.main->m_RecordedCalls.isEmpty());

    CExposure stranger;
    // An exposure that is not in the series is ignored.
    s.DeleteExposure(&stranger, false, true);
    EXPECT_EQ(s.GetExposureCount(), 3);

    // Now the master goes: another exposure is flagged master, and the result is rebuilt, so the
    // window title is updated and a preview image exists.
    s.DeleteExposure(master, true, true);
    ASSERT_EQ(s.GetExposureCount(), 2);
    ASSERT_NE(s.m_pSyntheticSource, nullptr);
    EXPECT_TRUE(s.m_pSyntheticSource->m_bMaster);
    // The result was calculated again.
    EXPECT_TRUE(windows.main->m_RecordedCalls.contains(QStringLiteral("updateWindowTitle")));
    ASSERT_NE(s.m_pPreviewImage, nullptr);

    // RemoveExposure without master permission leaves the new master alone and keeps the others.
    CExposure *other = s.m_Exposures[0] == s.m_pSyntheticSource ? s.m_Exposures[1] : s.m_Exposures[0];
    // RemoveExposure only detaches the exposure, so the test frees it itself.
    s.RemoveExposure(other, false, false);
    EXPECT_EQ(s.GetExposureCount(), 1);
    delete other;

    windows.main->m_RecordedCalls.clear();
    // Deleting the last exposure leaves no master and triggers no window call.
    s.DeleteExposure(s.m_Exposures[0], true, true);
    EXPECT_EQ(s.GetExposureCount(), 0);
    EXPECT_EQ(s.m_pSyntheticSource, nullptr);
    EXPECT_TRUE(windows.main->m_RecordedCalls.isEmpty());
}

} // namespace
