// Manual white balance, bleach bypass and the two colour-key looks.

#include "engine/core/MP_Cpu.h"
#include "tests/common/SampleHash.h"
#include "tests/engine/operators/colour/ColourPaths.h"

#include <cmath>

using namespace colourtest;

namespace {

class WhiteBalanceFilmTest : public ColourPathTest {
protected:
    static std::function<void(MP_Params&)> picked(float r, float g, float b)
    {
        return [=](MP_Params& p) {
            p.p[0][2] = r;
            p.p[0][3] = g;
            p.p[0][4] = b;
        };
    }
    static std::function<void(MP_Params&)> bleach(float strength, float desaturation, float mask)
    {
        return [=](MP_Params& p) {
            p.p[0][0] = strength;
            p.p[1][0] = desaturation;
            flatSpline(p, 2, mask);
        };
    }
    // Colour-key looks with a flat grey tone curve at height T and a target colour.
    static std::function<void(MP_Params&)> key(float T, float r = 0.43f, float g = 0.2f, float b = 0.2f)
    {
        return [=](MP_Params& p) {
            flatSpline(p, 0, T);
            p.p[1][2] = r;
            p.p[1][3] = g;
            p.p[1][4] = b;
        };
    }
    // Distance of the grey direction from the normalised target (r + 0.001, ...).
    static double greyDistance(double r, double g, double b)
    {
        r += 0.001;
        g += 0.001;
        b += 0.001;
        const double n = std::sqrt(r * r + g * g + b * b);
        const double u = 1.0 / std::sqrt(3.0);
        return (std::fabs(u - r / n) + std::fabs(u - g / n) + std::fabs(u - b / n)) * 0.333333;
    }
};

// The neutral colour multiplies by 0.99998 on the fast path (the mean taken with 0.33333) and by
// 1 on the full path; black as the picked colour gives factors 1 on both.
TEST_F(WhiteBalanceFilmTest, WhiteBalanceNeutralFactors)
{
    const Image src = flatImage(W, H, 65535, 1000, 1);
    const Image fast = runPath("MP_calcPixelWhitebalance", Path::Fast, src, 1, picked(1, 1, 1));
    EXPECT_EQ(fast[0], 65533);
    EXPECT_EQ(fast[1], 999);
    EXPECT_EQ(fast[2], 0);
    MP_Params p;
    const Image full = runPath("MP_calcPixelWhitebalance", Path::Full, src, 1, picked(1, 1, 1), &p);
    forOwnPixels(Path::Full, p, 1, [&](std::size_t i) {
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(full[i + c], roundTrip(src[i + c]));
    });
    const Image noise = noiseImage(W, H, 31);
    for (Path path : {Path::Fast, Path::Full}) {
        const Image out = runPath("MP_calcPixelWhitebalance", path, noise, 1, picked(0, 0, 0), &p);
        forOwnPixels(path, p, 1, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + c], roundTrip(noise[i + c])) << pathName(path);
        });
    }
}

// A picked colour moves toward grey; factors above 1 clip at white.
TEST_F(WhiteBalanceFilmTest, WhiteBalanceNeutralisesThePickedColour)
{
    const float r = 0.8f, g = 0.5f, b = 0.3f;
    const Image src = flatImage(W, H, store(r), store(g), store(b));
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image out = runPath("MP_calcPixelWhitebalance", path, src, 1, picked(r, g, b), &p);
        forOwnPixels(path, p, 1, [&](std::size_t i) {
            const int spreadIn = store(r) - store(b);
            const int spreadOut = std::max({out[i], out[i + 1], out[i + 2]}) - std::min({out[i], out[i + 1], out[i + 2]});
            ASSERT_LT(spreadOut, spreadIn / 2) << pathName(path);
        });
    }
    const Image white = flatImage(W, H, 65535, 65535, 65535);
    const Image clipped = runPath("MP_calcPixelWhitebalance", Path::Fast, white, 1, picked(1, 0, 0));
    EXPECT_EQ(clipped[1], 65535);
    EXPECT_LT(clipped[0], 65535);
}

// "Entfärbung" 0 with a zero mask returns the source; mask 1 and "Entfärbung" 1 give the grey of
// the contrasted colour; black stays black.
TEST_F(WhiteBalanceFilmTest, BleachBypassMaskAndDesaturation)
{
    const Image noise = noiseImage(W, H, 32);
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image kept = runPath("MP_calcPixelBleachBypass", path, noise, 3, bleach(0.8f, 0.0f, 0.0f), &p);
        forOwnPixels(path, p, 3, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(kept[i + c], path == Path::Fast ? noise[i + c] : roundTrip(noise[i + c])) << pathName(path);
        });
        const Image grey = runPath("MP_calcPixelBleachBypass", path, noise, 3, bleach(0.8f, 1.0f, 1.0f), &p);
        forOwnPixels(path, p, 3, [&](std::size_t i) {
            ASSERT_NEAR(grey[i], grey[i + 1], 1) << pathName(path);
            ASSERT_NEAR(grey[i], grey[i + 2], 1) << pathName(path);
        });
        const Image black = flatImage(W, H, 0, 0, 0);
        const Image out = runPath("MP_calcPixelBleachBypass", path, black, 3, bleach(0.8f, 0.5f, 1.0f), &p);
        forOwnPixels(path, p, 3, [&](std::size_t i) { ASSERT_EQ(out[i], 0) << pathName(path); });
    }
}

// The contrast curve is an S: at strength 0 its inner knots lie on the diagonal, more strength
// darkens the lower quarter and brightens the upper quarter of a grey ramp.
TEST_F(WhiteBalanceFilmTest, BleachBypassContrastCurve)
{
    Image ramp(3 * W * H);
    for (std::size_t i = 0; i < ramp.size(); i += 3)
        ramp[i] = ramp[i + 1] = ramp[i + 2] = static_cast<std::uint16_t>((i / 3) * 65535 / (W * H - 1));
    const Image none = runPath("MP_calcPixelBleachBypass", Path::Fast, ramp, 3, bleach(0.0f, 0.0f, 1.0f));
    const Image strong = runPath("MP_calcPixelBleachBypass", Path::Fast, ramp, 3, bleach(1.0f, 0.0f, 1.0f));
    for (double x : {0.2, 0.4, 0.6, 0.8}) {
        const std::size_t i = 3 * static_cast<std::size_t>(x * (W * H - 1));
        EXPECT_NEAR(none[i], ramp[i], 400) << x;
    }
    const std::size_t q1 = 3 * static_cast<std::size_t>(0.2 * (W * H - 1));
    const std::size_t q3 = 3 * static_cast<std::size_t>(0.8 * (W * H - 1));
    EXPECT_NEAR(strong[q1], 0.04 * 65535, 300);
    EXPECT_NEAR(strong[q3], 0.96 * 65535, 300);
}

// A grey pixel keeps its level as the coloured value, so both looks mix v with the tone curve
// T: with the default target about 0.15 v + 0.85 T and 0.20 v + 0.80 T.
TEST_F(WhiteBalanceFilmTest, ColourKeyLooksOnGrey)
{
    const double d = greyDistance(0.43, 0.2, 0.2);
    const double keep = std::pow(1.0 - d, 8.0);
    const double e = std::max(0.0, d * 1.2 - 0.2);
    const double keepInv = 1.0 - std::pow(1.0 - e, 4.0);
    EXPECT_NEAR(keep, 0.15, 0.01);
    EXPECT_NEAR(keepInv, 0.20, 0.01);
    const double T = 0.3;
    for (std::uint16_t v : {std::uint16_t(0), std::uint16_t(13107), std::uint16_t(52428), std::uint16_t(65535)}) {
        const Image src = flatImage(W, H, v, v, v);
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p;
            const Image a = runPath("MP_calcPixelSinCity", path, src, 2, key(0.3f), &p);
            forOwnPixels(path, p, 2, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(a[i + c], (keep * v * Q + (1.0 - keep) * T) * 65535.0, 3) << pathName(path) << " " << v;
            });
            const Image b = runPath("MP_calcPixelInvSinCity", path, src, 2, key(0.3f), &p);
            forOwnPixels(path, p, 2, [&](std::size_t i) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(b[i + c], (keepInv * v * Q + (1.0 - keepInv) * T) * 65535.0, 3) << pathName(path) << " " << v;
            });
        }
    }
}

// A pixel pointing where the target points: the look keeps its (log-curved) colour, the inverse
// look gives the grey tone; far colours the other way round.
TEST_F(WhiteBalanceFilmTest, ColourKeyLooksSelectByDirection)
{
    const Image target = flatImage(W, H, store(0.43f), store(0.2f), store(0.2f));
    const Image far = flatImage(W, H, store(0.1f), store(0.2f), store(0.9f));
    for (Path path : {Path::Fast, Path::Full}) {
        MP_Params p;
        const Image keepOwn = runPath("MP_calcPixelSinCity", path, target, 2, key(0.0f), &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) {
            ASSERT_GT(keepOwn[i], keepOwn[i + 1] + 5000) << pathName(path) << " stays red";
            ASSERT_EQ(keepOwn[i + 1], keepOwn[i + 2]);
        });
        const Image greyed = runPath("MP_calcPixelInvSinCity", path, target, 2, key(0.0f), &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) {
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(greyed[i + c], 0) << pathName(path);
        });
        const Image farLook = runPath("MP_calcPixelSinCity", path, far, 2, key(0.0f), &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) { ASSERT_LT(farLook[i + 2], 1500) << pathName(path); });
        const Image farInv = runPath("MP_calcPixelInvSinCity", path, far, 2, key(0.0f), &p);
        forOwnPixels(path, p, 2, [&](std::size_t i) { ASSERT_GT(farInv[i + 2], 40000) << pathName(path); });
    }
}

// Luminance weights that sum above 1 carry the luminance of bright pixels past the last table
// entry and the bleached channels into their clamp: the results stay the same on the baseline
// and on the wide vector path (a width with a partial vector step at every row's end).
TEST_F(WhiteBalanceFilmTest, LooksKeepTheirResultsWithHeavyLuminanceWeights)
{
    constexpr int w = 77, h = 29;
    const Image src = withEdgeLevels(noiseImage(w, h, 31), 2);
    struct Case {
        const char* key;
        std::function<void(MP_Params&)> fill;
        int layerRow;
        std::uint64_t plain, blended;
    };
    const Case cases[] = {
        {"MP_calcPixelBleachBypass", bleach(0.7f, 0.3f, 0.8f), 3, 0x31d03621d1f54601ull, 0x4830e931e5a07f58ull},
        {"MP_calcPixelSinCity", key(0.6f, 0.1f, 0.7f, 0.3f), 2, 0xf997647b02f10d27ull, 0x491c91d605b62a40ull},
        {"MP_calcPixelInvSinCity", key(0.6f, 0.1f, 0.7f, 0.3f), 2, 0x7e33ce89693d7090ull, 0x257a578378ba1352ull},
    };
    MP_UI_SetLuminanceWeights(0.6f, 0.7f, 0.5f);
    for (int limit : {0, 1, 2})
        for (const Case& c : cases)
            for (bool full : {false, true}) {
                MP_CpuSetVectorLimit(limit);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                c.fill(p);
                setLayer(p, c.layerRow, c.layerRow + 1, full ? LayerCase{3.0f, 80.0f, true} : LayerCase{0.0f, 100.0f, false});
                if (full)
                    p.geometry_needed = MP_CalcGeometryNeeded(&p, c.layerRow + 1);
                const std::uint64_t got = SampleHash(direct(c.key, src, p, w, h));
                EXPECT_EQ(got, full ? c.blended : c.plain)
                    << c.key << (full ? " blended" : " plain") << " vector limit " << limit << " got 0x" << std::hex << got;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
}

} // namespace
