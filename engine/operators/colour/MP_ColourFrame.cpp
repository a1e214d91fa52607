#include "engine/operators/colour/MP_ColourFrame.h"

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"

#include <cstddef>
#include <cstring>

float MP_SharedFloatTable[65536];
float MP_SharedCurveTable[65536];
float MP_SharedFloatTable2[65536];
float MP_SharedFloatTable3[MP_SHAREDFLOATTABLE3_SIZE];
std::int32_t MP_SharedChannelTables[3][65536];
std::int32_t MP_SharedIntTable[65536];

MP_ColourJob MP_ColourJobBlock;

int MP_ColourBlendMode(const MP_Params* params, int layerRow)
{
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER)
        return 0;
    return MP_GetLayerType(params->p[layerRow][0]);
}

float MP_ColourOpacity(const MP_Params* params, int layerRow)
{
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER)
        return 1.0f;
    return MP_GetLayerOpacity(params->p[layerRow][1]);
}

bool MP_ColourFillJob(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                      int layerRow, int geometryRow)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    j.task = TaskFuncParams{};
    j.task.x1 = width;
    j.task.params = params;
    j.task.job = &j;
    j.width = width;
    j.height = height;
    j.blendMode = MP_ColourBlendMode(params, layerRow);
    j.opacity = MP_ColourOpacity(params, layerRow);
    j.geometryRow = geometryRow;
    j.src = src;
    j.dst = dst;
    j.intermediate = nullptr;
    j.params = params;
    j.table = nullptr;
    std::memset(j.k, 0, sizeof j.k);
    std::memset(j.ik, 0, sizeof j.ik);
    // The stored mode counts by its truncation: 0.9 is 0. Opacity 99.9 already needs the blend.
    const float stored = (params && layerRow >= 0 && layerRow < MP_MAX_PARAMETER) ? params->p[layerRow][0] : 0.0f;
    const bool modeSet = stored >= 1.0f;
    return modeSet || !(j.opacity >= 1.0f) || (params && params->geometry_needed != 0);
}

void MP_ColourReportProgress(int endRow, int height)
{
    if (height <= 0)
        return;
    MP_ReportProgress(MP_CurrentProgressStep, static_cast<float>(endRow) / static_cast<float>(height)
                                                      * MP_CurrentProgressRange + MP_CurrentProgressOffset);
}

namespace {

struct PassProgress {
    int interval;
    int pass;
};

void afterPass(void* ctx, int endRow, int height)
{
    PassProgress* p = static_cast<PassProgress*>(ctx);
    if (p->interval > 0 && p->pass % p->interval == 0)
        MP_ColourReportProgress(endRow, height);
    ++p->pass;
}

} // namespace

void MP_ColourRunPasses(MP_TaskFunc fn, int progressInterval)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    PassProgress progress{progressInterval, 0};
    MP_MT_RunRowPasses(fn, &j.task, j.height, MP_UI_GetThreadCount(), afterPass, &progress);
}

void MP_ColourRunSinglePass(MP_TaskFunc fn, int bands)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    if (bands <= 0)
        bands = MP_BandsPerThread * MP_UI_GetThreadCount();
    TaskFuncParams rec = j.task;
    rec.bands = bands;
    int first = 0;
    for (int b = 1; b <= bands; ++b) {
        const int end = MP_SinglePassBandEnd(j.height, bands, b);
        if (first < end) {
            rec.y0 = first;
            rec.y1 = end;
            rec.band = b - 1;
            MP_MT_StartTask(fn, &rec);
            first = end;
        }
    }
    MP_MT_WaitForTasks();
}

void MP_ColourRunTableStage(MP_TaskFunc fn, int parts)
{
    MP_MT_RunTableParts(fn, &MP_ColourJobBlock.task, parts);
}

int MP_ColourSmallTableParts()
{
    const int n = MP_UI_GetThreadCount();
    return n < 16 ? (n < 1 ? 1 : n) : 16;
}

namespace {

template <int T, bool Geometry>
void epilogueSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n, float opacity,
                  const float* area)
{
    for (int i = 0; i < n; ++i, src += 3, res += 3, dst += 3) {
        const MP_float3 O{static_cast<float>(src[0]) * MP_COLOUR_SCALE, static_cast<float>(src[1]) * MP_COLOUR_SCALE,
                          static_cast<float>(src[2]) * MP_COLOUR_SCALE};
        float w = 1.0f;
        if constexpr (Geometry) {
            w = area[i];
            if (!(w > 0.0f)) {
                // Written back through the float scale: 512 of the 65,536 values come out one lower.
                dst[0] = MP_StoreU16(O.r);
                dst[1] = MP_StoreU16(O.g);
                dst[2] = MP_StoreU16(O.b);
                continue;
            }
        }
        MP_float3 R{res[0], res[1], res[2]};
        MP_LayerStep<T>(O, R, opacity);
        const float u = 1.0f - w;
        dst[0] = MP_StoreU16(u * O.r + w * R.r);
        dst[1] = MP_StoreU16(u * O.g + w * R.g);
        dst[2] = MP_StoreU16(u * O.b + w * R.b);
    }
}

} // namespace

void MP_ColourEpilogueSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int x0, int n, int y,
                           const MP_ColourJob& job)
{
    const bool geometry = job.params && job.params->geometry_needed != 0;
    float area[MP_COLOUR_SPAN];
    if (geometry)
        MP_calcGeometryRowOpacity(y, x0, x0 + n, job.params, area);
    MP_DispatchLayerMethod(job.blendMode, [&](auto t) {
        constexpr int T = decltype(t)::value;
        if (geometry)
            epilogueSpan<T, true>(src, res, dst, n, job.opacity, area);
        else
            epilogueSpan<T, false>(src, res, dst, n, job.opacity, nullptr);
    });
}

namespace {

void finalBlendRows(const TaskFuncParams& tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* mid = static_cast<const std::uint16_t*>(j.intermediate);
    if (!mid || !j.src || !j.dst)
        return;
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    float res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = stride * static_cast<std::size_t>(y);
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = j.width - x0 < MP_COLOUR_SPAN ? j.width - x0 : MP_COLOUR_SPAN;
            const std::size_t at = row + 3 * static_cast<std::size_t>(x0);
            for (int i = 0; i < 3 * n; ++i)
                res[i] = static_cast<float>(mid[at + i]) * MP_COLOUR_SCALE;
            MP_ColourEpilogueSpan(j.src + at, res, j.dst + at, x0, n, y, j);
        }
    }
}

} // namespace

void MP_TaskFinalBlendRow4(TaskFuncParams tp) { finalBlendRows(tp); }
void MP_TaskFinalBlendRow10(TaskFuncParams tp) { finalBlendRows(tp); }
