// Row groups, table fill and worker choice of the classic 3 x 3 denoise drivers.

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

namespace MP_DenoiseClassic {

MP_JobBlock g_ClassicJob = {};

namespace {

struct GroupProgress {
    int every;
    int group;
};

void afterGroup(void* ctx, int endRow, int height)
{
    auto* g = static_cast<GroupProgress*>(ctx);
    if (g->group % g->every == 0)
        MP_ReportRowProgress(endRow, height);
    ++g->group;
}

TaskFuncParams taskRecord(MP_Params* params)
{
    TaskFuncParams tp{};
    tp.x0 = 0;
    tp.x1 = g_ClassicJob.width;
    tp.params = params;
    tp.job = &g_ClassicJob;
    return tp;
}

} // namespace

int MP_ClassicWorkers() { return MP_clampInt(MP_UI_GetThreadCount(), 1, 64); }

bool MP_ClassicBlended(const MP_Params* params, int layerRow) { return MP_DenoiseHD::MP_UseBlendedWorker(params, layerRow); }

void MP_RunFilterGroups(MP_TaskFunc worker, MP_Params* params, int every)
{
    const TaskFuncParams tp = taskRecord(params);
    GroupProgress g{every < 1 ? 1 : every, 0};
    MP_MT_RunRowPasses(worker, &tp, g_ClassicJob.height, MP_ClassicWorkers(), afterGroup, &g);
}

void MP_RunTableFill(MP_TaskFunc worker, MP_Params* params, int parts)
{
    const TaskFuncParams tp = taskRecord(params);
    MP_MT_RunTableParts(worker, &tp, parts);
}

} // namespace MP_DenoiseClassic
