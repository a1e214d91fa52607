// Circular-kernel smoothing, veiling glare and local contrast: the plain workers against the
// kernel walk and the per-pixel formulas written out directly, the neutral settings, the
// behaviour a user sees, and the driver properties every key shares (in place, worker counts,
// stale tables, failed allocations, tiny and hostile inputs).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "engine/operators/sharpen/MP_BalanceChroma.h"
#include "engine/operators/sharpen/MP_ImageSmooth.h"
#include "engine/operators/sharpen/MP_LocalContrast.h"
#include "engine/operators/sharpen/MP_VeilingGlare.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace colourtest;

namespace {

enum class Op { Channel, Image, Glare, Contrast };

const std::vector<float> kOne = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

// Fills one params row with six spline points, x at 0, 0.2, …, 1.0 in the even slots and the same
// y in every odd slot, so the curve is flat at y; curveOf reads the row back in this layout.
void setSpline(MP_Params& p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * static_cast<float>(k);
        p.p[row][2 * k + 1] = y;
    }
}

// Same six x positions with y rising linearly from 0.2 to 1.0 (0.2 + 0.16·5), so the curve value,
// and with it the blend weight, changes with luminance.
void risingSpline(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * static_cast<float>(k);
        p.p[row][2 * k + 1] = 0.2f + 0.16f * static_cast<float>(k);
    }
}

// Luminance in 14-bit fixed point: each weight is truncated to an integer over 16384, the weighted
// sum is shifted right by 14 and capped at 65535, so results can sit a level below the float sum.
std::vector<int> plane14(const Image& src, const MP_Params& p)
{
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    // One luminance entry per RGB triple of the source.
    std::vector<int> plane(src.size() / 3);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = std::min(65535, (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14);
    return plane;
}

// Builds the 65536-entry table for one params row by passing the six x values and then the six y
// values; the reference indexes it by a pixel's luminance.
std::vector<float> curveOf(const MP_Params& p, int row)
{
    std::vector<float> M(65536);
    const float* c = p.p[row];
    MP_CalcSplineTable(0, 65536, M.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    return M;
}

// The sampling rule written out: add(ky, kx, column) for every tap of pixel (x, y).
void walkRef(int x, int y, int w, int h, int r, int step, const MP_Params& p, bool pano,
             const std::function<void(int, int, int)>& add)
{
    // Rows start at -r. At the top edge, panorama mode starts at the image's first row (ky = -y),
    // which shifts the row grid; otherwise ky climbs in steps so rows stay on -r + n·step. For r =
    // 9, step 3, y = 5 the plain walk gives rows -3, 0, 3, 6, 9 and the panorama walk gives -5,
    // -2, 1, 4, 7.
    int ky = -r;
    if (y - r < 0) {
        if (pano)
            ky = -y;
        else
            while (y + ky < 0)
                ky += step;
    }
    // At the bottom the last row is clipped to the image but the grid is not shifted, so the last
    // sampled row may stop short of ky2.
    const int ky2 = y + r >= h - 1 ? h - 1 - y : r;
    bool any = false;
    for (; ky <= ky2; ky += step) {
        // lx holds the kernel's half-width for each row offset; the +500 offset lets negative ky
        // index it. MP_calcKernelShape fills it, so it must run for this radius first.
        const int l = p.lx[500 + ky];
        int kx = -l, kx2 = l;
        // Without panorama the left end steps along the grid until inside and the right end is
        // clipped to the last column; in panorama mode the full span is kept and columns wrap.
        if (!pano) {
            while (x + kx < 0)
                kx += step;
            kx2 = x + l >= w - 1 ? w - 1 - x : l;
        }
        for (; kx <= kx2; kx += step) {
            // The double modulo wraps negative columns too: w = 5, x + kx = -3 gives (-3 + 5) % 5
            // = 2.
            add(ky, kx, pano ? ((x + kx) % w + w) % w : x + kx);
            any = true;
        }
    }
    // When the grid steps past every row, no tap is taken; the pixel alone is used so the weight
    // sums never divide by zero. Example: h = 2, y = 0, r = 1, step 4: ky climbs from -1 to 3,
    // past the last row offset 1.
    if (!any)
        add(0, 0, x);
}

// Folds a negative difference d to -1 - d, so one level darker weighs like equal and two darker
// like one brighter. With e = 0.05 an equal neighbour weighs 1 / 0.05 = 20.
float rangeWeight(int d, float e)
{
    const int i = d >= 0 ? d : -1 - d;
    return 1.0f / (static_cast<float>(i) * Q + e);
}

// Radius in pixels and the spacing between sampled taps, in both directions.
struct KernelSetup {
    int r, step;
};

// One operator's plain worker written out over a luminance plane `L` (and mask `Mk` for local
// contrast) with the curve of row 2.
Image referencePlain(Op op, const Image& src, int w, int h, const MP_Params& p, KernelSetup k, bool pano, float a1,
                     float a2, float a3, const std::vector<int>& L, const std::vector<int>& Mk)
{
    // Maps a squared distance onto the exponential table so that 2r² lands at index 65535; for r =
    // 9 the scale is 65535 / 162, and a tap at (0, 9) reads index 32767.
    const float scale = 65535.0f / (static_cast<float>(k.r) * 2.0f * static_cast<float>(k.r));
    const std::vector<float> curve = curveOf(p, 2);
    // The range-weight floor per operator, 0.05 for the two smoothers and 0.01 for glare and
    // contrast, as RangeWeightsTreatOneLevelDarkerLikeEqual checks in the tables.
    const float eps = op == Op::Channel || op == Op::Image ? 0.05f : 0.01f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            const std::uint16_t* s = &src[3 * at];
            std::uint16_t* d = &out[3 * at];
            // Local contrast leaves pixels whose mask is 255 or less exactly as they were.
            if (op == Op::Contrast && Mk[at] <= 255) {
                std::copy(s, s + 3, d);
                continue;
            }
            // The centre luminance sets both the range weights and the curve entry used by the
            // image, glare and contrast formulas.
            const int lc = L[at];
            float sw = 0, sc[3] = {0, 0, 0}, se = 0, sz = 0;
            walkRef(x, y, w, h, k.r, k.step, p, pano, [&](int ky, int kx, int col) {
                const std::size_t i = static_cast<std::size_t>(y + ky) * w + col;
                // Each tap's weight is the radial weight from the table times the range weight of
                // its luminance difference from the centre.
                const float ws = MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale))];
                const float wt = ws * rangeWeight(L[i] - lc, eps);
                sw += wt;
                for (int c = 0; c < 3; ++c)
                    sc[c] += wt * src[3 * i + c];
                const int dd = L[i] - lc;
                // Weighted sum of the folded luminance difference on the unit scale raised to a1;
                // image smoothing divides it by sw to get the edge measure e.
                se += wt * std::pow(static_cast<float>(dd >= 0 ? dd : -1 - dd) * Q, a1);
                // Weighted luminance sum; local contrast divides it by sw to get the neighbourhood
                // mean.
                sz += wt * static_cast<float>(L[i]);
            });
            for (int c = 0; c < 3; ++c) {
                const float S = s[c];
                float v = 0;
                switch (op) {
                case Op::Channel: {
                    // Each channel blends toward its own weighted average with its own strength: 0
                    // keeps the source, 1 takes the average.
                    const float st = c == 0 ? a1 : c == 1 ? a2 : a3;
                    v = S * (1 - st) + sc[c] / sw * st;
                    break;
                }
                case Op::Image: {
                    // With m from the curve: e = 0 gives S·(1 - m) + m·average, e = 1 keeps S. For
                    // m = 1, e = 0.25 the result is 0.25·S + 0.75·average.
                    const float e = se / sw, m = curve[lc];
                    v = S * (1 - m + m * e) + m * (1 - e) * sc[c] / sw;
                    break;
                }
                case Op::Glare: {
                    // The distance to the average on the unit scale is raised to 1 - a1/2 and the
                    // channel is pushed away from the average by the result. At a1 = 1 a channel
                    // 0.04 below its average is lowered by √0.04 = 0.2, as
                    // VeilingGlareLowersAChannelBelowItsAverageByTheRoot expects.
                    const float avg = sc[c] / sw, m = curve[lc];
                    const float dv = std::abs(avg - S);
                    const float q = std::pow(std::min(65535, static_cast<int>(dv)) * Q, 1 - a1 * 0.5f) * 65535.0f;
                    const float g = avg > S ? S - q : S + q;
                    // a1 blends source and pushed value, the result is clamped to 16 bits, and the
                    // curve value then blends it back with the source.
                    const float G = std::clamp((1 - a1) * S + a1 * g, 0.0f, 65535.0f);
                    v = m * G + (1 - m) * S;
                    break;
                }
                case Op::Contrast: {
                    // F is pushed away from the neighbourhood mean by Y, which grows with the gap
                    // k; a negative a1 pulls toward the mean instead. The gain F2 / (F + 65.536)
                    // is blended in by mask·curve, so even with Y = 0 a masked pixel is scaled by
                    // F / (F + 65.536), just below 1.
                    const float F = static_cast<float>(lc), mean = sz / sw;
                    const int kk = std::abs(static_cast<int>(F - mean));
                    const float t = kk * Q;
                    const float Y = a1 * 65535.0f * std::pow(t, 4.0f * kk / 65535.0f + 1.0f);
                    const float F2 = mean > F ? F - Y : F + Y;
                    const float X = Mk[at] * curve[lc] / 65535.0f;
                    v = std::max(0.0f, 1 - X + X * F2 / (F + 65.536f)) * S;
                    break;
                }
                }
                // Clamped to 16 bits and truncated toward zero, which the tests allow for with a
                // tolerance of one level.
                d[c] = static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f));
            }
        }
    return out;
}

// Runs an operator's table and plain row workers directly on planes of the test's own.
Image runPlainWorker(Op op, const Image& src, int w, int h, MP_Params& p, KernelSetup k, float a1, float a2, float a3,
                     std::vector<std::uint16_t>& L16, std::vector<std::uint16_t>& M16)
{
    static MP_Operators::MP_JobBlock j;
    // Reset on every call so fields set for a previous case do not carry into this one.
    j = MP_Operators::MP_JobBlock{};
    j.width = w;
    j.height = h;
    j.radius = k.r;
    j.loop_step = k.step;
    j.strength_r = a1;
    j.strength_g = a2;
    j.strength_b = a3;
    // a1 is stored both as the red strength and as the amount, so it reaches whichever field the
    // chosen operator reads.
    j.amount = a1;
    // Image smoothing reads its exponent from its own LUT job, swapped into the task at the
    // Op::Image branch below.
    static MP_ImageSmoothLUTJob lj;
    lj.smooth_exponent = a1;
    // The kernel shape (lx) and the radial weights must exist for this radius before the table and
    // row tasks run.
    MP_calcKernelShape(k.r, &p);
    MP_MT_CalcRadialKernelWeights(k.r, p.lx_max);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
    MP_TaskFunc lut = op == Op::Channel ? MP_TaskChannelSmoothLUT
                      : op == Op::Image ? MP_TaskImageSmoothLUT
                      : op == Op::Glare ? MP_TaskVeilingGlareLUT
                                        : MP_TaskLocalContrastTables;
    if (op == Op::Image)
        tp.job = &lj;
    // One call builds the whole table range, entries 0 to 65535.
    tp.y0 = 0;
    tp.y1 = 65536;
    lut(tp);
    if (op == Op::Channel)  // the spline is read only by the others
        MP_TaskSplineLUTRow2(tp);
    // Filled with a fixed pattern so any pixel the row worker skips shows up as a difference from
    // the reference.
    Image out(src.size(), 0x5a5a);
    j.src = src.data();
    j.dst = out.data();
    j.lum_plane = L16.data();
    j.mask_plane = M16.data();
    // The task is rebuilt after the planes are attached and then covers every row in a single
    // call.
    tp = MP_Operators::MP_JobTask(&j, &p);
    tp.y0 = 0;
    tp.y1 = h;
    MP_TaskFunc row = op == Op::Channel ? MP_TaskChannelSmoothRow
                      : op == Op::Image ? MP_TaskImageSmoothRow
                      : op == Op::Glare ? MP_TaskVeilingGlareRow
                                        : MP_TaskLocalContrastRow;
    row(tp);
    return out;
}

class CircularSmoothTest : public ColourTest {
protected:
    // Puts back the global switches the tests change (allocation-failure injection, panorama mode,
    // kernel multiplier) so none leaks into the next test.
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetUnitKernelMultiplier(1.0f);
        ColourTest::TearDown();
    }
};

TEST_F(CircularSmoothTest, PlainWorkersMatchTheWalkWrittenOut)
{
    struct Case {
        Op op;
        float a1, a2, a3;
        int w, h;
        KernelSetup k;
        bool pano;
    };
    // Each operator in both edge modes, pictures smaller than the kernel, and degenerate kernels
    // such as radius 1 with step 4 on 2x2, where taps fall off the grid.
    const Case cases[] = {
        {Op::Channel, 0.3f, 0.7f, 1.0f, W, H, {9, 3}, false},  {Op::Channel, 0.3f, 0.7f, 1.0f, W, H, {9, 3}, true},
        {Op::Image, 0.9f, 0, 0, W, H, {8, 4}, false},          {Op::Image, 0.9f, 0, 0, W, H, {8, 4}, true},
        {Op::Glare, 0.8f, 0, 0, W, H, {6, 2}, false},          {Op::Glare, 0.8f, 0, 0, W, H, {6, 2}, true},
        {Op::Contrast, 3.29f, 0, 0, W, H, {9, 3}, false},      {Op::Contrast, -1.25f, 0, 0, W, H, {9, 3}, true},
        {Op::Channel, 1.0f, 1.0f, 1.0f, 5, 9, {9, 3}, true},   {Op::Image, 0.5f, 0, 0, 5, 9, {9, 3}, false},
        {Op::Glare, 1.0f, 0, 0, 3, 7, {6, 3}, true},           {Op::Contrast, 2.0f, 0, 0, 6, 5, {10, 5}, false},
        {Op::Channel, 1.0f, 1.0f, 1.0f, 2, 2, {1, 4}, false},  {Op::Contrast, 2.0f, 0, 0, 1, 7, {1, 3}, true},
    };
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        MP_Params p = record();
        risingSpline(p, 2);
        const Image src = noiseImage(c.w, c.h, 31 + c.w);
        const std::vector<int> L = plane14(src, p);
        // The worker gets exactly the plane the reference uses, so only the walk and the formulas
        // are compared.
        std::vector<std::uint16_t> L16(L.begin(), L.end()), M16(L.size());
        std::mt19937 rng(5);
        for (auto& m : M16)
            m = static_cast<std::uint16_t>(rng() % 3 == 0 ? rng() % 256 : rng() & 0xffff);
        std::vector<int> Mk(M16.begin(), M16.end());
        const Image out = runPlainWorker(c.op, src, c.w, c.h, p, c.k, c.a1, c.a2, c.a3, L16, M16);
        const Image ref = referencePlain(c.op, src, c.w, c.h, p, c.k, c.pano, c.a1, c.a2, c.a3, L, Mk);
        EXPECT_LE(largestDifference(out, ref), 1)
            << "op " << static_cast<int>(c.op) << " " << c.w << "x" << c.h << " pano " << c.pano;
    }
}

// r = 9, step 3, row 5: the rows the walk samples, seen through rows of distinct values and a
// flat luminance plane (every range weight equal).
TEST_F(CircularSmoothTest, TopRowsFollowTheGridOrTheImageTopInPanoramaMode)
{
    // Each row holds 1000·y in every channel, and the luminance plane is flat, so every range
    // weight is equal and row 5's output shows which rows the walk sampled.
    const int w = 64, h = 40;
    Image src(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(1000 * y);
    for (bool pano : {true, false}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        MP_Params p = record();
        std::vector<std::uint16_t> L16(static_cast<std::size_t>(w) * h, 30000), M16(L16.size(), 65535);
        const Image out = runPlainWorker(Op::Channel, src, w, h, p, {9, 3}, 1, 1, 1, L16, M16);
        // The rows walkRef gives for y = 5 with r = 9 and step 3; column 32 is far enough from
        // both sides that every row keeps its full width.
        const std::vector<int> rows = pano ? std::vector<int>{-5, -2, 1, 4, 7} : std::vector<int>{-3, 0, 3, 6, 9};
        // The reference scale for r = 9: 65535 / (9 · 2 · 9).
        const float scale = 65535.0f / 162.0f;
        float sw = 0, sv = 0;
        for (int ky : rows)
            for (int kx = -p.lx[500 + ky]; kx <= p.lx[500 + ky]; kx += 3) {
                const float wt = MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale))];
                sw += wt;
                sv += wt * 1000.0f * static_cast<float>(5 + ky);
            }
        EXPECT_NEAR(out[3 * (5 * w + 32)], sv / sw, 1.0) << "pano " << pano;
    }
}

TEST_F(CircularSmoothTest, RangeWeightsTreatOneLevelDarkerLikeEqual)
{
    MP_Params p = record();
    setSpline(p, 2, 1.0f);
    // The range-weight table is indexed by signed luminance difference from this zero point.
    const float* zero = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO;
    struct Case {
        MP_TaskFunc lut;
        float e, equal;
    };
    static MP_Operators::MP_JobBlock j{};
    // The expected weight for equal luminance is 1 / e: 1 / 0.05 = 20 for channel smoothing and 1
    // / 0.01 = 100 for glare and both contrast variants.
    const Case cases[] = {{MP_TaskChannelSmoothLUT, 0.05f, 20.0f}, {MP_TaskVeilingGlareLUT, 0.01f, 100.0f},
                          {MP_TaskLocalContrastTables, 0.01f, 100.0f}, {MP_TaskMaskLocalContrastTables, 0.01f, 100.0f}};
    for (const Case& c : cases) {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
        tp.y0 = 0;
        tp.y1 = 65536;
        c.lut(tp);
        EXPECT_FLOAT_EQ(zero[0], c.equal);
        EXPECT_FLOAT_EQ(zero[-1], c.equal);
        // One level brighter uses the unit step 1/65535 plus e; two levels darker folds onto the
        // same entry.
        EXPECT_FLOAT_EQ(zero[1], 1.0f / (1.0f / 65535.0f + c.e));
        EXPECT_FLOAT_EQ(zero[-2], zero[1]);
    }
    // The contrast curve and the strength mapping.
    EXPECT_FLOAT_EQ(MP_SharedLUT3[65535], 1.0f);
    // The shared table holds t^(4t + 1), the exponent the contrast formula uses, so at t = 1 it is
    // exactly 1.
    EXPECT_NEAR(MP_SharedLUT3[32768], std::pow(32768 * Q, 4 * 32768 * Q + 1), 1e-6);
    // Slider 0.25 maps to strength 0, and NaN also gives 0, so a hostile slider value becomes
    // neutral.
    const float slider[] = {0.0f, 0.25f, 0.375f, 0.5f, 1.0f, std::numeric_limits<float>::quiet_NaN()};
    const float strength[] = {-1.25f, 0.0f, 1.956f, 3.290f, 7.5f, 0.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(MP_LocalContrastStrength(slider[i]), strength[i], 0.001) << slider[i];
}

// Params per key: radius in row 0, strengths in the rows after it, a flat curve, and opacity 100
// at index 1 of the key's layer row (the row layerRowOf returns).
MP_Params keyRecord(const char* key, float radius)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    p.p[0][0] = radius;
    const std::string k = key;
    if (k == "MP_calcPixelChannelSmooth") {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
        p.p[4][1] = 100.0f;
    } else if (k == "MP_calcPixelMaskLocalContrast") {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.2f;
        p.p[4][0] = 0.5f;
        setSpline(p, 7, 1.0f);
        p.p[8][1] = 100.0f;
    } else {
        p.p[1][0] = k == "MP_calcPixelImageSmooth" ? 0.25f : 0.5f;
        setSpline(p, 2, 1.0f);
        p.p[3][1] = 100.0f;
    }
    return p;
}

const char* const kKeys[] = {"MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth", "MP_calcPixelVeilingGlare",
                             "MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"};

// The row holding blend mode at index 0 and opacity at index 1; the next row holds the selection
// geometry that putEllipse writes.
int layerRowOf(const std::string& k)
{
    return k == "MP_calcPixelChannelSmooth" ? 4 : k == "MP_calcPixelMaskLocalContrast" ? 8 : 3;
}

TEST_F(CircularSmoothTest, NeutralSettingsAndUniformPicturesKeepThePicture)
{
    const Image src = noiseImage(W, H, 9);
    struct Case {
        const char* key;
        int row;
        float value;
        bool zeroCurve;
    };
    // Neutral settings: channel strengths of zero, image smoothing and glare with a zero curve (m
    // = 0 keeps S), and glare at strength 0; each must give the source back exactly.
    const Case cases[] = {{"MP_calcPixelChannelSmooth", 1, 0.0f, false},
                          {"MP_calcPixelImageSmooth", 1, 0.25f, true},
                          {"MP_calcPixelVeilingGlare", 1, 0.5f, true},
                          {"MP_calcPixelVeilingGlare", 1, 0.0f, false}};
    for (const Case& c : cases) {
        MP_Params p = keyRecord(c.key, 0.03f);
        p.p[c.row][0] = c.value;
        if (std::string(c.key) == "MP_calcPixelChannelSmooth")
            p.p[2][0] = p.p[3][0] = 0.0f;
        if (c.zeroCurve)
            setSpline(p, 2, 0.0f);
        EXPECT_EQ(direct(c.key, src, p), src) << c.key;
    }
    const Image flat = flatImage(W, H, 21000, 33000, 47000);
    // On a flat picture every neighbour matches the centre, so the smoothers and glare can only
    // change a value by rounding.
    for (const char* key : {"MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth", "MP_calcPixelVeilingGlare"}) {
        MP_Params p = keyRecord(key, 0.05f);
        EXPECT_LE(largestDifference(run(key, flat, p), flat), 1) << key;
    }
    // Local contrast on a uniform picture: only the neutral gain F / (F + 65.536) under the mask.
    MP_Params p = keyRecord("MP_calcPixelLocalContrast", 0.05f);
    // Kernel shape for radius 25 pixels, filled before the buffer entry is called directly.
    MP_calcKernelShape(25, &p);
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(W) * H), copy(3 * mask.size());
    Image out = flat;
    ASSERT_EQ(MP_calcPixelLocalContrastWithBuffers(W, H, out.data(), out.data(), 6, 6, &p, mask.data(), nullptr,
                                                   copy.data()),
              0);
    // Luminance of the copy the entry writes, the F that appears in the neutral gain.
    const std::vector<int> F = plane14(Image(copy.begin(), copy.end()), p);
    for (std::size_t i = 0; i < mask.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const float X = mask[i] / 65535.0f;
            const float H = 1 - X + X * F[i] / (F[i] + 65.536f);
            // Pixels whose mask is 255 or less are left as they were, as in the reference.
            const int want = mask[i] <= 255 ? flat[3 * i + c] : static_cast<int>(flat[3 * i + c] * H);
            ASSERT_NEAR(out[3 * i + c], want, 1) << i;
        }
}

// A vertical step from 15000 to 45000 at the middle column with Gaussian noise, clamped to 16
// bits; clean, when given, receives the noise-free step.
Image noisyStep(int w, int h, float sigma, unsigned seed, Image* clean)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    if (clean)
        *clean = img;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float base = x < w / 2 ? 15000.0f : 45000.0f;
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x) + c;
                img[i] = static_cast<std::uint16_t>(std::clamp(base + n(rng), 0.0f, 65535.0f));
                if (clean)
                    (*clean)[i] = static_cast<std::uint16_t>(base);
            }
        }
    return img;
}

// RMS difference of the first channel only, over columns [x0, x1) in every row.
double rms(const Image& a, const Image& b, int x0, int x1, int w, int h)
{
    double s = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x) {
            const double d = static_cast<double>(a[3 * (y * w + x)]) - b[3 * (y * w + x)];
            s += d * d;
            n += 1;
        }
    return std::sqrt(s / n);
}

// Wide enough that the default radius (240 at step 15) leaves flat parts beyond its reach.
TEST_F(CircularSmoothTest, ImageSmoothHalvesNoiseAndKeepsTheStep)
{
    const int w = 640, h = 32;
    Image clean;
    const Image src = noisyStep(w, h, 1500.0f, 3, &clean);
    MP_Params p = keyRecord("MP_calcPixelImageSmooth", 0.5f);
    const Image out = run("MP_calcPixelImageSmooth", src, p, w, h);
    // Both flat sides, well beyond the kernel's reach from the step, must lose at least half their
    // noise.
    EXPECT_LT(rms(out, clean, 10, 70, w, h), 0.5 * rms(src, clean, 10, 70, w, h));
    EXPECT_LT(rms(out, clean, 570, 630, w, h), 0.5 * rms(src, clean, 570, 630, w, h));
    // The same walk with radial weights only, at the columns beside the step.
    const auto k = MP_DenoiseCircular::MP_CircularKernelSize(&p);
    double moved = 0, plainMoved = 0;
    const float scale = 65535.0f / (static_cast<float>(k.r) * 2.0f * static_cast<float>(k.r));
    for (int y = 0; y < h; ++y)
        for (int x : {w / 2 - 1, w / 2}) {
            float sw = 0, sv = 0;
            walkRef(x, y, w, h, k.r, k.step, p, false, [&](int ky, int kx, int col) {
                const float wt = MP_ExpTable[std::min(65535, static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale))];
                sw += wt;
                sv += wt * src[3 * ((y + ky) * w + col)];
            });
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x);
            plainMoved += std::abs(sv / sw - clean[i]);
            moved += std::abs(static_cast<double>(out[i]) - clean[i]);
        }
    EXPECT_LT(moved, 0.2 * plainMoved);
}

TEST_F(CircularSmoothTest, VeilingGlareLowersAChannelBelowItsAverageByTheRoot)
{
    Image src = flatImage(W, H, 32768, 32768, 32768);
    const std::size_t c = 3 * (static_cast<std::size_t>(H / 2) * W + W / 2);
    // One blue channel sits 0.04 below a flat 0.5 grey, so its neighbourhood average is above it.
    src[c + 2] = static_cast<std::uint16_t>(32768 - 0.04f * 65535.0f);
    MP_Params p = keyRecord("MP_calcPixelVeilingGlare", 0.05f);
    p.p[1][0] = 1.0f;
    const Image out = run("MP_calcPixelVeilingGlare", src, p);
    const float lowered = (static_cast<float>(src[c + 2]) - out[c + 2]) / 65535.0f;
    EXPECT_NEAR(lowered, 0.2f, 0.006f);
    // The top row, far from the changed pixel, sees only flat grey and stays within a level.
    EXPECT_LE(largestDifference(Image(out.begin(), out.begin() + 3 * W), Image(src.begin(), src.begin() + 3 * W)), 1);
}

// Low-contrast texture on the left, strong detail on the right.
Image texture(int w, int h)
{
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool strong = x >= w / 2;
            const float t = std::sin(0.9f * x) * std::cos(0.7f * y);
            // Right half: a 2x2 checker at 32768 ± 20000; left half: a gentle wave at 30000 ±
            // 1500.
            const float v = strong ? 32768.0f + 20000.0f * ((x / 2 + y / 2) % 2 ? 1.0f : -1.0f) : 30000.0f + 1500.0f * t;
            for (int c = 0; c < 3; ++c)
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(v);
        }
    return img;
}

// Standard deviation of the first channel, leaving out four rows at the top and bottom; the max
// keeps a tiny negative variance from rounding out of sqrt.
double spread(const Image& img, int x0, int x1, int w, int h)
{
    double s = 0, s2 = 0, n = 0;
    for (int y = 4; y < h - 4; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = img[3 * (y * w + x)];
            s += v;
            s2 += v * v;
            n += 1;
        }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

TEST_F(CircularSmoothTest, LocalContrastRaisesAndLowersTheTexture)
{
    const Image src = texture(W, H);
    MP_Params up = keyRecord("MP_calcPixelLocalContrast", 0.02f);
    const Image raised = run("MP_calcPixelLocalContrast", src, up);
    // Default strength must raise the weak texture's spread by more than 20 %.
    EXPECT_GT(spread(raised, 4, 28, W, H), 1.2 * spread(src, 4, 28, W, H));
    MP_Params down = keyRecord("MP_calcPixelLocalContrast", 0.02f);
    down.p[1][0] = 0.0f;
    const Image lowered = run("MP_calcPixelLocalContrast", src, down);
    // Strength 0 must cut the weak texture's spread by at least 10 % while the strong checker
    // keeps its spread within 10 %.
    EXPECT_LT(spread(lowered, 4, 28, W, H), 0.9 * spread(src, 4, 28, W, H));
    EXPECT_NEAR(spread(lowered, 36, 60, W, H), spread(src, 36, 60, W, H), 0.1 * spread(src, 36, 60, W, H));

    // Neutral strength without a blend type: the executor skips it (the destination stays as it
    // was), a direct call runs it.
    MP_Params neutral = keyRecord("MP_calcPixelLocalContrast", 0.02f);
    neutral.p[1][0] = 0.25f;
    // Slider 0.25 maps to strength 0, so with no blend type the destination keeps the fill
    // pattern.
    EXPECT_EQ(run("MP_calcPixelLocalContrast", src, neutral), Image(src.size(), 0x5a5a));
    neutral = keyRecord("MP_calcPixelLocalContrast", 0.02f);
    neutral.p[1][0] = 0.25f;
    MP_calcKernelShape(10, &neutral);
    // The direct call still changes the picture because of the neutral gain F / (F + 65.536).
    EXPECT_NE(direct("MP_calcPixelLocalContrast", src, neutral), src);
}

TEST_F(CircularSmoothTest, LocalContrastProgressAndTheCallerPlaneEntry)
{
    const Image src = texture(W, H);
    MP_Params p = keyRecord("MP_calcPixelLocalContrast", 0.02f);
    MP_calcKernelShape(10, &p);
    // The driver starts with offset 0.2 and range 0.4 and must leave offset 0.4, range 0.2 and
    // progress at 0.6.
    MP_CurrentProgressOffset = 0.2f;
    MP_CurrentProgressRange = 0.4f;
    MP_UI_ResetProgress();
    Image driver = src;
    ASSERT_EQ(MP_calcPixelLocalContrast(W, H, driver.data(), driver.data(), 6, 6, &p), 0);
    EXPECT_FLOAT_EQ(MP_CurrentProgressOffset, 0.4f);
    EXPECT_FLOAT_EQ(MP_CurrentProgressRange, 0.2f);
    EXPECT_NEAR(MP_UI_GetProgress(), 0.6f, 1e-6);

    // The caller-plane entry: the driver's picture in place, no progress values changed, and
    // nothing touched when a plane is missing.
    MP_CurrentProgressOffset = 0.2f;
    MP_CurrentProgressRange = 0.4f;
    // Distinct fill values show whether the entry writes the mask, copy or second plane.
    std::vector<std::uint16_t> mask(static_cast<std::size_t>(W) * H, 7), copy(3 * mask.size(), 9);
    std::vector<std::uint16_t> second(3 * mask.size(), 11);
    Image inPlace = src;
    // A missing mask or copy plane returns -1 and leaves both the picture and the mask untouched.
    EXPECT_EQ(MP_calcPixelLocalContrastWithBuffers(W, H, inPlace.data(), inPlace.data(), 6, 6, &p, nullptr,
                                                   second.data(), copy.data()),
              -1);
    EXPECT_EQ(MP_calcPixelLocalContrastWithBuffers(W, H, inPlace.data(), inPlace.data(), 6, 6, &p, mask.data(),
                                                   second.data(), nullptr),
              -1);
    EXPECT_EQ(inPlace, src);
    EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](std::uint16_t v) { return v == 7; }));
    MP_UI_ResetProgress();
    ASSERT_EQ(MP_calcPixelLocalContrastWithBuffers(W, H, inPlace.data(), inPlace.data(), 6, 6, &p, mask.data(),
                                                   second.data(), copy.data()),
              0);
    // The buffer entry gives the driver's picture but leaves the progress offset and range as set.
    EXPECT_EQ(inPlace, driver);
    EXPECT_FLOAT_EQ(MP_CurrentProgressOffset, 0.2f);
    EXPECT_FLOAT_EQ(MP_CurrentProgressRange, 0.4f);
    EXPECT_LE(MP_UI_GetProgress(), 0.6f + 1e-6f);
    // The second plane passed in is never written.
    EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](std::uint16_t v) { return v == 11; }));
}

TEST_F(CircularSmoothTest, MaskedVariantMatchesLocalContrastAndShowsItsMask)
{
    const Image src = texture(W, H);
    struct Layer {
        float mode, opacity;
        bool geometry;
    };
    // The masked variant with its own rows matches plain local contrast, first with no blending,
    // then with mode 3 at 70 % inside an ellipse.
    for (const Layer& l : {Layer{0, 100, false}, Layer{3, 70, true}}) {
        MP_Params lc = keyRecord("MP_calcPixelLocalContrast", 0.02f);
        risingSpline(lc, 2);
        lc.p[3][0] = l.mode;
        lc.p[3][1] = l.opacity;
        if (l.geometry)
            putEllipse(lc, 4);
        MP_Params mk = keyRecord("MP_calcPixelMaskLocalContrast", 0.02f);
        mk.p[2][0] = 0.8f;
        mk.p[3][0] = 0.4f;
        risingSpline(mk, 7);
        mk.p[8][0] = l.mode;
        mk.p[8][1] = l.opacity;
        if (l.geometry)
            putEllipse(mk, 9);
        EXPECT_EQ(run("MP_calcPixelMaskLocalContrast", src, mk), run("MP_calcPixelLocalContrast", src, lc)) << l.mode;
    }
    // Inversion from 0.6; display from 3/16384; full display is the grey g in every channel.
    MP_Params base = keyRecord("MP_calcPixelMaskLocalContrast", 0.02f);
    const Image plain = run("MP_calcPixelMaskLocalContrast", src, base);
    MP_Params inv = base;
    // Inversion starts at 0.6: 0.59 gives the plain result, 0.6 changes it.
    inv.p[5][0] = 0.59f;
    EXPECT_EQ(run("MP_calcPixelMaskLocalContrast", src, inv), plain);
    inv.p[5][0] = 0.6f;
    EXPECT_NE(run("MP_calcPixelMaskLocalContrast", src, inv), plain);
    MP_Params show = base;
    // A display value below 3/16384 leaves the output as it was.
    show.p[6][0] = 2.0f / 16384.0f;
    EXPECT_EQ(run("MP_calcPixelMaskLocalContrast", src, show), plain);
    show.p[6][0] = 1.0f;
    const Image grey = run("MP_calcPixelMaskLocalContrast", src, show);
    // Full display writes the same grey into all three channels, within a level.
    for (std::size_t i = 0; i < grey.size(); i += 3) {
        ASSERT_LE(std::abs(grey[i] - grey[i + 1]), 1) << i;
        ASSERT_LE(std::abs(grey[i] - grey[i + 2]), 1) << i;
    }
    EXPECT_NE(grey, plain);
    // A failed run shows nothing and leaves the destination.
    for (int n = 1; n <= 3; ++n) {
        MP_FailAllocationAt(n);
        int result = 0;
        const Image start(src.size(), 0x1234);
        const Image out = direct("MP_calcPixelMaskLocalContrast", src, show, W, H, &start, &result);
        MP_FailAllocationAt(0);
        EXPECT_EQ(result, -1) << n;
        EXPECT_EQ(out, start) << n;
    }
}

TEST_F(CircularSmoothTest, EveryKeyRunsInPlaceAndOnAnyWorkerCountAfterAnyOperator)
{
    const Image src = noiseImage(W, H, 77);
    for (const char* key : kKeys) {
        for (bool blended : {false, true}) {
            MP_Params p = keyRecord(key, 0.03f);
            if (blended) {
                // Blend mode 12 with an ellipse selection, so the blended workers are checked too.
                p.p[layerRowOf(key)][0] = 12.0f;
                putEllipse(p, layerRowOf(key) + 1);
            }
            // The same params with one worker and then seven must give identical pictures.
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params p1 = p;
            const Image one = run(key, src, p1);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            MP_Params p7 = p;
            EXPECT_EQ(run(key, src, p7), one) << key;
            // A circular-kernel operator of radius 1.0 first: its tables must not leak in.
            MP_Params big = keyRecord("MP_calcPixelImageSmooth", 1.0f);
            run("MP_calcPixelImageSmooth", src, big);
            MP_Params again = p;
            EXPECT_EQ(run(key, src, again), one) << key << " after another operator";
            Image inPlace = src;
            MP_Params pi = p;
            // Source and destination are the same buffer.
            ASSERT_EQ(execute(key, W, H, inPlace.data(), inPlace.data(), pi), 0);
            EXPECT_EQ(inPlace, one) << key << " in place";
        }
    }
}

// The blended workers compute the plain forms on the unit scale: with an opacity just below 100 %
// (the blended path, a finish that changes nothing) they agree with the plain workers wherever
// no value leaves the range, and a selection leaves the outside as it was.
TEST_F(CircularSmoothTest, BlendedWorkersAgreeWithThePlainOnes)
{
    const Image src = texture(W, H);
    for (const char* key : kKeys) {
        MP_Params p = keyRecord(key, 0.03f);
        const Image plain = run(key, src, p);
        MP_Params b = keyRecord(key, 0.03f);
        // Opacity just under 100 takes the blended path while the finish changes almost nothing.
        b.p[layerRowOf(key)][1] = 99.999f;
        EXPECT_LE(largestDifference(run(key, src, b), plain), 2) << key;
        MP_Params g = keyRecord(key, 0.03f);
        putEllipse(g, layerRowOf(key) + 1);
        const Image inside = run(key, src, g);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x);
                // Only fully outside (weight 0) and fully inside (weight 1) pixels are checked;
                // partial weights are skipped.
                const float t = weight(g, layerRowOf(key) + 1, x, y);
                if (t <= 0.0f) {
                    ASSERT_EQ(inside[i], roundTrip(src[i])) << key << " " << x << "," << y;
                } else if (t >= 1.0f) {
                    ASSERT_LE(std::abs(inside[i] - plain[i]), 2) << key << " " << x << "," << y;
                }
            }
    }
}

TEST_F(CircularSmoothTest, FailedAllocationsLeaveTheDestination)
{
    const Image src = noiseImage(W, H, 13);
    for (const char* key : kKeys) {
        int failures = 0;
        // Each run fails the nth allocation; a run that succeeds made fewer than n allocations and
        // is not counted, but at least two must fail.
        for (int n = 1; n <= 6; ++n) {
            // Clears the buffers before each run so every run starts from the same state.
            MP_ClearBuffer();
            MP_Params p = keyRecord(key, 0.03f);
            MP_calcKernelShape(15, &p);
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
        EXPECT_GE(failures, 2) << key;
    }
}

TEST_F(CircularSmoothTest, TinyPicturesAndHostileRowsGiveFiniteResults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Size {
        int w, h;
    };
    for (const char* key : kKeys)
        for (Size s : {Size{1, 1}, Size{1, 7}, Size{7, 1}, Size{3, 2}, Size{9, 6}})
            for (bool pano : {false, true})
                for (float radius : {0.0f, 0.05f, 4.29e6f, nan}) {
                    MP_UI_SetPanoramaMode(pano ? 1 : 0);
                    MP_UI_SetUnitKernelMultiplier(radius == 0.05f ? 4.0f : 1.0f);
                    MP_Params p = keyRecord(key, radius);
                    // True for the huge value and for NaN, which then also go into the strength
                    // row.
                    if (!(radius <= 0.05f))
                        p.p[1][0] = radius;
                    const Image src = noiseImage(s.w, s.h, 3);
                    int result = 1;
                    const Image out = run(key, src, p, s.w, s.h, &result);
                    EXPECT_EQ(result, 0) << key << " " << s.w << "x" << s.h << " r " << radius;
                    // A pixel alone takes its own colour for its neighbourhood.
                    if (s.w == 1 && s.h == 1 && std::string(key) != "MP_calcPixelLocalContrast" &&
                        std::string(key) != "MP_calcPixelMaskLocalContrast" && radius == 0.0f) {
                        EXPECT_LE(largestDifference(out, src), 1) << key << (pano ? " pano" : "");
                    }
                }
}

// The chroma-balance workers run directly: at strength 0 the reduction keeps every channel of
// at least 0.001, so only the tone curve of exponent 1.25 and the masking act; black and white
// stay; a zero curve keeps the source.
TEST_F(CircularSmoothTest, ChromaBalanceWorkersAtTheirEnds)
{
    MP_Params p = record();
    setSpline(p, 2, 1.0f);
    Image src = noiseImage(16, 4, 21);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>(std::max<int>(src[i], 70));
    // The first pixel is black and the second white, to check both ends.
    std::fill(src.begin(), src.begin() + 3, 0);
    std::fill(src.begin() + 3, src.begin() + 6, 65535);
    MP_BalanceChroma::MP_JobBlock& j = MP_BalanceChroma::g_job;
    for (float y : {1.0f, 0.0f})
        for (int n : {1, 20}) {
            setSpline(p, 2, y);
            j = MP_BalanceChroma::MP_JobBlock{};
            j.width = 16;
            j.height = 4;
            j.amount = 0.0f;
            j.iteration_count = n;
            // log_exponent = 0.125 · 10 = 1.25, the reference tone curve's power; log_scale makes
            // ln(2)^1.25 map to 1, so full scale gives 1.
            j.log_exponent = (0.5f - 0.375f) * 10.0f;
            j.log_scale = 1.0f / std::pow(std::log(2.0f), j.log_exponent);
            Image out(src.size());
            j.src = src.data();
            j.dst = out.data();
            TaskFuncParams tp{};
            tp.params = &p;
            tp.job = &j;
            // The table covers all 65536 entries, then the row task covers rows 0 to 3 with y0
            // left at 0.
            tp.y1 = 65536;
            MP_TaskBalanceChromaLUT(tp);
            tp.y1 = 4;
            MP_TaskBalanceChromaRow(tp);
            for (std::size_t i = 0; i < src.size(); i += 3) {
                float t[3], x[3], sum = 0, tsum = 0;
                for (int c = 0; c < 3; ++c) {
                    x[c] = src[i + c] * Q;
                    const int k = std::min(65535, static_cast<int>(x[c] * 65535.0f));
                    // A full-scale channel is set straight to 1.
                    t[c] = k == 65535 ? 1.0f : std::pow(std::log(k * Q + 1.0f), 1.25f) * j.log_scale;
                    sum += x[c];
                    tsum += t[c];
                }
                for (int c = 0; c < 3; ++c) {
                    // Tone-mapped channels are rescaled to keep the source sum, then capped at 1;
                    // with tsum 0, as for black, t is used directly.
                    const float T = std::min(1.0f, tsum > 0 ? t[c] * sum / tsum : t[c]);
                    // A zero curve gives the source; a curve of 1 gives the tone-mapped value, at
                    // both iteration counts.
                    const float want = y == 0.0f ? x[c] : T;
                    ASSERT_NEAR(out[i + c], store(want), 1) << i << " iterations " << n << " curve " << y;
                }
            }
            EXPECT_EQ(out[0], 0);
            EXPECT_EQ(out[3], 65535);
        }
}

} // namespace
