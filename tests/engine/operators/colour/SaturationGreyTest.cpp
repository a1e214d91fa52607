// Grey conversion, colour filter, colour intensity and the two vibrance operators.

#include "engine/core/MP_Cpu.h"
#include "tests/common/SampleHash.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace colourtest;

namespace {

class SaturationGreyTest : public ColourTest {
protected:
    // A record with the layer row at blend mode 0 and the given opacity.
    static MP_Params layered(int layerRow, float opacity)
    {
        MP_Params p = record();
        p.p[layerRow][0] = 0.0f;
        p.p[layerRow][1] = opacity;
        return p;
    }
};

std::size_t at(int x, int y) { return 3 * (static_cast<std::size_t>(y) * W + x); }

// At the default weights every hue weighs 1: each pixel becomes (R + G + B) x 0.3333, truncated.
TEST_F(SaturationGreyTest, GreyscaleAtTheDefaultsIsTheTruncatedMean)
{
    Image src = noiseImage(W, H, 3);
    src[0] = src[1] = src[2] = 0;
    MP_Params p = layered(6, 100.0f);
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = 0.5f;
    const Image out = run("MP_calcPixelGreyscale", src, p);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const float mean = (static_cast<float>(src[i]) + src[i + 1] + src[i + 2]) * 0.3333f;
        ASSERT_NEAR(out[i], static_cast<int>(mean), 1) << "pixel " << i / 3;
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    EXPECT_EQ(out[0], 0) << "black stays black";
    // The full path lays that grey over the source.
    MP_Params q = layered(6, 99.9f);
    for (int k = 0; k < 6; ++k)
        q.p[k][0] = 0.5f;
    const Image blended = run("MP_calcPixelGreyscale", src, q);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const float g = out[i] * Q;
        const float r[3] = {g, g, g};
        std::uint16_t expect[3];
        epilogue(&src[i], r, 1.0f, 0, 0.999f, expect);
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(blended[i + c], expect[c], 1);
    }
}

// A hue between two anchors takes the weights of both in proportion; a saturated colour takes
// its weight fully, a neutral one keeps its mean.
TEST_F(SaturationGreyTest, GreyscaleWeighsByHueSector)
{
    struct Case {
        std::uint16_t r, g, b;
        float weights[6];
        float factor;  // grey / mean
    };
    const Case cases[] = {
        {30000, 0, 0, {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2.0f},         // red, w0 = 2
        {30000, 30000, 0, {0.5f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}, 0.5f},    // yellow, w1 = 0.5
        {30000, 15000, 0, {1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f}, 1.0f},     // 30 degrees: (2 + 0) / 2
        {0, 0, 30000, {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f}, 0.0f},         // blue, w4 = 0
        {30000, 0, 15000, {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f}, 1.0f},     // 330 degrees: w5 = 2 to w6 = w0 = 0
        {20000, 20000, 20000, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1.0f}, // neutral keeps its mean
    };
    for (const Case& cs : cases) {
        const Image src = flatImage(W, H, cs.r, cs.g, cs.b);
        MP_Params p = layered(6, 100.0f);
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = cs.weights[k];
        const Image out = run("MP_calcPixelGreyscale", src, p);
        const float mean = (static_cast<float>(cs.r) + cs.g + cs.b) * 0.3333f;
        EXPECT_NEAR(out[0], mean * cs.factor, 2.0f) << cs.r << "," << cs.g << "," << cs.b;
        EXPECT_EQ(out[0], out[2]);
    }
}

// With "Entfärbung" 100 % every channel is the filtered luminance o; hues outside one turn
// wrap around.
TEST_F(SaturationGreyTest, ColorFilterDecoloursToTheFilteredLuminance)
{
    struct Case {
        float hue;  // p[0][0]
        std::uint16_t r, g, b;
        float grey;
    };
    const Case cases[] = {
        {0.0f, 60000, 0, 0, 50000.0f},          // red filter (1, 0.1, 0.1) / 1.2
        {0.0f, 0, 0, 60000, 5000.0f},
        {4.0f / 6.0f, 0, 0, 60000, 50000.0f},   // blue filter
        {-1.0f / 6.0f, 42000, 0, 0, 20000.0f},  // sector -1 is magenta (1, 0.1, 1) / 2.1
        {7.0f / 6.0f, 0, 60000, 0, 60000.0f / 2.1f},  // sector 7 is yellow (1, 1, 0.1) / 2.1
    };
    for (const Case& cs : cases) {
        for (float opacity : {100.0f, 99.9f}) {
            const Image src = flatImage(W, H, cs.r, cs.g, cs.b);
            MP_Params p = layered(3, opacity);
            p.p[0][0] = cs.hue;
            p.p[1][0] = 0.25f;  // d = 1, a = 0: the filter colour itself
            p.p[2][0] = 1.0f;
            const Image out = run("MP_calcPixelColorFilter", src, p);
            float expect = cs.grey;
            if (opacity < 100.0f)
                expect = 0.999f * expect + 0.001f * static_cast<float>(cs.r);
            EXPECT_NEAR(out[0], expect, 3.0f) << "hue " << cs.hue << " opacity " << opacity;
            if (opacity == 100.0f) {
                EXPECT_EQ(out[0], out[1]);
                EXPECT_EQ(out[0], out[2]);
            }
        }
    }
    // On a noisy picture too, every pixel becomes grey.
    const Image noise = noiseImage(W, H, 8);
    MP_Params p = layered(3, 100.0f);
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 1.0f;
    const Image out = run("MP_calcPixelColorFilter", noise, p);
    for (std::size_t i = 0; i < out.size(); i += 3)
        ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << "pixel " << i / 3;
}

// The lifted colour c' = c x 0.999 + 0.001 is the base of all three: black becomes 65 and white
// stays, on both paths.
TEST_F(SaturationGreyTest, IntensityAndVibranceLiftBlackAndKeepWhite)
{
    const char* keys[] = {"MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance", "MP_calcPixelSmartColorVibrance"};
    for (const char* key : keys)
        for (float s : {0.2f, 0.5625f, 0.9f})
            for (float opacity : {100.0f, 99.9f}) {
                Image src = flatImage(W, H, 0, 0, 0);
                for (std::size_t i = 0; i < src.size() / 2; ++i)
                    src[i] = 65535;
                MP_Params p = layered(2, opacity);
                p.p[0][0] = s;
                flatSpline(p, 1, 1.0f);
                const Image out = run(key, src, p);
                EXPECT_EQ(out.front(), 65535) << key << " s " << s << " opacity " << opacity;
                EXPECT_EQ(out.back(), 65) << key << " s " << s << " opacity " << opacity;
            }
}

// At "Stärke" 0 the curve is 1 everywhere: min(F x q, 1) is the mean of c', masked areas turn
// grey; where the mask is 0 the pixel is c'.
TEST_F(SaturationGreyTest, IntensityAtZeroMakesMaskedAreasGrey)
{
    const Image src = noiseImage(W, H, 9);
    MP_Params p = layered(2, 100.0f);
    p.p[0][0] = 0.0f;
    flatSpline(p, 1, 1.0f);
    const Image grey = run("MP_calcPixelColorIntensity", src, p);
    MP_Params q = layered(2, 100.0f);
    q.p[0][0] = 0.0f;
    flatSpline(q, 1, 0.0f);
    const Image kept = run("MP_calcPixelColorIntensity", src, q);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        ASSERT_NEAR(grey[i], grey[i + 1], 1);
        ASSERT_NEAR(grey[i], grey[i + 2], 1);
        const float mean = (src[i] + src[i + 1] + src[i + 2]) * Q / 3.0f * 0.999f + 0.001f;
        ASSERT_NEAR(grey[i], mean * 65535.0f, 2.0f);
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(kept[i + c], (src[i + c] * Q * 0.999f + 0.001f) * 65535.0f, 1.0f);
    }
}

// Smart vibrance spares what plain vibrance changes: saturated colours above the middle of the
// slider, near-neutral colours below it.
TEST_F(SaturationGreyTest, SmartVibranceSparesWhatItsBranchProtects)
{
    struct Case {
        float s;
        std::uint16_t r, g, b;
    };
    const Case cases[] = {{0.9f, 0, 30000, 60000},      // hue 210, saturated: E = (1 - S/2)(1 - S)
                          {0.1f, 30000, 30300, 29700}}; // almost grey: E = (1 - k) S
    for (const Case& cs : cases) {
        const Image src = flatImage(W, H, cs.r, cs.g, cs.b);
        MP_Params p = layered(2, 100.0f);
        p.p[0][0] = cs.s;
        flatSpline(p, 1, 1.0f);
        const Image smart = run("MP_calcPixelSmartColorVibrance", src, p);
        const Image plain = run("MP_calcPixelColorVibrance", src, p);
        int smartMoved = 0, plainMoved = 0;
        for (int c = 0; c < 3; ++c) {
            const float lifted = (src[c] * Q * 0.999f + 0.001f) * 65535.0f;
            smartMoved = std::max(smartMoved, static_cast<int>(std::fabs(smart[c] - lifted)));
            plainMoved = std::max(plainMoved, static_cast<int>(std::fabs(plain[c] - lifted)));
        }
        EXPECT_LE(smartMoved, 60) << "s " << cs.s;
        EXPECT_GT(plainMoved, 4 * smartMoved + 100) << "s " << cs.s;
    }
}

// Outside a selective area the vibrance result is c', not the stored pixel.
TEST_F(SaturationGreyTest, VibranceEpilogueStartsFromTheLiftedColour)
{
    const Image src = noiseImage(W, H, 10);
    MP_Params p = layered(2, 100.0f);
    p.p[0][0] = 0.7f;
    flatSpline(p, 1, 1.0f);
    putEllipse(p, 3);
    const Image out = run("MP_calcPixelColorVibrance", src, p);
    int outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (weight(p, 3, x, y) > 0.0f)
                continue;
            ++outside;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[at(x, y) + c], store(src[at(x, y) + c] * Q * 0.999f + 0.001f)) << x << "," << y;
        }
    EXPECT_GT(outside, 100);
}

// Settings beyond the common ones (the other side of each strength threshold, extreme weights and
// filters, every kind of layer rule) pinned by a hash of the results over every full-epilogue
// layer case and the plain path, on the baseline and on the wide vector path alike.
TEST_F(SaturationGreyTest, ResultsKeepTheirHashesOnBothVectorPaths)
{
    struct Case {
        const char* key;
        std::vector<std::pair<int, std::vector<float>>> rows;
        int layerRow;
        std::uint64_t hash;
    };
    const std::vector<float> curve = {0.0f, 0.1f, 0.2f, 0.9f, 0.4f, 0.3f, 0.6f, 0.0f, 0.8f, 1.0f, 1.0f, 0.5f};
    const std::vector<Case> cases = {
        {"MP_calcPixelGreyscale",
         {{0, {0.0f}}, {1, {1.0f}}, {2, {0.25f}}, {3, {1.0f}}, {4, {0.0f}}, {5, {0.8f}}}, 6, 0x2c004231b155bcdfull},
        {"MP_calcPixelColorFilter", {{0, {0.95f}}, {1, {1.0f}}, {2, {0.0f}}}, 3, 0xa6631dfb2bc0e42bull},
        {"MP_calcPixelColorFilter", {{0, {-0.4f}}, {1, {0.1f}}, {2, {1.0f}}}, 3, 0xd453d5a607141e0aull},
        {"MP_calcPixelColorIntensity", {{0, {0.3f}}, {1, curve}}, 2, 0x95d71d7e465f4110ull},
        {"MP_calcPixelColorIntensity", {{0, {1.0f}}, {1, curve}}, 2, 0x1c65d14448f22ba5ull},
        {"MP_calcPixelColorVibrance", {{0, {0.3f}}, {1, curve}}, 2, 0xb8b3e8ca6f20e4f7ull},
        {"MP_calcPixelColorVibrance", {{0, {0.0f}}, {1, curve}}, 2, 0x6c7cd3c192b98b24ull},
        {"MP_calcPixelSmartColorVibrance", {{0, {0.7f}}, {1, curve}}, 2, 0xa09dbe1ccb61a1b6ull},
        {"MP_calcPixelSmartColorVibrance", {{0, {1.0f}}, {1, curve}}, 2, 0x8a6171c0c3abf129ull},
    };
    // Every combination of black, white, near-black and mid levels, then noise; the odd width
    // leaves a partial vector step at each row's end.
    constexpr int w = 203, h = 61;
    Image src = noiseImage(w, h, 21);
    const std::uint16_t levels[6] = {0, 1, 257, 32768, 65534, 65535};
    for (std::size_t n = 0; n < 216; ++n) {
        src[3 * n] = levels[n % 6];
        src[3 * n + 1] = levels[(n / 6) % 6];
        src[3 * n + 2] = levels[(n / 36) % 6];
    }
    std::vector<LayerCase> layers = fullEpilogueCases();
    layers.insert(layers.begin(), LayerCase{0.0f, 100.0f, false});
    for (int limit : {0, 1, 2})
        for (const Case& c : cases) {
            MP_CpuSetVectorLimit(limit);
            std::uint64_t acc = 0;
            for (const LayerCase& lc : layers) {
                MP_Params p = record();
                p.width = w;
                p.height = h;
                for (const auto& [row, values] : c.rows)
                    for (std::size_t i = 0; i < values.size(); ++i)
                        p.p[row][i] = values[i];
                setLayer(p, c.layerRow, c.layerRow + 1, lc);
                p.geometry_needed = MP_CalcGeometryNeeded(&p, c.layerRow + 1);
                acc = acc * 31 + SampleHash(direct(c.key, src, p, w, h));
            }
            EXPECT_EQ(acc, c.hash) << c.key << " " << c.rows[0].second[0] << " vector limit " << limit << " got 0x"
                                 << std::hex << acc;
        }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
