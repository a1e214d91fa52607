#include "document/Exposure.h"
#include "engine/core/MP_Settings.h"
#include "gui/HelperBuffers.h"
#include "gui/ShellServices.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

struct SPreviewMode {
    explicit SPreviewMode(bool on) : old(COptions::instance()->m_bPreviewMode) { COptions::instance()->m_bPreviewMode = on; }
    ~SPreviewMode() { COptions::instance()->m_bPreviewMode = old; }
    bool old;
};

void setSizes(IExposure &e, int w, int h, int pw, int ph)
{
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
}

} // namespace

TEST(Exposure, Defaults)
{
    CExposure e;
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FALSE(e.m_bMaster || e.m_bDark || e.m_bFlat || e.m_bSynthetic || e.m_bMadeInPreviewMode || e.m_bExifRead);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    EXPECT_EQ(e.m_iISO, -1);
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_EQ(e.m_pImage, nullptr);
    EXPECT_EQ(e.m_pPreviewWeightMap, nullptr);
}

// Attaching a bitmap sets the sizes; the preview holds at most a megapixel (14,400 pixels for a
// batch exposure) at the same aspect.
TEST(Exposure, LoadSetsSizes)
{
    SBitmap b(FreeImage_Allocate(2000, 1000, 8));
    CExposure e;
    ASSERT_TRUE(e.Load(QStringLiteral("/Bilder/Reihe 1/Belichtung +2.tif"), b.p));
    EXPECT_EQ(e.GetFileName(), QStringLiteral("Belichtung +2.tif"));
    EXPECT_EQ(e.m_iWidth, 2000);
    EXPECT_EQ(e.m_iHeight, 1000);
    EXPECT_LE(e.m_iPreviewWidth * e.m_iPreviewHeight, 1000000);
    EXPECT_GT(e.m_iPreviewWidth * e.m_iPreviewHeight, 990000);
    EXPECT_NEAR(float(e.m_iPreviewWidth) / float(e.m_iPreviewHeight), 2.0f, 0.01f);

    CExposureBatch batch;
    ASSERT_TRUE(batch.Load(QStringLiteral("x.tif"), b.p));
    EXPECT_LE(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 14400);
    EXPECT_GT(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 14000);

    EXPECT_FALSE(e.Load(QStringLiteral("/a/fehlt.tif"), nullptr));
    EXPECT_FALSE(batch.Load(QStringLiteral("/a/fehlt.tif"), nullptr));
    EXPECT_EQ(e.m_iWidth, 2000);
}

// The ghost maps of an exposure are zeroed by its first Clear only; a batch exposure zeroes its
// working-size maps every time and holds no full-size maps in preview mode.
TEST(Exposure, AllocateAndClear)
{
    SPreviewMode preview(false);
    CExposure e;
    setSizes(e, 32, 24, 16, 12);
    ASSERT_TRUE(e.Allocate());
    ASSERT_TRUE(e.m_pImage && e.m_pPreviewImage && e.m_pWeightMap && e.m_pGhostMap && e.m_pPreviewWeightMap &&
                e.m_pPreviewGhostMap);
    EXPECT_TRUE(e.m_bGhostMapsInitialised);
    EXPECT_EQ(e.m_pGhostMap[32 * 24 - 1], 0);
    e.m_pGhostMap[5] = 77;
    e.m_pPreviewGhostMap[5] = 78;
    e.Clear();
    EXPECT_EQ(e.m_pGhostMap[5], 77);
    EXPECT_EQ(e.m_pPreviewGhostMap[5], 78);

    SPreviewMode on(true);
    CExposureBatch b;
    setSizes(b, 32, 24, 16, 12);
    ASSERT_TRUE(b.Allocate());
    EXPECT_EQ(b.m_pWeightMap, nullptr);
    EXPECT_EQ(b.m_pGhostMap, nullptr);
    ASSERT_TRUE(b.m_pPreviewWeightMap && b.m_pPreviewGhostMap);
    b.m_pPreviewGhostMap[3] = 9;
    b.m_pPreviewWeightMap[3] = 9;
    b.Clear();
    EXPECT_EQ(b.m_pPreviewGhostMap[3], 0);
    EXPECT_EQ(b.m_pPreviewWeightMap[3], 0);

    b.FreeFullBufferInPreviewMode();
    EXPECT_EQ(b.m_pImage, nullptr);
    EXPECT_NE(b.m_pPreviewImage, nullptr);
}

// Fresh ghost maps are zero without being written: a single picture never uses its full-size
// ghost map, which must not take resident memory (mincore sees none of its inner pages).
TEST(Exposure, FreshGhostMapStaysUntouched)
{
    SPreviewMode preview(false);
    CExposure e;
    setSizes(e, 3000, 2000, 300, 200);
    ASSERT_TRUE(e.Allocate());
    EXPECT_TRUE(e.m_bGhostMapsInitialised);
    const long page = sysconf(_SC_PAGESIZE);
    const auto begin = (reinterpret_cast<std::uintptr_t>(e.m_pGhostMap) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(e.m_pGhostMap + 3000 * 2000)) / page * page;
    ASSERT_GT(end, begin);
    std::vector<unsigned char> resident((end - begin) / page);
    ASSERT_EQ(mincore(reinterpret_cast<void *>(begin), end - begin, resident.data()), 0);
    size_t touched = 0;
    for (unsigned char r : resident)
        touched += r & 1;
    EXPECT_EQ(touched, 0u);
    EXPECT_EQ(e.m_pGhostMap[3000 * 2000 - 1], 0);
    EXPECT_EQ(e.m_pPreviewGhostMap[300 * 200 - 1], 0);
}

// The shared display buffer lives while any exposure lives and is made again at the size of the
// next exposure allocated.
TEST(Exposure, DisplayBufferFollowsTheExposures)
{
    const int before = g_iExposureInstanceCount;
    ASSERT_EQ(before, 0);
    {
        CExposure a;
        IExposure b;
        EXPECT_EQ(g_iExposureInstanceCount, 2);
        setSizes(a, 20, 10, 10, 5);
        ASSERT_TRUE(a.Allocate());
        ASSERT_NE(g_pExposureDisplayBuffer, nullptr);
        EXPECT_EQ(g_pExposureDisplayBuffer->Count(), 200u);
    }
    EXPECT_EQ(g_iExposureInstanceCount, 0);
    EXPECT_EQ(g_pExposureDisplayBuffer, nullptr);
    CExposure c;
    setSizes(c, 30, 20, 15, 10);
    ASSERT_TRUE(c.Allocate());
    EXPECT_EQ(g_pExposureDisplayBuffer->Count(), 600u);
}
