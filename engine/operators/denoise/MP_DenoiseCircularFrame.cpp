// The circular-kernel frame: radius rules, tables and LUT workers, and the driver passes.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"

#include <cmath>
#include <cstring>

namespace MP_DenoiseCircular {

// A single shared job block: MP_RunCircular fills it before the table and row passes, and the LUT
// workers read g_job.strength from it, so runs must not overlap.
MP_JobBlock g_job;
// The 131,072-entry range tables are read at 65536 plus a signed luminance difference. The
// 65,536-entry tables are indexed by an absolute difference or a mean deviation.
float g_colorRange[131072];
float g_flatRange[65536];
float g_detail[65536];
// Shared by local contour and colour contrast, which fill it identically with e = 0.01.
float g_contourRange[131072];
float g_contrastPower[65536];

namespace {

MP_KernelSize finishSize(int r0, int step)
{
    MP_KernelSize k;
    k.step = MP_max(1, step);
    // The radius is rounded down to a multiple of the step and kept at least 1. r0 = 10 with step
    // 4 gives 8; r0 = 3 with step 4 gives 0, which is raised to 1.
    k.r = r0 - r0 % k.step;
    if (k.r < 1)
        k.r = 1;
    return k;
}

void fillCurve(int first, int end, const MP_Params* p)
{
    const float* c = p->p[2];
    // The even entries of row 2 go in as one set of control values and the odd entries as the
    // other. The spline fills MP_SplineTable over first..end, which curveAt reads.
    MP_CalcSplineTable(first, end, MP_SplineTable, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                       c[9], c[11]);
}

// Clamping the part bounds to 0..65536 keeps table writes inside the arrays however the parts are
// cut.
inline int firstEntry(const TaskFuncParams& tp) { return MP_clampInt(tp.y0, 0, 65536); }
inline int endEntry(const TaskFuncParams& tp) { return MP_clampInt(tp.y1, 0, 65536); }

// Entries 65536 ± i of a 131,072-entry range table 1 / (i / 65535 + e).
void fillSymmetricRange(float* table, int first, int end, float e)
{
    for (int i = first; i < end; ++i) {
        // e keeps the zero-difference weight finite at 1 / e, which is 1000 for e = 0.001. i from
        // 0 to 65535 writes entries 1 to 131071.
        const float v = 1.0f / (static_cast<float>(i) * kQ + e);
        table[65536 + i] = v;
        table[65536 - i] = v;
    }
}

void fillFlatAndDetail(int first, int end, float exponent, bool squared)
{
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * kQ;
        // 1 / (x + 0.01) gives 100 at zero difference and about 0.99 at the full range.
        g_flatRange[i] = 1.0f / (x + 0.01f);
        const float d = powf(x, exponent);
        // Squaring doubles the effective exponent, which ColorClouds requests by passing true.
        g_detail[i] = squared ? d * d : d;
    }
}

void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

// DeNoiseColor's main pass: m row chunks, each cut into N column pieces.
void runColumnPieces(MP_TaskFunc worker, TaskFuncParams tp, int width, int height, int n)
{
    // Row chunks hold about 64 x n rows, with at least one chunk; height 4000 with 8 threads gives
    // 7 chunks. The last chunk and the last band run to the image edge, so rounding loses no rows
    // or columns.
    const int m = MP_max(1, static_cast<int>(static_cast<float>(height) / (64.0f * static_cast<float>(n))));
    for (int k = 0; k < m; ++k) {
        const float hf = static_cast<float>(height);
        tp.y0 = MP_max(0, static_cast<int>(static_cast<float>(k) / static_cast<float>(m) * hf));
        tp.y1 = k == m - 1 ? height
                           : MP_min(height, static_cast<int>(static_cast<float>(k + 1) / static_cast<float>(m) * hf));
        tp.bands = n;
        for (int j = 0; j < n; ++j) {
            const float wf = static_cast<float>(width);
            tp.x0 = MP_max(0, static_cast<int>(static_cast<float>(j) / static_cast<float>(n) * wf));
            tp.x1 = j == n - 1 ? width
                               : MP_min(width, static_cast<int>(static_cast<float>(j + 1) / static_cast<float>(n) * wf));
            tp.band = j;
            // Narrow images can give empty bands (width 3 with 8 bands gives band 0 the span
            // 0..0), and those start no task.
            if (tp.x1 > tp.x0 && tp.y1 > tp.y0)
                MP_MT_StartTask(worker, &tp);
        }
        // All of a chunk's bands finish before the next chunk starts, and progress is reported on
        // chunks 0, 4, 8 and so on.
        MP_MT_WaitForTasks();
        if (k % 4 == 0)
            MP_ReportRowProgress(tp.y1, height);
    }
}

} // namespace

MP_KernelSize MP_CircularKernelSize(const MP_Params* p)
{
    // The radius is p[0][0] x 500 under preview and unit scaling, truncated into 0..kHalf, with a
    // loop step then chosen for that radius.
    const float v = p->p[0][0] * 500.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    const int r0 = MP_TruncToInt(v, 0, kHalf);
    return finishSize(r0, MP_calcLoopstep(p->loopstep, r0, p));
}

MP_KernelSize MP_DeNoiseColorKernelSize(const MP_Params* p)
{
    const float v = p->p[0][0] * 50.0f / 3.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    const int r0 = MP_TruncToInt(v, 0, kHalf);
    MP_KernelSize k = finishSize(r0, 4);
    // The step is fixed at 4, except that radii under 4 use step 1. r0 = 3 still ends as radius 1,
    // because finishSize rounded it with step 4.
    if (r0 < 4)
        k.step = 1;
    return k;
}

MP_KernelSize MP_FlattenKernelSize(const MP_Params* p)
{
    const float v = p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    const int r0 = MP_TruncToInt(v, 0, kHalf);
    return finishSize(r0, MP_calcLoopstep(p->loopstep, r0, p));
}

MP_KernelSize MP_RecoverKernelSize(const MP_Params* p)
{
    const float v = p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    // Step 4 with no small-radius exception, so any r0 below 4 gives radius 1 with step 4.
    return finishSize(MP_TruncToInt(v, 0, kHalf), 4);
}

// Valid only after a table pass has run fillCurve over the whole range.
float curveAt(int lum) { return MP_SplineTable[MP_clampIndex(lum, 65536)]; }

float selectionAt(const MP_Params* p, int x, int y, int width, int height)
{
    // The opacity is 1 when no geometry selection is needed.
    return p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, width, height, 4, p) : 1.0f;
}

void MP_TaskDeNoiseColorLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    fillSymmetricRange(g_colorRange, first, end, 0.001f);
}

void MP_TaskColorCloudsLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    // The exponent 0.05 + 1.95 x strength is then squared, so strength 1 gives x^4.
    fillFlatAndDetail(first, end, 0.05f + 1.95f * g_job.strength, true);
}

void MP_TaskDeNoiseBandingLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    fillFlatAndDetail(first, end, 0.05f + 1.45f * g_job.strength, false);
}

void MP_TaskLocalContourLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    fillSymmetricRange(g_contourRange, first, end, 0.01f);
}

void MP_TaskColorContrastLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    fillSymmetricRange(g_contourRange, first, end, 0.01f);
    const float s = g_job.strength;
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * kQ;
        // P = x^(1 + 4x) x strength, so x = 0.5 gives 0.125 x strength; the exponent steepens
        // toward 5 at x = 1.
        g_contrastPower[i] = powf(x, 1.0f + 4.0f * x) * s;
    }
}

void MP_TaskDeNoiseFlattenLUT(TaskFuncParams tp)
{
    const int first = firstEntry(tp), end = endEntry(tp);
    fillCurve(first, end, tp.params);
    // Flatten's exponent is the strength itself, p[1][0] x 1.49 + 0.01.
    fillFlatAndDetail(first, end, g_job.strength, false);
}

int MP_RunCircular(const MP_CircularShape& shape, int width, int height, const std::uint16_t* src,
                   std::uint16_t* dst, MP_Params* params)
{
    // Null pointers and empty sizes return before any buffer is taken.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t rgbBytes = pixels * 6;
    const std::size_t planeBytes = pixels * 2;

    std::uint16_t* out = nullptr;
    std::uint16_t* plane = nullptr;
    void* ownPlane = nullptr;
    // With OutputInScratch, the result goes to a scratch RGB buffer and the plane is allocated
    // here and freed at the end. Otherwise the plane uses scratch and the result is written into
    // dst directly.
    if (shape.buffers == MP_CircularShape::OutputInScratch) {
        out = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(rgbBytes));
        if (out) {
            ownPlane = MP_Alloc(planeBytes);
            plane = static_cast<std::uint16_t*>(ownPlane);
        }
    } else {
        plane = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(planeBytes));
        out = dst;
    }
    // Only the plane owned here is released; this function does not free the scratch buffers.
    if (!out || !plane) {
        MP_Free(ownPlane);
        return MP_OUTOFMEMORY;
    }

    // An explicit kernel rule wins, then the DeNoiseColor rule, then the general circular one.
    const MP_KernelSize k = shape.kernel               ? shape.kernel(params)
                            : shape.denoiseColorKernel ? MP_DeNoiseColorKernelSize(params)
                                                       : MP_CircularKernelSize(params);
    MP_JobBlock& j = g_job;
    j.width = width;
    j.height = height;
    j.radius = k.r;
    j.step = k.step;
    // The reach covers both the radius and params->lx_max, capped at kHalf, and the radial weights
    // are computed out to it.
    j.reach = MP_clampInt(MP_max(k.r, params->lx_max), 0, kHalf);
    j.scale = MP_RadialWeightScale(k.r);
    j.strength = shape.strength;
    j.blend = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_GetLayerOpacity(params->p[3][1]);
    j.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    j.source = src;
    j.out = out;
    j.plane = plane;
    j.current = dst;
    // Recover builds the plane from dst, the current image; every other operator builds it from
    // src.
    const std::uint16_t* lumSource = shape.planeFromDestination ? dst : src;

    MP_MT_PrepareGeometrySets(width, height, 4, params);

    const int n = MP_UI_GetThreadCount();
    // Shapes that ask for small passes cut their tables into at most 16 parts.
    const int pieces = shape.smallPassPieces ? MP_min(16, n) : n;
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;
    // Either order leaves the plane ready before the row passes; only the table workers run
    // between the two points.
    if (shape.order == MP_CircularShape::LuminanceFirst)
        MP_MT_CalcLuminancePlane(width, height, lumSource, plane, params);
    MP_MT_CalcRadialKernelWeights(k.r, j.reach);
    MP_MT_RunTableParts(shape.lut, &tp, pieces);
    if (shape.order == MP_CircularShape::LuminanceLast)
        MP_MT_CalcLuminancePlane(width, height, lumSource, plane, params);

    // The blended worker runs only when the layer type, opacity or params call for blending.
    const MP_TaskFunc worker = MP_NeedsLayerBlend(j.blend, j.opacity, params) ? shape.blended : shape.plain;
    if (shape.denoiseColorKernel)
        runColumnPieces(worker, tp, width, height, n);
    else
        MP_MT_RunRowPasses(worker, &tp, height, n, reportRows, nullptr);

    // After an abort the output holds rows no pass computed: the destination keeps its picture.
    if (shape.buffers == MP_CircularShape::OutputInScratch && MP_UI_GetAbort() == 0)
        std::memcpy(dst, out, rgbBytes);
    MP_Free(ownPlane);
    // Success is returned after an abort as well.
    return MP_SUCCESS;
}

} // namespace MP_DenoiseCircular
