// Wax picture and foil relief: a directional derivative of the luminance over the kernel gives a
// surface normal, its cosine with the light runs through the shading curve, and the result
// scales the colour (wax) or lifts every channel to at least it (foil).

#include "engine/operators/artistic/MP_WaxPaint.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/sharpen/MP_LightTuner.h"

#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// The one job record of this file, cleared and filled by runDriver.
MP_JobBlock g_job;

// Converts a 16-bit channel to a unit value in the foil worker.
constexpr float kQ = 65537.0f / 4294967296.0f;
// kGeometryRow is prepared by runDriver and also handed to MP_Artistic::MP_FinishRows by the blend
// workers.
constexpr int kLayerRow = 3, kGeometryRow = 4;

// Selects the scaling form that shadeAt uses for each operator.
enum class Scale { Wax, Foil };

// What every shading worker needs once per band.
struct Walk {
    // Kernel radius, clamped to 1..MP_GRADIENT_HALF.
    int r;
    // The half-width the gradient walk reads, from MP_GradientReach.
    int reach;
    bool panorama;
    // Length of the light vector, the divisor of the cosine.
    float L;
};

Walk walkOf(const MP_JobBlock& j, const MP_Params* p)
{
    Walk w;
    w.r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF);
    w.reach = MP_GradientReach(w.r, p);
    w.panorama = MP_UI_GetPanoramaMode() != 0;
    const double lx = j.light_x, ly = j.light_y, lz = j.light_z;
    // With light_z fixed at 0.1 by runDriver, L is at least 0.1, so the cosine never divides by
    // zero.
    w.L = static_cast<float>(std::sqrt(lx * lx + ly * ly + lz * lz));
    return w;
}

// The shading value k of pixel (x, y) with centre luminance c0.
template <Scale S>
float shadeAt(const MP_JobBlock& j, const MP_Params* p, const Walk& w, int x, int y, float c0)
{
    // H and V are the directional sums over the kernel, and SH and SV are their weight totals.
    // Each sum is scaled to 10 times its weighted mean; a zero total leaves it unscaled.
    MP_GradientRawSums s = MP_GradientRawAt(j.float_plane, j.width, j.height, x, y, w.r, w.reach, p, w.panorama, c0);
    // The two operators compute the same quotient in different orders, which can round
    // differently, so each keeps its own form.
    if (S == Scale::Wax) {
        if (s.SH > 0.0f)
            s.H = s.H * (10.0f / s.SH);
        if (s.SV > 0.0f)
            s.V = s.V * (10.0f / s.SV);
    } else {
        if (s.SH > 0.0f)
            s.H = 10.0f * s.H / s.SH;
        if (s.SV > 0.0f)
            s.V = 10.0f * s.V / s.SV;
    }
    // The surface normal is (H, V, 1). On a flat area, H = V = 0 and light_x = light_y = 0 give
    // cosine 1 and table index 65535.
    const float cosine =
        (s.H * j.light_x + s.V * j.light_y + j.light_z) / (std::sqrt(s.H * s.H + s.V * s.V + 1.0f) * w.L);
    // The cosine may leave -1..1 by rounding: the index stays within the table.
    const float v = std::fabs(cosine * 65535.0f);
    // A NaN fails v >= 0 and reads entry 0.
    const int i = !(v >= 0.0f) ? 0 : (v >= 65535.0f ? 65535 : static_cast<int>(v));
    return MP_WorkTable[i];
}

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

template <Scale S, class Store>
void plainRows(const TaskFuncParams& tp, Store&& store)
{
    const MP_JobBlock& j = jobOf(tp);
    const Walk w = walkOf(j, tp.params);
    const std::size_t n = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * n + x;
            // The centre luminance comes from float_plane, which is complete before any row pass
            // starts.
            store(j.src + 3 * at, j.dst + 3 * at, shadeAt<S>(j, tp.params, w, x, y, j.float_plane[at]));
        }
}

// Wax and foil differ only in the worker chosen at the end.
int runDriver(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, bool wax)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // Radius is row 0 x 50, scaled by the preview and unit factors and clamped to
    // 1..MP_GRADIENT_HALF. Row 0 at 0.5 with both factors at 1 gives 25.
    const int r = MP_TruncToInt(MP_clamp01(params->p[0][0]) * 50.0f * psf * ukm, 1, MP_GRADIENT_HALF);
    // Exponent of the shading curve, 0.001..2.001.
    const float e = MP_clamp01(params->p[1][0]) * 2.0f + 0.001f;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One float per pixel for the luminance plane, taken from the shared buffer.
    auto* plane = reinterpret_cast<float*>(MP_GetBuffer(pixels * 4));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);

    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = r;
    j.params = params;
    j.src = src;
    j.dst = dst;
    j.float_plane = plane;
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The whole plane must exist before any row pass, since shadeAt reads neighbours that lie in
    // other bands.
    MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, height, W);
    // Out to the widest half-width the walk reads, so no sample takes a stale weight.
    MP_FillGradientRatioWeights(r, MP_GradientReach(r, params));
    j.pow_exponent = e;
    // Builds MP_WorkTable, the shading curve that shadeAt reads, from the pow_exponent set just
    // above.
    MP_MT_RunTableParts(MP_TaskScaledPowLUT, &tp, W);

    // Light direction comes from row 2, -0.5..0.5 in x and y, with the height fixed at 0.1.
    j.light_x = MP_clamp01(params->p[2][0]) - 0.5f;
    j.light_y = MP_clamp01(params->p[2][1]) - 0.5f;
    j.light_z = 0.1f;
    j.blend_type = MP_GetLayerType(params->p[kLayerRow][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[kLayerRow][1]));
    const bool finish = MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
    const MP_TaskFunc worker = wax ? (finish ? MP_TaskWaxPaintBlendRow : MP_TaskWaxPaintRow)
                                   : (finish ? MP_TaskPlasticsBlendRow : MP_TaskPlasticsRow);
    MP_GroupProgress progress{1, 0};
    MP_MT_RunRowPasses(worker, &tp, height, W, MP_ReportEveryNthGroup, &progress);
    // The plane pointer is cleared so the job keeps no reference into the shared buffer after the
    // run.
    j.float_plane = nullptr;
    return MP_SUCCESS;
}

} // namespace

void MP_TaskWaxPaintRow(TaskFuncParams tp)
{
    // Each channel is scaled by the shade; a k above 1 brightens, and MP_ClampU16 caps the result.
    plainRows<Scale::Wax>(tp, [](const std::uint16_t* s, std::uint16_t* d, float k) {
        for (int c = 0; c < 3; ++c)
            d[c] = MP_ClampU16(static_cast<float>(s[c]) * k);
    });
}

void MP_TaskPlasticsRow(TaskFuncParams tp)
{
    // A channel below the shade is raised to it, so dark areas take on the relief while bright
    // ones keep their colour.
    plainRows<Scale::Foil>(tp, [](const std::uint16_t* s, std::uint16_t* d, float k) {
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(std::fmax(static_cast<float>(s[c]) * kQ, k));
    });
}

void MP_TaskWaxPaintBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const Walk w = walkOf(j, p);
    // The centre luminance from the source colour in floats, not from the plane.
    MP_Artistic::MP_FinishRows(tp, kGeometryRow, [&](int x, int y, std::size_t, const MP_float3& S) {
        // S is already a unit colour here, so the centre luminance is weighted from it with the
        // engine luminance weights.
        const float c0 = S.r * p->lumr + S.g * p->lumg + S.b * p->lumb;
        const float k = shadeAt<Scale::Wax>(j, p, w, x, y, c0);
        return MP_float3{S.r * k, S.g * k, S.b * k};
    });
}

void MP_TaskPlasticsBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const Walk w = walkOf(j, tp.params);
    MP_Artistic::MP_FinishRows(tp, kGeometryRow, [&](int x, int y, std::size_t at, const MP_float3& S) {
        // Unlike the wax finish, foil reads the centre luminance from the plane, as its plain
        // worker does.
        const float k = shadeAt<Scale::Foil>(j, tp.params, w, x, y, j.float_plane[at]);
        return MP_float3{std::fmax(S.r, k), std::fmax(S.g, k), std::fmax(S.b, k)};
    });
}

int MP_calcPixelWaxPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    // The unnamed ints are not used.
    return runDriver(width, height, src, dst, params, true);
}

int MP_calcPixelPlastics(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    return runDriver(width, height, src, dst, params, false);
}
