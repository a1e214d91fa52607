// Light tuner (and the shared edge workers): the lighting factors a user can predict on flat,
// ramp and noise pictures, and the driver properties every key shares (in place, worker counts,
// stale tables, failed allocations, tiny and hostile inputs).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/sharpen/MP_LightTuner.h"

#include <cstring>
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

using namespace colourtest;

namespace {

const char* const kKeys[] = {"MP_calcPixelLightTuner", "MP_calcPixelAddReflector", "MP_calcPixelSoftRelief",
                             "MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften"};

// The record of a key at its catalogue defaults.
MP_Params keyRecord(const std::string& key)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    if (key == "MP_calcPixelLightTuner") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = p.p[2][1] = 0.4f;
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
    } else if (key == "MP_calcPixelAddReflector") {
        p.p[0][0] = p.p[0][1] = 0.25f;
        p.p[1][2] = 0.9f;
        p.p[1][3] = 0.9f;
        p.p[1][4] = 0.6f;
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
    } else if (key == "MP_calcPixelSoftRelief") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.75f;
        p.p[2][0] = 0.35f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = p.p[4][1] = 0.4f;
        p.p[5][2] = 0.47f;
        p.p[5][3] = 0.33f;
        p.p[5][4] = 0.16f;
        p.p[6][0] = 0.0f;
        p.p[6][1] = 100.0f;
    } else {
        p.p[0][0] = 0.125f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.75f;
        p.p[3][0] = 0.223f;
        for (int k = 0; k < 6; ++k) {
            p.p[4][2 * k] = 0.2f * static_cast<float>(k);
            p.p[4][2 * k + 1] = 1.0f;
        }
        p.p[5][0] = 0.0f;
        p.p[5][1] = 100.0f;
    }
    return p;
}

int layerRowOf(const std::string& key)
{
    return key == "MP_calcPixelLightTuner"     ? 3
           : key == "MP_calcPixelSoftRelief"   ? 6
           : key == "MP_calcPixelAddReflector" ? 2
                                               : 5;
}

// A horizontal ramp rising to the right, or mirrored.
Image hRamp(int w, int h, bool rising)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(1000 + 900 * (rising ? x : w - 1 - x));
    return img;
}

class LightReliefTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetUnitKernelMultiplier(1.0f);
        ColourTest::TearDown();
    }
};

} // namespace

TEST_F(LightReliefTest, ScaledPowerTableEnds)
{
    MP_Operators::MP_JobBlock j{};
    j.pow_exponent = 1.001f;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, nullptr);
    MP_MT_RunTableParts(MP_TaskScaledPowLUT, &tp, 3);
    EXPECT_EQ(MP_WorkTable[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_WorkTable[65535], 1.5005f);
    MP_MT_RunTableParts(MP_TaskPowExponentLUT, &tp, 3);
    EXPECT_EQ(MP_WorkTable[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_WorkTable[65535], 1.0f);
}

// A flat picture has no slope: every pixel takes (l_z / |L|)^e x (1 + e / 2).
TEST_F(LightReliefTest, FlatPictureTakesTheFactorOfTheLight)
{
    struct Case {
        float x, y, sharp;
    };
    const Image src = flatImage(W, H, 20000, 30000, 9000);
    for (Case c : {Case{0.5f, 0.5f, 0.5f}, Case{0.9f, 0.5f, 0.5f}, Case{0.5f, 0.1f, 1.0f}, Case{0.5f, 0.5f, 0.0f}}) {
        MP_Params p = keyRecord("MP_calcPixelLightTuner");
        p.p[1][0] = c.sharp;
        p.p[2][0] = c.x;
        p.p[2][1] = c.y;
        const Image out = run("MP_calcPixelLightTuner", src, p);
        const float e = c.sharp * 2.0f + 0.001f;
        const float lx = (c.x - 0.5f) * 0.5f, ly = (c.y - 0.5f) * 0.5f;
        const double f = std::pow(0.1 / std::sqrt(lx * lx + ly * ly + 0.01), e) * (1.0 + e / 2.0);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], std::min(65535.0, std::floor(src[i] * f)), 2.0 + src[i] * 4e-5) << c.x << " " << i;
    }
}

TEST_F(LightReliefTest, LowSharpnessBarelyChangesAndBrightPixelsStopAtWhite)
{
    const Image src = noiseImage(W, H, 5);
    MP_Params p = keyRecord("MP_calcPixelLightTuner");
    p.p[1][0] = 0.0f;
    const Image out = run("MP_calcPixelLightTuner", src, p);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == 0 || src[i] < 2000)
            continue;
        const double f = static_cast<double>(out[i]) / src[i];
        ASSERT_GE(f, 0.989 - 1.0 / src[i]) << i;
        ASSERT_LE(f, 1.0005 + 1.0 / src[i]) << i;
    }
    // The plain path clamps: a bright flat picture at the strongest factor stays white.
    MP_Params q = keyRecord("MP_calcPixelLightTuner");
    q.p[1][0] = 1.0f;
    q.p[2][0] = q.p[2][1] = 0.5f;
    const Image white = run("MP_calcPixelLightTuner", flatImage(W, H, 60000, 65535, 40000), q);
    for (std::size_t i = 0; i < white.size(); ++i)
        ASSERT_EQ(white[i], 65535) << i;
}

// Mirrored ramps are lit alike by a light at the centre and differently by one off to a side.
TEST_F(LightReliefTest, MirroredRampsFollowTheLight)
{
    const Image left = hRamp(W, H, false), right = hRamp(W, H, true);
    for (float lx : {0.5f, 0.8f}) {
        MP_Params a = keyRecord("MP_calcPixelLightTuner"), b = a;
        a.p[2][0] = b.p[2][0] = lx;
        a.p[2][1] = b.p[2][1] = 0.5f;
        const Image ol = run("MP_calcPixelLightTuner", left, a);
        const Image orr = run("MP_calcPixelLightTuner", right, b);
        int differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
                const std::size_t m = 3 * (static_cast<std::size_t>(y) * W + (W - 1 - x));
                const double fl = static_cast<double>(ol[i]) / left[i], fr = static_cast<double>(orr[m]) / right[m];
                if (std::abs(fl - fr) > 1e-3)
                    ++differ;
            }
        if (lx == 0.5f)
            EXPECT_EQ(differ, 0);
        else
            EXPECT_GT(differ, W * H / 2);
    }
}

// The gradient plane of a flat picture is 0 everywhere, corners included (the clipped windows
// are not symmetric there); a step is seen.
TEST_F(LightReliefTest, GradientPlaneOfFlatAndStepPictures)
{
    for (bool flat : {true, false}) {
        Image src = flatImage(W, H, 30000, 30000, 30000);
        if (!flat)
            for (std::size_t i = 0; i < src.size() / 2; ++i)
                src[i] = 5000;
        MP_Params p = keyRecord("MP_calcPixelLightTuner");
        MP_calcKernelShape(6, &p);
        // Weights whose 14-bit forms add up to 1: the float centre then equals the plane.
        p.lumr = 0.25f;
        p.lumg = 0.5f;
        p.lumb = 0.25f;
        std::vector<float> plane(static_cast<std::size_t>(W) * H);
        Image grey(plane.size(), 0x5a5a);
        MP_Operators::MP_JobBlock j{};
        j.width = W;
        j.height = H;
        j.radius = 6;
        j.src = src.data();
        j.dst = grey.data();
        j.float_plane = plane.data();
        j.pow_exponent = 1.0f;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
        MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, H, 4);
        MP_MT_RunTableParts(MP_TaskPowExponentLUT, &tp, 4);
        MP_FillGradientRatioWeights(6, MP_GradientReach(6, &p));
        MP_MT_RunWorkerBands(MP_TaskGradientMagnitudePlane, &tp, H, 4);
        if (flat) {
            for (std::uint16_t v : grey)
                ASSERT_EQ(v, 0);
            MP_MT_RunWorkerBands(MP_TaskInvGradientMagnitudePlane, &tp, H, 4);
            for (std::uint16_t v : grey)
                ASSERT_EQ(v, 65535);
        } else {
            EXPECT_GT(grey[static_cast<std::size_t>(H / 2) * W + W / 2], 30000);
            EXPECT_EQ(grey[0], 0);
        }
    }
}

TEST_F(LightReliefTest, EveryKeyRunsInPlaceAndOnAnyWorkerCountAfterAnyOperator)
{
    const Image src = noiseImage(W, H, 77);
    for (const char* key : kKeys)
        for (bool blended : {false, true}) {
            MP_Params p = keyRecord(key);
            if (std::string(key) != "MP_calcPixelAddReflector")
                p.p[0][0] = 0.1f;
            if (blended) {
                p.p[layerRowOf(key)][0] = 12.0f;
                putEllipse(p, layerRowOf(key) + 1);
            }
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params p1 = p;
            const Image one = run(key, src, p1);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            MP_Params p7 = p;
            EXPECT_EQ(run(key, src, p7), one) << key;
            // One of these operators at radius 1.0 first: its tables must not leak in.
            for (const char* other : kKeys) {
                MP_Params big = keyRecord(other);
                big.p[0][0] = 1.0f;
                run(other, src, big);
                MP_Params again = p;
                EXPECT_EQ(run(key, src, again), one) << key << " after " << other;
            }
            Image inPlace = src;
            MP_Params pi = p;
            ASSERT_EQ(execute(key, W, H, inPlace.data(), inPlace.data(), pi), 0);
            EXPECT_EQ(inPlace, one) << key << " in place";
        }
}

TEST_F(LightReliefTest, FailedAllocationsLeaveTheDestination)
{
    const Image src = noiseImage(W, H, 13);
    for (const char* key : kKeys) {
        int failures = 0;
        for (int n = 1; n <= 6; ++n) {
            MP_ClearBuffer();
            MP_Params p = keyRecord(key);
            MP_calcKernelShape(5, &p);
            const Image start(src.size(), 0x4321);
            int result = 0;
            MP_FailAllocationAt(n);
            const Image out = direct(key, src, p, W, H, &start, &result);
            MP_FailAllocationAt(0);
            if (result != 0) {
                ++failures;
                EXPECT_EQ(result, -1) << key << " " << n;
                EXPECT_EQ(out, start) << key << " " << n;
            }
        }
        EXPECT_GE(failures, 1) << key;
    }
}

TEST_F(LightReliefTest, TinyPicturesAndHostileRowsGiveFiniteResults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Size {
        int w, h;
    };
    for (const char* key : kKeys)
        for (Size s : {Size{1, 1}, Size{1, 7}, Size{7, 1}, Size{3, 2}, Size{9, 6}})
            for (bool pano : {false, true})
                for (float v : {0.0f, 0.05f, 4.29e6f, nan}) {
                    MP_UI_SetPanoramaMode(pano ? 1 : 0);
                    MP_UI_SetUnitKernelMultiplier(v == 0.05f ? 4.0f : 1.0f);
                    MP_Params p = keyRecord(key);
                    p.p[0][0] = v;
                    if (!(v <= 0.05f)) {
                        p.p[0][1] = v;
                        p.p[1][0] = v;
                        p.p[1][2] = v;
                        p.p[2][0] = v;
                    }
                    const Image src = noiseImage(s.w, s.h, 3);
                    int result = 1;
                    run(key, src, p, s.w, s.h, &result);
                    EXPECT_EQ(result, 0) << key << " " << s.w << "x" << s.h << " v " << v;
                }
}

// The reflector adds light in proportion to the luminance: black stays black, a black
// reflector changes nothing, and a flat picture gains the same tinted amount everywhere.
TEST_F(LightReliefTest, ReflectorAddsTintedLightByLuminance)
{
    Image src = noiseImage(W, H, 21);
    for (int c = 0; c < 3; ++c)
        src[3 * (5 * W + 7) + c] = 0;
    MP_Params p = keyRecord("MP_calcPixelAddReflector");
    const Image out = run("MP_calcPixelAddReflector", src, p);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[3 * (5 * W + 7) + c], 0);
    MP_Params black = keyRecord("MP_calcPixelAddReflector");
    black.p[1][2] = black.p[1][3] = black.p[1][4] = 0.0f;
    const Image same = run("MP_calcPixelAddReflector", src, black);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(same[i], roundTrip(src[i])) << i;

    struct Case {
        float x, y;
    };
    const Image flat = flatImage(W, H, 20000, 30000, 10000);
    for (Case c : {Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.9f, 0.3f}}) {
        MP_Params q = keyRecord("MP_calcPixelAddReflector");
        q.p[0][0] = c.x;
        q.p[0][1] = c.y;
        const Image lit = run("MP_calcPixelAddReflector", flat, q);
        const double lx = (c.x - 0.5) * 0.5, ly = (c.y - 0.5) * 0.5;
        const double L = std::sqrt(lx * lx + ly * ly + 0.0225);
        const double Y = ((static_cast<int>(q.lumr * 16384.0f) * 20000 + static_cast<int>(q.lumg * 16384.0f) * 30000 +
                           static_cast<int>(q.lumb * 16384.0f) * 10000) >>
                          14) /
                         65535.0;
        const double s = std::pow(0.15 / L, 4.001) * 3.0005 * 0.95 * Y * L;
        const double T[3] = {0.9, 0.9, 0.6};
        for (std::size_t i = 0; i < lit.size(); ++i) {
            const double e = std::min(1.0, flat[i] / 65535.0 + s * T[i % 3] / 0.901);
            ASSERT_NEAR(lit[i], std::floor(e * 65535.0), 3.0) << c.x << " " << i;
        }
    }
}

// Soft relief with the tint off is the lit colour alone; a black pixel under a black tint
// takes the grey direction (and stays black, its luminance being 0); the blur of the plane
// wraps around the picture's edges whether or not panorama mode is on.
TEST_F(LightReliefTest, SoftReliefTintAndBlur)
{
    const Image src = noiseImage(W, H, 8);
    MP_Params lit = keyRecord("MP_calcPixelSoftRelief");
    lit.p[3][0] = 0.0f;
    const Image C1 = run("MP_calcPixelSoftRelief", src, lit);
    // The same lighting with any tint colour: a = 0 leaves only C1.
    MP_Params other = lit;
    other.p[5][2] = 1.0f;
    other.p[5][3] = 0.0f;
    EXPECT_EQ(run("MP_calcPixelSoftRelief", src, other), C1);
    MP_Params tinted = keyRecord("MP_calcPixelSoftRelief");
    EXPECT_NE(run("MP_calcPixelSoftRelief", src, tinted), C1);

    Image dark = src;
    for (int c = 0; c < 3; ++c)
        dark[3 * (10 * W + 10) + c] = 0;
    MP_Params black = keyRecord("MP_calcPixelSoftRelief");
    black.p[5][2] = black.p[5][3] = black.p[5][4] = 0.0f;
    const Image out = run("MP_calcPixelSoftRelief", dark, black);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[3 * (10 * W + 10) + c], 0);

    // A bright column at the right edge: with the blur wrapping, the left edge sees it (through
    // the blurred plane) even with panorama mode off; without the blur ("Glättung" 0 on a
    // small picture) the left edge stays as on the flat picture.
    Image edge = flatImage(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            edge[3 * (static_cast<std::size_t>(y) * W + W - 1) + c] = 60000;
    const Image flat = flatImage(W, H, 20000, 20000, 20000);
    for (float smooth : {0.0f, 1.0f}) {
        MP_Params p = keyRecord("MP_calcPixelSoftRelief");
        p.p[0][0] = 0.02f;
        p.p[2][0] = smooth;
        p.p[3][0] = 0.0f;
        const Image a = run("MP_calcPixelSoftRelief", edge, p);
        MP_Params q = p;
        const Image b = run("MP_calcPixelSoftRelief", flat, q);
        const std::size_t left = 3 * (static_cast<std::size_t>(H / 2) * W);
        if (smooth == 0.0f)
            EXPECT_EQ(a[left], b[left]);
        else
            EXPECT_NE(a[left], b[left]);
    }
}

// The gradient operators: "Stärke" 0 returns the source; the caller's record comes back as it
// went in, also when the local contrast inside fails (then the destination is untouched).
TEST_F(LightReliefTest, GradientOperatorsKeepTheRecordAndTheSourceAtStrengthZero)
{
    const Image src = noiseImage(W, H, 31);
    for (const char* key : {"MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften"}) {
        MP_Params p = keyRecord(key);
        p.p[2][0] = 0.0f;
        MP_calcKernelShape(6, &p);
        const MP_Params before = p;
        Image out(src.size(), 0x5a5a);
        Image in = src;
        const bool sharpen = std::string(key) == "MP_calcPixelGradientHDSharpen";
        auto call = [&](MP_Params& q, std::uint16_t* o) {
            return sharpen ? MP_calcPixelGradientHDSharpen(W, H, in.data(), o, 6, 6, &q)
                           : MP_calcPixelGradientSoften(W, H, in.data(), o, 6, 6, &q);
        };
        ASSERT_EQ(call(p, out.data()), 0) << key;
        EXPECT_EQ(out, src) << key;
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << key;
        // At full strength something changes; an injected failure inside the local contrast
        // (after the three buffers of the driver) leaves everything as it was.
        MP_Params full = keyRecord(key);
        MP_calcKernelShape(6, &full);
        const MP_Params fullBefore = full;
        Image start(src.size(), 0x4321);
        MP_FailAllocationAt(4);
        const int rc = call(full, start.data());
        MP_FailAllocationAt(0);
        EXPECT_EQ(rc, -1) << key;
        EXPECT_EQ(start, Image(src.size(), 0x4321)) << key;
        EXPECT_EQ(std::memcmp(&full, &fullBefore, sizeof full), 0) << key;
        ASSERT_EQ(call(full, out.data()), 0);
        EXPECT_NE(out, src) << key;
    }
}

// The masks driven directly: at "Konturen" 1 (e = 0.001) the sharpening mask is at least
// 64,812 wherever the edge strength reaches one step, and 0 where it is 0.
TEST_F(LightReliefTest, SharpeningMaskAtFullContours)
{
    const Image src = noiseImage(W, H, 4);
    MP_Params p = keyRecord("MP_calcPixelGradientHDSharpen");
    MP_calcKernelShape(3, &p);
    std::vector<float> plane(static_cast<std::size_t>(W) * H);
    Image u(plane.size()), m(plane.size());
    MP_Operators::MP_JobBlock j{};
    j.width = W;
    j.height = H;
    j.radius = 3;
    j.src = src.data();
    j.float_plane = plane.data();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
    MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, H, 4);
    MP_FillGradientRatioWeights(3, MP_GradientReach(3, &p));
    for (float e : {1.0f, 0.001f}) {
        j.pow_exponent = e;
        j.dst = e == 1.0f ? u.data() : m.data();
        MP_MT_RunTableParts(MP_TaskPowExponentLUT, &tp, 4);
        MP_MT_RunWorkerBands(MP_TaskGradientMagnitudePlane, &tp, H, 4);
    }
    int edges = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (u[i] >= 1) {
            ++edges;
            ASSERT_GE(m[i], 64812) << i;
        }
    }
    EXPECT_GT(edges, W * H / 2);
}

// The edge pass reports into the first half of the range it was given; the local contrast's
// reports follow in the second.
TEST_F(LightReliefTest, GradientProgressIsSharedWithTheLocalContrast)
{
    const Image src = noiseImage(W, H, 9);
    for (bool fail : {true, false}) {
        MP_Params p = keyRecord("MP_calcPixelGradientSoften");
        MP_calcKernelShape(6, &p);
        Image in = src, out(src.size());
        MP_CurrentProgressStep = -1;
        MP_CurrentProgressOffset = 0.0f;
        MP_CurrentProgressRange = 1.0f;
        MP_UI_ResetProgress();
        if (fail)
            MP_FailAllocationAt(4);
        const int rc = MP_calcPixelGradientSoften(W, H, in.data(), out.data(), 6, 6, &p);
        MP_FailAllocationAt(0);
        if (fail) {
            EXPECT_EQ(rc, -1);
            EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.5f);
            EXPECT_FLOAT_EQ(MP_CurrentProgressOffset, 0.5f);
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_GT(MP_UI_GetProgress(), 0.5f);
            EXPECT_LE(MP_UI_GetProgress(), 1.0f);
        }
    }
    MP_CurrentProgressOffset = 0.0f;
    MP_CurrentProgressRange = 1.0f;
}
