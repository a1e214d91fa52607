/*
 * Shared driver for the per-pixel tone-mapping laws. readDriverRows clamps the slider rows and
 * derives the kernel radius and step. runDriver then picks the buffer layout the OperatorShape
 * asks for and fills the global g_job. It builds the luminance plane (pre-filtered when the UI
 * asks) and the radial kernel weights. Next it fills the 65536-entry lookup tables in parallel
 * bands and runs the chosen row worker over all rows. When the result was rendered in scratch, it
 * copies the result into dst. g_job and the tables are globals shared by every operator, so runs
 * must not overlap, and tables are filled before the row passes that read them.
 */
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Each table has one entry per 16-bit value. Table tasks fill bands of entries clamped to
// 0..65536.
float TMRangeWeightLUT[65536];
float TMGradationLUT[65536];
float TMSqrtLUT[65536];
float TMLogRatioLUT[65536];
float TMGradPowerLUT[65536];
float TMBaseCurveLUT[65536];

namespace MP_ToneMap {

MP_JobBlock g_job;
// Provides the scratch buffers that runDriver never frees. By default it is MP_GetBuffer.
ScratchSource g_scratchSource = MP_GetBuffer;

void fillSplineRow5(float* table, int first, int end, const MP_Params* p)
{
    const float* r = p->p[5];
    // Passes the six x values from the even slots and the six y values from the odd slots. Only
    // entries first..end−1 are computed.
    MP_CalcSplineTable(first, end, table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

namespace {

int firstEntry(const TaskFuncParams& tp) { return MP_clampInt(tp.y0, 0, 65536); }
int endEntry(const TaskFuncParams& tp) { return MP_clampInt(tp.y1, 0, 65536); }

void fillRangeAndSqrt(int first, int end)
{
    for (int i = first; i < end; ++i) {
        // The range weight is the reciprocal of the value, with kEpsilon keeping entry 0 finite.
        // The square-root table holds the same scaled value under a root.
        TMRangeWeightLUT[i] = 1.0f / (static_cast<float>(i) * kQ + kEpsilon);
        TMSqrtLUT[i] = sqrtf(static_cast<float>(i) * kQ);
    }
}

void fillGradation(int first, int end, const MP_Params* p) { fillSplineRow5(TMGradationLUT, first, end, p); }

void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

// A value of rows 0..4 as the drivers take it: NaN as 0, clamped to 0..1.
float sliderValue(float v) { return MP_clamp01(v); }

} // namespace

void MP_TaskSplineLUTRow5(TaskFuncParams tp) { fillGradation(firstEntry(tp), endEntry(tp), tp.params); }

DriverRows readDriverRows(int width, int height, MP_Params* params)
{
    // Preset and project files can carry any number in any row: keep the sliders in range so
    // the radius and every table index stay inside their tables.
    DriverRows d;
    // Only rows 0 to 4 are clamped. Opacity is a percentage divided by 100, and the layer type is
    // only kept non-negative.
    d.radiusSlider = sliderValue(params->p[0][0]);
    d.strengthSlider = sliderValue(params->p[1][0]);
    d.lightCompression = sliderValue(params->p[2][0]);
    d.detail = sliderValue(params->p[3][0]);
    d.microDetail = sliderValue(params->p[4][0]);
    d.opacity = params->p[6][1] * 0.01f;
    d.layerType = MP_TruncToInt(params->p[6][0], 0, INT_MAX);
    // The radius in pixels scales the slider by the maximum kernel size, the preview scale and the
    // unit multiplier, then is capped at MP_MAX_KERNEL_HEIGHT.
    d.R = MP_TruncToInt(d.radiusSlider * static_cast<float>(MP_MAX_TM_KERNELSIZE) * params->previewscalingfactor
                            * params->unit_kernel_multiplier,
                        0, MP_MAX_KERNEL_HEIGHT);
    // Runs before chooseWorker reads geometry_needed.
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    d.step = MP_max(MP_calcLoopstep(params->loopstep, d.R, params), 1);
    // Rounds the radius down to a multiple of the step. R = 10 with step 3 gives 9. R = 0 gives
    // reduced 0 but r = 1, so the kernel never has a zero radius.
    d.reduced = d.R - d.R % d.step;
    d.r = MP_max(d.reduced, 1);
    return d;
}

void fillJob(const DriverRows& d, float s, float scale, int width, int height, const std::uint16_t* src,
             std::uint16_t* result, std::uint16_t* plane, std::uint16_t* copy, MP_Params* params)
{
    MP_JobBlock& j = g_job;
    // Resets the task record on every run. task.job points back at g_job, so workers reach the
    // whole block through tp.job.
    j.task = TaskFuncParams{};
    j.task.params = params;
    j.task.job = &j;
    j.width = width;
    j.height = height;
    j.radius = d.r;
    j.loopstep = d.step;
    j.kernelScale = scale;
    j.strength = s;
    j.microDetail = d.microDetail;
    j.detail = d.detail;
    j.lightCompression = d.lightCompression;
    j.opacity = d.opacity;
    j.layerType = d.layerType;
    j.src = src;
    j.result = result;
    j.plane = plane;
    j.copy = copy;
    j.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
}

void prepareLuminanceAndWeights(const DriverRows& d, int width, int height, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params)
{
    MP_JobBlock& j = g_job;
    // Pre-filtering fills copy, which MP_TaskTMLuminancePlane then reads only when the flags are
    // positive.
    if (MP_UI_GetPreFilterFlags() > 0)
        MP_MT_PreFilter(d.radiusSlider, j.src, j.copy, width, height, srcBytesPerPixel,
                        dstBytesPerPixel);
    MP_MT_CalcTMLuminancePlane(width, height, j.src, j.plane, j.copy, params);
    MP_MT_CalcTMKernelWeights(d.r, j.kernelScale);
}

MP_TaskFunc chooseWorker(const DriverRows& d, const MP_Params* params, MP_TaskFunc blended, MP_TaskFunc plain,
                         MP_TaskFunc small3x3)
{
    // Any blend need selects the blended worker first. Otherwise a reduced radius of 0 or 1
    // selects the 3x3 worker; for example R = 1 with step 1 gives reduced 1.
    if (params->geometry_needed != 0 || d.layerType > 0 || d.opacity < 1.0f)
        return blended;
    return d.reduced <= 1 ? small3x3 : plain;
}

int runDriver(const OperatorShape& op, int width, int height, unsigned short* src, unsigned short* dst,
              int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    const DriverRows d = readDriverRows(width, height, params);
    // The meandiff strength maps to 0.01..1. Other laws get the slider plus kEpsilon, so they
    // never see an exact 0.
    const float s = op.meandiffStrength ? d.strengthSlider * 0.99f + 0.01f : d.strengthSlider + kEpsilon;
    // The flat-kernel scale is 1/r², so r = 4 gives 1/16.
    const float scale = op.gaussianWeights ? MP_RadialWeightScale(d.r) : 1.0f / static_cast<float>(d.r * d.r);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t rgbBytes = pixels * 6;
    const std::size_t planeBytes = pixels * 2;
    unsigned char* ownPlane = nullptr;
    unsigned char* ownCopy = nullptr;
    // Only ResultInScratch renders away from dst. The other two layouts write into dst directly.
    std::uint16_t* result = dst;
    std::uint16_t* plane = nullptr;
    std::uint16_t* copy = nullptr;
    switch (op.buffers) {
    case OperatorShape::ResultInScratch:
        result = reinterpret_cast<std::uint16_t*>(g_scratchSource(rgbBytes));
        ownPlane = static_cast<unsigned char*>(std::malloc(planeBytes));
        ownCopy = static_cast<unsigned char*>(std::malloc(rgbBytes));
        plane = reinterpret_cast<std::uint16_t*>(ownPlane);
        copy = reinterpret_cast<std::uint16_t*>(ownCopy);
        break;
    case OperatorShape::PlaneInScratch:
        plane = reinterpret_cast<std::uint16_t*>(g_scratchSource(planeBytes));
        ownCopy = static_cast<unsigned char*>(std::malloc(rgbBytes));
        copy = reinterpret_cast<std::uint16_t*>(ownCopy);
        break;
    case OperatorShape::CopyInScratch:
        ownPlane = static_cast<unsigned char*>(std::malloc(planeBytes));
        plane = reinterpret_cast<std::uint16_t*>(ownPlane);
        copy = reinterpret_cast<std::uint16_t*>(g_scratchSource(rgbBytes));
        break;
    }
    // On failure, only the malloc'd buffers are freed; scratch buffers are not owned here.
    if (!result || !plane || !copy) {
        std::free(ownPlane);
        std::free(ownCopy);
        return MP_OUTOFMEMORY;
    }

    fillJob(d, s, scale, width, height, src, result, plane, copy, params);
    prepareLuminanceAndWeights(d, width, height, srcBytesPerPixel, dstBytesPerPixel, params);

    MP_JobBlock& j = g_job;
    const int n = MP_UI_GetThreadCount();
    // Some shapes cap their table work at 16 bands; the others use one band per thread.
    const int tableBands = op.smallTableBands ? MP_min(16, n) : n;
    MP_MT_RunTableParts(op.tablePass, &j.task, tableBands);
    if (op.tablePass2)
        MP_MT_RunTableParts(op.tablePass2, &j.task, tableBands);
    MP_CalcPowTable(d.lightCompression);
    MP_CalcInvPowTable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    const MP_TaskFunc worker = chooseWorker(d, params, op.blended, op.plain, op.small3x3);
    // The row workers read g_job, the kernel weights and every table filled above, so they start
    // only after all of them.
    MP_MT_RunRowPasses(worker, &j.task, height, n, reportRows, nullptr);

    // After an abort the scratch holds rows no pass computed: the destination keeps its picture.
    if (op.buffers == OperatorShape::ResultInScratch && MP_UI_GetAbort() == 0)
        std::memcpy(dst, result, rgbBytes);
    std::free(ownPlane);
    std::free(ownCopy);
    return MP_SUCCESS;
}

} // namespace MP_ToneMap

using MP_ToneMap::g_job;

void MP_TaskTMLuminancePlane(TaskFuncParams tp)
{
    const MP_ToneMap::MP_JobBlock& j = *static_cast<const MP_ToneMap::MP_JobBlock*>(tp.job);
    const std::size_t width = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Without pre-filtering, each row goes to MP_TaskLuminancePlane as a one-row task that
        // reads g_job.rowJob.
        if (MP_UI_GetPreFilterFlags() <= 0) {
            TaskFuncParams row = tp;
            row.y0 = y;
            row.y1 = y + 1;
            MP_TaskLuminancePlane(row);
            continue;
        }
        const std::size_t at = width * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + 3 * at;
        const std::uint16_t* c = j.copy + 3 * at;
        std::uint16_t* g = j.plane + at;
        for (std::size_t x = 0; x < width; ++x, s += 3, c += 3) {
            // Each channel is weighted by the pre-filtered copy and the sum is shifted down by 15
            // bits, with 64-bit sums. For example, source 32768 with copy 8192 in all channels
            // gives 3·2^28 >> 15 = 24576. Source and copy both at 32768 give 98304, which clamps
            // to 65535.
            const std::uint64_t v = (static_cast<std::uint64_t>(s[0]) * c[0] + static_cast<std::uint64_t>(s[1]) * c[1]
                                     + static_cast<std::uint64_t>(s[2]) * c[2])
                                    >> 15;
            g[x] = static_cast<std::uint16_t>(v > 65535u ? 65535u : v);
        }
    }
}

void MP_MT_CalcTMLuminancePlane(int width, int height, const std::uint16_t* source, std::uint16_t* plane,
                                const std::uint16_t* copy, const MP_Params* params)
{
    // Sets rowJob for the per-row path and the g_job fields for the pre-filtered path, since
    // either can run depending on the flags.
    g_job.rowJob.width = width;
    g_job.rowJob.src = source;
    g_job.rowJob.grey = plane;
    g_job.width = width;
    g_job.src = source;
    g_job.plane = plane;
    g_job.copy = const_cast<std::uint16_t*>(copy);
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = const_cast<MP_Params*>(params);
    tp.job = &g_job;
    MP_MT_RunSinglePass(MP_TaskTMLuminancePlane, &tp, height, MP_UI_GetThreadCount());
}

void MP_MT_CalcTMKernelWeights(int r, float scale)
{
    r = MP_clampInt(r, 0, MP_MAX_KERNEL_HEIGHT);
    const MP_Params* p = g_job.task.params;
    const int lxMax = p ? p->lx_max : 0;
    // The weight reach is the larger of r and lx_max, capped at MP_MAX_KERNEL_HEIGHT. lx_max
    // counts as 0 when there are no parameters.
    const int m = MP_clampInt(MP_max(r, lxMax), 0, MP_MAX_KERNEL_HEIGHT);
    g_job.radius = r;
    g_job.kernelScale = scale;
    g_job.weightReach = m;
    g_job.rowJob.radius = m;
    g_job.rowJob.scale = scale;
    const int rows = 2 * r + 1;
    // Kernel rows run from −r to r. Radii below 5 use a single band.
    const int bands = r < 5 ? 1 : MP_min(16, MP_UI_GetThreadCount());
    TaskFuncParams tp{};
    tp.job = &g_job;
    tp.bands = bands;
    int first = -r;
    for (int i = 1; i <= bands; ++i) {
        // Bands meet without overlap, because each starts one row after the previous band's last.
        // With r = 10 and 4 bands the rows split as −10..−5, −4..0, 1..5 and 6..10, the last band
        // capped at r.
        const int last = MP_min(i * rows / bands - r, r);
        if (last >= first) {
            tp.y0 = first;
            tp.y1 = last;
            tp.band = i - 1;
            MP_MT_StartTask(MP_TaskRadialKernelWeights, &tp);
            first = last + 1;
        }
    }
    // Every weight band finishes before the call returns, so the row passes can read the kernel
    // weights.
    MP_MT_WaitForTasks();
}

void MP_TaskTMRangeWeightLUT(TaskFuncParams tp)
{
    for (int i = MP_ToneMap::firstEntry(tp), end = MP_ToneMap::endEntry(tp); i < end; ++i)
        TMRangeWeightLUT[i] = 1.0f / (static_cast<float>(i) * MP_ToneMap::kQ + MP_ToneMap::kEpsilon);
}

// Fills the range, square-root and row-5 gradation tables over the same band of entries.
void MP_TaskTMPrepareLUTs(TaskFuncParams tp)
{
    const int first = MP_ToneMap::firstEntry(tp), end = MP_ToneMap::endEntry(tp);
    MP_ToneMap::fillRangeAndSqrt(first, end);
    MP_ToneMap::fillGradation(first, end, tp.params);
}

void MP_TaskTMmeanlogLUTs(TaskFuncParams tp)
{
    const MP_ToneMap::MP_JobBlock& j = *static_cast<const MP_ToneMap::MP_JobBlock*>(tp.job);
    const int first = MP_ToneMap::firstEntry(tp), end = MP_ToneMap::endEntry(tp);
    MP_ToneMap::fillRangeAndSqrt(first, end);
    MP_ToneMap::fillGradation(first, end, tp.params);
    // With e = 0.999·strength, entry i is b/L(i)^e, where b is the table value at e·65535 raised
    // to e. At strength 0, e is 0, so every powf is 1 and every entry is 1.
    const float e = 0.999f * j.strength;
    const float b = powf(MP_Log2Table[MP_TruncToInt(e * 65535.0f, 0, 65535)], e);
    for (int i = first; i < end; ++i)
        TMLogRatioLUT[i] = b / powf(MP_Log2Table[i], e);
}

void MP_TaskTMlummeangradLUTs(TaskFuncParams tp)
{
    const MP_ToneMap::MP_JobBlock& j = *static_cast<const MP_ToneMap::MP_JobBlock*>(tp.job);
    const int first = MP_ToneMap::firstEntry(tp), end = MP_ToneMap::endEntry(tp);
    MP_TaskTMPrepareLUTs(tp);
    // The exponent falls from 1 at strength 0 (linear) to 0.5 at strength 1 (square root). The
    // shared tables for the same band are filled first.
    const float e = 1.0f - 0.5f * j.strength;
    for (int i = first; i < end; ++i)
        TMGradPowerLUT[i] = powf(static_cast<float>(i) * MP_ToneMap::kQ, e);
}
