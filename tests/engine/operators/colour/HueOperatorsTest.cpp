// Hue shift and hue exposure of the six hue families.

#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "tests/engine/operators/colour/ColourPaths.h"

#include <cmath>
#include <string>

using namespace colourtest;

namespace {

class HueOperatorsTest : public ColourPathTest {
protected:
    // All six family sliders at v, then `family` at f.
    static std::function<void(MP_Params&)> sliders(float v, int family = -1, float f = 0.5f)
    {
        return [=](MP_Params& p) {
            for (int j = 0; j < 6; ++j)
                p.p[j][0] = v;
            if (family >= 0)
                p.p[family][0] = f;
        };
    }
    // Pixels whose squared channels (49, 25, 1) x k lie on a family edge: 30 (red | yellow),
    // 90 (yellow | green) and 330 (violet | red).
    static Image edgeImage(int edge)
    {
        const std::uint16_t a = 63000, b = 45000, c = 9000;
        switch (edge) {
        case 30: return flatImage(W, H, a, b, c);
        case 90: return flatImage(W, H, b, a, c);
        default: return flatImage(W, H, a, c, b);
        }
    }
};

// Hues on the edge between two families have closeness 0: no family acts on them, whatever
// the sliders say.
TEST_F(HueOperatorsTest, HuesOnFamilyEdgesAreLeftAlone)
{
    for (int h : {30, 90, 330}) {
        const Image src = edgeImage(h);
        for (const char* key : {"MP_calcPixelHueShift", "MP_calcPixelHueExpose"})
            for (Path path : {Path::Fast, Path::Full}) {
                MP_Params p;
                const Image out = runPath(key, path, src, 6, sliders(1.0f), &p);
                forOwnPixels(path, p, 6, [&](std::size_t i) {
                    if (std::string(key) == "MP_calcPixelHueShift") {
                        for (int c = 0; c < 3; ++c)
                            ASSERT_NEAR(out[i + c], src[i + c], 4) << key << " hue " << h << " " << pathName(path);
                    } else {
                        // Only the L / (L + 0.001) factor remains.
                        for (int c = 0; c < 3; ++c)
                            ASSERT_NEAR(out[i + c], src[i + c], 0.002 * src[i + c] + 1)
                                << key << " hue " << h << " " << pathName(path);
                    }
                });
            }
    }
}

// At the defaults the shift changes colours only by the table and truncation steps (the way back
// reads the root table at trunc(c² x 65535), coarse for dark values); a grey pixel comes back with
// green and blue about 38 levels lower (its hue counts as red).
TEST_F(HueOperatorsTest, ShiftAtDefaults)
{
    const Image noise = noiseImage(W, H, 11);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        Image out = runPath("MP_calcPixelHueShift", path, noise, 6, sliders(0.5f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c) {
                const float v = float(noise[i + c]) * Q;
                const float t = std::floor(v * v * 65535.0f);
                const float step = (std::sqrt((t + 1.0f) / 65535.0f) - std::sqrt(t / 65535.0f)) * 65535.0f;
                ASSERT_LE(std::abs(int(out[i + c]) - int(noise[i + c])), int(step) + 3)
                    << pathName(path) << " sample " << i + c;
            }
        });
        const Image grey = flatImage(W, H, 32768, 32768, 32768);
        out = runPath("MP_calcPixelHueShift", path, grey, 6, sliders(0.5f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) {
            ASSERT_NEAR(out[i], 32767, 2) << pathName(path);
            ASSERT_NEAR(int(out[i]) - int(out[i + 1]), 38, 3) << pathName(path);
            ASSERT_EQ(out[i + 1], out[i + 2]) << pathName(path);
        });
    }
}

// A full turn of the red family's slider moves pure-ish red toward the neighbours; black stays.
TEST_F(HueOperatorsTest, ShiftTurnsTheFamilyHue)
{
    const Image red = flatImage(W, H, 60000, 0, 0);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        // +60 degrees: red becomes yellow.
        Image out = runPath("MP_calcPixelHueShift", path, red, 6, sliders(0.5f, 0, 0.5f + 60.0f / 360.0f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) {
            ASSERT_NEAR(out[i], 60000, 40) << pathName(path);
            ASSERT_NEAR(out[i + 1], 60000, 40) << pathName(path);
            ASSERT_LT(out[i + 2], 200) << pathName(path);
        });
        // Another family's slider leaves red alone.
        out = runPath("MP_calcPixelHueShift", path, red, 6, sliders(0.5f, 4, 0.9f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) { ASSERT_NEAR(out[i], 60000, 2) << pathName(path); });
        const Image black = flatImage(W, H, 0, 0, 0);
        out = runPath("MP_calcPixelHueShift", path, black, 6, sliders(0.8f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) { ASSERT_EQ(out[i] + out[i + 1] + out[i + 2], 0); });
    }
}

TEST_F(HueOperatorsTest, ExposeFactor)
{
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        // Luminance 0.01 darkened by about 9 %, black kept.
        const std::uint16_t v = std::uint16_t(0.01f * 65535.0f);
        Image out = runPath("MP_calcPixelHueExpose", path, flatImage(W, H, v, v, v), 6, sliders(0.5f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) {
            ASSERT_NEAR(float(out[i]) / float(v), 1.0f / 1.1f, 0.01f) << pathName(path);
        });
        out = runPath("MP_calcPixelHueExpose", path, flatImage(W, H, 0, 0, 0), 6, sliders(0.5f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) { ASSERT_EQ(out[i], 0); });
        // Pure red with "Rot" at 1: F = 2 L / (L + 0.001), red clamped at 1.
        const Image red = flatImage(W, H, 40000, 0, 0);
        out = runPath("MP_calcPixelHueExpose", path, red, 6, sliders(0.5f, 0, 1.0f), &p);
        const float L = p.lumr * 40000.0f * Q;
        const float F = 2.0f * L / (L + 0.001f);
        forOwnPixels(path, p, 6, [&](std::size_t i) {
            ASSERT_NEAR(out[i], std::min(65535.0f, 40000.0f * F), 2.0f) << pathName(path);
            ASSERT_EQ(out[i + 1], 0);
        });
        const Image bright = flatImage(W, H, 60000, 0, 0);
        out = runPath("MP_calcPixelHueExpose", path, bright, 6, sliders(0.5f, 0, 1.0f), &p);
        forOwnPixels(path, p, 6, [&](std::size_t i) { ASSERT_EQ(out[i], 65535) << pathName(path); });
    }
}

// Settings the broader hash table does not reach: the sliders at both ends (half turns either
// way) and beyond them (hues that leave the circle keep their colour). Pinned on both vector
// paths, plain and blended (multiply at 80 % in an area), on a picture whose rows end in
// partial vector steps and whose pixels mix the extreme levels.
TEST_F(HueOperatorsTest, ResultsKeepTheirHashesOnBothVectorPaths)
{
    struct Case {
        const char* key;
        float sliders[6];
        std::uint64_t plain;
        std::uint64_t blended;
    };
    const Case cases[] = {
        {"MP_calcPixelHueShift", {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, 0x94dacc612a35d24full, 0x7a3cece608171395ull},
        {"MP_calcPixelHueShift", {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 0x445128ea695130d9ull, 0x7a3cece608171395ull},
        {"MP_calcPixelHueShift", {0.9f, 0.1f, 0.95f, 0.05f, 0.3f, 0.7f}, 0x2843f88ba6161b49ull, 0x95a6e01c21676422ull},
        {"MP_calcPixelHueShift", {2.0f, -1.0f, 2.0f, -1.0f, 2.0f, -1.0f}, 0xb219aa8df8d75e00ull, 0xed27599d904fd90full},
        {"MP_calcPixelHueExpose", {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, 0xe1173891c39e0370ull, 0xc6533e8a43805c7cull},
        {"MP_calcPixelHueExpose", {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 0x136a03bd5b3b5ef0ull, 0xd85f0956a8c11822ull},
        {"MP_calcPixelHueExpose", {3.0f, -2.0f, 3.0f, -2.0f, 3.0f, -2.0f}, 0xd612c0873909145bull, 0x8906d3a67f5dd8bcull},
    };
    constexpr int w = 131, h = 37;
    const Image src = edgeLevelsImage(w, h, 3);
    for (int limit : {0, 1, 2})
        for (std::size_t k = 0; k < std::size(cases); ++k)
            for (int blended : {0, 1}) {
                const Case& c = cases[k];
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                for (int f = 0; f < 6; ++f)
                    p.p[f][0] = c.sliders[f];
                setPinnedLayer(p, 6, blended);
                const std::uint64_t got = SampleHash(direct(c.key, src, p, w, h));
                EXPECT_EQ(got, blended ? c.blended : c.plain) << c.key << " case " << k << (blended ? " blended" : " plain")
                                                              << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
