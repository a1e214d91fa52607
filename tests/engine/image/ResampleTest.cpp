/*
 * Checks the engine's 16-bit resamplers against slow per-pixel reference versions written out in
 * this file: bilinear for RGB and grey, area averaging, the entry that picks a method from the
 * size ratio, copying, and a signed box average. Each job maps the float rectangle (x0, y0) to
 * (x1, y1) of a sw x sh source onto dw x dh target pixels, written into rows that are `stride`
 * pixels long. Output buffers are pre-filled, so the padding columns past dw must keep the fill
 * value. The MP_MT_ variants run under several worker counts set through the fixture and must
 * match the single-threaded result bit for bit, and rejected arguments must leave the output
 * untouched.
 */
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// setWorkers changes an engine-wide setting that outlives a test, so the count is saved in SetUp
// and restored in TearDown.
class ResampleTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = MP_UI_GetThreadCount(); }
    void TearDown() override { MP_SettingsSetWorkersAndScreen(saved_, 0, 0); }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

private:
    int saved_ = 1;
};

// Seeded so that every run sees the same samples; each value is the low 16 bits of one draw.
template <typename T>
std::vector<T> randomSamples(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    for (auto& x : v)
        x = static_cast<T>(rng() & 0xFFFF);
    return v;
}

// A rectangle of a source mapped to a target (all floats, as the callers pass them).
struct Job {
    // The fields are floats because the resamplers take float sizes; the references truncate dw,
    // dh, stride, sw and sh to int. stride is the target row length in pixels and is at least dw.
    float dw, dh, stride, sw, sh, x0, y0, x1, y1;
};

// Builds the failure message for an assert that compares whole buffers, naming the source size,
// the rectangle and the target size.
std::string describe(const Job& j)
{
    return std::to_string(j.sw) + "x" + std::to_string(j.sh) + " [" + std::to_string(j.x0) + "," +
           std::to_string(j.y0) + "," + std::to_string(j.x1) + "," + std::to_string(j.y1) + "] -> " +
           std::to_string(j.dw) + "x" + std::to_string(j.dh);
}

// Bilinear straight from the definition, one pixel at a time, `ch` samples per pixel.
std::vector<std::uint16_t> naiveBilinear(const Job& j, const std::vector<std::uint16_t>& src, int ch,
                                         std::uint16_t fill)
{
    const int dw = static_cast<int>(j.dw), dh = static_cast<int>(j.dh), stride = static_cast<int>(j.stride);
    const int sw = static_cast<int>(j.sw), sh = static_cast<int>(j.sh);
    // Target pixel i samples the source at x0 + i x sx, its left edge with no half-pixel shift;
    // for example, 64 onto 100 gives sx = 0.64, so pixel 10 reads position 6.4.
    const float sx = (j.x1 - j.x0) / j.dw, sy = (j.y1 - j.y0) / j.dh;
    std::vector<std::uint16_t> out(static_cast<std::size_t>(stride) * dh * ch, fill);
    // Clamps k into 0..n-1 and pairs it with the next column or row, which repeats the last one at
    // the edge; with n = 1 both are 0.
    auto pair = [](int k, int n, int* a, int* b) {
        *a = k < 0 ? 0 : k;
        if (*a >= n)
            *a = n - 1;
        *b = *a + 1 >= n ? n - 1 : *a + 1;
    };
    for (int jy = 0; jy < dh; ++jy) {
        const float t = static_cast<float>(jy) * sy + j.y0;
        const int m = static_cast<int>(t);
        int r0, r1;
        pair(m, sh, &r0, &r1);
        // The fraction becomes a 14-bit fixed-point weight, truncated; for example, t = 2.25 gives
        // fy = 4096.
        const int fy = static_cast<int>((t - static_cast<float>(m)) * 16384.0f);
        for (int i = 0; i < dw; ++i) {
            const float s = static_cast<float>(i) * sx + j.x0;
            const int k = static_cast<int>(s);
            int c0, c1;
            pair(k, sw, &c0, &c1);
            const int fx = static_cast<int>((s - static_cast<float>(k)) * 16384.0f);
            for (int c = 0; c < ch; ++c) {
                auto at = [&](int x, int y) { return static_cast<int>(src[(static_cast<std::size_t>(y) * sw + x) * ch + c]); };
                // Each column is blended vertically first, then the two results horizontally, with
                // a truncating shift after each step, so this order is part of the bit-exact
                // result being matched. The weights in each blend sum to 16384, so 65535 x 16384
                // still fits in an int.
                const int left = (at(c0, r0) * (16384 - fy) + at(c0, r1) * fy) >> 14;
                const int right = (at(c1, r0) * (16384 - fy) + at(c1, r1) * fy) >> 14;
                out[(static_cast<std::size_t>(jy) * stride + i) * ch + c] =
                    static_cast<std::uint16_t>((left * (16384 - fx) + right * fx) >> 14);
            }
        }
    }
    return out;
}

// Area average straight from the definition, weights recomputed for every pixel.
std::vector<std::uint16_t> naiveArea(const Job& j, const std::vector<std::uint16_t>& src, std::uint16_t fill)
{
    const int dw = static_cast<int>(j.dw), dh = static_cast<int>(j.dh), stride = static_cast<int>(j.stride);
    const int sw = static_cast<int>(j.sw), sh = static_cast<int>(j.sh);
    const float sx = (j.x1 - j.x0) / j.dw, sy = (j.y1 - j.y0) / j.dh;
    std::vector<std::uint16_t> out(static_cast<std::size_t>(stride) * dh * 3, fill);
    for (int jy = 0; jy < dh; ++jy) {
        // Target row jy covers the source span from top to bottom, one step sy tall.
        const float top = static_cast<float>(jy) * sy + j.y0, bottom = static_cast<float>(jy + 1) * sy + j.y0;
        // The first and last rows are clamped to the source, so a span reaching past it keeps only
        // the rows that exist.
        const int rf = std::max(static_cast<int>(top), 0), rl = std::min(static_cast<int>(bottom), sh - 1);
        for (int i = 0; i < dw; ++i) {
            const float left = static_cast<float>(i) * sx + j.x0, right = static_cast<float>(i + 1) * sx + j.x0;
            const int cf = std::max(static_cast<int>(left), 0), cl = std::min(static_cast<int>(right), sw - 1);
            float sum[3] = {0, 0, 0}, weights = 0;
            for (int k = rf; k <= rl; ++k) {
                // Middle rows weigh 1, a partial first row weighs k + 1 - top and a partial last
                // row bottom - k. When halving 64 rows to 32, row 0 spans 0 to 2, so rf = 0 and rl
                // = 2 with weights 1, 1 and 0. When rf equals rl the first branch applies, but
                // every sample then shares that factor, so it cancels in the division.
                const float wy = k == rf ? static_cast<float>(k + 1) - top : (k == rl ? bottom - static_cast<float>(k) : 1.0f);
                for (int c = cf; c <= cl; ++c) {
                    const float wx =
                        c == cf ? static_cast<float>(c + 1) - left : (c == cl ? right - static_cast<float>(c) : 1.0f);
                    const float w = wy * wx;
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += w * static_cast<float>(src[(static_cast<std::size_t>(k) * sw + c) * 3 + ch]);
                    weights += w;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                out[(static_cast<std::size_t>(jy) * stride + i) * 3 + ch] =
                    rf > rl || cf > cl ? 0 : static_cast<std::uint16_t>((1.0f / weights) * sum[ch]);
        }
    }
    return out;
}

// Bilinear jobs, including one-pixel sources and targets, target rows wider than dw, and
// rectangles that start at fractional offsets.
const Job kBilinearJobs[] = {
    {32, 24, 32, 64, 48, 0, 0, 64, 48},          // halving: 2.0 would take the area average in the entry
    {100, 70, 100, 64, 48, 0, 0, 64, 48},        // enlarging
    {45, 31, 47, 64, 48, 3.5f, 2.25f, 60, 47},   // a rectangle into a wider target
    {3, 7, 3, 1, 1, 0, 0, 1, 1},
    {1, 1, 1, 3, 7, 0, 0, 3, 7},
    {7, 3, 9, 3, 7, 1, 2, 3, 7},
    {5, 9, 5, 64, 48, 10, 10, 64, 48},
    {64, 48, 64, 64, 48, 0, 0, 64, 48},         // same size: every pixel itself
};

// Area jobs, including a stride of 20 for a 16-wide target, windows that do not divide evenly, and
// rectangles that start partway into a pixel.
const Job kAreaJobs[] = {
    {32, 24, 32, 64, 48, 0, 0, 64, 48},
    {16, 12, 20, 64, 48, 0, 0, 64, 48},
    {9, 7, 9, 64, 48, 0, 0, 64, 48},             // fractional windows
    {5, 3, 6, 64, 48, 3.3f, 7.7f, 62.5f, 47.9f},
    {1, 1, 1, 64, 48, 0, 0, 64, 48},
    {1, 2, 1, 3, 7, 0, 0, 3, 7},
    {13, 11, 13, 64, 48, 0.5f, 0.5f, 64, 48},
};

// The target is pre-filled with 4321, the same fill the reference uses, so any write to the
// padding past dw shows up as a mismatch.
TEST_F(ResampleTest, BilinearMatchesTheDefinitionOnEveryWorkerCount)
{
    for (const Job& j : kBilinearJobs) {
        const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(j.sw * j.sh) * 3, 3);
        const auto expected = naiveBilinear(j, src, 3, 4321);
        std::vector<std::uint16_t> single(expected.size(), 4321);
        ASSERT_EQ(MP_ResampleRGB16Bilinear(j.dw, j.dh, j.stride, j.sw, j.sh, j.x0, j.y0, j.x1, j.y1, src.data(),
                                           single.data()),
                  MP_SUCCESS);
        ASSERT_EQ(single, expected) << describe(j);
        // After the single-threaded call matches, each pooled run must give the same bytes
        // whatever the number of workers.
        for (int workers : {1, 3, 16}) {
            setWorkers(workers);
            std::vector<std::uint16_t> pooled(expected.size(), 4321);
            ASSERT_EQ(MP_MT_ResampleRGB16Bilinear(j.dw, j.dh, j.stride, j.sw, j.sh, j.x0, j.y0, j.x1, j.y1, src.data(),
                                                  pooled.data()),
                      MP_SUCCESS);
            ASSERT_EQ(pooled, expected) << describe(j) << " workers " << workers;
        }
    }
}

// The same jobs with one sample per pixel; the reference handles this through ch = 1.
TEST_F(ResampleTest, Grey16BilinearMatchesTheDefinition)
{
    for (const Job& j : kBilinearJobs) {
        const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(j.sw * j.sh), 8);
        const auto expected = naiveBilinear(j, src, 1, 99);
        for (int workers : {1, 5}) {
            setWorkers(workers);
            std::vector<std::uint16_t> out(expected.size(), 99);
            ASSERT_EQ(MP_MT_ResampleGrey16Bilinear(j.dw, j.dh, j.stride, j.sw, j.sh, j.x0, j.y0, j.x1, j.y1, src.data(),
                                                   out.data()),
                      MP_SUCCESS);
            ASSERT_EQ(out, expected) << describe(j) << " workers " << workers;
        }
    }
}

// Area averaging is checked the same way: single-threaded against the reference, then pooled at 1,
// 3 and 16 workers.
TEST_F(ResampleTest, AreaAverageMatchesTheDefinitionOnEveryWorkerCount)
{
    for (const Job& j : kAreaJobs) {
        const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(j.sw * j.sh) * 3, 4);
        const auto expected = naiveArea(j, src, 4321);
        std::vector<std::uint16_t> single(expected.size(), 4321);
        ASSERT_EQ(MP_ResampleRGB16AreaAverage(j.dw, j.dh, j.stride, j.sw, j.sh, j.x0, j.y0, j.x1, j.y1, src.data(),
                                              single.data()),
                  MP_SUCCESS);
        ASSERT_EQ(single, expected) << describe(j);
        for (int workers : {1, 3, 16}) {
            setWorkers(workers);
            std::vector<std::uint16_t> pooled(expected.size(), 4321);
            ASSERT_EQ(MP_MT_ResampleRGB16AreaAverage(j.dw, j.dh, j.stride, j.sw, j.sh, j.x0, j.y0, j.x1, j.y1,
                                                     src.data(), pooled.data()),
                      MP_SUCCESS);
            ASSERT_EQ(pooled, expected) << describe(j) << " workers " << workers;
        }
    }
}

TEST_F(ResampleTest, EnlargingRepeatsTheLastColumn)
{
    const std::vector<std::uint16_t> src = {0, 0, 0, 65535, 65535, 65535};
    std::vector<std::uint16_t> out(12, 1);
    // Two pixels, black and white, stretched to 4 through the entry, which sample positions 0,
    // 0.5, 1 and 1.5. Pixel 1 gives (65535 x 8192) >> 14 = 32767. Pixel 3 clamps both neighbours
    // to column 1, so it stays at 65535.
    ASSERT_EQ(MP_MT_ResampleRGB16(4, 1, 4, 2, 1, 0, 0, 2, 1, src.data(), out.data()), MP_SUCCESS);
    const std::uint16_t want[] = {0, 32767, 65535, 65535};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[3 * i + c], want[i]) << i;
}

TEST_F(ResampleTest, ExactReductionsAverageWholeBlocks)
{
    for (int n : {8, 9}) {
        // n = 8 uses 4 x 4 blocks onto a 2 x 2 target; n = 9 uses 3 x 3 blocks onto 3 x 3.
        const int block = n / (n == 8 ? 2 : 3);
        const int d = n / block;
        const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(n) * n * 3, 40u + n);
        std::vector<std::uint16_t> out(static_cast<std::size_t>(d) * d * 3);
        ASSERT_EQ(MP_ResampleRGB16(static_cast<float>(d), static_cast<float>(d), static_cast<float>(d),
                                   static_cast<float>(n), static_cast<float>(n), 0, 0, static_cast<float>(n),
                                   static_cast<float>(n), src.data(), out.data()),
                  MP_SUCCESS);
        for (int by = 0; by < d; ++by)
            for (int bx = 0; bx < d; ++bx)
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    for (int y = by * block; y < (by + 1) * block; ++y)
                        for (int x = bx * block; x < (bx + 1) * block; ++x)
                            sum += src[(static_cast<std::size_t>(y) * n + x) * 3 + c];
                    // The mean is exact in double and gives the bounds: the result must be
                    // trunc(mean) or one below it.
                    const double mean = sum / (block * block);
                    // The float weights may land a hair below a whole mean.
                    const int got = out[(static_cast<std::size_t>(by) * d + bx) * 3 + c];
                    EXPECT_LE(got, static_cast<int>(mean)) << n << " block " << bx << "," << by;
                    EXPECT_GE(got, static_cast<int>(mean) - 1) << n << " block " << bx << "," << by;
                    // With 16 equal weights, the reciprocal 1/16 is exact in float and the sums
                    // stay below 2^24, so the whole-block mean is expected exactly; 1/9 has no
                    // exact float form.
                    if (block == 4) {
                        EXPECT_EQ(got, static_cast<int>(mean)) << "block " << bx << "," << by;
                    }
                }
    }
}

TEST_F(ResampleTest, TheEntryChoosesTheMethodByRatio)
{
    setWorkers(4);
    const auto src = randomSamples<std::uint16_t>(64 * 48 * 3, 12);
    struct Case {
        float dw, dh, x1, y1;
        const char* method;
    };
    // Together these cases expect area averaging only when both ratios are at least 2, a copy at
    // exactly 1:1, and bilinear otherwise, including a target that halves one way and enlarges the
    // other.
    const Case cases[] = {
        {32, 24, 64, 48, "area"},          // exactly 2.0 both ways
        {32, 24, 63.68f, 48, "bilinear"},  // 1.99 across
        {32, 24, 64, 47.76f, "bilinear"},  // 1.99 down
        {32, 96, 64, 48, "bilinear"},      // halving across, enlarging down
        {10, 10, 64, 48, "area"},
        {40, 30, 40, 30, "copy"},
    };
    for (const Case& c : cases) {
        const std::size_t n = static_cast<std::size_t>(c.dw * c.dh) * 3;
        std::vector<std::uint16_t> single(n), pooled(n), want(n);
        ASSERT_EQ(MP_ResampleRGB16(c.dw, c.dh, c.dw, 64, 48, 0, 0, c.x1, c.y1, src.data(), single.data()), MP_SUCCESS);
        ASSERT_EQ(MP_MT_ResampleRGB16(c.dw, c.dh, c.dw, 64, 48, 0, 0, c.x1, c.y1, src.data(), pooled.data()),
                  MP_SUCCESS);
        const std::string m = c.method;
        // The expected buffer comes from calling the chosen method directly, so the entry must
        // route to it rather than merely look similar.
        if (m == "area")
            MP_ResampleRGB16AreaAverage(c.dw, c.dh, c.dw, 64, 48, 0, 0, c.x1, c.y1, src.data(), want.data());
        else if (m == "bilinear")
            MP_ResampleRGB16Bilinear(c.dw, c.dh, c.dw, 64, 48, 0, 0, c.x1, c.y1, src.data(), want.data());
        else
            MP_ResampleRGB16Copy(c.dw, c.dh, c.dw, 64, 48, 0, 0, c.x1, c.y1, src.data(), want.data());
        EXPECT_EQ(single, want) << m << " " << c.dw << "x" << c.dh;
        EXPECT_EQ(pooled, want) << m << " " << c.dw << "x" << c.dh;
    }
    // Area and bilinear differ on this picture, so the comparisons above tell them apart.
    std::vector<std::uint16_t> a(32 * 24 * 3), b(32 * 24 * 3);
    MP_ResampleRGB16AreaAverage(32, 24, 32, 64, 48, 0, 0, 64, 48, src.data(), a.data());
    MP_ResampleRGB16Bilinear(32, 24, 32, 64, 48, 0, 0, 64, 48, src.data(), b.data());
    EXPECT_NE(a, b);
}

TEST_F(ResampleTest, CopyTakesTheRectangleIntoAWiderTarget)
{
    const int sw = 9, sh = 7;
    const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(sw) * sh * 3, 5);
    const int dw = 4, dh = 3, stride = 6;
    std::vector<std::uint16_t> out(static_cast<std::size_t>(stride) * dh * 3, 111);
    // The rectangle (5, 4) to (9, 7) is exactly 4 x 3, the target size, so the entry copies it.
    // Target pixel (x, y) is source (x + 5, y + 4), and columns 4 and 5 of each 6-wide row keep
    // 111.
    ASSERT_EQ(MP_MT_ResampleRGB16(dw, dh, stride, sw, sh, 5, 4, 9, 7, src.data(), out.data()), MP_SUCCESS);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < stride; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::uint16_t got = out[(static_cast<std::size_t>(y) * stride + x) * 3 + c];
                if (x < dw)
                    EXPECT_EQ(got, src[(static_cast<std::size_t>(y + 4) * sw + x + 5) * 3 + c]);
                else
                    EXPECT_EQ(got, 111) << "padding written";
            }
}

TEST_F(ResampleTest, SignedBoxAverageKeepsNegativeValues)
{
    std::vector<std::int16_t> plane(8 * 6, -100), out(4 * 3, 0);
    // A uniform -100 plane must average to -100, so negative samples are not treated as unsigned.
    ASSERT_EQ(MP_ResampleShortBufferBoxAverage(4, 3, 4, 8, 6, 0, 0, 8, 6, plane.data(), out.data()), MP_SUCCESS);
    for (std::int16_t v : out)
        EXPECT_EQ(v, -100);

    // Windows of 2 x hx + 1 columns centred on the mapped corner, clipped at the edges.
    const int sw = 10, sh = 9;
    std::vector<std::int16_t> src(static_cast<std::size_t>(sw) * sh);
    std::mt19937 rng(6);
    for (auto& v : src)
        v = static_cast<std::int16_t>(static_cast<int>(rng() % 20001) - 10000);
    std::vector<std::int16_t> got(5 * 3, 0);
    ASSERT_EQ(MP_ResampleShortBufferBoxAverage(5, 3, 5, sw, sh, 0, 0, 10, 9, src.data(), got.data()), MP_SUCCESS);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            // 10 columns onto 5 and 9 rows onto 3 give steps of 2 and 3. At the corner (0, 0) the
            // window is clipped to 2 x 2, so count is 4 there.
            const int cy = j * 3, cx = i * 2;  // steps 3 and 2, half-windows 1 and 1
            long sum = 0;
            int count = 0;
            for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, sh - 1); ++y)
                for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, sw - 1); ++x) {
                    sum += src[static_cast<std::size_t>(y) * sw + x];
                    ++count;
                }
            // The mean is the sum times 1/count in float, truncated toward zero, so a negative
            // average rounds up; for example, sum -10 over 4 gives -2.
            const int want = static_cast<int>((1.0f / static_cast<float>(count)) * static_cast<float>(sum));
            EXPECT_EQ(got[static_cast<std::size_t>(j) * 5 + i], want) << i << "," << j;
        }
}

TEST_F(ResampleTest, FewerRowsThanWorkersStillFillEveryRow)
{
    // With 16 workers and only 1 to 3 target rows, there are more workers than rows, yet every row
    // must still match the reference.
    setWorkers(16);
    const auto src = randomSamples<std::uint16_t>(64 * 48 * 3, 2);
    for (float dh : {1.0f, 2.0f, 3.0f}) {
        std::vector<std::uint16_t> out(static_cast<std::size_t>(40 * dh) * 3, 7);
        const Job j{40, dh, 40, 64, 48, 0, 0, 64, 48};
        ASSERT_EQ(MP_MT_ResampleRGB16Bilinear(40, dh, 40, 64, 48, 0, 0, 64, 48, src.data(), out.data()), MP_SUCCESS);
        EXPECT_EQ(out, naiveBilinear(j, src, 3, 7));
    }
}

TEST_F(ResampleTest, BadArgumentsWriteNothing)
{
    const auto src = randomSamples<std::uint16_t>(8 * 8 * 3, 1);
    std::vector<std::uint16_t> out(8 * 8 * 3, 3);
    const auto before = out;
    // Each call below has one bad argument, and the final compare checks that none of them wrote
    // to out.
    const float inf = INFINITY;
    EXPECT_EQ(MP_MT_ResampleRGB16(4, 4, 4, 8, 8, 0, 0, 8, 8, nullptr, out.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_ResampleRGB16(4, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), nullptr), MP_ZEROPOINTER);
    // Zero or negative target sizes, a stride below the width, a zero source width and non-finite
    // coordinates each give MP_BADSIZE.
    EXPECT_EQ(MP_MT_ResampleRGB16(0, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(MP_ResampleRGB16(4, -2, 4, 8, 8, 0, 0, 8, 8, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(MP_ResampleRGB16(4, 4, 3, 8, 8, 0, 0, 8, 8, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(MP_ResampleRGB16(4, 4, 4, 0, 8, 0, 0, 8, 8, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(MP_MT_ResampleRGB16(4, 4, 4, 8, 8, 0, 0, inf, 8, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(MP_MT_ResampleGrey16Bilinear(4, 4, 4, 8, 8, NAN, 0, 8, 8, src.data(), out.data()), MP_BADSIZE);
    // A copy must stay inside the source.
    EXPECT_EQ(MP_ResampleRGB16Copy(4, 4, 4, 8, 8, 6, 0, 10, 4, src.data(), out.data()), MP_BADSIZE);
    // This 4 x 4 rectangle matches the 4 x 4 target and takes the copy check, but its rows 5 to 9
    // run past the 8-row source.
    EXPECT_EQ(MP_ResampleRGB16(4, 4, 4, 8, 8, 0, 5, 4, 9, src.data(), out.data()), MP_BADSIZE);
    EXPECT_EQ(out, before);
}

TEST_F(ResampleTest, RectanglesReachingPastTheSourceStayInside)
{
    // Callers never pass these; the result only has to stay inside the source.
    const auto src = randomSamples<std::uint16_t>(8 * 8 * 3, 1);
    std::vector<std::uint16_t> out(6 * 6 * 3, 3);
    // Only the return codes are checked here; the output values are not compared.
    EXPECT_EQ(MP_MT_ResampleRGB16Bilinear(6, 6, 6, 8, 8, -3, -3, 20, 20, src.data(), out.data()), MP_SUCCESS);
    EXPECT_EQ(MP_MT_ResampleRGB16AreaAverage(2, 2, 6, 8, 8, -3, -3, 40, 40, src.data(), out.data()), MP_SUCCESS);
    std::vector<std::int16_t> plane(64, 5), small(4, 0);
    EXPECT_EQ(MP_ResampleShortBufferBoxAverage(2, 2, 2, 8, 8, -20, -20, 60, 60, plane.data(), small.data()),
              MP_SUCCESS);
}

} // namespace
