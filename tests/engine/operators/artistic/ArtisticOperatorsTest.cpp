// Under water, the fractal picture, C64, the kaleidoscope, posterize, wax and foil: what each
// operator must do, through the executor or its driver.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_ArtisticBasics.h"
#include "engine/operators/texture/MP_WeighedBW.h"
#include "tests/engine/operators/artistic/ArtisticTestSupport.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

constexpr float kQ = 65537.0f / 4294967296.0f;

TEST_F(ArtisticTest, UnderWaterLosesRedFirstDownThePicture)
{
    const int w = 8, h = 40;
    const Image src = flat(w, h, 40000, 40000, 40000);
    MP_Params p = record("MP_calcPixelUnderWater");
    p.p[0][0] = 0.0f;
    const Image out = run("MP_calcPixelUnderWater", src, p, w, h);
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(px(out, w, x, 0)[0], 40000);
        const std::uint16_t* b = px(out, w, x, h - 1);
        // d = 0.195 at the last row: red x (1 - 0.2925), green and blue kept.
        EXPECT_NEAR(b[0] / 40000.0, 0.7075, 1e-3);
        EXPECT_EQ(b[1], 40000);
        EXPECT_EQ(b[2], 40000);
    }
    // Deep water: red falls first, blue last.
    p.p[0][0] = 0.6f;
    const Image deep = run("MP_calcPixelUnderWater", src, p, w, h);
    const std::uint16_t* t = px(deep, w, 0, 0);
    EXPECT_EQ(t[0], (40000 * (16384 - static_cast<int>(0.9f * 16384.0f))) >> 14);
    EXPECT_LT(t[0], t[1]);
    EXPECT_LT(t[1], t[2]);
    EXPECT_LT(t[2], 40000);
}

TEST_F(ArtisticTest, MandelbrotCountsAndColours)
{
    // The escape test comes first: |c| >= 2 escapes at count 1; the cardioid never escapes.
    EXPECT_EQ(MP_MandelbrotCount(2.5f, 0.0f, 16), 1);
    EXPECT_EQ(MP_MandelbrotCount(-2.3f, -1.3f, 16), 1);
    EXPECT_EQ(MP_MandelbrotCount(-0.2f, 0.0f, 16), -1);
    EXPECT_EQ(MP_MandelbrotCount(-0.2f, 0.0f, 10000), -1);

    const int w = 64, h = 48;
    MP_Params p = record("MP_calcPixelMandelbrot");
    p.p[0][0] = 0.0f;  // 16 iterations
    p.p[2][0] = 0.0f;  // colour offset 0
    const Image out = run("MP_calcPixelMandelbrot", flat(w, h, 1, 2, 3), p, w, h);
    // Corner c = (-2.3, -1.3): count 1, factor 1 - 1/256 of the tint scaled to its strongest channel.
    const std::uint16_t* c = px(out, w, 0, 0);
    EXPECT_EQ(c[1], MP_StoreU16(1.0f - 1.0f / 256.0f));
    EXPECT_EQ(c[2], c[1]);
    EXPECT_EQ(c[0], MP_StoreU16((1.0f - 1.0f / 256.0f) * ((0.5f + 0.001f) / (0.7f + 0.001f))));
    // Row 24 lies on the real axis; x = 41 is c = -0.2, inside the main cardioid.
    const std::uint16_t* in = px(out, w, 41, 24);
    EXPECT_EQ(in[0] + in[1] + in[2], 0);
    int coloured = 0;
    for (std::size_t i = 0; i < out.size(); i += 3)
        coloured += out[i + 1] > 0;
    EXPECT_GT(coloured, w * h / 2);
}

TEST_F(ArtisticTest, StartUpPictureIsTheFractal)
{
    ASSERT_EQ(MP_UI_Init("/textures/", 3, 1920, 1080), 0);
    const int n = MP_MANDELBROT_SIZE;
    auto at = [n](int x, int y) { return &MP_MandelbrotPicture[3 * (static_cast<std::size_t>(y) * n + x)]; };
    const std::uint16_t* centre = at(n / 2, n / 2);
    EXPECT_EQ(centre[0] + centre[1] + centre[2], 0);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}})
        EXPECT_GT(at(x, y)[1], 30000) << x << "," << y;
}

TEST_F(ArtisticTest, C64CellsAndPalette)
{
    // A tie goes to the lower index: (88, 88, 88) lies as far from entry 11 as from entry 12.
    EXPECT_EQ(MP_C64Nearest(88, 88, 88), 11);
    EXPECT_EQ(MP_C64Nearest(255, 255, 255), 1);
    EXPECT_EQ(MP_C64Nearest(0, 0, 0), 0);

    // Raster 1: cells of 2 x 1; a 7-pixel-wide picture ends in a column of 1 x 1 cells.
    const int w = 7, h = 3;
    const Image src = makeImage(w, h, [](int x, int, std::uint16_t* q) {
        const std::uint16_t v = x == 6 ? 65535 : ((x == 2 || x == 3) ? 22528 : 0);
        q[0] = q[1] = q[2] = v;
    });
    MP_Params p = record("MP_calcPixelC64");
    p.p[0][0] = 0.0f;
    const Image out = run("MP_calcPixelC64", src, p, w, h);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(px(out, w, 6, y)[0], 65280);     // white: 255 x 256
        EXPECT_EQ(px(out, w, 2, y)[1], 68 * 256);  // average 88: the tie goes to entry 11
        EXPECT_EQ(px(out, w, 3, y)[2], 68 * 256);
        EXPECT_EQ(px(out, w, 5, y)[0], 0);
    }
    // Blended at opacity 50 %: the layer mix of the source and the entry's float colour.
    p.p[1][1] = 50.0f;
    const Image half = run("MP_calcPixelC64", src, p, w, h);
    MP_float3 S{65535 * kQ, 65535 * kQ, 65535 * kQ}, E{65280 * kQ, 65280 * kQ, 65280 * kQ};
    EXPECT_EQ(px(half, w, 6, 1)[0], MP_StoreU16(MP_calcLayerMethodOpacity(S, E, 0, 0.5f).r));
}

TEST_F(ArtisticTest, KaleidoskopTurnsThreeTimesAndCallsTheContrastStepOnce)
{
    const int w = 64, h = 64;
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(x * 1000);
        q[1] = static_cast<std::uint16_t>(y * 1000);
        q[2] = static_cast<std::uint16_t>(20000 + (x + y) * 300);
    });
    MP_Params p = record("MP_calcPixelKaleidoskop");
    p.p[0][0] = 0.0f;  // N = 3
    p.p[1][0] = 0.5f;  // no twist
    p.p[2][0] = 0.0f;  // zoom 1
    p.p[3][0] = 0.3f;
    MP_WeighedBWResetCalls();
    const Image out = run("MP_calcPixelKaleidoskop", src, p, w, h);
    ASSERT_EQ(MP_WeighedBWCalls().size(), 1u);
    const MP_WeighedBWCall& call = MP_WeighedBWCalls()[0];
    EXPECT_EQ(call.width, w);
    EXPECT_EQ(call.src, call.dst);  // the second pass wrote A: the contrast step runs on A in place
    EXPECT_FLOAT_EQ(call.rows[0][0], 0.3f * 0.99f + 0.01f);
    EXPECT_EQ(call.rows[1][0], 0.0f);
    EXPECT_EQ(call.rows[1][1], 100.0f);
    for (float v : call.rows[2])
        ASSERT_EQ(v, 0.0f);

    // Turned by 2 pi / 3 about the centre the picture is the same, up to sampling.
    const float cx = 32.0f, cy = 32.0f, a = 2.0943951f;
    int checked = 0;
    for (int y = 12; y < 52; ++y)
        for (int x = 12; x < 52; ++x) {
            const float ex = x - cx, ey = y - cy;
            if (ex * ex + ey * ey > 18.0f * 18.0f)
                continue;
            const float rx = cx + ex * std::cos(a) - ey * std::sin(a), ry = cy + ex * std::sin(a) + ey * std::cos(a);
            int R, G, B;
            MP_SampleRGB16BilinearWrapInt(rx, ry, w, h, out.data(), &R, &G, &B);
            const std::uint16_t* o = px(out, w, x, y);
            ASSERT_NEAR(o[0], R, 2600) << x << "," << y;
            ASSERT_NEAR(o[1], G, 2600) << x << "," << y;
            ASSERT_NEAR(o[2], B, 1500) << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 900);
    // Each pixel is at least the source (the maximum of the turned copies), through the weighed
    // black and white point's stretch.
    const float lo = 0.45f * call.rows[0][0], hi = 1.0f - lo;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = std::min(1.0f, std::max(0.0f, (src[i] / 65535.0f - lo) / (hi - lo)));
        ASSERT_GE(out[i] + 1, static_cast<int>(t * 65535.0f)) << i;
    }
}

TEST_F(ArtisticTest, PosterizeKeepsHueAndQuantisesLuminance)
{
    const int w = 4, h = 1;
    const std::uint16_t pixels[4][3] = {{0, 0, 0}, {12000, 12000, 12000}, {30000, 15000, 5000}, {60000, 50000, 30000}};
    const Image src = makeImage(w, h, [&](int x, int, std::uint16_t* q) {
        for (int c = 0; c < 3; ++c)
            q[c] = pixels[x][c];
    });
    for (float slider : {0.0f, 0.48f, 1.0f}) {
        MP_Params p = record("MP_calcPixelPosterize");
        p.p[0][0] = slider;
        const Image out = run("MP_calcPixelPosterize", src, p, w, h);
        EXPECT_EQ(px(out, w, 0, 0)[0] + px(out, w, 0, 0)[1] + px(out, w, 0, 0)[2], 0);
        const std::uint16_t* g = px(out, w, 1, 0);
        EXPECT_TRUE(g[0] == g[1] && g[1] == g[2]) << slider;
        // One factor for all channels: the ratios stay up to truncation.
        const std::uint16_t* c = px(out, w, 3, 0);
        EXPECT_NEAR(static_cast<double>(c[1]) / c[0], 50000.0 / 60000.0, 2e-4) << slider;
        EXPECT_NEAR(static_cast<double>(c[2]) / c[0], 30000.0 / 60000.0, 2e-4) << slider;
        if (slider == 0.0f) {
            // Every luminance below 0.302 is scaled by 0.005.
            for (int x = 1; x < 3; ++x)
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(px(out, w, x, 0)[k], static_cast<std::uint16_t>(pixels[x][k] * 0.005f)) << x;
        }
    }
}

TEST_F(ArtisticTest, PosterizeHoldsTheIndexForHeavyLuminanceWeights)
{
    const int w = 3, h = 2;
    const Image src = flat(w, h, 65535, 65535, 65535);
    MP_Params p = record("MP_calcPixelPosterize");
    p.lumr = p.lumg = p.lumb = 1.0f;
    const Image out = run("MP_calcPixelPosterize", src, p, w, h);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_GT(out[0], 60000);
}

TEST_F(ArtisticTest, WaxPaintFacingTheLightScalesAFlatPicture)
{
    const int w = 16, h = 12;
    MP_Params p = record("MP_calcPixelWaxPaint");
    p.p[2][0] = p.p[2][1] = 0.5f;
    const Image out = run("MP_calcPixelWaxPaint", flat(w, h, 20000, 40000, 50000), p, w, h);
    // Facing the light: cosine 1, the curve's last entry 1 + e / 2 = 1.5005.
    const float k = MP_WorkTable[65535];
    EXPECT_NEAR(k, 1.5005f, 1e-6f);
    EXPECT_EQ(out[0], static_cast<std::uint16_t>(20000.0f * k));
    EXPECT_EQ(out[1], static_cast<std::uint16_t>(40000.0f * k));
    EXPECT_EQ(out[2], 65535);
    EXPECT_EQ(out.back(), 65535);
}

TEST_F(ArtisticTest, PlasticsNeverLowersAChannel)
{
    const int w = 48, h = 32;
    const Image src = textured(w, h, 4);
    for (float e : {0.0f, 0.6f, 1.0f}) {
        MP_Params p = record("MP_calcPixelPlastics");
        p.p[1][0] = e;
        const Image out = run("MP_calcPixelPlastics", src, p, w, h);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_GE(out[i] + 1, src[i]) << i;
        EXPECT_NE(out, src);
    }
}

TEST_F(ArtisticTest, ReliefRadiusPanoramaAndStaleWeights)
{
    const int w = 40, h = 24;
    // Periodic across the side edges, so that a wrapped walk sees no seam.
    const Image src = makeImage(w, h, [w](int x, int y, std::uint16_t* q) {
        const double a = 6.283185307 * x / w;
        q[0] = static_cast<std::uint16_t>(30000 + 20000 * std::sin(a) + y * 300);
        q[1] = static_cast<std::uint16_t>(30000 + 15000 * std::cos(2 * a));
        q[2] = static_cast<std::uint16_t>(20000 + y * 500);
    });
    const int shift = 13;
    const Image shifted = makeImage(w, h, [&](int x, int y, std::uint16_t* q) {
        const std::uint16_t* s = px(src, w, (x + shift) % w, y);
        q[0] = s[0];
        q[1] = s[1];
        q[2] = s[2];
    });
    for (const char* key : {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics"}) {
        MP_Params p = record(key);
        // The radius slider at 0 still walks radius 1: the same picture as a slider giving r = 1.
        p.p[0][0] = 0.0f;
        const Image zero = direct(key, src, p, w, h, 1);
        p.p[0][0] = 0.03f;
        EXPECT_EQ(direct(key, src, p, w, h, 1), zero) << key;
        p.p[0][0] = 0.06f;
        EXPECT_NE(direct(key, src, p, w, h, 3), zero) << key;

        // Panorama: the shading of a turned picture is the turned shading.
        MP_UI_SetPanoramaMode(1);
        p.p[0][0] = 0.1f;
        const Image a = run(key, src, p, w, h), b = run(key, shifted, p, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(px(b, w, x, y)[c], px(a, w, (x + shift) % w, y)[c]) << key << " " << x << "," << y;
        MP_UI_SetPanoramaMode(0);

        // A run at the largest radius before leaves no weights behind.
        p.p[0][0] = 0.1f;
        const Image first = run(key, src, p, w, h);
        MP_Params big = p;
        big.p[0][0] = 1.0f;
        run(key, src, big, w, h);
        EXPECT_EQ(run(key, src, p, w, h), first) << key;
    }
}

} // namespace
