/*
 * Tests the display conversion routines that split image rows into bands across a worker pool,
 * plus the table-driven Grey16 painter task. The fixture saves the worker count and restores it
 * afterwards; each banded test repeats for several worker counts to show that every row is
 * converted exactly once, and destinations carry sentinel slack past the end to catch overruns.
 * Bad sizes and null pointers must leave every buffer untouched. Grey16ByTableTest fills the
 * shared job block and runs the task either directly on one band or as several bands on the pool.
 */
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_ImageJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

class DisplayConvertTest : public ::testing::Test {
protected:
    // The count saved here is written back in TearDown so a worker setting changed by one test
    // does not carry into the next.
    void SetUp() override { saved_ = MP_UI_GetThreadCount(); }
    void TearDown() override { MP_SettingsSetWorkersAndScreen(saved_, 0, 0); }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

    // A fixed seed makes every failure reproducible; the size is widened to size_t before
    // multiplying.
    static std::vector<std::uint16_t> randomRGB16(int w, int h, unsigned seed)
    {
        std::mt19937 rng(seed);
        std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
        for (auto& x : v)
            x = static_cast<std::uint16_t>(rng() & 0xFFFF);
        return v;
    }

private:
    int saved_ = 1;
};

// 3 divides the rows unevenly, and 16 and 64 exceed the row count of some images, so bands may be
// uneven or empty.
constexpr int kWorkerCounts[] = {1, 3, 16, 64};

TEST_F(DisplayConvertTest, ARGB32TakesTheHighByteOfEachChannel)
{
    struct Case {
        std::uint16_t r, g, b;
        std::uint32_t out;
    };
    // Only the high byte of each channel survives, with no rounding: 256 gives 0x01 and 255 gives
    // 0x00. Alpha is always 0xFF.
    const Case cases[] = {
        {65535, 32768, 255, 0xFFFF8000u},
        {256, 255, 0, 0xFF010000u},
        {0, 0, 0, 0xFF000000u},
        {0x1234, 0xABCD, 0xFFFF, 0xFF12ABFFu},
    };
    for (const Case& c : cases) {
        const std::uint16_t src[3] = {c.r, c.g, c.b};
        std::uint32_t dst = 0;
        MP_MT_RGB16ToARGB32(1, 1, src, &dst);
        EXPECT_EQ(dst, c.out) << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(DisplayConvertTest, ARGB32ConvertsEveryRowForAnyWorkerCount)
{
    const int w = 64, h = 5;  // fewer rows than bands: empty bands do nothing
    const auto src = randomRGB16(w, h, 1);
    for (int n : kWorkerCounts) {
        setWorkers(n);
        // One element beyond the image holds a sentinel that must survive the conversion.
        std::vector<std::uint32_t> dst(w * h + 1, 0xDEADBEEFu);
        MP_MT_RGB16ToARGB32(w, h, src.data(), dst.data());
        for (int i = 0; i < w * h; ++i) {
            // Reference pixel: the three high bytes packed as R, G, B under an opaque alpha byte.
            const std::uint32_t want = 0xFF000000u | (src[3 * i] >> 8) << 16 | (src[3 * i + 1] >> 8) << 8 | (src[3 * i + 2] >> 8);
            ASSERT_EQ(dst[i], want) << "pixel " << i << " with " << n << " workers";
        }
        EXPECT_EQ(dst[w * h], 0xDEADBEEFu);
    }
}

TEST_F(DisplayConvertTest, CopyIsExactForAnyWorkerCount)
{
    const struct {
        int w, h;
    } sizes[] = {{64, 48}, {64, 3}, {1, 1}, {7, 65}};
    for (const auto& s : sizes)
        for (int n : kWorkerCounts) {
            setWorkers(n);
            const auto src = randomRGB16(s.w, s.h, 2);
            // Three spare samples (one pixel) past the end detect a write beyond the last row.
            std::vector<std::uint16_t> dst(src.size() + 3, 0x5A5A);
            MP_MT_CopyRGB16(src.data(), dst.data(), s.w, s.h);
            ASSERT_TRUE(std::equal(src.begin(), src.end(), dst.begin())) << s.w << " x " << s.h << ", " << n << " workers";
            EXPECT_EQ(dst[src.size()], 0x5A5A);
        }
}

TEST_F(DisplayConvertTest, EightBitValuesRiseAsTimes257AndComeBack)
{
    const std::uint8_t rgb24[3] = {255, 128, 0};
    std::uint16_t rgb16[3] = {};
    // Widening multiplies by 257, so 255 becomes 65535 and 128 becomes 32896 (0x8080); mirror and
    // flip are both off.
    MP_MT_RGB24ToRGB16(1, 1, rgb16, rgb24, 0, 0);
    EXPECT_EQ(rgb16[0], 65535);
    EXPECT_EQ(rgb16[1], 32896);
    EXPECT_EQ(rgb16[2], 0);

    std::uint8_t back[3] = {1, 1, 1};
    // Narrowing keeps the high byte, so 0x8080 returns to 128 and the round trip is exact.
    MP_MT_RGB16ToRGB24(1, 1, 1, 1, rgb16, back);
    EXPECT_EQ(back[0], 255);
    EXPECT_EQ(back[1], 128);
    EXPECT_EQ(back[2], 0);
}

TEST_F(DisplayConvertTest, MirrorAndFlipOfRGB24Frames)
{
    const int w = 5, h = 3;
    std::vector<std::uint8_t> src(w * h * 3);
    for (int i = 0; i < w * h; ++i) {
        // The red channel stores the pixel number, which stays below 256 for this 15-pixel image.
        src[3 * i] = static_cast<std::uint8_t>(i);        // pixel number
        src[3 * i + 1] = static_cast<std::uint8_t>(100);  // fixed channels keep their order
        src[3 * i + 2] = static_cast<std::uint8_t>(200);
    }
    for (int n : kWorkerCounts) {
        setWorkers(n);
        for (int mirror : {0, 1})
            for (int flip : {0, 1}) {
                std::vector<std::uint16_t> dst(w * h * 3, 1);
                MP_MT_RGB24ToRGB16(w, h, dst.data(), src.data(), mirror, flip);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Mirror reverses columns and flip reverses rows; each pixel's channel
                        // order is kept.
                        const int sx = mirror ? w - 1 - x : x;
                        const int sy = flip ? h - 1 - y : y;
                        const std::size_t d = 3 * static_cast<std::size_t>(y * w + x);
                        ASSERT_EQ(dst[d], (sy * w + sx) * 257) << "mirror " << mirror << " flip " << flip << " at " << x << "," << y;
                        ASSERT_EQ(dst[d + 1], 100 * 257);
                        ASSERT_EQ(dst[d + 2], 200 * 257);
                    }
            }
    }
}

TEST_F(DisplayConvertTest, RGB24FromTheTopLeftRectangleOfALongerRow)
{
    // Source rows are 64 pixels long, but only the first 60 per row are converted.
    const int w = 60, rowLength = 64, h = 10;
    std::vector<std::uint16_t> src(rowLength * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < rowLength; ++x)
            for (int c = 0; c < 3; ++c)
                src[3 * (y * rowLength + x) + c] = x < w ? static_cast<std::uint16_t>(((y * 7 + x + c) & 0xFF) << 8 | 0x7F)
                                                         : 0xFFFF;
    for (int n : kWorkerCounts) {
        setWorkers(n);
        std::vector<std::uint8_t> dst(w * h * 3 + 4, 0xAB);
        // The arguments are output width and height, then source row length and source row count.
        MP_MT_RGB16ToRGB24(w, h, rowLength, h, src.data(), dst.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[3 * (y * w + x) + c], (y * 7 + x + c) & 0xFF) << x << "," << y;
        // The byte after the last output pixel must keep its fill value.
        EXPECT_EQ(dst[w * h * 3], 0xAB);
    }
}

TEST_F(DisplayConvertTest, BadArgumentsTouchNothing)
{
    std::vector<std::uint16_t> rgb16(12, 7);
    std::vector<std::uint8_t> rgb24(12, 9);
    std::vector<std::uint32_t> argb(4, 11);
    const std::vector<std::uint16_t> rgb16Before = rgb16;

    // Zero width, negative height, null source and null destination must each return without
    // writing.
    MP_MT_RGB16ToARGB32(0, 2, rgb16.data(), argb.data());
    MP_MT_RGB16ToARGB32(2, -1, rgb16.data(), argb.data());
    MP_MT_RGB16ToARGB32(2, 2, nullptr, argb.data());
    MP_MT_RGB16ToARGB32(2, 2, rgb16.data(), nullptr);
    EXPECT_EQ(argb, std::vector<std::uint32_t>(4, 11));

    MP_MT_RGB16ToRGB24(0, 2, 2, 2, rgb16.data(), rgb24.data());
    MP_MT_RGB16ToRGB24(2, 2, 2, 2, nullptr, rgb24.data());
    // These two calls pass dimensions the source cannot cover, and both must be refused.
    MP_MT_RGB16ToRGB24(2, 2, 1, 2, rgb16.data(), rgb24.data());  // rows shorter than the width
    MP_MT_RGB16ToRGB24(2, 2, 2, 1, rgb16.data(), rgb24.data());  // fewer source rows than the height
    EXPECT_EQ(rgb24, std::vector<std::uint8_t>(12, 9));

    MP_MT_RGB24ToRGB16(2, 0, rgb16.data(), rgb24.data(), 1, 1);
    MP_MT_RGB24ToRGB16(2, 2, rgb16.data(), nullptr, 0, 0);
    MP_MT_CopyRGB16(nullptr, rgb16.data(), 2, 2);
    MP_MT_CopyRGB16(rgb16.data(), nullptr, 2, 2);
    // A negative width must also be refused, even with valid buffers.
    MP_MT_CopyRGB16(rgb16Before.data(), rgb16.data(), -2, 2);
    EXPECT_EQ(rgb16, rgb16Before);
}

// Paints a Grey16 rectangle through the pixel table, one band of source rows.
class Grey16ByTableTest : public ::testing::Test {
protected:
    // Source 32 x 16, destination 12 x 6; dst carries one extra destination row of slack that must
    // stay zero.
    static constexpr int kW = 32, kH = 16, kDW = 12, kDH = 6;
    std::vector<std::uint16_t> grey = std::vector<std::uint16_t>(kW * kH);
    std::vector<std::uint32_t> dst = std::vector<std::uint32_t>(kDW * kDH + kDW, 0u);

    void SetUp() override
    {
        // Entry i becomes opaque with blue = i, so each output pixel shows which table entry was
        // chosen.
        for (int i = 0; i < 256; ++i)
            MP_IntTable[i] = static_cast<int>(0xFF000000u | static_cast<std::uint32_t>(i));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                grey[y * kW + x] = static_cast<std::uint16_t>((y * kW + x) << 8 | 0x80);
    }

    void run(int x0, int x1, int y0, int bandFirst, int bandEnd)
    {
        // The shared job block is reset and filled, then its task parameters are copied and given
        // the band's source rows.
        MP_ImageUtil::MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
        jb.src16 = grey.data();
        jb.width = kW;
        jb.height = kH;
        jb.dst32 = dst.data();
        jb.destWidth = kDW;
        jb.destHeight = kDH;
        jb.rectX0 = x0;
        jb.rectX1 = x1;
        jb.rectY0 = y0;
        TaskFuncParams tp = jb.task;
        tp.y0 = bandFirst;
        tp.y1 = bandEnd;
        // Called directly, so the band is done before run returns.
        MP_TaskGrey16ToARGB32ByTable(tp);
    }

    // The expected picture: source pixel (x, y) lands at (x - x0, y - y0) for the given ranges.
    std::vector<std::uint32_t> expected(int x0, int xEnd, int y0, int yFirst, int yEnd) const
    {
        // Columns start at max(0, x0) because nothing left of the source is painted; for x0 = -3,
        // source column 0 lands at destination column 3.
        std::vector<std::uint32_t> e(dst.size(), 0u);
        for (int y = yFirst; y < yEnd; ++y)
            for (int x = std::max(0, x0); x < xEnd; ++x)
                e[(y - y0) * kDW + (x - x0)] = 0xFF000000u | static_cast<std::uint32_t>((y * kW + x) & 0xFF);
        return e;
    }
};

TEST_F(Grey16ByTableTest, LowByteDoesNotChangeThePixel)
{
    // Both samples share high byte 0x12, so both must pick the same table entry.
    grey[0] = 0x1200;
    grey[1] = 0x12FF;
    MP_IntTable[0x12] = static_cast<int>(0xFF123456u);
    run(0, 2, 0, 0, 1);
    EXPECT_EQ(dst[0], 0xFF123456u);
    EXPECT_EQ(dst[1], 0xFF123456u);
    // The rectangle ends at x1 = 2, so the third pixel keeps its zero.
    EXPECT_EQ(dst[2], 0u);
}

TEST_F(Grey16ByTableTest, WritesOnlyTheBandsRowsOfTheRectangle)
{
    run(10, 20, 5, 7, 9);
    EXPECT_EQ(dst, expected(10, 20, 5, 7, 9));  // destination rows 2 and 3, pixels 0..9
}

TEST_F(Grey16ByTableTest, ClipsToSourceAndDestination)
{
    struct Case {
        int x0, x1, y0, bandFirst, bandEnd;
        int xEnd, yFirst, yEnd;  // what is actually painted
    };
    // Worked clips: width 30 is cut to the destination's 12 columns, a 16-row band from row 0 to
    // the destination's 6 rows, and rows from 14 to the source's 16.
    const Case cases[] = {
        {20, 10, 0, 0, 4, 20, 0, 0},     // x1 <= x0: nothing
        {25, 40, 0, 0, 2, 32, 0, 2},     // x1 beyond the source row
        {0, 30, 0, 0, 2, 12, 0, 2},      // wider than the destination row
        {-3, 5, 0, 0, 2, 5, 0, 2},       // starts left of the source
        {0, 8, 12, 10, 16, 8, 12, 16},   // band rows above the rectangle are skipped
        {0, 8, 0, 0, 16, 8, 0, 6},       // rows below the destination are skipped
        {0, 8, 14, 14, 20, 8, 14, 16},   // rows below the source are skipped
        {0, 8, 0, 5, 5, 8, 0, 0},        // empty band
    };
    for (const Case& c : cases) {
        // Cleared before each case so leftovers from the previous case cannot match.
        std::fill(dst.begin(), dst.end(), 0u);
        run(c.x0, c.x1, c.y0, c.bandFirst, c.bandEnd);
        EXPECT_EQ(dst, expected(c.x0, c.xEnd, c.y0, c.yFirst, c.yEnd))
            << "rect " << c.x0 << ".." << c.x1 << " from row " << c.y0 << ", band " << c.bandFirst << ".." << c.bandEnd;
    }
}

TEST_F(Grey16ByTableTest, RunsAsBandsOnThePool)
{
    MP_ImageUtil::MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.src16 = grey.data();
    jb.width = kW;
    jb.height = kH;
    jb.dst32 = dst.data();
    jb.destWidth = kDW;
    jb.destHeight = kDH;
    jb.rectX0 = 4;
    jb.rectX1 = 16;
    jb.rectY0 = 3;
    TaskFuncParams tp = jb.task;
    // Three two-row bands, 3..5, 5..7 and 7..9, are queued on the pool.
    for (int y = 3; y < 9; y += 2) {
        tp.y0 = y;
        tp.y1 = y + 2;
        MP_MT_StartTask(MP_TaskGrey16ToARGB32ByTable, &tp);
    }
    // Waits for every queued band before comparing.
    MP_MT_WaitForTasks();
    // Source rows 3 to 8 fill destination rows 0 to 5, all six destination rows.
    EXPECT_EQ(dst, expected(4, 16, 3, 3, 9));
}

} // namespace
