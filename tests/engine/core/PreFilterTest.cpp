/*
 * Tests the guide pre-filter MP_MT_PreFilter and its box blur MP_MT_PreFilterBoxBlur against
 * reference results worked out in the test itself. The fixture saves the worker count and flag
 * word in SetUp and restores them in TearDown, where it also frees the buffers
 * MP_free_TMcalcColmap releases. preFilter() sets the flag word, runs the filter into a guide
 * prefilled with 0x7777 and returns that guide. Each result is compared at several worker counts,
 * because the output must not depend on how the work is split. The flag bits seen here are: a
 * channel power (0x100 to 0x800), the radius blur (0x1000) with pass counts (0x20 gives two, 0x80
 * four), and the detail-mask blend (0x10000).
 */
#include "engine/core/MP_Params.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

// One worker, an odd count and many workers; every result must be bit-identical across them.
constexpr int kWorkerCounts[] = {1, 3, 16};

class PreFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        flags_ = MP_UI_GetPreFilterFlags();
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPreFilterFlags(flags_);
        // Releases the buffers the detail-mask path keeps between calls, so no test inherits
        // another's allocations.
        MP_free_TMcalcColmap();
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }
    static std::vector<std::uint16_t> random(std::size_t n, unsigned seed)
    {
        std::mt19937 rng(seed);
        std::vector<std::uint16_t> v(n);
        for (auto& x : v)
            x = static_cast<std::uint16_t>(rng());
        return v;
    }
    static std::vector<std::uint16_t> preFilter(int flags, float radius, const std::vector<std::uint16_t>& src, int w, int h)
    {
        MP_UI_SetPreFilterFlags(flags);
        // 0x7777 marks untouched pixels, so a call that writes nothing returns a guide made only
        // of this value.
        std::vector<std::uint16_t> guide(src.size(), 0x7777);
        MP_MT_PreFilter(radius, src.data(), guide.data(), w, h, 6, 6);
        return guide;
    }

private:
    int workers_ = 1, flags_ = 0;
};

// One pass of the box written out naively: samples x - a + 1 .. x + a, edges repeated.
std::vector<std::uint16_t> naiveBox(const std::vector<std::uint16_t>& in, int w, int h, int a)
{
    // Holds 1 / (2a) in 16.16 fixed point, and each output is ((s >> 8) * k) >> 8, which is about
    // s / (2a); e.g. a = 1 on white: s = 131070, s >> 8 = 511, 511 * 32768 >> 8 = 65408, the value
    // the edge-case test expects.
    const int k = 65536 / (2 * a);
    auto clampi = [](int i, int n) { return i < 0 ? 0 : i >= n ? n - 1 : i; };
    std::vector<std::uint16_t> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                // 2a samples, one more on the right than on the left; clampi repeats the edge
                // pixel for positions outside the row.
                for (int i = x - a + 1; i <= x + a; ++i)
                    s += in[(y * w + clampi(i, w)) * 3 + c];
                tmp[(y * w + x) * 3 + c] = static_cast<std::uint16_t>((k * (s >> 8)) >> 8);
            }
    // The vertical pass reads the horizontal result, with the same window and the same rounding.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int i = y - a + 1; i <= y + a; ++i)
                    s += tmp[(clampi(i, h) * w + x) * 3 + c];
                out[(y * w + x) * 3 + c] = static_cast<std::uint16_t>((k * (s >> 8)) >> 8);
            }
    return out;
}

TEST_F(PreFilterTest, FlagWordZeroLeavesTheGuideAlone)
{
    const auto src = random(8 * 6 * 3, 1);
    // Flag word 0 returns before writing, so the guide keeps its 0x7777 fill.
    EXPECT_EQ(preFilter(0, 0.25f, src, 8, 6), std::vector<std::uint16_t>(src.size(), 0x7777));
    // Blur passes or a mask strength alone do nothing either.
    EXPECT_EQ(preFilter(0x20 | 0x10000, 0.25f, src, 8, 6), std::vector<std::uint16_t>(src.size(), 0x7777));
}

TEST_F(PreFilterTest, NormalisationKeepsChannelShares)
{
    struct Case {
        int flags;
        std::uint16_t r, g, b;
        std::uint16_t gr, gg, gb;
    };
    // Worked with the reference below: black gives 0.001 in each channel, so each share is 32767 /
    // 3 = 10922; pure red at power 1 gives 32767 * 1.001 / 1.003 = 32701 and 32767 * 0.001 / 1.003
    // = 32 for each of the others.
    const Case cases[] = {
        {0x100, 0, 0, 0, 10922, 10922, 10922},
        {0x100, 65535, 65535, 65535, 10922, 10922, 10922},
        {0x100, 65535, 0, 0, 32701, 32, 32},
        {0x200, 65535, 0, 0, 32766, 0, 0},
        {0x800, 65535, 32768, 0, 30832, 1934, 0},
        {0x100 | 0x800, 65535, 32768, 0, 30832, 1934, 0},  // the fourth power wins
    };
    for (const Case& c : cases) {
        const std::vector<std::uint16_t> src = {c.r, c.g, c.b};
        const auto g = preFilter(c.flags, 0.25f, src, 1, 1);
        EXPECT_EQ(g, (std::vector<std::uint16_t>{c.gr, c.gg, c.gb})) << std::hex << c.flags << std::dec << " " << c.r << " " << c.g;
    }
    // Every power, every pixel, any worker count.
    const int w = 64, h = 48;
    const auto src = random(w * h * 3, 2);
    for (int m = 1; m <= 4; ++m) {
        std::vector<std::uint16_t> want(src.size());
        for (std::size_t i = 0; i < src.size(); i += 3) {
            float p[3];
            for (int k = 0; k < 3; ++k) {
                // Scales to 0..1 (1.5259022e-05 is 1 / 65535) and adds 0.001, so a black pixel
                // still has a non-zero sum to divide by.
                const float c = static_cast<float>(src[i + k]) * 1.5259022e-05f + 0.001f;
                p[k] = m == 1 ? c : m == 2 ? c * c : m == 3 ? c * c * c : c * c * c * c;
            }
            // The shares of the three powered channels add up to at most 32767, and each is
            // truncated when stored.
            const float s = 32767.0f / (p[0] + p[1] + p[2]);
            for (int k = 0; k < 3; ++k)
                want[i + k] = static_cast<std::uint16_t>(p[k] * s);
        }
        for (int n : kWorkerCounts) {
            setWorkers(n);
            // Bit m - 1 above 0x100 selects power m, so 0x100, 0x200, 0x400 and 0x800 give powers
            // 1 to 4.
            EXPECT_EQ(preFilter(0x100 << (m - 1), 0.25f, src, w, h), want) << "power " << m << " workers " << n;
        }
    }
}

TEST_F(PreFilterTest, BoxBlurMatchesTheNaiveBoxForAnyWorkerCount)
{
    const int w = 64, h = 48;
    const auto src = random(w * h * 3, 3);
    for (int a : {1, 2, 5, 63, 200}) {
        // The reference clamps the half-width to width - 1, so a = 63 and a = 200 both become 63
        // on this 64-wide image.
        const auto want = naiveBox(src, w, h, a < w ? a : w - 1);
        for (int n : kWorkerCounts) {
            setWorkers(n);
            std::vector<std::uint16_t> dst(src.size()), tmp(src.size());
            // R = a with one pass gives a half-width of a; the call returns 0 on success.
            EXPECT_EQ(MP_MT_PreFilterBoxBlur(a, 1, w, h, src.data(), dst.data(), tmp.data()), 0);
            ASSERT_EQ(dst, want) << "a " << a << " workers " << n;
            // In place, two passes: the second pass reads the first one's result.
            std::vector<std::uint16_t> inPlace = src;
            // R is split evenly over the passes (2a over 2 gives a each), and src equal to dst is
            // allowed.
            MP_MT_PreFilterBoxBlur(2 * a, 2, w, h, inPlace.data(), inPlace.data(), tmp.data());
            ASSERT_EQ(inPlace, naiveBox(naiveBox(src, w, h, a < w ? a : w - 1), w, h, a < w ? a : w - 1)) << a;
        }
    }
}

TEST_F(PreFilterTest, BoxBlurEdgeCases)
{
    const int w = 4, h = 3;
    const std::vector<std::uint16_t> white(w * h * 3, 65535);
    std::vector<std::uint16_t> dst(white.size(), 9), tmp(white.size());
    // a = 1: two samples per direction; 65535 loses its low bits twice.
    MP_MT_PreFilterBoxBlur(1, 1, w, h, white.data(), dst.data(), tmp.data());
    // Both passes give (511 * 32768) >> 8 = 65408; the low bits lost in s >> 8 never come back.
    EXPECT_EQ(dst, std::vector<std::uint16_t>(white.size(), 65408));
    // R below the pass count, or no temporary image: nothing written.
    std::vector<std::uint16_t> untouched(white.size(), 9);
    MP_MT_PreFilterBoxBlur(1, 2, w, h, white.data(), untouched.data(), tmp.data());
    MP_MT_PreFilterBoxBlur(4, 1, w, h, white.data(), untouched.data(), nullptr);
    MP_MT_PreFilterBoxBlur(4, 0, w, h, white.data(), untouched.data(), tmp.data());
    // R = 1 over 2 passes leaves a half-width of 0, and zero passes or a null temporary image also
    // return before anything is written.
    EXPECT_EQ(untouched, std::vector<std::uint16_t>(white.size(), 9));
    // One pixel wide: no box of two samples fits; the image is copied unchanged.
    const std::vector<std::uint16_t> column = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<std::uint16_t> out(9, 0), t(9);
    // R = 6 over two passes would give 3, but a width of 1 clamps it to 0, so the source is copied
    // as it is.
    EXPECT_EQ(MP_MT_PreFilterBoxBlur(6, 2, 1, 3, column.data(), out.data(), t.data()), 0);
    EXPECT_EQ(out, column);
}

TEST_F(PreFilterTest, RadiusBitsBlurTheNormalisedGuide)
{
    // side 160 x radius 1.25 x 0.025 = 5: R = max(2, 5) = 5, two passes of a = 2.
    const int w = 200, h = 160;
    const auto src = random(w * h * 3, 4);
    // The normalised guide without any blur, used as the input of each expected result.
    const auto normalised = preFilter(0x100, 1.25f, src, w, h);
    auto want = normalised;
    std::vector<std::uint16_t> tmp(src.size());
    // Same R and pass count as the filter chooses: 5 split over two passes gives a half-width of 2
    // each.
    MP_MT_PreFilterBoxBlur(5, 2, w, h, want.data(), want.data(), tmp.data());
    for (int n : kWorkerCounts) {
        setWorkers(n);
        EXPECT_EQ(preFilter(0x100 | 0x1000 | 0x20, 1.25f, src, w, h), want) << n;
    }
    // A small radius still blurs with at least one sample per pass: R = passes.
    auto small = normalised;
    MP_MT_PreFilterBoxBlur(4, 4, w, h, small.data(), small.data(), tmp.data());
    EXPECT_EQ(preFilter(0x100 | 0x1000 | 0x80, 0.001f, src, w, h), small);
    // Without a power bit the guide is a blurred copy of the source.
    auto copy = src;
    MP_MT_PreFilterBoxBlur(5, 1, w, h, copy.data(), copy.data(), tmp.data());
    // 0x1000 alone gives a single pass over the raw source.
    EXPECT_EQ(preFilter(0x1000, 1.25f, src, w, h), copy);
    // A one-pixel-wide image is only normalised.
    const auto narrow = random(1 * 9 * 3, 5);
    EXPECT_EQ(preFilter(0x100 | 0x8000, 1.0f, narrow, 1, 9), preFilter(0x100, 1.0f, narrow, 1, 9));
}

TEST_F(PreFilterTest, DetailMaskKeepsDetailAndBlursFlatAreas)
{
    const int w = 64, h = 48;
    // Left half flat grey-blue, right half noise.
    std::vector<std::uint16_t> src(w * h * 3);
    std::mt19937 rng(6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(y * w + x) * 3 + c] = x < w / 2 ? static_cast<std::uint16_t>(20000 + 9000 * c) : static_cast<std::uint16_t>(rng());
    const int flags = 0x100 | 0x1000 | 0x10000;
    // Mask blend (0x10000) together with power 1 (0x100) and the radius blur (0x1000).
    const float radius = 2.0f;  // R = trunc(48 x 2 x 0.025) = 2, one pass
    const auto normalised = preFilter(0x100, radius, src, w, h);

    // The same steps through the public helpers.
    MP_UI_SetPreFilterFlags(flags);
    // On the heap, because the struct holds large tables such as p and lx.
    auto rec = std::make_unique<MP_Params>();
    rec->loopstep = 1;
    MP_UI_GetLuminanceWeights(&rec->lumr, &rec->lumg, &rec->lumb);
    rec->previewscalingfactor = 1.0f;
    rec->kernel_exponent = 2.0f;
    std::vector<std::uint16_t> grey(w * h), mask(w * h), scratch(w * h * 3), blurred(src.size());
    MP_MT_CalcGrey16Luminance(src.data(), normalised.data(), grey.data(), w, h, rec.get());
    // Worked on the grey luminance of source and guide, with the current worker count.
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), w, h, grey.data(), mask.data(), rec.get());
    MP_MT_NormalizeGrey16(mask.data(), w, h, rec.get());
    // The mask is blurred with radius 48 * 0.025 = 1.2 between two normalisations.
    MP_MT_BlurGrey16WithBuffer(mask.data(), w, h, 48.0f * 0.025f, scratch.data());
    MP_MT_NormalizeGrey16(mask.data(), w, h, rec.get());
    // scratch serves as the blur's temporary image here; blurred is the fully blurred guide.
    MP_MT_PreFilterBoxBlur(2, 1, w, h, normalised.data(), blurred.data(), scratch.data());
    std::vector<std::uint16_t> want(src.size());
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c) {
            // Halving brings the 16-bit mask into 0..32767; a full mask keeps the normalised
            // value, for example 32767 * 32768 >> 15 = 32767, and a zero mask keeps the blurred
            // one.
            const int mm = mask[i] >> 1;
            want[3 * i + c] = static_cast<std::uint16_t>((mm * normalised[3 * i + c] + (32767 - mm) * blurred[3 * i + c]) >> 15);
        }
    for (int n : kWorkerCounts) {
        setWorkers(n);
        EXPECT_EQ(preFilter(flags, radius, src, w, h), want) << n;
    }
    // Buffers freed in between are made again.
    MP_free_TMcalcColmap();
    EXPECT_EQ(preFilter(flags, radius, src, w, h), want);
    // Smaller images reuse the larger buffers.
    const auto part = std::vector<std::uint16_t>(src.begin(), src.begin() + 32 * 24 * 3);
    // Only the size is checked; a 32 x 24 run must not fail with the larger buffers still
    // allocated.
    EXPECT_EQ(preFilter(flags, radius, part, 32, 24).size(), part.size());
    // Detail stays close to the normalised guide, the flat half is the blur of a flat area.
    const auto got = preFilter(flags, radius, src, w, h);
    int kept = 0;
    // Only the red channel of the noisy right half, kept 3 pixels away from the seam and 2 pixels
    // away from the borders.
    for (int y = 2; y < h - 2; ++y)
        for (int x = w / 2 + 3; x < w - 2; ++x)
            kept += std::abs(got[(y * w + x) * 3] - normalised[(y * w + x) * 3]) < std::abs(blurred[(y * w + x) * 3] - normalised[(y * w + x) * 3]) + 1;
    // The loop covers (h - 4) * (w / 2 - 5) pixels, and more than 90 percent of them must count.
    EXPECT_GT(kept, (h - 4) * (w / 2 - 5) * 9 / 10);
}

} // namespace
