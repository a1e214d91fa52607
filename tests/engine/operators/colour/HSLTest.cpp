// Hue, saturation and value shifts under a luminance mask and near a chosen colour.

#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "tests/engine/operators/colour/ColourPaths.h"

#include <cmath>
#include <string>

using namespace colourtest;

namespace {

class HSLTest : public ColourPathTest {
protected:
    // HSL with the three sliders and a flat mask.
    static std::function<void(MP_Params&)> hsl(float hue, float sat, float val, float mask)
    {
        return [=](MP_Params& p) {
            p.p[0][0] = hue;
            p.p[1][0] = sat;
            p.p[2][0] = val;
            flatSpline(p, 3, mask);
        };
    }
    static std::function<void(MP_Params&)> adjust(float hue, float sat, float val, float tolerance,
                                                   float r = 1.0f, float g = 0.0f, float b = 0.0f)
    {
        return [=](MP_Params& p) {
            p.p[0][0] = hue;
            p.p[1][0] = sat;
            p.p[2][0] = val;
            p.p[3][0] = tolerance;
            p.p[4][2] = r;
            p.p[4][3] = g;
            p.p[4][4] = b;
        };
    }
};

// Without a shift the saturation is still raised to 0.001: white comes back slightly red,
// coloured pixels pass the round trip, and a zero mask keeps the source.
TEST_F(HSLTest, NoShiftRaisesSaturationToItsFloor)
{
    for (Path path : {Path::Fast, Path::Full}) {
        const Image white = flatImage(W, H, 65535, 65535, 65535);
        MP_Params p;
        Image out = runPath("MP_calcPixelHSL", path, white, 4, hsl(0.5f, 0.5f, 0.5f, 1.0f), &p);
        forOwnPixels(path, p, 4, [&](std::size_t i) {
            ASSERT_EQ(out[i], 65535) << pathName(path);
            ASSERT_EQ(out[i + 1], 65469) << pathName(path);
            ASSERT_EQ(out[i + 2], 65469) << pathName(path);
        });
        const Image noise = noiseImage(W, H, 5);
        out = runPath("MP_calcPixelHSL", path, noise, 4, hsl(0.5f, 0.5f, 0.5f, 1.0f), &p);
        forOwnPixels(path, p, 4, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], noise[i + c], 2) << pathName(path) << " pixel " << i / 3;
        });
        out = runPath("MP_calcPixelHSL", path, noise, 4, hsl(0.9f, 0.1f, 0.8f, 0.0f), &p);
        forOwnPixels(path, p, 4, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + c], roundTrip(noise[i + c])) << pathName(path) << " pixel " << i / 3;
        });
    }
}

// "Sättigung" 0 greys every masked pixel at the level of its largest channel.
TEST_F(HSLTest, ZeroSaturationGivesGreyAtTheLargestChannel)
{
    const Image src = noiseImage(W, H, 6);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image out = runPath("MP_calcPixelHSL", path, src, 4, hsl(0.5f, 0.0f, 0.5f, 1.0f), &p);
        forOwnPixels(path, p, 4, [&](std::size_t i) {
            const int mx = std::max({src[i], src[i + 1], src[i + 2]});
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], mx, 67) << pathName(path) << " pixel " << i / 3;
            ASSERT_NEAR(std::max({out[i], out[i + 1], out[i + 2]}), mx, 1);
        });
    }
}

// Hue shifts land in the sector of the shifted hue; beyond a full turn the hue is reduced once.
TEST_F(HSLTest, HueShiftMovesAcrossSectors)
{
    struct Case {
        float slider;          // 0.5 no shift, 1 +180 degrees, 0 -180 degrees
        std::uint16_t in[3];
        std::uint16_t out[3];
    };
    const Case cases[] = {
        {1.0f, {32768, 0, 65535}, {32767, 65535, 0}},   // 270 + 180 = 450: 90 degrees, sector 1
        {0.0f, {65535, 32768, 0}, {0, 32767, 65535}},   // 30 - 180 + 360 = 210, sector 3
        {0.75f, {65535, 0, 0}, {32767, 65535, 0}},      // 0 + 90
        {0.5f + 1.0f / 6.0f, {0, 0, 65535}, {65535, 0, 65534}},  // 240 + 60 = 300: magenta
    };
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            const Image src = flatImage(W, H, cs.in[0], cs.in[1], cs.in[2]);
            MP_Params p;
            const Image out = runPath("MP_calcPixelHSL", path, src, 4, hsl(cs.slider, 0.5f, 0.5f, 1.0f), &p);
            forOwnPixels(path, p, 4, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out[i + c], cs.out[c], 2) << pathName(path) << " slider " << cs.slider << " c " << c;
            });
        }
}

// Value and saturation shifts are clamped: +100 % makes every masked pixel's largest channel white.
TEST_F(HSLTest, ValueShiftIsClamped)
{
    const Image src = noiseImage(W, H, 7);
    const Image out = runPath("MP_calcPixelHSL", Path::Fast, src, 4, hsl(0.5f, 0.5f, 1.0f, 1.0f));
    for (std::size_t i = 0; i < src.size(); i += 3)
        ASSERT_EQ(std::max({out[i], out[i + 1], out[i + 2]}), 65535) << "pixel " << i / 3;
    const Image dark = runPath("MP_calcPixelHSL", Path::Fast, src, 4, hsl(0.5f, 0.5f, 0.0f, 1.0f));
    for (std::uint16_t v : dark)
        ASSERT_EQ(v, 0);
}

// At the chosen colour the weight is 1: the full shifts apply (value by a quarter, saturation
// by twice its own size).
TEST_F(HSLTest, AdjustActsFullyAtTheChosenColour)
{
    struct Case {
        float hue, sat, val;
        std::uint16_t out[3];
    };
    const Case cases[] = {
        {0.75f, 0.5f, 0.5f, {32767, 65535, 0}},   // +90 degrees
        {0.5f, 0.5f, 0.0f, {49151, 0, 0}},        // V = 1 - 0.25
        {0.5f, 0.0f, 0.5f, {65535, 65469, 65469}}, // S = 1 - 2, kept at 0.001
        {0.5f, 0.75f, 0.5f, {65535, 0, 0}},       // already saturated
    };
    const Image src = flatImage(W, H, 65535, 0, 0);
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image out = runPath("MP_calcPixelAdjustHSL", path, src, 5, adjust(cs.hue, cs.sat, cs.val, 0.5f), &p);
            forOwnPixels(path, p, 5, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out[i + c], cs.out[c], 1) << pathName(path) << " case " << cs.hue << cs.sat << cs.val;
            });
        }
}

// "Toleranz" 0.5 (t about 0.923) reaches about 27.6 degrees around the chosen hue, either side.
TEST_F(HSLTest, AdjustReachesOnlyHuesNearTheChosenOne)
{
    struct Case {
        float hue;     // degrees of a saturated, full-value pixel
        bool changed;
    };
    const Case cases[] = {{0.0f, true},    {10.0f, true},   {20.0f, true},   {345.0f, true},
                          {29.0f, false},  {60.0f, false},  {180.0f, false}, {300.0f, false}, {330.0f, false}};
    for (const Case& cs : cases) {
        // A colour of that hue with saturation 1 and value 1.
        const float c = cs.hue / 60.0f;
        const int k = static_cast<int>(c);
        const float f = c - static_cast<float>(k);
        const float rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
        const std::uint16_t in[3] = {store(rgb[k][0]), store(rgb[k][1]), store(rgb[k][2])};
        const Image src = flatImage(W, H, in[0], in[1], in[2]);
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image out = runPath("MP_calcPixelAdjustHSL", path, src, 5, adjust(0.75f, 0.5f, 0.5f, 0.5f), &p);
            forOwnPixels(path, p, 5, [&](std::size_t i) {
                int diff = 0;
                for (int ch = 0; ch < 3; ++ch)
                    diff = std::max(diff, std::abs(out[i + ch] - static_cast<int>(in[ch])));
                if (cs.changed)
                    ASSERT_GT(diff, 500) << pathName(path) << " hue " << cs.hue;
                else
                    ASSERT_LE(diff, 2) << pathName(path) << " hue " << cs.hue;
            });
        }
    }
}

// A pixel far from the chosen colour in saturation or value gets a smaller weight.
TEST_F(HSLTest, AdjustWeighsBySaturationAndValue)
{
    // Chosen: pure red. A dark red (V = 0.5) gets half the weight, so half the hue shift.
    const Image src = flatImage(W, H, 32768, 0, 0);
    const Image out = runPath("MP_calcPixelAdjustHSL", Path::Fast, src, 5, adjust(0.75f, 0.5f, 0.5f, 0.0f));
    // t = 0.55 at "Toleranz" 0: w = 1 x 1 x 0.5, shift 45 degrees: (V, 0.75 V, 0) at value 0.5.
    EXPECT_NEAR(out[0], 32768, 2);
    EXPECT_NEAR(out[1], 24576, 2);
    EXPECT_EQ(out[2], 0);
}

// Settings the broader hash table does not reach: negative and out-of-range shifts, a mask
// that is zero over the shadows, tolerances at and beyond the end of their range. Pinned on
// both vector paths, plain and blended (multiply at 80 % in an area), on a picture whose rows
// end in partial vector steps and whose pixels mix the extreme levels.
TEST_F(HSLTest, ResultsKeepTheirHashesOnBothVectorPaths)
{
    struct Case {
        const char* key;
        std::vector<std::pair<int, std::vector<float>>> rows;
        int layerRow;
        std::uint64_t plain;
        std::uint64_t blended;
    };
    const std::vector<float> shadowsOff = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.3f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f, 1.0f};
    const std::vector<float> full = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    const std::vector<Case> cases = {
        {"MP_calcPixelHSL", {{0, {0.1f}}, {1, {0.2f}}, {2, {0.3f}}, {3, shadowsOff}}, 4, 0x956cbc4e341542d8ull, 0x55e42e72729d4649ull},
        {"MP_calcPixelHSL", {{0, {1.0f}}, {1, {0.9f}}, {2, {0.7f}}, {3, full}}, 4, 0xcf61e290e20b4399ull, 0x84d1a50ce4aebf7aull},
        {"MP_calcPixelHSL", {{0, {0.0f}}, {1, {0.5f}}, {2, {0.5f}}, {3, shadowsOff}}, 4, 0x9c2baa06bc381b72ull, 0x922f595f245552c8ull},
        {"MP_calcPixelHSL", {{0, {2.5f}}, {1, {1.0f}}, {2, {0.0f}}, {3, full}}, 4, 0xaeb9b04f07c1f212ull, 0xe4aa523ee2abd462ull},
        {"MP_calcPixelHSL", {{0, {-1.0f}}, {1, {0.0f}}, {2, {1.0f}}, {3, full}}, 4, 0x434659c63116d012ull, 0x85c421839c0f07fdull},
        {"MP_calcPixelAdjustHSL", {{0, {0.2f}}, {1, {0.8f}}, {2, {0.9f}}, {3, {0.0f}}, {4, {0.0f, 0.0f, 0.2f, 0.5f, 0.9f}}}, 5, 0x9a88da62d7715ca9ull, 0xa0b7c747c811cf8eull},
        {"MP_calcPixelAdjustHSL", {{0, {1.0f}}, {1, {0.0f}}, {2, {0.0f}}, {3, {1.0f}}, {4, {0.0f, 0.0f, 0.5f, 0.5f, 0.5f}}}, 5, 0x239be16f2d20d896ull, 0xa99d45e2a5512ea7ull},
        {"MP_calcPixelAdjustHSL", {{0, {0.0f}}, {1, {1.0f}}, {2, {1.0f}}, {3, {0.7f}}, {4, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}, 5, 0xbc3c47fbbb22b86full, 0xb19fc93dfe51cefeull},
        {"MP_calcPixelAdjustHSL", {{0, {2.5f}}, {1, {0.6f}}, {2, {0.4f}}, {3, {5.0f}}, {4, {0.0f, 0.0f, 1.0f, 1.0f, 0.0f}}}, 5, 0xe894c3c26d33b1b0ull, 0x1e359f054b2c40bfull},
        {"MP_calcPixelAdjustHSL", {{0, {-1.0f}}, {1, {0.6f}}, {2, {0.4f}}, {3, {0.2f}}, {4, {0.0f, 0.0f, 0.1f, 0.9f, 0.6f}}}, 5, 0xfba302aecff18cdbull, 0x8901a1a3dd41f844ull},
    };
    constexpr int w = 131, h = 37;
    const Image src = edgeLevelsImage(w, h, 3);
    for (int limit : {0, 1, 2})
        for (std::size_t k = 0; k < cases.size(); ++k)
            for (int blended : {0, 1}) {
                const Case& c = cases[k];
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                for (const auto& [row, values] : c.rows)
                    for (std::size_t i = 0; i < values.size(); ++i)
                        p.p[row][i] = values[i];
                setPinnedLayer(p, c.layerRow, blended);
                const std::uint64_t got = SampleHash(direct(c.key, src, p, w, h));
                EXPECT_EQ(got, blended ? c.blended : c.plain) << c.key << " case " << k << (blended ? " blended" : " plain")
                                                              << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
