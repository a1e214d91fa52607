/*
 * Turns a picture into a seamless 1024 x 1024 RGB16 texture. BuildUserTexture stretches the bitmap
 * into P, may run MatchTextureBrightness on it, then applies one edge matching: the mirror blend,
 * the radial blend or the stencil heal. Each blend splits the 1024 rows over the task pool through
 * runRows, with an SBlendJob naming the pictures and weights. Most row tasks read one buffer and
 * write another; taskRadial instead changes P in place against Q. Q is scratch throughout, and
 * every mode leaves its result in P.
 */
#include "dormant/selectivepainter/SePa_UserTextureBuild.h"

#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/OpenCLManager.h"
#include "engine/operators/hdr/MP_Stencil.h"
#include "gui/ConvertFiBitmap.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace SePa {

namespace {

// Every work picture is kSide x kSide pixels of three 16-bit channels, so one row holds kRow =
// 3072 values, 6144 bytes.
constexpr int kSide = 1024;
constexpr int kHalf = kSide / 2;
constexpr std::size_t kRow = std::size_t(kSide) * 3;
constexpr float kPi = 3.14159265358979f;

// One hook for the whole process, held in a function-local static and empty until
// SetTextureBrightnessHook sets it.
std::function<void(const MP_Params &)> &brightnessHook()
{
    static std::function<void(const MP_Params &)> hook;
    return hook;
}

// a x w + b x (1 - w) with the weight in 14-bit fixed point.
inline std::uint16_t blend14(std::uint32_t a, std::uint32_t b, std::uint32_t w)
{
    // w = 16384 returns a exactly and w = 0 returns b; a = 1000, b = 0, w = 8192 gives 500. The
    // sum stays below 2^32 because a and b are 16-bit and w is at most 16384.
    return std::uint16_t((a * w + b * (16384u - w)) >> 14);
}

// Clamps first, so factors below 0 or above 1 give 0 or 16384; 0.75 gives 12288.
inline std::uint32_t weight14(float f) { return std::uint32_t(std::clamp(f, 0.0f, 1.0f) * 16384.0f); }

// The mirror law over one axis: near-even at both borders, the picture itself in the middle.
std::vector<std::uint32_t> mirrorWeights()
{
    // The weight is for a pixel against its mirror across the middle. x = 0 gives 0.5 (8192), x =
    // 128 gives 0.75, x = 512 gives 1.0 and x = 1023 about 0.52, so each border pixel becomes a
    // near-even mix of itself and the opposite border, and the two borders come out nearly alike.
    std::vector<std::uint32_t> w(kSide);
    for (int x = 0; x < kSide; ++x) {
        const float f = x < kHalf ? 0.5f + 0.5f * std::sqrt(float(x) / 512.0f)
                                  : 0.5f + 0.5f * std::sqrt(1.0f - float(x - kHalf) / 512.0f);
        w[std::size_t(x)] = weight14(f);
    }
    return w;
}

// The inputs of one blend pass, read by all row tasks; each task function uses only the fields it
// needs.
struct SBlendJob {
    const std::uint16_t *src = nullptr;
    std::uint16_t *dst = nullptr;
    const std::uint16_t *other = nullptr;
    const std::uint32_t *weights = nullptr;
    int dx = 0, dy = 0;
};

void taskShift(TaskFuncParams tp)
{
    const auto *job = static_cast<const SBlendJob *>(tp.job);
    const int dx = job->dx;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // dx and dy must already lie in 0..1023, as ShiftTextureWrapped ensures; the modulo wraps
        // the row index, and 6 is the byte size of one pixel.
        const std::uint16_t *row = job->src + std::size_t((y + job->dy) % kSide) * kRow;
        std::uint16_t *out = job->dst + std::size_t(y) * kRow;
        // Two runs per row: columns from dx to the end, then from the start.
        std::memcpy(out, row + std::size_t(dx) * 3, std::size_t(kSide - dx) * 6);
        // With dx = 512 the first copy moves source columns 512..1023 into 0..511 and this one
        // moves columns 0..511 into 512..1023; with dx = 0 this copy moves nothing.
        std::memcpy(out + std::size_t(kSide - dx) * 3, row, std::size_t(dx) * 6);
    }
}

void taskMirrorColumns(TaskFuncParams tp)
{
    const auto *job = static_cast<const SBlendJob *>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t *row = job->src + std::size_t(y) * kRow;
        std::uint16_t *out = job->dst + std::size_t(y) * kRow;
        for (int x = 0; x < kSide; ++x) {
            // Column x is mixed with column 1023 - x, so src and dst must be different buffers.
            const std::uint16_t *a = row + std::size_t(x) * 3, *b = row + std::size_t(kSide - 1 - x) * 3;
            const std::uint32_t w = job->weights[x];
            for (int c = 0; c < 3; ++c)
                out[std::size_t(x) * 3 + std::size_t(c)] = blend14(a[c], b[c], w);
        }
    }
}

void taskMirrorRows(TaskFuncParams tp)
{
    const auto *job = static_cast<const SBlendJob *>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t *a = job->src + std::size_t(y) * kRow;
        // Whole rows y and 1023 - y are mixed value by value with the weight of row y; both rows
        // are read, so src and dst again differ.
        const std::uint16_t *b = job->src + std::size_t(kSide - 1 - y) * kRow;
        std::uint16_t *out = job->dst + std::size_t(y) * kRow;
        const std::uint32_t w = job->weights[y];
        for (std::size_t i = 0; i < kRow; ++i)
            out[i] = blend14(a[i], b[i], w);
    }
}

void taskRadial(TaskFuncParams tp)
{
    const auto *job = static_cast<const SBlendJob *>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Blends in place into P. Q holds P shifted by 512 both ways, so Q's border rows and
        // columns are P's middle lines: taking Q near the border makes the edges tile, and taking
        // P near the centre keeps out Q's seam cross.
        std::uint16_t *row = job->dst + std::size_t(y) * kRow;
        const std::uint16_t *shifted = job->other + std::size_t(y) * kRow;
        const float dy = float(kHalf - y);
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(kHalf - x);
            // d is the distance from the centre in units of 512: 0 at the centre, 1 at the middle
            // of each border, about 1.41 at the corners.
            const float d = std::sqrt(dx * dx + dy * dy) / 512.0f;
            float angle = std::atan2(std::fabs(dy) / 512.0f, dx / 512.0f);
            // After folding, angle is 0 on the horizontal middle line, pi/2 on the vertical one
            // and pi/4 on the diagonals, in all four quadrants alike.
            if (angle > kPi / 2.0f)
                angle = kPi - angle;
            // P keeps full weight for d < 0.5 and none beyond d = 1, falling linearly between: d =
            // 0.75 gives 0.5.
            const float base = d < 0.5f ? 1.0f : (d > 1.0f ? 0.0f : (1.0f - d) * 2.0f);
            // The exponent runs from 0.15 on the middle lines to 1.5 on the diagonals, so at base
            // 0.5 P's weight is about 0.90 on the lines and 0.35 on the diagonals.
            const float e = 1.5f - 1.35f * std::fabs(kPi / 4.0f - angle) / (kPi / 4.0f);
            const std::uint32_t w = weight14(std::pow(base, e));
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = std::size_t(x) * 3 + std::size_t(c);
                row[i] = blend14(row[i], shifted[i], w);
            }
        }
    }
}

void runRows(MP_TaskFunc fn, SBlendJob &job)
{
    // Only x1 and job are set; MP_MT_RunSinglePass gets all kSide rows and the UI thread count and
    // hands each task its y0..y1 span.
    TaskFuncParams tp{};
    tp.x1 = kSide;
    tp.job = &job;
    MP_MT_RunSinglePass(fn, &tp, kSide, MP_UI_GetThreadCount());
}

// One stamp list searched stamp by stamp on Q, then applied Q to Q. Returns the searches made.
int healStamps(std::uint16_t *q, int count, const float *x, const float *y, const float *r,
               const std::function<void(int)> &afterSearch)
{
    // -1 marks a stamp whose source has not been found yet.
    std::vector<float> sx(std::size_t(count), -1.0f), sy(std::size_t(count), -1.0f);
    for (int k = 0; k < count; ++k) {
        MP_SetStencilQuality(100);
        // Nothing is applied until every stamp has been searched, so each search sees Q unchanged.
        MP_StencilFindBestMatch(1.0f, count, k, x, y, r, kSide, kSide, q, &sx[std::size_t(k)], &sy[std::size_t(k)]);
        if (afterSearch)
            afterSearch(k);
    }
    // Q is both the source and the target of the stamps.
    MP_StencilApplyList(count, x, y, r, sx.data(), sy.data(), kSide, kSide, q, q);
    return count;
}

// Restores the panorama switch however the brightness matching ends.
struct SPanoramaGuard {
    // Read when the guard is built, which happens before MatchTextureBrightness switches the mode
    // on.
    int saved = MP_UI_GetPanoramaMode();
    ~SPanoramaGuard() { MP_UI_SetPanoramaMode(saved); }
};

} // namespace

void ShiftTextureWrapped(const std::uint16_t *src, std::uint16_t *dst, int dx, int dy)
{
    SBlendJob job;
    job.src = src;
    job.dst = dst;
    // Wraps any offset into 0..1023, negatives included: -1 becomes 1023 and 2048 becomes 0, as
    // taskShift needs.
    job.dx = ((dx % kSide) + kSide) % kSide;
    job.dy = ((dy % kSide) + kSide) % kSide;
    runRows(taskShift, job);
}

void MirrorBlendTexture(std::uint16_t *p, std::uint16_t *q, const std::function<void(float)> &progress)
{
    // Computed on the first call only, then shared by later calls.
    static const std::vector<std::uint32_t> weights = mirrorWeights();
    SBlendJob job;
    job.weights = weights.data();
    // The column pass reads P and writes Q; the row pass reads Q and writes back into P.
    job.src = p;
    job.dst = q;
    runRows(taskMirrorColumns, job);
    if (progress)
        progress(0.6f);
    job.src = q;
    job.dst = p;
    runRows(taskMirrorRows, job);
}

void RadialBlendTexture(std::uint16_t *p, std::uint16_t *q)
{
    // Q becomes P shifted by 512 in both directions; P then takes Q wherever the radial weight is
    // low.
    ShiftTextureWrapped(p, q, kHalf, kHalf);
    SBlendJob job;
    job.dst = p;
    job.other = q;
    runRows(taskRadial, job);
}

int StencilSeamStampCount(float t)
{
    // n = trunc(0.75 / t), capped at 100 per seam. t = 0.05 gives 15 per seam, 30 stamps in all; t
    // = 0.5 gives 1 and so none. t = 0, a negative t and NaN also give none.
    const float n = std::trunc((1.5f / t) * 0.5f);
    return std::isfinite(n) && n >= 2.0f ? 2 * int(std::min(100.0f, n)) : 0;
}

void StencilSeamStamps(float t, float *x, float *y, float *radius)
{
    const int n = StencilSeamStampCount(t) / 2;
    // With no stamps n is 0 and the loop leaves the arrays untouched, so the division by n - 1
    // below only happens when n >= 2.
    const float half = float(n) / 2.0f;
    for (int k = 0; k < n; ++k) {
        // v is the sideways swing off the seam: 0 at both ends and largest in the middle, with
        // alternating signs for a zigzag. With n = 15 and t = 0.05, k = 7 swings about +0.007.
        float v = t * 0.15f * (1.0f - std::fabs(half - float(k)) / half);
        if (k % 2 == 0)
            v = -v;
        // w moves along the seam from 0.8t to 1 - 0.8t, which is 0.04 to 0.96 at t = 0.05, so the
        // stamps stay off the picture's edges.
        const float w = (1.0f - 1.6f * t) * float(k) / float(n - 1) + 0.8f * t;
        // Even slots sit on the vertical seam near x = 0.5 and odd slots on the horizontal seam
        // near y = 0.5, all with radius t.
        x[2 * k] = 0.5f + v;
        y[2 * k] = w;
        x[2 * k + 1] = w;
        y[2 * k + 1] = 0.5f - v;
        radius[2 * k] = radius[2 * k + 1] = t;
    }
}

int StencilHealTexture(std::uint16_t *p, std::uint16_t *q, float t, const std::function<void(float)> &progress)
{
    auto report = [&](float f) {
        if (progress)
            progress(f);
    };
    report(0.5f);
    // The tile seams form a cross through the middle of the shifted picture.
    ShiftTextureWrapped(p, q, kHalf, kHalf);
    // count can be 0; the three arrays are sized to it before StencilSeamStamps fills them.
    const int count = StencilSeamStampCount(t);
    std::vector<float> x(static_cast<std::size_t>(count)), y = x, r = x;
    StencilSeamStamps(t, x.data(), y.data(), r.data());
    int searched = healStamps(q, count, x.data(), y.data(), r.data(),
                              [&](int k) { report(0.5f + 0.28f * float(k + 1) / float(count)); });
    // A second shift by 512 undoes the first, so the healed picture is back in P.
    ShiftTextureWrapped(q, p, kHalf, kHalf);

    // Where the seams cross the middle lines the stamps near the edges of Q did not reach.
    const float cx = 0.5f, cy = 0.5f;
    // The vertical shift puts P(512, 0), on the wrapped top border at the middle column, into Q's
    // centre, where the single stamp at (0.5, 0.5) heals it. The later horizontal shift does the
    // same for P(0, 512) on the left border.
    ShiftTextureWrapped(p, q, 0, kHalf);
    searched += healStamps(q, 1, &cx, &cy, &t, {});
    report(0.79f);
    ShiftTextureWrapped(q, p, 0, kHalf);
    ShiftTextureWrapped(p, q, kHalf, 0);
    searched += healStamps(q, 1, &cx, &cy, &t, {});
    report(0.8f);
    ShiftTextureWrapped(q, p, kHalf, 0);
    // count seam stamps plus the two single ones.
    return searched;
}

void SetTextureBrightnessHook(std::function<void(const MP_Params &)> hook) { brightnessHook() = std::move(hook); }

int MatchTextureBrightness(std::uint16_t *p)
{
    // The operator wraps around horizontally only in panorama mode.
    SPanoramaGuard panorama;
    // The guard has already saved the old mode and restores it on every return path.
    MP_UI_SetPanoramaMode(1);
    auto params = std::make_unique<MP_Params>();
    // Every field the loop does not set stays zero.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    int result = 0;
    // p[0][0] falls over the five passes from 1.0 in steps of 0.2 down to 0.2.
    for (int k = 0; k < 5; ++k) {
        params->p[0][0] = 1.0f - float(k) / 5.0f;
        params->p[1][0] = 0.46f;
        // The masking curve at full weight everywhere: x in the even, y in the odd places.
        for (int i = 0; i < 6; ++i) {
            params->p[2][2 * i] = float(i) * 0.2f;
            params->p[2][2 * i + 1] = 1.0f;
        }
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        std::fill(std::begin(params->p[4]), std::end(params->p[4]), 0.0f);
        // The hook sees the record after it is filled and before the kernel runs.
        if (brightnessHook())
            brightnessHook()(*params);
        // P is both the input and the output of the kernel.
        const int run = OpenCLManager::getInstance()->executeKernel("MP_calcPixelSoftContrast", kSide, kSide, p, p, 6,
                                                                    6, params.get(), -1, 0.0f, 0.0f, true, true);
        // A later success does not clear an earlier failure's code.
        if (run != 0)
            result = run;
    }
    return result;
}

bool BuildUserTexture(FIBITMAP *bitmap, ETextureCreateMode mode, float t, bool matchBrightness, std::uint16_t *p,
                      std::uint16_t *q, const std::function<void(float)> &progress)
{
    auto report = [&](float f) {
        if (progress)
            progress(f);
    };
    // A missing bitmap or buffer fails before anything is written.
    if (!bitmap || !p || !q)
        return false;
    // Stretched whatever its aspect ratio: a texture has no crop.
    FIBITMAP *square = FreeImage_Rescale(bitmap, kSide, kSide, FILTER_CATMULLROM);
    if (!square)
        return false;
    report(0.35f);
    const bool converted = FreeImage_GetWidth(square) == unsigned(kSide) &&
                           FreeImage_GetHeight(square) == unsigned(kSide) && ConvertFiBitmapToRGB48(square, p, false);
    // The stretched copy is a new bitmap, unloaded here whether the conversion succeeded or not;
    // the conversion runs only when the copy really is 1024 x 1024.
    FreeImage_Unload(square);
    if (!converted)
        return false;
    report(0.4f);
    if (matchBrightness) {
        MatchTextureBrightness(p);
        report(0.45f);
    }
    if (MP_UI_GetVerbose())
        std::cout << "TextureCreate Mode:" << int(mode) << std::endl;
    // TextureCreateNone leaves the stretched picture as it is; the radial mode reports no progress
    // of its own.
    switch (mode) {
    case TextureCreateSymmetry:
        MirrorBlendTexture(p, q, progress);
        break;
    case TextureCreateRadial:
        RadialBlendTexture(p, q);
        break;
    case TextureCreateStencil:
        StencilHealTexture(p, q, t, progress);
        break;
    case TextureCreateNone:
        break;
    }
    return true;
}

} // namespace SePa
