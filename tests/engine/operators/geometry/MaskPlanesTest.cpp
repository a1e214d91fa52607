/*
 * Tests the 16-bit grey mask routines: RGB luminance, normalisation, detail and artifact masks,
 * plane blur, inversion and blending two RGB images by a mask. Each test builds planes from a
 * seeded generator or from fixed values and runs the routine, often under several worker counts.
 * It compares the output with values the test computes itself or with a run on a single worker.
 * Worker count, pre-filter flags and panorama mode are global settings that tests change, so the
 * fixture saves them in SetUp and restores them in TearDown. Each test also gets a params object
 * with fixed luminance weights.
 */
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

// Results must be identical whatever the split of rows among workers, so each banded routine is
// run with one, three and sixteen workers.
constexpr int kWorkerCounts[] = {1, 3, 16};

class MaskPlanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved here because the tests overwrite these global settings and TearDown must put them
        // back for later tests.
        workers_ = MP_UI_GetThreadCount();
        flags_ = MP_UI_GetPreFilterFlags();
        panorama_ = MP_UI_GetPanoramaMode();
        // Fresh params per test carrying the usual 0.299 / 0.587 / 0.114 luma weights that the
        // luminance and mask routines read.
        params_ = std::make_unique<MP_Params>();
        params_->lumr = 0.299f;
        params_->lumg = 0.587f;
        params_->lumb = 0.114f;
    }
    void TearDown() override
    {
        // The screen size arguments are passed as 0 wherever the tests set workers.
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPreFilterFlags(flags_);
        MP_UI_SetPanoramaMode(panorama_);
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }
    // Uniform values in the inclusive range [lo, hi]; the fixed seed makes every run produce the
    // same plane.
    static std::vector<std::uint16_t> random(std::size_t n, unsigned seed, int lo = 0, int hi = 65535)
    {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> d(lo, hi);
        std::vector<std::uint16_t> v(n);
        for (auto& x : v)
            x = static_cast<std::uint16_t>(d(rng));
        return v;
    }
    // Detail mask of a plane with the given workers.
    std::vector<std::uint16_t> detail(const std::vector<std::uint16_t>& lum, int w, int h, float amount, float lumAdd,
                                      float polarity, int workers)
    {
        setWorkers(workers);
        // Prefilled with 1 so a pixel the routine failed to write would show up in the comparison.
        std::vector<std::uint16_t> out(lum.size(), 1);
        // The fourth argument 1 asks for the power table to be built for this amount (see
        // DetailTableIsBuiltOncePerAmount); the worker count goes both to the settings and to the
        // call.
        MP_MT_CalcGrey16DetailMask(amount, lumAdd, polarity, 1, workers, w, h, lum.data(), out.data(), params_.get());
        return out;
    }

    std::unique_ptr<MP_Params> params_;

private:
    // Initial values only matter if SetUp is skipped; SetUp overwrites all three.
    int workers_ = 1, flags_ = 0, panorama_ = 0;
};

TEST_F(MaskPlanesTest, LuminanceUsesTruncatedFourteenBitWeights)
{
    const int w = 64, h = 48;
    const auto src = random(w * h * 3, 1);
    // Guide weights are capped at 10922 so three of them sum to at most 32766, keeping (sum *
    // 65535) >> 15 inside 16 bits.
    const auto guide = random(w * h * 3, 2, 0, 10922);
    // Weights truncated to 14-bit fixed point: 4898, 9617 and 1867, summing to 16382, so a white
    // pixel gives (16382 * 65535) >> 14 = 65527, not 65535.
    const int wr = static_cast<int>(0.299f * 16384.0f), wg = static_cast<int>(0.587f * 16384.0f), wb = static_cast<int>(0.114f * 16384.0f);
    // Flag 0x100 switches from the fixed weights to the per-pixel weights in the guide image, with
    // a 15-bit shift instead of 14.
    for (int flags : {0, 0x100}) {
        MP_UI_SetPreFilterFlags(flags);
        for (int n : kWorkerCounts) {
            setWorkers(n);
            std::vector<std::uint16_t> dst(w * h, 7);
            MP_MT_CalcGrey16Luminance(src.data(), guide.data(), dst.data(), w, h, params_.get());
            for (int i = 0; i < w * h; ++i) {
                const std::uint16_t* s = &src[3 * i];
                const std::uint16_t* g = &guide[3 * i];
                const int want = flags ? (g[0] * s[0] + g[1] * s[1] + g[2] * s[2]) >> 15 : (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
                ASSERT_EQ(dst[i], want) << "pixel " << i << " flags " << flags << " workers " << n;
            }
        }
    }
}

TEST_F(MaskPlanesTest, NormalizeStretchesToTheRangeAndLeavesOneValueAlone)
{
    const int w = 64, h = 48;
    for (int n : kWorkerCounts) {
        setWorkers(n);
        // Values lie in [1000, 3000]; the two writes below make sure both ends actually occur, so
        // the range is exactly 2000.
        std::vector<std::uint16_t> plane = random(w * h, 3, 1000, 3000);
        plane[5] = 1000;
        plane[w * h - 1] = 3000;
        const auto before = plane;
        MP_MT_NormalizeGrey16(plane.data(), w, h, params_.get());
        for (int i = 0; i < w * h; ++i)
            ASSERT_EQ(plane[i], 4 * (16383 * (before[i] - 1000) / 2000)) << i;
        EXPECT_EQ(plane[5], 0);
        EXPECT_EQ(plane[w * h - 1], 65532);

        // A flat plane has zero range; the routine must leave it untouched rather than divide by
        // zero.
        std::vector<std::uint16_t> flat(w * h, 4321);
        MP_MT_NormalizeGrey16(flat.data(), w, h, params_.get());
        EXPECT_EQ(flat, std::vector<std::uint16_t>(w * h, 4321));
    }
}

TEST_F(MaskPlanesTest, DetailMaskOfAUniformPlaneIsTheTableFloor)
{
    const int w = 16, h = 9;
    const std::vector<std::uint16_t> lum(w * h, 20000);
    // Zero variance leaves only the floor f; at amount 0, f = (1 * 0.99 + 0.01) * 0.0001 = 0.0001,
    // index int(0.0001 * 524288) = 52, and the exponent is 0.8.
    const int floor0 = static_cast<int>(powf(52.0f / 524288.0f, 0.8f) * 65535.0f);
    EXPECT_EQ(detail(lum, w, h, 0.0f, 0.0f, 1.0f, 3), std::vector<std::uint16_t>(w * h, static_cast<std::uint16_t>(floor0)));
    // Negative polarity writes the complement 65535 - value.
    EXPECT_EQ(detail(lum, w, h, 0.0f, 0.0f, -1.0f, 3), std::vector<std::uint16_t>(w * h, static_cast<std::uint16_t>(65535 - floor0)));
    // Luminance addition: full at L = 65535 saturates every value of at least 1.
    const std::vector<std::uint16_t> white(w * h, 65535);
    // With lumAdd +1 a white plane lifts the floor value to the limit, and lumAdd -1 does the same
    // for black; adding brightness to black changes nothing.
    EXPECT_EQ(detail(white, w, h, 0.0f, 1.0f, 1.0f, 3), std::vector<std::uint16_t>(w * h, 65535));
    const std::vector<std::uint16_t> black(w * h, 0);
    EXPECT_EQ(detail(black, w, h, 0.0f, -1.0f, 1.0f, 3), std::vector<std::uint16_t>(w * h, 65535));
    EXPECT_EQ(detail(black, w, h, 0.0f, 1.0f, 1.0f, 3), std::vector<std::uint16_t>(w * h, static_cast<std::uint16_t>(floor0)));
}

TEST_F(MaskPlanesTest, DetailMaskFollowsLocalVariance)
{
    const int w = 64, h = 48;
    const auto lum = random(w * h, 4);
    // The single-worker mask is the reference; three and sixteen workers must match it exactly.
    const auto one = detail(lum, w, h, 0.5f, 0.0f, 1.0f, 1);
    for (int n : {3, 16})
        EXPECT_EQ(detail(lum, w, h, 0.5f, 0.0f, 1.0f, n), one) << n;

    // One inner pixel and one edge pixel written out.
    const float f = ((1.0f - 0.5f) * 0.99f + 0.01f) * 0.0001f;
    auto L = [&](int x, int y) { return static_cast<int>(lum[y * w + x]); };
    {
        const int x = 10, y = 7;
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += L(x + dx, y + dy);
        // The 3 x 3 mean is the plain average; 0.11111111 stands in for 1/9.
        const float mean = static_cast<float>(sum) * 0.11111111f;
        float var = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const float d = mean - static_cast<float>(L(x + dx, y + dy));
                // Squared deviations are weighted 1-2-1 in each direction: 4 at the centre, 2 at
                // the edge neighbours, 1 at the corners.
                var += static_cast<float>((dy == 0 ? 2 : 1) * (dx == 0 ? 2 : 1)) * (d * d);
            }
        const int index = static_cast<int>((var * ((1.0f - f) * 1.4552359e-11f) + f) * 524288.0f);
        // Allowed to differ by 2 because the routine may add the terms in another order and round
        // differently.
        EXPECT_NEAR(one[y * w + x], MP_DetailPowTable[index], 2);  // the sum order may differ by a rounding
    }
    {
        // At the corner only the four in-image pixels count; the mean is over those four while the
        // scaled sum is still divided by 9.
        const int x = 0, y = 0;  // corner: 4 values, weights 4 2 2 1
        const int v[4] = {L(0, 0), L(1, 0), L(0, 1), L(1, 1)};
        const int wt[4] = {4, 2, 2, 1};
        const float mean = static_cast<float>(v[0] + v[1] + v[2] + v[3]) / 4.0f;
        float s = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const float d = mean - static_cast<float>(v[i]);
            s += static_cast<float>(wt[i]) * (d * d);
        }
        const float k = 1.5259022e-05f;
        const float var = s * k * k / 9.0f;
        const int index = static_cast<int>((var * (1.0f - f) + f) * 524288.0f);
        EXPECT_EQ(one[y * w + x], MP_DetailPowTable[index]);
    }
    // A sharp edge is high, a flat area low.
    std::vector<std::uint16_t> step(w * h, 1000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            step[y * w + x] = 60000;
    const auto m = detail(step, w, h, 0.5f, 0.0f, 1.0f, 3);
    EXPECT_GT(m[10 * w + w / 2], 40000);
    EXPECT_LT(m[10 * w + 5], m[10 * w + w / 2] / 4);
    // A flat area has zero variance, so its value is the table entry at the floor index
    // int(5.05e-5 * 524288) = 26.
    EXPECT_EQ(m[10 * w + 5], MP_DetailPowTable[static_cast<int>(f * 524288.0f)]);
}

TEST_F(MaskPlanesTest, DetailEdgeColumnsWrapInPanoramaMode)
{
    const int w = 8, h = 4;
    // Only the last column is 0, so outside panorama mode only column w-2 sees the dark pixels.
    std::vector<std::uint16_t> lum(w * h, 30000);
    for (int y = 0; y < h; ++y)
        lum[y * w + w - 1] = 0;  // only the last column differs
    MP_UI_SetPanoramaMode(0);
    const auto plain = detail(lum, w, h, 0.5f, 0.0f, 1.0f, 3);
    MP_UI_SetPanoramaMode(1);
    const auto wrapped = detail(lum, w, h, 0.5f, 0.0f, 1.0f, 3);
    for (int y = 0; y < h; ++y) {
        // In panorama mode column 0's left neighbour is column w-1, raising its variance.
        EXPECT_GT(wrapped[y * w], plain[y * w]) << y;  // column 0 now sees the dark last column
        // Columns 1..w-2 must not change; column w-2 already sees column w-1 in both modes. Column
        // w-1 is not compared.
        for (int x = 1; x < w - 1; ++x)
            EXPECT_EQ(wrapped[y * w + x], plain[y * w + x]);
    }
}

TEST_F(MaskPlanesTest, DetailTableIsBuiltOncePerAmount)
{
    const int w = 8, h = 8;
    const std::vector<std::uint16_t> lum(w * h, 100);
    std::vector<std::uint16_t> out(w * h);
    // Rebuild flag 1 with amount 0.3 builds the table and records the amount; entry 0 is 0 because
    // 0 to any positive power is 0.
    MP_MT_CalcGrey16DetailMask(0.3f, 0.0f, 1.0f, 1, 2, w, h, lum.data(), out.data(), params_.get());
    EXPECT_EQ(MP_DetailPowTableAmount, 0.3f);
    EXPECT_EQ(MP_DetailPowTable[0], 0);
    const std::int32_t kept = MP_DetailPowTable[1000];
    // A marker value is poked into the table to detect whether a later call rebuilds it.
    MP_DetailPowTable[1000] = 12345;
    MP_MT_CalcGrey16DetailMask(0.3f, 0.0f, 1.0f, 1, 2, w, h, lum.data(), out.data(), params_.get());
    EXPECT_EQ(MP_DetailPowTable[1000], 12345);  // not rebuilt
    // Rebuild flag 0 keeps the table even though the amount differs.
    MP_MT_CalcGrey16DetailMask(0.4f, 0.0f, 1.0f, 0, 2, w, h, lum.data(), out.data(), params_.get());
    EXPECT_EQ(MP_DetailPowTable[1000], 12345);  // no rebuild asked for
    // A null luminance plane with the same amount; the marker is then restored by hand, so the
    // next check relies on the rebuild alone.
    MP_MT_CalcGrey16DetailMask(0.3f, 0.0f, 1.0f, 1, 2, w, h, nullptr, out.data(), params_.get());
    MP_DetailPowTable[1000] = kept;
    MP_MT_CalcGrey16DetailMask(0.7f, 0.0f, 1.0f, 1, 2, w, h, lum.data(), out.data(), params_.get());
    // Amount 0.7 gives exponent 0.8 - 0.799 * sqrt(0.693) ≈ 0.135, and entry i is (i /
    // 524288)^exponent * 65535.
    EXPECT_EQ(MP_DetailPowTable[1000], static_cast<int>(powf(1000.0f / 524288.0f, 0.8f - 0.799f * powf(0.99f * 0.7f, 0.5f)) * 65535.0f));
}

TEST_F(MaskPlanesTest, PlaneBlurChoosesPassesAndEdgeRule)
{
    const int w = 64, h = 48;
    const auto plane = random(w * h, 5);
    struct Case {
        float radius;
        int size, passes;  // the clamped blur it stands for; size 0: nothing happens
    };
    // Radius to clamped blur: below 1 or NaN does nothing, 1.0 is size 1 with one pass, 1.5 is
    // size 1 with two passes, 7.9 is size 7 with two passes.
    const Case cases[] = {{0.99f, 0, 1}, {1.0f, 1, 1}, {1.5f, 1, 2}, {7.9f, 7, 2}, {NAN, 0, 1}};
    for (const Case& c : cases)
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            std::vector<std::uint16_t> got = plane, want = plane;
            std::vector<std::uint16_t> scratch(w * h), scratch2(w * h);
            MP_MT_BlurGrey16WithBuffer(got.data(), w, h, c.radius, scratch.data());
            // In panorama mode the expected result comes from the params-driven blur, with the
            // radius in p[0][0] and the pass count in p[1][0].
            if (c.size > 0 && panorama) {
                auto rec = std::make_unique<MP_Params>();
                rec->p[0][0] = c.radius;
                rec->p[1][0] = static_cast<float>(c.passes);
                MP_BlurUnsignedShortBuffer(w, h, want.data(), want.data(), 2, 2, rec.get());
            } else if (c.size > 0) {
                // Outside panorama mode the expected result is the kernel-size blur given the same
                // size and passes and its own scratch plane.
                MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(c.size, c.passes, w, h, want.data(), want.data(), 2, 2, scratch2.data());
            }
            // Without a scratch plane: the blur with work memory of its own (its own split).
            std::vector<std::uint16_t> own = plane, wantOwn = plane;
            MP_MT_BlurGrey16(own.data(), w, h, c.radius);
            if (c.size > 0 && panorama)
                wantOwn = want;
            else if (c.size > 0)
                MP_MT_BlurUnsignedShortBufferKernelSize(c.size, c.passes, w, h, wantOwn.data(), wantOwn.data(), 2, 2);
            EXPECT_EQ(own, wantOwn) << "own work memory, radius " << c.radius << " panorama " << panorama;
            EXPECT_EQ(got, want) << c.radius << " panorama " << panorama;
        }
}

TEST_F(MaskPlanesTest, InvertHonoursItsFlag)
{
    const int w = 64, h = 48;
    const auto plane = random(w * h, 9);
    for (int n : kWorkerCounts) {
        setWorkers(n);
        // -3 checks that any nonzero flag inverts, not just 1.
        for (int flag : {0, 1, -3}) {
            std::vector<std::uint16_t> got = plane;
            MP_MT_InvertGrey16(got.data(), w, h, flag, params_.get());
            for (int i = 0; i < w * h; ++i)
                ASSERT_EQ(got[i], flag ? 65535 - plane[i] : plane[i]) << "flag " << flag << " workers " << n;
        }
    }
}

TEST_F(MaskPlanesTest, ArtifactMaskFollowsTheBlockGrid)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> mid(w * h, 20000);
    for (int n : kWorkerCounts) {
        setWorkers(n);
        for (float amount : {0.0f, 0.8f, 1.0f}) {
            std::vector<std::uint16_t> out(w * h, 1);
            MP_MT_CalcGrey16ArtifactMask(amount, 0.0f, 1.0f, n, w, h, mid.data(), out.data(), params_.get());
            // Exponent from amount: 0 gives 8, 0.8 gives 2.4, 1 gives 1.
            const float e = (1.0f - amount) * 7.0f + 1.0f;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Distance from the centre (3.5, 3.5) of the pixel's 8 x 8 block, normalised
                    // by the corner distance 3.5 * sqrt 2, so block corners map to 65535.
                    const float dx = (x & 7) - 3.5f, dy = (y & 7) - 3.5f;
                    const int want = static_cast<int>(powf(sqrtf(dx * dx + dy * dy) / (sqrtf(2.0f) * 3.5f), e) * 65535.0f);
                    ASSERT_NEAR(out[y * w + x], want, 1) << x << "," << y << " amount " << amount;
                }
            // Anchored at the top-left pixel: block corners full, the four centre pixels lowest.
            int lowest = 65535;
            for (int v : out)
                lowest = std::min(lowest, v);
            // Blocks in the first, second and last block row and column (rows 40..47 and columns
            // 56..63 of the 64 x 48 plane).
            for (int by : {0, 8, 40})
                for (int bx : {0, 8, 56}) {
                    EXPECT_EQ(out[by * w + bx], 65535);
                    EXPECT_EQ(out[(by + 7) * w + bx + 7], 65535);
                    for (auto [cx, cy] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}})
                        EXPECT_EQ(out[(by + cy) * w + bx + cx], lowest);
                }
        }
    }
}

TEST_F(MaskPlanesTest, ArtifactMaskLuminanceAdditionSaturatesAndPolarityInverts)
{
    const int w = 16, h = 8;
    struct Case {
        int lum;
        float lumAdd, polarity;
        int centre;  // value at block pixel (3, 3)
    };
    // Block pixel (3, 3) has base value b > 0 at amount 1 (exponent 1).
    const float base = sqrtf(0.25f + 0.25f) / (sqrtf(2.0f) * 3.5f) * 65535.0f;
    const int b = static_cast<int>(base);
    const Case cases[] = {
        {65535, 1.0f, 1.0f, 65535},   // a = 65534 saturates
        {0, -1.0f, 1.0f, 65535},      // the same in the dark
        {32768, 1.0f, 1.0f, b},       // no addition at mid grey
        {65535, -1.0f, 1.0f, b},      // the dark addition leaves bright pixels
        {0, 0.0f, -1.0f, 65535 - b},  // polarity below 0 writes the complement
        {40000, 0.5f, 1.0f, b + static_cast<int>(2.0f * (40000 - 32768) * 0.5f)},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint16_t> lum(w * h, static_cast<std::uint16_t>(c.lum));
        std::vector<std::uint16_t> out(w * h, 1);
        MP_MT_CalcGrey16ArtifactMask(1.0f, c.lumAdd, c.polarity, 2, w, h, lum.data(), out.data(), params_.get());
        EXPECT_EQ(out[3 * w + 3], c.centre) << c.lum << " " << c.lumAdd << " " << c.polarity;
        // Pixel 0 is a block corner: full value, or 0 when polarity inverts.
        EXPECT_EQ(out[0], c.polarity < 0 ? 0 : 65535);
    }
    // A null plane writes nothing.
    std::vector<std::uint16_t> out(w * h, 7);
    // The output is prefilled with 7 so any write would show.
    MP_MT_CalcGrey16ArtifactMask(1.0f, 0.0f, 1.0f, 2, w, h, nullptr, out.data(), params_.get());
    EXPECT_EQ(out, std::vector<std::uint16_t>(w * h, 7));
}

// The chain's mask step: 14-bit weights, exact fallback at mask 0, bands independent of workers.
TEST_F(MaskPlanesTest, BlendByMaskWeightsAndBands)
{
    const int w = 64, h = 48;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    const auto a = random(3 * n, 21);
    const auto b = random(3 * n, 22);
    auto mask = random(n, 23);
    mask[0] = 0;
    mask[1] = 65535;
    mask[2] = 32768;
    // Mask values 0, 65535, 32768 and 3 give the four exact cases checked below at pixels 0..3.
    mask[3] = 3;  // below one 14-bit step: still a exactly
    std::vector<std::uint16_t> reference = b;
    for (std::size_t i = 0; i < n; ++i) {
        // The 16-bit mask becomes a 14-bit weight f: b gets f, a gets 16384 - f; mask 3 gives f =
        // 0, so the result is exactly a.
        const std::uint32_t f = mask[i] >> 2;
        for (int c = 0; c < 3; ++c)
            reference[3 * i + c] =
                static_cast<std::uint16_t>((b[3 * i + c] * f + a[3 * i + c] * (16384u - f)) >> 14);
    }
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        std::vector<std::uint16_t> out = b;
        MP_MT_BlendRGB16ByMask(w, h, a.data(), out.data(), mask.data());
        ASSERT_EQ(out, reference) << workers;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out[c], a[c]);
            EXPECT_EQ(out[9 + c], a[9 + c]);
            // Mask 65535 gives f = 16383, so a still contributes one part in 16384.
            EXPECT_EQ(out[3 + c], (16383u * b[3 + c] + a[3 + c]) >> 14);
            // Mask 32768 gives f = 8192, the plain average.
            EXPECT_EQ(out[6 + c], (b[6 + c] + a[6 + c]) >> 1);
        }
    }
    // Any null buffer leaves the second image alone.
    std::vector<std::uint16_t> out = b;
    // Null first image, null mask or null output: each call must leave the second image unchanged.
    MP_MT_BlendRGB16ByMask(w, h, nullptr, out.data(), mask.data());
    MP_MT_BlendRGB16ByMask(w, h, a.data(), out.data(), nullptr);
    MP_MT_BlendRGB16ByMask(w, h, a.data(), nullptr, mask.data());
    EXPECT_EQ(out, b);
}

} // namespace
