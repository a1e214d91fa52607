// Veiling glare removal: every channel pushed away from its edge-preserving local average by a
// power of their distance, limited by the masking curve.

#include "engine/operators/sharpen/MP_VeilingGlare.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_CircularSmooth;

namespace {

// Row 3 of params->p holds the layer blend type and opacity, and row 4 holds the selection
// geometry.
constexpr int kLayerRow = 3, kGeometryRow = 4;

MP_JobBlock g_job;

// The running weight total and the weighted sum of each channel over one window.
struct Sums {
    float w = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
};

inline Sums sumsAt(const MP_JobBlock& j, const MP_DenoiseCircular::MP_JobBlock& wj, const MP_Params* p, int x, int y,
                   std::size_t at, bool interior)
{
    // The range weights are chosen by the centre pixel's luminance and indexed by each neighbour's
    // luminance. Neighbours across an edge get less weight, which keeps the average
    // edge-preserving.
    const float* range = rangeFor(j.lum_plane[at]);
    const std::uint16_t* plane = j.lum_plane;
    const std::uint16_t* src = j.src;
    Sums s;
    walkAt(wj, p, x, y, interior, [&](float ws, std::size_t i) {
        const float w = ws * range[plane[i]];
        const std::uint16_t* c = src + 3 * i;
        s.w += w;
        s.c[0] += w * c[0];
        s.c[1] += w * c[1];
        s.c[2] += w * c[2];
    });
    return s;
}

// The distance, in 16-bit units, is clamped to the table's 0..65535 indices before lookup.
inline float glareAt(float d) { return MP_WorkTable[MP_TruncToInt(d, 0, 65535)]; }

} // namespace

// Each part fills its own index range [y0, y1), held to 0..65536, so the parts together cover the
// table once.
void MP_TaskVeilingGlareLUT(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    fillCurve(first, end, tp.params, 2);
    // The exponent is 1 - amount/2, which lies in 0.5..1. At amount 1, entry 16384 is about
    // 0.25^0.5 = 0.5.
    const float e = 1.0f - j.amount * 0.5f;
    for (int i = first; i < end; ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i) * 1.5259022e-05f, e);
    fillRangeWeights(first, end, 0.01f);
}

// Plain path, in 16-bit units. Take S = 20000, avg = 30000 and amount 1: d = 10000 reads about
// 0.39, so g is about 20000 - 25600 = -5600, and G is clamped to 0.
void MP_TaskVeilingGlareRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    const float s = j.amount;
    zonedRows(tp, wj, [&](int x, int y, std::size_t at, bool interior) {
        const Sums a = sumsAt(j, wj, p, x, y, at, interior);
        // The masking weight for this pixel's luminance. At v = 0 the source is kept, and at v = 1
        // the full glare result is used.
        const float v = MP_SplineTable[j.lum_plane[at]];
        const std::uint16_t* src = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        for (int c = 0; c < 3; ++c) {
            const float S = src[c];
            const float avg = a.c[c] / a.w;
            const float g = avg > S ? S - glareAt(avg - S) * 65535.0f : S + glareAt(S - avg) * 65535.0f;
            const float G = MP_clamp((1.0f - s) * S + s * g, 0.0f, 65535.0f);
            d[c] = MP_ClampU16(v * G + (1.0f - v) * S);
        }
    });
}

void MP_TaskVeilingGlareBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    const float s = j.amount;
    // The windows here always go through the edge-checked walk (interior false), because
    // plainRowsOf gives no interior zone.
    plainRowsOf(tp, j.width, [&](int x, int y, std::size_t at, bool) {
        const std::uint16_t* src = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        const float t = selectionOf(p, x, y, j.width, j.height, kGeometryRow);
        // A selection at or below 0, or NaN, copies the source unchanged and skips the window
        // sums.
        if (!(t > 0.0f)) {
            MP_DenoiseCircular::storeSource(src, d);
            return;
        }
        const Sums a = sumsAt(j, wj, p, x, y, at, false);
        const float v = MP_SplineTable[j.lum_plane[at]];
        float res[3];
        for (int c = 0; c < 3; ++c) {
            const float S = src[c] * kQ;
            // The average is brought to the 0..1 scale of S, so the distances are scaled back by
            // 65535 for the lookup.
            const float avg = a.c[c] / a.w / 65535.0f;
            const float g = avg <= S ? S + glareAt((S - avg) * 65535.0f) : S - glareAt((avg - S) * 65535.0f);
            const float G = MP_clamp((1.0f - s) * S + s * g, 0.0f, 1.0f);
            res[c] = v * G + (1.0f - v) * S;
        }
        const MP_float3 c{src[0] * kQ, src[1] * kQ, src[2] * kQ};
        MP_DenoiseCircular::blendedTail(c, MP_float3{res[0], res[1], res[2]}, t, j.blend_type, j.opacity, d);
    });
}

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    // Results go to a separate block of three 16-bit channels per pixel and are copied to dst only
    // at the end.
    auto* out = plane ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    if (!out) {
        MP_Free(plane);
        return MP_OUTOFMEMORY;
    }
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    // The kernel must be set first, since j.radius feeds the radial weights below.
    setKernel(j, params);
    // Held to the slider's range: the curve's exponent stays within 0.5..1.
    j.amount = MP_clamp01(params->p[1][0]);
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);

    const int W = MP_UI_GetThreadCount();
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    MP_MT_CalcRadialKernelWeights(j.radius, params->lx_max);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The table pass reads only j.amount, which is why it can run before the image fields are
    // filled in.
    MP_MT_RunTableParts(MP_TaskVeilingGlareLUT, &tp, W);

    j.width = width;
    j.height = height;
    j.blend_type = MP_GetLayerType(params->p[kLayerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[kLayerRow][1]);
    j.params = params;
    j.src = src;
    j.dst = out;
    j.lum_plane = plane;
    // tp is rebuilt after the image fields are set, so the row passes see the finished block.
    tp = MP_Operators::MP_JobTask(&j, params);
    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskVeilingGlareBlendRow : MP_TaskVeilingGlareRow;
    MP_MT_RunRowPasses(worker, &tp, height, W, reportRows, nullptr);
    // After an abort the block holds rows no pass computed: the destination keeps its picture.
    if (MP_UI_GetAbort() == 0)
        std::memcpy(dst, out, pixels * 6);
    // The pointer is cleared before the plane is freed, so the shared block keeps none to freed
    // memory.
    j.lum_plane = nullptr;
    MP_Free(plane);
    return MP_SUCCESS;
}
