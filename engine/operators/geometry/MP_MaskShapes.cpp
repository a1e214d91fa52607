// Shaped and colour-range mask operators: a soft stripe along a line, a vignette around a point
// and the skin, sky and foliage colour ranges. Unlike the plane-kind masks they need no
// luminance plane and leave both masks unstretched.

#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskOperators.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cmath>
#include <cstddef>

using MP_MaskPlanes::g_MaskJob;
using MP_MaskPlanes::MP_JobBlock;

namespace {

// Every row worker reaches the shared g_MaskJob through this cast, because startJob points
// task.job at that block.
inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Colour-range rows: weight(h, s, v, y) in 0..1 of every pixel of src.
template <typename Weight>
void colourRangeRows(const TaskFuncParams& tp, Weight weight)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const float k = MP_INV65535;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // The source holds three values per pixel and the plane holds one, so the two row strides
        // are w * 3 and w.
        const std::uint16_t* s = jb.src + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = jb.dst + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            float h, sat, v;
            // Each channel is scaled to 0..1 before the HSV conversion. The row index goes to the
            // weight as well, so the sky rule can fade by row.
            MP_RGBtoHSV(static_cast<float>(s[0]) * k, static_cast<float>(s[1]) * k, static_cast<float>(s[2]) * k, &h,
                        &sat, &v);
            out[x] = MP_StoreU16(weight(h, sat, v, y));
        }
    }
}

void startJob(int width, int height, const unsigned short* src, unsigned short* work, MP_Params* params)
{
    MP_JobBlock& jb = g_MaskJob;
    // The whole block is reset first, so that fields set by an earlier operator (pos2, horizon_y,
    // strength) never carry over. The callers therefore set their own fields only after this call.
    jb = MP_JobBlock{};
    jb.task.job = &jb;
    jb.task.params = params;
    jb.width = width;
    jb.height = height;
    jb.src = src;
    jb.dst = work;
}

// The standard band schedule without progress reports.
void runGenerator(MP_TaskFunc fn, int height)
{
    // The last two arguments are null, so the passes run with no progress reporting.
    MP_MT_RunRowPasses(fn, &g_MaskJob.task, height, MP_WorkerCount(), nullptr, nullptr);
}

// Invert by flag, narrow the selection, show it.
void finishMask(int width, int height, unsigned short* sel, unsigned short* work, unsigned short* dst, int invert,
                int show, MP_Params* params)
{
    // The order matters. The plane is inverted first, so that the per-value minimum narrows sel by
    // the final form of the mask. Only then is the narrowed selection mixed into dst.
    MP_MT_InvertGrey16(work, width, height, invert, params);
    MP_MT_MinGrey16(sel, work, width, height, params);
    MP_MT_ShowMaskInRGB16(dst, sel, width, height, show, params);
}

enum class Shape { Gradient, Vignette };

int runShapeMask(int width, int height, unsigned short* dst, MP_Params* params, Shape shape)
{
    unsigned short* sel = nullptr;
    unsigned short* work = nullptr;
    // A failure to get the sel and work planes gives the same MP_ZEROPOINTER as a null params or
    // dst.
    if (!params || !dst || !MP_MaskBuffersFor(width, height, &sel, &work))
        return MP_ZEROPOINTER;
    // The truncation gives 1 from about p = 0.6 upward and 0 below it. For example, 0.5 gives 0.9,
    // which truncates to 0.
    const int invert = static_cast<int>(MP_clamp01(params->p[1][0]) + 0.4f);
    // The display weight runs 0..16384. Below 3 the selection is not shown.
    const int show = static_cast<int>(MP_clamp01(params->p[2][0]) * 16384.0f);
    startJob(width, height, nullptr, work, params);
    MP_JobBlock& jb = g_MaskJob;
    // The extent comes from p[0][0] and the first point from p[3][0..1]. Only the gradient reads a
    // second point. For the vignette, pos2 stays at the zero that startJob left.
    jb.extent = MP_clamp01(params->p[0][0]);
    jb.pos_x = MP_clamp01(params->p[3][0]);
    jb.pos_y = MP_clamp01(params->p[3][1]);
    if (shape == Shape::Gradient) {
        jb.pos2_x = MP_clamp01(params->p[3][2]);
        jb.pos2_y = MP_clamp01(params->p[3][3]);
    }
    runGenerator(shape == Shape::Gradient ? MP_TaskGradientMaskRow : MP_TaskVignetteMaskRow, height);
    finishMask(width, height, sel, work, dst, invert, show, params);
    return MP_SUCCESS;
}

enum class Range { Skin, ProtectSkin, Sky, Grass };

int runColourRangeMask(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params,
                       Range range)
{
    unsigned short* sel = nullptr;
    unsigned short* work = nullptr;
    if (!params || !src || !dst || !MP_MaskBuffersFor(width, height, &sel, &work))
        return MP_ZEROPOINTER;
    const float psf = params->previewscalingfactor;
    // The radius is p[1][0] x 50 x the preview scaling factor. For example, 0.2 and 0.5 give 5. A
    // NaN factor fails psf == psf and yields radius 0, which the blur leaves alone.
    const float radius = MP_clamp01(params->p[1][0]) * 50.0f * (psf == psf ? psf : 0.0f);
    const int invert = static_cast<int>(MP_clamp01(params->p[2][0]) + 0.4f);
    const int show = static_cast<int>(MP_clamp01(params->p[3][0]) * 16384.0f);
    startJob(width, height, src, work, params);
    MP_JobBlock& jb = g_MaskJob;
    // The strength is raised to the power 0.75. For example, 0.5 becomes about 0.59.
    jb.strength = powf(MP_clamp01(params->p[0][0]), 0.75f);
    if (range == Range::Sky)
        jb.horizon_y = MP_clamp01(params->p[4][1]);
    // Skin and ProtectSkin share the skin generator. ProtectSkin differs only in the inversion
    // that follows.
    runGenerator(range == Range::Sky     ? MP_TaskSkyMaskRow
                 : range == Range::Grass ? MP_TaskGrassMaskRow
                                         : MP_TaskSkinMaskRow,
                 height);
    // The inversion comes before the median and the blur, so that they smooth the protected form
    // of the mask.
    if (range == Range::ProtectSkin)
        MP_MT_InvertGrey16(work, width, height, 1, params);
    (void)MP_MT_MedianGrey16(1, width, height, work);  // unfiltered when no scratch block
    MP_MT_BlurGrey16(work, width, height, radius);
    finishMask(width, height, sel, work, dst, invert, show, params);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskGradientMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const int w = jb.width;
    // Extent 0..1 moves the cut g from 0.99 down to 0 and the exponent e from 0.25 up to 1. The
    // value is 1 on the line and reaches 0 where r = 1 - g. At extent 1 that is 1 - d^2, which is
    // zero at distance 1. At extent 0.5 (g = 0.495, e = 0.625) it reaches zero near d = 0.58.
    const float g = 0.99f - jb.extent * 0.99f;
    const float e = jb.extent * 0.75f + 0.25f;
    const float dx = jb.pos2_x - jb.pos_x;
    const float dy = jb.pos2_y - jb.pos_y;
    float l2 = dx * dx + dy * dy;
    // When the two points coincide, l2 is 0 (or NaN). The floor of 0.001 keeps the division
    // finite. With dx = dy = 0, t is 0, so the shape becomes radial around pos.
    if (!(l2 > 0.0f))
        l2 = 0.001f;
    const float invW = 1.0f / static_cast<float>(w);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* out = jb.dst + static_cast<std::size_t>(y) * w;
        // x is normalised by the width and y by the height. On a non-square image a unit of
        // distance is therefore longer along the longer side.
        const float v = static_cast<float>(y) / static_cast<float>(jb.height) - jb.pos_y;
        float xf = 0.0f;
        for (int x = 0; x < w; ++x, xf += invW) {
            const float u = xf - jb.pos_x;
            // t is the projection onto the line through both points and is not clamped. (ex, ey)
            // is therefore the perpendicular offset from the infinite line, and the stripe runs
            // past both points.
            const float t = (u * dx + v * dy) / l2;
            const float ex = u - t * dx;
            const float ey = v - t * dy;
            const float r = MP_fmin(1.0f, powf(ex * ex + ey * ey, e));
            out[x] = MP_ClampU16(MP_fmax(0.0f, 1.0f - r - g) / (1.0f - g) * 65535.0f);
        }
    }
}

void MP_TaskVignetteMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const int w = jb.width;
    // The falloff is linear: 1 at pos, and 0 at a normalised distance of sqrt(2) x extent + 0.01.
    // For example, extent 0.5 reaches zero near 0.717. The 0.01 keeps extent 0 from dividing by
    // zero.
    const float k = 1.0f / (sqrtf(2.0f) * jb.extent + 0.01f);
    const float invW = 1.0f / static_cast<float>(w);
    const float invH = 1.0f / static_cast<float>(jb.height);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* out = jb.dst + static_cast<std::size_t>(y) * w;
        const float dy = (static_cast<float>(y) * invH - jb.pos_y) * k;
        for (int x = 0; x < w; ++x) {
            const float dx = (static_cast<float>(x) * invW - jb.pos_x) * k;
            const float m = MP_fmin(1.0f, dx * dx + dy * dy);
            out[x] = MP_StoreU16(1.0f - sqrtf(m));
        }
    }
}

void MP_TaskSkinMaskRow(TaskFuncParams tp)
{
    const float strength = jobOf(tp).strength;
    colourRangeRows(tp, [strength](float h, float s, float v, int) { return MP_calcSkinWeight(h, s, v, strength); });
}

void MP_TaskGrassMaskRow(TaskFuncParams tp)
{
    const float strength = jobOf(tp).strength;
    colourRangeRows(tp,
                    [strength](float h, float s, float v, int) { return MP_calcFoliageWeight(h, s, v, strength); });
}

void MP_TaskSkyMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const float strength = jb.strength;
    // The horizon has a floor of 0.001, so that y / c stays finite. Rows at or below the horizon
    // get 0.
    const float c = MP_fmax(0.001f, jb.horizon_y);
    const float height = static_cast<float>(jb.height);
    colourRangeRows(tp, [strength, c, height](float h, float s, float v, int row) {
        const float y = static_cast<float>(row) / height;
        if (!(y < c))
            return 0.0f;
        const float q = y / c;
        // The fade is 1 - (y / c)^4. Halfway to the horizon it is 0.9375, so the fall comes late,
        // close to the horizon.
        const float fade = 1.0f - q * q * q * q;
        return fade * MP_calcSkyWeight(h, s, v, strength);
    });
}

// The shape entry points ignore the source image and both int arguments.
int MP_calcPixelMaskGradient(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params* params)
{
    return runShapeMask(width, height, dst, params, Shape::Gradient);
}

int MP_calcPixelMaskVignette(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params* params)
{
    return runShapeMask(width, height, dst, params, Shape::Vignette);
}

int MP_calcPixelMaskSkin(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runColourRangeMask(width, height, src, dst, params, Range::Skin);
}

int MP_calcPixelMaskProtectSkin(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    return runColourRangeMask(width, height, src, dst, params, Range::ProtectSkin);
}

int MP_calcPixelMaskSky(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runColourRangeMask(width, height, src, dst, params, Range::Sky);
}

int MP_calcPixelMaskGrass(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runColourRangeMask(width, height, src, dst, params, Range::Grass);
}
