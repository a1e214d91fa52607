// Per-channel HD denoise and sharpen, by kernel key: each channel filtered on its own weights,
// the quality rules, the row stripes of the filter pass and the plain and blended outputs.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <vector>

using namespace colourtest;
using namespace MP_DenoiseHD;

namespace {

// The three denoise keys and the sharpen key; the tests that must hold for every per-channel HD
// operator loop over all four.
const char* const kChromaKeys[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD",
                                   "MP_calcPixelHDSharpen"};

// The expected picture when an operator leaves every pixel unchanged: each sample is only passed
// through roundTrip, the float storage the full path uses.
Image throughFloat(const Image& src)
{
    Image out(src.size());
    std::transform(src.begin(), src.end(), out.begin(), roundTrip);
    return out;
}

// Averages h × (w − 1) horizontal differences of channel c, so on a flat picture with added noise
// the result grows with the noise.
double channelNoise(const Image& img, int w, int h, int c)
{
    // Mean absolute difference to the right neighbour: the picture is flat apart from noise.
    double s = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            s += std::abs(img[3 * (y * w + x) + c] - img[3 * (y * w + x - 1) + c]);
            ++n;
        }
    return s / n;
}

// One counter per row, touched only by countRows; 2000 entries cover the largest test height of
// 1282.
std::atomic<int> g_rowWrites[2000];
float g_seenProgress[2000];  // progress when the band starting at that row ran

// Stripe task used in place of a filter: records the progress seen when the band starting at y0
// ran, then counts one write for each row in [y0, y1).
void countRows(TaskFuncParams tp)
{
    g_seenProgress[tp.y0] = MP_UI_GetProgress();
    for (int y = tp.y0; y < tp.y1; ++y)
        g_rowWrites[y].fetch_add(1);
}

// Fixture for the HD kernels; chromaRecord fills only the slots these operators read.
class ChromaHDTest : public ColourTest {
protected:
    // Disarms the allocation failure injection so a test that arms it cannot make a later test
    // fail.
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    // Strength goes to p[0][0], quality to p[1][0], a flat masking spline of height curve to row
    // 2, and blend mode 0 with opacity 100 selects the plain output.
    static MP_Params chromaRecord(float strength, float quality, float curve = 1.0f, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = strength;
        p.p[1][0] = quality;
        flatSpline(p, 2, curve);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        return p;
    }
};

// Red carries Gaussian noise of sigma 2000 around 30000 while green and blue are constant; each
// denoise key must halve the red noise and keep the other two channels within 1.
TEST_F(ChromaHDTest, OnlyTheNoisyChannelChanges)
{
    std::mt19937 rng(3);
    std::normal_distribution<float> n(0.0f, 2000.0f);
    Image src(3 * W * H);
    for (int i = 0; i < W * H; ++i) {
        src[3 * i] = static_cast<std::uint16_t>(std::clamp(30000.0f + n(rng), 0.0f, 65535.0f));
        src[3 * i + 1] = 20000;
        src[3 * i + 2] = 40000;
    }
    for (const char* key : {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD"}) {
        MP_Params p = chromaRecord(0.6f, 0.5f);
        const Image out = direct(key, src, p);
        EXPECT_LT(channelNoise(out, W, H, 0), 0.5 * channelNoise(src, W, H, 0)) << key;
        for (int i = 0; i < W * H; ++i) {
            ASSERT_LE(std::abs(out[3 * i + 1] - 20000), 1) << key;
            ASSERT_LE(std::abs(out[3 * i + 2] - 40000), 1) << key;
        }
    }
}

// The reference is taken at quality 19/49, and 20/49, 0.7 and 1 must all give the identical
// picture.
TEST_F(ChromaHDTest, QualityRules)
{
    const Image src = noiseImage(W, H, 5);
    // U2HD searches with at most 20.
    MP_Params p20 = chromaRecord(0.5f, 19.0f / 49.0f);
    const Image at20 = direct("MP_calcPixelDeNoiseU2HD", src, p20);
    for (float q : {20.0f / 49.0f, 0.7f, 1.0f}) {
        MP_Params p = chromaRecord(0.5f, q);
        EXPECT_EQ(direct("MP_calcPixelDeNoiseU2HD", src, p), at20) << q;
    }
    // HD: qualities 0 and 1 share the five-pixel patch (only L differs), 2 and up the diamond.
    EXPECT_EQ(MP_LumQuality(MP_LumMember::HD, 0.0f).K, 1);
    // K stays 1 at 1/9 and becomes 2 at 2/9.
    EXPECT_EQ(MP_LumQuality(MP_LumMember::HD, 1.0f / 9.0f).K, 1);
    EXPECT_EQ(MP_LumQuality(MP_LumMember::HD, 2.0f / 9.0f).K, 2);
}

// Three inputs that must come back unchanged apart from the float round trip, for all four keys.
TEST_F(ChromaHDTest, PicturesThatComeBackAsTheSource)
{
    for (const char* key : kChromaKeys) {
        // 2 x 2: no candidate but the pixel itself fits, at every quality.
        const Image tiny = noiseImage(2, 2, 7);
        for (float q : {0.0f, 0.2f, 0.5f, 1.0f}) {
            MP_Params p = chromaRecord(1.0f, q, 1.0f, 2, 2);
            EXPECT_EQ(direct(key, tiny, p, 2, 2), throughFloat(tiny)) << key << " q " << q;
        }
        // Curve 0: nothing of the filter.
        const Image src = noiseImage(W, H, 8);
        MP_Params p0 = chromaRecord(0.8f, 0.3f, 0.0f);
        EXPECT_EQ(direct(key, src, p0), throughFloat(src)) << key << " curve 0";
        // A flat picture: every candidate equal.
        const Image flat = flatImage(W, H, 12000, 30000, 50000);
        MP_Params pf = chromaRecord(0.8f, 0.3f);
        EXPECT_EQ(direct(key, flat, pf), throughFloat(flat)) << key << " flat";
    }
}

// A soft step near either end of the range: the push away from the mean leaves 0..1 and the
// plain path clamps it.
TEST_F(ChromaHDTest, SharpenClampsNearTheEndsOfTheRange)
{
    struct Case {
        std::uint16_t left, right;
        int atEdgeRight;  // expected at the first pixel of the right side
    };
    const Case cases[] = {{61000, 65000, 65535}, {4500, 500, 0}};
    for (const Case& c : cases) {
        Image src = flatImage(W, H, c.left, c.left, c.left);
        for (int y = 0; y < H; ++y)
            for (int x = W / 2; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    src[3 * (y * W + x) + ch] = c.right;
        MP_Params p = chromaRecord(1.0f, 0.5f);
        const Image out = direct("MP_calcPixelHDSharpen", src, p);
        const std::size_t edge = 3 * (static_cast<std::size_t>(H / 2) * W + W / 2);
        EXPECT_EQ(out[edge], c.atEdgeRight) << c.left << " -> " << c.right;
        // Far from the step the picture is flat and stays.
        EXPECT_EQ(out[3 * (H / 2) * W + 3], roundTrip(c.left));
    }
}

// Heights 1, 15, 113 and 1282 against 1, 2 and 7 workers, with q below and at 5, so that both one
// stripe and many are covered.
TEST_F(ChromaHDTest, StripesWriteEveryRowOnceAndReport)
{
    for (int h : {1, 15, 16 * 7 + 1, 1282})
        for (int workers : {1, 2, 7})
            for (int q : {0, 5}) {
                for (auto& r : g_rowWrites)
                    r = 0;
                // The pass gets a picture h rows high and one column wide, reset to a fresh job
                // block every round.
                g_HDJob = MP_JobBlock{};
                g_HDJob.height = h;
                g_HDJob.width = 1;
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                for (auto& v : g_seenProgress)
                    v = -1.0f;
                // Progress state is reset so that each band's recorded value starts from 0 of a
                // full range.
                MP_CurrentProgressStep = -1;
                MP_CurrentProgressOffset = 0.0f;
                MP_CurrentProgressRange = 1.0f;
                MP_UI_ResetProgress();
                MP_RunStripePass(countRows, nullptr, workers, q);
                for (int y = 0; y < h; ++y)
                    ASSERT_EQ(g_rowWrites[y].load(), 1) << "row " << y << " height " << h << " workers " << workers;
                // Bands see the progress of the stripes reported before theirs: every stripe at
                // q >= 5, every fourth (0, 4, 8, ...) below.
                const int stripes = std::max(1, h / (16 * workers));
                std::vector<float> distinct;
                for (int y = 0; y < h; ++y)
                    if (g_seenProgress[y] >= 0.0f
                        && std::find(distinct.begin(), distinct.end(), g_seenProgress[y]) == distinct.end())
                        distinct.push_back(g_seenProgress[y]);
                // For h = 1282 with 2 workers: stripes = 1282 / 32 = 40, so q = 0 expects (40 − 2)
                // / 4 + 1 = 10 reports before the last, 11 distinct values; h = 15 gives one
                // stripe and a single value.
                const int before = q >= 5 ? stripes - 1 : (stripes >= 2 ? (stripes - 2) / 4 + 1 : 0);
                EXPECT_EQ(static_cast<int>(distinct.size()), 1 + before) << h << " " << workers << " q " << q;
                // Progress only ends at 1 when the last stripe is one that reports, e.g. h = 15 (0
                // % 4 == 0), but not 40 stripes (39 % 4 == 3).
                if (q >= 5 || (stripes - 1) % 4 == 0) {
                    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f) << h << " " << workers << " q " << q;
                }
            }
}

// One worker, seven workers and input equal to output must give the same bytes, plain and blended.
TEST_F(ChromaHDTest, InPlaceAndWorkerCountsGiveOneResult)
{
    const Image src = noiseImage(W, H, 11);
    for (const char* key : kChromaKeys)
        for (bool blended : {false, true}) {
            MP_Params p = chromaRecord(0.5f, 0.3f);
            if (blended)
                setLayer(p, 3, 4, {3.0f, 60.0f, true});
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params p1 = p;
            const Image one = direct(key, src, p1);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            MP_Params p7 = p;
            EXPECT_EQ(direct(key, src, p7), one) << key;
            Image same = src;
            MP_Params pi = p;
            // A return of 0 means the run succeeded; the buffers alias here on purpose.
            ASSERT_EQ(MP_ExecuteKernelOnCPU(key, W, H, same.data(), same.data(), 6, 6, &pi, -1, 0.0f, 1.0f), 0);
            EXPECT_EQ(same, one) << key << " in place";
        }
}

// With the first allocation failing the executor returns −1 and the output, prefilled with 0x1234,
// must be untouched.
TEST_F(ChromaHDTest, AllocationFailureAndTinyPictures)
{
    const Image src = noiseImage(W, H, 13);
    for (const char* key : kChromaKeys) {
        MP_ClearBuffer();
        MP_Params p = chromaRecord(0.5f, 0.5f);
        Image in = src, out(src.size(), 0x1234);
        MP_FailAllocationAt(1);
        EXPECT_EQ(MP_ExecuteKernelOnCPU(key, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1) << key;
        MP_FailAllocationAt(0);
        EXPECT_EQ(out, Image(src.size(), 0x1234)) << key;
        const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
        for (const auto& s : sizes) {
            const Image t = noiseImage(s[0], s[1], 17);
            MP_Params pt = chromaRecord(0.5f, 1.0f, 1.0f, s[0], s[1]);
            // Starts at −5 so the check proves that direct wrote a result of 0.
            int r = -5;
            direct(key, t, pt, s[0], s[1], nullptr, &r);
            EXPECT_EQ(r, 0) << key << " " << s[0] << "x" << s[1];
        }
    }
}

} // namespace
