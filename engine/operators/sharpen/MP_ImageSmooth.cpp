// Circular-kernel edge-preserving smoothing: the range and power tables, ChannelSmooth and
// ImageSmooth.

#include "engine/operators/sharpen/MP_ImageSmooth.h"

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

// Shared by the row workers, which read them after the table pass fills them and index them from
// MP_SIGNED_TABLE_ZERO.
float MP_RangeWeightTable[MP_SIGNED_TABLE_SIZE];
float MP_SignedPowTable[MP_SIGNED_TABLE_SIZE];

// Fills the spline table and both signed tables for indices [y0, y1); several tasks fill disjoint
// parts. A null job does nothing.
void MP_TaskImageSmoothLUT(TaskFuncParams tp)
{
    const auto* job = static_cast<const MP_ImageSmoothLUTJob*>(tp.job);
    if (!job)
        return;
    // Indices are held to 0..65536, which keeps i and -1 - i inside the table: i = 65535 writes
    // entries 131071 and 0.
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    MP_TaskSplineLUTRow2(tp);
    const float e = job->smooth_exponent;
    float* pw = MP_SignedPowTable + MP_SIGNED_TABLE_ZERO;
    float* rw = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO;
    for (int i = first; i < end; ++i) {
        // x = i / 65535, the difference in 0..1.
        const float x = static_cast<float>(i) * 1.5259022e-05f;
        // With an exponent in 0.002..2, as the ImageSmooth driver sets it, x = 0 gives 0 and x = 1
        // gives 1.
        pw[i] = pw[-1 - i] = powf(x, e);
        // Range weight 1 / (x + 0.05): 20 for no difference, about 0.95 for a full-scale one.
        rw[i] = rw[-1 - i] = 1.0f / (x + 0.05f);
    }
}

// ---- ChannelSmooth and ImageSmooth ----------------------------------------------------------

using MP_Operators::MP_JobBlock;
using namespace MP_CircularSmooth;

namespace {

// Job blocks of the two drivers; the table record is separate so the table worker reads only the
// exponent.
MP_JobBlock g_job;
MP_ImageSmoothLUTJob g_lutJob;

// w is the summed weight, r, g and b the weighted channel sums in 16-bit units, e the weighted
// power-table share.
struct Sums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, e = 0.0f;
};

// Weighted colour sums of the walk; WithEdge also sums the power-table share.
template <bool WithEdge>
inline Sums sumsAt(const MP_JobBlock& j, const MP_DenoiseCircular::MP_JobBlock& wj, const MP_Params* p, int x, int y,
                   std::size_t at, bool interior)
{
    // The centre luminance lc chooses the range weights through rangeFor, and the power table is
    // shifted by lc so pw[n] is the entry for the difference n - lc.
    const int lc = j.lum_plane[at];
    const float* range = rangeFor(lc);
    const float* pw = MP_SignedPowTable + MP_SIGNED_TABLE_ZERO - lc;
    const std::uint16_t* plane = j.lum_plane;
    const std::uint16_t* src = j.src;
    Sums s;
    // The walk passes each tap's weight ws and plane index i; the tap counts with ws times the
    // range weight of its luminance.
    walkAt(wj, p, x, y, interior, [&](float ws, std::size_t i) {
        const int n = plane[i];
        const float w = ws * range[n];
        const std::uint16_t* c = src + 3 * i;
        s.w += w;
        s.r += w * c[0];
        s.g += w * c[1];
        s.b += w * c[2];
        // Only ImageSmooth sums e, so e / w becomes the weighted mean of the power table over the
        // taps' luminance differences.
        if constexpr (WithEdge)
            s.e += w * pw[n];
    });
    return s;
}

// The blended pixel frame: selection first (outside it the source is kept without the sums),
// then result(source in 0..1) through the layer blend, opacity and selection blend.
template <class Result>
inline void blendedPixel(const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, int geometryRow,
                         Result&& result)
{
    const std::uint16_t* s = j.src + 3 * at;
    std::uint16_t* d = j.dst + 3 * at;
    // The selection comes first: outside it the source is stored and result is never called, so no
    // sums are taken.
    const float t = selectionOf(p, x, y, j.width, j.height, geometryRow);
    if (!(t > 0.0f)) {
        MP_DenoiseCircular::storeSource(s, d);
        return;
    }
    const MP_float3 c{s[0] * kQ, s[1] * kQ, s[2] * kQ};
    // result gets the source in 0..1 and returns the smoothed colour; blendedTail applies the
    // layer blend, opacity and selection weight t.
    MP_DenoiseCircular::blendedTail(c, result(c), t, j.blend_type, j.opacity, d);
}

// Steps of both drivers; `lut` fills the tables, `geometryRow` and `layerRow` as tabled.
int runSmooth(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, MP_TaskFunc lut,
              void* lutJob, int layerRow, int geometryRow, MP_TaskFunc plain, MP_TaskFunc blended)
{
    // Order matters: geometry sets, kernel and radial weights, tables, luminance plane, then row
    // passes, each reading what the earlier steps set.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The plane is 2 bytes per pixel and the output block 6; the block comes from MP_GetBuffer,
    // and only the plane is freed here.
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    auto* out = plane ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    if (!out) {
        MP_Free(plane);
        return MP_OUTOFMEMORY;
    }
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    MP_JobBlock& j = g_job;
    // setKernel fills the kernel settings of the job block before the radial weights read its
    // radius.
    setKernel(j, params);
    const int W = MP_UI_GetThreadCount();
    MP_MT_CalcRadialKernelWeights(j.radius, params->lx_max);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The table pass gets the driver's own table record in place of the job block.
    tp.job = lutJob;
    MP_MT_RunTableParts(lut, &tp, W);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);

    j.width = width;
    j.height = height;
    // layerRow is 4 for ChannelSmooth and 3 for ImageSmooth; the opacity comes from its second
    // column.
    j.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[layerRow][1]);
    j.params = params;
    j.src = src;
    // Rows go to the output block, so src and dst may be one buffer while every pixel still reads
    // unsmoothed neighbours.
    j.dst = out;
    j.lum_plane = plane;
    tp = MP_Operators::MP_JobTask(&j, params);
    // Plain rows store 16-bit values directly; blended rows run only when the layer type, opacity
    // or selection ask for them.
    const MP_TaskFunc worker = MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? blended : plain;
    MP_MT_RunRowPasses(worker, &tp, height, W, reportRows, nullptr);
    // After an abort the block holds rows no pass computed: the destination keeps its picture.
    if (MP_UI_GetAbort() == 0)
        std::memcpy(dst, out, pixels * 6);
    // The freed plane is cleared from the shared job block.
    j.lum_plane = nullptr;
    MP_Free(plane);
    return MP_SUCCESS;
}

} // namespace

// Fills only the range table, with the same offset 0.05 as ImageSmooth; the job record is not
// read.
void MP_TaskChannelSmoothLUT(TaskFuncParams tp) { fillRangeWeights(tp.y0, tp.y1, 0.05f); }

// Each channel moves toward the edge-preserving mean by its own strength: source 40000, mean 30000
// and strength 0.5 give 35000.
void MP_TaskChannelSmoothRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    const float sr = j.strength_r, sg = j.strength_g, sb = j.strength_b;
    zonedRows(tp, wj, [&](int x, int y, std::size_t at, bool interior) {
        const Sums a = sumsAt<false>(j, wj, p, x, y, at, interior);
        // With no weight the mean share is 0, leaving the source times 1 - strength.
        const float inv = a.w > 0.0f ? 1.0f / a.w : 0.0f;
        const std::uint16_t* s = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        d[0] = MP_ClampU16(s[0] * (1.0f - sr) + a.r * inv * sr);
        d[1] = MP_ClampU16(s[1] * (1.0f - sg) + a.g * inv * sg);
        d[2] = MP_ClampU16(s[2] * (1.0f - sb) + a.b * inv * sb);
    });
}

void MP_TaskChannelSmoothBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    const float sr = j.strength_r, sg = j.strength_g, sb = j.strength_b;
    // Blended rows walk every pixel with the interior flag false, so sumsAt always takes the
    // walk's border form here.
    plainRowsOf(tp, j.width, [&](int x, int y, std::size_t at, bool) {
        blendedPixel(j, p, x, y, at, 5, [&](const MP_float3& c) {
            const Sums a = sumsAt<false>(j, wj, p, x, y, at, false);
            const float inv = a.w > 0.0f ? 1.0f / a.w : 0.0f;
            // The mean is in 16-bit units; kQ brings it to 0..1 to match c.
            return MP_float3{(1.0f - sr) * c.r + a.r * inv * kQ * sr, (1.0f - sg) * c.g + a.g * inv * kQ * sg,
                             (1.0f - sb) * c.b + a.b * inv * kQ * sb};
        });
    });
}

// The power-table mean edge keeps the source where luminance differences in the walk are large:
// output = (1 - v) source + v (edge source + (1 - edge) mean), with v from the spline table at the
// pixel's luminance.
void MP_TaskImageSmoothRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    zonedRows(tp, wj, [&](int x, int y, std::size_t at, bool interior) {
        const Sums a = sumsAt<true>(j, wj, p, x, y, at, interior);
        const float edge = a.e / a.w;
        const float v = MP_SplineTable[j.lum_plane[at]];
        // v = 1 and edge = 0.25 give keep = 0.25, and the remaining 0.75 comes from the weighted
        // mean.
        const float keep = 1.0f - v + v * edge;
        const float mix = v * (1.0f / a.w) * (1.0f - edge);
        const std::uint16_t* s = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        d[0] = MP_ClampU16(s[0] * keep + mix * a.r);
        d[1] = MP_ClampU16(s[1] * keep + mix * a.g);
        d[2] = MP_ClampU16(s[2] * keep + mix * a.b);
    });
}

void MP_TaskImageSmoothBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    plainRowsOf(tp, j.width, [&](int x, int y, std::size_t at, bool) {
        blendedPixel(j, p, x, y, at, 4, [&](const MP_float3& c) {
            const Sums a = sumsAt<true>(j, wj, p, x, y, at, false);
            const float edge = a.e / a.w;
            const float v = MP_SplineTable[j.lum_plane[at]];
            // The same split as the plain row, in 0..1: the 16-bit sum over a.w times kQ.
            auto mix = [&](float sum, float S) { return v * (sum / a.w * kQ * (1.0f - edge) + edge * S) + (1.0f - v) * S; };
            return MP_float3{mix(a.r, c.r), mix(a.g, c.g), mix(a.b, c.b)};
        });
    });
}

// Strengths of red, green and blue come from rows 1 to 3, the layer from row 4 and the selection
// from row 5. Without params the job is not reset and runSmooth returns MP_ZEROPOINTER.
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (params) {
        g_job = MP_JobBlock{};
        g_job.strength_r = params->p[1][0];
        g_job.strength_g = params->p[2][0];
        g_job.strength_b = params->p[3][0];
    }
    // The channel table worker ignores its record, so the job block is passed.
    return runSmooth(width, height, src, dst, params, MP_TaskChannelSmoothLUT, &g_job, 4, 5, MP_TaskChannelSmoothRow,
                     MP_TaskChannelSmoothBlendRow);
}

int MP_calcPixelImageSmooth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    // The exponent lies in 0.002..2: slider 0 gives 0.002, slider 0.5 gives (0.4995 + 0.001) x 2 =
    // 1.001.
    if (params) {
        g_job = MP_JobBlock{};
        // Held to the slider's range: a stored value outside it would make the power table
        // infinite or not a number.
        g_job.smooth_exponent = (MP_clamp01(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
        // The table worker reads its own record, so the exponent is copied there.
        g_lutJob.smooth_exponent = g_job.smooth_exponent;
    }
    // Layer row 3 and selection row 4 for ImageSmooth.
    return runSmooth(width, height, src, dst, params, MP_TaskImageSmoothLUT, &g_lutJob, 3, 4, MP_TaskImageSmoothRow,
                     MP_TaskImageSmoothBlendRow);
}
