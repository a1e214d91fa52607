/*
 * Checks the automatic, manual, per-channel, plain, half and percentile black and white point
 * operators against references rebuilt in the test from their definitions. bwEntry gives each
 * stretch table entry and percentPixel the percentile target. Most tests run either a 256 by 256
 * picture that steps through the 16-bit values or a noise picture, then compare every sample.
 * Layer modes, opacity and areas go through the shared weight and epilogue helpers. Some tests
 * read lummin and lummax back from the record after the manual driver has filled them in.
 */
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Progress.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>

using namespace colourtest;

namespace {

// Stretch table entry: trunc(clamp((i x q - b) x 1/(w - b), 0, 1) x 65535), identity for w <= b
// (per channel: factor 1 instead).
std::uint16_t bwEntry(int i, float b, float w, bool perChannel = false)
{
    const float span = w - b;
    // The negated comparison sends a span of zero, a negative span or NaN to the identity, unless
    // per-channel tables are asked for.
    if (!(span > 0.0f) && !perChannel)
        return static_cast<std::uint16_t>(i);
    // Per-channel tables with white at or below black use factor 1, so the entry is just i × Q −
    // b, clamped. With black 0.998, every entry stays 0 until i × Q passes 0.998.
    const float k = span > 0.0f ? 1.0f / span : 1.0f;
    float v = (static_cast<float>(i) * Q - b) * k;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // The cast truncates, so only v = 1 reaches 65535. The exact comparisons below depend on
    // reproducing this truncation.
    return static_cast<std::uint16_t>(v * 65535.0f);
}

class BlackWhitePointTest : public ColourTest {};

TEST_F(BlackWhitePointTest, StretchTableHasItsEdgeValues)
{
    const Image src = allValuesImage();
    MP_Params p = record();
    p.p[0][1] = 100.0f;
    p.lummin = 0.25f;
    p.lummax = 0.75f;
    const Image out = run("MP_calcPixelautomaticbwpoint", src, p, 256, 256);
    // For black 0.25 and white 0.75, the clamps give 0 up to 16384 and 65535 from 49152. The full
    // loop after these edge checks compares every entry.
    for (int i = 0; i <= 16384; ++i)
        ASSERT_EQ(out[3 * i], 0) << i;
    EXPECT_EQ(out[3 * 16385], 2);
    EXPECT_EQ(out[3 * 32768], 32768);
    for (int i = 49152; i < 65536; ++i)
        ASSERT_EQ(out[3 * i], 65535) << i;
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(out[3 * i], bwEntry(i, 0.25f, 0.75f)) << i;

    // Black 0 and white 1 is not quite the identity: 512 values come out one lower.
    p = record();
    p.p[0][1] = 100.0f;
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    const Image id = run("MP_calcPixelautomaticbwpoint", src, p, 256, 256);
    int lower = 0, first = -1;
    for (int i = 0; i < 65536; ++i) {
        // With span 1 the factor is 1, and truncating i × Q × 65535 can lose at most one, so each
        // entry must be i or one below it.
        ASSERT_TRUE(id[3 * i] == i || id[3 * i] == i - 1) << i;
        if (id[3 * i] != i) {
            ++lower;
            if (first < 0)
                first = i;
        }
    }
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(first, 257);
}

TEST_F(BlackWhitePointTest, ManualSlidersMapToPointsAndStayInTheRecord)
{
    const Image src = noiseImage(W, H, 3);
    MP_Params p = record();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    const Image out = run("MP_calcPixelmanualbwpoint", src, p);
    // run writes the points into the record it was given: 0.5 × 0.499 = 0.2495 for black and
    // 0.2495 + 0.501 = 0.7505 for white. The loop then uses those stored values.
    EXPECT_EQ(p.lummin, 0.5f * 0.499f);
    EXPECT_EQ(p.lummax, 0.5f * 0.499f + 0.501f);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], bwEntry(src[i], p.lummin, p.lummax)) << i;
}

// Full epilogue of the table operators: r = T[v] / 65535 per channel.
TEST_F(BlackWhitePointTest, FullEpilogueMatchesTheDefinitionForEachLayerSetting)
{
    const Image src = noiseImage(W, H, 4);
    for (const LayerCase& lc : fullEpilogueCases()) {
        MP_Params p = record();
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.6f;
        setLayer(p, 2, 3, lc);
        const Image out = run("MP_calcPixelmanualbwpoint", src, p);
        int partial = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                float r[3];
                for (int c = 0; c < 3; ++c)
                    r[c] = bwEntry(src[at + c], p.lummin, p.lummax) * Q;
                const float w = weight(p, 3, x, y);
                // Pixels with a weight strictly between 0 and 1 lie on a soft edge. The geometry
                // cases must have some, or the blend would only be exercised at 0 and 1.
                partial += w > 0.0f && w < 1.0f;
                std::uint16_t expect[3];
                epilogue(&src[at], r, w, static_cast<int>(lc.mode), lc.opacity * 0.01f, expect);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[at + c], expect[c]) << "mode " << lc.mode << " opacity " << lc.opacity << " at " << x
                                                      << "," << y;
            }
        if (lc.geometry) {
            EXPECT_GT(partial, 0) << "the area should have a soft edge";
        }
    }
}

TEST_F(BlackWhitePointTest, WorkerChoiceFollowsTruncatedModeAndExactOpacity)
{
    const Image src = noiseImage(W, H, 5);
    auto runWith = [&](float mode, float opacity) {
        MP_Params p = record();
        p.p[0][0] = 0.2f;
        p.p[1][0] = 0.7f;
        p.p[2][0] = mode;
        p.p[2][1] = opacity;
        return run("MP_calcPixelmanualbwpoint", src, p);
    };
    const Image plain = runWith(0.0f, 100.0f);
    // A mode of 0.9 truncates to 0 and matches the plain run exactly. Opacity, in contrast, is
    // compared exactly against 100, so 99.9 already blends.
    EXPECT_EQ(runWith(0.9f, 100.0f), plain) << "a stored mode of 0.9 counts as 0";
    EXPECT_NE(runWith(0.0f, 99.9f), plain) << "opacity 99.9 blends";
}

TEST_F(BlackWhitePointTest, AreaCoveringNothingWritesPixelsBackThroughTheFloatScale)
{
    const Image src = allValuesImage();
    MP_Params p = record();
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.2f;
    p.p[2][1] = 100.0f;
    // Moving the ellipse to 9, 9 gives every pixel weight 0, so each sample only makes the float
    // round trip.
    putEllipse(p, 3);
    p.p[3][6] = 9.0f;  // far outside the picture
    p.p[3][7] = 9.0f;
    const Image out = run("MP_calcPixelmanualbwpoint", src, p, 256, 256);
    ASSERT_NE(p.geometry_needed, 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
    // The round trip maps 257 to 256, the same value where black 0 and white 1 first came out one
    // lower.
    EXPECT_EQ(out[3 * 257], 256);
}

TEST_F(BlackWhitePointTest, PerChannelTablesUseFactorOneWhenWhiteIsBelowBlack)
{
    const Image src = allValuesImage();
    MP_Params p = record();
    // Red from a preset beyond the slider range: black 0.998, white 0.501.
    p.p[0][0] = 2.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.1f;
    p.p[3][0] = 0.8f;
    p.p[4][0] = 0.0f;
    p.p[5][0] = 1.0f;
    p.p[6][1] = 100.0f;
    const Image out = run("MP_calcPixelManualRGBpoint", src, p, 256, 256);
    EXPECT_EQ(p.lummin, 0.0f) << "the record keeps the blue pair";
    EXPECT_EQ(p.lummax, 1.0f);
    // Green uses black 0.1 × 0.499 and white 0.8 × 0.499 + 0.501 over a falling input, 65535 − i.
    // Blue's pair of 0 and 1 gives black 0 and white 1.
    for (int i = 0; i < 65536; ++i) {
        ASSERT_EQ(out[3 * i], bwEntry(i, 2.0f * 0.499f, 0.501f, true)) << i;
        ASSERT_EQ(out[3 * i + 1], bwEntry(65535 - i, 0.1f * 0.499f, 0.8f * 0.499f + 0.501f, true)) << i;
        ASSERT_EQ(out[3 * i + 2], bwEntry(i, 0.0f, 1.0f, true)) << i;
    }
}

TEST_F(BlackWhitePointTest, PlainAndHalfStretch)
{
    // A uniform picture has black equal to white: the plain stretch leaves it alone.
    const Image flat = flatImage(W, H, 1234, 40000, 65535);
    MP_Params p = record();
    p.lummin = 0.5f;
    p.lummax = 0.5f;
    EXPECT_EQ(run("MP_calcPixelbwpoint", flat, p), flat);

    const Image src = allValuesImage();
    Image out(src.size());
    p.lummin = 0.25f;
    p.lummax = 0.75f;
    // The half stretch averages the table entry and the input with a shift. At 16384 the entry is
    // 0, so (0 + 16384) >> 1 = 8192.
    ASSERT_EQ(MP_CalcHalfBWPoint(256, 256, const_cast<std::uint16_t*>(src.data()), out.data(), 6, 6, &p), 0);
    EXPECT_EQ(out[3 * 16384], 8192);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(out[3 * i], (bwEntry(i, 0.25f, 0.75f) + i) >> 1) << i;
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    ASSERT_EQ(MP_CalcHalfBWPoint(256, 256, const_cast<std::uint16_t*>(src.data()), out.data(), 6, 6, &p), 0);
    EXPECT_EQ(out[3 * 257], 256) << "floor of the mean of 256 and 257";

    // In place, as the chain runs it.
    Image inPlace = src;
    p.lummin = 0.25f;
    p.lummax = 0.75f;
    // With source and destination in one buffer, the full stretch comes out, not the half one.
    ASSERT_EQ(execute("MP_calcPixelbwpoint", 256, 256, inPlace.data(), inPlace.data(), p, -1, 0, 1), 0);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(inPlace[3 * i], bwEntry(i, 0.25f, 0.75f)) << i;
}

// Target luminance of the percentile curve, written out from its definition.
void percentPixel(float S, float M, float Hh, const float* lum, const std::uint16_t* px, float* out)
{
    // Below S the pixel turns black. From S to M the target rises as 0.5 t². From M to Hh it rises
    // as 0.5 + 0.5(1 − t²), and above Hh it drops below 1 again by the squared excess. So L = S
    // gives 0, L = M gives 0.5 and L = Hh gives 1. Each channel is then scaled by Y / (L + 0.001),
    // which keeps the channels' ratios.
    const float r = px[0] * Q, g = px[1] * Q, b = px[2] * Q;
    const float L = r * lum[0] + g * lum[1] + b * lum[2];
    float Y;
    if (L >= Hh) {
        Y = 0.5f + 0.5f * (1.0f - (L - Hh) * (L - Hh));
    } else if (L >= M) {
        const float t = 1.0f - (L - M) / (Hh - M + 0.001f);
        Y = 0.5f + 0.5f * (1.0f - t * t);
    } else if (L >= S) {
        const float t = (L - S) / (M - S + 0.001f);
        Y = 0.5f * (t * t);
    } else {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    out[0] = r * Y / (L + 0.001f);
    out[1] = g * Y / (L + 0.001f);
    out[2] = b * Y / (L + 0.001f);
}

TEST_F(BlackWhitePointTest, PercentileDefaultsUseMedianAndHighestBin)
{
    const Image src = noiseImage(W, H, 6);
    MP_Params p0 = record();
    const float lum[3] = {p0.lumr, p0.lumg, p0.lumb};
    // The luminance weights become integers scaled by 16383, so the weighted sum shifted right by
    // 14 lands in the 16-bit range.
    const int wr = static_cast<int>(lum[0] * 16383.0f), wg = static_cast<int>(lum[1] * 16383.0f),
              wb = static_cast<int>(lum[2] * 16383.0f);
    std::vector<int> bins;
    for (std::size_t i = 0; i < src.size(); i += 3)
        bins.push_back((src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14);
    std::sort(bins.begin(), bins.end());
    const int n = W * H;
    const float S = 0.0f;
    // M is the sorted bin at index n/2 − 1, the lower median, and Hh is the largest bin. Both are
    // divided by 65536, not 65535.
    const float M = static_cast<float>(bins[static_cast<std::size_t>(n / 2 - 1)]) / 65536.0f;
    const float Hh = static_cast<float>(bins.back()) / 65536.0f;

    for (const LayerCase& lc : {LayerCase{0.0f, 100.0f, false}, LayerCase{9.0f, 80.0f, true}}) {
        MP_Params p = record();
        p.p[0][0] = 0.0f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 1.0f;
        setLayer(p, 3, 4, lc);
        const Image out = run("MP_calcPixelpercentbwpoint", src, p);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                float r[3];
                percentPixel(S, M, Hh, lum, &src[at], r);
                std::uint16_t expect[3];
                // Mode 0, full opacity and no area store the curve result directly. Any other
                // setting goes through the epilogue with the row-4 weight.
                if (lc.mode == 0.0f && !lc.geometry && lc.opacity == 100.0f) {
                    for (int c = 0; c < 3; ++c)
                        expect[c] = store(r[c]);
                } else {
                    epilogue(&src[at], r, weight(p, 4, x, y), static_cast<int>(lc.mode), lc.opacity * 0.01f, expect);
                }
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[at + c], expect[c]) << x << "," << y;
            }
    }
}

TEST_F(BlackWhitePointTest, PercentileShadowsTurnBlack)
{
    // Left half dark, right half bright: "Schatten" at 1 puts S at the 33 % percentile.
    Image src(3 * W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[3 * (y * W + x) + c] = static_cast<std::uint16_t>(x < W / 2 ? 1000 + 10 * x : 50000);
    MP_Params p = record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    p.p[3][1] = 100.0f;
    const Image out = run("MP_calcPixelpercentbwpoint", src, p);
    int black = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (out[3 * (y * W + x)] == 0)
                ++black;
    // 33 % of 64 columns: the darkest 21 columns lie below S.
    EXPECT_EQ(black, 21 * H);
}

TEST_F(BlackWhitePointTest, ManualReportsProgressOnceAtTheEnd)
{
    const Image src = noiseImage(W, H, 8);
    MP_Params p = record();
    p.p[1][0] = 0.9f;
    MP_UI_ResetProgress();
    Image out(src.size());
    Image in = src;
    // The manual driver reports progress once, at the end, so the last two arguments, 0.25 and
    // 0.5, add up to the 0.75 read afterwards.
    execute("MP_calcPixelmanualbwpoint", W, H, in.data(), out.data(), p, 5, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
}

} // namespace

namespace {

// As the chain runs it: black and white from the picture's own luminance range.
TEST_F(BlackWhitePointTest, AutomaticPointsFromTheLuminanceRangeSpreadAGreyRamp)
{
    Image src(3 * W * H);
    for (int i = 0; i < W * H; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = static_cast<std::uint16_t>(5000 + i * 16);
    MP_Params p = record();
    p.p[0][1] = 100.0f;
    // MP_GetMinMaxLuminance fills the record's black and white points from the ramp itself, so the
    // stretch should spread the ramp out to nearly 0 and 65535.
    MP_GetMinMaxLuminance(static_cast<float>(W), static_cast<float>(H), src.data(), &p.lummin, &p.lummax);
    ASSERT_LT(p.lummin, p.lummax);
    const Image out = run("MP_calcPixelautomaticbwpoint", src, p);
    EXPECT_LE(out[0], 2);
    EXPECT_GE(out[out.size() - 1], 65533);
    for (std::size_t i = 3; i < out.size(); i += 3)
        ASSERT_GE(out[i], out[i - 3]) << "the stretch keeps the order";
}

} // namespace
