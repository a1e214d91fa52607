// Grey tint, red-eye removal and the luminance band weight table.

#include "tests/engine/operators/colour/ColourPaths.h"

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "tests/common/SampleHash.h"

#include <cmath>

using namespace colourtest;

namespace {

class TintRedEyesTest : public ColourPathTest {
protected:
    static std::function<void(MP_Params&)> tint(float b, float mask)
    {
        return [=](MP_Params& p) {
            p.p[0][0] = b;
            flatSpline(p, 1, mask);
        };
    }
    static std::function<void(MP_Params&)> correction(float k)
    {
        return [=](MP_Params& p) { p.p[0][0] = k; };
    }
};

TEST_F(TintRedEyesTest, TintBleachesTowardWhite)
{
    const Image src = noiseImage(W, H, 41);
    struct Case {
        float b, mask;
    };
    for (const Case cs : {Case{1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{0.4f, 0.5f}})
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image out = runPath("MP_calcPixelColorTint", path, src, 2, tint(cs.b, cs.mask), &p);
            const float t = cs.b * cs.mask;
            forOwnPixels(path, p, 2, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c) {
                    const float expect = (src[i + c] * Q * (1.0f - t) + t) * 65535.0f;
                    ASSERT_NEAR(out[i + c], expect, 1.5f) << pathName(path) << " b " << cs.b << " mask " << cs.mask;
                }
            });
        }
}

// The mask is read at the pixel's luminance: a mask rising from 0 to 1 leaves black alone and
// bleaches bright pixels most. Weights summing above 1 keep the fast path's index in the table.
TEST_F(TintRedEyesTest, TintMaskFollowsLuminance)
{
    const Image ramp = rampImage(W, H);
    const auto rising = [](MP_Params& p) {
        p.p[0][0] = 1.0f;
        for (int k = 0; k < 6; ++k)
            p.p[1][2 * k] = p.p[1][2 * k + 1] = 0.2f * static_cast<float>(k);
    };
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image out = runPath("MP_calcPixelColorTint", path, ramp, 2, rising, &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) {
            const float L = (ramp[i] * p.lumr + ramp[i + 1] * p.lumg + ramp[i + 2] * p.lumb) * Q;
            for (int c = 0; c < 3; ++c) {
                const float expect = (ramp[i + c] * Q * (1.0f - L) + L) * 65535.0f;
                ASSERT_NEAR(out[i + c], expect, 300.0f) << pathName(path) << " pixel " << i / 3;
            }
        });
    }
    const Image white = flatImage(W, H, 65535, 65535, 65535);
    const Image out = runPath("MP_calcPixelColorTint", Path::Fast, white, 2, [](MP_Params& p) {
        p.p[0][0] = 1.0f;
        flatSpline(p, 1, 1.0f);
        p.lumr = p.lumg = p.lumb = 1.0f;
    });
    EXPECT_EQ(out[0], 65535);
}

// Bleaching at and beyond its ends and luminance weights whose sum passes 1 (or a damaged one
// past the fixed-point range) keep their results on the baseline and the wide vector path,
// plain and blended in an area, on an odd width with black, white and greys.
TEST_F(TintRedEyesTest, TintAtTheRangeEndsKeepsItsHashes)
{
    constexpr int w = 61, h = 37;
    const Image src = edgeLevelsImage(w, h, 3);
    const std::vector<float> rising = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};
    struct Case {
        float b;
        float lum[3];
        std::uint64_t plain, blended;
    };
    const Case cases[] = {
        {1.0f, {0.3f, 0.59f, 0.11f}, 0xcbaf49b3e8d6b413ull, 0x7e7de71b467057cfull},
        {0.7f, {0.0f, 0.0f, 0.0f}, 0x940266662bdd0f2dull, 0x33871b08dc126038ull},
        {0.7f, {1.0f, 1.0f, 1.0f}, 0x1bbe3de8c2f562a8ull, 0xbf1bf8f201d89469ull},
        {1.5f, {2.0f, 0.5f, -0.25f}, 0x180829422d755c20ull, 0x647563b8ed19d7b2ull},
    };
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (int full : {0, 1}) {
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                p.p[0][0] = c.b;
                for (std::size_t i = 0; i < rising.size(); ++i)
                    p.p[1][i] = rising[i];
                p.lumr = c.lum[0];
                p.lumg = c.lum[1];
                p.lumb = c.lum[2];
                setPinnedLayer(p, 2, full);
                const std::uint64_t got = SampleHash(direct("MP_calcPixelColorTint", src, p, w, h));
                EXPECT_EQ(got, full ? c.blended : c.plain) << "b " << c.b << " weights " << c.lum[0] << (full ? " blended" : " plain")
                                                           << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

TEST_F(TintRedEyesTest, RedEyesReplacesStrongRed)
{
    struct Case {
        float k;
        std::uint16_t in[3];
        std::uint16_t red;
    };
    const Case cases[] = {
        {1.0f, {30000, 30000, 30000}, 30000},  // grey: t = 0.75 mixes R with itself
        {1.0f, {40000, 0, 0}, 0},              // no green or blue: black
        {1.0f, {0, 0, 0}, 0},
        {0.5f, {60000, 10000, 10000}, 10000},  // q = 6 > 2.5: t = 1
        {0.5f, {30000, 20000, 20000}, 30000},  // q = 1.5: unchanged
        {0.5f, {40000, 12000, 12000}, 22500},  // q = 3.33: t = 0.625
        {0.0f, {65535, 10000, 10000}, 65535},  // threshold 5: 6.55 -> t = 1
    };
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            const Image src = flatImage(W, H, cs.in[0], cs.in[1], cs.in[2]);
            MP_Params p;
            const Image out = runPath("MP_calcPixelRedEyes", path, src, 1, correction(cs.k), &p);
            const int red = cs.k == 0.0f ? 10000 : cs.red;
            forOwnPixels(path, p, 1, [&](std::size_t i) {
                ASSERT_NEAR(out[i], red, 1) << pathName(path) << " k " << cs.k << " red " << cs.in[0];
                ASSERT_NEAR(out[i + 1], cs.in[1], path == Path::Fast ? 0 : 1);
                ASSERT_NEAR(out[i + 2], cs.in[2], path == Path::Fast ? 0 : 1);
            });
        }
}

TEST_F(TintRedEyesTest, LuminanceBandTable)
{
    const std::int32_t* t = MP_SharedChannelTables[0];
    MP_CalcLuminanceBandTable(0.5f, 1.0f, 0.0f);
    EXPECT_EQ(t[32768], 16382) << "just below 16383 at the centre";
    for (int i = 0; i < 65536; ++i) {
        const double x = i / 65535.0;
        if (std::fabs(x - 0.5) >= 0.1 + 1e-6) {
            ASSERT_EQ(t[i], 0) << i;
        } else {
            // Single precision: near the edge the square root magnifies the rounding of x.
            const double delta = std::fabs(0.5 - x);
            ASSERT_NEAR(t[i], std::sqrt(1.0 - delta / 0.1) * 16383.0, delta < 0.099 ? 1.5 : 8.0) << i;
        }
    }
    // Width 1 (distance 0.25) at half strength around a dark centre.
    MP_CalcLuminanceBandTable(0.2f, 0.5f, 1.0f);
    EXPECT_EQ(t[0], static_cast<int>(std::sqrt(1.0f - 0.2f / 0.25f) * 16383.0f * 0.5f));
    EXPECT_NEAR(t[static_cast<int>(0.2 * 65535)], 8191, 2);
    EXPECT_EQ(t[static_cast<int>(0.46 * 65535)], 0);
    // A width that makes the distance 0 or negative, or a NaN strength, yields zeros, not garbage.
    for (float strength : {1.0f, std::nanf("")}) {
        MP_CalcLuminanceBandTable(0.5f, strength, -1.0f / 1.5f);
        for (int i = 0; i < 65536; i += 97)
            ASSERT_EQ(t[i], 0) << i;
    }
    MP_CalcLuminanceBandTable(0.5f, std::nanf(""), 0.0f);
    EXPECT_EQ(t[32768], 0) << "a NaN strength weighs nothing";
}

} // namespace
