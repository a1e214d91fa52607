// Flatten denoise and detail recovery: the drivers against the stepped walk written out, and the
// behaviour a user relies on (flat areas, black, detail coming back, pixels without samples).

#include "engine/core/MP_Buffers.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "tests/engine/operators/denoise/RadiusKernelSupport.h"

using namespace radiustest;

namespace {

// Dispatch keys of the two drivers, passed to run, runOver and MP_ExecuteKernelOnCPU.
const char* const kFlatten = "MP_calcPixelDeNoiseFlatten";
const char* const kRecover = "MP_calcPixelDeNoiseRecover";

// k is the reach of the walk in rows and columns, rounded down to a multiple of step; step is the
// stride between samples.
struct Kernel {
    int k, step;
};

// r0 is radius × 50 × preview scale × unit multiplier, truncated into 0..500. Recover always steps
// by 4. Flatten steps by loopstep plus r0 divided by the CPU multiplier, at least 1. An r0 of 25
// gives k = 25 − 25 % 4 = 24 for recover and, with a flatten step of 3, 25 − 1 = 24 for flatten.
// The outer max keeps k at least 1 when r0 is below the step (r0 1, step 4: 1 − 1 = 0, so 1).
Kernel kernelOf(bool recover, const MP_Params& p)
{
    const int r0 = MP_TruncToInt(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 0, 500);
    const int step = recover ? 4 : std::max(1, p.loopstep + r0 / std::max(1, static_cast<int>(p.cpu_loopstep_mulitplier)));
    return {std::max(1, r0 - r0 % step), step};
}

// Visits the walk's samples: add(kx, ky, pixel index). False when it found none (the centre then
// stands alone).
template <class Add>
bool walkRef(int w, int h, int x, int y, Kernel kn, const MP_Params& p, bool pano, Add add)
{
    const int k = kn.k, s = kn.step;
    // The half-width of a row may not exceed the larger of k and lx_max, bounded to the table's
    // 0..500.
    const int reach = std::clamp(std::max<int>(k, p.lx_max), 0, 500);
    bool any = false;
    for (int ky = -k; ky <= k; ky += s) {
        // Outside panorama mode, rows above the top are skipped one by one and the first row past
        // the bottom ends the walk, because later rows only lie further down.
        if (pano && ky < -y)
            ky = -y;  // in panorama mode the rows start at max(-k, -y) exactly
        if (y + ky < 0)
            continue;
        if (y + ky > h - 1)
            break;
        // lx is indexed with an offset of 500, so ky from −500 to 500 maps to entries 0..1000.
        const int hw = std::min<int>(p.lx[500 + ky], reach);
        for (int kx = -hw; kx <= hw; kx += s) {
            int col = x + kx;
            // The double modulo wraps negative columns too: col −1 with w 40 gives 39.
            if (pano)
                col = ((col % w) + w) % w;
            else if (col < 0)
                continue;
            else if (col > w - 1)
                break;
            add(kx, ky, static_cast<std::size_t>(y + ky) * w + col);
            any = true;
        }
    }
    // With no sample the centre is still handed to add once, so callers see n = 1 and can replace
    // its values.
    if (!any)
        add(0, 0, static_cast<std::size_t>(y) * w + x);
    return any;
}

// area, when not null, supplies the selection geometry; a blend mode, an opacity below 1 or a
// geometry sends each pixel through epilogue.
Image flattenReference(const Image& src, int w, int h, const MP_Params& p, bool pano, const MP_Params* area)
{
    const Kernel kn = kernelOf(false, p);
    const std::vector<int> plane = plane14(src, p);
    const std::vector<float> T = curveOf(p, 2);
    // The exponent runs from 0.01 at intensity 0 to 1.5 at intensity 1.
    const float ex = p.p[1][0] * 1.49f + 0.01f;
    const int mode = static_cast<int>(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    const bool geometry = area && area->geometry_needed;
    const bool blended = mode > 0 || opacity < 1.0f || geometry;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const std::uint16_t* v = &src[3 * at];
            const float c[3] = {v[0] * Q, v[1] * Q, v[2] * Q};
            float lam;
            int l0;
            // Blended pixels take their luminance from the weighted channels at full precision.
            // Plain pixels read the quantised plane, so lam and the samples share one scale.
            if (blended) {
                lam = c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb;
                l0 = std::clamp(static_cast<int>(lam * 65535.0f), 0, 65535);
            } else {
                l0 = plane[at];
                lam = l0 * Q;
            }
            long long n = 0, A = 0, D = 0;
            if (!walkRef(w, h, x, y, kn, p, pano, [&](int, int, std::size_t i) {
                    ++n;
                    A += plane[i];
                    D += std::abs(l0 - plane[i]);
                })) {
                A = l0;
                D = 0;
            }
            // j is the mean absolute deviation times Q times 1048560, capped at 65535. The int
            // cast before the power drops its fraction.
            const float j = std::min(65535.0f, static_cast<float>(D) * (Q / static_cast<float>(n)) * 1048560.0f);
            const float M = powf(static_cast<float>(static_cast<int>(j)) * Q, ex);
            const float S = T[l0];
            // f pulls the pixel toward the neighbourhood mean (A/n over lam) where M is small,
            // keeps it where the deviation makes M near 1, and S mixes that with no change. The
            // 0.001 keeps a black pixel from dividing by zero; black stays 0 because f multiplies
            // v.
            const float f = ((static_cast<float>(A) * (Q / static_cast<float>(n))) / (lam + 0.001f) * (1.0f - M) + M) * S + (1.0f - S);
            if (!blended) {
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * at + ch] = static_cast<std::uint16_t>(std::min(65535.0f, f * v[ch]));
                continue;
            }
            const float r[3] = {std::min(1.0f, f * c[0]), std::min(1.0f, f * c[1]), std::min(1.0f, f * c[2])};
            const float wa = geometry ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, area) : 1.0f;
            epilogue(v, r, wa, mode, opacity, &out[3 * at]);
        }
    return out;
}

// src: the chain input; cur: the current image.
Image recoverReference(const Image& src, const Image& cur, int w, int h, const MP_Params& p, bool pano)
{
    const Kernel kn = kernelOf(true, p);
    // Maps the walk's corner distance kx² + ky² = 2k² to 65535, the last MP_ExpTable index; k 24
    // gives 65535 / 1152, about 56.9.
    const float scale = 65535.0f / (static_cast<float>(kn.k) * 2.0f * static_cast<float>(kn.k));
    const std::vector<int> plane = plane14(cur, p);
    const std::vector<float> T = curveOf(p, 2);
    const int mode = static_cast<int>(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    const bool blended = mode > 0 || opacity < 1.0f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const float c[3] = {cur[3 * at] * Q, cur[3 * at + 1] * Q, cur[3 * at + 2] * Q};
            const float o[3] = {src[3 * at] * Q, src[3 * at + 1] * Q, src[3 * at + 2] * Q};
            const float lc = c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb;
            const int l0 = std::clamp(static_cast<int>(lc * 65535.0f), 0, 65535);
            const int lp = plane[at];  // deviations against the centre's plane value
            float ws = 0, dw = 0;
            const bool any = walkRef(w, h, x, y, kn, p, pano, [&](int kx, int ky, std::size_t i) {
                const float wt =
                    MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale))];
                ws += wt;
                dw += static_cast<float>(std::abs(lp - plane[i])) * wt;
            });
            // t is the weight-averaged deviation times Q times 4, clamped to 0..1. With no sample
            // t is 0, so a is 0.
            const float t = any ? std::clamp((1.0f / ws) * Q * dw * 4.0f, 0.0f, 1.0f) : 0.0f;
            const float a = t * p.p[1][0];
            const float lo = o[0] * p.lumr + o[1] * p.lumg + o[2] * p.lumb;
            // A current luminance of 0 would divide by zero, so q then takes the source luminance
            // as it stands.
            const float q = lc > 0.0f ? lo / lc : lo;
            const float S = T[l0];
            float r[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = c[ch];
                // Expanded, this is v + a·v²·(q − 1): channels move toward v·q in proportion to a
                // and v. With q 1 or a 0 (and v at most 1) the channel is unchanged.
                r[ch] = S * std::min(1.0f, (1.0f - a * v) * v + a * v * v * q) + (1.0f - S) * v;
            }
            if (!blended) {
                for (int ch = 0; ch < 3; ++ch)
                    out[3 * at + ch] = store(r[ch]);
                continue;
            }
            // Recover blends over the current image with full area weight and no geometry.
            epilogue(&cur[3 * at], r, 1.0f, mode, opacity, &out[3 * at]);
        }
    return out;
}

// A sharp picture: blocks of different colours with noise.
Image blocks(int w, int h, unsigned seed)
{
    // A checkerboard of 8×8 cells is brightened by 15000, capped at 65535, giving hard edges on
    // top of the noisy ramp.
    Image img = noisyRamp(w, h, 800.0f, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x / 8) + (y / 8)) % 2 == 0)
                for (int c = 0; c < 3; ++c) {
                    std::uint16_t& v = img[3 * (static_cast<std::size_t>(y) * w + x) + c];
                    v = static_cast<std::uint16_t>(std::min(65535, v + 15000));
                }
    return img;
}

// A box mean over (2r+1)² samples with edges clamped; integer division truncates.
Image boxBlur(const Image& src, int w, int h, int r)
{
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0, n = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                        s += src[3 * (static_cast<std::size_t>(yy) * w + xx) + c];
                        ++n;
                    }
                out[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(s / n);
            }
    return out;
}

class FlattenRecoverTest : public RadiusKernelTest {
protected:
    // Opacity 100 with the record's mode gives an unblended run unless a case overrides it.
    static MP_Params opRecord(float radius, float intensity, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = radius;
        p.p[1][0] = intensity;
        risingSpline(p, 2);
        p.p[3][1] = 100.0f;
        return p;
    }
};

TEST_F(FlattenRecoverTest, MatchWalksWrittenOut)
{
    const Image src = blocks(W, H, 3);
    const Image cur = boxBlur(src, W, H, 2);
    struct Case {
        float radius;  // 1.0: k 24 (flatten step 3; recover step 4 with half-widths of 25)
        bool pano;
        float mode, opacity;
        bool area;
        int loopstep;
    };
    // The cases cover both edge modes, blend modes, an ellipse selection, a reach of 1 (radius
    // 0.05) and loopstep 0.
    const Case cases[] = {{1.0f, false, 0, 100, false, 1}, {1.0f, true, 0, 100, false, 1},
                          {0.3f, false, 3, 60, false, 1},  {0.3f, true, 12, 100, true, 1},
                          {0.05f, false, 0, 100, false, 1}, {0.05f, true, 0, 100, false, 1},
                          {0.3f, false, 0, 100, false, 0}};
    for (const Case& c : cases) {
        // The driver reads panorama mode globally; the reference receives the same choice as
        // c.pano.
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        MP_Params p = opRecord(c.radius, 0.6f);
        p.loopstep = c.loopstep;
        p.p[3][0] = c.mode;
        p.p[3][1] = c.opacity;
        if (c.area)
            putEllipse(p, 4);
        const Image flat = run(kFlatten, src, p);
        EXPECT_LE(largestDifference(flat, flattenReference(src, W, H, p, c.pano, c.area ? &p : nullptr)), 1)
            << "flatten radius " << c.radius << " pano " << c.pano << " mode " << c.mode << " loopstep " << c.loopstep;
        // Recover's record gets no loopstep and no ellipse; its step is fixed at 4 and its
        // reference takes no area.
        MP_Params q = opRecord(c.radius, 0.8f);
        q.p[3][0] = c.mode;
        q.p[3][1] = c.opacity;
        const Image rec = runOver(kRecover, src, cur, q);
        EXPECT_LE(largestDifference(rec, recoverReference(src, cur, W, H, q, c.pano)), 1)
            << "recover radius " << c.radius << " pano " << c.pano << " mode " << c.mode;
    }
}

TEST_F(FlattenRecoverTest, FlattenOnFlatAndDarkAreas)
{
    // Luminance 0.01 under a full mask: factor 0.01 / 0.011.
    const Image dark = flatImage(W, H, 655, 655, 655);
    MP_Params p = opRecord(0.3f, 0.75f);
    flatSpline(p, 2, 1.0f);
    const Image out = run(kFlatten, dark, p);
    // A flat picture has D = 0, so M = 0, and flatSpline sets S to 1; f reduces to lam / (lam +
    // 0.001).
    const std::vector<int> L = plane14(dark, p);
    const float lam = static_cast<float>(L[0]) * Q;
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 655.0f * lam / (lam + 0.001f), 1.0f) << i;
    EXPECT_NEAR(static_cast<float>(out[0]) / 655.0f, 0.909f, 0.003f);
    // Black stays black.
    const Image black = flatImage(W, H, 0, 0, 0);
    MP_Params b = opRecord(0.3f, 0.75f);
    // A, lam and every v are 0, so the product f·v stays 0.
    EXPECT_EQ(run(kFlatten, black, b), black);
}

TEST_F(FlattenRecoverTest, FlattenAtIntensityZeroKeepsAnyTexture)
{
    // Intensity 0 gives exponent 0.01, so any nonzero j makes M close to 1 and f close to 1.
    MP_Params p = opRecord(0.3f, 0.0f);
    flatSpline(p, 2, 1.0f);
    // Alternating columns one luminance step apart: a mean deviation far above 1/16 of a step.
    Image stripes = flatImage(W, H, 655, 655, 655);
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W; x += 2)
            for (int c = 0; c < 3; ++c)
                stripes[3 * (static_cast<std::size_t>(y) * W + x) + c] = 660;
    const Image out = run(kFlatten, stripes, p);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], 0.985f * stripes[i]) << i;
    // The table entry for a mean deviation of 1/16 of a step.
    EXPECT_GE(MP_DenoiseCircular::g_detail[1], 0.89f);
}

TEST_F(FlattenRecoverTest, RecoverIdentities)
{
    const Image src = blocks(W, H, 7);
    MP_Params p = opRecord(1.0f, 1.0f);
    // A flat current image has no structure: nothing is pulled back.
    const Image flat = flatImage(W, H, 30000, 31000, 29000);
    // Every deviation of a flat image is 0, so t and a are 0 and r equals v; roundTrip accounts
    // for the float store.
    const Image out = runOver(kRecover, src, flat, p);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], roundTrip(flat[i]), 1) << i;
    // The same buffer as source and destination: q = 1.
    Image same = src;
    MP_Params q = opRecord(1.0f, 1.0f);
    // Passing one buffer as source and destination makes o equal c, so q is 1 and r equals v.
    ASSERT_EQ(execute(kRecover, W, H, same.data(), same.data(), q), 0);
    EXPECT_LE(largestDifference(same, src), 1);
    // A current luminance of 0 stays black.
    const Image black = flatImage(W, H, 0, 0, 0);
    MP_Params b = opRecord(1.0f, 1.0f);
    // lc 0 means all three channels are 0, and r = v + a·v²·(q − 1) stays 0.
    EXPECT_EQ(runOver(kRecover, src, black, b), black);
}

TEST_F(FlattenRecoverTest, RecoverBringsEdgesBackTowardTheSource)
{
    const Image src = blocks(W, H, 11);
    const Image blurred = boxBlur(src, W, H, 2);
    MP_Params p = opRecord(0.3f, 1.0f);
    flatSpline(p, 2, 1.0f);
    const Image out = runOver(kRecover, src, blurred, p);
    double before = 0, after = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        before += std::abs(static_cast<double>(blurred[i]) - src[i]);
        after += std::abs(static_cast<double>(out[i]) - src[i]);
    }
    // The recovered image must sit at least 10% closer to the source, summed over all channels,
    // than the blur did.
    EXPECT_LT(after, 0.9 * before);
}

TEST_F(FlattenRecoverTest, RecoverWithoutSamplesKeepsTheCurrentColour)
{
    // k = 1 with step 4: the walk visits row -1 only, so row 0 and column 0 have no sample.
    const Image src = blocks(W, H, 13);
    const Image cur = boxBlur(src, W, H, 1);
    MP_Params p = opRecord(0.05f, 1.0f);
    flatSpline(p, 2, 1.0f);
    const Image out = runOver(kRecover, src, cur, p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (y != 0 && x != 0)
                continue;
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], roundTrip(cur[i + c]), 1) << x << "," << y;
        }
    // Interior pixels have samples and must change, so the check above cannot pass by leaving
    // everything alone.
    EXPECT_NE(out, cur);
}

TEST_F(FlattenRecoverTest, FailuresLeaveTheDestinationUntouched)
{
    const Image src = blocks(W, H, 17);
    // Each pair names the driver and which allocation fails: flatten at the first, recover at the
    // first and the second.
    const std::pair<const char*, int> cases[] = {{kFlatten, 1}, {kRecover, 1}, {kRecover, 2}};
    for (const auto& c : cases) {
        MP_ClearBuffer();
        MP_Params p = opRecord(0.3f, 0.5f);
        completeKernel50(p);
        Image in = src, out(src.size(), 0x1234);
        // The driver must return −1 and leave the 0x1234 fill intact. Resetting to 0 afterwards
        // lets later allocations succeed.
        MP_FailAllocationAt(c.second);
        EXPECT_EQ(MP_ExecuteKernelOnCPU(c.first, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << c.first << " failing allocation " << c.second;
        MP_FailAllocationAt(0);
        EXPECT_EQ(out, Image(src.size(), 0x1234)) << c.first;
    }
}

} // namespace
