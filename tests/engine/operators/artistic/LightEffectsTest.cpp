// Rain, snow, time of day, season, lightning, starry sky and moon through the executor and the
// dispatcher: seeded patterns, in place against out of place, worker counts, the textures they
// read, allocation failures and hostile parameter rows.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Progress.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/artistic/MP_LightEffects.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace painttest;

namespace {

// Pairs a driver key with the parameter row whose column 1 holds its opacity; rows below it hold
// the effect's own settings, which the hostile-row test floods.
struct LightKey {
    const char* key;
    int layerRow;
};

// The order of this table has no effect: each test loops over every entry and branches on the key
// string where effects differ.
const LightKey kKeys[] = {
    {"MP_calcPixelRain", 4},  {"MP_calcPixelSnow", 3},  {"MP_calcPixelDaytime", 2}, {"MP_calcPixelYeartime", 1},
    {"MP_calcPixelFlash", 8}, {"MP_calcPixelStars", 5}, {"MP_calcPixelMoon", 6},
};

constexpr int W = 64, H = 48;

// A 16-bit picture through the conversion to floats and back, as a blend of a picture with itself gives.
Image roundTrip(const Image& im)
{
    // Multiplying by 65537 / 2^32 maps 65535 to just under 1.0 (about 0.99999998), so MP_StoreU16
    // sees the same float a blend would feed it. The output then equals the input or is off by
    // rounding, never more.
    Image out(im.size());
    for (std::size_t i = 0; i < im.size(); ++i)
        out[i] = MP_StoreU16(static_cast<float>(im[i]) * (65537.0f / 4294967296.0f));
    return out;
}

// Largest per-channel absolute difference; it walks a's length, so b must be at least as long as
// a.
int maxDiff(const Image& a, const Image& b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return m;
}

class LightEffectsTest : public PaintingTest {
protected:
    // Both textures are in place before any test runs. The snow tests show that 576x640 with 6 in
    // the fourth argument is the shape the snow driver accepts, and that 575 wide or 3 there makes
    // it draw nothing.
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Snow atlas: bright flakes and full masks; moon: a grey disc picture.
        MP_TestSetTexture(32, 576, 640, 6, [](int x, int y, int) { return ((x + y) % 7) * 9000 + 8000; });
        MP_TestSetTexture(1, 40, 40, 3, [](int x, int y, int c) { return 120 + (x * 3 + y * 2 + c * 11) % 120; });
    }
    // Empties both slots and resets the video frame index, so textures and twinkle time set by one
    // test do not reach the next.
    void TearDown() override
    {
        MP_TestSetTexture(32, 0, 0, 6, [](int, int, int) { return 0; });
        MP_TestSetTexture(1, 0, 0, 3, [](int, int, int) { return 0; });
        MP_UI_SetVideoFrameIndex(0);
        PaintingTest::TearDown();
    }

    // Builds a complete, working parameter set for one key at full opacity. psf goes to
    // MP_InitParamsFromSettings as the preview scale; the snow test shows 0.25 quarters the flake
    // count. Any key not listed falls to the last branch, which is the moon.
    static MP_Params light(const std::string& k, float psf = 1.0f)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        // Writes column 0 of rows 0, 1, 2 ... in order, so sliders({a, b}) sets p.p[0][0] = a and
        // p.p[1][0] = b.
        auto sliders = [&](std::initializer_list<float> v) {
            int i = 0;
            for (float f : v)
                p.p[i++][0] = f;
        };
        if (k == "MP_calcPixelRain") {
            sliders({0.495f, 0.40f, 0.39f, 0.50f});
            p.p[4][1] = 100.0f;
        } else if (k == "MP_calcPixelSnow") {
            sliders({0.495f, 0.495f, 0.75f});
            p.p[3][1] = 100.0f;
        } else if (k == "MP_calcPixelDaytime") {
            sliders({0.65f});
            curveOne(p, 1);
            p.p[2][1] = 100.0f;
        } else if (k == "MP_calcPixelYeartime") {
            sliders({0.5f});
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelFlash") {
            sliders({0.25f, 0.75f, 0.20f, 0.5f, 0.5f, 0.0f});
            // Row 6 holds the lightning line as two points, (0.5, 0.1) to (0.5, 0.8): a vertical
            // stroke at the centre column. The flash test copies columns 0-1 over 2-3 to make a
            // zero-length line.
            const float line[4] = {0.5f, 0.1f, 0.5f, 0.8f};
            std::memcpy(p.p[6], line, sizeof line);
            p.p[7][2] = 0.31f, p.p[7][3] = 0.31f, p.p[7][4] = 0.35f;
            p.p[8][1] = 100.0f;
        } else if (k == "MP_calcPixelStars") {
            sliders({0.15f, 0.35f, 0.50f});
            // Row 3 column 1 is the horizon; the star tests set it to 1 for an all-sky picture and
            // 0 to get a plain copy.
            p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
            p.p[4][2] = 0.2f, p.p[4][3] = 0.3f, p.p[4][4] = 0.5f;
            p.p[5][1] = 100.0f;
        } else {
            sliders({0.20f, 0.50f, 0.80f, 0.25f, 0.20f});
            // Row 5 places the moon: column 0 is horizontal (0 puts it at the left edge, 0.5 in
            // the middle), column 1 the second coordinate.
            p.p[5][0] = 0.5f, p.p[5][1] = 0.2f;
            p.p[6][1] = 100.0f;
        }
        return p;
    }
    // The driver alone, out of place into a 0x5a5a destination, or in place.
    static Image call(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr,
                      bool inPlace = false)
    {
        // The destination is pre-filled with 0x5a5a, so an early failure that writes nothing shows
        // as an exact match with that fill.
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p, -1,
                                            0.0f, 1.0f);
        if (rc)
            *rc = r;
        // In place there is no separate source left to check, so the overwritten buffer is
        // returned as is.
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
};

TEST_F(LightEffectsTest, EveryKeyIsSeededAndEqualInPlaceOutOfPlaceAndOverWorkerCounts)
{
    // Each key runs twice through the dispatcher and once in place, then at 1 and 7 workers. Every
    // result must match byte for byte, so any unseeded randomness or any split into bands that
    // changes the pattern fails here.
    const Image src = textured(W, H, 7);
    for (const LightKey& k : kKeys) {
        // 60 % opacity sends the result through the blend with the source as well as the direct
        // write at 100 %.
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(std::string(k.key) + " opacity " + std::to_string(opacity));
            MP_Params p = light(k.key, 0.25f);  // a preview: a sixteenth of snow's work
            p.p[k.layerRow][1] = opacity;
            int rc = 1;
            const Image a = run(k.key, src, p, W, H, &rc);
            EXPECT_EQ(rc, 0);
            EXPECT_NE(a, src);
            EXPECT_EQ(run(k.key, src, p, W, H), a);
            EXPECT_EQ(call(k.key, src, p, W, H, &rc, true), a);
            for (int workers : {1, 7}) {
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                EXPECT_EQ(call(k.key, src, p, W, H), a) << workers << " workers";
            }
            // Sets the count back to 4 workers so the next key and later tests run with that
            // setting.
            MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        }
    }
}

TEST_F(LightEffectsTest, AllocationFailuresLeaveTheDestinationOrDrawNothing)
{
    // Forces the nth allocation (1 to 4) to fail for each key. A -1 result must leave the 0x5a5a
    // fill untouched. Rain may fall back to either the normal picture or a copy, and every other
    // key that still reports success must draw its normal result.
    const Image src = textured(W, H, 3);
    for (const LightKey& k : kKeys) {
        const MP_Params p = light(k.key, 0.25f);
        const Image normal = call(k.key, src, p, W, H);
        bool failed = false;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::string(k.key) + " failing allocation " + std::to_string(n));
            // Each attempt starts from a cleared buffer, and the failure is switched off right
            // after the call, so the next normal run is unaffected.
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = call(k.key, src, p, W, H, &rc);
            MP_FailAllocationAt(0);
            if (rc == -1) {
                failed = true;
                EXPECT_EQ(out, Image(src.size(), 0x5a5a));
            } else if (std::string(k.key) == "MP_calcPixelRain") {
                EXPECT_TRUE(out == normal || out == src);
            } else if (std::string(k.key) != "MP_calcPixelYeartime" && std::string(k.key) != "MP_calcPixelFlash") {
                // (Season ignores its chained steps' results; lightning its blur's.)
                EXPECT_EQ(out, normal);
            }
        }
        const std::string key = k.key;
        // Rain and daytime must never report -1 within the first four allocations; every other key
        // must fail at least once.
        EXPECT_EQ(failed, key != "MP_calcPixelRain" && key != "MP_calcPixelDaytime") << key;
    }
}

TEST_F(LightEffectsTest, TinyPicturesAndHostileRowsFinish)
{
    // Huge values of both signs, NaN and infinity go into every column of every settings row. The
    // opacity row is flooded in a second call. Each call must still return 0 on pictures as small
    // as 1x1.
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {16, 16}};
    for (const LightKey& k : kKeys) {
        for (const auto& s : sizes) {
            const Image src = textured(s[0], s[1], 5);
            for (float v : wild) {
                SCOPED_TRACE(std::string(k.key) + " " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " " +
                             std::to_string(v));
                // The wild values run at 0.05 preview scale.
                MP_Params p = light(k.key, 0.05f);  // (a small preview keeps snow's 400,000 flakes quick)
                for (int r = 0; r < k.layerRow; ++r)
                    for (int c = 0; c < 12; ++c)
                        p.p[r][c] = v;
                int rc = 1;
                call(k.key, src, p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0);
                // Opacity row columns 0 and 1 get the wild value only after the settings-only
                // call, so each failure points to one kind of row.
                p.p[k.layerRow][0] = v;
                p.p[k.layerRow][1] = v;
                call(k.key, src, p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0);
            }
        }
    }
}

// ---- Rain and snow

TEST_F(LightEffectsTest, RainClearDropsAndSlope)
{
    const Image src = textured(W, H, 11);
    MP_Params p = light("MP_calcPixelRain");
    // Zero-weight drops at 100 % opacity must give back the source bit for bit. At 50 % the blend
    // still runs, which changes values only by the float round trip.
    p.p[3][0] = 1.0f;  // Transparenz 100 %: every drop weight 0
    EXPECT_EQ(call("MP_calcPixelRain", src, p, W, H), src);
    p.p[4][1] = 50.0f;
    EXPECT_EQ(call("MP_calcPixelRain", src, p, W, H), roundTrip(src));
    call("MP_calcPixelRain", src, light("MP_calcPixelRain"), W, H);
    // Default rain parameters store a slope of -0.22 in the shared job block, which lives on after
    // the call.
    EXPECT_NEAR(MP_Light::g_LightJob.light_slope, -0.22f, 1e-6f);
}

TEST_F(LightEffectsTest, RainStreakWrapsAtTheBottomAndTheLeftEdge)
{
    // Drop 3 of four on an 8-row picture starts at row 6 and is 5 rows long, near the left edge
    // and leaning left: it continues at the top rows and at the right edge.
    const int w = 20, h = 8;
    // Only channel 0 of each pixel is checked below; every channel starts at 1000, so any change
    // marks a streak pixel.
    Image img(3 * w * h, 1000);
    // Drop 3 starts at row 6 and is 5 rows long. On 8 rows that covers 6, 7, 0, 1 and 2, so row 4
    // must stay clean while rows 0 and 7 change. The column check also needs the three class-99
    // drops to leave no mark.
    float xs[4] = {5, 5, 5, 0.3f}, ws[4] = {0.3f, 0.3f, 0.3f, 0.35f}, ls[4] = {5, 5, 5, 5};
    std::int32_t cs[4] = {99, 99, 99, -1};
    MP_Operators::MP_JobBlock& j = MP_Light::g_LightJob;
    j = MP_Operators::MP_JobBlock{};
    j.width = w;
    j.height = h;
    j.light_count = 4;
    j.light_slope = -0.5f;
    j.rain_x = xs;
    j.rain_weight = ws;
    j.rain_length = ls;
    j.rain_class = cs;
    j.dst = img.data();
    // Runs the streak task directly on the hand-built job, outside the dispatcher.
    TaskFuncParams tp{};
    tp.job = &j;
    tp.band = -1;
    MP_TaskRainStreaks(tp);
    std::vector<int> rows, cols;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (img[3 * (y * w + x)] != 1000) {
                rows.push_back(y);
                cols.push_back(x);
            }
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(std::find(rows.begin(), rows.end(), 0), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), 7), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), 4), rows.end());
    EXPECT_NE(std::find(cols.begin(), cols.end(), w - 1), cols.end());
    // Every touched column lies within two of either edge: the lean carries the left-edge streak
    // across to columns w-2 and w-1.
    for (int c : cols)
        EXPECT_TRUE(c <= 1 || c >= w - 2) << c;
}

TEST_F(LightEffectsTest, SnowIntensitySlotsAndPreviewScale)
{
    // Near-white channels show that flakes add with saturation: no channel may drop below its
    // source or wrap past 65535. Not every channel may end at 65535.
    Image bright = flat(W, H, 64000, 30000, 65535);
    MP_Params p = light("MP_calcPixelSnow", 0.05f);
    p.p[0][0] = 0.0f;
    const Image snowed = call("MP_calcPixelSnow", bright, p, W, H);
    EXPECT_NE(snowed, bright);
    for (std::size_t i = 0; i < bright.size(); ++i)
        ASSERT_GE(snowed[i], bright[i]) << "a flake wrapped a channel past 65535";
    EXPECT_NE(std::count(snowed.begin(), snowed.end(), 65535), static_cast<long>(snowed.size()));
    // Row 2 at 0 makes the flakes draw nothing.
    p.p[2][0] = 0.0f;
    EXPECT_EQ(call("MP_calcPixelSnow", bright, p, W, H), bright);

    // An empty or wrongly sized atlas draws nothing.
    const Image src = textured(W, H, 2);
    p = light("MP_calcPixelSnow");
    // An empty atlas, one a column too narrow, and one with 3 instead of 6 must each give the
    // source back unchanged, not an error fill.
    MP_TestSetTexture(32, 0, 0, 6, [](int, int, int) { return 0; });
    EXPECT_EQ(call("MP_calcPixelSnow", src, p, W, H), src);
    MP_TestSetTexture(32, 575, 640, 6, [](int, int, int) { return 60000; });
    EXPECT_EQ(call("MP_calcPixelSnow", src, p, W, H), src);
    MP_TestSetTexture(32, 576, 640, 3, [](int, int, int) { return 200; });
    EXPECT_EQ(call("MP_calcPixelSnow", src, p, W, H), src);

    MP_TestSetTexture(32, 576, 640, 6, [](int x, int y, int) { return ((x + y) % 7) * 9000 + 8000; });
    call("MP_calcPixelSnow", src, light("MP_calcPixelSnow", 1.0f), W, H);
    const int full = MP_Light::g_LightJob.light_count;
    call("MP_calcPixelSnow", src, light("MP_calcPixelSnow", 0.25f), W, H);
    // Flake count is (0.01 + 0.99 * slider) * 40000, so 0.495 gives about 20002. The 0.25 preview
    // must give a quarter of that, about 5000, within 1.
    EXPECT_EQ(full, static_cast<int>((0.01f + 0.99f * 0.495f) * 40000.0f));
    EXPECT_NEAR(MP_Light::g_LightJob.light_count, full / 4, 1);
}

// ---- Time of day and season

TEST_F(LightEffectsTest, DaytimeMaskCurveTablesAndFloatPath)
{
    const Image src = textured(W, H, 9);
    MP_Params p = light("MP_calcPixelDaytime");
    // With the curve mask at 0 only the exponent stage shows. The exponent is e = (mean - 0.5) *
    // 1.7 + 1; a mean luminance of 0.6 gives e = 1.17, darkening mid-tones.
    curveOne(p, 1, 0.0f);  // mask 0: only the pre-curve T stays
    const Image pre = call("MP_calcPixelDaytime", src, p, W, H);
    const float m = MP_GetAverageLuminanceFast(static_cast<float>(W), static_cast<float>(H), src.data());
    const float e = (m - 0.5f) * 1.7f + 1.0f;
    Image expect(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const int T = static_cast<int>(powf(static_cast<float>(src[i]) / 65535.0f, e) * 65535.0f);
        // The integer path scales by 32767/32768 via a shift, so T = 32768 comes out as 32767; the
        // tolerance of 1 covers that.
        expect[i] = static_cast<std::uint16_t>((32767 * T) >> 15);
    }
    EXPECT_LE(maxDiff(pre, expect), 1);

    // Mean luminance 0.5 makes T the identity.
    Image grey;
    // Searches for a flat grey whose fast mean luminance is exactly 0.5, making e = 1. The result
    // must then stay within 2 of the input.
    for (int v = 32000; v < 34000 && grey.empty(); ++v) {
        const Image g = flat(W, H, v, v, v);
        if (MP_GetAverageLuminanceFast(static_cast<float>(W), static_cast<float>(H), g.data()) == 0.5f)
            grey = g;
    }
    ASSERT_FALSE(grey.empty());
    EXPECT_LE(maxDiff(call("MP_calcPixelDaytime", grey, p, W, H), grey), 2);

    // Fraction 1 reads the 23 h and 24 h entries: night exponent (1.995)^2.
    p = light("MP_calcPixelDaytime");
    p.p[0][0] = 1.0f;
    call("MP_calcPixelDaytime", src, p, W, H);
    // A fraction of 1 reads the last two hourly entries, and the stored gamma is 1.995 squared,
    // about 3.980.
    EXPECT_NEAR(MP_Light::g_LightJob.light_gamma, 1.995f * 1.995f, 1e-4f);

    // Opacity 99 % runs the float path: 99 % of the integer result.
    p = light("MP_calcPixelDaytime");
    const Image full = call("MP_calcPixelDaytime", src, p, W, H);
    p.p[2][1] = 99.0f;
    const Image most = call("MP_calcPixelDaytime", src, p, W, H);
    Image mix(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        mix[i] = static_cast<std::uint16_t>(0.99f * full[i] + 0.01f * src[i]);
    // At 99 % the float path must match 0.99 of the 100 % result plus 0.01 of the source, within
    // 2.
    EXPECT_LE(maxDiff(most, mix), 2);
}

TEST_F(LightEffectsTest, YeartimeChainsThePaletteTemperatureAndLightShadow)
{
    const Image src = textured(W, H, 4);
    MP_Params p = light("MP_calcPixelYeartime");
    p.p[0][0] = 0.0f;
    const Image winter = call("MP_calcPixelYeartime", src, p, W, H);
    p.p[0][0] = 1.0f;
    // Season 0 and season 1 must come out within 32 of each other.
    EXPECT_LE(maxDiff(call("MP_calcPixelYeartime", src, p, W, H), winter), 32);

    // Default 0.5: 1.9998 between spring and summer.
    const float r = 0.5f * 4.0f * 0.9999f - 1.0f;
    auto at = [&](float spring, float summer) { return r * summer + (1.0f - r) * spring; };
    MP_Params q;
    MP_InitParamsFromSettings(&q, 1.0f);
    const float pal[8][2] = {{0.5f, 0.5f}, {0.55f, 0.57f}, {0.80f, 0.62f}, {0.85f, 0.58f},
                             {0.55f, 0.50f}, {0.50f, 0.50f}, {0.50f, 0.50f}, {0.50f, 0.50f}};
    for (int k = 0; k < 8; ++k)
        q.p[k][0] = at(pal[k][0], pal[k][1]);
    EXPECT_NEAR(q.p[1][0], 0.57f, 0.001f);
    EXPECT_NEAR(q.p[2][0], 0.62f, 0.001f);
    q.p[8][1] = 100.0f;
    Image mid(src.size());
    // Rebuilds the season chain by hand: the palette out of place, then temperature and
    // light/shadow in place on its output. The driver must match this chain bit for bit.
    // const_cast is needed only because the palette call takes a non-const source.
    MP_calcPixelColorPalette(W, H, const_cast<std::uint16_t*>(src.data()), mid.data(), 6, 6, &q);
    MP_Params t;
    MP_InitParamsFromSettings(&t, 1.0f);
    t.p[0][0] = at(0.40f, 0.50f);
    curveOne(t, 1);
    t.p[2][1] = 100.0f;
    MP_calcPixelColorTemperature(W, H, mid.data(), mid.data(), 6, 6, &t);
    MP_Params l;
    MP_InitParamsFromSettings(&l, 1.0f);
    l.p[0][0] = 1.0f;
    l.p[2][0] = at(0.45f, 0.50f);
    l.p[3][0] = 0.5f;
    l.p[4][1] = 100.0f;
    MP_calcPixelLightShadow(W, H, mid.data(), mid.data(), 6, 6, &l);
    EXPECT_EQ(call("MP_calcPixelYeartime", src, light("MP_calcPixelYeartime"), W, H), mid);
}

// ---- Lightning

TEST_F(LightEffectsTest, FlashEnergyBranchesVariationAndLine)
{
    const Image src = textured(W, H, 6);
    MP_Params p = light("MP_calcPixelFlash");
    // With zero energy only the additive passes run, so the result stays within 2 of the source.
    p.p[1][0] = 0.0f;  // no energy: the add passes alone
    const Image noEnergy = call("MP_calcPixelFlash", src, p, W, H);
    EXPECT_LE(maxDiff(noEnergy, src), 2);
    p = light("MP_calcPixelFlash");
    std::memcpy(p.p[6] + 2, p.p[6], 2 * sizeof(float));  // a line of length 0
    EXPECT_EQ(call("MP_calcPixelFlash", src, p, W, H), noEnergy);

    // No branching, no jitter, no aura: light only along the vertical line at the centre column.
    p = light("MP_calcPixelFlash");
    p.p[2][0] = 0.0f;
    p.p[3][0] = 0.0f;
    p.p[4][0] = 0.0f;
    const Image straight = call("MP_calcPixelFlash", src, p, W, H);
    // Reach = int(15 * 0.25 + 1) + 1 = 5. Every pixel more than 5 columns from the centre column
    // must equal the no-energy picture exactly, since the straight bolt spreads no farther.
    const int reach = static_cast<int>(15.0f * 0.25f + 1.0f) + 1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (std::abs(x - W / 2) > reach)
                ASSERT_LE(maxDiff(Image(px(straight, W, x, y), px(straight, W, x, y) + 3),
                                  Image(px(noEnergy, W, x, y), px(noEnergy, W, x, y) + 3)),
                          0)
                    << x << "," << y;
    EXPECT_NE(straight, noEnergy);

    p = light("MP_calcPixelFlash");
    const Image v0 = call("MP_calcPixelFlash", src, p, W, H);
    // Even a variation of 0.001 must change the bolt.
    p.p[5][0] = 0.001f;
    EXPECT_NE(call("MP_calcPixelFlash", src, p, W, H), v0);
}

TEST_F(LightEffectsTest, FlashTimingLinesOnlyWhenVerbose)
{
    const Image src = textured(W, H, 6);
    // Timing lines go to stdout only when verbose is on. Each must end in a newline with no
    // carriage returns, so captured output stays line-based.
    testing::internal::CaptureStdout();
    call("MP_calcPixelFlash", src, light("MP_calcPixelFlash"), W, H);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    call("MP_calcPixelFlash", src, light("MP_calcPixelFlash"), W, H);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_NE(out.find(" ms Clear Buffer\n"), std::string::npos);
    EXPECT_NE(out.find(" ms Add Aura to Image\n"), std::string::npos);
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

// ---- Starry sky

TEST_F(LightEffectsTest, StarsSkyMixHorizonAndTwinkle)
{
    // Dark sky-coloured picture: with no stars the sky above the horizon is darkened.
    const Image sky = flat(W, H, 6000, 9000, 15000);
    MP_Params p = light("MP_calcPixelStars");
    p.p[0][0] = 0.0f;
    const Image dark = call("MP_calcPixelStars", sky, p, W, H);
    EXPECT_LT(px(dark, W, 5, 0)[2], 15000 / 2);
    // Horizon 0.5: the lower half of the picture must come through byte for byte while the top is
    // darkened.
    EXPECT_EQ(Image(dark.begin() + 3 * W * (H / 2), dark.end()), Image(sky.begin() + 3 * W * (H / 2), sky.end()));

    // Counts non-zero samples in the star layer the driver keeps in the shared job block, with the
    // horizon at 1 so the whole picture is sky.
    auto starPixels = [&](float density) {
        MP_Params q = light("MP_calcPixelStars");
        q.p[0][0] = density;
        q.p[1][0] = 1.0f;
        q.p[3][1] = 1.0f;
        call("MP_calcPixelStars", sky, q, W, H);
        int n = 0;
        for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(W) * H; ++i)
            n += MP_Light::g_LightJob.light_layer[i] != 0;
        return n;
    };
    EXPECT_EQ(starPixels(0.0f), 0);
    EXPECT_GT(starPixels(0.005f), 0);

    p = light("MP_calcPixelStars");
    p.p[3][1] = 0.0f;  // horizon at the top: a copy
    const Image src = textured(W, H, 8);
    EXPECT_EQ(call("MP_calcPixelStars", src, p, W, H), src);

    // A new video time changes the twinkle.
    p = light("MP_calcPixelStars");
    p.p[0][0] = 0.5f;
    const Image t0 = call("MP_calcPixelStars", sky, p, W, H);
    // Frame 40 at 25 frames per second gives a later video time, and the twinkle must change with
    // it.
    MP_UI_SetVideoFrameRate(25.0f);
    MP_UI_SetVideoFrameIndex(40);
    EXPECT_NE(call("MP_calcPixelStars", sky, p, W, H), t0);
}

TEST_F(LightEffectsTest, StarsWrapAroundBothEdges)
{
    // One star on a picture smaller than the star, against the same star stamped on an open
    // plane and folded onto the picture by taking coordinates modulo its size.
    const int w = 10, h = 8;
    MP_Params p = light("MP_calcPixelStars");
    p.p[0][0] = 0.005f;
    p.p[1][0] = 1.0f;
    p.p[3][1] = 1.0f;
    call("MP_calcPixelStars", flat(w, h, 0, 0, 0), p, w, h);
    const std::uint16_t* pic = MP_Light::g_LightJob.light_layer;

    // Replays the driver's random draws in its order: one seed for the twinkle phase, then
    // position, sub-pixel offset, one discarded draw, radius and colour.
    auto unit = [] { return static_cast<float>(MP_Random() & 0x7fff) / 32767.0f; };
    MP_SetRandomSeed(0x56781234);
    const float phase = unit() * 3.14159265f * 2.0f;
    MP_SetRandomSeed(0x12345678);
    const float r1 = unit(), r2 = unit(), r3 = unit(), r4 = unit();
    MP_Random();
    const int r6 = MP_Random() & 0x3fff, r7 = MP_Random() & 0x3fff;
    // The twinkle factor runs from 0.5 to 1, so R is at most about 40. The assert needs R > 6, a
    // star wider than the 10-pixel picture, so it must wrap on both axes.
    const float R = static_cast<float>(r6) / 16384.0f * ((sinf(phase) + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
    ASSERT_GT(R, 6.0f);
    // D rises from 0 to 1 and back as c goes 0 to 2: 0 keeps the blue-leaning or red-leaning base
    // colour, 1 gives white. Scaling by 131070, twice 65535, lets bright mixes clip.
    const float c = static_cast<float>(r7) / 16383.0f * 2.0f, D = c < 1.0f ? c : 2.0f - c;
    const float f[3] = {c < 1.0f ? 0.2f : 0.5f, 0.3f, c < 1.0f ? 0.5f : 0.2f};
    Image expect(3 * w * h, 0);
    const int x = static_cast<int>(w * r1), y = static_cast<int>(h * r2), K = static_cast<int>(R + 1.0f);
    for (int l = -K; l < K; ++l)
        for (int k = -K; k < K; ++k) {
            const float d2 = (k + r3) * (k + r3) + (l + r4) * (l + r4);
            if (!(d2 < R * R))
                continue;
            const float q = 1.0f - sqrtf(d2) / R;
            // The double modulo folds negative offsets too: x + k = -3 on width 10 lands on column
            // 7. Overlapping folds keep the larger value.
            std::uint16_t* e = &expect[3 * (((y + l) % h + h) % h * w + ((x + k) % w + w) % w)];
            for (int m = 0; m < 3; ++m) {
                const float ch = std::min(65535.0f, ((1.0f - D) * f[m] + D) * 131070.0f);
                e[m] = std::max<std::uint16_t>(e[m], static_cast<std::uint16_t>(static_cast<int>(q * q * q * ch)));
            }
        }
    EXPECT_EQ(Image(pic, pic + 3 * w * h), expect);
}

// ---- Moon

TEST_F(LightEffectsTest, MoonPhaseIntensityAndSlot)
{
    const Image src = textured(W, H, 12);
    // Phase 0 and phase 1 both leave the picture unchanged, as does an intensity of 0 below.
    for (float phase : {0.0f, 1.0f}) {
        MP_Params p = light("MP_calcPixelMoon");
        p.p[1][0] = phase;
        EXPECT_EQ(call("MP_calcPixelMoon", src, p, W, H), src) << phase;
    }
    MP_Params p = light("MP_calcPixelMoon");
    p.p[2][0] = 0.0f;
    EXPECT_EQ(call("MP_calcPixelMoon", src, p, W, H), src);

    // Phase 0.25 lights the left half of the disc.
    p = light("MP_calcPixelMoon");
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.25f;
    // Glow off and the moon centred on black, so all light comes from the disc. Phase 0.25 must
    // put more than five times as much red in the left half as in the right.
    p.p[4][0] = 0.0f;
    p.p[5][1] = 0.5f;
    const Image black = flat(W, H, 0, 0, 0);
    const Image lit = call("MP_calcPixelMoon", black, p, W, H);
    long left = 0, right = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            (x < W / 2 ? left : right) += px(lit, W, x, y)[0];
    EXPECT_GT(left, 0);
    EXPECT_GT(left, 5 * right);

    for (int bpp : {0, 6}) {
        if (bpp == 0)
            MP_TestSetTexture(1, 0, 0, 3, [](int, int, int) { return 0; });
        else
            MP_TestSetTexture(1, 40, 40, 6, [](int, int, int) { return 30000; });
        int rc = 0;
        // A missing moon texture, or one with 6 in the fourth argument, must fail with -1 and
        // leave the destination fill untouched.
        EXPECT_EQ(call("MP_calcPixelMoon", src, light("MP_calcPixelMoon"), W, H, &rc), Image(src.size(), 0x5a5a));
        EXPECT_EQ(rc, -1);
    }
}

TEST_F(LightEffectsTest, MoonPanoramaWrapsAndAddsTheGlowOnce)
{
    const Image black = flat(W, H, 0, 0, 0);
    MP_Params p = light("MP_calcPixelMoon");
    // The moon sits at the left edge with no glow. Only panorama mode wraps the disc so it shows
    // up two columns from the right edge.
    p.p[5][0] = 0.0f;
    p.p[5][1] = 0.5f;
    p.p[4][0] = 0.0f;
    const Image plain = call("MP_calcPixelMoon", black, p, W, H);
    MP_UI_SetPanoramaMode(1);
    const Image pano = call("MP_calcPixelMoon", black, p, W, H);
    EXPECT_EQ(px(plain, W, W - 2, H / 2)[0], 0);
    EXPECT_GT(px(pano, W, W - 2, H / 2)[0], 0);

    // A glow wider than the picture, moon in the middle: each column once, as without wrapping.
    p = light("MP_calcPixelMoon");
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.5f;
    // A glow wider than the picture around a centred moon: wrapping must not add any column twice,
    // so panorama and plain results must be identical.
    p.p[4][0] = 1.0f;
    const Image wide = call("MP_calcPixelMoon", black, p, W, H);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(call("MP_calcPixelMoon", black, p, W, H), wide);
}

} // namespace
