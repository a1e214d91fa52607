// Base tone mapping: each colour scaled by a fixed attenuation curve of its bilateral local
// mean, (1 - s) + (c / s)^(1/16) x s² / c, tabulated over the mean.

#include "engine/operators/tonemapping/MP_TMBase.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/tonemapping/MP_ToneMapWorkers.h"

namespace {

using namespace MP_ToneMap;

// Plain and blended workers: the mean from the walk's luminance sum, the centre in floating point.
struct LawBase {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = true;
    static void apply(const MP_JobBlock&, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float g = TMBaseCurveLUT[MP_TruncToInt(st.lumsum * 65535.0f, 0, 65535)];
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

// The 3x3 worker: centre from the plane and the mean in 16-bit units, trunc(L / W). At radius 1
// the scale 1 / r² makes the spatial weights exp(0), exp(-1/65535) and exp(-2/65535): the fixed
// 1, 0.999985 and 0.999969 of this worker.
struct LawBase3x3 {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock&, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float g = TMBaseCurveLUT[st.meanIndex];
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

} // namespace

void MP_TaskTMbaseLUTs(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_TaskTMPrepareLUTs(tp);
    const float s = j.strength;
    const float base = 1.0f - s;
    const float s2 = s * s;
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i) {
        if (i == 0) {
            TMBaseCurveLUT[0] = base;
            continue;
        }
        const float c = static_cast<float>(i) * kQ;
        TMBaseCurveLUT[i] = base + powf(c / s, 0.0625f) * (s2 / c);
    }
}

void MP_TaskTMbaseBlend(TaskFuncParams tp) { rowsBlended<LawBase>(tp); }
void MP_TaskTMbase(TaskFuncParams tp) { rowsPlain<LawBase>(tp); }
void MP_TaskTMbase3x3(TaskFuncParams tp) { rows3x3<LawBase3x3>(tp); }

int MP_calcPixelTMbaseWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* dst,
                                  int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                  std::uint16_t* plane, std::uint16_t* copy)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    const DriverRows d = readDriverRows(width, height, params);
    if (!plane || !copy)
        return MP_OUTOFMEMORY;

    const float s = d.strengthSlider * 0.999f + 0.001f;
    const float scale = 1.0f / static_cast<float>(d.r * d.r);
    // The workers write the destination directly: neighbours are read through the plane only,
    // and each pixel's own colour before its store, so one buffer serves as both.
    fillJob(d, s, scale, width, height, src, dst, plane, copy, params);
    prepareLuminanceAndWeights(d, width, height, srcBytesPerPixel, dstBytesPerPixel, params);

    MP_JobBlock& j = g_job;
    const int n = MP_UI_GetThreadCount();
    MP_MT_RunTableParts(MP_TaskTMbaseLUTs, &j.task, n);
    MP_CalcPowTable(d.lightCompression);
    if (params->tmedgeprotectmul >= 0.001f)
        MP_CalcInvPowTable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    const MP_TaskFunc worker = chooseWorker(d, params, MP_TaskTMbaseBlend, MP_TaskTMbase, MP_TaskTMbase3x3);
    MP_MT_RunRowPasses(worker, &j.task, height, n, nullptr, nullptr);
    return MP_SUCCESS;
}
