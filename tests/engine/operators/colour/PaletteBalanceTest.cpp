// Colour palette and spectrum, colour balance and channel exchange.

#include "tests/engine/operators/colour/ColourPaths.h"

#include "engine/core/MP_Cpu.h"
#include "tests/common/SampleHash.h"

#include <cmath>
#include <limits>

using namespace colourtest;

namespace {

class PaletteBalanceTest : public ColourPathTest {
protected:
    static std::function<void(MP_Params&)> allSliders(int count, float v)
    {
        return [=](MP_Params& p) {
            for (int r = 0; r < count; ++r)
                p.p[r][0] = v;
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

// At the defaults every weight is 0: coloured pixels pass the HSV round trip, greys lose 0.001
// in green and blue, black stays black, and below 0.001 a grey turns pure red.
TEST_F(PaletteBalanceTest, PaletteAtTheDefaults)
{
    Image src = noiseImage(W, H, 21);
    const std::uint16_t greys[] = {0, 40, 100, 1000, 30000, 65535};
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c)
            src[3 * (static_cast<std::size_t>(H / 2) * W + W / 2 - 3 + k) + c] = greys[k];
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image out = runPath("MP_calcPixelColorPalette", path, src, 8, allSliders(8, 0.5f), &p);
        forOwnPixels(path, p, 8, [&](std::size_t i) {
            const std::uint16_t v = src[i];
            if (v == src[i + 1] && v == src[i + 2]) {
                const float u = v * Q;
                ASSERT_EQ(out[i], roundTrip(v)) << pathName(path) << " grey " << v;
                const int expect = v == 0 ? 0 : u >= 0.001f ? store(u - 0.001f) : 0;
                ASSERT_NEAR(out[i + 1], expect, 1) << pathName(path) << " grey " << v;
                ASSERT_EQ(out[i + 1], out[i + 2]);
            } else {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out[i + c], src[i + c], 2) << pathName(path) << " pixel " << i / 3;
            }
        });
    }
}

// Positive weights never lower a full saturation, negative ones pull it down but not below
// 0.001; the palette keeps the value (largest channel) either way.
TEST_F(PaletteBalanceTest, PaletteSaturationLimits)
{
    struct Case {
        float slider;
        std::uint16_t in[3];
    };
    const Case cases[] = {{1.0f, {65535, 20000, 0}}, {1.0f, {0, 30000, 50000}}, {0.75f, {40000, 0, 40000}},
                          {0.0f, {65535, 20000, 0}}, {0.0f, {10000, 50000, 12000}}};
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            const Image src = flatImage(W, H, cs.in[0], cs.in[1], cs.in[2]);
            MP_Params p;
            const Image out = runPath("MP_calcPixelColorPalette", path, src, 8, allSliders(8, cs.slider), &p);
            forOwnPixels(path, p, 8, [&](std::size_t i) {
                const int mxIn = std::max({cs.in[0], cs.in[1], cs.in[2]});
                const int mnIn = std::min({cs.in[0], cs.in[1], cs.in[2]});
                const int mx = std::max({out[i], out[i + 1], out[i + 2]});
                const int mn = std::min({out[i], out[i + 1], out[i + 2]});
                ASSERT_NEAR(mx, mxIn, 1) << pathName(path);
                if (cs.slider >= 0.5f && mnIn == 0) {
                    ASSERT_EQ(mn, 0) << pathName(path) << " stays saturated";
                }
                if (cs.slider < 0.5f) {
                    ASSERT_GT(mn, mnIn) << pathName(path) << " less saturated";
                    ASSERT_LT(mn, mx) << pathName(path) << " saturation stays above 0";
                }
            });
        }
}

// Each slider acts mainly on its own colour family: "Rot" lowered greys red, blue hardly moves.
TEST_F(PaletteBalanceTest, PaletteSlidersActOnTheirFamilies)
{
    Image src = flatImage(W, H, 60000, 6000, 6000);
    for (std::size_t i = 0; i < src.size() / 2; i += 3) {
        src[i] = 6000;
        src[i + 1] = 6000;
        src[i + 2] = 60000;
    }
    std::vector<float> v(8, 0.5f);
    v[0] = 0.0f;
    const Image out = runPath("MP_calcPixelColorPalette", Path::Fast, src, 8, sliders(v));
    const std::size_t red = src.size() - 3;
    EXPECT_GT(out[red + 1], 20000) << "red loses saturation";
    // The similarity of blue to red is small but not 0 (s^4 about 0.014).
    EXPECT_LT(out[0], 7000);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_NEAR(out[2], 60000, 2);
}

// The spectrum also darkens where it saturates, and lifts black for negative weights.
TEST_F(PaletteBalanceTest, SpectrumShiftsTheValue)
{
    const Image black = flatImage(W, H, 0, 0, 0);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image lifted = runPath("MP_calcPixelColorSpectrum", path, black, 8, allSliders(8, 0.0f), &p);
        forOwnPixels(path, p, 8, [&](std::size_t i) {
            ASSERT_GT(lifted[i], 1000) << pathName(path);
            ASSERT_LE(lifted[i], 32768) << pathName(path);
        });
        const Image kept = runPath("MP_calcPixelColorPalette", path, black, 8, allSliders(8, 0.0f), &p);
        forOwnPixels(path, p, 8, [&](std::size_t i) { ASSERT_EQ(kept[i], 0) << pathName(path); });
    }
    const Image red = flatImage(W, H, 60000, 20000, 20000);
    const Image darker = runPath("MP_calcPixelColorSpectrum", Path::Fast, red, 8, allSliders(8, 1.0f));
    const Image brighter = runPath("MP_calcPixelColorSpectrum", Path::Fast, red, 8, allSliders(8, 0.0f));
    EXPECT_LT(darker[0], 60000 - 1000);
    EXPECT_GT(brighter[0], 60000 + 1000);
}

// Exchange: "Rot-Grün" 1 swaps red and green; all three at 1 give (B, G, R); 0.5 mixes.
TEST_F(PaletteBalanceTest, ExchangeMixesPairsInOrder)
{
    struct Case {
        float a, b, c;
        int from[3];  // source channel of each result channel, -1 for a mix
    };
    const Case cases[] = {{1.0f, 0.0f, 0.0f, {1, 0, 2}}, {0.0f, 1.0f, 0.0f, {2, 1, 0}}, {0.0f, 0.0f, 1.0f, {0, 2, 1}},
                          {1.0f, 1.0f, 1.0f, {2, 1, 0}}, {0.0f, 0.0f, 0.0f, {0, 1, 2}}};
    const Image src = noiseImage(W, H, 22);
    for (const Case& cs : cases)
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image out = runPath("MP_calcPixelColorExchange", path, src, 3, sliders({cs.a, cs.b, cs.c}), &p);
            forOwnPixels(path, p, 3, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c) {
                    const std::uint16_t v = src[i + cs.from[c]];
                    if (path == Path::Fast) {
                        ASSERT_EQ(out[i + c], v) << cs.a << cs.b << cs.c << " channel " << c;
                    } else {
                        ASSERT_EQ(out[i + c], roundTrip(v)) << cs.a << cs.b << cs.c << " channel " << c;
                    }
                }
            });
        }
    const Image flat = flatImage(W, H, 60000, 20000, 0);
    const Image half = runPath("MP_calcPixelColorExchange", Path::Fast, flat, 3, sliders({0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(half[0], 40000);
    EXPECT_EQ(half[1], 40000);
    EXPECT_EQ(half[2], 0);
}

// Balance at 0.5 keeps the image; sliders at 1 push their channels to white everywhere and lift
// the others less; at 0 they darken.
TEST_F(PaletteBalanceTest, BalanceBendsTheChannels)
{
    const Image all = allValuesImage();
    expectIdentityAtHalf("MP_calcPixelColorBalance");
    MP_Params p = record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.5f;
    p.p[3][1] = 100.0f;
    const Image two = direct("MP_calcPixelColorBalance", all, p, 256, 256);
    for (std::size_t i = 0; i < all.size(); i += 3) {
        ASSERT_EQ(two[i], 65535);
        ASSERT_EQ(two[i + 1], 65535);
        ASSERT_GE(two[i + 2], all[i + 2]) << "blue is lifted by the others' distances";
    }
    // "Cyan-Rot" alone at 1: red exponent 0.005, green and blue 0.5025.
    p.p[1][0] = 0.5f;
    const Image one = direct("MP_calcPixelColorBalance", all, p, 256, 256);
    const std::size_t mid = 3 * 16384;
    EXPECT_NEAR(one[mid + 2], std::pow(16384.0 / 65535.0, 0.5025) * 65535.0, 2.0);
    EXPECT_NEAR(one[mid], std::pow(16384.0 / 65535.0, 0.005) * 65535.0, 2.0);
}

// Settings at and beyond the ends of the sliders (a damaged record included) keep their results
// on the baseline and the wide vector path, plain and blended in an area: an odd width leaves a
// partial vector step at every row's end, and the picture holds black, white and greys.
TEST_F(PaletteBalanceTest, ResultsAtTheRangeEndsKeepTheirHashes)
{
    constexpr int w = 61, h = 37;
    const Image src = edgeLevelsImage(w, h, 3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        std::vector<float> sliders;
        std::uint64_t plain, blended;
    };
    const Case cases[] = {
        {"MP_calcPixelColorPalette", {1, 1, 1, 1, 1, 1, 1, 1}, 0x1b8f6427f7dc715cull, 0xe287e386e432b07full},
        {"MP_calcPixelColorPalette", {0, 0, 0, 0, 0, 0, 0, 0}, 0xf73a00671fd823e2ull, 0x263e7d2249192206ull},
        {"MP_calcPixelColorPalette", {1, 0, 1, 0, 1, 0, 1, nan}, 0x985d91736d6ae726ull, 0x2267154262d3f9f3ull},
        {"MP_calcPixelColorPalette", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0xb463de49411ff984ull, 0xad3410212c6373fcull},
        {"MP_calcPixelColorSpectrum", {0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f}, 0x845b9a8c1c980b60ull, 0x8dd5abe898e23936ull},
        {"MP_calcPixelColorSpectrum", {1, 1, 1, 1, 1, 1, 1, 1}, 0xb2a6a531a7fd58bull, 0x8202acccb39ebc64ull},
        {"MP_calcPixelColorSpectrum", {0, 0, 0, 0, 0, 0, 0, 0}, 0x9184364e4f94a41full, 0xf1c1e6515ab7e165ull},
        {"MP_calcPixelColorSpectrum", {0, 1, 0, 1, 0, 1, 3, -2}, 0x7c3382560f446663ull, 0xf6644380e0d92bdull},
        {"MP_calcPixelColorBalance", {1, 1, 1}, 0xf851fa26b6215dfdull, 0x8f9d44add981a606ull},
        {"MP_calcPixelColorBalance", {0, 1, 0}, 0xbf471dc902b59265ull, 0xa7d7bac8d27019cull},
        {"MP_calcPixelColorBalance", {1, 0, 0.5f}, 0x1410b7c565a39bfcull, 0x54bd823f29b29600ull},
        {"MP_calcPixelColorExchange", {1, 1, 1}, 0x74a9c648e9f7f0aaull, 0xfa02e407eb2798cfull},
        {"MP_calcPixelColorExchange", {0.5f, 0.5f, 0.5f}, 0x7190c8db006e46e8ull, 0x2fb49b088b4979ddull},
        {"MP_calcPixelColorExchange", {1.5f, -0.5f, 2}, 0x716efc534b35ed70ull, 0x16f32dfab42ed73aull},
    };
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (int full : {0, 1}) {
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                for (std::size_t r = 0; r < c.sliders.size(); ++r)
                    p.p[r][0] = c.sliders[r];
                const int layerRow = static_cast<int>(c.sliders.size());
                setPinnedLayer(p, layerRow, full);
                const std::uint64_t got = SampleHash(direct(c.key, src, p, w, h));
                EXPECT_EQ(got, full ? c.blended : c.plain) << c.key << " " << c.sliders[0] << " " << c.sliders[1]
                                                           << (full ? " blended" : " plain") << " vector limit "
                                                           << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
