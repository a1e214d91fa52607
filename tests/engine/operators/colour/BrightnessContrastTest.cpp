// Brightness, contrast and gamma; highlight recovery; highlight protection.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/colour/MP_BrightnessContrast.h"
#include "tests/common/SampleHash.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>

using namespace colourtest;

namespace {

class BrightnessContrastTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        ColourTest::TearDown();
    }
    static MP_Params basic(float brightness, float contrast, float gamma, float mask, float opacity)
    {
        MP_Params p = record();
        p.p[0][0] = brightness;
        p.p[1][0] = contrast;
        p.p[2][0] = gamma;
        flatSpline(p, 3, mask);
        p.p[4][1] = opacity;
        return p;
    }
    static MP_Params recover(float strength, float smoothing, float opacity)
    {
        MP_Params p = record();
        p.p[0][0] = strength;
        p.p[1][0] = smoothing;
        p.p[2][0] = 1.0f;
        p.p[3][1] = opacity;
        return p;
    }
    static MP_Params protect(float iterations, float strength, float colour)
    {
        MP_Params p = record();
        p.p[0][0] = iterations;
        p.p[1][0] = strength;
        p.p[2][0] = colour;
        p.p[3][1] = 100.0f;
        return p;
    }
};

TEST_F(BrightnessContrastTest, BasicToolsNeutralSettingsAndZeroMaskKeepTheImage)
{
    const Image src = noiseImage(W, H, 20);
    for (float opacity : {100.0f, 99.9f}) {
        // Through the gamma table: the index and the stored value each truncate once.
        MP_Params neutral = basic(0.5f, 0.5f, 0.5f, 1.0f, opacity);
        EXPECT_LE(largestDifference(direct("MP_calcPixelBasicTools", src, neutral), src), 2) << opacity;
        // A mask of 0 everywhere: whatever the sliders say, each pixel only makes the float round trip.
        MP_Params masked = basic(0.9f, 0.1f, 0.8f, 0.0f, opacity);
        const Image out = direct("MP_calcPixelBasicTools", src, masked);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], roundTrip(src[i])) << "sample " << i << " opacity " << opacity;
    }
}

// At "Kontrast" 0 every channel is 0.5 before gamma, whatever the brightness: brightness sits
// inside the contrast term. Gamma is g^2 left of the middle.
TEST_F(BrightnessContrastTest, BasicToolsWithoutContrastGiveTheGammaOfOneHalf)
{
    const Image src = noiseImage(W, H, 21);
    struct Case {
        float brightness, gamma, exponent;
    };
    const float g = (1.0f - 0.2f) * 1.99f + 0.005f;
    const Case cases[] = {{0.5f, 0.5f, 1.0f}, {1.0f, 0.5f, 1.0f}, {0.0f, 0.2f, g * g}, {0.3f, 0.9f, 0.1f * 1.99f + 0.005f}};
    for (const Case& cs : cases) {
        MP_Params p = basic(cs.brightness, 0.0f, cs.gamma, 1.0f, 100.0f);
        const Image out = run("MP_calcPixelBasicTools", src, p);
        const float expect = std::pow(32767.0f * Q, cs.exponent) * 65535.0f;
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], expect, 2.0f) << "brightness " << cs.brightness << " gamma " << cs.gamma;
    }
}

TEST_F(BrightnessContrastTest, RecoveryRadiusIsEven)
{
    struct Case {
        int w, h;
        float smoothing;
        int radius;
    };
    const Case cases[] = {{4000, 3000, 0.0f, 4}, {3000, 4000, 0.0f, 4}, {64, 48, 0.0f, 0},
                          {4000, 10, 1.0f, 604}, {100, 100, 0.5f, 2}, {1000, 10, std::nanf(""), 0}};
    for (const Case& cs : cases)
        EXPECT_EQ(MP_HighlightRecoverRadius(cs.w, cs.h, cs.smoothing), cs.radius) << cs.w << "x" << cs.h;
}

// At "Stärke" 0 nothing moves toward the squared value: the image stays up to truncation, black
// stays black; at full strength bright areas come down and black still stays.
TEST_F(BrightnessContrastTest, RecoveryKeepsTheImageAtZeroAndDarkensHighlights)
{
    Image src = noiseImage(W, H, 22);
    for (std::size_t i = 0; i < 30; ++i)
        src[i] = 0;
    for (float opacity : {100.0f, 99.9f}) {
        MP_Params p = recover(0.0f, 0.5f, opacity);
        const Image out = run("MP_calcPixelHighlightRecover", src, p);
        EXPECT_LE(largestDifference(out, src), 4) << opacity << ": at most one per pass";
        for (std::size_t i = 0; i < 30; ++i)
            ASSERT_EQ(out[i], 0);
    }
    const Image bright = flatImage(W, H, 62000, 60000, 58000);
    MP_Params p = recover(1.0f, 0.5f, 100.0f);
    const Image out = run("MP_calcPixelHighlightRecover", bright, p);
    EXPECT_LT(out[0], 50000);
    EXPECT_GT(out[0], out[1]) << "channel order is kept";
    MP_Params q = recover(1.0f, 0.5f, 100.0f);
    const Image black = run("MP_calcPixelHighlightRecover", flatImage(W, H, 0, 0, 0), q);
    EXPECT_EQ(black, flatImage(W, H, 0, 0, 0));
}

// In panorama mode the mask blur wraps around: brightness at the right edge darkens the left.
TEST_F(BrightnessContrastTest, RecoveryMaskWrapsInPanoramaMode)
{
    Image src = flatImage(W, H, 40000, 40000, 40000);
    for (int y = 0; y < H; ++y)
        for (int x = W - 6; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[3 * (static_cast<std::size_t>(y) * W + x) + c] = 65535;
    MP_Params p = recover(1.0f, 1.0f, 100.0f);
    const Image flat = run("MP_calcPixelHighlightRecover", src, p);
    MP_UI_SetPanoramaMode(1);
    MP_Params q = recover(1.0f, 1.0f, 100.0f);
    const Image wrapped = run("MP_calcPixelHighlightRecover", src, q);
    const std::size_t left = 3 * (static_cast<std::size_t>(H / 2) * W);
    EXPECT_LT(wrapped[left] + 20, flat[left]);
}

// Without memory for its planes (cleared warm buffer) or for the mask blur (warm buffer, the
// next allocation fails) the recovery writes nothing.
TEST_F(BrightnessContrastTest, RecoveryWithoutItsPlanesOrBlurMemoryWritesNothing)
{
    const Image src = noiseImage(W, H, 23);
    const Image before(src.size(), 0x5a5a);
    MP_Params first = recover(0.8f, 0.5f, 100.0f);
    const Image good = direct("MP_calcPixelHighlightRecover", src, first);
    for (bool cleared : {true, false}) {
        if (cleared)
            MP_ClearBuffer();
        MP_FailAllocationAt(1);
        MP_Params p = recover(0.8f, 0.5f, 100.0f);
        int result = 0;
        const Image out = direct("MP_calcPixelHighlightRecover", src, p, W, H, nullptr, &result);
        EXPECT_EQ(result, -1) << (cleared ? "planes" : "blur");
        EXPECT_EQ(out, before) << (cleared ? "planes" : "blur");
        MP_FailAllocationAt(0);
    }
    MP_Params again = recover(0.8f, 0.5f, 100.0f);
    EXPECT_EQ(direct("MP_calcPixelHighlightRecover", src, again), good);
}

// A picture that lies in the engine's warm buffer, as source or as destination, gives the same
// result as one elsewhere: the recovery's own planes must not land on it.
TEST_F(BrightnessContrastTest, RecoveryOfAPictureInTheWarmBuffer)
{
    const Image src = noiseImage(W, H, 26);
    MP_Params first = recover(0.8f, 0.7f, 100.0f);
    const Image expect = direct("MP_calcPixelHighlightRecover", src, first);
    for (bool asSource : {true, false}) {
        auto* buffer = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(src.size() * sizeof(std::uint16_t)));
        ASSERT_NE(buffer, nullptr);
        Image other = asSource ? Image(src.size(), 0x5a5a) : src;
        if (asSource)
            std::copy(src.begin(), src.end(), buffer);
        MP_Params p = recover(0.8f, 0.7f, 100.0f);
        std::uint16_t* in = asSource ? buffer : other.data();
        std::uint16_t* out = asSource ? other.data() : buffer;
        EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelHighlightRecover", W, H, in, out, 6, 6, &p, -1, 0.0f, 1.0f), 0);
        const Image result = asSource ? other : Image(buffer, buffer + src.size());
        EXPECT_EQ(result, expect) << (asSource ? "source" : "destination") << " in the buffer";
    }
}

// Black and white stay, also when the luminance weights sum to just below 1 (white then has
// L < 1 and no complement weight at all).
TEST_F(BrightnessContrastTest, ProtectionKeepsBlackAndWhite)
{
    for (bool skewed : {false, true}) {
        if (skewed)
            MP_UI_SetLuminanceWeights(0.01f, 0.01f, 0.07f);
        Image src = noiseImage(W, H, 24);
        for (std::size_t i = 0; i < 30; ++i)
            src[i] = 0;
        for (std::size_t i = 30; i < 60; ++i)
            src[i] = 65535;
        MP_Params p = protect(1.0f, 1.0f, 1.0f);
        const Image out = run("MP_calcPixelHighlightProtect", src, p);
        for (std::size_t i = 0; i < 60; ++i)
            ASSERT_EQ(out[i], roundTrip(src[i])) << "sample " << i << (skewed ? " skewed weights" : "");
        EXPECT_GT(largestDifference(out, src), 100);
    }
}

// "Iteration" 1.0 gives 10 rounds: between two buffers every round reads the source, so one
// separate run is one round; in place they compound.
TEST_F(BrightnessContrastTest, ProtectionIteratesTenTimesInPlace)
{
    const Image src = noiseImage(W, H, 25);
    std::vector<Image> rounds = {src};
    for (int i = 0; i < 10; ++i) {
        MP_Params p = protect(1.0f, 1.0f, 1.5f);
        rounds.push_back(direct("MP_calcPixelHighlightProtect", rounds.back(), p));
    }
    Image inPlace = src;
    MP_Params p = protect(1.0f, 1.0f, 1.5f);
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelHighlightProtect", W, H, inPlace.data(), inPlace.data(), 6, 6, &p, -1,
                                    0.0f, 1.0f),
              0);
    EXPECT_EQ(inPlace, rounds[10]);
    EXPECT_NE(inPlace, rounds[9]);
}

// Settings and calls beside the common ones keep their results on the baseline and on the wide
// vector path: recovery without mask blur (radius 0), with the wrapping blur, and in place;
// protection in place, where the rounds compound. Plain, and multiply at 80 % in an area.
TEST_F(BrightnessContrastTest, HighlightToolsKeepTheirResultsInPlaceAndAtTheirEdges)
{
    constexpr int w = 77, h = 53;
    const Image src = withEdgeLevels(noiseImage(w, h, 32), 2);
    struct Case {
        const char* name;
        const char* key;
        MP_Params p;
        bool panorama, inPlace;
        std::uint64_t plain, blended;
    };
    const Case cases[] = {
        {"recovery radius 0", "MP_calcPixelHighlightRecover", recover(0.9f, 0.0f, 100.0f), false, false, 0xf73609a20c6c1615ull, 0xa66e1aeb70463803ull},
        {"recovery wrapped", "MP_calcPixelHighlightRecover", recover(0.6f, 0.8f, 100.0f), true, false, 0x9cb2e34b65c2c170ull, 0x8291c11c402f0f30ull},
        {"recovery in place", "MP_calcPixelHighlightRecover", recover(0.8f, 0.7f, 100.0f), false, true, 0xaea2273c42f1a11bull, 0xda7b161aed36784bull},
        {"protection in place", "MP_calcPixelHighlightProtect", protect(1.0f, 0.8f, 1.5f), false, true, 0xc35bb4d3bbce00b4ull, 0xdc49ab84f4ce64caull},
        {"protection 3 rounds in place", "MP_calcPixelHighlightProtect", protect(0.25f, 0.6f, 0.3f), false, true, 0xac55300831e04a74ull, 0x877dfa35e18c5227ull},
        {"protection once", "MP_calcPixelHighlightProtect", protect(0.25f, 0.6f, 0.3f), false, false, 0x17bd292879d24cf6ull, 0x2ede2e433824705eull},
    };
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (bool full : {false, true}) {
                MP_CpuSetVectorLimit(limit);
                MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
                MP_Params p = c.p;
                p.width = w;
                p.height = h;
                if (full) {
                    setLayer(p, 3, 4, LayerCase{3.0f, 80.0f, true});
                    p.geometry_needed = MP_CalcGeometryNeeded(&p, 4);
                }
                Image out;
                if (c.inPlace) {
                    out = src;
                    EXPECT_EQ(MP_ExecuteKernelOnCPU(c.key, w, h, out.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
                } else {
                    out = direct(c.key, src, p, w, h);
                }
                const std::uint64_t got = SampleHash(out);
                EXPECT_EQ(got, full ? c.blended : c.plain)
                    << c.name << (full ? " blended" : " plain") << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
