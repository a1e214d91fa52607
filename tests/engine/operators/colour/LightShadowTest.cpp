// Light and shadow, its variant without clipping for the tone mapping, and colour light and shadow.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Progress.h"
#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>

using namespace colourtest;

namespace {

// lightShadow fills slider rows 0 to 3 in column 0 and puts the opacity in row 4, column 1.
class LightShadowTest : public ColourTest {
protected:
    // "Lichter abschneiden", "Schatten abschneiden", "Lichter anpassen", "Schatten anpassen".
    static MP_Params lightShadow(float clipH, float clipS, float adjH, float adjS, float opacity)
    {
        MP_Params p = record();
        p.p[0][0] = clipH;
        p.p[1][0] = clipS;
        p.p[2][0] = adjH;
        p.p[3][0] = adjS;
        p.p[4][1] = opacity;
        return p;
    }
};

// The grey result of light and shadow for a grey pixel v with cH, cS, eH, eS, written out from
// the definition (the curve weights use the luminance of the unclipped pixel).
float greyLightShadow(float v, float cH, float cS, float eH, float eS)
{
    // Weights s = L² and t = (1-L)/2 use the unclipped L. Each intermediate is truncated to a
    // 16-bit step before its power. Example v 0: c1 0, t 0.5, x 0, so the result is 0.5·pow(0.001,
    // eS)·65535; with eS 1 that is about 32.77.
    const float L = v * Q;
    float c = L;
    // Highlight clip scales the pixel down to exactly cH; the shadow clip then sets it to black
    // when L lies below cS.
    if (L > cH)
        c *= cH / L;
    if (cS > L)
        c = 0.0f;
    const float s = L * L;
    const float c1 = s * std::pow(static_cast<float>(static_cast<int>(c * 65535.0f)) * Q, eH * eH) + (1.0f - s) * c;
    const float t = (1.0f - L) * 0.5f;
    const float x = static_cast<float>(static_cast<int>(c1 * 65535.0f)) * Q;
    // The 0.999/0.001 mapping keeps the shadow base at least 0.001, which is what lifts black.
    return (t * std::pow(x * 0.999f + 0.001f, eS) + (1.0f - t) * c1) * 65535.0f;
}

TEST_F(LightShadowTest, DefaultsLiftOnlyTheShadowsALittle)
{
    // Every 16-bit grey once: black has t = 0.5 and rises by 0.5 x 0.001 x 65535.
    Image src(3 * 256 * 256);
    // 65,536 pixels, each holding a different 16-bit grey.
    for (std::size_t i = 0; i < src.size(); i += 3)
        src[i] = src[i + 1] = src[i + 2] = static_cast<std::uint16_t>(i / 3);
    for (float opacity : {100.0f, 99.9f}) {
        // These sliders give cH 1 and cS 0, so nothing clips, and both exponents are
        // (1-0.5)·1.9+0.05 = 1.0; only the shadow lift remains.
        MP_Params p = lightShadow(1.0f, 0.0f, 0.5f, 0.5f, opacity);
        const Image out = direct("MP_calcPixelLightShadow", src, p, 256, 256);
        int largest = 0;
        for (std::size_t i = 0; i < src.size(); ++i) {
            const int d = static_cast<int>(out[i]) - static_cast<int>(src[i]);
            // -1 allows for the truncation to 16-bit steps inside the operator.
            ASSERT_GE(d, -1) << "value " << src[i] << " opacity " << opacity;
            largest = std::max(largest, d);
        }
        // The lift peaks at black, 32.77 by the worked value, so the largest rise must lie between
        // 31 and 33.
        EXPECT_GE(largest, 31) << opacity;
        EXPECT_LE(largest, 33) << opacity;
        EXPECT_EQ(out[0], 32) << opacity;
    }
}

TEST_F(LightShadowTest, ClippingUsesTheUnclippedLuminanceForTheCurves)
{
    struct Case {
        float clipH, clipS, adjH, adjS;
        std::uint16_t v;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.5f, 0.5f, 50000},  // scaled down to luminance 0.5
        {0.0f, 0.0f, 0.5f, 0.5f, 65535},
        {0.0f, 0.0f, 0.5f, 0.5f, 30000},  // below the clip: only the shadow lift
        {1.0f, 1.0f, 0.5f, 0.5f, 30000},  // below 0.5: black, then the lift of the unclipped t
        {1.0f, 1.0f, 0.5f, 0.5f, 40000},
        {1.0f, 0.0f, 0.0f, 0.5f, 60000},  // highlight exponent 1.95, squared
        {1.0f, 0.0f, 0.5f, 1.0f, 10000},  // shadow exponent 0.05, not squared
    };
    for (const Case& cs : cases)
        for (float opacity : {100.0f, 99.9f}) {
            const Image src = flatImage(W, H, cs.v, cs.v, cs.v);
            MP_Params p = lightShadow(cs.clipH, cs.clipS, cs.adjH, cs.adjS, opacity);
            const Image out = direct("MP_calcPixelLightShadow", src, p);
            // Slider mapping: cH = clipH·0.5+0.5, cS = clipS·0.5, exponents (1-adj)·1.9+0.05.
            // Example: adjH 0 gives 1.95, squared to 3.8025 in greyLightShadow; adjS 1 gives 0.05.
            float expect = greyLightShadow(cs.v, cs.clipH * 0.5f + 0.5f, cs.clipS * 0.5f, (1.0f - cs.adjH) * 1.9f + 0.05f,
                                           (1.0f - cs.adjS) * 1.9f + 0.05f);
            // Opacity 99.9 keeps 0.1 percent of the source.
            if (opacity < 100.0f)
                expect = 0.999f * expect + 0.001f * cs.v;
            EXPECT_NEAR(out[0], expect, 2.0f) << "clip " << cs.clipH << "/" << cs.clipS << " v " << cs.v << " opacity "
                                              << opacity;
            // A grey input must stay grey: first and third channels equal.
            EXPECT_EQ(out[0], out[2]);
        }
}

TEST_F(LightShadowTest, WithBuffersIsTheUnclippedOperatorInOnePass)
{
    const Image src = noiseImage(W, H, 12);
    MP_Params p = lightShadow(0.0f, 1.0f, 0.2f, 0.8f, 100.0f);  // clip values are not read
    Image work1(src.size()), work2(src.size());
    Image out(src.size(), 7);
    // With work1 null the call still returns 0, but the destination must keep its prefilled 7s.
    EXPECT_EQ(MP_CalcLightShadowWithBuffers(W, H, const_cast<std::uint16_t*>(src.data()), out.data(), 6, 6, &p, nullptr,
                                            work2.data()),
              0);
    EXPECT_EQ(out, Image(src.size(), 7)) << "a missing work image leaves the destination alone";

    // Progress is reset first so the 0.75 checked after the one-pass run reflects only these
    // calls.
    MP_UI_ResetProgress();
    MP_ExecuteKernelOnCPU("MP_calcPixelNoSuchKernel", 1, 1, out.data(), out.data(), 6, 6, &p, -1, 0.25f, 0.5f);
    Image inPlace = src;
    // Source and destination are the same buffer here.
    EXPECT_EQ(MP_CalcLightShadowWithBuffers(W, H, inPlace.data(), inPlace.data(), 6, 6, &p, work1.data(), work2.data()), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);

    MP_Params q = lightShadow(1.0f, 0.0f, 0.2f, 0.8f, 100.0f);
    // The one-pass result must equal the clipping operator at clipH 1 and clipS 0, where nothing
    // clips, though p held clip sliders that would clip.
    EXPECT_EQ(inPlace, direct("MP_calcPixelLightShadow", src, q));
}

// Colour light and shadow keeps the channel sum of the curve colour: grey stays grey.
TEST_F(LightShadowTest, ColourLightShadowKeepsGreyAndChangesColour)
{
    Image grey(3 * 256 * 256);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i] = grey[i + 1] = grey[i + 2] = static_cast<std::uint16_t>(i / 3);
    const Image colour = noiseImage(W, H, 13);
    for (float v : {0.0f, 0.3f, 1.0f})
        for (float opacity : {100.0f, 99.9f}) {
            MP_Params p = record();
            // Both sliders move against each other; opacity lives in row 2, column 1.
            p.p[0][0] = v;
            p.p[1][0] = 1.0f - v;
            p.p[2][1] = opacity;
            const Image out = run("MP_calcPixelColorLightShadow", grey, p, 256, 256);
            for (std::size_t i = 0; i < grey.size(); ++i)
                ASSERT_NEAR(out[i], grey[i], 1) << "value " << grey[i] << " slider " << v;
            const Image changed = run("MP_calcPixelColorLightShadow", colour, p);
            int moved = 0;
            for (std::size_t i = 0; i < colour.size(); ++i)
                moved = std::max(moved, std::abs(static_cast<int>(changed[i]) - static_cast<int>(colour[i])));
            // Some channel of the noise image must move by more than 1000 steps, so keeping grey
            // is not a no-op.
            EXPECT_GT(moved, 1000) << "slider " << v;
        }
}

// The variant without clipping, and luminance weights of sum above 1 (luminance past white),
// give the same samples on the baseline and on the wide vector path, plain and blended.
TEST_F(LightShadowTest, ResultsKeepTheirHashesOnBothVectorPaths)
{
    struct Case {
        const char* key;  // nullptr: the variant without clipping
        std::vector<float> sliders;
        float lum;
        std::uint64_t plain, blended;
    };
    const int w = 317, h = 43;
    const Image src = edgeLevelsImage(w, h);
    const Case cases[] = {
        {nullptr, {0.8f, 0.1f, 0.3f, 0.7f}, 0.0f, 0x5e33dd2a5019aab9ull, 0},
        {nullptr, {0.0f, 0.0f, 1.0f, 0.0f}, 0.7f, 0x6bb5e5fd9b1fee41ull, 0},
        {"MP_calcPixelLightShadow", {0.2f, 0.6f, 0.9f, 0.1f}, 0.7f, 0x5dd8725e67154df7ull, 0x186c85a73444bb0eull},
        {"MP_calcPixelLightShadow", {0.0f, 0.9f, 0.0f, 1.0f}, 0.0f, 0xac5169a2217e11b5ull, 0xd2832e65e19d241aull},
        {"MP_calcPixelColorLightShadow", {0.1f, 0.9f}, 0.7f, 0x1797307584dd1049ull, 0x67c1a4f889f70d96ull},
        {"MP_calcPixelColorLightShadow", {1.0f, 0.0f}, 0.0f, 0x17eac65416fad271ull, 0x5b251bc6ee7d5c2cull},
    };
    // Vector limits 0, 1 and 2 must all give the same hash.
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (int full : {0, 1}) {
                // Cases without a key list no blended hash and run plain only.
                if (full && !c.key)
                    continue;
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                for (std::size_t r = 0; r < c.sliders.size(); ++r)
                    p.p[r][0] = c.sliders[r];
                // 0.7 for each weight sums to 2.1, pushing luminance past white; 0 keeps the
                // record's weights.
                if (c.lum > 0.0f)
                    p.lumr = p.lumg = p.lumb = c.lum;
                // The layer settings go in the row right after the last slider.
                const int layerRow = static_cast<int>(c.sliders.size());
                setPinnedLayer(p, layerRow, full);
                Image out;
                if (c.key) {
                    out = direct(c.key, src, p, w, h);
                } else {
                    Image work1(src.size()), work2(src.size());
                    Image in = src;
                    out = Image(src.size());
                    // The variant without clipping is reached only through
                    // MP_CalcLightShadowWithBuffers.
                    EXPECT_EQ(MP_CalcLightShadowWithBuffers(w, h, in.data(), out.data(), 6, 6, &p, work1.data(), work2.data()), 0);
                }
                const std::uint64_t got = SampleHash(out);
                EXPECT_EQ(got, full ? c.blended : c.plain) << (c.key ? c.key : "without clipping") << " sliders "
                                                           << c.sliders[0] << (full ? " blended" : " plain")
                                                           << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    // Restores all vector paths for the tests that follow.
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
