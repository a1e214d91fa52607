// The edge-field operators: Kirlian glow, fire, smoke, soft and fluid Kirlian.

#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/artistic/MP_Kirlian.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace painttest;
using MP_Kirlian::g_KirlianJob;

namespace {

// One edge-field key: its name, the row whose columns 0 and 1 hold blend type and opacity, the row
// holding its area, and whether a pre-pass runs first.
struct KKey {
    const char* key;
    int layerRow;
    int geometryRow;
    bool prePass;  // smoothing or local contrast first
};
// The three edge keys keep their layer on row 8 and area on row 9, soft and fluid on rows 3 and 4,
// the same rows `rec` sets to opacity 100.
const KKey kKeys[] = {{"MP_calcPixelKirlian", 8, 9, true},
                      {"MP_calcPixelFire", 8, 9, true},
                      {"MP_calcPixelSmoke", 8, 9, true},
                      {"MP_calcPixelSoftKirlian", 3, 4, false},
                      {"MP_calcPixelFluidKirlian", 3, 4, false}};
// The trace passes add fixed-point values, so even their outputs do not depend on the order.
constexpr int kTolerance = 0;

// The u16 to float to u16 round trip a channel takes when an operator writes it through unchanged;
// most expectations below compare against it.
inline std::uint16_t conv(std::uint16_t v) { return MP_StoreU16(static_cast<float>(v) * MP_INV65535); }

// Largest channel difference of two images; a size mismatch returns 65536, above any real
// difference, so every tolerance check fails on it.
int maxDiff(const Image& a, const Image& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? d : 65536;
}

// Edges of every strength and a few hard steps.
Image edgy(int w, int h, unsigned seed)
{
    // Three columns from w / 3 are set to 65000 in every channel, two hard steps on every row; the
    // x < w guard keeps narrow pictures in bounds, and at widths 1 and 2 (w / 3 = 0) the band
    // starts at column 0.
    Image t = textured(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = w / 3; x < w / 3 + 3 && x < w; ++x)
            for (int c = 0; c < 3; ++c)
                t[3 * (static_cast<std::size_t>(y) * w + x) + c] = 65000;
    return t;
}

class KirlianTest : public PaintingTest {
protected:
    // The catalogue defaults of a key, normal blend at 100 %.
    static MP_Params rec(const std::string& k, float psf = 1.0f)
    {
        // psf goes to MP_InitParamsFromSettings; the preview-scale test builds records at 0.25 and
        // 1 with it.
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        // Writes column 0 of rows 0, 1, 2 and on in list order, so a list of seven fills rows 0 to
        // 6.
        auto sliders = [&](std::initializer_list<float> v) {
            int i = 0;
            for (float f : v)
                p.p[i++][0] = f;
        };
        // The glow colour, columns 2 to 4 of row 7; only the three edge keys set it.
        auto colour = [&](float r, float g, float b) {
            p.p[7][2] = r;
            p.p[7][3] = g;
            p.p[7][4] = b;
        };
        if (k == "MP_calcPixelKirlian") {
            sliders({0.4f, 0.5f, 0.35f, 1.0f, 1.0f, 0.5f, 0.0f});
            colour(1.0f, 1.0f, 1.0f);
            p.p[8][1] = 100.0f;
        } else if (k == "MP_calcPixelFire") {
            sliders({0.25f, 0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.0f});
            colour(0.7f, 0.22f, 0.05f);
            p.p[8][1] = 100.0f;
        } else if (k == "MP_calcPixelSmoke") {
            sliders({0.25f, 0.5f, 0.75f, 0.5f, 0.4f, 0.7f, 0.0f});
            colour(0.1f, 0.1f, 0.1f);
            p.p[8][1] = 100.0f;
        } else if (k == "MP_calcPixelSoftKirlian") {
            sliders({0.4f, 0.495f, 0.25f});
            p.p[3][1] = 100.0f;
        } else {
            sliders({0.35f, 0.748f, 0.95f});
            p.p[3][1] = 100.0f;
        }
        return p;
    }
    // The driver alone, with the kernel multiplier u and the profile the executor would make.
    static Image drive(const char* key, const Image& src, MP_Params p, int w, int h, float u, int* rc,
                       float offset = 0.0f, float range = 1.0f)
    {
        // The multiplier goes into the record the executor reads; the kernel shape then gets
        // previewscalingfactor x 25 x u, truncated and held within 1 to 500: a factor of 1 and u
        // 0.5 give 12.5, so 12.
        p.unit_kernel_multiplier = u;
        MP_calcKernelShape(MP_TruncToInt(p.previewscalingfactor * 25.0f * u, 1, 500), &p);
        // The destination starts as 0x5a5a in every channel, so a run that fails or writes nothing
        // leaves the pattern the failure tests look for.
        Image in = src, out(src.size(), 0x5a5a);
        *rc = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, -1, offset, range);
        // The executor works on a copy of the source, which must come back unchanged.
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
    // Geometry opacity of every pixel for row g of the record.
    static std::vector<float> areaOpacity(MP_Params p, int g, int w, int h)
    {
        // The sets are built in the local copy, so the caller's record is untouched; opacities
        // come back in row order, index y * w + x.
        MP_MT_PrepareGeometrySets(w, h, g, &p);
        std::vector<float> o(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                o[static_cast<std::size_t>(y) * w + x] = MP_calcGeometryMethodOpacity(x, y, w, h, g, &p);
        return o;
    }
    // A neutral edge field (slopes and contrast one half) with one strong pixel.
    static Image neutralEdges(int w, int h, std::uint16_t slope = 32768)
    {
        // Channels 0 and 2 hold the slopes, channel 1 the contrast; callers raise one pixel
        // themselves.
        return flat(w, h, slope, 32767, slope);
    }
    static TaskFuncParams task(MP_Params* p, int y0, int y1, int x0, int x1)
    {
        // The task reads the global g_KirlianJob, so each test fills the job fields its worker
        // reads before the call; fields it does not set keep what earlier tests left. One band of
        // one covers the whole rectangle in a single call.
        TaskFuncParams tp = MP_Operators::MP_JobTask(&g_KirlianJob, p);
        tp.y0 = y0;
        tp.y1 = y1;
        tp.x0 = x0;
        tp.x1 = x1;
        tp.band = 0;
        tp.bands = 1;
        return tp;
    }
};

// The smoothing pre-pass as the test builds it: a copy of the record with the rows given.
Image smoothLikeKirlian(const Image& src, const MP_Params& p, int w, int h)
{
    // Row 0 gets 0.1, the kernel gets previewscalingfactor x 50 x multiplier cast to int (0.25 x
    // 50 x 0.5 = 6.25 gives 6), the Kirlian's row 0 slider moves to row 1, row 2 gets a curve of
    // one, row 3 normal blend at 100 and row 4 is cleared so no area applies.
    MP_Params c = p;
    c.p[0][0] = 0.1f;
    MP_calcKernelShape(static_cast<int>(p.previewscalingfactor * 50.0f * p.unit_kernel_multiplier), &c);
    c.p[1][0] = p.p[0][0];
    curveOne(c, 2);
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    std::memset(c.p[4], 0, sizeof(c.p[4]));
    Image in = src, out(src.size());
    EXPECT_EQ(MP_calcPixelImageSmooth(w, h, in.data(), out.data(), 6, 6, &c), 0);
    return out;
}

// A flat picture has no edges, so no streak starts: Kirlian must give its smoothed picture times
// row 3 column 0, for 1 and for 0, and the other keys the source through the round trip.
TEST_F(KirlianTest, FlatPicturesStartNothing)
{
    const int w = 24, h = 16;
    const Image src = flat(w, h, 30000, 20001, 257);
    for (const KKey& k : kKeys)
        for (float original : {1.0f, 0.0f}) {
            const std::string key = k.key;
            // Row 3 column 0 scales the smoothed picture only for Kirlian; for soft and fluid row
            // 3 is the layer row, so 0 is tried for Kirlian alone.
            if (original == 0.0f && key != "MP_calcPixelKirlian")
                continue;
            MP_Params p = rec(key);
            p.p[3][0] = key == "MP_calcPixelKirlian" ? original : p.p[3][0];
            int rc = -5;
            p.unit_kernel_multiplier = 0.5f;
            const Image out = drive(k.key, src, p, w, h, 0.5f, &rc);
            ASSERT_EQ(rc, 0) << key;
            Image want(src.size());
            if (key == "MP_calcPixelKirlian") {
                const Image sm = smoothLikeKirlian(src, p, w, h);
                for (std::size_t i = 0; i < sm.size(); ++i)
                    want[i] = MP_StoreU16(MP_fmin(1.0f, static_cast<float>(sm[i]) * MP_INV65535 * original));
            } else {
                for (std::size_t i = 0; i < src.size(); ++i)
                    want[i] = key == "MP_calcPixelFire" ? conv(conv(src[i])) : conv(src[i]);
            }
            EXPECT_EQ(out, want) << key << " original " << original;
        }
}

TEST_F(KirlianTest, SmoothedPictureIsTheSmoothingOperatorsWhereNoStreakLands)
{
    // A ramp starts no streak inside; "Basis" 0.5 keeps every streak on its start pixel, so the
    // inside shows the smoothed picture times "Original".
    const int w = 64, h = 48;
    // Channels rise by 600 per column, 500 per row, and 200 and 100, so neighbours differ by small
    // fixed steps and no hard edge lies inside.
    const Image src = makeImage(w, h, [&](int x, int y, std::uint16_t* p) {
        p[0] = static_cast<std::uint16_t>(8000 + 600 * x);
        p[1] = static_cast<std::uint16_t>(9000 + 500 * y);
        p[2] = static_cast<std::uint16_t>(20000 + 200 * x + 100 * y);
    });
    MP_Params p = rec("MP_calcPixelKirlian", 0.25f);
    p.p[3][0] = 0.7f;
    p.p[4][0] = 0.5f;
    p.unit_kernel_multiplier = 0.5f;
    int rc = -5;
    const Image out = drive("MP_calcPixelKirlian", src, p, w, h, 0.5f, &rc);
    ASSERT_EQ(rc, 0);
    const Image sm = smoothLikeKirlian(src, p, w, h);
    int checked = 0;
    // A 10-pixel border is skipped; the 44 x 28 pixels inside give 3696 checked channels, well
    // above 1000.
    for (int y = 10; y < h - 10; ++y)
        for (int x = 10; x < w - 10; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x) + c;
                ASSERT_EQ(out[i], MP_StoreU16(MP_fmin(1.0f, static_cast<float>(sm[i]) * MP_INV65535 * 0.7f)))
                    << x << "," << y;
                ++checked;
            }
    EXPECT_GT(checked, 1000);
}

TEST_F(KirlianTest, StreaksFollowTheEdgeFieldStepByStep)
{
    // The streak worker alone on a 12 x 7 neutral field with one pixel, (4, 3), at full slope and
    // full contrast; the cases vary direction scale, steering and turbulence.
    const int w = 12, h = 7;
    MP_Params p = rec("MP_calcPixelKirlian");
    struct Case {
        const char* what;
        float scale;      // direction scale
        float steering;
        float turbulence;
        std::vector<int> hitColumns;  // row 3
    };
    // J = 2.25 per step from x = 4: 4, 6.25, 8.5, 10.75; "Basis" 0.5: all steps on the start pixel.
    const Case cases[] = {{"basis one half", 0.0f, 0.0f, 0.0f, {4}},
                          {"straight", 4.5f, 0.0f, 0.0f, {4, 6, 8, 10}},
                          {"weak steering stays straight", 4.5f, 0.0009f, 0.0009f, {4, 6, 8, 10}}};
    for (const Case& c : cases) {
        Image edges = neutralEdges(w, h);
        // Pixel (4, 3): index 3 x (3 x 12 + 4) = 120.
        std::uint16_t* e = &edges[3 * (3 * w + 4)];
        e[0] = 65535;
        e[1] = 65535;
        Image smoothed = flat(w, h, 40000, 30000, 20000);
        // Two noise values per pixel, all 30000, and a zeroed deposit plane of three int64 per
        // pixel that the worker adds into.
        std::vector<std::int16_t> noise(2 * w * h, 30000);
        std::vector<std::int64_t> glow(3 * w * h, 0);
        auto& j = g_KirlianJob;
        j.width = w;
        j.height = h;
        j.edge_image = edges.data();
        j.smoothed = smoothed.data();
        j.noise_field = noise.data();
        j.deposit_plane = glow.data();
        j.glow_colour[0] = j.glow_colour[1] = j.glow_colour[2] = 0.57735f;
        j.decay = 0.99f;
        j.start_intensity = 0.005f;
        // The step count from start intensity, decay and a cap of 5000; the sum below runs over
        // exactly that many steps.
        j.step_limit = MP_Kirlian::MP_KirlianStepLimit(0.005f, 0.99f, 5000);
        j.direction_scale = c.scale;
        j.steering = c.steering;
        j.turbulence = c.turbulence;
        MP_TaskKirlianStreaks(task(&p, 0, h, 0, w));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A pixel counts as hit when channel 0 of its deposit is positive; only the listed
                // columns of row 3 may be.
                const bool hit = y == 3 && std::find(c.hitColumns.begin(), c.hitColumns.end(), x) != c.hitColumns.end();
                const std::int64_t* g = &glow[3 * (y * w + x)];
                EXPECT_EQ(g[0] > 0, hit) << c.what << " at " << x << "," << y;
            }
        if (c.scale == 0.0f) {
            // Every step: colour c0 + k dc (towards the glow colour) at intensity start x decay^k.
            const int n = j.step_limit;
            // The expected sum in float, step by step: channel 0 starts at 40000 / 65535, about
            // 0.6104, and moves by dc towards 0.57735 while the intensity falls from 0.005 by a
            // factor of 0.99.
            float cr = 40000.0f * MP_INV65535, a = 0.005f, sum = 0.0f;
            const float dc = (0.57735f - cr) / static_cast<float>(n);
            for (int k = 0; k < n; ++k) {
                sum += cr * a;
                a *= 0.99f;
                cr += dc;
            }
            // The plane holds fixed-point sums, so it is divided by kDepositScale first; 1e-4
            // covers the float and fixed-point rounding.
            EXPECT_NEAR(static_cast<double>(glow[3 * (3 * w + 4)]) / MP_Kirlian::kDepositScale, sum, 1e-4);
        }
    }
}

TEST_F(KirlianTest, FlamesAndTrailsStartOnlyInsideTheArea)
{
    // Fire and smoke from one strong-contrast pixel at (2, 10): without an area something must be
    // deposited, with the area on row 9 prepared nothing, since the start pixel lies outside it.
    const int w = 16, h = 12;
    for (const char* key : {"MP_calcPixelFire", "MP_calcPixelSmoke"})
        for (bool area : {false, true}) {
            MP_Params p = rec(key);
            if (area) {
                putArea(p, 9);  // the centre; (2, 10) lies outside
                MP_MT_PrepareGeometrySets(w, h, 9, &p);
                ASSERT_LE(MP_calcGeometryMethodOpacity(2, 10, w, h, 9, &p), 0.0f);
            }
            // Slopes of 32769, one above neutralEdges' default.
            Image edges = neutralEdges(w, h, 32769);
            std::uint16_t* e = &edges[3 * (10 * w + 2)];
            e[1] = 65535;
            std::vector<std::int64_t> plane(3 * w * h, 0);
            // Four floats of flow per pixel, all zero.
            std::vector<float> flow(4 * w * h, 0.0f);
            const Image source = flat(w, h, 30000, 30000, 30000);
            auto& j = g_KirlianJob;
            j.width = w;
            j.height = h;
            j.edge_image = edges.data();
            j.src = source.data();
            j.deposit_plane = plane.data();
            j.flow_field = flow.data();
            j.glow_colour[0] = j.glow_colour[1] = j.glow_colour[2] = 0.5f;
            j.decay = 0.99f;
            j.start_intensity = 0.01f;
            // At most 16 steps, the picture width.
            j.step_limit = w;
            j.direction_scale = 0.0f;  // "Wind" 0.5
            j.steering = 0.06f;
            const bool fire = std::string(key) == "MP_calcPixelFire";
            (fire ? MP_TaskFireFlames : MP_TaskSmokeTrails)(task(&p, 0, h, 0, w));
            std::int64_t sum = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Fire's plane is read at stride 3 (channel 0 of each pixel), smoke's at
                    // stride 1; every value off column 2 must be 0.
                    const std::int64_t v = plane[(fire ? 3 : 1) * (y * w + x)];
                    sum += v;
                    // No wind and a flat slope: straight up the start column.
                    if (x != 2)
                        EXPECT_EQ(v, 0) << key << " at " << x << "," << y;
                }
            EXPECT_EQ(sum > 0, !area) << key << " area " << area;
        }
}

// The smoke output blend over a source of 50000, 40000, 30000: densities 1/3 and 1/2 both give the
// glow colour exactly, 0 gives the source through the round trip, and 0.08 a red between the
// glow's and the source's.
TEST_F(KirlianTest, SmokeColourAtADensityOfOneThird)
{
    const int w = 4, h = 1;
    MP_Params p = rec("MP_calcPixelSmoke");
    const Image source = flat(w, h, 50000, 40000, 30000);
    Image out(source.size());
    std::vector<float> density = {0.0f, 1.0f / 3.0f, 0.5f, 0.08f};
    auto& j = g_KirlianJob;
    j.width = w;
    j.height = h;
    j.src = source.data();
    j.dst = out.data();
    j.float_plane = density.data();
    j.glow_colour[0] = 0.1f;
    j.glow_colour[1] = 0.2f;
    j.glow_colour[2] = 0.3f;
    j.blend_type = 0;
    j.opacity = 1.0f;
    MP_TaskSmokeOutputBlend(task(&p, 0, h, 0, w));
    for (int x = 1; x <= 2; ++x) {
        EXPECT_EQ(out[3 * x], MP_StoreU16(0.1f));
        EXPECT_EQ(out[3 * x + 2], MP_StoreU16(0.3f));
    }
    EXPECT_EQ(out[0], conv(50000));
    EXPECT_GT(out[9], MP_StoreU16(0.1f));
    EXPECT_LT(out[9], 50000);
}

TEST_F(KirlianTest, FireAddsTheGlowWithABrightnessGain)
{
    // effect = src + f x glow x u, u = (f x sum(glow) + 1) / (sum(src) + 1); the direct worker
    // clamps, the blending one lays it over the source by the layer row.
    const int w = 2, h = 1;
    MP_Params p = rec("MP_calcPixelFire");
    const Image source = {30000, 20000, 10000, 60000, 60000, 60000};
    std::vector<float> glow = {0.1f, 0.05f, 0.0f, 0.5f, 0.5f, 0.5f};
    for (int blend : {-1, 0, 3}) {
        Image out(source.size());
        auto& j = g_KirlianJob;
        j.width = w;
        j.height = h;
        j.src = source.data();
        j.dst = out.data();
        j.float_plane = glow.data();
        j.base_factor = 0.75f;
        // -1 selects the direct worker, which gets blend type 0; 0 and 3 go through the blending
        // worker.
        j.blend_type = blend < 0 ? 0 : blend;
        j.opacity = 1.0f;
        (blend < 0 ? MP_TaskFireOutput : MP_TaskFireOutputBlend)(task(&p, 0, h, 0, w));
        for (int i = 0; i < w; ++i) {
            const float s[3] = {source[3 * i] * MP_INV65535, source[3 * i + 1] * MP_INV65535,
                                source[3 * i + 2] * MP_INV65535};
            const float* g = &glow[3 * i];
            const float u = (0.75f * (g[0] + g[1] + g[2]) + 1.0f) / (s[0] + s[1] + s[2] + 1.0f);
            MP_float3 O{s[0], s[1], s[2]};
            MP_float3 e{s[0] + 0.75f * g[0] * u, s[1] + 0.75f * g[1] * u, s[2] + 0.75f * g[2] * u};
            const MP_float3 b = blend < 0 ? e : MP_calcLayerMethodOpacity(O, e, blend, 1.0f);
            EXPECT_EQ(out[3 * i], MP_StoreU16(b.r)) << blend;
            EXPECT_EQ(out[3 * i + 1], MP_StoreU16(b.g)) << blend;
            EXPECT_EQ(out[3 * i + 2], MP_StoreU16(b.b)) << blend;
        }
        EXPECT_EQ(out[3], 65535) << blend;  // clamped
    }
}

TEST_F(KirlianTest, EdgeFieldSlopesPointToTheBrighterSide)
{
    // A picture split at column 12 into 60000 and 5000, bright on the left, then on the right; the
    // slope in channel 0 near the step must lie above 32768 in the first case and below 32767 in
    // the second.
    const int w = 24, h = 12;
    for (bool leftBright : {true, false}) {
        const Image src = makeImage(w, h, [&](int x, int, std::uint16_t* q) {
            const std::uint16_t v = (x < w / 2) == leftBright ? 60000 : 5000;
            q[0] = q[1] = q[2] = v;
        });
        MP_Params p = rec("MP_calcPixelKirlian");
        MP_calcKernelShape(3, &p);
        // A larger radius first: its weights beyond 3 must not be read afterwards.
        MP_Kirlian::MP_KirlianFillWeights(12);
        std::vector<float> lum(w * h);
        Image edges(src.size());
        MP_Kirlian::MP_KirlianEdgeField(&p, w, h, 3, src.data(), lum.data(), edges.data());
        // The weights table has its centre at index 500; after the edge field at radius 3, offsets
        // 4 to 500 must be zero, so the fill for radius 12 cannot reach this run.
        for (int k = 4; k <= 500; ++k)
            ASSERT_EQ(MP_GradientWeights[500 + k], 0.0f) << k;
        for (int y = 0; y < h; ++y) {
            for (int x = w / 2 - 2; x < w / 2 + 2; ++x) {
                const std::uint16_t* e = &edges[3 * (y * w + x)];
                if (leftBright)
                    EXPECT_GT(e[0], 32768) << x << "," << y;
                else
                    EXPECT_LT(e[0], 32767) << x << "," << y;
                if (y >= 4 && y < h - 4)
                    EXPECT_NEAR(e[2], 32767, 2) << x << "," << y;  // rows clipped only at the borders
            }
            EXPECT_NEAR(edges[3 * (y * w + 5)], 32767, 2) << y;  // far from the step
        }
    }
}

TEST_F(KirlianTest, SmearPathsAndTheirIncrements)
{
    // Fluid's horizontal increment at the strongest slopes is 32769 / 32768: it must not wrap.
    const int w = 3, h = 1;
    // Three pixels with x slopes (channel 0) of 0, 32767 and 65535, contrast 32767, and y slopes
    // (channel 2) equal to the x slopes; the plane gets two floats per pixel, x then y.
    MP_Params p = rec("MP_calcPixelFluidKirlian");
    Image edges = {0, 32767, 0, 32767, 32767, 32767, 65535, 32767, 65535};
    std::vector<float> slopes(2 * w * h);
    auto& j = g_KirlianJob;
    j.width = w;
    j.height = h;
    j.edge_image = edges.data();
    j.slope_plane = slopes.data();
    j.steering = 1.0f;
    MP_TaskFluidKirlianSlopeScale(task(&p, 0, h, 0, w));
    // slopes[2 i] is pixel i's x increment, slopes[2 i + 1] its y increment.
    EXPECT_LT(slopes[0], -0.99f);
    EXPECT_FLOAT_EQ(slopes[2], 2.0f / 32768.0f);
    EXPECT_FLOAT_EQ(slopes[4], 32769.0f / 32768.0f);
    EXPECT_FLOAT_EQ(slopes[3], -4913.0f / 32768.0f);  // the steady rise
    EXPECT_LT(slopes[1], slopes[3]);
    EXPECT_GT(slopes[5], 0.0f);

    // Soft's rescaled slopes: 32769 + trunc((E - 32767) t / 65535 x 32767).
    Image soft = edges;
    // With t the steering of -1: E = 0 gives 32767 x 32767 / 65535 = 16383.25, truncated 16383, so
    // 49152; E = 32767 gives 32769; E = 65535 gives -16383.75, truncated -16383, so 16386. The
    // worker rewrites channel 0 of the copy in place.
    j.edge_image = soft.data();
    j.steering = -1.0f;
    MP_TaskSoftKirlianSlopeScale(task(&p, 0, h, 0, w));
    EXPECT_EQ(soft[0], 32769 + 16383);
    EXPECT_EQ(soft[3], 32769);
    EXPECT_EQ(soft[6], 32769 - 16383);
    EXPECT_EQ(soft[1], 32767);  // contrast untouched
}

TEST_F(KirlianTest, SoftAndFluidKeepPixelsThatDoNotMove)
{
    const int w = 20, h = 14;
    const Image src = edgy(w, h, 3);
    for (const char* key : {"MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian"}) {
        // "Länge" giving L = 1: every pixel keeps its own colour.
        MP_Params p = rec(key);
        p.p[1][0] = 0.015f;
        int rc = -5;
        // Every pixel must then equal the source through the round trip, for both keys.
        Image out = run(key, src, p, w, h, &rc);
        ASSERT_EQ(rc, 0);
        Image want(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            want[i] = conv(src[i]);
        EXPECT_EQ(out, want) << key;

        // Outside the area: Soft the layer blend of the source with itself, Fluid the source.
        p = rec(key);
        // Blend type 3 on layer row 3 and an area on row 4: outside it soft must give the type-3
        // blend of the source over itself, fluid the source exactly, without the round trip; more
        // than 20 outside pixels are needed.
        p.p[3][0] = 3.0f;
        putArea(p, 4);
        const std::vector<float> o = areaOpacity(p, 4, w, h);
        out = run(key, src, p, w, h, &rc);
        ASSERT_EQ(rc, 0);
        const bool fluid = std::string(key) == "MP_calcPixelFluidKirlian";
        int outside = 0;
        for (int i = 0; i < w * h; ++i) {
            if (o[i] > 0.0f)
                continue;
            ++outside;
            for (int c = 0; c < 3; ++c) {
                const std::uint16_t* s = &src[3 * i];
                const MP_float3 O{s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535};
                MP_float3 R = O;
                const MP_float3 b = MP_calcLayerMethodOpacity(O, R, 3, 1.0f);
                const float bc = c == 0 ? b.r : c == 1 ? b.g : b.b;
                EXPECT_EQ(out[3 * i + c], fluid ? s[c] : MP_StoreU16(bc)) << key << " pixel " << i;
            }
        }
        EXPECT_GT(outside, 20);
    }
}

// With an area on row 9, every channel outside must be the source through the round trip and more
// than 20 channels inside must differ from it; outside counts channels, so 60 means 20 pixels.
TEST_F(KirlianTest, KirlianOutsideTheAreaIsTheSource)
{
    const int w = 24, h = 16;
    const Image src = edgy(w, h, 4);
    MP_Params p = rec("MP_calcPixelKirlian");
    putArea(p, 9);
    const std::vector<float> o = areaOpacity(p, 9, w, h);
    int rc = -5;
    const Image out = run("MP_calcPixelKirlian", src, p, w, h, &rc);
    ASSERT_EQ(rc, 0);
    int outside = 0, changedInside = 0;
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c) {
            if (o[i] <= 0.0f) {
                ++outside;
                EXPECT_EQ(out[3 * i + c], conv(src[3 * i + c])) << i;
            } else if (out[3 * i + c] != conv(src[3 * i + c])) {
                ++changedInside;
            }
        }
    EXPECT_GT(outside, 60);
    EXPECT_GT(changedInside, 20);
}

// The same agreement as for the artistic keys within kTolerance; the blended case uses blend type
// 3 at 70 with an area at 0.8, and the output must differ from the source by more than 300
// somewhere.
TEST_F(KirlianTest, WorkerCountsRepeatsAndInPlaceAgree)
{
    const int w = 40, h = 30;
    const Image src = edgy(w, h, 5);
    for (const KKey& k : kKeys)
        for (bool blended : {false, true}) {
            MP_Params p = rec(k.key);
            if (blended) {
                p.p[k.layerRow][0] = 3.0f;
                p.p[k.layerRow][1] = 70.0f;
                putArea(p, k.geometryRow, 0.8f);
            }
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = run(k.key, src, p, w, h);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            const Image seven = run(k.key, src, p, w, h);
            const Image again = run(k.key, src, p, w, h);
            EXPECT_LE(maxDiff(one, seven), kTolerance) << k.key << " blended " << blended;
            EXPECT_LE(maxDiff(seven, again), kTolerance) << k.key << " blended " << blended;
            EXPECT_GT(maxDiff(one, src), 300) << k.key << " blended " << blended;
            Image in = src;
            MP_Params q = p;
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), in.data(), 6, 6, &q, -1,
                                                                  0.0f, 1.0f, false, false),
                      0);
            EXPECT_LE(maxDiff(in, seven), kTolerance) << k.key << " in place, blended " << blended;
        }
}

TEST_F(KirlianTest, FailedAllocationsLeaveTheDestination)
{
    // Every plane, and the allocations inside the pre-passes, in turn; the first failure is
    // the first plane (Kirlian: the smoothed image, fire and smoke: the working image) and the
    // second lies inside the smoothing or local-contrast pre-pass.
    const int w = 16, h = 12;
    const Image src = edgy(w, h, 6);
    for (const KKey& k : kKeys) {
        const bool prePass = k.prePass;
        int failures = 0;
        // Allocation n fails for n from 1 to 14; the first failure must always end the run, the
        // second too for keys with a pre-pass.
        for (int n = 1; n <= 14; ++n) {
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = -5;
            const Image out = drive(k.key, src, rec(k.key), w, h, 0.5f, &rc);
            MP_FailAllocationAt(0);
            if (n == 1 || (prePass && n == 2))
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
            // Any reported failure must be -1 with the 0x5a5a destination intact; pre-pass keys
            // need at least four, the others two.
            if (rc != 0) {
                ++failures;
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
                EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " failure " << n;
            }
        }
        EXPECT_GE(failures, prePass ? 4 : 2) << k.key;
    }
}

// Two runs of one record must match, and one more reseed on row 6 must move some channel by more
// than 100.
TEST_F(KirlianTest, SmokeFrequencies)
{
    const int w = 32, h = 24;
    const Image src = edgy(w, h, 7);
    const char* key = "MP_calcPixelSmoke";
    MP_Params p = rec(key);
    p.p[0][0] = 0.0f;  // no edge blur: its work memory cannot fail below
    int rc = -5;
    // Cleared before both runs so each starts from the same buffer state.
    MP_ClearBuffer();
    const Image base = drive(key, src, p, w, h, 0.5f, &rc);
    ASSERT_EQ(rc, 0);
    MP_ClearBuffer();
    EXPECT_EQ(drive(key, src, p, w, h, 0.5f, &rc), base);
    MP_Params q = p;
    q.p[6][0] = 0.01f;  // one reseed more
    EXPECT_GT(maxDiff(drive(key, src, q, w, h, 0.5f, &rc), base), 100);

    // The frequency table's allocation failing: the direct sums give the same flow field. The
    // table is the allocation right after the flow field's, the last one whose failure the
    // driver reports (later ones belong to the density blur, whose failure goes unnoticed).
    int lastReported = 0;
    // Starts with one empty image so outs[n] holds the run with allocation n failing.
    std::vector<Image> outs(1);
    for (int n = 1; n <= 16; ++n) {
        MP_ClearBuffer();
        MP_FailAllocationAt(n);
        outs.push_back(drive(key, src, p, w, h, 0.5f, &rc));
        MP_FailAllocationAt(0);
        if (rc != 0)
            lastReported = n;
    }
    // Between 4 and 15, so the run after lastReported lies inside the loop and outs[lastReported +
    // 1] exists.
    ASSERT_GT(lastReported, 3);
    ASSERT_LT(lastReported, 16);
    EXPECT_EQ(outs[lastReported + 1], base);
}

// A run at scale 1 in between must not change a later run at 0.25.
TEST_F(KirlianTest, PreviewScaleAfterALargerRunMatchesAFreshRun)
{
    const int w = 40, h = 30;
    const Image src = edgy(w, h, 8);
    const char* key = "MP_calcPixelKirlian";
    const Image small = run(key, src, rec(key, 0.25f), w, h);
    run(key, src, rec(key, 1.0f), w, h);
    EXPECT_EQ(run(key, src, rec(key, 0.25f), w, h), small);
}

// Each key on five small sizes in four variants: 0 the record, 1 the rows before the layer row at
// 4.29e6, 2 the same rows NaN, 3 a kernel multiplier of 4 instead of 0.5; each run must return 0
// and write something other than the fill.
TEST_F(KirlianTest, TinyPicturesAndWildRecordsFinish)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {9, 5}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const KKey& k : kKeys)
        for (const Size& s : sizes)
            for (int variant = 0; variant < 4; ++variant) {
                MP_Params p = rec(k.key);
                const Image src = edgy(s.w, s.h, 9);
                for (int row = 0; row < k.layerRow && (variant == 1 || variant == 2); ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 1 ? 4.29e6f : nan;
                int rc = -5;
                const Image out = drive(k.key, src, p, s.w, s.h, variant == 3 ? 4.0f : 0.5f, &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h << " variant " << variant;
                EXPECT_NE(out, Image(src.size(), 0x5a5a)) << k.key << " " << s.w << "x" << s.h;
            }
}

TEST_F(KirlianTest, ProgressCoversTheRange)
{
    // Kirlian's own reports cover the nine tenths after its smoothing; fire and smoke take their
    // nine tenths from where the local-contrast pre-pass left the values (offset moved by half
    // a tenth, range halved); soft and fluid report over the whole range.
    const int w = 16, h = 40;
    const Image src = edgy(w, h, 10);
    for (const KKey& k : kKeys) {
        MP_UI_ResetProgress();
        int rc = -5;
        drive(k.key, src, rec(k.key), w, h, 0.5f, &rc, 0.2f, 0.5f);
        ASSERT_EQ(rc, 0);
        const bool localContrast = std::string(k.key) == "MP_calcPixelFire" || std::string(k.key) == "MP_calcPixelSmoke";
        // Offset 0.2 and range 0.5: Kirlian, soft and fluid end at 0.7, fire and smoke at 0.2 +
        // 0.5 x 0.55 = 0.475.
        EXPECT_NEAR(MP_UI_GetProgress(), localContrast ? 0.2f + 0.5f * 0.55f : 0.7f, 1e-5f) << k.key;
    }
}

} // namespace
