/*
 * Checks the gradation operators, which turn six control points into a per-index gain table and
 * apply it at each pixel's luminance. Points sit interleaved in a 12-float row (x at even, y at
 * odd indices). The local gains() rebuilds the table that MP_SharedFloatTable must hold, as V(k q)
 * / (k q). Tests compare a fast path indexed by raw 16-bit luminance with a full path that uses
 * normalised luminance and the layer epilogue. They also cover per-channel and logarithmic
 * variants, the slider-driven luminance curve and progress reporting.
 */
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>

using namespace colourtest;

namespace {

class GradationTest : public ColourTest {};

// Every point lies on y = x.
const float kDiagonal[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
// Points lie off the diagonal, and the top end falls to 0.95.
const float kLift[12] = {0.0f, 0.05f, 0.2f, 0.35f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};

void putSpline(MP_Params& p, int row, const float* pts)
{
    for (int i = 0; i < 12; ++i)
        p.p[row][i] = pts[i];
}

// Gain table of a six-point row: V(k q) / (k q), 0 at k = 0.
std::vector<float> gains(const float* pts, bool reciprocal = false)
{
    // The spline call takes all six x values first, then all six y values, so the interleaved row
    // is split here.
    std::vector<float> t(65536);
    MP_CalcSplineTable(0, 65536, t.data(), pts[0], pts[2], pts[4], pts[6], pts[8], pts[10], pts[1], pts[3], pts[5],
                       pts[7], pts[9], pts[11]);
    // Index 0 has no division; it is pinned at 0, so black stays black.
    t[0] = 0.0f;
    for (int k = 1; k < 65536; ++k)
        t[k] = reciprocal ? t[k] * (1.0f / (static_cast<float>(k) * Q)) : t[k] / (static_cast<float>(k) * Q);
    return t;
}

TEST_F(GradationTest, DiagonalPointsGiveTheDocumentedGains)
{
    const Image src = noiseImage(W, H, 21);
    MP_Params p = record();
    putSpline(p, 0, kDiagonal);
    p.p[1][0] = 1.0f;  // lighten: on their own the executor takes these points for the identity
    p.p[1][1] = 100.0f;
    run("MP_calcPixelGradationLagrange", src, p);
    // The shared table holds gains, not curve values. It falls from about 616 at index 1 to about
    // 0.99 at the top.
    EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
    EXPECT_NEAR(MP_SharedFloatTable[1], 616.0f, 6.0f);
    EXPECT_NEAR(MP_SharedFloatTable[100], 7.1f, 0.1f);
    EXPECT_NEAR(MP_SharedFloatTable[1000], 1.55f, 0.02f);
    EXPECT_NEAR(MP_SharedFloatTable[65535], 0.9906f, 0.0005f);
    const std::vector<float> expect = gains(kDiagonal);
    // The whole table must match gains() exactly.
    for (int k = 0; k < 65536; ++k)
        ASSERT_EQ(MP_SharedFloatTable[k], expect[k]) << k;
}

TEST_F(GradationTest, FastAndFullPathsApplyTheGainAtTheLuminance)
{
    Image src = noiseImage(W, H, 22);
    src[0] = src[1] = src[2] = 0;  // luminance index 0: black whatever the curve gives there
    // Red 3 with green and blue 0 gives a raw luminance below 1. That truncates to index 0, gain
    // 0.
    src[3] = 3;
    src[4] = src[5] = 0;
    const std::vector<float> T = gains(kLift);
    // The fast path is taken only for mode 0, opacity 100 and no geometry. 99.9 % with geometry
    // forces the full path.
    for (const LayerCase& lc : {LayerCase{0.0f, 100.0f, false}, LayerCase{0.0f, 99.9f, true}, LayerCase{30.0f, 70.0f, false}}) {
        MP_Params p = record();
        putSpline(p, 0, kLift);
        setLayer(p, 1, 2, lc);
        const Image out = run("MP_calcPixelGradationLagrange", src, p);
        const bool fast = lc.mode == 0.0f && lc.opacity == 100.0f && !lc.geometry;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                const std::uint16_t* s = &src[at];
                std::uint16_t expect[3];
                if (fast) {
                    const float L = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
                    // The fast path indexes with the raw 16-bit weighted sum, masked into
                    // 0..65535.
                    const float g = T[static_cast<int>(L) & 0xFFFF];
                    for (int c = 0; c < 3; ++c)
                        expect[c] = MP_ClampU16(g * s[c]);
                } else {
                    const float v[3] = {s[0] * Q, s[1] * Q, s[2] * Q};
                    const float L = p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
                    const float g = T[static_cast<int>(L * 65535.0f) & 0xFFFF];
                    // The full path clamps each channel at 1 before the epilogue blends it with
                    // the source by weight, mode and opacity fraction.
                    const float r[3] = {std::min(g * v[0], 1.0f), std::min(g * v[1], 1.0f), std::min(g * v[2], 1.0f)};
                    epilogue(s, r, weight(p, 2, x, y), static_cast<int>(lc.mode), lc.opacity * 0.01f, expect);
                }
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[at + c], expect[c]) << x << "," << y;
            }
        if (fast) {
            EXPECT_EQ(out[0], 0);
            EXPECT_EQ(out[3], 0) << "index 0 although red is 3";
        }
    }
}

TEST_F(GradationTest, ChannelCurvesAndLogarithmicVariants)
{
    const Image src = noiseImage(W, H, 23);
    MP_Params single = record();
    putSpline(single, 0, kLift);
    single.p[1][1] = 100.0f;
    const Image one = run("MP_calcPixelGradationLagrange", src, single);

    MP_Params three = record();
    for (int r = 0; r < 3; ++r)
        putSpline(three, r, kLift);
    three.p[3][1] = 100.0f;
    // Three identical channel rows must come within one level of the single luminance curve.
    const Image perChannel = run("MP_calcPixelColorGradation", src, three);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(perChannel[i], one[i], 1) << i;

    // The logarithmic variants square the caller's points and then act like the plain ones.
    float squared[12];
    for (int i = 0; i < 12; ++i)
        squared[i] = kLift[i] * kLift[i];
    MP_Params sq = record();
    putSpline(sq, 0, squared);
    sq.p[1][1] = 100.0f;
    const Image plainSquared = run("MP_calcPixelGradationLagrange", src, sq);
    MP_Params lg = record();
    putSpline(lg, 0, kLift);
    lg.p[1][1] = 100.0f;
    const Image logOut = run("MP_calcPixelLogGradationLagrange", src, lg);
    // The log operator must equal the plain operator run on squared points.
    EXPECT_EQ(logOut, plainSquared);
    // The operator squares the caller's row in place, so lg now holds the squared points.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lg.p[0][i], squared[i]);

    MP_Params lc = record();
    putSpline(lc, 0, kLift);
    putSpline(lc, 1, kDiagonal);
    putSpline(lc, 2, kLift);
    lc.p[3][1] = 100.0f;
    const Image logColour = run("MP_calcPixelLogColorGradation", src, lc);
    // Red and blue both use the squared kLift table and green uses the squared diagonal, all
    // indexed by the raw 16-bit luminance.
    const std::vector<float> Tr = gains(squared, true);
    float diagSquared[12];
    for (int i = 0; i < 12; ++i)
        diagSquared[i] = kDiagonal[i] * kDiagonal[i];
    const std::vector<float> Tg = gains(diagSquared, true);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const float L = lc.lumr * src[i] + lc.lumg * src[i + 1] + lc.lumb * src[i + 2];
        const int k = static_cast<int>(L) & 0xFFFF;
        ASSERT_EQ(logColour[i], MP_ClampU16(Tr[k] * src[i])) << i;
        ASSERT_EQ(logColour[i + 1], MP_ClampU16(Tg[k] * src[i + 1])) << i;
        ASSERT_EQ(logColour[i + 2], MP_ClampU16(Tr[k] * src[i + 2])) << i;
    }
}

TEST_F(GradationTest, AdjustLuminanceCurveThroughTheSliders)
{
    // Default fractions lie within 0.001 of the diagonal: grey stays close to where it was.
    const Image grey = [] {
        Image img(3 * W * H);
        for (int i = 0; i < W * H; ++i)
            img[3 * i] = img[3 * i + 1] = img[3 * i + 2] = static_cast<std::uint16_t>(i * 21);
        return img;
    }();
    MP_Params p = record();
    const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = defaults[i];
    p.p[8][1] = 100.0f;
    const Image out = run("MP_calcPixelAdjustLuminance", grey, p);
    // Starts at sample 3, skipping the black first pixel. Outputs must stay within 200 levels.
    for (std::size_t i = 3; i < grey.size(); ++i)
        ASSERT_NEAR(out[i], grey[i], 200) << i;

    // All sliders at 0: the spline swings below 0 near 0.85, and such pixels turn black.
    MP_Params z = record();
    z.p[8][1] = 100.0f;
    // 55705 / 65535 is about 0.85, where the all-zero spline dips below 0.
    const Image flat = flatImage(W, H, 55705, 55705, 55705);
    const Image black = run("MP_calcPixelAdjustLuminance", flat, z);
    for (std::uint16_t v : black)
        ASSERT_EQ(v, 0);
}

TEST_F(GradationTest, SmallPictureReportsProgressOnce)
{
    const Image src = noiseImage(W, H, 24);
    MP_Params p = record();
    putSpline(p, 0, kLift);
    p.p[1][1] = 100.0f;
    // Progress is reset so the reading below comes only from this run.
    MP_UI_ResetProgress();
    Image in = src, out(src.size());
    ASSERT_EQ(execute("MP_calcPixelGradationLagrange", W, H, in.data(), out.data(), p, 4, 0.5f,
                                    0.25f),
              0);
    // A small picture reports once, at 0.5 + 0.25 = 0.75, the sum of the two trailing arguments.
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
}

} // namespace
