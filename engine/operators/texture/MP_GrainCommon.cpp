/*
 * Holds the single grain job block and the helpers that fill and schedule it. Seeding is ordered:
 * MP_GrainSeedFrame derives a state from the video frame index and sets it as the engine seed,
 * then MP_GrainSeedStreams reads that seed, derives per-stream states and writes its advanced
 * state back. MP_GrainFillFrame fills the frame fields and the mask row that MP_GrainMaskTables
 * then reads on the task pool. MP_GrainRunRows runs a row worker over the job.
 */
#include "engine/operators/texture/MP_GrainCommon.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"

#include <algorithm>

namespace MP_Grain {

MP_GrainJob g_GrainJob{};

int MP_GrainFrameIndex()
{
    const float n = MP_UI_GetVideoFrameRate() * MP_UI_GetVideoTime();
    // The negated test maps NaN, negative and sub-1 products to frame 0.
    if (!(n >= 1.0f))
        return 0;
    if (n >= 2147483647.0f)
        return 2147483647;
    return static_cast<int>(n);
}

std::uint32_t MP_GrainSeedFrame(bool discard)
{
    // A fixed start makes each frame index always give the same seed.
    std::uint32_t state = 0x12345678u;
    if (discard)
        for (int i = 0; i < 17351; ++i)
            MP_GrainStep(state);
    const int n = MP_GrainFrameIndex();
    // Each frame takes two 15-bit draws combined as a x 65536 + b, so the cost grows linearly with
    // the frame index.
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = static_cast<std::uint32_t>(MP_GrainStep(state));
        const std::uint32_t b = static_cast<std::uint32_t>(MP_GrainStep(state));
        state = a * 65536u + b;
    }
    MP_SetRandomSeed(static_cast<int>(state));
    return state;
}

void MP_GrainSeedStreams(int count, int rounds, std::uint32_t* out)
{
    std::uint32_t state = static_cast<std::uint32_t>(MP_GetRandomSeed());
    for (int i = 0; i < count; ++i) {
        const std::uint32_t a = static_cast<std::uint32_t>(MP_GrainStep(state));
        const std::uint32_t b = static_cast<std::uint32_t>(MP_GrainStep(state));
        // Stream i starts from two engine draws and is then advanced `rounds` more double steps in
        // the same way.
        std::uint32_t stream = a * 65536u + b;
        for (int k = 0; k < rounds; ++k) {
            const std::uint32_t c = static_cast<std::uint32_t>(MP_GrainStep(stream));
            const std::uint32_t d = static_cast<std::uint32_t>(MP_GrainStep(stream));
            stream = c * 65536u + d;
        }
        out[i] = stream;
        MP_SetRandomSeedAt(i, static_cast<int>(stream));
    }
    // The engine seed is left at the state after count pairs of draws.
    MP_SetRandomSeed(static_cast<int>(state));
}

bool MP_GrainFillFrame(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                       int maskRow, int layerRow, int geometryRow, int variant)
{
    MP_GrainJob& j = g_GrainJob;
    MP_Geometry::MP_FillJobFrame(j, width, height, src, params, layerRow);
    j.dst = dst;
    j.maskRow = maskRow;
    j.geometryRow = geometryRow;
    j.variant = variant;
    // Weights are 14-bit and clamped to 0..16383; for example, lum 0.5 gives 8191.
    j.wr = static_cast<std::uint32_t>(MP_TruncToInt(16383.0f * params->lumr, 0, 16383));
    j.wg = static_cast<std::uint32_t>(MP_TruncToInt(16383.0f * params->lumg, 0, 16383));
    j.wb = static_cast<std::uint32_t>(MP_TruncToInt(16383.0f * params->lumb, 0, 16383));
    return MP_Geometry::MP_GeoNeedsFinish(params, layerRow);
}

void MP_GrainMaskTables(MP_Params* params)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = static_cast<MP_Operators::MP_JobBlock*>(&g_GrainJob);
    MP_MT_RunTableParts(MP_TaskGrainMaskTable, &tp, MP_UI_GetThreadCount());
}

void MP_GrainRunRows(MP_TaskFunc fn, MP_Params* params, int height, bool progress)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_GrainJob, params);
    MP_GroupProgress counter{progress ? 8 : 0, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &counter);
}

} // namespace MP_Grain

void MP_TaskGrainMaskTable(TaskFuncParams tp)
{
    const MP_Grain::MP_GrainJob& j = MP_Grain::jobOf(tp);
    const float* r = tp.params->p[j.maskRow];
    // The requested span is clipped to the 65,536 table entries; an empty span does nothing.
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    if (first >= end)
        return;
    MP_CalcSplineTable(first, end, MP_WorkTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                       r[11]);
    for (int i = first; i < end; ++i) {
        // A curve through stored NaN points counts as 0.
        const float t = MP_clamp01(MP_WorkTable[i]);
        MP_WorkTable[i] = t;
        // t = 1 gives Ti = 16384, which MP_GrainMix treats as taking the new value fully.
        MP_SharedIntLUT[i] = static_cast<std::int32_t>(16384.0f * t);
    }
}
