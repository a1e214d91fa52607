// Colour, colour-cloud and banding denoise, local contour and colour contrast: the drivers
// against the kernel walk and the per-pixel formulas written out directly, plus the behaviour
// a user relies on (neutral settings, flat areas, panorama wrap, in-place runs, failures).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using namespace colourtest;
using namespace MP_DenoiseCircular;

namespace {

// Chooses the kernel rule in kernelOf and the per-pixel formula in reference.
enum class Op { DeNoiseColor, ColorClouds, DeNoiseBanding, LocalContour, ColorContrast };

struct Key {
    const char* key;
    Op op;
    float strength;  // a p[1][0] that is not neutral
};

// Tests index this table by position (1 ColorClouds, 2 DeNoiseBanding, 3 LocalContour, 4
// ColorContrast), so the order must stay.
const Key kKeys[] = {
    {"MP_calcPixelDeNoiseColor", Op::DeNoiseColor, 0.8f},
    {"MP_calcPixelColorClouds", Op::ColorClouds, 0.5f},
    {"MP_calcPixelDeNoiseBanding", Op::DeNoiseBanding, 0.5f},
    {"MP_calcPixelLocalContour", Op::LocalContour, 0.9f},
    {"MP_calcPixelColorContrast", Op::ColorContrast, 0.6f},
};

// Colour noise on a smooth ramp.
Image colourNoise(int w, int h, float sigma, unsigned seed)
{
    // Each channel gets its own Gaussian noise on a diagonal ramp from 9000 to nearly 49000,
    // clamped to 0..65535.
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float base = 9000.0f + 40000.0f * static_cast<float>(x + y) / static_cast<float>(w + h);
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + n(rng), 0.0f, 65535.0f));
            }
    return img;
}

// Kernel radius and the grid spacing the walk uses in both directions.
struct Kernel {
    int r, step;
};

// DeNoiseColor rounds r0 down to a multiple of 4 and falls back to radius 1, step 1 at zero, e.g.
// r0 = 5 gives r 4, step 4; the other keys take step = loopstep + r0 / divisor, e.g. radius 0.5 at
// multiplier 0.5 gives r0 125, step 1 + 125 / 11 = 12 and r = 125 − 5 = 120.
Kernel kernelOf(const Key& k, const MP_Params& p)
{
    if (k.op == Op::DeNoiseColor) {
        const int r0 = std::clamp(static_cast<int>(p.p[0][0] * 50.0f / 3.0f * p.previewscalingfactor *
                                                   p.unit_kernel_multiplier),
                                  0, 500);
        const int r = r0 - r0 % 4;
        return r == 0 ? Kernel{1, 1} : Kernel{r, 4};
    }
    const int r0 = std::clamp(
        static_cast<int>(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 0, 500);
    const int step = std::max(1, p.loopstep + r0 / std::max(1, static_cast<int>(p.cpu_loopstep_mulitplier)));
    return {std::max(1, r0 - r0 % step), step};
}

// The operator written out from its definition over the walk, pixel by pixel.
Image reference(const Key& k, const Image& src, int w, int h, const MP_Params& p, bool pano)
{
    const Kernel kn = kernelOf(k, p);
    const int r = kn.r, step = kn.step;
    // Squared distances map onto the exp table so the corner distance 2r² reaches index 65535; for
    // r = 4 the scale is 2048 and d2 = 32 lands at 65535.
    const float scale = 65535.0f / (static_cast<float>(r) * 2.0f * static_cast<float>(r));
    const std::size_t n = static_cast<std::size_t>(w) * h;
    std::vector<int> plane(n);
    // Weights in 14-bit fixed point; the shift by 14 turns the weighted sum back into a 0..65535
    // luminance plane.
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    for (std::size_t i = 0; i < n; ++i)
        plane[i] = std::min(65535, (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14);
    // The masking curve from row 2 tabulated over 65536 entries and looked up by the centre
    // luminance lc.
    std::vector<float> M(65536);
    const float* c2 = p.p[2];
    MP_CalcSplineTable(0, 65536, M.data(), c2[0], c2[2], c2[4], c2[6], c2[8], c2[10], c2[1], c2[3], c2[5], c2[7],
                       c2[9], c2[11]);
    const float s = p.p[1][0];
    const int blend = static_cast<int>(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    // Any blend mode other than 0, or opacity under 100, routes the result through the epilogue
    // instead of writing it directly.
    const bool blended = blend > 0 || opacity < 1.0f;
    auto lum = [&](float a, float b, float c) { return a * p.lumr + b * p.lumg + c * p.lumb; };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const std::uint16_t* sc = &src[3 * at];
            const float cp[3] = {sc[0] * Q, sc[1] * Q, sc[2] * Q};
            const float E = lum(cp[0], cp[1], cp[2]);
            int lc = plane[at];
            // On the blended path these three operators take the centre luminance from the float
            // colour rather than the integer plane.
            if (blended && (k.op == Op::ColorClouds || k.op == Op::DeNoiseBanding || k.op == Op::ColorContrast))
                lc = std::clamp(static_cast<int>(E * 65535.0f), 0, 65535);
            float sw = 0, sr = 0, sg = 0, sb = 0, sn = 0, sd = 0;
            // Each sample weighs the spatial term times the inverse of its luminance distance to
            // the centre (offset 0.001 for DeNoiseColor, 0.01 otherwise) and adds its colour,
            // luminance and absolute deviation.
            auto add = [&](int ky, int kx, std::size_t i) {
                const int d2 = kx * kx + ky * ky;
                const float ws = MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(d2) * scale))];
                const int N = plane[i];
                const float x01 = static_cast<float>(std::abs(N - lc)) * Q;
                float range;
                if (k.op == Op::DeNoiseColor)
                    range = 1.0f / (x01 + 0.001f);
                else
                    range = 1.0f / (x01 + 0.01f);
                const float wt = ws * range;
                sw += wt;
                sr += wt * src[3 * i];
                sg += wt * src[3 * i + 1];
                sb += wt * src[3 * i + 2];
                sn += wt * N;
                sd += wt * static_cast<float>(std::abs(N - lc));
            };
            int count = 0;
            // With wrap the walk starts exactly at row 0 instead of skipping rows above the top:
            // for r 8, step 4, y 2 it visits rows 0, 4 and 8, not 2, 6 and 10.
            int ky0 = -r;
            if (pano && y - r < 0)
                ky0 = -y;
            for (int ky = ky0; ky <= r; ky += step) {
                if (y + ky < 0)
                    continue;
                if (y + ky > h - 1)
                    break;
                // Half width of kernel row ky, read from lx offset by 500 so ky may run from −500
                // to 500.
                const int hw = p.lx[500 + ky];
                for (int kx = -hw; kx <= hw; kx += step) {
                    int col = x + kx;
                    // Only columns wrap, by a double modulo that also handles negatives; without
                    // wrap columns left of 0 are skipped and the first past the right edge ends
                    // the row.
                    if (pano)
                        col = ((col % w) + w) % w;
                    else if (col < 0)
                        continue;
                    else if (col > w - 1)
                        break;
                    add(ky, kx, static_cast<std::size_t>(y + ky) * w + col);
                    ++count;
                }
            }
            // Where the grid hits no pixel, as on a picture one column wide, the centre alone is
            // used so sw is never zero.
            if (count == 0)
                add(0, 0, at);
            // mean stays in 0..65535 for the plain formulas, m01 is scaled to 0..1 for the blended
            // ones.
            const float mean[3] = {sr / sw, sg / sw, sb / sw};
            const float m01[3] = {sr * (Q / sw), sg * (Q / sw), sb * (Q / sw)};
            const float Mc = M[lc];
            float res[3] = {0.0f, 0.0f, 0.0f};
            std::uint16_t* d = &out[3 * at];
            switch (k.op) {
            case Op::DeNoiseColor:
                if (!blended) {
                    // Scales the weighted mean so its luminance matches the centre's lc, then
                    // mixes it in by strength and mask.
                    const float kk = lc / (lum(mean[0], mean[1], mean[2]) + 0.001f) * s * Mc;
                    const float a = 1.0f - Mc + (1.0f - s) * Mc;
                    for (int c = 0; c < 3; ++c)
                        d[c] = static_cast<std::uint16_t>(std::min(65535.0f, sc[c] * a + mean[c] * kk));
                    // Plain results are written straight to d, skipping the epilogue below.
                    continue;
                } else {
                    const float kk = (lc * Q) / (lum(m01[0], m01[1], m01[2]) + 0.001f) * s;
                    for (int c = 0; c < 3; ++c) {
                        res[c] = std::min(1.0f, m01[c] * kk + (1.0f - s) * cp[c]);
                        if (Mc < 1.0f)
                            res[c] = Mc * res[c] + (1.0f - Mc) * cp[c];
                    }
                }
                break;
            case Op::ColorClouds:
            case Op::DeNoiseBanding: {
                // The exponent rises with strength, up to 2.0 for ColorClouds and 1.5 for
                // DeNoiseBanding.
                const float ex = 0.05f + (k.op == Op::ColorClouds ? 1.95f : 1.45f) * s;
                // 32 times the mean luminance deviation, so a deviation of 2048 or more saturates
                // di at 65535 and gives e = 1, which keeps the pixel.
                const int di = std::min(65535, static_cast<int>(std::min(65535.0f, 32.0f * sd / sw)));
                float e = std::pow(di / 65535.0f, ex);
                if (k.op == Op::ColorClouds)
                    e *= e;
                if (!blended) {
                    if (k.op == Op::DeNoiseBanding) {
                        for (int c = 0; c < 3; ++c)
                            d[c] = static_cast<std::uint16_t>(
                                std::min(65535.0f, sc[c] * (1.0f - Mc + Mc * e) + mean[c] * (1.0f - e) * Mc));
                        continue;
                    }
                    float q[3];
                    for (int c = 0; c < 3; ++c)
                        q[c] = sc[c] * e + mean[c] * (1.0f - e);
                    const float kk = lc / (lum(q[0], q[1], q[2]) + 0.001f) * Mc;
                    for (int c = 0; c < 3; ++c)
                        d[c] = static_cast<std::uint16_t>(std::min(65535.0f, (1.0f - Mc) * sc[c] + kk * q[c]));
                    continue;
                }
                float q[3];
                for (int c = 0; c < 3; ++c)
                    q[c] = e * cp[c] + m01[c] * (1.0f - e);
                const float kk = E / (lum(q[0], q[1], q[2]) + 0.001f);
                for (int c = 0; c < 3; ++c)
                    res[c] = k.op == Op::ColorClouds ? Mc * std::min(1.0f, q[c] * kk) + (1.0f - Mc) * cp[c]
                                                     : q[c] * Mc + (1.0f - Mc) * cp[c];
                break;
            }
            case Op::LocalContour: {
                // Strength 0.5 gives st = 0 and no change; 1 gives 1.5 and 0 gives −1.5, and since
                // kk uses |dd| only st sets the direction of the push.
                const float st = (s - 0.5f) * 3.0f;
                const float dd = lc * Q - sn * Q / sw;
                const float kk = std::fabs(dd) * st * 20.0f;
                for (int c = 0; c < 3; ++c) {
                    const float t = std::clamp(kk * cp[c] * cp[c] + cp[c], 0.0f, 1.0f);
                    res[c] = t * Mc + (1.0f - Mc) * cp[c];
                }
                if (!blended) {
                    for (int c = 0; c < 3; ++c)
                        d[c] = store(res[c]);
                    continue;
                }
                break;
            }
            case Op::ColorContrast: {
                // Strength 0.25 is neutral (st 0); at 1, st is 6 and t is 6/7.
                const float st = (s - 0.25f) * 8.0f;
                const float t = st / 7.0f;
                const float L = blended ? E : lc * Q;
                for (int c = 0; c < 3; ++c) {
                    const float dc = cp[c] - m01[c];
                    auto P = [&](float v) {
                        // The difference is quantised to 1/65535 steps before the power curve so
                        // float noise cannot change the result.
                        const float x01 = static_cast<float>(static_cast<int>(v * 65535.0f)) * Q;
                        return std::pow(x01, 1.0f + 4.0f * x01) * st;
                    };
                    const float pc = dc >= 0.0f ? P(dc) : -P(-dc);
                    const float a = m01[c] * t + (1.0f - t) * L + pc;
                    const float tc = std::clamp(a * cp[c] / (L + 0.001f), 0.0f, 1.0f);
                    res[c] = Mc * tc + (1.0f - Mc) * cp[c];
                    if (!blended)
                        d[c] = static_cast<std::uint16_t>(
                            std::clamp((65535.0f - 65535.0f * Mc) * cp[c] + tc * 65535.0f * Mc, 0.0f, 65535.0f));
                }
                if (!blended)
                    continue;
                break;
            }
            }
            // Blended paths mix res with the source by blend mode and opacity here.
            epilogue(sc, res, 1.0f, blend, opacity, d);
        }
    return out;
}

// Largest absolute sample difference; both images must have the same size.
int maxDiff(const Image& a, const Image& b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return m;
}

class CircularKernelTest : public ColourTest {
protected:
    // Panorama mode is global, so it is switched off after every test as well.
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        ColourTest::TearDown();
    }
    static MP_Params keyRecord(const Key& k, float radius, float strength, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = radius;
        p.p[1][0] = strength;
        flatSpline(p, 2, 1.0f);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        (void)k;
        return p;
    }
    // The record as the executor completes it, for calls that go to the dispatcher directly.
    static void completeKernel(const Key& k, MP_Params& p)
    {
        p.unit_kernel_multiplier = 0.5f;
        p.cpu_loopstep_mulitplier = 17.5f * 0.65f;
        p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
        const float R = k.op == Op::DeNoiseColor ? p.p[0][0] * 50.0f / 3.0f * p.previewscalingfactor
                                                 : p.p[0][0] * 500.0f * p.previewscalingfactor;
        MP_calcKernelShape(MP_TruncToInt(MP_TruncToInt(R, 0, 1 << 20) * p.unit_kernel_multiplier, 1, 1 << 20), &p);
    }
};

// Small radii so that the kernel fits the fixture several times; DeNoiseColor's radius slider
// has its own scale.
float smallRadius(const Key& k) { return k.op == Op::DeNoiseColor ? 0.6f : 0.03f; }

TEST_F(CircularKernelTest, DriversMatchTheWalkWrittenOut)
{
    const Image src = colourNoise(W, H, 3000.0f, 5);
    struct Case {
        float radiusScale;  // times the key's small radius
        bool pano;
        float mode;
        float opacity;
    };
    // Plain, wrapped, two blend modes below full opacity, and a radius three times larger with and
    // without wrap.
    const Case cases[] = {{1.0f, false, 0.0f, 100.0f}, {1.0f, true, 0.0f, 100.0f}, {1.0f, false, 3.0f, 60.0f},
                          {1.0f, true, 12.0f, 80.0f},  {3.0f, false, 0.0f, 100.0f}, {3.0f, true, 0.0f, 100.0f}};
    for (const Key& k : kKeys)
        for (const Case& c : cases) {
            MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
            MP_Params p = keyRecord(k, smallRadius(k) * c.radiusScale, k.strength);
            p.p[3][0] = c.mode;
            p.p[3][1] = c.opacity;
            const Image out = run(k.key, src, p);
            const Image ref = reference(k, src, W, H, p, c.pano);
            EXPECT_LE(maxDiff(out, ref), 1) << k.key << " radius x" << c.radiusScale << " pano " << c.pano
                                            << " mode " << c.mode << " opacity " << c.opacity;
        }
}

// The walk's grid need not pass the centre column at the defaults: a picture one column wide
// gets no sample at all there, and such pixels take their centre alone.
TEST_F(CircularKernelTest, TinyPicturesTakeTheirCentreWhereTheWalkFindsNothing)
{
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const Key& k : kKeys)
        for (const auto& sz : sizes)
            for (int pano : {0, 1}) {
                const int w = sz[0], h = sz[1];
                MP_UI_SetPanoramaMode(pano);
                const Image src = colourNoise(w, h, 3000.0f, 9);
                // Radii large enough that the kernel is wider than every one of these pictures.
                const float radius = k.op == Op::DeNoiseColor ? 1.0f : 0.5f;
                MP_Params p = keyRecord(k, radius, k.strength, w, h);
                const Image out = run(k.key, src, p, w, h);
                EXPECT_LE(maxDiff(out, reference(k, src, w, h, p, pano != 0)), 1)
                    << k.key << " " << w << "x" << h << " pano " << pano;
            }
}

// Weights of columns beyond r left in the shared table by an earlier run must not leak in.
TEST_F(CircularKernelTest, ColorCloudsDoesNotDependOnWhatRanBefore)
{
    // A DeNoiseBanding run at radius 1 fills the shared table far beyond ColorClouds' small
    // radius, and the following ColorClouds run must still match the one that ran alone.
    const Image src = colourNoise(W, H, 3000.0f, 17);
    const Key& clouds = kKeys[1];
    MP_Params p = keyRecord(clouds, 0.05f, 0.5f);
    const Image alone = run(clouds.key, src, p);
    MP_Params b = keyRecord(kKeys[2], 1.0f, 0.5f);
    run(kKeys[2].key, src, b);
    MP_Params p2 = keyRecord(clouds, 0.05f, 0.5f);
    EXPECT_EQ(run(clouds.key, src, p2), alone);
    EXPECT_LE(maxDiff(alone, reference(clouds, src, W, H, p2, false)), 1);
}

TEST_F(CircularKernelTest, DeNoiseColorRadiusFollowsStepsOfFour)
{
    struct Case {
        int r0, r, step;
    };
    // r0 from 0 to 3 falls back to r 1, step 1; 4 to 7 gives r 4; 8 gives r 8; the step is 4 for
    // every r0 from 4 up.
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 4, 4}, {5, 4, 4}, {7, 4, 4}, {8, 8, 4}};
    for (const Case& c : cases) {
        // The slider is chosen so radius × 50/3 × 0.5 equals r0 + 0.5, which truncates to r0.
        MP_Params p = keyRecord(kKeys[0], (static_cast<float>(c.r0) + 0.5f) * 3.0f / 50.0f / 0.5f, 1.0f);
        p.unit_kernel_multiplier = 0.5f;
        const MP_KernelSize k = MP_DeNoiseColorKernelSize(&p);
        EXPECT_EQ(k.r, c.r) << "r0 " << c.r0;
        EXPECT_EQ(k.step, c.step) << "r0 " << c.r0;
    }
    // r0 = 5 through the executor: the walk of radius 4 and step 4 (rows -4, 0 and 4 only).
    const Key& k = kKeys[0];
    const Image src = colourNoise(W, H, 4000.0f, 3);
    MP_Params p = keyRecord(k, 5.5f * 3.0f / 50.0f / 0.5f, 0.9f);
    const Image out = run(k.key, src, p);  // completes the record's kernel shape first
    EXPECT_LE(maxDiff(out, reference(k, src, W, H, p, false)), 1);
}

TEST_F(CircularKernelTest, CommonKernelRule)
{
    struct Case {
        float radius;
        int loopstep;
        float divisor;
        int r, step;
    };
    // At the defaults ColorClouds has r0 = 125 and step 1 + 125 / 11 = 12: r = 120.
    const Case cases[] = {{0.5f, 1, 11.375f, 120, 12}, {0.004f, 1, 11.375f, 1, 1}, {0.03f, 1, 11.375f, 7, 1},
                          {0.03f, 0, 11.375f, 7, 1},   {0.0f, 0, 11.375f, 1, 1},   {3.0f, 1, 11.375f, 460, 46},
                          {0.2f, 2, 0.5f, 1, 52}};
    for (const Case& c : cases) {
        MP_Params p = keyRecord(kKeys[1], c.radius, 0.5f);
        p.unit_kernel_multiplier = 0.5f;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.divisor;
        const MP_KernelSize k = MP_CircularKernelSize(&p);
        EXPECT_EQ(k.r, c.r) << c.radius;
        EXPECT_EQ(k.step, c.step) << c.radius;
    }
}

TEST_F(CircularKernelTest, NeutralSettingsReturnTheSource)
{
    const Image src = colourNoise(W, H, 3000.0f, 23);
    // Plain DeNoiseColor at strength 0.
    {
        MP_Params p = keyRecord(kKeys[0], 0.6f, 0.0f);
        EXPECT_EQ(run(kKeys[0].key, src, p), src);
    }
    // A masking curve of 0 everywhere.
    for (int i = 0; i < 3; ++i) {
        // Only the first three keys are checked with the zero curve.
        MP_Params p = keyRecord(kKeys[i], smallRadius(kKeys[i]), 0.7f);
        flatSpline(p, 2, 0.0f);
        EXPECT_EQ(run(kKeys[i].key, src, p), src) << kKeys[i].key;
    }
}

TEST_F(CircularKernelTest, ColorCloudsRemovesColourNoiseOverFlatLuminance)
{
    MP_Params p = keyRecord(kKeys[1], 0.02f, 0.5f);
    std::mt19937 rng(77);
    std::normal_distribution<float> n(0.0f, 2500.0f);
    Image src(3 * static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const float L = 30000.0f, a = n(rng), b = n(rng);
        // Green is solved so that the weighted chroma offsets cancel and each pixel keeps
        // luminance L up to truncation.
        const float g = L - (p.lumr * a + p.lumb * b) / p.lumg;
        src[i] = static_cast<std::uint16_t>(L + a);
        src[i + 1] = static_cast<std::uint16_t>(g);
        src[i + 2] = static_cast<std::uint16_t>(L + b);
    }
    const Image out = run(kKeys[1].key, src, p);
    // Standard deviation of channel c minus green, a measure of colour noise independent of
    // luminance.
    auto spread = [](const Image& img, int c) {
        double s = 0, s2 = 0;
        const double m = static_cast<double>(img.size() / 3);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            const double d = static_cast<double>(img[i + c]) - img[i + 1];
            s += d;
            s2 += d * d;
        }
        return std::sqrt(s2 / m - (s / m) * (s / m));
    };
    auto meanLum = [&](const Image& img) {
        double s = 0;
        for (std::size_t i = 0; i < img.size(); i += 3)
            s += p.lumr * img[i] + p.lumg * img[i + 1] + p.lumb * img[i + 2];
        return s / static_cast<double>(img.size() / 3);
    };
    EXPECT_LT(spread(out, 0), 0.5 * spread(src, 0));
    EXPECT_LT(spread(out, 2), 0.5 * spread(src, 2));
    // The filter must not shift mean luminance by more than 1%.
    EXPECT_NEAR(meanLum(out), meanLum(src), 0.01 * meanLum(src));
}

// A white dot on black: its neighbourhood's mean luminance deviation passes 2,048, so the
// detail term is 1 and the pixel keeps its colour.
TEST_F(CircularKernelTest, DetailedNeighbourhoodKeepsItsPixel)
{
    Image src = flatImage(W, H, 0, 0, 0);
    const std::size_t dot = 3 * (static_cast<std::size_t>(20) * W + 30);
    src[dot] = src[dot + 1] = src[dot + 2] = 65535;
    for (int i : {1, 2}) {
        MP_Params p = keyRecord(kKeys[i], 0.005f, 0.5f);
        const Image out = run(kKeys[i].key, src, p);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[dot + c], 65535, 8) << kKeys[i].key;
    }
}

TEST_F(CircularKernelTest, UniformPicturePassesBanding)
{
    const Image src = flatImage(W, H, 41000, 23000, 12000);
    MP_Params p = keyRecord(kKeys[2], 0.03f, 0.5f);
    EXPECT_LE(maxDiff(run(kKeys[2].key, src, p), src), 1);
}

TEST_F(CircularKernelTest, LocalContourKeepsFlatAreasAndMovesADot)
{
    // A flat picture stays within 1 of its round trip; a brighter dot rises past 40100 at strength
    // 1 and falls below 39900 at strength 0.
    const Key& k = kKeys[3];
    Image src = flatImage(W, H, 20000, 20000, 20000);
    {
        MP_Params p = keyRecord(k, 0.02f, 1.0f);
        const Image out = run(k.key, src, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], roundTrip(src[i]), 1);
    }
    const std::size_t dot = 3 * (static_cast<std::size_t>(24) * W + 32);
    src[dot] = src[dot + 1] = src[dot + 2] = 40000;
    MP_Params up = keyRecord(k, 0.02f, 1.0f);
    EXPECT_GT(run(k.key, src, up)[dot], 40100);
    MP_Params down = keyRecord(k, 0.02f, 0.0f);
    EXPECT_LT(run(k.key, src, down)[dot], 39900);
}

TEST_F(CircularKernelTest, ColorContrastOnAUniformPicture)
{
    const Key& k = kKeys[4];
    const Image src = flatImage(W, H, 40000, 25000, 9000);
    for (float slider : {0.0f, 0.6f, 1.0f}) {
        MP_Params p = keyRecord(k, 0.03f, slider);
        const Image out = run(k.key, src, p);
        const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
                  wb = static_cast<int>(p.lumb * 16384.0f);
        // Every weighted mean of a uniform picture equals the pixel, so dc and P vanish and the
        // formula reduces to this one.
        const float L = ((40000 * wr + 25000 * wg + 9000 * wb) >> 14) * Q;
        const float t = (slider - 0.25f) * 8.0f / 7.0f;
        for (int c = 0; c < 3; ++c) {
            const float cp = src[c] * Q;
            const float expect = std::clamp((cp * t + (1.0f - t) * L) * cp / (L + 0.001f), 0.0f, 1.0f) * 65535.0f;
            EXPECT_NEAR(out[c], expect, 1.0f) << slider << " channel " << c;
            // Pixel 100 matches pixel 0 because the picture is uniform.
            EXPECT_EQ(out[3 * 100 + c], out[c]);
        }
    }
}

TEST_F(CircularKernelTest, ExecutorSkipsNeutralContourAndContrast)
{
    const Image src = colourNoise(W, H, 3000.0f, 1);
    // Strength 0.5 for LocalContour and 0.25 for ColorContrast both give st = 0.
    for (const auto& kv : {std::pair<int, float>{3, 0.5f}, std::pair<int, float>{4, 0.25f}}) {
        const Key& k = kKeys[kv.first];
        MP_Params p = keyRecord(k, 0.03f, kv.second);
        EXPECT_EQ(run(k.key, src, p), Image(src.size(), 0x5a5a)) << k.key;
        // Another blend mode runs the operator.
        MP_Params b = keyRecord(k, 0.03f, kv.second);
        b.p[3][0] = 3.0f;
        EXPECT_NE(run(k.key, src, b), Image(src.size(), 0x5a5a)) << k.key;
    }
}

TEST_F(CircularKernelTest, PanoramaWrapsColumnsNotRows)
{
    // Grey picture whose last four columns are red: with the wrap, ColorClouds reddens the first
    // columns; without it, it does not. The bottom rows never reach the top.
    Image src = flatImage(W, H, 30000, 30000, 30000);
    for (int y = 0; y < H; ++y)
        for (int x = W - 4; x < W; ++x) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
            src[i] = 36000;
            src[i + 1] = 28000;
            src[i + 2] = 28000;
        }
    const Key& k = kKeys[1];
    MP_UI_SetPanoramaMode(0);
    MP_Params p = keyRecord(k, 0.03f, 0.5f);
    const Image flat = run(k.key, src, p);
    MP_UI_SetPanoramaMode(1);
    MP_Params q = keyRecord(k, 0.03f, 0.5f);
    const Image wrapped = run(k.key, src, q);
    const std::size_t first = 3 * (static_cast<std::size_t>(H / 2) * W);
    // Without wrap the first column stays grey within 2; with wrap red must exceed green there by
    // more than 200.
    EXPECT_LE(std::abs(static_cast<int>(flat[first]) - static_cast<int>(flat[first + 1])), 2);
    EXPECT_GT(static_cast<int>(wrapped[first]) - static_cast<int>(wrapped[first + 1]), 200);
    EXPECT_LE(maxDiff(wrapped, reference(k, src, W, H, q, true)), 1);
}

TEST_F(CircularKernelTest, InPlaceWorkersAndAllocationFailures)
{
    const Image src = colourNoise(W, H, 3000.0f, 31);
    for (const Key& k : kKeys)
        for (bool blended : {false, true}) {
            MP_Params p = keyRecord(k, smallRadius(k), k.strength);
            if (blended) {
                p.p[3][0] = 3.0f;
                putEllipse(p, 4);
            }
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params p1 = p;
            const Image one = run(k.key, src, p1);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            MP_Params p7 = p;
            EXPECT_EQ(run(k.key, src, p7), one) << k.key << " with 7 workers";
            Image same = src;
            MP_Params pi = p;
            ASSERT_EQ(execute(k.key, W, H, same.data(), same.data(), pi), 0);
            EXPECT_EQ(same, one) << k.key << " in place";
        }
    for (const Key& k : kKeys) {
        // LocalContour is checked at its first allocation only, the others at their first and
        // second.
        const int failures = k.op == Op::LocalContour ? 1 : 2;
        for (int failing = 1; failing <= failures; ++failing) {
            MP_ClearBuffer();
            MP_Params p = keyRecord(k, smallRadius(k), k.strength);
            completeKernel(k, p);
            Image in = src, out(src.size(), 0x1234);
            // The armed failure must give −1 and leave the 0x1234 prefill of out untouched.
            MP_FailAllocationAt(failing);
            EXPECT_EQ(MP_ExecuteKernelOnCPU(k.key, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
                << k.key << " failing allocation " << failing;
            MP_FailAllocationAt(0);
            EXPECT_EQ(out, Image(src.size(), 0x1234)) << k.key;
        }
    }
}

TEST_F(CircularKernelTest, RadiusOutsideTheSliderRunsClean)
{
    const Image src = colourNoise(24, 16, 3000.0f, 2);
    for (const Key& k : kKeys)
        for (float radius : {3.0f, std::nanf(""), -1.0f}) {
            MP_Params p = keyRecord(k, radius, k.strength, 24, 16);
            completeKernel(k, p);
            int result = 1;
            const Image out = direct(k.key, src, p, 24, 16, nullptr, &result);
            EXPECT_EQ(result, 0) << k.key << " radius " << radius;
            if (!std::isnan(radius)) {
                EXPECT_LE(maxDiff(out, reference(k, src, 24, 16, p, false)), 1) << k.key << " radius " << radius;
            }
        }
}

TEST_F(CircularKernelTest, ProgressReachesTheEndOfTheStep)
{
    const Image src = colourNoise(W, H, 3000.0f, 4);
    for (const Key& k : kKeys) {
        MP_UI_ResetProgress();
        MP_Params p = keyRecord(k, smallRadius(k), k.strength);
        Image in = src, out(src.size());
        // Offset 0.25 and range 0.5, so the finished step must leave progress near 0.75.
        ASSERT_EQ(execute(k.key, W, H, in.data(), out.data(), p, 0, 0.25f, 0.5f), 0);
        EXPECT_NEAR(MP_UI_GetProgress(), 0.75f, 0.02f) << k.key;
    }
}

// Rows of the catalogue as the drivers read them.
TEST_F(CircularKernelTest, CatalogueEntries)
{
    struct Entry {
        const char* key;
        const char* name;
        const char* type;
        const char* version;
        const char* pano;
        // Each row is written name:visible:isradius:min:max:default, the same order as the parser
        // below joins them.
        std::vector<std::string> rows;  // name:visible:isradius:min:max:default
    };
    const Entry entries[] = {
        {"MP_calcPixelDeNoiseColor", "Entrauschen (Farbe)", "enhance", "14", "1",
         {"Radius:0:1:1:15:1.0", "Intensität:1:0:0:100:1.0"}},
        {"MP_calcPixelColorClouds", "Entrauschen Farbwolken", "enhance", "0", "1",
         {"Radius:1:1:1:500:0.5", "Stärke:1:0:0:1000:0.5"}},
        {"MP_calcPixelDeNoiseBanding", "Entrauschen (Banding)", "enhance", "0", "1",
         {"Radius:0:1:1:500:1.0", "Intensität:1:0:0:100:0.5"}},
        {"MP_calcPixelLocalContour", "Local Contour", "exposure", "0", "1",
         {"Radius:1:1:1:500:0.2", "Stärke:1:0:-100:100:0.75"}},
        {"MP_calcPixelColorContrast", "Color Contrast", "color", "0", "1",
         {"Radius:1:1:1:500:0.5", "Stärke:1:0:-100:300:0.50"}},
        {"MP_calcPixelBalanceChroma", "Chrominanz ausgleichen", "color", "14", "0",
         {"Stärke:1:0:0:100:0.50", "Iterationen:1:0:1:20:0.49"}},
    };
    QFile f(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::map<std::string, std::vector<std::string>> found;
    std::map<std::string, std::string> header;
    std::string current;
    // operator elements start a new key and header; sliders and splines become joined rows, and
    // any other element below an operator adds just its name.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("operator")) {
            current = a.value("kernel").toString().toStdString();
            header[current] = (a.value("name").toString() + "|" + a.value("type").toString() + "|" +
                               a.value("version").toString() + "|" + a.value("pano").toString())
                                  .toStdString();
        } else if (xml.name() == QLatin1String("slider")) {
            found[current].push_back((a.value("name").toString() + ":" + a.value("visible").toString() + ":" +
                                      a.value("isradius").toString() + ":" + a.value("min").toString() + ":" +
                                      a.value("max").toString() + ":" + a.value("default").toString())
                                         .toStdString());
        } else if (xml.name() == QLatin1String("spline")) {
            found[current].push_back("spline:" + a.value("name").toString().toStdString() + ":" +
                                     a.value("category").toString().toStdString());
        } else {
            found[current].push_back(xml.name().toString().toStdString());
        }
    }
    for (const Entry& e : entries) {
        EXPECT_EQ(header[e.key], std::string(e.name) + "|" + e.type + "|" + e.version + "|" + e.pano) << e.key;
        std::vector<std::string> rows = e.rows;
        // Every entry ends with the Maskierung spline in category 1, then combo and geometry.
        rows.push_back("spline:Maskierung:1");
        rows.push_back("combo");
        rows.push_back("geometry");
        EXPECT_EQ(found[e.key], rows) << e.key;
    }
}

} // namespace
