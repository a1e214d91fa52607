// Soft relief: the difference between the luminance and its box-blurred plane read as a
// surface, lit from a chosen direction, and the lit colour pulled toward a tint in two
// luminance-keeping steps.

#include "engine/operators/sharpen/MP_SoftRelief.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"
#include "engine/operators/sharpen/MP_LightTuner.h"

#include <algorithm>
#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// Row 6 of params->p holds the layer blend type and opacity, and row 7 holds the selection
// geometry that the blend worker reads.
constexpr int kLayerRow = 6, kGeometryRow = 7;
// Maps a 16-bit channel to 0..1, so that 65535 times kQ is about 1.
constexpr float kQ = 1.5259022e-05f;

// One block is shared by every worker of a call: it is reset at the start of each call, and the
// workers reach it through tp.job.
MP_JobBlock g_job;

inline float lumOf(const MP_Params* p, const MP_float3& c) { return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b; }

// One tint step: K x D toward the tint direction, plus (1 - a) of the lit colour.
inline MP_float3 tintStep(const MP_Params* p, const MP_float3& c, const MP_float3& T, float a, const MP_float3& lit)
{
    // The tint direction is the colour plus the tint vector, normalised below.
    const MP_float3 U{c.r + T.r, c.g + T.g, c.b + T.b};
    const float n2 = U.r * U.r + U.g * U.g + U.b * U.b;
    // When c + T is the zero vector, the direction falls back to the unit grey diagonal (1/sqrt 3
    // per channel).
    MP_float3 D{0.57734996f, 0.57734996f, 0.57734996f};
    if (n2 > 0.0f) {
        const float n = sqrtf(n2);
        D = MP_float3{U.r / n, U.g / n, U.b / n};
    }
    // K scales D so that K x D has a times the luminance of c; the 0.001 keeps the division finite
    // when D has no luminance.
    const float K = a * lumOf(p, c) / (lumOf(p, D) + 0.001f);
    return MP_float3{K * D.r + (1.0f - a) * lit.r, K * D.g + (1.0f - a) * lit.g, K * D.b + (1.0f - a) * lit.b};
}

// The effect colour of pixel (x, y) with source colour S, clamped to 0..1.
inline MP_float3 reliefAt(const MP_JobBlock& j, const MP_Params* p, int r, int reach, bool pano, float invL, int x,
                          int y, const MP_float3& S)
{
    const float Y = lumOf(p, S);
    MP_GradientSums g = MP_GradientAt(j.float_plane, j.width, j.height, x, y, r, reach, p, pano, Y);
    // Steepens the surface: a luminance step of 0.01 between neighbours becomes a slope of 0.4.
    g.H *= 40.0f;
    g.V *= 40.0f;
    // b is the cosine between the surface vector (H, V, 1) and the light. On flat ground with a
    // centred light (0, 0, 0.1), invL is 10 and b is 1.
    const float b = (g.H * j.light_x + g.V * j.light_y + j.light_z) / sqrtf(g.H * g.H + g.V * g.V + 1.0f) * invL;
    // The sign of b is dropped, so a slope facing away from the light gets the same table entry as
    // one facing it; b = 1 reads entry 65535.
    const float f = MP_WorkTable[MP_TruncToInt(MP_fabs(truncf(b * 65535.0f)), 0, 65535)];
    const MP_float3 C1{f * S.r, f * S.g, f * S.b};
    const MP_float3 T{j.line_r, j.line_g, j.line_b};
    const MP_float3 C2 = tintStep(p, C1, T, j.amount, C1);
    // The second step starts from C2 but still mixes back (1 - a) of the first lit colour C1, not
    // of C2.
    const MP_float3 C3 = tintStep(p, C2, T, j.amount, C1);
    return MP_float3{MP_clamp01(C3.r), MP_clamp01(C3.g), MP_clamp01(C3.b)};
}

// Per-task constants, computed once per band instead of once per pixel.
struct Frame {
    int r, reach;
    bool pano;
    float invL;
};

Frame frameOf(const MP_JobBlock& j, const MP_Params* p)
{
    Frame f{};
    f.r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF);
    f.reach = MP_GradientReach(f.r, p);
    f.pano = MP_UI_GetPanoramaMode() != 0;
    // light_z is fixed at 0.1, so the length is never zero.
    f.invL = 1.0f / sqrtf(j.light_x * j.light_x + j.light_y * j.light_y + j.light_z * j.light_z);
    return f;
}

// A slider fraction held to 0..1, NaN as 0.
inline float fraction(const MP_Params* p, int row, int column = 0) { return MP_clamp01(p->p[row][column]); }

} // namespace

// The weights are in units of 1/16384, and the shift by 15 gives half of the 16-bit luminance.
// With weights summing to 16384, white gives 16384 x 65535 >> 15 = 32767. The min keeps larger
// weight sums within int16.
void MP_TaskHalfLuminancePlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int wr = MP_TruncToInt(p->lumr * 16384.0f, 0, 16384), wg = MP_TruncToInt(p->lumg * 16384.0f, 0, 16384),
              wb = MP_TruncToInt(p->lumb * 16384.0f, 0, 16384);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
        for (int x = 0; x < j.width; ++x) {
            const std::uint16_t* s = j.src + 3 * (row + x);
            j.half_lum_plane[row + x] = static_cast<std::int16_t>(MP_min(32767, (wr * s[0] + wg * s[1] + wb * s[2]) >> 15));
        }
    }
}

// The result is 0..1, because 32767 x 2^-15 is just under 1.
void MP_TaskHalfLuminanceToFloat(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
        for (int x = 0; x < j.width; ++x)
            j.float_plane[row + x] = static_cast<float>(j.half_lum_plane[row + x]) * 3.0517578e-05f;
    }
}

// Plain path: every pixel is replaced by the clamped relief colour, with no selection and no
// blend.
void MP_TaskSoftReliefRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const Frame f = frameOf(j, p);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            // at is the index of the pixel's first channel in the interleaved RGB buffers.
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x);
            const std::uint16_t* s = j.src + at;
            const MP_float3 S{s[0] * kQ, s[1] * kQ, s[2] * kQ};
            const MP_float3 c = reliefAt(j, p, f.r, f.reach, f.pano, f.invL, x, y, S);
            std::uint16_t* d = j.dst + at;
            d[0] = MP_StoreU16(c.r);
            d[1] = MP_StoreU16(c.g);
            d[2] = MP_StoreU16(c.b);
        }
}

// The selection, blend type and opacity come from blendedRows with geometry row 7; reliefAt gives
// only the effect colour.
void MP_TaskSoftReliefBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const Frame f = frameOf(j, p);
    MP_CircularSmooth::blendedRows(tp, j, kGeometryRow, [&](int x, int y, std::size_t, const MP_float3& S) {
        return reliefAt(j, p, f.r, f.reach, f.pano, f.invL, x, y, S);
    });
}

int MP_calcPixelSoftRelief(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // Radius = slider x 50 x preview scale x kernel multiplier, held to 1..MP_GRADIENT_HALF. For
    // example, 0.2 at scale 1 gives 10.
    const int r = MP_TruncToInt(params->p[0][0] * 50.0f * psf * ukm, 1, MP_GRADIENT_HALF);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = reinterpret_cast<float*>(MP_GetBuffer(pixels * 4));
    // grey is allocated only once plane exists, and it is the only buffer this function frees.
    auto* grey = plane ? static_cast<std::int16_t*>(MP_Alloc(pixels * 2)) : nullptr;
    if (!grey)
        return MP_OUTOFMEMORY;
    // The selection sets must exist before any blend worker calls blendedRows.
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);

    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = r;
    j.src = src;
    j.dst = dst;
    j.half_lum_plane = grey;
    j.float_plane = plane;
    j.params = params;
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The luminance plane must be complete before the blur reads it in place.
    MP_MT_RunWorkerBands(MP_TaskHalfLuminancePlane, &tp, height, W);

    // The blur wraps around every edge, panorama mode or not.
    const float big = static_cast<float>(std::max(width, height));
    // An even box width, taken from the longer side. A 4000-pixel image with slider 0.5 gives 4000
    // x 0.026 x 0.5 = 52, so G = 104. A result of 0 skips the blur.
    const int G = 2 * MP_TruncToInt(big * (fraction(params, 2) * 0.05f + 0.001f) * 0.5f, 0, 1 << 20);
    if (G / 2 > 0) {
        MP_Params blur{};
        blur.p[0][0] = static_cast<float>(G);
        blur.p[1][0] = 2.0f;
        if (MP_BlurBoxWrap(width, height, grey, grey, 2, 2, &blur) != MP_SUCCESS) {
            // Lighting the unblurred plane would show another picture: report the failure.
            j.half_lum_plane = nullptr;
            j.float_plane = nullptr;
            MP_Free(grey);
            return MP_OUTOFMEMORY;
        }
    }
    // The conversion runs after the blur, so float_plane holds the blurred luminance that the
    // gradients are taken from.
    MP_MT_RunWorkerBands(MP_TaskHalfLuminanceToFloat, &tp, height, W);
    MP_FillGradientRatioWeights(r, MP_GradientReach(r, params));
    // The exponent ranges over 0.001..1.501 and is set before the table pass that tp hands the
    // block to.
    j.pow_exponent = fraction(params, 1) * 1.5f + 0.001f;
    MP_MT_RunTableParts(MP_TaskScaledPowLUT, &tp, W);

    j.amount = fraction(params, 3);
    j.line_r = params->p[5][2];
    j.line_g = params->p[5][3];
    j.line_b = params->p[5][4];
    // The light slider is centred on 0.5 and maps to -0.475..0.475 on each horizontal axis.
    j.light_x = (params->p[4][0] - 0.5f) * 0.95f;
    j.light_y = (params->p[4][1] - 0.5f) * 0.95f;
    j.light_z = 0.1f;
    j.blend_type = MP_GetLayerType(params->p[kLayerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[kLayerRow][1]);
    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskSoftReliefBlendRow : MP_TaskSoftReliefRow;
    MP_MT_RunRowPasses(worker, &tp, height, W, MP_CircularSmooth::reportRows, nullptr);
    // The pointers are cleared before grey is freed, so the shared block keeps none to freed
    // memory.
    j.half_lum_plane = nullptr;
    j.float_plane = nullptr;
    MP_Free(grey);
    return MP_SUCCESS;
}
