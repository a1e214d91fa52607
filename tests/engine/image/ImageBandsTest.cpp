/*
 * Tests how images are split into row bands for worker tasks. The band-count rules limit the
 * number of bands by both the worker count and the pixel count. The band runner is checked to
 * reach every row exactly once, and to start bands that get no rows only when asked.
 */
#include "engine/image/MP_ImageBands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// Each rule picks bands from the pixel count, and never more than the worker count. At 230,400
// pixels both give 8; at 420,000 the four-step rule gives 12 and the three-step rule 16; up to
// 1,000,000 both give 32; at 1,500,625 both give 64. 65536 x 65536 is 2^32 pixels, which would be
// 0 in 32-bit arithmetic.
TEST(ImageBandsTest, CapsByImageSize)
{
    struct Case {
        int workers, width, height, fourStep, threeStep;
    };
    const Case cases[] = {
        {16, 640, 360, 8, 8},         // 230,400 pixels
        {16, 700, 600, 12, 16},       // 420,000 pixels: only the four-step rule has 12
        {13, 700, 600, 12, 13},
        {4, 700, 600, 4, 4},          // never more bands than workers
        {8, 100, 100, 8, 8},
        {9, 100, 100, 8, 8},
        {20, 999, 1000, 16, 16},
        {64, 1000, 1000, 32, 32},     // 1,000,000 is not below 1,000,000
        {64, 1224, 1224, 32, 32},
        {64, 1225, 1225, 64, 64},     // 1,500,625 pixels
        {64, 65536, 65536, 64, 64},   // the pixel count does not wrap to 0
        {1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MP_FourStepBandCount(c.workers, c.width, c.height), c.fourStep)
            << c.workers << " workers, " << c.width << " x " << c.height;
        EXPECT_EQ(MP_ThreeStepBandCount(c.workers, c.width, c.height), c.threeStep)
            << c.workers << " workers, " << c.width << " x " << c.height;
    }
}

// Atomic counters, because band tasks may run at the same time on different threads.
struct RowHits {
    std::vector<std::atomic<int>> rows;
    std::atomic<int> tasks{0};
    explicit RowHits(int n) : rows(n) {}
};

// Each band counts itself once and marks every row in [y0, y1).
void hitRows(TaskFuncParams tp)
{
    auto* hits = static_cast<RowHits*>(tp.job);
    hits->tasks.fetch_add(1);
    for (int y = tp.y0; y < tp.y1; ++y)
        hits->rows[y].fetch_add(1);
}

// 3 rows in 8 bands leaves 5 bands empty: they start only when skipEmpty is false. 0 rows starts
// no task even with 4 bands.
TEST(ImageBandsTest, RunnerCoversEveryRowOnceAndStartsEmptyBandsOnlyWhenAsked)
{
    struct Case {
        int height, bands;
        bool skipEmpty;
        int tasks;
    };
    const Case cases[] = {
        {3, 8, true, 3},
        {3, 8, false, 8},
        {48, 7, true, 7},
        {48, 7, false, 7},
        {1, 64, true, 1},
        {0, 4, true, 0},
    };
    for (const Case& c : cases) {
        RowHits hits(c.height);
        // Value-initialised, so every field except job starts at zero; the runner supplies y0 and
        // y1 for each band.
        TaskFuncParams tp{};
        tp.job = &hits;
        MP_MT_RunImageBands(hitRows, &tp, c.height, c.bands, c.skipEmpty);
        EXPECT_EQ(hits.tasks.load(), c.tasks) << c.height << " rows, " << c.bands << " bands";
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(hits.rows[y].load(), 1) << "row " << y << " of " << c.height;
    }
}

} // namespace
