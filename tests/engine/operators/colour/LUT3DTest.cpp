/*
 * Tests building, applying and deriving 3D colour tables. makeLUT fills a table from a closed-form
 * function, and derive passes one through MP_calcLUTtoLUTCalc with a 13-value adjustment array.
 * The results are applied with MP_calcLUTtoImage or MP_calcLUTtoImageFrom and checked against the
 * same formulas, against MP_calcLayerMethod for blend modes, or against the in-place call.
 */
#include "engine/core/MP_LayerMethod.h"
#include "engine/operators/colour/MP_LUT3D.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace colourtest;

namespace {

// Adds nothing to ColourTest, which supplies W, H, Q, store and the test images used below.
class LUT3DTest : public ColourTest {};

using Fn = std::function<void(float, float, float, float*)>;

// Entry (r, g, b) at ((b N + g) N + r) x 3: red fastest.
std::vector<float> makeLUT(int N, const Fn& f)
{
    // 3·N³ floats; N is cast to size_t before multiplying so the product is not formed in int (N
    // 130 gives 6,591,000 floats).
    std::vector<float> lut(3 * static_cast<std::size_t>(N) * N * N);
    // Grid coordinates are k/(N-1), so the first and last entries sit exactly at 0 and 1; N must
    // be at least 2. Example for N 5: entry (r 1, g 2, b 3) starts at ((3·5+2)·5+1)·3 = 258.
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r)
                f(static_cast<float>(r) / (N - 1), static_cast<float>(g) / (N - 1), static_cast<float>(b) / (N - 1),
                  &lut[3 * ((static_cast<std::size_t>(b) * N + g) * N + r)]);
    return lut;
}

std::vector<float> derive(int N, const std::vector<float>& src, float strength, const float* a)
{
    // Prefilled with -1 so any entry the derivation leaves unwritten differs from every expected
    // value.
    std::vector<float> dst(src.size(), -1.0f);
    MP_calcLUTtoLUTCalc(N, src.data(), dst.data(), strength, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8],
                        a[9], a[10], a[11], a[12]);
    return dst;
}

// First eight values 0.5, last five 0. The tests copy it and change one slot; with strength 1
// these values return the loaded table unchanged, as the worker test shows.
const float kNeutral[13] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0};

TEST_F(LUT3DTest, AffineTableIsInterpolatedExactlyWithChannelsInPlace)
{
    // Output red follows input blue, green follows red, blue follows green: a wrong axis order
    // or a wrong entry layout shows at once. Trilinear interpolation of an affine map is exact.
    const int N = 5;
    const std::vector<float> lut = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = 0.1f + 0.8f * b;
        o[1] = 0.25f + 0.5f * r;
        o[2] = g;
    });
    // Noise with seed 31 gives pixels spread over the whole cube, not only grid points.
    const Image src = noiseImage(W, H, 31);
    Image img = src;
    // Mode 0 applies the table plainly, in place.
    MP_calcLUTtoImage(W, H, N, lut.data(), 0, img.data());
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const double r = src[i] / 65535.0, g = src[i + 1] / 65535.0, b = src[i + 2] / 65535.0;
        // Allows 1.5 steps for float interpolation plus the rounding of the stored 16-bit value.
        ASSERT_NEAR(img[i], (0.1 + 0.8 * b) * 65535.0, 1.5) << i;
        ASSERT_NEAR(img[i + 1], (0.25 + 0.5 * r) * 65535.0, 1.5) << i;
        ASSERT_NEAR(img[i + 2], g * 65535.0, 1.5) << i;
    }
}

TEST_F(LUT3DTest, StrengthZeroGivesTheIdentityAndKeepsWhite)
{
    const int N = 33;
    const std::vector<float> loaded = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = 1.0f - r;
        o[1] = b * g;
        o[2] = 0.5f;
    });
    // Strength 0 must ignore the loaded table entirely and yield the identity grid, compared bit
    // for bit against k/(N-1).
    const std::vector<float> id = derive(N, loaded, 0.0f, kNeutral);
    const std::vector<float> expect = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = r;
        o[1] = g;
        o[2] = b;
    });
    for (std::size_t i = 0; i < id.size(); ++i)
        ASSERT_EQ(id[i], expect[i]) << i;

    const Image src = rampImage(W, H);
    Image img = src;
    // A ramp holds 65535, which must come back exactly even though interpolation of the identity
    // could round just below it.
    MP_calcLUTtoImage(W, H, N, id.data(), 0, img.data());
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_NEAR(img[i], src[i], 1) << i;
        if (src[i] == 65535) {
            ASSERT_EQ(img[i], 65535) << i;
        }
    }
}

TEST_F(LUT3DTest, WhiteReadsTheLastEntryExactly)
{
    const int N = 2;
    std::vector<float> lut = makeLUT(N, [](float, float, float, float* o) { o[0] = o[1] = o[2] = 0.0f; });
    // With N 2 there are 8 entries; white (1,1,1) is entry 7, so its floats start at 3·7 = 21.
    const std::size_t last = 3 * (static_cast<std::size_t>(N) * N * N - 1);
    lut[last] = 0.3f;
    lut[last + 1] = 0.6f;
    lut[last + 2] = 0.9f;
    // A 4×1 white row reads only the last entry, so the result does not depend on the zeroed rest.
    Image img = flatImage(4, 1, 65535, 65535, 65535);
    MP_calcLUTtoImage(4, 1, N, lut.data(), 0, img.data());
    EXPECT_EQ(img[0], store(0.3f));
    EXPECT_EQ(img[1], store(0.6f));
    EXPECT_EQ(img[2], store(0.9f));

    // A damaged table (NaN, values beyond 0..1) still gives defined samples.
    lut[last] = std::numeric_limits<float>::quiet_NaN();
    lut[last + 1] = 7.0f;
    lut[last + 2] = -3.0f;
    MP_calcLUTtoImage(4, 1, N, lut.data(), 0, img.data());
    EXPECT_EQ(img[0], 0);
    EXPECT_EQ(img[1], 65535);
    EXPECT_EQ(img[2], 0);
}

TEST_F(LUT3DTest, PositiveBlendModeLaysTheTableColourOverThePixel)
{
    const int N = 9;
    const std::vector<float> lut = makeLUT(N, [](float, float g, float b, float* o) {
        o[0] = 0.5f;
        o[1] = 0.25f + 0.5f * g;
        o[2] = 1.0f - b;
    });
    const Image src = noiseImage(W, H, 32);
    Image plain = src;
    MP_calcLUTtoImage(W, H, N, lut.data(), 0, plain.data());
    // For each blend mode the expected pixel is MP_calcLayerMethod with the source as base and the
    // plainly applied table colour as the layer; the method writes its result into R.
    for (int mode : {MP_LAYER_MULTIPLY, MP_LAYER_SCREEN, MP_LAYER_HSL_COLOR}) {
        Image img = src;
        MP_calcLUTtoImage(W, H, N, lut.data(), mode, img.data());
        for (std::size_t i = 0; i < src.size(); i += 3) {
            MP_float3 O{src[i] * Q, src[i + 1] * Q, src[i + 2] * Q};
            // The plain result is the table colour to within one step.
            MP_float3 R{plain[i] * Q, plain[i + 1] * Q, plain[i + 2] * Q};
            MP_calcLayerMethod(O, R, mode);
            // Three steps cover the one-step error of the plain result plus the blend's own
            // rounding.
            ASSERT_NEAR(img[i], store(R.r), 3) << "mode " << mode << " at " << i;
            ASSERT_NEAR(img[i + 1], store(R.g), 3) << "mode " << mode << " at " << i;
            ASSERT_NEAR(img[i + 2], store(R.b), 3) << "mode " << mode << " at " << i;
        }
    }
}

// Applying from a separate source gives what a copy followed by the in-place call gives, for
// both interpolation paths (small and large tables) and a blend mode, and leaves the source.
TEST_F(LUT3DTest, ApplyingFromASourceEqualsCopyThenApply)
{
    // Regenerated with the same seed at the end of each pass to prove the source is left
    // unchanged.
    const Image src = noiseImage(W, H, 33);
    for (int N : {17, 130})
        for (int mode : {0, static_cast<int>(MP_LAYER_SCREEN)}) {
            const std::vector<float> lut = makeLUT(N, [](float r, float g, float b, float* o) {
                o[0] = g * g;
                o[1] = 0.2f + 0.7f * b;
                o[2] = std::sqrt(r);
            });
            Image expected = src;
            MP_calcLUTtoImage(W, H, N, lut.data(), mode, expected.data());
            // Prefilled with 7 so every sample must be written by the call from the source.
            Image img(src.size(), 7);
            MP_calcLUTtoImageFrom(W, H, N, lut.data(), mode, src.data(), img.data());
            EXPECT_EQ(img, expected) << "N " << N << " mode " << mode;
            EXPECT_EQ(src, noiseImage(W, H, 33));
        }
}

TEST_F(LUT3DTest, AdjustmentsMoveTheTableAsDescribed)
{
    const int N = 17;
    const std::vector<float> id = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = r;
        o[1] = g;
        o[2] = b;
    });
    auto entry = [N](const std::vector<float>& lut, int r, int g, int b) {
        return &lut[3 * ((static_cast<std::size_t>(b) * N + g) * N + r)];
    };
    struct Case {
        int index;
        float value;
        std::function<void(const float* I, const float* c)> check;
    };
    const std::vector<Case> cases = {
        // Saturation at 0: every entry becomes its grey mean.
        {2, 0.0f, [](const float* I, const float* c) {
             const float m = (I[0] + I[1] + I[2]) * 0.333333f;
             for (int k = 0; k < 3; ++k)
                 ASSERT_NEAR(c[k], m, 1e-6f);
         }},
        // Red balance at 1: red is raised to 0.5, green and blue to 1.5.
        {5, 1.0f, [](const float* I, const float* c) {
             ASSERT_NEAR(c[0], std::pow(I[0], 0.5f), 1e-6f);
             ASSERT_NEAR(c[1], std::pow(I[1], 1.5f), 1e-6f);
             ASSERT_NEAR(c[2], std::pow(I[2], 1.5f), 1e-6f);
         }},
        // Brightness at 1: c (1 - s) + s with s = 0.75 V.
        {0, 1.0f, [](const float* I, const float* c) {
             // Example: I = (0.5, 0.25, 0) gives V 0.5, s 0.375, red 0.5·0.625 + 0.375 = 0.6875.
             const float V = std::max(I[0], std::max(I[1], I[2]));
             const float s = 0.75f * V;
             for (int k = 0; k < 3; ++k)
                 ASSERT_NEAR(c[k], std::min(1.0f, I[k] * (1.0f - s) + s), 1e-6f);
         }},
    };
    for (const Case& cs : cases) {
        float a[13];
        std::copy(kNeutral, kNeutral + 13, a);
        a[cs.index] = cs.value;
        const std::vector<float> out = derive(N, id, 1.0f, a);
        // Checks every third blue plane and every second green row to keep the run short.
        for (int b = 0; b < N; b += 3)
            for (int g = 0; g < N; g += 2)
                for (int r = 0; r < N; ++r) {
                    cs.check(entry(id, r, g, b), entry(out, r, g, b));
                    // ASSERT inside the lambda only leaves the lambda, so a fatal failure is
                    // checked here to stop the loops.
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
    }
}

TEST_F(LUT3DTest, SkyProtectionRestoresBluishSaturatedEntriesOnly)
{
    const int N = 17;
    const std::vector<float> id = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = r;
        o[1] = g;
        o[2] = b;
    });
    // The loaded table darkens everything by half.
    const std::vector<float> loaded = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = 0.5f * r;
        o[1] = 0.5f * g;
        o[2] = 0.5f * b;
    });
    float a[13];
    std::copy(kNeutral, kNeutral + 13, a);
    // Slot 12 is the sky protection, set to full.
    a[12] = 1.0f;
    const std::vector<float> out = derive(N, loaded, 1.0f, a);
    auto at = [N](int r, int g, int b) { return 3 * ((static_cast<std::size_t>(b) * N + g) * N + r); };
    // Hue 0.599 (about 216 degrees), fully saturated: r 0, g 0.4, b 1 gives exactly the identity.
    const std::size_t sky = at(0, 6, 15);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[sky + k], id[sky + k], 0.02f);
    // A red entry (hue 0) keeps the loaded table's colour.
    const std::size_t red = at(16, 0, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out[red + k], loaded[red + k]);
}

TEST_F(LUT3DTest, MoreWorkersThanBlueIndices)
{
    // Eight workers, while N 3 has only three blue planes; the derivation with the values that
    // return the loaded table must still fill every entry.
    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
    const int N = 3;
    const std::vector<float> loaded = makeLUT(N, [](float r, float g, float b, float* o) {
        o[0] = g;
        o[1] = b;
        o[2] = r;
    });
    const std::vector<float> out = derive(N, loaded, 1.0f, kNeutral);
    EXPECT_EQ(out, loaded);
}

} // namespace
