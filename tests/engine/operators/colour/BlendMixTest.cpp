// Blend-in of the chain input, colour mix, colour temperature, RGB transform and weighed channels.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Progress.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>

using namespace colourtest;

namespace {

class BlendMixTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    static MP_Params layered(int layerRow, float opacity)
    {
        MP_Params p = record();
        p.p[layerRow][1] = opacity;
        return p;
    }
};

std::uint16_t clampTo16(int v) { return static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// The source holds the chain input u, the destination the current result k.
TEST_F(BlendMixTest, OriginalBlendMovesBetweenResultAndInput)
{
    const Image u = noiseImage(W, H, 30);
    const Image k = noiseImage(W, H, 31);
    struct Case {
        float intensity;
        int factor;  // result = k + factor x (u - k)
    };
    for (const Case& cs : {Case{0.5f, 0}, Case{1.0f, 1}, Case{0.0f, -1}}) {
        MP_Params p = layered(2, 100.0f);
        p.p[0][0] = cs.intensity;
        flatSpline(p, 1, 1.0f);
        const Image out = direct("MP_calcPixelOriginalBlend", u, p, W, H, &k);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], clampTo16(k[i] + cs.factor * (static_cast<int>(u[i]) - k[i])), 1)
                << "intensity " << cs.intensity << " sample " << i;
    }
    // Full path: outside the area the current result stays (through the float round trip).
    MP_Params p = layered(2, 100.0f);
    p.p[0][0] = 1.0f;
    flatSpline(p, 1, 1.0f);
    putEllipse(p, 3);
    const Image out = direct("MP_calcPixelOriginalBlend", u, p, W, H, &k);
    int outside = 0, inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
            const float w = weight(p, 3, x, y);
            if (w <= 0.0f) {
                ++outside;
                ASSERT_EQ(out[at], roundTrip(k[at]));
            } else if (w >= 1.0f) {
                ++inside;
                ASSERT_NEAR(out[at], u[at], 1);
            }
        }
    EXPECT_GT(outside, 100);
    EXPECT_GT(inside, 100);
    // One buffer: the chain kept no copy, the image stays as it is.
    Image same = k;
    MP_Params q = layered(2, 99.9f);
    q.p[0][0] = 1.0f;
    flatSpline(q, 1, 1.0f);
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelOriginalBlend", W, H, same.data(), same.data(), 6, 6, &q, -1, 0.0f, 1.0f), 0);
    EXPECT_EQ(same, k);
}

// A black colour falls back to neutral grey: at full strength every pixel becomes its grey
// luminance; the full path lays the same result over the source.
TEST_F(BlendMixTest, ColorMixWithABlackColourMixesInGrey)
{
    const Image src = noiseImage(W, H, 32);
    MP_Params black = layered(2, 100.0f);
    black.p[0][0] = 1.0f;
    const Image out = run("MP_calcPixelColorMix", src, black);
    MP_Params grey = layered(2, 100.0f);
    grey.p[0][0] = 1.0f;
    grey.p[1][2] = grey.p[1][3] = grey.p[1][4] = 0.57734996f;
    EXPECT_EQ(out, run("MP_calcPixelColorMix", src, grey));
    for (std::size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    for (float opacity : {99.9f, 60.0f}) {
        MP_Params p = layered(2, opacity);
        p.p[0][0] = 0.4f;
        p.p[1][2] = 0.9f;
        p.p[1][3] = 0.7f;
        p.p[1][4] = 0.3f;
        const Image blended = run("MP_calcPixelColorMix", src, p);
        const float f = 0.4f / (0.9f * p.lumr + 0.7f * p.lumg + 0.3f * p.lumb + 0.001f);
        for (std::size_t i = 0; i < src.size(); i += 3) {
            const float c[3] = {src[i] * Q, src[i + 1] * Q, src[i + 2] * Q};
            const float L = (c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb) * f;
            const float colour[3] = {0.9f, 0.7f, 0.3f};
            float r[3];
            for (int k = 0; k < 3; ++k)
                r[k] = 0.6f * c[k] + L * colour[k];
            std::uint16_t expect[3];
            epilogue(&src[i], r, 1.0f, 0, opacity * 0.01f, expect);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(blended[i + k], expect[k], 1) << "opacity " << opacity;
        }
    }
}

TEST_F(BlendMixTest, ColorTemperatureKeepsTheImageAtItsDefaultAndBalancesItsExponents)
{
    const Image src = noiseImage(W, H, 33);
    for (float opacity : {100.0f, 99.9f}) {
        MP_Params p = layered(2, opacity);
        p.p[0][0] = 0.353851852f;
        flatSpline(p, 1, 1.0f);
        const Image out = direct("MP_calcPixelColorTemperature", src, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], roundTrip(src[i]), 1) << "opacity " << opacity;
    }
    // Warmest and coolest on a middle grey: exponents balanced, then each channel's power.
    struct Case {
        float s;
        float e[3];
    };
    const Case cases[] = {{1.0f, {0.54f, 0.83f, 1.31f}}, {0.0f, {1.525f, 1.0f, 0.525f}}};
    const Image grey = flatImage(W, H, 32768, 32768, 32768);
    for (const Case& cs : cases) {
        MP_Params p = layered(2, 100.0f);
        p.p[0][0] = cs.s;
        flatSpline(p, 1, 1.0f);
        const Image out = run("MP_calcPixelColorTemperature", grey, p);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c], std::pow(32768.0f * Q, cs.e[c]) * 65535.0f, 40.0f) << "s " << cs.s << " channel " << c;
    }
}

TEST_F(BlendMixTest, RGBTransformLimitsTheBlackPointBelowTheWhitePoint)
{
    const Image src = allValuesImage();
    for (float opacity : {100.0f, 99.9f}) {
        MP_Params neutral = layered(9, opacity);
        for (int c = 0; c < 3; ++c) {
            neutral.p[3 * c][0] = 0.0f;
            neutral.p[3 * c + 1][0] = 0.5f;
            neutral.p[3 * c + 2][0] = 1.0f;
        }
        const Image out = run("MP_calcPixelRGBTransform", src, neutral, 256, 256);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], roundTrip(src[i]), 1) << "opacity " << opacity;
    }
    // Red: black 0.9 over white 0.5 becomes 0.5005 - 0.001 before the 0.975 factor.
    MP_Params p = layered(9, 100.0f);
    p.p[0][0] = 0.9f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    for (int c = 1; c < 3; ++c) {
        p.p[3 * c + 1][0] = 0.5f;
        p.p[3 * c + 2][0] = 1.0f;
    }
    const Image out = run("MP_calcPixelRGBTransform", src, p, 256, 256);
    const float W5 = 0.5f * 0.999f + 0.001f;
    const float B = (W5 - 0.001f) * 0.975f;
    for (std::size_t i = 0; i < src.size(); i += 3 * 97) {
        const float x = std::fmin(1.0f, std::fmax(0.0f, (src[i] * Q - B) / (W5 - B)));
        ASSERT_NEAR(out[i], x * 65535.0f, 2.0f) << "red " << src[i];
    }
}

TEST_F(BlendMixTest, RGBTransformOutOfMemoryLeavesTheDestinationAndReportsTheStep)
{
    const Image src = noiseImage(W, H, 34);
    MP_Params p = layered(9, 100.0f);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.8f;
    Image in = src;
    Image out(src.size(), 0x5a5a);
    MP_UI_ResetProgress();
    MP_FailAllocationAt(1);
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelRGBTransform", W, H, in.data(), out.data(), 6, 6, &p, -1, 0.2f, 0.5f),
              -1);
    EXPECT_EQ(out, Image(src.size(), 0x5a5a));
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);
    MP_FailAllocationAt(1);
    MP_Params q = layered(3, 100.0f);
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelWeighedRGB", W, H, in.data(), out.data(), 6, 6, &q, -1, 0.2f, 0.5f),
              -1);
    EXPECT_EQ(out, Image(src.size(), 0x5a5a));
}

// A channel whose darkest value (0) already holds more than the spread is copied; a channel with a
// spread of values is stretched from its percentile.
TEST_F(BlendMixTest, WeighedRGBStretchesFromTheChannelPercentile)
{
    Image src(3 * static_cast<std::size_t>(W) * H);
    const int n = W * H;
    for (int i = 0; i < n; ++i) {
        src[3 * i] = static_cast<std::uint16_t>(i < n / 2 ? 0 : 1000 + i * 20);  // half the pixels black
        src[3 * i + 1] = static_cast<std::uint16_t>(i * 65535 / (n - 1));        // an even ramp
        src[3 * i + 2] = static_cast<std::uint16_t>(i % 3 ? 0 : 50000);          // two thirds black
    }
    for (float opacity : {100.0f, 99.9f}) {
        MP_Params p = layered(3, opacity);
        p.p[0][0] = 1.0f;  // spread 0.2501
        p.p[1][0] = 1.0f;
        p.p[2][0] = 0.5f;
        const Image out = run("MP_calcPixelWeighedRGB", src, p);
        int darkGreen = 0;
        for (int i = 0; i < n; ++i) {
            ASSERT_NEAR(out[3 * i], roundTrip(src[3 * i]), 1) << "red is copied";
            ASSERT_NEAR(out[3 * i + 2], roundTrip(src[3 * i + 2]), 1) << "blue is copied";
            darkGreen += out[3 * i + 1] == 0 ? 1 : 0;
        }
        if (opacity == 100.0f) {
            // The lowest quarter of the ramp goes black, the top stays white.
            EXPECT_NEAR(darkGreen, n / 4, 3);
            EXPECT_EQ(out[3 * (n - 1) + 1], 65535);
        }
    }
}

// The two per-channel operators give the same picture in one buffer as in two, and the same
// whatever the worker count: a picture of five rows leaves some of eight workers' bands empty,
// and twenty workers are more than the histogram bands.
TEST_F(BlendMixTest, ChannelOperatorsKeepTheirResultInPlaceAndOnAnyWorkerCount)
{
    struct Case {
        const char* key;
        int layerRow;
        std::vector<std::pair<int, float>> rows;
    };
    const Case cases[] = {
        {"MP_calcPixelRGBTransform", 9, {{0, 0.1f}, {1, 0.4f}, {2, 0.9f}, {4, 0.6f}, {5, 1.0f}, {6, 0.05f}, {7, 0.5f}, {8, 0.8f}}},
        {"MP_calcPixelWeighedRGB", 3, {{0, 0.2f}, {1, 0.6f}, {2, 1.0f}}},
    };
    const LayerCase layers[2] = {{0.0f, 100.0f, false}, {3.0f, 80.0f, true}};
    for (const int h : {H, 5})
        for (const Case& cs : cases)
            for (const LayerCase& layer : layers)
                for (int limit : {0, 1, 2}) {
                    MP_CpuSetVectorLimit(limit);
                    const Image src = noiseImage(W + 3, h, 35);
                    // A fresh record per run: the driver completes the one it is given.
                    const auto recordFor = [&] {
                        MP_Params p = record();
                        p.width = W + 3;
                        p.height = h;
                        for (const auto& [row, value] : cs.rows)
                            p.p[row][0] = value;
                        setLayer(p, cs.layerRow, cs.layerRow + 1, layer);
                        if (layer.geometry)
                            p.geometry_needed = MP_CalcGeometryNeeded(&p, cs.layerRow + 1);
                        return p;
                    };
                    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
                    MP_Params p = recordFor();
                    const Image one = direct(cs.key, src, p, W + 3, h);
                    for (int workers : {1, 20}) {
                        MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                        p = recordFor();
                        EXPECT_EQ(direct(cs.key, src, p, W + 3, h), one)
                            << cs.key << " workers " << workers << " rows " << h << " limit " << limit << " mode " << layer.mode;
                    }
                    Image same = src;
                    p = recordFor();
                    EXPECT_EQ(MP_ExecuteKernelOnCPU(cs.key, W + 3, h, same.data(), same.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
                    EXPECT_EQ(same, one) << cs.key << " in one buffer, rows " << h << " limit " << limit;
                }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
