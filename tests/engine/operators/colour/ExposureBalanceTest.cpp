/*
 * Checks the exposure and shadow/light balance operators sample by sample against expected values
 * that the test computes itself. exposureCurve and curveAt give the exposure curve, and the
 * darkening tests add its re-stretch toward the picture's range. balancePoints and stretch give
 * the balance operators' black and white points and the per-channel stretch. Each test fills a
 * fresh record, runs the operator through the fixture's run, and compares the result with store of
 * the expected float value, or with the fixture's epilogue when a layer rule, opacity or area is
 * set. weight is read after run, from the record as the driver left it.
 */
#include "engine/core/MP_Math.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>

using namespace colourtest;

namespace {

class ExposureBalanceTest : public ColourTest {};

struct Curve {
    float b, m, gamma;
};

Curve exposureCurve(float p0, float p1)
{
    // The 0..1 settings map to -1..1, so 0.5 means no change.
    const float E = (p0 - 0.5f) * 2.0f;
    const float J = (p1 - 0.5f) * 2.0f;
    Curve c;
    // J counts a tenth as much as E. For p0 = 1 and p1 = 0.5: E = 1, J = 0, b = 1/1.1 ≈ 0.909, so
    // m = 1 + 5.5 x 0.909 = 6 and gamma = 1/(0.5 x 0.826 + 1) ≈ 0.708.
    c.b = (J * 0.1f + E) / 1.1f;
    c.m = c.b >= 0.0f ? 1.0f + 5.5f * c.b : 1.0f / (1.0f + 3.75f * std::fabs(c.b));
    const float sign = c.b > 0.0f ? 1.0f : (c.b < 0.0f ? -1.0f : 0.0f);
    // For b = 0, sign is 0, so gamma = 1 and m = 1, and the curve is the identity.
    c.gamma = 1.0f / (sign * 0.5f * (c.b * c.b) + 1.0f);
    return c;
}

// No clamp here: values above 1 or below 0 go on to store or to the epilogue, which clamp.
float curveAt(const Curve& c, std::uint16_t v) { return powf(static_cast<float>(v) * Q * c.m, c.gamma); }

TEST_F(ExposureBalanceTest, NeutralExposureOnlyLosesTheFloatRoundTrip)
{
    const Image src = allValuesImage();
    MP_Params p = record();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    // Layer row 2 at 100 % opacity with no area, so the epilogue adds nothing.
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelExposureValue", src, p, 256, 256);
    int lower = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
        // Counts the samples that the float round trip changed.
        lower += out[i] != src[i];
    }
    // Red of pixel 257 has source 257 and comes back as 256.
    EXPECT_EQ(out[3 * 257], 256);
    EXPECT_EQ(lower, 3 * 512);
}

TEST_F(ExposureBalanceTest, FullExposureFollowsTheCurveAndWhitensFromOneSixth)
{
    const Image src = rampImage(W, H);
    const Curve c = exposureCurve(1.0f, 0.5f);
    // These checks tie the curve model to the hand-worked numbers before any comparison with the
    // operator.
    EXPECT_NEAR(c.m, 6.0f, 1e-5f);
    EXPECT_NEAR(c.gamma, 0.7079f, 1e-3f);
    EXPECT_NEAR(powf(0.5f * c.m, c.gamma), 2.18f, 0.01f);
    MP_Params p = record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelExposureValue", src, p);
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_EQ(out[i], store(curveAt(c, src[i]))) << i;
        // 65535/6 + 1 = 10923, and 10923 x Q x 6 is just above 1, so from there the curve clips to
        // white.
        if (src[i] >= 65535 / 6 + 1) {
            ASSERT_EQ(out[i], 65535) << i;
        }
    }
}

TEST_F(ExposureBalanceTest, DarkeningRestretchesTowardTheImageRange)
{
    const Image src = noiseImage(W, H, 11);
    // Runs once plainly and once as a multiply layer at 50 % in the ellipse.
    for (const LayerCase& lc : {LayerCase{0.0f, 100.0f, false}, LayerCase{3.0f, 50.0f, true}}) {
        MP_Params p = record();
        p.p[0][0] = 0.2f;
        p.p[1][0] = 0.7f;
        setLayer(p, 2, 3, lc);
        const Image out = run("MP_calcPixelExposureValue", src, p);
        // p0 = 0.2 and p1 = 0.7 give b = (0.04 - 0.6)/1.1 ≈ -0.51, which takes the darkening
        // branch.
        const Curve c = exposureCurve(0.2f, 0.7f);
        ASSERT_LT(c.b, 0.0f);
        float smallest = 1e30f, largest = -1e30f;
        for (std::size_t i = 0; i < src.size(); i += 3) {
            const float sum = curveAt(c, src[i]) + curveAt(c, src[i + 1]) + curveAt(c, src[i + 2]);
            smallest = std::min(smallest, sum);
            largest = std::max(largest, sum);
        }
        // lo and hi are the smallest and largest per-pixel channel means of the curve, limited to
        // 0..1.
        const float lo = std::max(0.0f, smallest / 3.0f);
        float hi = std::min(1.0f, largest / 3.0f);
        // A picture with one level would make hi - lo zero, so the span is widened to 0.001.
        if (lo >= hi)
            hi = lo + 0.001f;
        // s is the share of the re-stretched value; the rest is the plain curve value.
        const float s = std::fabs(c.b) * 0.1f;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                float r[3];
                for (int k = 0; k < 3; ++k) {
                    const float F = curveAt(c, src[at + k]);
                    r[k] = (F - lo) * s / (hi - lo) + F * (1.0f - s);
                }
                std::uint16_t expect[3];
                // Mode 0 at 100 % without an area only needs store of r.
                if (!lc.geometry) {
                    for (int k = 0; k < 3; ++k)
                        expect[k] = store(r[k]);
                } else {
                    // The area weight comes from geometry row 3, where setLayer put the ellipse.
                    epilogue(&src[at], r, weight(p, 3, x, y), static_cast<int>(lc.mode), lc.opacity * 0.01f, expect);
                }
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[at + k], expect[k]) << x << "," << y;
            }
    }
}

TEST_F(ExposureBalanceTest, DarkeningAFlatPictureSpreadsAroundItsLevel)
{
    const Image src = flatImage(W, H, 30000, 30000, 30000);
    MP_Params p = record();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelExposureValue", src, p);
    const Curve c = exposureCurve(0.0f, 0.5f);
    const float F = curveAt(c, 30000);
    // lo is written as the same three-sample mean rather than as F, since in float the two can
    // differ.
    const float lo = (F + F + F) / 3.0f;
    // hi comes from the widening used when lo is not below hi.
    const float hi = lo + 0.001f;
    const float s = std::fabs(c.b) * 0.1f;
    const std::uint16_t expect = store((F - lo) * s / (hi - lo) + F * (1.0f - s));
    for (std::uint16_t v : out)
        ASSERT_EQ(v, expect);
}

TEST_F(ExposureBalanceTest, TallPictureWithTwoWorkersReachesTheBottomRow)
{
    // 1282 rows with 2 workers: the float band schedule would end one row short.
    MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
    const int w = 600, h = 1282;
    const Image src = flatImage(w, h, 30000, 30000, 30000);
    MP_Params p = record();
    p.width = w;
    p.height = h;
    // p0 = p1 = 1 gives b = 1, m = 6.5 and gamma = 2/3, so 30000 x Q x 6.5 ≈ 2.98 and every sample
    // must come out white, the bottom row included.
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelExposureValue", src, p, w, h);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], 65535) << "row " << i / (3 * w);
}

// Black and white per channel as the balance operators measure them on a picture of at most
// 500 pixels a side (every pixel sampled).
void balancePoints(const Image& src, const float* shadowStrength, const float* lightStrength, bool rgb,
                   float* black, float* white)
{
    // The largest strength over the three channels sets both percentiles.
    const float cS = std::max(std::max(shadowStrength[0], shadowStrength[1]), shadowStrength[2]);
    const float cH = std::max(std::max(lightStrength[0], lightStrength[1]), lightStrength[2]);
    std::vector<int> bins;
    for (std::size_t i = 0; i < src.size(); i += 3)
        bins.push_back(static_cast<int>(std::min(65535.0f, static_cast<float>(src[i] + src[i + 1] + src[i + 2]) * 0.33333f)));
    std::sort(bins.begin(), bins.end());
    const int n = static_cast<int>(bins.size());
    // Count of darkest samples taken as shadow: for 3072 pixels and cS = 1, 3072 x 0.0025 = 7.68,
    // so v = 7.
    const long v = static_cast<long>(cS * 0.0025f * static_cast<float>(n));
    const long w = static_cast<long>((1.0f - cH * 0.0025f) * static_cast<float>(n));
    // Shadow bin: the v-th smallest sample's bin (bin 0 for v = 0); highlight bin: the largest k
    // with at most w samples below it.
    const int shadowBin = v <= 0 ? 0 : bins[static_cast<std::size_t>(std::min<long>(v, n) - 1)];
    int lightBin = 65535;
    // Steps down from 65535 while more than w samples lie below lightBin; lower_bound counts the
    // samples under it.
    while (lightBin > 0 && std::lower_bound(bins.begin(), bins.end(), lightBin) - bins.begin() > w)
        --lightBin;
    // The bins are scaled by 1/65535, while the pixel means below use Q.
    const float SL = static_cast<float>(shadowBin) / 65535.0f, HL = static_cast<float>(lightBin) / 65535.0f;
    double sSum[3] = {0, 0, 0}, hSum[3] = {0, 0, 0};
    int sCount = 0, hCount = 0;
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const float c[3] = {src[i] * Q, src[i + 1] * Q, src[i + 2] * Q};
        const float a = (c[0] + c[1] + c[2]) * 0.33333f;
        for (int k = 0; k < 3; ++k) {
            // A pixel can count as both shadow and highlight.
            sSum[k] += a <= SL ? c[k] : 0.0f;
            hSum[k] += a >= HL ? c[k] : 0.0f;
        }
        sCount += a <= SL;
        hCount += a >= HL;
    }
    float sm[3], hm[3];
    for (int k = 0; k < 3; ++k) {
        // With no shadow pixels the shadow mean is 0; with no highlight pixels the highlight mean
        // is 1.
        sm[k] = sCount ? static_cast<float>(sSum[k] / sCount) : 0.0f;
        hm[k] = hCount ? static_cast<float>(hSum[k] / hCount) : 1.0f;
    }
    // D is the brightest shadow mean and P the darkest highlight mean, kept inside 0.001..0.999
    // for use as exponents.
    const float D = MP_clamp(std::max(std::max(sm[0], sm[1]), sm[2]), 0.001f, 0.999f);
    const float P = MP_clamp(std::min(std::min(hm[0], hm[1]), hm[2]), 0.001f, 0.999f);
    for (int k = 0; k < 3; ++k) {
        // The rgb form takes the means directly; the other form bends them with D and P.
        const float L = rgb ? sm[k] : 1.0f - powf(1.0f - sm[k], 1.0f - D);
        const float U = rgb ? hm[k] : powf(hm[k], P);
        // Strengths above 1 widen the percentiles through cS and cH but count as 1 here.
        const float kS = std::min(1.0f, shadowStrength[k]), kH = std::min(1.0f, lightStrength[k]);
        black[k] = kS * L;
        white[k] = kH * U + (1.0f - kH);
        // Keeps white above black, so stretch never divides by zero or a negative span.
        if (white[k] <= black[k])
            white[k] = black[k] + 0.001f;
    }
}

std::uint16_t stretch(std::uint16_t v, float black, float white)
{
    return store(MP_clamp((static_cast<float>(v) * Q - black) / (white - black), 0.0f, 1.0f));
}

TEST_F(ExposureBalanceTest, BalanceOfAFlatColour)
{
    // The sample mean (R + G + B) x 0.33333 lies just above the truncated bin, so a flat colour
    // counts only as highlight: black stays 0, white comes from the colour.
    const Image src = flatImage(W, H, 20000, 30000, 40000);
    const float c[3] = {20000 * Q, 30000 * Q, 40000 * Q};
    const float one[3] = {1.0f, 1.0f, 1.0f};
    float black[3], white[3];
    balancePoints(src, one, one, false, black, white);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(black[k], 0.0f);
        // Black is 0 because no pixel counts as shadow. White is c[k] raised to P, and P is red's
        // mean, the smallest.
        EXPECT_EQ(white[k], powf(c[k], c[0]));
    }
    MP_Params p = record();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelBalanceShadowLight", src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], stretch(src[i], black[i % 3], white[i % 3])) << i;
}

TEST_F(ExposureBalanceTest, BalancePerChannelStrengths)
{
    const Image src = noiseImage(W, H, 13);
    const float strengths[6] = {0.5f, 0.25f, 0.1f, 0.5f, 0.4f, 0.0f};
    const float shadow[3] = {1.0f, 0.2f, 0.8f}, light[3] = {0.5f, 1.0f, 0.0f};
    float black[3], white[3];
    balancePoints(src, shadow, light, true, black, white);
    MP_Params q = record();
    for (int k = 0; k < 6; ++k)
        q.p[k][0] = strengths[k];
    q.p[6][1] = 100.0f;
    const Image out = run("MP_calcPixelBalanceRGBShadowLight", src, q);
    // A highlight strength of 0 gives kH = 0, so white = 1.
    EXPECT_EQ(white[2], 1.0f) << "no highlight strength on blue";
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], stretch(src[i], black[i % 3], white[i % 3])) << i;
}

TEST_F(ExposureBalanceTest, BalanceStrengthsAtZeroKeepBlackAndWhite)
{
    const Image src = noiseImage(W, H, 12);
    MP_Params p = record();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.0f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelBalanceShadowLight", src, p);
    // Black 0 and white 1 make the stretch equal to the plain round trip.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
}

TEST_F(ExposureBalanceTest, BalanceFullPathStretchesInFloatBeforeTheEpilogue)
{
    const Image src = noiseImage(W, H, 14);
    const float strong[3] = {2.0f, 2.0f, 2.0f};
    float black[3], white[3];
    balancePoints(src, strong, strong, false, black, white);
    // Both points must move, or the test would not check the stretch.
    ASSERT_GT(black[0], 0.0f);
    ASSERT_LT(white[0], 1.0f);
    for (const LayerCase& lc : fullEpilogueCases()) {
        MP_Params p = record();
        p.p[0][0] = 1.0f;
        p.p[1][0] = 1.0f;
        setLayer(p, 2, 3, lc);
        const Image out = run("MP_calcPixelBalanceShadowLight", src, p);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                float r[3];
                for (int k = 0; k < 3; ++k)  // not clamped: the opacity mix sees values beyond 0..1
                    r[k] = (src[at + k] * Q - black[k]) / (white[k] - black[k]);
                std::uint16_t expect[3];
                // Each case in fullEpilogueCases goes through the epilogue, with the area weight
                // for this pixel.
                epilogue(&src[at], r, weight(p, 3, x, y), static_cast<int>(lc.mode), lc.opacity * 0.01f, expect);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[at + k], expect[k]) << "mode " << lc.mode << " at " << x << "," << y;
            }
    }
}

} // namespace
