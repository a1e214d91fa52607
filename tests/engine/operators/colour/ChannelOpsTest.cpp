// Negative, sepia toning, gamma per channel and the logistic curve per channel.

#include "tests/engine/operators/colour/ColourPaths.h"
#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"

#include <cmath>

using namespace colourtest;

namespace {

class ChannelOpsTest : public ColourPathTest {
protected:
    static std::function<void(MP_Params&)> sepia(float mask)
    {
        return [=](MP_Params& p) {
            flatSpline(p, 0, mask);
            p.p[1][2] = 0.9f;
            p.p[1][3] = 0.8f;
            p.p[1][4] = 0.6f;
            p.lumr = 0.3333f;
            p.lumg = 0.3334f;
            p.lumb = 0.3333f;
        };
    }
    static std::function<void(MP_Params&)> sliders(std::vector<float> values)
    {
        return [=](MP_Params& p) {
            for (std::size_t r = 0; r < values.size(); ++r)
                p.p[r][0] = values[r];
        };
    }
};

TEST_F(ChannelOpsTest, NegativeComplementsAndTwiceRestores)
{
    const Image src = noiseImage(W, H, 11);
    const Image once = runPath("MP_calcPixelNegative", Path::Fast, src, 0, [](MP_Params&) {});
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(once[i], 65535 - src[i]);
    EXPECT_EQ(runPath("MP_calcPixelNegative", Path::Fast, once, 0, [](MP_Params&) {}), src);
    MP_Params p;
    const Image full = runPath("MP_calcPixelNegative", Path::Full, src, 0, [](MP_Params&) {}, &p);
    forOwnPixels(Path::Full, p, 0, [&](std::size_t i) {
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(full[i + c], 65535 - src[i + c], 1);
    });
}

// A zero mask keeps the image; at mask 1 a grey of 32768 with the default colour and weights
// 0.3333/0.3334/0.3333 tones to red 37129 in 14-bit integers and, in floats,
// trunc(32768/65535 x 1.1333333 x 65535) = 37137.
TEST_F(ChannelOpsTest, SepiaPathsDifferByTheirQuantisation)
{
    const Image noise = noiseImage(W, H, 12);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image kept = runPath("MP_calcPixelSepia", path, noise, 2, sepia(0.0f), &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(kept[i + c], path == Path::Fast ? noise[i + c] : roundTrip(noise[i + c]));
        });
    }
    const Image grey = flatImage(W, H, 32768, 32768, 32768);
    const Image fast = runPath("MP_calcPixelSepia", Path::Fast, grey, 2, sepia(1.0f));
    // Y = 32764; factors trunc(k x 16383) = 18567, 16929, 13652.
    EXPECT_EQ(fast[0], 37129);
    EXPECT_EQ(fast[1], (16929 * 32764) >> 14);
    EXPECT_EQ(fast[2], (13652 * 32764) >> 14);
    MP_Params p;
    const Image full = runPath("MP_calcPixelSepia", Path::Full, grey, 2, sepia(1.0f), &p);
    forOwnPixels(Path::Full, p, 2, [&](std::size_t i) {
        ASSERT_EQ(full[i], 37137);
        ASSERT_GE(full[i + 1], fast[1]);
        ASSERT_LE(full[i + 2] - fast[2], 8);
    });
    // Warm tones: red above green above blue for every toned grey.
    const Image ramp = rampImage(W, H);
    const Image toned = runPath("MP_calcPixelSepia", Path::Fast, ramp, 2, sepia(1.0f));
    for (std::size_t i = 0; i < toned.size(); i += 3)
        ASSERT_TRUE(toned[i] >= toned[i + 1] && toned[i + 1] >= toned[i + 2]) << "pixel " << i / 3;
}

// Colours outside 0..1 give tint factors outside 0..2: the fast path takes them signed, on every
// vector path, keeps only -2..2 (what its 32-bit arithmetic holds) and ends a tone below 0 at 0.
// A grey of 32768 has Y = 32764; at mask 0.75, q = 12288.
TEST_F(ChannelOpsTest, SepiaTakesTintsOutsideZeroToTwo)
{
    const auto fixed = [](std::int64_t t, std::int64_t q) {
        const std::int64_t v = ((16384 - q) * 32768 + q * ((t * 32764) >> 14)) >> 14;
        return static_cast<int>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    };
    struct Case {
        float r, g, b, mask;
        std::int64_t tint[3]; // trunc(k x 16383), kept to -32768..32767
        std::int64_t q;
    };
    const Case cases[] = {
        {-1.5f, 0.3f, 0.3f, 0.75f, {-3276, 26212, 26212}, 12288},  // red 3278
        {-1.5f, 0.3f, 0.3f, 1.0f, {-3276, 26212, 26212}, 16384},   // red below 0
        {3.0f, 0.0f, 0.0f, 0.75f, {32767, 0, 0}, 12288},           // red factor 3
    };
    const Image grey = flatImage(W, H, 32768, 32768, 32768);
    for (int limit : {0, 1, 2})
        for (const Case& c : cases) {
            MP_CpuSetVectorLimit(limit);
            const Image fast = runPath("MP_calcPixelSepia", Path::Fast, grey, 2, [&](MP_Params& p) {
                sepia(c.mask)(p);
                p.p[1][2] = c.r;
                p.p[1][3] = c.g;
                p.p[1][4] = c.b;
            });
            for (std::size_t i = 0; i < fast.size(); i += 3)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(fast[i + k], fixed(c.tint[k], c.q))
                        << "colour " << c.r << " mask " << c.mask << " channel " << k << " vector limit " << limit;
        }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
    EXPECT_EQ(fixed(-3276, 12288), 3278);
    // The full path tones the same grey in floats: 0.25 x 0.5 + 0.75 x 0.5 x -0.2 = 0.05.
    MP_Params p;
    const Image full = runPath("MP_calcPixelSepia", Path::Full, grey, 2, [](MP_Params& q) {
        sepia(0.75f)(q);
        q.p[1][2] = -1.5f;
        q.p[1][3] = 0.3f;
        q.p[1][4] = 0.3f;
    }, &p);
    forOwnPixels(Path::Full, p, 2, [&](std::size_t i) {
        ASSERT_NEAR(full[i], 3278, 8);
        ASSERT_NEAR(full[i + 1], fixed(26212, 12288), 16);
    });
}

// Weights that sum to more than 1 keep the fast path's luminance index inside the mask table.
TEST_F(ChannelOpsTest, SepiaLuminanceIndexStaysInTheTable)
{
    const Image white = flatImage(W, H, 65535, 65535, 65535);
    const Image out = runPath("MP_calcPixelSepia", Path::Fast, white, 2, [](MP_Params& p) {
        sepia(1.0f)(p);
        p.lumr = p.lumg = p.lumb = 1.0f;
    });
    EXPECT_EQ(out[0], 65535);
}

TEST_F(ChannelOpsTest, GammaPerChannel)
{
    const Image all = allValuesImage();
    // Slider 0.5: exponent 1, the image within truncation.
    expectIdentityAtHalf("MP_calcPixelGammaColor");
    // Slider 1 (exponent 0.005) lifts every non-zero value close to white; 0 stays 0. The other
    // channels follow their own sliders.
    MP_Params p = record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    p.p[3][1] = 100.0f;
    const Image out = direct("MP_calcPixelGammaColor", all, p, 256, 256);
    for (int v = 0; v < 65536; ++v) {
        const std::size_t i = 3 * static_cast<std::size_t>(v);
        if (v == 0) {
            ASSERT_EQ(out[i], 0);
        } else {
            ASSERT_GE(out[i], 61990) << v;  // (1/65535)^0.005 = 0.946
        }
        ASSERT_NEAR(out[i + 1], all[i + 1], 1);
        ASSERT_LE(out[i + 2], all[i + 2]) << "exponent 1.995 darkens";
    }
    EXPECT_NEAR(out[3 * 32768 + 2], std::pow(32768.0 / 65535.0, 1.995) * 65535.0, 2.0);
}

// The logistic curve maps 0 to 0 and 1 to 1 at any setting; the value slider moves the middle
// and "Spreizung" steepens the curve.
TEST_F(ChannelOpsTest, SigmoidKeepsTheEnds)
{
    Image src = flatImage(W, H, 0, 65535, 16384);
    for (int x = 0; x < W; ++x) {
        src[3 * x] = static_cast<std::uint16_t>(x * 1024);
        src[3 * x + 1] = 65535;
    }
    struct Case {
        std::vector<float> rows;  // value, steepness for red, green, blue
    };
    const Case cases[] = {{{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f}},
                          {{0.0f, 1.0f, 1.0f, 0.3f, 0.2f, 0.7f}},
                          {{1.0f, 0.5f, 0.0f, 1.0f, 0.9f, 0.1f}}};
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image out = runPath("MP_calcPixelSigmoidColor", path, src, 6, sliders(cs.rows), &p);
            forOwnPixels(path, p, 6, [&](std::size_t i) {
                if (src[i] == 0) {
                    ASSERT_EQ(out[i], 0) << pathName(path);
                }
                ASSERT_GE(out[i + 1], 65534) << pathName(path);
            });
        }
    // Neutral value, gentle and steep: 0.5 stays at 0.5, a quarter moves down more when steep.
    const Image mid = flatImage(W, H, 32768, 16384, 49151);
    const Image gentle = runPath("MP_calcPixelSigmoidColor", Path::Fast, mid, 6, sliders({0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f}));
    const Image steep = runPath("MP_calcPixelSigmoidColor", Path::Fast, mid, 6, sliders({0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
    EXPECT_NEAR(gentle[0], 32768, 2);
    EXPECT_NEAR(steep[0], 32768, 2);
    EXPECT_LT(gentle[1], 16384);
    EXPECT_LT(steep[1], gentle[1]);
    EXPECT_GT(steep[2], gentle[2]);
    // A brighter value slider (smaller exponent) lifts the middle.
    const Image bright = runPath("MP_calcPixelSigmoidColor", Path::Fast, mid, 6, sliders({1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_GT(bright[0], gentle[0] + 1000);
}

// Luminance weights of sum above 1 (the mask index and the fixed-point luminance past white),
// other tints and curve settings give the same samples on the baseline and on the wide vector
// path, plain and blended.
TEST_F(ChannelOpsTest, ResultsKeepTheirHashesOnBothVectorPaths)
{
    struct Case {
        const char* key;
        std::function<void(MP_Params&)> fill;
        int layerRow;
        std::uint64_t plain, blended;
    };
    const int w = 317, h = 43;
    const Image src = edgeLevelsImage(w, h);
    const auto heavySepia = [](MP_Params& p) {
        for (int k = 0; k < 6; ++k) {
            p.p[0][2 * k] = 0.2f * static_cast<float>(k);
            p.p[0][2 * k + 1] = k % 2 ? 0.9f : 0.3f;
        }
        p.p[1][2] = 0.1f;
        p.p[1][3] = 1.0f;
        p.p[1][4] = 0.0f;
        p.lumr = p.lumg = p.lumb = 0.7f;
    };
    const Case cases[] = {
        {"MP_calcPixelSepia", heavySepia, 2, 0x57ce273bd7935808ull, 0x9f64336983db8858ull},
        {"MP_calcPixelSepia", sepia(1.0f), 2, 0xdfac96ec5a5ab107ull, 0xa38ddf5e63266f4cull},
        {"MP_calcPixelGammaColor", sliders({0.0f, 1.0f, 0.5f}), 3, 0x8be00b5aa11e60e3ull, 0x8d72ed078a03162full},
        {"MP_calcPixelSigmoidColor", sliders({1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.9f}), 6, 0xd928e056b509c4dfull, 0x6e023425398ac4b4ull},
    };
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (int full : {0, 1}) {
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                c.fill(p);
                setPinnedLayer(p, c.layerRow, full);
                const std::uint64_t got = SampleHash(direct(c.key, src, p, w, h));
                EXPECT_EQ(got, full ? c.blended : c.plain) << c.key << (full ? " blended" : " plain") << " vector limit "
                                                           << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
