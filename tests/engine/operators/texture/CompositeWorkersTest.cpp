/*
 * Unit tests for the composite row workers: an opacity mix, channel histogram counting, a pastell
 * tone, a two-step luminance flattening (planes, then mix) and a check that every worker runs on
 * odd image sizes. Each test fills an MP_JobBlock with pointers to its own buffers and settings,
 * then runs a worker across all rows through MP_MT_RunRowPasses. The histogram counter is called
 * directly instead. The luminance mix reads the band table that MP_CalcLuminanceBandTable builds,
 * so each test builds that table before running the mix.
 */
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

// Builds a deterministic interleaved image of w*h*channels samples, taking the low 16 bits of each
// mt19937 draw, so each seed always gives the same picture.
Image noise(int w, int h, unsigned seed, int channels = 3)
{
    std::mt19937 rng(seed);
    Image im(static_cast<std::size_t>(w) * h * channels);
    for (auto& v : im)
        v = static_cast<std::uint16_t>(rng() & 65535u);
    return im;
}

// Gives every test a fresh MP_Params and an empty job block, with the abort flag at zero, so no
// earlier test's state leaks in.
class CompositeWorkersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        params_ = std::make_unique<MP_Params>();
        job_ = MP_Operators::MP_JobBlock{};
        MP_UI_SetAbort(0);
    }
    // Sets the size on the shared job block and runs fn over h rows with the UI thread count;
    // callers set the buffers and settings beforehand.
    void run(MP_TaskFunc fn, int w, int h)
    {
        job_.width = w;
        job_.height = h;
        const TaskFuncParams tp = MP_Operators::MP_JobTask(&job_, params_.get());
        MP_MT_RunRowPasses(fn, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
    }
    std::unique_ptr<MP_Params> params_;
    MP_Operators::MP_JobBlock job_{};
};

TEST_F(CompositeWorkersTest, OpacityMixInt)
{
    const Image s = noise(13, 5, 1), p = noise(13, 5, 2);
    job_.src = s.data();
    job_.aux = p.data();
    for (float o : {0.0f, 0.5f, 1.0f}) {
        Image d(s.size());
        job_.dst = d.data();
        job_.opacity = o;
        run(MP_TaskOpacityMixInt, 13, 5);
        for (std::size_t i = 0; i < d.size(); ++i) {
            // Only the three end points are checked: 0 gives the source, 1 gives aux, and 0.5
            // gives the truncated integer average, e.g. 3 and 4 give 3.
            const int want = o == 0.0f ? s[i] : (o == 1.0f ? p[i] : (s[i] + p[i]) >> 1);
            ASSERT_EQ(d[i], want) << "opacity " << o << " at " << i;
        }
    }
}

TEST_F(CompositeWorkersTest, ChannelHistogramsCountTheirOwnRows)
{
    // Eight bands of 65536 bins, prefilled with 99 so any bin the counter leaves unwritten fails
    // the comparison.
    std::vector<std::int32_t> block(8 * 65536, 99);
    job_.histogram_block = block.data();
    for (int h : {1, 37}) {
        const int w = 11;
        const Image s = noise(w, h, 3);
        job_.src = s.data();
        job_.width = w;
        job_.height = h;
        MP_MT_CountChannelHistograms(&job_, params_.get());
        // Band 0 must equal the plain histogram of all w*h*3 samples.
        std::vector<std::int32_t> want(65536, 0);
        for (std::uint16_t v : s)
            ++want[v];
        EXPECT_TRUE(std::equal(want.begin(), want.end(), block.begin())) << h;
        // With a single row, bands 1 to 6 must be empty and band 7 must hold that row's 3*w = 33
        // samples.
        if (h == 1) {
            for (int b = 1; b < 7; ++b)
                for (int v = 0; v < 65536; ++v)
                    ASSERT_EQ(block[static_cast<std::size_t>(b) * 65536 + v], 0) << "band " << b;
            long total = 0;
            for (int v = 0; v < 65536; ++v)
                total += block[7 * 65536 + static_cast<std::size_t>(v)];
            EXPECT_EQ(total, 3 * w);
        }
    }
}

TEST_F(CompositeWorkersTest, PastellAtZeroKeepsColours)
{
    // Coloured pixels and grey ones; grey comes back through the 0.001 saturation floor.
    const Image s = {40000, 20000, 10000, 1000, 50000, 30000, 12345, 12345, 12345, 65535, 65535, 65535, 0, 0, 0};
    Image d(s.size());
    job_.src = s.data();
    job_.dst = d.data();
    job_.pastell_strength = 0.0f;
    run(MP_TaskPastellTone, 5, 1);
    // The first two pixels, six samples, are coloured.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(d[i], s[i], 1) << i;
    // Grey: delta 0.001 makes the saturation 0.001 / v, so two channels lose up to 0.001 x 65535.
    for (std::size_t i = 6; i < s.size(); ++i) {
        EXPECT_LE(d[i], s[i]) << i;
        EXPECT_GE(d[i] + 67, s[i]) << i;
    }
    // Full strength lifts the value and pales the colour.
    job_.pastell_strength = 1.0f;
    run(MP_TaskPastellTone, 5, 1);
    // Index 2 is the first pixel's lowest channel, 10000, so it rises, and its gap to channel 0
    // narrows.
    EXPECT_GT(d[2], s[2]);
    EXPECT_LT(d[0] - d[2], s[0] - s[2]);
}

TEST_F(CompositeWorkersTest, FlatnessWindowIsClippedToThePicture)
{
    constexpr int w = 9, h = 8;
    // One brighter pixel in the corner: its window holds 16 positions, 15 of them darker.
    Image s(static_cast<std::size_t>(w) * h * 3, 1000);
    // The corner pixel is 3000 in all three channels and every other pixel is 1000, so each grey
    // difference is 2000.
    s[0] = s[1] = s[2] = 3000;
    Image flat(static_cast<std::size_t>(w) * h), grey(flat.size());
    job_.src = s.data();
    job_.dst = flat.data();
    job_.grey16_plane = grey.data();
    run(MP_TaskFlattenLuminancePlanes, w, h);
    // Worked value: 15 darker positions of 3*2000/3 = 2000 each, averaged over 16, give 1875 /
    // 65535 ≈ 0.0286, which maps to t ≈ 0.0037, u ≈ 0.12 and flat ≈ 57600.
    const float d = static_cast<float>((15 * 6000 / 3) / 16) / 65535.0f;
    const float t = std::min(1.0f, std::max(0.0f, (d - 0.025f) / 0.975f));
    const float u = std::min(1.0f, 2.0f * std::sqrt(t));
    EXPECT_EQ(flat[0], static_cast<std::uint16_t>(static_cast<int>((1.0f - u) * 65535.0f)));
    // The grey plane holds the channel mean: 3000 at the corner and 1000 elsewhere.
    EXPECT_EQ(grey[0], 3000);
    EXPECT_GT(flat[0], 0);
    EXPECT_LT(flat[0], 65535);
    EXPECT_EQ(grey[5], 1000);
    // Far from the bright pixel the picture is flat.
    EXPECT_EQ(flat[static_cast<std::size_t>(w) * h - 1], 65535);

    // With no differences anywhere, every flatness value must be the maximum.
    const Image uniform(s.size(), 20000);
    job_.src = uniform.data();
    run(MP_TaskFlattenLuminancePlanes, w, h);
    for (std::uint16_t v : flat)
        ASSERT_EQ(v, 65535);
}

TEST_F(CompositeWorkersTest, LuminanceMixWithoutWeightReturnsTheSource)
{
    constexpr int w = 7, h = 3;
    const Image s = noise(w, h, 5);
    Image grey(static_cast<std::size_t>(w) * h), flat(grey.size());
    // Grey is the truncated mean of the three channels, the same rule the planes pass showed.
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<std::uint16_t>((s[3 * i] + s[3 * i + 1] + s[3 * i + 2]) / 3);
    job_.src = s.data();
    job_.grey16_plane = grey.data();
    job_.aux = flat.data();
    job_.flatten_exponent = 0.7f;
    struct Case {
        float strength;
        std::uint16_t flatness;
    };
    // Zero strength at full flatness, and full strength at zero flatness, must both leave the
    // source untouched; dst starts as noise so a skipped write would fail.
    for (Case c : {Case{0.0f, 65535}, Case{1.0f, 0}}) {
        MP_CalcLuminanceBandTable(0.5f, c.strength, 1.0f);
        std::fill(flat.begin(), flat.end(), c.flatness);
        Image d = noise(w, h, 6);
        job_.dst = d.data();
        run(MP_TaskFlattenLuminanceMix, w, h);
        EXPECT_EQ(d, s);
    }
    // Full weight and flatness at a grey in the band: the power curve of the processed image.
    MP_CalcLuminanceBandTable(0.5f, 1.0f, 1.0f);
    // The band weight at mid-grey, read from the table just built, in 14-bit units where 16384 is
    // one.
    const std::int32_t wt = MP_SharedChannelTables[0][32768];
    Image one = {32768, 32768, 32768};
    Image g1 = {32768}, f1 = {65535};
    Image d1 = {16384, 49152, 65535};
    job_.src = one.data();
    job_.grey16_plane = g1.data();
    job_.aux = f1.data();
    job_.dst = d1.data();
    job_.flatten_exponent = 2.0f;
    run(MP_TaskFlattenLuminanceMix, 1, 1);
    // Full flatness 65535 shifted down by two gives the mix weight 16383, just under 16384.
    const int m = 65535 >> 2;
    for (int c = 0; c < 3; ++c) {
        const int p = c == 0 ? 16384 : (c == 1 ? 49152 : 65535);
        // Power curve with exponent 2, e.g. 16384 → 0.25² → about 4096.
        const int P = static_cast<int>(powf(p * (1.0f / 65535.0f), 2.0f) * 65535.0f);
        // First the source is blended toward the curved value by wt, then that result toward the
        // source by m.
        const int inner = ((16384 - wt) * 32768 + wt * P) >> 14;
        EXPECT_EQ(d1[static_cast<std::size_t>(c)], (m * inner + (16384 - m) * 32768) >> 14) << c;
    }
}

// Has no assertions: it passes when every worker finishes on single-pixel, single-row,
// single-column and very wide two-row images.
TEST(CompositeWorkersSizesTest, OddSizesRun)
{
    auto params = std::make_unique<MP_Params>();
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {5000, 2}};
    std::vector<std::int32_t> block(8 * 65536);
    for (auto [w, h] : sizes) {
        static MP_Operators::MP_JobBlock job;
        // Reset per size so no field from the last size carries over.
        job = MP_Operators::MP_JobBlock{};
        const Image s = noise(w, h, 7), p = noise(w, h, 8);
        Image d(s.size()), grey(static_cast<std::size_t>(w) * h), flat(grey.size());
        job.width = w;
        job.height = h;
        job.src = s.data();
        job.aux = p.data();
        job.dst = d.data();
        job.opacity = 0.3f;
        job.pastell_strength = 0.6f;
        job.histogram_block = block.data();
        job.grey16_plane = grey.data();
        job.flatten_exponent = 1.3f;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params.get());
        for (MP_TaskFunc fn : {MP_TaskOpacityMixInt, MP_TaskPastellTone})
            MP_MT_RunRowPasses(fn, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
        MP_MT_CountChannelHistograms(&job, params.get());
        // The planes pass writes flatness into flat and grey into grey16_plane; the mix then reads
        // flat through aux, so it has to run after the planes pass.
        job.dst = flat.data();
        MP_MT_RunRowPasses(MP_TaskFlattenLuminancePlanes, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
        job.aux = flat.data();
        job.dst = d.data();
        MP_CalcLuminanceBandTable(0.4f, 0.8f, 0.5f);
        MP_MT_RunRowPasses(MP_TaskFlattenLuminanceMix, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
    }
}

} // namespace
