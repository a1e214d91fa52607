// Lens flare and polar light through the dispatcher: shape, rays and placement of the flare,
// the curtain's strokes and variants, and for both the blended path, in place, worker counts,
// allocation failures and hostile parameter rows.

#include "engine/operators/artistic/MP_LightEffects.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <limits>

using namespace painttest;

namespace {

constexpr int W = 64, H = 48;
// Every picture in this file is 64 × 48, so the centre pixel the centred-light checks use is (32,
// 24).
const char* const kFlare = "MP_calcPixelLensFlare";
const char* const kPolar = "MP_calcPixelPolarLight";

class LightFlarePolarTest : public PaintingTest {
protected:
    // FlareSizeWobblesOnlyWhileProcessingVideo turns video processing on. It is switched off here,
    // before the base teardown, so later tests see still-picture behaviour.
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        PaintingTest::TearDown();
    }
    // Catalogue defaults.
    static MP_Params flare()
    {
        // The rows hold these values: p[0..4][0] are the sliders, p[5][0..1] is the light
        // position, p[6][2..4] is the colour, and p[7] is the layer row, with [1] the opacity in
        // percent. Everything else keeps the value it gets from MP_InitParamsFromSettings.
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        const float s[5] = {0.6f, 0.5f, 0.5f, 0.15f, 0.2f};
        for (int i = 0; i < 5; ++i)
            p.p[i][0] = s[i];
        p.p[5][0] = 0.75f, p.p[5][1] = 0.35f;
        p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
        p.p[7][1] = 100.0f;
        return p;
    }
    static MP_Params polar()
    {
        // Row 4 holds the line as x1, y1, x2, y2 fractions of the picture, p[5][2..4] is the
        // colour, and p[6] is the layer row with opacity 100.
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        const float s[4] = {0.5f, 0.25f, 0.7f, 0.3f};
        for (int i = 0; i < 4; ++i)
            p.p[i][0] = s[i];
        p.p[4][0] = 0.1f, p.p[4][1] = 0.15f, p.p[4][2] = 0.9f, p.p[4][3] = 0.35f;
        p.p[5][2] = 0.55f, p.p[5][3] = 0.98f, p.p[5][4] = 0.69f;
        p.p[6][1] = 100.0f;
        return p;
    }
    static Image call(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr,
                      bool inPlace = false)
    {
        // The destination starts filled with 0x5a5a so that a run which never writes it can be
        // recognised. In place, source and destination are one buffer, so the source-unchanged
        // check is skipped.
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p, -1,
                                            0.0f, 1.0f);
        if (rc)
            *rc = r;
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
    static void expectNear(const Image& a, const Image& b, int tolerance)
    {
        // ASSERT_NEAR stops at the first element outside the tolerance and reports its index.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_NEAR(a[i], b[i], tolerance) << i;
    }
};

TEST_F(LightFlarePolarTest, FlareShapeRaysAndCount)
{
    const Image black = flat(W, H, 0, 0, 0);
    // Form 0, 0.5 and 1: exponents 0.4, exactly 2 and 3.6; Strahlen 0, 0.15 and 1: 3, 10 and 50 rays.
    const float cases[][4] = {{0.0f, 0.4f, 0.0f, 3.0f}, {0.5f, 2.0f, 0.15f, 10.0f}, {1.0f, 3.6f, 1.0f, 50.0f}};
    for (const auto& c : cases) {
        MP_Params p = flare();
        p.p[2][0] = c[0];
        p.p[3][0] = c[2];
        call(kFlare, black, p, W, H);
        // At Form 0.5 the exponent must come out as exactly 2, not just within 1e-5, so it is also
        // checked with EXPECT_EQ.
        if (c[1] == 2.0f) {
            // g_LightJob is global state left behind by the last run, so it is read straight after
            // each call.
            EXPECT_EQ(MP_Light::g_LightJob.flare_exponent, 2.0f);
        }
        EXPECT_NEAR(MP_Light::g_LightJob.flare_exponent, c[1], 1e-5f);
        EXPECT_EQ(MP_Light::g_LightJob.flare_rays, c[3]);
    }

    // Light at the centre, Form 0.5, Stärke 0: every element sits on the centre and is round, so
    // pixels at one distance match; the centre pixel itself gets nothing.
    MP_Params p = flare();
    p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
    p.p[4][0] = 0.0f;
    const Image round = call(kFlare, black, p, W, H);
    EXPECT_EQ(px(round, W, 32, 24)[0], 0);
    // Every point is exactly 5 pixels from (32, 24): for example (35, 28) has dx 3 and dy 4, and
    // (28, 27) has dx −4 and dy 3.
    const int at5[][2] = {{37, 24}, {27, 24}, {32, 29}, {32, 19}, {35, 28}, {29, 20}, {28, 27}};
    for (const auto& q : at5)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(px(round, W, q[0], q[1])[c], px(round, W, 37, 24)[c], 1) << q[0] << "," << q[1];
    // The ring must actually be lit, so the matches above cannot pass just because every pixel is
    // 0.
    EXPECT_GT(px(round, W, 37, 24)[0], 0);
    // Rays break that symmetry; so does a light source off the centre (the elements spread out).
    p.p[4][0] = 1.0f;
    const Image rays = call(kFlare, black, p, W, H);
    // Both pixels are 5 away from the centre, one on the axis and one on the diagonal, so only the
    // rays can make them differ.
    EXPECT_NE(px(rays, W, 37, 24)[0], px(rays, W, 35, 28)[0]);
    p = flare();
    p.p[4][0] = 0.0f;
    // Under the default position 0.75, 0.35, the points (40, 30) and (24, 18) mirror each other
    // through the centre at distance 10. With the elements spread out, they no longer match.
    const Image spread = call(kFlare, black, p, W, H);
    EXPECT_NE(px(spread, W, 40, 30)[0], px(spread, W, 24, 18)[0]);

    // Intensität 0: the source through the float conversion.
    const Image src = textured(W, H, 3);
    p = flare();
    p.p[0][0] = 0.0f;
    // Intensität 0 only goes through the float round trip, so each value may differ from the
    // source by 1.
    expectNear(call(kFlare, src, p, W, H), src, 1);
}

TEST_F(LightFlarePolarTest, FlareSizeWobblesOnlyWhileProcessingVideo)
{
    const Image src = textured(W, H, 4);
    // Without video processing the frame index must not matter. Frames 0 and 40 give the same
    // picture, and the size stays exactly at the Größe slider, 0.5.
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameIndex(0);
    const Image still0 = call(kFlare, src, flare(), W, H);
    MP_UI_SetVideoFrameIndex(40);
    EXPECT_EQ(call(kFlare, src, flare(), W, H), still0);
    EXPECT_EQ(MP_Light::g_LightJob.size, 0.5f);
    // With processing on, the size moves away from 0.5 but stays within 1 %, between 0.495 and
    // 0.505.
    MP_UI_SetVideoProcessing(1);
    const Image moving = call(kFlare, src, flare(), W, H);
    EXPECT_NE(moving, still0);
    EXPECT_NE(MP_Light::g_LightJob.size, 0.5f);
    EXPECT_NEAR(MP_Light::g_LightJob.size, 0.5f, 0.5f * 0.01f);
}

TEST_F(LightFlarePolarTest, PolarCurtainStrokesAndVariants)
{
    const Image black = flat(W, H, 0, 0, 0);
    // Fluktuation 0: a straight curtain along a level line at row 24, strokes
    // trunc(0.7 x 48 x 0.5 x (1 - 0.8 x 24 / 48)) = 10 rows high from row 24 - 5.
    MP_Params p = polar();
    // p[1][0] 0.5 and p[2][0] 0 give a straight curtain, equal y ends put it on row 24 (0.5 × 48),
    // and a white colour lights the green channel checked below.
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    p.p[4][1] = p.p[4][3] = 0.5f;
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    const Image straight = call(kPolar, black, p, W, H);
    for (int x : {20, 32, 44}) {
        for (int y = 0; y < H; ++y) {
            const bool lit = px(straight, W, x, y)[1] > 0;
            // Worked through: 0.7 × 48 = 33.6, × 0.5 = 16.8, × (1 − 0.4) = 10.08, truncated to 10
            // rows. They start at row 19, so rows 19 to 28 inclusive are lit.
            EXPECT_EQ(lit, y >= 19 && y <= 28) << x << "," << y;
        }
    }
    // Columns outside the line stay dark; the strokes fade towards the ends.
    EXPECT_EQ(px(straight, W, 2, 24)[1], 0);
    EXPECT_EQ(px(straight, W, 61, 24)[1], 0);
    // Column 32, near the middle of the line, is brighter on row 26 than column 12, near its end.
    EXPECT_GT(px(straight, W, 32, 26)[1], px(straight, W, 12, 26)[1]);

    // Variants: equal settings give equal curtains, 0.30 and 0.31 different ones.
    const Image v30 = call(kPolar, black, polar(), W, H);
    EXPECT_NE(v30, black);
    EXPECT_EQ(call(kPolar, black, polar(), W, H), v30);
    p = polar();
    p.p[3][0] = 0.31f;
    EXPECT_NE(call(kPolar, black, p, W, H), v30);

    // Intensität 0 leaves the picture exactly.
    const Image src = textured(W, H, 6);
    p = polar();
    p.p[0][0] = 0.0f;
    EXPECT_EQ(call(kPolar, src, p, W, H), src);
    // Light only adds.
    const Image lit = call(kPolar, src, polar(), W, H);
    // Every 16-bit value must be at least its source value.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(lit[i], src[i]) << i;
}

TEST_F(LightFlarePolarTest, BlendedPathInPlaceWorkersAndAllocationFailure)
{
    // The record holds the dispatcher key, a factory for its defaults, and the index of its layer
    // row. Column 0 of that row is the blend mode and column 1 the opacity; the area row follows
    // it.
    struct Key {
        const char* key;
        MP_Params (*record)();
        int layerRow;
    };
    const Key keys[] = {{kFlare, &LightFlarePolarTest::flare, 7}, {kPolar, &LightFlarePolarTest::polar, 6}};
    const Image src = textured(W, H, 5);
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        const Image plain = call(k.key, src, k.record(), W, H);
        EXPECT_NE(plain, src);
        MP_Params most = k.record();
        // At 99 % opacity each value should be 0.99 × plain + 0.01 × source, give or take 2. For
        // example, plain 40000 and source 20000 give 39800.
        most.p[k.layerRow][1] = 99.0f;
        const Image m = call(k.key, src, most, W, H);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(m[i], 0.99f * plain[i] + 0.01f * src[i], 2.0f) << i;
        MP_Params mode = k.record();
        // 5.0 selects a blend mode other than the default, so the result must differ from plain.
        mode.p[k.layerRow][0] = 5.0f;
        MP_Params area = k.record();
        putArea(area, k.layerRow + 1);
        area.geometry_needed = 1;
        // Each variant must give the same picture in place as out of place, and with 1 or 7
        // workers. After each variant, 4 workers are set again.
        for (const MP_Params& q : {k.record(), most, mode, area}) {
            const Image a = call(k.key, src, q, W, H);
            EXPECT_EQ(call(k.key, src, q, W, H, nullptr, true), a);
            for (int workers : {1, 7}) {
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                EXPECT_EQ(call(k.key, src, q, W, H), a) << workers << " workers";
            }
            MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        }
        EXPECT_NE(call(k.key, src, mode, W, H), plain);
        EXPECT_NE(call(k.key, src, area, W, H), plain);

        // With the buffer cleared, allocation 1 is made to fail. Passing 0 switches the failure
        // off again before the expectations run, so a failed check cannot leave it active.
        MP_ClearBuffer();
        MP_FailAllocationAt(1);
        int rc = 0;
        const Image failed = call(k.key, src, k.record(), W, H, &rc);
        MP_FailAllocationAt(0);
        EXPECT_EQ(rc, -1);
        // A failed run returns −1 and leaves the whole destination at its 0x5a5a fill.
        EXPECT_EQ(failed, Image(src.size(), 0x5a5a));
    }
}

TEST_F(LightFlarePolarTest, TinyPicturesAndHostileRowsFinish)
{
    // These are huge positive and negative values, NaN and infinity. Every run must still return
    // 0.
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    // The sizes are width × height, down to a single pixel, a single column and a single row.
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const char* key : {kFlare, kPolar}) {
        const int layerRow = key == kFlare ? 7 : 6;
        for (const auto& s : sizes) {
            const Image src = textured(s[0], s[1], 5);
            for (float v : wild) {
                MP_Params p = key == kFlare ? flare() : polar();
                // First every row before the layer row is filled with the wild value, in all 12
                // columns. Then the layer's mode and opacity get it too.
                for (int r = 0; r < layerRow; ++r)
                    for (int c = 0; c < 12; ++c)
                        p.p[r][c] = v;
                int rc = 1;
                call(key, src, p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0) << key;
                p.p[layerRow][0] = v;
                p.p[layerRow][1] = v;
                call(key, src, p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0) << key;
            }
        }
    }
}

} // namespace
