// Variance and iterative denoise: the drivers against the bilateral kernel and the min-max steps
// written out directly, and the behaviour a user relies on (flat areas, noise against edges,
// step counts, progress, failures).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/operators/sharpen/MP_ImageSmooth.h"
#include "tests/engine/operators/denoise/RadiusKernelSupport.h"

using namespace radiustest;

namespace {

// The two keys under test. The iterative key runs the variance key as its first pass.
const char* const kVariance = "MP_calcPixelDeNoiseVariance";
const char* const kIterative = "MP_calcPixelDeNoiseIterative";

// Range weight and power of a signed difference as the tables hold them: -1 - i like i.
float rangeOf(int d) { return 1.0f / (static_cast<float>(d >= 0 ? d : -1 - d) * Q + 0.05f); }
// The fold maps d = -1 to 0 and d = -18 to 17. A neighbour darker by k + 1 therefore weighs like
// one brighter by k. Differences are scaled by Q before the range weight and the power.
float powerOf(int d, float e) { return powf(static_cast<float>(d >= 0 ? d : -1 - d) * Q, e); }

// The variance operator written out; rows: p[0] radius, p[1] sharpness, p[2] curve, p[3] layer,
// p[4] geometry. `weights` gives the area weight of a pixel (1 without a selection).
Image varianceReference(const Image& src, int w, int h, const MP_Params& p, bool pano, const MP_Params* area = nullptr)
{
    // Example: radius 0.16 at psf 1 with multiplier 0.5 gives trunc(0.16 x 50 x 0.5) = 4. Radius
    // 0.2 at psf 0.05 gives trunc(0.25) = 0, which max() lifts to 1.
    const int r = std::max(1, MP_TruncToInt(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 0, 500));
    // Chosen so that an offset at distance r indexes the exponential table at about 32767. For r =
    // 4 the scale is 65535 / 32 ≈ 2048, so offset (1, 0) reads index 2047. Beyond about 1.41 r the
    // index is clamped to 65535.
    const float scale = 65535.0f / (static_cast<float>(r) * 2.0f * static_cast<float>(r));
    const std::vector<int> plane = plane14(src, p);
    const std::vector<float> M = curveOf(p, 2);
    // Maps sharpness into (0, 1]: 0 gives 0.001 and 0.4 gives 0.4006.
    const float e = p.p[1][0] * 0.999f + 0.001f;
    const int mode = static_cast<int>(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    // The float path with the epilogue is taken for a blend type, for opacity below 100 % or for a
    // selection. Otherwise the result is clamped directly to 16 bits.
    const bool blended = mode > 0 || opacity < 1.0f || (area && area->geometry_needed);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const int lc = plane[at];
            float sw = 0, sp = 0, sc[3] = {0, 0, 0};
            // Vertically the kernel stops at the first and last rows. Panorama mode never wraps
            // rows.
            for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ++ky) {
                // Half-width of kernel row ky as MP_calcKernelShape wrote it, indexed around 500.
                // The same centre offset limits r to 500 above.
                const int hw = p.lx[500 + ky];
                for (int kx = -hw; kx <= hw; ++kx) {
                    int col = x + kx;
                    // Wraps columns for panoramas, including negative ones: with w = 64, column -3
                    // becomes 61. Without a panorama, columns outside the picture are skipped.
                    if (pano)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const std::size_t q = static_cast<std::size_t>(y + ky) * w + col;
                    const float ws =
                        MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale))];
                    const int d = plane[q] - lc;
                    // Total weight is the spatial Gaussian times the range weight of the luminance
                    // difference.
                    const float wt = ws * rangeOf(d);
                    sw += wt;
                    // sp / sw becomes the weighted mean power of the differences. Strong local
                    // contrast drives t towards 1, which keeps the pixel rather than the smoothed
                    // value.
                    sp += wt * powerOf(d, e);
                    for (int c = 0; c < 3; ++c)
                        sc[c] += wt * src[3 * q + c];
                }
            }
            // m is the curve value at the pixel's own luminance, so the rising curve denoises
            // highlights more than shadows.
            const float t = sp / sw, m = M[lc];
            const std::uint16_t* v = &src[3 * at];
            std::uint16_t* o = &out[3 * at];
            if (!blended) {
                for (int c = 0; c < 3; ++c) {
                    // Smoothed value rc blends the weighted mean with the original by t. The curve
                    // m then mixes rc with the original.
                    const float rc = sc[c] / sw * (1.0f - t) + t * v[c];
                    o[c] = static_cast<std::uint16_t>(std::clamp((1.0f - m) * v[c] + m * rc, 0.0f, 65535.0f));
                }
                continue;
            }
            float f[3];
            for (int c = 0; c < 3; ++c) {
                const float cc = v[c] * Q;
                // Same formula on Q-scaled, unclamped values. The epilogue clamps after blending.
                const float rc = sc[c] * (Q / sw) * (1.0f - t) + t * cc;
                f[c] = (1.0f - m) * cc + m * rc;
            }
            // Area weight from the geometry row (row 4). It is 1 when no selection is given.
            const float wa = area && area->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, area) : 1.0f;
            epilogue(v, f, wa, mode, opacity, o);
        }
    return out;
}

// The variance record of the iterative pass (the operator's rows moved down by one).
MP_Params variancePart(const MP_Params& it)
{
    // Iterative rows are radius, iterations, sharpness, curve and layer. Each one below row 1
    // moves up by one here. The layer row becomes type 0 at 100 % and the geometry row is cleared,
    // so the variance pass stays plain and the operator's blend is applied once, at the end.
    MP_Params v = it;
    v.p[1][0] = it.p[2][0];
    std::copy(std::begin(it.p[3]), std::end(it.p[3]), std::begin(v.p[2]));
    std::fill(std::begin(v.p[3]), std::end(v.p[3]), 0.0f);
    v.p[3][1] = 100.0f;
    std::fill(std::begin(v.p[4]), std::end(v.p[4]), 0.0f);
    return v;
}

// One plain min-max step of strength k with the reciprocal computed directly.
Image minMaxStep(const Image& a, int w, int h, const MP_Params& p, float k, const std::vector<float>& M, bool pano)
{
    // Luminance is recomputed from the current image at every step.
    const std::vector<int> L = plane14(a, p);
    // Example: k = 0.5 gives A = 0.0625, B ≈ 0.841 and spread = 10.375. k = 0 gives B = 0, so g
    // stays 1 and the step changes nothing.
    const float A = powf(k, 4.0f), B = powf(k, 0.25f), spread = (1.0f - A) * 10.0f + 1.0f;
    Image out(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 3x3 window. Rows are clamped; columns wrap in panoramas and are clamped otherwise.
            int lo = 65535, hi = 0, S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::clamp(y + dy, 0, h - 1);
                    int xx = x + dx;
                    xx = pano ? (xx + w) % w : std::clamp(xx, 0, w - 1);
                    const int v = L[static_cast<std::size_t>(yy) * w + xx];
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                    S += v;
                }
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const int c = L[at];
            float g = 1.0f;
            // A black pixel, whose ratio would divide by almost zero, and a flat window keep gain
            // 1.
            if (c != 0 && lo != hi) {
                const float e = std::min(1.0f, static_cast<float>(hi - lo) * Q * spread);
                // S x 0.111111 is the mean of the nine values. Its ratio to c pulls the pixel
                // towards the local mean, weakened as contrast e rises. B sets how much of that
                // gain is used.
                g = 1.0f - B + (static_cast<float>(S) * 0.111111f / (static_cast<float>(c) + 0.001f) * (1.0f - e) + e) * B;
            }
            // The curve value at the pixel's luminance decides how much of g is applied.
            const float gain = M[c] * g + (1.0f - M[c]);
            for (int ch = 0; ch < 3; ++ch)
                out[3 * at + ch] = static_cast<std::uint16_t>(std::clamp(a[3 * at + ch] * gain, 0.0f, 65535.0f));
        }
    return out;
}

class VarianceTest : public RadiusKernelTest {
protected:
    static MP_Params varianceRecord(float radius, float sharpness, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = radius;
        p.p[1][0] = sharpness;
        risingSpline(p, 2);
        p.p[3][1] = 100.0f;
        return p;
    }
    // Radius is fixed at 0.1. Row 4 is the layer row, here at full opacity.
    static MP_Params iterativeRecord(float iterations, float sharpness, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = 0.1f;
        p.p[1][0] = iterations;
        p.p[2][0] = sharpness;
        risingSpline(p, 3);
        p.p[4][1] = 100.0f;
        return p;
    }
    // The iterative operator: the variance pass by the driver (checked on its own above), the
    // steps and the final blend written out.
    static Image iterativeReference(const Image& src, int w, int h, MP_Params p, int steps, bool pano)
    {
        MP_Params v = variancePart(p);
        Image a = direct(kVariance, src, v, w, h);
        const std::vector<float> M = curveOf(p, 3);
        // Strength falls linearly over the steps. Example: sharpness 0.25 with 4 steps gives k0 =
        // 0.2475, then 0.2475, 0.1856, 0.1238 and 0.0619.
        const float k0 = 0.99f * p.p[2][0];
        for (int j = 0; j < steps; ++j)
            a = minMaxStep(a, w, h, p, k0 - k0 * static_cast<float>(j) / static_cast<float>(steps), M, pano);
        Image out(src.size());
        const int mode = static_cast<int>(p.p[4][0]);
        const float opacity = p.p[4][1] * 0.01f;
        for (std::size_t i = 0; i < src.size() / 3; ++i) {
            const float f[3] = {a[3 * i] * Q, a[3 * i + 1] * Q, a[3 * i + 2] * Q};
            // The final blend uses area weight 1 and the layer row's type and opacity against the
            // original source.
            epilogue(&src[3 * i], f, 1.0f, mode, opacity, &out[3 * i]);
        }
        return out;
    }
};

TEST_F(VarianceTest, MatchesTheKernelWrittenOut)
{
    const Image src = noisyRamp(W, H, 3000.0f, 7);
    struct Case {
        float radius;  // 0.16 gives r = 4, whose odd half-widths reach column 5
        float psf;
        bool pano;
        float mode, opacity;
        bool area;
    };
    // Covers panorama against clipping, a blend type with 60 %, blend type 12 with a selection, a
    // radius lifted from 0 to 1, and a selection alone.
    const Case cases[] = {{0.16f, 1.0f, false, 0, 100, false}, {0.16f, 1.0f, true, 0, 100, false},
                          {0.1f, 1.0f, false, 3, 60, false},   {0.1f, 1.0f, true, 12, 100, true},
                          {0.2f, 0.05f, false, 0, 100, false},  // r = 0 from the slider runs with r = 1
                          {0.3f, 1.0f, true, 0, 100, false},    {0.1f, 1.0f, false, 0, 100, true}};
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        MP_Params p = varianceRecord(c.radius, 0.4f);
        p.previewscalingfactor = c.psf;
        p.p[3][0] = c.mode;
        p.p[3][1] = c.opacity;
        if (c.area)
            putEllipse(p, 4);
        // A wide kernel first leaves its weights in the shared table; none of them may leak in.
        MP_Params wide = varianceRecord(2.0f, 0.4f);
        run(kVariance, src, wide);
        const Image out = run(kVariance, src, p);
        // The reference receives the record itself for its selection, which the driver has
        // prepared during its run.
        EXPECT_LE(largestDifference(out, varianceReference(src, W, H, p, c.pano, c.area ? &p : nullptr)), 1)
            << "radius " << c.radius << " psf " << c.psf << " pano " << c.pano << " mode " << c.mode;
    }
}

TEST_F(VarianceTest, UniformAreaComesBackUnchanged)
{
    // All range weights are equal on a flat picture, so the weighted mean is the pixel and nothing
    // moves beyond rounding.
    const Image src = flatImage(W, H, 41000, 23000, 12000);
    for (float radius : {0.04f, 0.2f}) {
        MP_Params p = varianceRecord(radius, 0.25f);
        EXPECT_LE(largestDifference(run(kVariance, src, p), src), 1) << radius;
    }
}

TEST_F(VarianceTest, SmoothsNoiseAndKeepsASharpStep)
{
    std::mt19937 rng(3);
    std::normal_distribution<float> n(0.0f, 2000.0f);
    Image src(3 * static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[3 * (static_cast<std::size_t>(y) * W + x) + c] =
                    static_cast<std::uint16_t>(std::clamp((x < W / 2 ? 16384.0f : 49152.0f) + n(rng), 0.0f, 65535.0f));
    MP_Params p = varianceRecord(0.2f, 0.25f);
    // Full curve strength everywhere, so the curve does not weaken the smoothing.
    flatSpline(p, 2, 1.0f);
    const Image out = run(kVariance, src, p);
    // Measured only well inside the left half, away from the step. The noise must drop below 70 %
    // of its spread.
    EXPECT_LT(channelSpread(out, 6, W / 2 - 8, W, H), 0.7 * channelSpread(src, 6, W / 2 - 8, W, H));
    for (int x : {W / 2 - 1, W / 2}) {
        double moved = 0;
        for (int y = 0; y < H; ++y) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
            moved += static_cast<double>(out[i]) - src[i];
        }
        // 3276.8 is a tenth of the 32768 step, so neither edge column may move that far on
        // average.
        EXPECT_LT(std::abs(moved / H), 3276.8) << "column " << x;
    }
}

TEST_F(VarianceTest, DarkerByKPlusOneWeighsLikeBrighterByK)
{
    MP_Params p = varianceRecord(0.1f, 0.6f);
    // One run fills the shared tables for sharpness 0.6, which the checks below then read.
    run(kVariance, noisyRamp(W, H, 100.0f, 1), p);
    const float* range = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO;
    const float* power = MP_SignedPowTable + MP_SIGNED_TABLE_ZERO;
    for (int k : {0, 1, 17, 4096, 65535}) {
        EXPECT_EQ(range[-(k + 1)], range[k]) << k;
        EXPECT_EQ(power[-(k + 1)], power[k]) << k;
        EXPECT_FLOAT_EQ(range[k], 1.0f / (static_cast<float>(k) * Q + 0.05f)) << k;
        EXPECT_FLOAT_EQ(power[k], powf(static_cast<float>(k) * Q, 0.6f * 0.999f + 0.001f)) << k;
    }
    // A picture whose one pixel has a neighbour brighter by k and one darker by k + 1 stays
    // symmetric: its mean stays where the pixel is.
    Image img = flatImage(3, 1, 30000, 30000, 30000);
    // Neighbours at 27999 and 32000 carry equal range weight. The three values average to about
    // 29999.7, so the middle pixel stays within 1.
    img[0] = img[1] = img[2] = 30000 - 2001;
    img[6] = img[7] = img[8] = 30000 + 2000;
    MP_Params q = varianceRecord(0.04f, 1.0f, 3, 1);
    flatSpline(q, 2, 1.0f);
    const Image out = run(kVariance, img, q, 3, 1);
    EXPECT_NEAR(out[3], 30000, 1);
}

TEST_F(VarianceTest, IterativeStepsFollowTheSlider)
{
    const Image src = noisyRamp(W, H, 2500.0f, 11);
    struct Case {
        float iterations;
        int steps;
        float sharpness;
        bool pano;
    };
    // Pairs the slider with the step count expected of the driver: 0 gives 1 step, 1 gives 10,
    // 0.334 gives 4 and 0.5 gives 5.
    const Case cases[] = {{0.0f, 1, 0.6f, false}, {1.0f, 10, 0.6f, false}, {0.334f, 4, 0.25f, true},
                          {0.5f, 5, 0.9f, false}};
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        MP_Params p = iterativeRecord(c.iterations, c.sharpness);
        const Image out = run(kIterative, src, p);
        MP_Params q = iterativeRecord(c.iterations, c.sharpness);
        // The reference calls the variance driver directly, so its record needs the completion the
        // executor performs inside run().
        completeKernel50(q);
        EXPECT_LE(largestDifference(out, iterativeReference(src, W, H, q, c.steps, c.pano)), 1)
            << "iterations " << c.iterations;
        // One step more or less would not match.
        EXPECT_GT(largestDifference(out, iterativeReference(src, W, H, q, c.steps + 1, c.pano)), 1)
            << "iterations " << c.iterations;
    }
}

TEST_F(VarianceTest, IterativeAtSharpnessZeroIsTheVariancePassThroughTheBlend)
{
    const Image src = noisyRamp(W, H, 2500.0f, 13);
    // Sharpness 0 gives k0 = 0, so every step has B = 0 and gain 1. Only the variance pass and the
    // final blend remain.
    MP_Params p = iterativeRecord(0.5f, 0.0f);
    const Image out = run(kIterative, src, p);
    MP_Params v = variancePart(p);
    const Image a = direct(kVariance, src, v);
    Image expect(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        expect[i] = roundTrip(a[i]);
    EXPECT_EQ(out, expect);
    // Ensures the variance pass itself changed something, so the equality above is not trivial.
    EXPECT_NE(out, src);
}

TEST_F(VarianceTest, IterativeBlendAndSelection)
{
    const Image src = noisyRamp(W, H, 2500.0f, 17);
    MP_Params plain = iterativeRecord(0.2f, 0.5f);
    const Image full = run(kIterative, src, plain);
    // Last, so that its selection sets stay prepared for weight().
    MP_Params p = iterativeRecord(0.2f, 0.5f);
    p.p[4][0] = 3.0f;
    p.p[4][1] = 70.0f;
    // The selection goes in row 5, the row after the layer row.
    putEllipse(p, 5);
    const Image out = run(kIterative, src, p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
            const float f[3] = {full[i] * Q, full[i + 1] * Q, full[i + 2] * Q};
            std::uint16_t e[3];
            // Each pixel is the blend of the unselected result with the source, weighted by the
            // selection.
            epilogue(&src[i], f, weight(p, 5, x, y), 3, 0.7f, e);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], e[c], 1) << x << "," << y;
        }
}

TEST_F(VarianceTest, IterativeProgressRunsThroughBothHalves)
{
    const Image src = noisyRamp(W, H, 2500.0f, 19);
    MP_UI_ResetProgress();
    MP_Params p = iterativeRecord(0.334f, 0.5f);
    Image in = src, out(src.size());
    // Offset 0.25 and range 0.5, so progress must end at 0.75.
    ASSERT_EQ(execute(kIterative, W, H, in.data(), out.data(), p, 0, 0.25f, 0.5f), 0);
    EXPECT_NEAR(MP_UI_GetProgress(), 0.75f, 0.01f);
    // The variance pass ran in the first half; the steps took the second.
    EXPECT_NEAR(MP_CurrentProgressOffset, 0.5f, 1e-6f);
    EXPECT_NEAR(MP_CurrentProgressRange, 0.25f, 1e-6f);
}

TEST_F(VarianceTest, FailuresLeaveTheDestinationUntouched)
{
    const Image src = noisyRamp(W, H, 2500.0f, 23);
    // Variance: the plane, then the scratch block. Iterative: its block, then the variance pass's.
    const std::pair<const char*, int> cases[] = {{kVariance, 1}, {kVariance, 2}, {kIterative, 1},
                                                 {kIterative, 2}, {kIterative, 3}};
    for (const auto& c : cases) {
        // A fresh buffer makes the counted allocations start from the operator's first.
        MP_ClearBuffer();
        MP_Params p = std::string(c.first) == kVariance ? varianceRecord(0.1f, 0.4f) : iterativeRecord(0.3f, 0.4f);
        completeKernel50(p);
        Image in = src, out(src.size(), 0x1234);
        MP_FailAllocationAt(c.second);
        EXPECT_EQ(MP_ExecuteKernelOnCPU(c.first, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << c.first << " failing allocation " << c.second;
        // Reset before the comparison, so the next case and the later runs allocate normally.
        MP_FailAllocationAt(0);
        EXPECT_EQ(out, Image(src.size(), 0x1234)) << c.first << " failing allocation " << c.second;
    }
}

} // namespace
