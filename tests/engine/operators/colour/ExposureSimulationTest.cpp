/*
 * Checks the two exposure-simulation operators against values recomputed in the test. The
 * re-expose operator raises each normalised sample to the power that MP_ReExposeExponent derives
 * from a source and a target slider. The synthetic operator multiplies each channel by a gain read
 * from a luminance-indexed table, adds a lift, then clamps at the top when brightening or at the
 * bottom when darkening. Each test starts from record(), sets slider rows through a fixture
 * helper, and runs the operator through the shared harness.
 */
#include "engine/core/MP_DriversColour.h"
#include "engine/image/MP_ImageStatistics.h"
#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>
#include <set>

using namespace colourtest;

namespace {

class ExposureSimulationTest : public ColourTest {
protected:
    // Row 0 holds the "from" value and row 1 the "to" value; the exponent depends on both.
    static MP_Params reExpose(float from, float to)
    {
        MP_Params p = record();
        p.p[0][0] = from;
        p.p[1][0] = to;
        return p;
    }
    // One slider in row 0: 0.5 is neutral, values above it brighten and values below it darken.
    static MP_Params synthetic(float s)
    {
        MP_Params p = record();
        p.p[0][0] = s;
        return p;
    }
};

TEST_F(ExposureSimulationTest, ReExposureAtEqualValuesIsTheScaleIdentity)
{
    const Image src = allValuesImage();
    MP_Params p = reExpose(0.5f, 0.5f);
    // Runs on a 256 x 256 picture instead of W x H.
    const Image out = run("MP_calcPixelReExposePicture", src, p, 256, 256);
    std::set<int> lowered;
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Equal values leave only quantisation, so every sample must match its round trip.
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
        // Any change must be a drop of exactly one level.
        if (out[i] != src[i]) {
            ASSERT_EQ(out[i] + 1, src[i]);
            lowered.insert(src[i]);
        }
    }
    EXPECT_EQ(lowered.size(), 512u);
    EXPECT_TRUE(lowered.count(257));
    EXPECT_EQ(out[3 * 257], 256);
}

TEST_F(ExposureSimulationTest, ReExposureExponentAndDirection)
{
    struct Case {
        float from, to, exponent;
        int direction; // +1 brighter, -1 darker
    };
    const Image src = rampImage(W, H);
    // 0.5 to 1 gives exponent 0.406, which is below 1 and brightens normalised values. 0.5 to 0
    // gives 1.694, which darkens. The third case has no pinned exponent (0), so only its direction
    // is checked.
    for (const Case& c : {Case{0.5f, 1.0f, 0.406f, 1}, Case{0.5f, 0.0f, 1.694f, -1}, Case{0.3f, 0.7f, 0.0f, 1}}) {
        if (c.exponent > 0.0f) {
            EXPECT_NEAR(MP_ReExposeExponent(c.from, c.to), c.exponent, 0.001f);
        }
        MP_Params p = reExpose(c.from, c.to);
        const Image out = run("MP_calcPixelReExposePicture", src, p);
        const float e = MP_ReExposeExponent(c.from, c.to);
        int moved = 0;
        for (std::size_t i = 0; i < src.size(); ++i) {
            const std::uint16_t want = store(std::pow(static_cast<float>(src[i]) * Q, e));
            ASSERT_EQ(out[i], want) << c.from << " -> " << c.to << " sample " << i;
            // Only interior samples are checked for direction, and only they count as moved.
            if (src[i] > 0 && src[i] < 65535) {
                ASSERT_TRUE(c.direction > 0 ? out[i] >= src[i] : out[i] <= src[i]);
                moved += out[i] != src[i];
            }
        }
        // At least one sample must change, so an unchanged copy cannot pass.
        EXPECT_GT(moved, 0);
    }
}

TEST_F(ExposureSimulationTest, ReExposureWorksInPlace)
{
    Image img = noiseImage(W, H, 5);
    const Image src = img;
    MP_Params p = reExpose(0.5f, 0.8f);
    const Image expected = run("MP_calcPixelReExposePicture", src, p);
    // Input and output are the same buffer. A return of 0 is required, and the result must equal
    // the out-of-place run.
    ASSERT_EQ(MP_calcPixelReExposePicture(W, H, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_EQ(img, expected);
}

TEST_F(ExposureSimulationTest, SyntheticAtHalfKeepsTheImageWithinTruncation)
{
    const Image src = noiseImage(W, H, 9);
    MP_Params p = synthetic(0.5f);
    // At s = 0.5, d = 0, so e = 1, the lift is 0 and the gain is (k q)^0 = 1: only the round trip
    // remains.
    const Image out = run("MP_calcPixelSyntheticExposePicture", src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
}

// White and black pixels at the ends of both branches.
TEST_F(ExposureSimulationTest, SyntheticWhiteAndBlackPixels)
{
    struct Case {
        float s;
        std::uint16_t white; // expected channel value of a white pixel
    };
    // At s = 0.25, d = 0.5, so the lift is -0.0625 and white ends at 1 - 0.0625. At s = 0 the lift
    // is -0.125. The brightening cases clamp white at 65535.
    for (const Case& c : {Case{0.75f, 65535}, Case{1.0f, 65535}, Case{0.25f, store(1.0f - 0.125f * 0.5f)},
                          Case{0.0f, store(1.0f - 0.125f)}}) {
        MP_Params p = synthetic(c.s);
        const Image white = run("MP_calcPixelSyntheticExposePicture", flatImage(W, H, 65535, 65535, 65535), p);
        EXPECT_EQ(white[0], c.white) << c.s;
        EXPECT_EQ(white[3 * (W * H - 1) + 2], c.white) << c.s;
        // Black: L = 0.001 reads table index 65, whose gain times 0 is 0: only the lift remains.
        const Image black = run("MP_calcPixelSyntheticExposePicture", flatImage(W, H, 0, 0, 0), p);
        // A darkening lift is negative and black clamps to 0, which equals store(0.5 x 0). At s =
        // 0.75, black becomes store(0.25).
        const float d = c.s > 0.5f ? (c.s - 0.5f) * 2.0f : 0.0f;
        EXPECT_EQ(black[0], store(0.5f * d)) << c.s;
    }
    // 0.001 x 65535 = 65.535 truncates to 65.
    EXPECT_EQ(static_cast<int>(0.001f * 65535.0f), 65);
}

// The gain of a dark pixel comes from the table at index trunc(L x 65535), never above 100.
TEST_F(ExposureSimulationTest, SyntheticGainFollowsTheTable)
{
    const Image src = noiseImage(W, H, 17);
    for (float s : {0.9f, 0.6f, 0.4f, 0.05f}) {
        MP_Params p = synthetic(s);
        const Image out = run("MP_calcPixelSyntheticExposePicture", src, p);
        const bool up = s > 0.5f;
        // For example, s = 0.9 gives d = 0.8, e = 1/2.6 and lift 0.4, while s = 0.05 gives d =
        // 0.9, e = 2.8 and lift -0.1125.
        const float d = up ? (s - 0.5f) * 2.0f : (0.5f - s) * 2.0f;
        const float e = up ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
        const float lift = up ? 0.5f * d : -0.125f * d;
        for (std::size_t i = 0; i < src.size(); i += 3) {
            const float c[3] = {src[i] * Q, src[i + 1] * Q, src[i + 2] * Q};
            // The 0.001 offset keeps black off index 0.
            const float L = c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb + 0.001f;
            int k = static_cast<int>(L * 65535.0f);
            // Weighted sums above 1 would index past the table, so the index stops at 65535.
            k = k > 65535 ? 65535 : k;
            // Gain is (k q)^(e - 1), so c x g follows the channel scaled by its luminance raised
            // to e - 1.
            const float g = std::pow(static_cast<float>(k) * Q, e - 1.0f);
            for (int n = 0; n < 3; ++n) {
                float v = c[n] * g + lift;
                v = up ? std::fmin(v, 1.0f) : std::fmax(v, 0.0f);
                ASSERT_EQ(out[i + n], store(v)) << s << " sample " << i + n;
            }
        }
    }
}

// Both directions and both ends of the slider, with luminance weights of sum 1 and above 1,
// give the same samples on the baseline and on the wide vector path.
TEST_F(ExposureSimulationTest, SyntheticResultsKeepTheirHashes)
{
    struct Case {
        float s, lum;
        std::uint64_t hash;
    };
    // 317 is prime, so no vector width divides a row evenly.
    const int w = 317, h = 43;
    const Image src = edgeLevelsImage(w, h);
    const Case cases[] = {{0.2f, 0.0f, 0x593450d0a59cc5a5ull},
                          {0.0f, 0.0f, 0x8d8fbaef77a143d4ull},
                          {1.0f, 0.0f, 0xc2d07e3c2a206fcdull},
                          {0.35f, 0.7f, 0x4824399f359c402aull},
                          {0.9f, 0.7f, 0x402e9ef2f9499cbaull}};
    // Every vector limit must give the same hash as the baseline.
    for (int limit : {0, 1, 2})
        for (const Case& c : cases) {
            MP_CpuSetVectorLimit(limit);
            MP_Params p = synthetic(c.s);
            // lum 0 keeps the record's weights. 0.7 on each channel sums to 2.1.
            if (c.lum > 0.0f)
                p.lumr = p.lumg = p.lumb = c.lum;
            const std::uint64_t got = SampleHash(direct("MP_calcPixelSyntheticExposePicture", src, p, w, h));
            EXPECT_EQ(got, c.hash) << c.s << " weights " << c.lum << " vector limit " << limit << " got 0x" << std::hex << got;
        }
    // Restores the full vector width so later tests are unaffected.
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
