// Gap-fill denoise: the passes written out against the driver, and the band rule a user relies
// on (outliers replaced, flat areas and edges kept, pass counts, selection, in place).

#include "engine/core/MP_Buffers.h"
#include "tests/engine/operators/denoise/RadiusKernelSupport.h"

using namespace radiustest;

namespace {

// Checks the gap-fill denoise kernel, run by key through the executor, against a reference that
// repeats its per-pass rule. In each pass, the largest luminance deviation of the 3x3
// neighbourhood from the centre is measured. When it falls in [min(t/4, 0.02), t), the centre is
// pulled towards a median/mean mix by the curve value at its luminance. gapfillReference chains
// the passes, shrinking threshold and smoothing each time, then hands the result to the layer and
// selection blend. The remaining tests pin single cases of that rule, the selection, in-place runs
// and allocation failure.
const char* const kGapfill = "MP_calcPixelDeNoiseGapfill";

// Sorts the caller's nine values in place and returns the fifth, so the array is reordered;
// gapfillPass hands it a private copy of the window.
std::uint16_t median9(std::uint16_t* v)
{
    std::sort(v, v + 9);
    return v[4];
}

// One pass with threshold t and smoothing q; `inside` false writes the converted input.
Image gapfillPass(const Image& in, int w, int h, const MP_Params& p, float t, float q, const std::vector<float>& M,
                  bool pano, const MP_Params* area)
{
    // Luminance weights in fixed point with 14 fractional bits, so the neighbour luminance is
    // computed in integers and shifted back by 14.
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    Image out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const std::uint16_t* v = &in[3 * at];
            std::uint16_t* o = &out[3 * at];
            // The centre in the float form, scaled by Q; the replacement and the blend are worked
            // in this form and turned back by store.
            const float c[3] = {v[0] * Q, v[1] * Q, v[2] * Q};
            // Pixels whose selection opacity is not above zero are copied without filtering. The
            // negated test also sends a NaN opacity here.
            if (area && area->geometry_needed && !(MP_calcGeometryMethodOpacity(x, y, w, h, 5, area) > 0.0f)) {
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = static_cast<std::uint16_t>(c[ch] * 65535.0f);
                continue;
            }
            // Centre luminance, clamped to 0..65535. It is both the reference for the deviation
            // and the index into the curve M.
            const int e = std::clamp(static_cast<int>((c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb) * 65535.0f), 0, 65535);
            std::size_t win[9];
            int D = 0, k = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Rows repeat the edge pixel. In panorama mode columns wrap, so with w = 64, x
                    // = 0 and dx = -1 reads column 63.
                    const int yy = std::clamp(y + dy, 0, h - 1);
                    const int xx = pano ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                    const std::size_t i = static_cast<std::size_t>(yy) * w + xx;
                    win[k++] = i;
                    // Neighbour luminance in fixed point against the float centre e. The centre
                    // itself is part of the window, so D also takes in the small gap between the
                    // two forms.
                    const int L = (in[3 * i] * wr + in[3 * i + 1] * wg + in[3 * i + 2] * wb) >> 14;
                    D = std::max(D, std::abs(L - e));
                }
            const float delta = static_cast<float>(D) * Q;
            // The band rule. For t = 0.25 the lower bound is min(0.0625, 0.02) = 0.02, so a
            // deviation of 0.046 is replaced while 0.01 and 0.5 are kept. Because delta is never
            // negative, t = 0 replaces nothing.
            const bool replace = t > delta && std::min(t * 0.25f, 0.02f) <= delta;
            for (int ch = 0; ch < 3; ++ch) {
                float r = c[ch];
                if (replace) {
                    std::uint16_t vals[9];
                    int S = 0;
                    for (int j = 0; j < 9; ++j) {
                        vals[j] = in[3 * win[j] + ch];
                        S += vals[j];
                    }
                    // Mix of the median, weighted 1 - q, and the nine-sample mean, weighted q
                    // through S / 9. q = 0 gives the pure median and q = 1 the pure mean.
                    const float rep = median9(vals) * (1.0f - q) * Q + S * (q * Q * 0.11111111f);
                    // The curve value at the centre luminance sets how far the pixel moves: 0
                    // keeps the input and 1 takes the replacement whole.
                    r = (1.0f - M[e]) * c[ch] + M[e] * rep;
                }
                o[ch] = store(r);
            }
        }
    return out;
}

// The operator with `passes` passes (rows: p[0] threshold, p[2] smoothing, p[3] curve, p[4] layer).
Image gapfillReference(const Image& src, int w, int h, const MP_Params& p, int passes, bool pano,
                       const MP_Params* area = nullptr)
{
    // The masking curve from row 3 is built once and shared by all passes.
    const std::vector<float> M = curveOf(p, 3);
    Image cur = src;
    for (int j = 0; j < passes; ++j) {
        // Threshold and smoothing fall linearly over the passes. With 3 passes and p[0][0] = 0.3
        // the thresholds are 0.3, 0.2 and 0.1. Each pass reads the previous pass's output.
        const float t = static_cast<float>(passes - j) * p.p[0][0] / static_cast<float>(passes);
        const float q = static_cast<float>(passes - j) * p.p[2][0] / static_cast<float>(passes);
        cur = gapfillPass(cur, w, h, p, t, q, M, pano, area);
    }
    const int mode = static_cast<int>(p.p[4][0]);
    const float opacity = p.p[4][1] * 0.01f;
    const bool geometry = area && area->geometry_needed;
    // With mode at most 0, full opacity and no selection, the passes' result is the output as it
    // stands.
    if (mode <= 0 && opacity >= 1.0f && !geometry)
        return cur;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x);
            const float f[3] = {cur[i] * Q, cur[i + 1] * Q, cur[i + 2] * Q};
            const float wa = geometry ? MP_calcGeometryMethodOpacity(x, y, w, h, 5, area) : 1.0f;
            // The source pixel, the filtered float pixel, the selection weight (1 without a
            // selection), the mode and the opacity go to epilogue, which writes the output pixel.
            epilogue(&src[i], f, wa, mode, opacity, &out[i]);
        }
    return out;
}

class GapfillTest : public RadiusKernelTest {
protected:
    // Row 0 is the threshold, row 1 iterations and row 2 smoothing. Row 3 gets a rising curve, and
    // row 4 full opacity with the record's mode.
    static MP_Params gapRecord(float threshold, float iterations, float smoothing, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = threshold;
        p.p[1][0] = iterations;
        p.p[2][0] = smoothing;
        risingSpline(p, 3);
        p.p[4][1] = 100.0f;
        return p;
    }
};

// Sparse outliers over gentle noise, so that every branch of the band rule is taken.
Image speckled(int w, int h, unsigned seed)
{
    // A noisy ramp in which roughly one pixel in nine gets three independent random 16-bit
    // channels.
    Image img = noisyRamp(w, h, 300.0f, seed);
    std::mt19937 rng(seed);
    for (std::size_t i = 0; i < img.size() / 3; ++i)
        if (rng() % 9 == 0)
            for (int c = 0; c < 3; ++c)
                img[3 * i + c] = static_cast<std::uint16_t>(rng() & 0xffff);
    return img;
}

TEST_F(GapfillTest, MatchesThePassesWrittenOut)
{
    const Image src = speckled(W, H, 5);
    struct Case {
        float threshold, iterations, smoothing;
        int passes;
        bool pano;
        float mode, opacity;
        bool area;
    };
    // Each case pairs an iterations value with the pass count the reference runs (0 → 1, 0.30 → 3,
    // 1.0 → 10, 0.5 → 5). The kernel must turn the slider into that count.
    const Case cases[] = {
        {0.25f, 0.0f, 0.0f, 1, false, 0, 100, false},  {0.25f, 0.30f, 0.0f, 3, false, 0, 100, false},
        {0.6f, 1.0f, 0.5f, 10, true, 0, 100, false},    {0.4f, 0.5f, 1.0f, 5, false, 3, 70, false},
        {0.4f, 0.30f, 0.3f, 3, true, 0, 100, true},     {0.4f, 0.30f, 0.3f, 3, false, 12, 100, true},
    };
    for (const Case& c : cases) {
        // Panorama mode is a global setting, set anew for each case so that wrap and clamp columns
        // both get run.
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        MP_Params p = gapRecord(c.threshold, c.iterations, c.smoothing);
        p.p[4][0] = c.mode;
        p.p[4][1] = c.opacity;
        if (c.area)
            putEllipse(p, 5);
        const Image out = run(kGapfill, src, p);
        EXPECT_LE(largestDifference(out, gapfillReference(src, W, H, p, c.passes, c.pano, c.area ? &p : nullptr)), 1)
            << "threshold " << c.threshold << " iterations " << c.iterations << " pano " << c.pano;
        if (!c.area && c.passes > 1) {  // a pass more or less shows
            // The same run checked against one pass fewer must differ by more than 1, so a wrong
            // pass count cannot slip through the tolerance of 1.
            EXPECT_GT(largestDifference(out, gapfillReference(src, W, H, p, c.passes - 1, c.pano)), 1)
                << "iterations " << c.iterations;
        }
    }
}

TEST_F(GapfillTest, BandRule)
{
    // Grey 30000 with an outlier 3000 above (deviation 0.046), a flat patch whose largest
    // deviation is 0.01 and a vertical edge of 0.5.
    Image src = flatImage(W, H, 30000, 30000, 30000);
    auto set = [&](int x, int y, std::uint16_t v) {
        std::uint16_t* px = &src[3 * (static_cast<std::size_t>(y) * W + x)];
        px[0] = px[1] = px[2] = v;
    };
    set(10, 10, 33000);
    set(30, 10, 30655);
    for (int y = 0; y < H; ++y)
        for (int x = 48; x < W; ++x)
            set(x, y, 62768);
    MP_Params p = gapRecord(0.25f, 0.0f, 0.0f);
    // A flat curve at 1 makes every in-band pixel take its replacement whole.
    flatSpline(p, 3, 1.0f);
    const Image out = run(kGapfill, src, p);
    auto at = [&](int x, int y) { return out[3 * (static_cast<std::size_t>(y) * W + x)]; };
    // The window at (10, 10) holds eight pixels of 30000 and one of 33000, so the median is 30000.
    EXPECT_EQ(at(10, 10), roundTrip(30000)) << "outlier in the band replaced by the median";
    EXPECT_EQ(at(30, 10), roundTrip(30655)) << "below min(t / 4, 0.02): kept";
    // The window of column 47 reaches column 48, so its deviation is 0.5, above t; column 48 sees
    // the same edge.
    EXPECT_EQ(at(47, 20), roundTrip(30000)) << "edge of 0.5 above t: kept";
    EXPECT_EQ(at(48, 20), roundTrip(62768));
    // Threshold 0 replaces nothing.
    MP_Params zero = gapRecord(0.0f, 1.0f, 0.5f);
    // Threshold 0 with nonzero iterations and smoothing still returns every sample through the
    // float form unchanged.
    const Image kept = run(kGapfill, src, zero);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(kept[i], roundTrip(src[i])) << i;
}

// The centre deviates by 7000 out of 65535, about 0.107, which lies inside [0.02, 0.25). Smoothing
// 0 yields the median of 20000; smoothing 1 yields the mean (8 × 20000 + 27000) / 9 ≈ 20777.8.
TEST_F(GapfillTest, SmoothingMovesFromMedianToMean)
{
    Image src = flatImage(W, H, 20000, 20000, 20000);
    std::uint16_t* px = &src[3 * (static_cast<std::size_t>(20) * W + 20)];
    px[0] = px[1] = px[2] = 27000;
    const std::size_t centre = 3 * (static_cast<std::size_t>(20) * W + 20);
    for (float q : {0.0f, 1.0f}) {
        MP_Params p = gapRecord(0.25f, 0.0f, q);
        flatSpline(p, 3, 1.0f);
        const Image out = run(kGapfill, src, p);
        const float expect = q == 0.0f ? 20000.0f : (8.0f * 20000.0f + 27000.0f) / 9.0f;
        EXPECT_NEAR(out[centre], expect, 1.0f) << "smoothing " << q;
    }
}

TEST_F(GapfillTest, OutsideTheSelectionNothingChanges)
{
    const Image src = speckled(W, H, 9);
    MP_Params p = gapRecord(0.5f, 0.5f, 0.3f);
    putEllipse(p, 5);
    const Image out = run(kGapfill, src, p);
    int outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!(weight(p, 5, x, y) > 0.0f)) {
                ++outside;
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[i + c], roundTrip(src[i + c])) << x << "," << y;
            }
    // Requiring more than 100 unselected pixels keeps the check from passing on an empty set.
    EXPECT_GT(outside, 100);
}

TEST_F(GapfillTest, InPlaceGivesTheSameResultAndFailuresLeaveTheDestination)
{
    const Image src = speckled(W, H, 13);
    for (float mode : {0.0f, 3.0f}) {
        MP_Params p = gapRecord(0.4f, 0.5f, 0.3f);
        p.p[4][0] = mode;
        const Image apart = run(kGapfill, src, p);
        Image same = src;
        MP_Params q = gapRecord(0.4f, 0.5f, 0.3f);
        q.p[4][0] = mode;
        // Source and destination are the same buffer. The result must equal a run into a separate
        // buffer, both without blending (mode 0) and with blending (mode 3).
        ASSERT_EQ(execute(kGapfill, W, H, same.data(), same.data(), q), 0);
        EXPECT_EQ(same, apart) << "mode " << mode;
    }
    for (int failing : {1, 2}) {
        MP_ClearBuffer();
        MP_Params p = gapRecord(0.4f, 0.5f, 0.3f);
        Image in = src, out(src.size(), 0x1234);
        MP_FailAllocationAt(failing);
        // With the first or the second allocation failing, the executor returns -1.
        EXPECT_EQ(MP_ExecuteKernelOnCPU(kGapfill, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << failing;
        // Failure injection is switched off before the check, so later runs allocate normally.
        MP_FailAllocationAt(0);
        // The destination still holds its 0x1234 fill, so a failed run writes nothing.
        EXPECT_EQ(out, Image(src.size(), 0x1234)) << failing;
    }
}

} // namespace
