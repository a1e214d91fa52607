/*
 * Exercises CAlignmentThreadPool and its job threads: each test adds jobs with AddThread, sets the
 * job's fields, calls RunAll and then checks results, files or buffers. The fixture installs a
 * static observer that logs every job's start and end, with its exposure index, under a mutex, so
 * tests can check scheduling order. The MP_StandIn functions let a test script what named engine
 * calls such as AlignScroll return and read back the order they were made in. The fixture resets
 * them on both sides of each test and turns multithreading back on afterwards.
 */
#include "document/AlignmentThread.h"
#include "document/Exposure.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_DeGhost.h"
#include "engine/operators/hdr/MP_StandInCalls.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Start and end events of the jobs, in the order the job threads reported them.
struct SEvents {
    // Guards events, because the observer is called from several job threads at once.
    std::mutex mutex;
    std::vector<std::pair<int, bool>> events; // (exposure index, started)
};

class AlignmentThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_StandInReset();
        // The observer captures this, so TearDown must clear it before the fixture and its log are
        // destroyed.
        CAlignmentThread::s_JobObserver = [this](CAlignmentThread *t, bool started) {
            const std::lock_guard<std::mutex> lock(log.mutex);
            log.events.emplace_back(t->m_iExposureIndex, started);
        };
    }
    void TearDown() override
    {
        CAlignmentThread::s_JobObserver = nullptr;
        MP_StandInReset();
        // Tests may switch multithreading off, so it is set back to 1 for the next test.
        MP_UI_SetMultithreading(1);
    }
    SEvents log;
};

} // namespace

TEST_F(AlignmentThreadTest, FreshThreadHasTheTabledStartValues)
{
    CAlignmentThreadPool pool(0);
    // A new job with code 7 shows the defaults every thread starts with; the pool hint of 0 does
    // not prevent adding it.
    const CAlignmentThread *t = pool.AddThread(7);
    EXPECT_EQ(t->m_iJob, 7);
    EXPECT_EQ(t->m_iResult, 0);
    EXPECT_EQ(t->m_fMatchBefore, 0.0f);
    EXPECT_EQ(t->m_fMatchAfter, 1.0f);
    EXPECT_EQ(t->m_iExposureIndex, -1);
    EXPECT_EQ(t->m_iTaskGroup, -1);
    EXPECT_EQ(t->m_fStrength, 0.5f);
    EXPECT_EQ(t->m_fLuminance, 0.5f);
    EXPECT_EQ(t->m_fTarget, 0.5f);
    EXPECT_EQ(t->m_pBitmap, nullptr);
    // Chunk offset and length are 64-bit, so positions past 4 GiB fit.
    static_assert(sizeof(t->m_iChunkOffset) == 8 && sizeof(t->m_iChunkLength) == 8);
}

TEST_F(AlignmentThreadTest, SeventyJobsRunInTwoWaves)
{
    MP_UI_SetMultithreading(1);
    CAlignmentThreadPool pool(3); // the hint has no say
    for (int i = 0; i < 70; ++i)
        pool.AddThread(99)->m_iExposureIndex = i; // no work: only the observer sees it
    pool.RunAll();
    // 70 jobs, each with a start and an end event, give 140.
    ASSERT_EQ(log.events.size(), 140u);
    // Every job of the first wave ended before any job of the second started.
    size_t lastFirstWaveEnd = 0, firstSecondWaveStart = log.events.size();
    for (size_t i = 0; i < log.events.size(); ++i) {
        const auto [index, started] = log.events[i];
        if (index < 64 && !started)
            lastFirstWaveEnd = i;
        if (index >= 64 && started && i < firstSecondWaveStart)
            firstSecondWaveStart = i;
    }
    EXPECT_LT(lastFirstWaveEnd, firstSecondWaveStart);
    for (const CAlignmentThread *t : pool.m_Threads) {
        EXPECT_TRUE(t->isFinished());
        EXPECT_EQ(t->m_iResult, 0) << "an unknown code does no work";
    }
}

TEST_F(AlignmentThreadTest, WithoutMultithreadingJobsRunOneAfterAnother)
{
    // With multithreading off, jobs run in the order they were added, each ending before the next
    // starts, even though the hint is 64.
    MP_UI_SetMultithreading(0);
    CAlignmentThreadPool pool(64);
    for (int i = 0; i < 3; ++i)
        pool.AddThread(99)->m_iExposureIndex = i;
    pool.RunAll();
    const std::vector<std::pair<int, bool>> expected = {{0, true}, {0, false}, {1, true},
                                                         {1, false}, {2, true}, {2, false}};
    EXPECT_EQ(log.events, expected);
}

TEST_F(AlignmentThreadTest, EmptyPoolReturnsAtOnce)
{
    CAlignmentThreadPool pool(0);
    pool.RunAll();
    EXPECT_TRUE(log.events.empty());
}

// Job 31 scrolls a second time unless the first scroll found no improvement; each result
// replaces the last.
TEST_F(AlignmentThreadTest, ScrollRotateZoomJob)
{
    // Of the three first-scroll outcomes, only eALIGN_NO_IMPROVEMENT skips the second scroll.
    for (const int firstScroll : {eALIGN_NO_IMPROVEMENT, eALIGN_IMPROVED, eALIGN_TOO_LITTLE_INFORMATION}) {
        MP_StandInReset();
        MP_StandInSetScript([firstScroll](const std::string &name, int n, int def) {
            if (name == "AlignScroll")
                return n == 0 ? firstScroll : 0;
            if (name == "AlignZoom")
                return -3;
            return def;
        });
        CAlignmentThreadPool pool(0);
        CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_ALIGN_SCROLL_ROTATE_ZOOM);
        t->m_iWidth = 64;
        t->m_iHeight = 48;
        // Left and right start at 7 so the check below shows the job resets them to the full span
        // 0..64.
        t->m_iLeft = t->m_iRight = 7;
        pool.RunAll();
        const std::vector<std::string> want =
            firstScroll == eALIGN_NO_IMPROVEMENT
                ? std::vector<std::string>{"AlignScroll", "AlignRotate", "AlignZoom"}
                : std::vector<std::string>{"AlignScroll", "AlignScroll", "AlignRotate", "AlignZoom"};
        EXPECT_EQ(MP_StandInCalls(), want) << firstScroll;
        EXPECT_EQ(t->m_iResult, -3);
        EXPECT_EQ(t->m_iLeft, 0);
        EXPECT_EQ(t->m_iRight, 64);
    }
}

TEST_F(AlignmentThreadTest, AlignmentJobsReportTheirPassResult)
{
    // Only the scroll pass gets a scripted result, -5; every other call keeps its default.
    MP_StandInSetScript([](const std::string &name, int, int def) { return name == "AlignScroll" ? -5 : def; });
    CAlignmentThreadPool pool(0);
    const int jobs[] = {CAlignmentThread::eJOB_ALIGN_SCROLL, CAlignmentThread::eJOB_ALIGN_DETAIL,
                        CAlignmentThread::eJOB_ALIGN_MIKRO, CAlignmentThread::eJOB_ALIGN_ROTATE,
                        CAlignmentThread::eJOB_ALIGN_ZOOM};
    for (int job : jobs)
        pool.AddThread(job);
    pool.RunAll();
    EXPECT_EQ(pool.m_Threads[0]->m_iResult, -5);
    // The other passes have no images to work on.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(pool.m_Threads[i]->m_iResult, eALIGN_MISSING_BUFFER) << jobs[i];
}

// Geometry jobs change their own exposure only.
TEST_F(AlignmentThreadTest, GeometryJobsTransformTheirExposure)
{
    // Two 6x4 exposures with a 3x2 preview and the same 16-bit pattern; one is rotated, the other
    // cropped.
    CExposure a, b;
    for (CExposure *e : {&a, &b}) {
        e->m_iWidth = 6;
        e->m_iHeight = 4;
        e->m_iPreviewWidth = 3;
        e->m_iPreviewHeight = 2;
        ASSERT_TRUE(e->Allocate());
        const std::vector<uint16_t> p = Pattern16(6, 4);
        std::memcpy(e->m_pImage, p.data(), p.size() * 2);
    }
    CAlignmentThreadPool pool(0);
    pool.AddThread(CAlignmentThread::eJOB_ROTATE_LEFT)->m_pExposure = &a;
    CAlignmentThread *crop = pool.AddThread(CAlignmentThread::eJOB_CROP);
    crop->m_pExposure = &b;
    crop->m_iLeft = 1;
    crop->m_iTop = 1;
    crop->m_iRight = 5;
    crop->m_iBottom = 3;
    pool.RunAll();
    // Rotating left swaps the sides: 6x4 becomes 4x6.
    EXPECT_EQ(a.m_iWidth, 4);
    EXPECT_EQ(a.m_iHeight, 6);
    // The crop box 1..5 by 1..3 leaves 5 - 1 = 4 columns and 3 - 1 = 2 rows.
    EXPECT_EQ(b.m_iWidth, 4);
    EXPECT_EQ(b.m_iHeight, 2);
}

// The load job reads the RAW window's box when it is made, on this thread, and reads the file
// on its own.
TEST_F(AlignmentThreadTest, LoadJobReadsTheFile)
{
    STestWindows windows;
    CTestFolder folder;
    const QString path = folder.Path(QStringLiteral("Bild 1.png"));
    // A JPEG under a ".png" name is read by its signature.
    ASSERT_TRUE(Fixture::WriteJpegWithExif(path, 40, 30, Pattern8(40, 30), Fixture::SExifData()));
    // Unchecking the box before AddThread is what makes m_bMeasureRawPreview false below.
    windows.raw->m_pRAWjpgprvlumCheckBox->setChecked(false);
    CAlignmentThreadPool pool(0);
    CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_LOAD_IMAGE);
    EXPECT_FALSE(t->m_bMeasureRawPreview);
    t->m_strPath = path;
    pool.RunAll();
    ASSERT_NE(t->m_pBitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(t->m_pBitmap), 40u);
    // Without the preview measurement, the luminance keeps -1.
    EXPECT_EQ(t->m_fPreviewLuminance, -1.0f);
    // The bitmap the job loaded belongs to the caller and is freed here.
    FreeImage_Unload(t->m_pBitmap);
}

TEST_F(AlignmentThreadTest, WriteChunkJobsOrTheirResults)
{
    CTestFolder folder;
    // Bytes repeat 0..255, so the half from offset 500 differs from the first half and a wrong
    // offset would fail the comparison.
    std::vector<uint8_t> buffer(1000);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = uint8_t(i);
    CAlignmentThreadPool pool(0);
    CAlignmentThread *good = pool.AddThread(CAlignmentThread::eJOB_WRITE_CHUNK);
    good->m_pScratch = buffer.data();
    good->m_iChunkOffset = 500;
    good->m_iChunkLength = 500;
    good->m_strPath = folder.Path(QStringLiteral("teil"));
    CAlignmentThread *bad = pool.AddThread(CAlignmentThread::eJOB_WRITE_CHUNK);
    bad->m_pScratch = buffer.data();
    // Writing into a folder that does not exist must give a non-zero result; this job keeps the
    // default offset.
    bad->m_iChunkLength = 10;
    bad->m_strPath = folder.Path(QStringLiteral("fehlt/teil"));
    pool.RunAll();
    EXPECT_EQ(good->m_iResult, 0);
    EXPECT_NE(bad->m_iResult, 0);
    std::vector<uint8_t> back(500);
    // The written chunk is read back into a 500-byte buffer and must equal bytes 500..999 of the
    // source.
    ASSERT_TRUE(ReadBufferChunks(back.data(), 500, good->m_strPath));
    EXPECT_TRUE(std::equal(back.begin(), back.end(), buffer.begin() + 500));
}

// Job 9 softens a ghost map with the wrap-around blur when the panorama-image switch is on.
TEST_F(AlignmentThreadTest, MapBlurFollowsThePanoramaSwitch)
{
    const int w = 32, h = 8;
    std::vector<int16_t> map(w * h, 0);
    for (int y = 0; y < h; ++y)
        map[y * w] = 8000; // a stripe on the left edge: only the wrap carries it to the right edge
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 4.0f;
    p.p[1][0] = 1.0f;
    for (const int panorama : {0, 1}) {
        MP_UI_SetPanoramaImage(panorama);
        std::vector<int16_t> viaJob = map, direct(map.size());
        CAlignmentThreadPool pool(0);
        CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_BLUR_MAP);
        t->m_iWidth = w;
        t->m_iHeight = h;
        t->m_pMap = viaJob.data();
        t->m_pParams = &p;
        pool.RunAll();
        (panorama ? MP_BlurBoxWrap : MP_BlurBox)(w, h, map.data(), direct.data(), 2, 2, &p);
        EXPECT_EQ(viaJob, direct) << panorama;
        // The last column, x = 31, is non-zero only when the wrap-around blur was used.
        EXPECT_EQ(viaJob[w - 1] != 0, panorama == 1) << panorama;
    }
    // Panorama is turned off again so later tests start from it.
    MP_UI_SetPanoramaImage(0);
}

// Jobs 16 and 17 store an exposure's image and ghost map in side files and read them back; a
// synthetic exposure stores its ghost map only.
TEST_F(AlignmentThreadTest, StoreAndLoadMaps)
{
    CTestFolder folder;
    // A real exposure writes both side files; a synthetic one writes only the ghost map, as the
    // exists checks show.
    for (const bool synthetic : {false, true}) {
        CExposure e;
        e.m_iWidth = 20;
        e.m_iHeight = 10;
        e.m_iPreviewWidth = 20;
        e.m_iPreviewHeight = 10;
        ASSERT_TRUE(e.Allocate());
        e.m_bSynthetic = synthetic;
        const std::vector<uint16_t> pattern = Pattern16(20, 10);
        std::memcpy(e.m_pImage, pattern.data(), pattern.size() * 2);
        // Ghost values run from -100 to 99, so index 150 holds 150 - 100 = 50.
        for (int i = 0; i < 200; ++i)
            e.m_pGhostMap[i] = int16_t(i - 100);
        const QString image = folder.Path(QStringLiteral("bild%1").arg(synthetic));
        const QString ghost = folder.Path(QStringLiteral("geist%1").arg(synthetic));
        {
            CAlignmentThreadPool pool(0);
            CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_STORE_MAPS);
            t->m_pExposure = &e;
            t->m_strFile = image;
            t->m_strMapFile = ghost;
            pool.RunAll();
            EXPECT_EQ(t->m_iResult, 0);
        }
        EXPECT_EQ(QFile::exists(image), !synthetic);
        EXPECT_TRUE(QFile::exists(ghost));
        // The block transform may round: memory after the save is what a load gives.
        const std::vector<uint16_t> saved(e.m_pImage, e.m_pImage + pattern.size());
        std::memset(e.m_pImage, 0, pattern.size() * 2);
        // The image and the ghost map (200 int16 values, 400 bytes) are zeroed, so only a working
        // load can bring the values back.
        std::memset(e.m_pGhostMap, 0, 400);
        {
            CAlignmentThreadPool pool(0);
            CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_LOAD_MAPS);
            t->m_pExposure = &e;
            t->m_strFile = image;
            t->m_strMapFile = ghost;
            pool.RunAll();
            EXPECT_EQ(t->m_iResult, 0);
        }
        EXPECT_EQ(e.m_pGhostMap[150], 50);
        // A synthetic exposure has no image file, so only the ghost map is compared.
        if (!synthetic) {
            EXPECT_EQ(std::vector<uint16_t>(e.m_pImage, e.m_pImage + pattern.size()), saved);
        }
    }
    // A missing side file gives a non-zero result.
    CExposure e;
    // A fresh 4x4 exposure whose two side-file paths were never written.
    e.m_iWidth = e.m_iHeight = e.m_iPreviewWidth = e.m_iPreviewHeight = 4;
    ASSERT_TRUE(e.Allocate());
    CAlignmentThreadPool pool(0);
    CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_LOAD_MAPS);
    t->m_pExposure = &e;
    t->m_strFile = folder.Path(QStringLiteral("fehlt"));
    t->m_strMapFile = folder.Path(QStringLiteral("fehlt auch"));
    pool.RunAll();
    EXPECT_NE(t->m_iResult, 0);
}

TEST_F(AlignmentThreadTest, BrushJobContinuesAcrossThePanoramaEdges)
{
    MP_FillClampShortTable();
    for (const int panorama : {0, 1}) {
        MP_UI_SetPanoramaImage(panorama);
        std::vector<int16_t> map(64 * 48, 0);
        CAlignmentThreadPool pool(0);
        CAlignmentThread *t = pool.AddThread(CAlignmentThread::eJOB_BRUSH_AT);
        t->m_iWidth = 64;
        t->m_iHeight = 48;
        t->m_pMap = map.data();
        t->m_fX = 1.0f;
        t->m_fY = 20.0f;
        t->m_fRadius = 5.0f;
        // Strength -1 with radius 5, centred at (1, 20); the centre pixel reaches -32767.
        t->m_fStrength = -1.0f;
        pool.RunAll();
        // Column 62 lies 3 columns from x = 1 across the wrap (1 + 64 - 62). That gives d² = 9 and
        // r² - d² = 25 - 9 = 16, so the expected value is 16/25 of -32767. Without panorama, the
        // brush never reaches that column and it stays 0.
        EXPECT_EQ(map[20 * 64 + 1], -32767);
        // Distance 3 to the centre across the right edge.
        EXPECT_EQ(map[20 * 64 + 62], panorama ? int(16.0f * (-32767.0f / 25.0f)) : 0) << panorama;
    }
    // Panorama is switched off so later tests do not inherit the wrap.
    MP_UI_SetPanoramaImage(0);
}
