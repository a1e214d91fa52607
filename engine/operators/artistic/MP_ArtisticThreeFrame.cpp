/*
 * Keeps g_ArtJob, the one job block that the artistic drivers fill and their tasks read, along
 * with small runners over the task pool. MP_ArtFillFrame has to run before a pass, because every
 * runner except MP_ArtRunTable passes g_ArtJob.params to its tasks. MP_ArtRunGroups starts band
 * tasks pass by pass and waits after each pass. MP_ArtRunSingle and MP_ArtRunTable hand the same
 * block to pool helpers. MP_TaskSplineFloatLUTRow3 fills a range of the shared float table from
 * row 3.
 */
#include "engine/operators/artistic/MP_ArtisticThree.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"

namespace MP_ArtisticThree {

MP_Operators::MP_JobBlock g_ArtJob = {};

void MP_ArtFillFrame(int width, int height, MP_Params* params, int layerRow)
{
    MP_Operators::MP_JobBlock& j = g_ArtJob;
    j.width = width;
    j.height = height;
    j.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1]));
    j.params = params;
}

bool MP_ArtNeedsFinish(const MP_Params* params, int layerRow)
{
    return MP_NeedsLayerBlend(MP_GetLayerType(params->p[layerRow][0]),
                              MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1])), params);
}

void MP_ArtRunGroups(MP_TaskFunc fn, int height, int factor, int every)
{
    const int workers = MP_UI_GetThreadCount();
    MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    // A factor above 1 recomputes the pass count: height 2048, 8 workers and factor 2 give 2048 /
    // 512 x 2 = 8 passes.
    if (factor > 1)
        s.passes = MP_max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(64 * workers)
                                              * static_cast<float>(factor)));
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_ArtJob, g_ArtJob.params);
    tp.bands = s.bands;
    for (int g = 0; g < s.passes; ++g) {
        // Each pass starts where the last band of the previous pass ended.
        int first = g == 0 ? 0 : MP_BandEndRow(s, g - 1, s.bands);
        for (int b = 1; b <= s.bands; ++b) {
            const int end = MP_BandEndRow(s, g, b);
            if (end > first) {
                tp.y0 = first;
                tp.y1 = end;
                tp.band = b - 1;
                MP_MT_StartTask(fn, &tp);
            }
            // An empty band leaves first unchanged, so the next band starts at the same row.
            first = MP_max(first, end);
        }
        MP_MT_WaitForTasks();
        // Progress is reported on passes 0, every, 2 x every, and so on.
        if (every > 0 && g % every == 0)
            MP_ReportRowProgress(MP_BandEndRow(s, g, s.bands), height);
    }
}

void MP_ArtRunSingle(MP_TaskFunc fn, int height)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_ArtJob, g_ArtJob.params);
    MP_MT_RunSinglePass(fn, &tp, height, MP_UI_GetThreadCount());
}

void MP_ArtRunTable(MP_TaskFunc fn, MP_Params* params, int parts)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_ArtJob, params);
    MP_MT_RunTableParts(fn, &tp, MP_max(1, parts));
}

void MP_ArtProgress(float f)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * f);
}

} // namespace MP_ArtisticThree

void MP_TaskSplineFloatLUTRow3(TaskFuncParams tp)
{
    const float* r = tp.params->p[3];
    // The even entries of row 3 go first, then the odd ones.
    MP_CalcSplineTable(tp.y0, tp.y1, MP_WorkTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                       r[11]);
}
