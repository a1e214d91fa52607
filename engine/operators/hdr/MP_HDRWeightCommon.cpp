/*
 * Fills the shared HDR job block and hands it to the engine's task pool. MP_HDRPrepareJob resets
 * g_job and sets its common fields, MP_HDRSetWindow adds the window of the windowed members, and
 * the run helpers then start a worker over the table entries or the rows. Every run helper points
 * its workers at g_job, so g_job must be prepared before any run.
 */
#include "engine/operators/hdr/MP_HDRWeightCommon.h"

#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"

namespace MP_HDR {

MP_JobBlock g_job;
float g_tableA[65536];
float g_tableB[65536];

namespace {
short g_lx[2 * 500 + 1];

TaskFuncParams jobTask(const MP_Params* p)
{
    TaskFuncParams tp{};
    tp.x1 = g_job.width;
    tp.params = const_cast<MP_Params*>(p);
    tp.job = &g_job;
    return tp;
}
} // namespace

void MP_HDRPrepareJob(MP_JobBlock& job, int width, int height, const unsigned short* src, unsigned short* dst,
                      const MP_Params* p, float lumScale)
{
    // Zeroing first leaves the windowed and focus members (planes, K, accumulator) null or 0
    // unless the caller sets them.
    job = MP_JobBlock{};
    // A negative size is an empty image.
    job.width = width > 0 ? width : 0;
    job.height = height > 0 ? height : 0;
    job.src = src;
    job.dst = dst;
    job.W = MP_pow(2.0f * p->p[2][0], HDR_WEIGHT_POWER);
    job.daynight = p->p[3][0];
    job.globalev = p->p[5][0];
    // p[1][0] = 0 gives 1.991 and p[1][0] = 1 gives 0.001.
    job.bilateralpower = (1.0f - p->p[1][0]) * 1.99f + 0.001f;
    job.wr = MP_HDRLumWeight(p->lumr, lumScale);
    job.wg = MP_HDRLumWeight(p->lumg, lumScale);
    job.wb = MP_HDRLumWeight(p->lumb, lumScale);
    job.lx = p->lx;
}

void MP_HDRRunTable(MP_TaskFunc fn, const MP_Params* p)
{
    const TaskFuncParams tp = jobTask(p);
    MP_MT_RunTableParts(fn, &tp, MP_WorkerCount());
}

void MP_HDRRunRows(MP_TaskFunc fn, const MP_Params* p, int height)
{
    if (height <= 0 || g_job.width <= 0)
        return;
    const TaskFuncParams tp = jobTask(p);
    MP_MT_RunRowPasses(fn, &tp, height, MP_WorkerCount(), nullptr, nullptr);
}

void MP_HDRRunPlanes(MP_TaskFunc fn, const MP_Params* p, int height)
{
    if (height <= 0 || g_job.width <= 0)
        return;
    const TaskFuncParams tp = jobTask(p);
    MP_MT_RunSinglePass(fn, &tp, height, MP_WorkerCount());
}

void MP_HDRSetWindow(MP_JobBlock& job, const MP_Params* p)
{
    // The profile and the spatial table hold 500 rows on each side.
    int K = MP_TruncToInt(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier, 0, 500);
    int L = MP_calcLoopstep(p->loopstep, K, p);
    if (L < 1)
        L = 1;
    // Example: K = 5 with L = 2 becomes 4; K = 3 with L = 4 becomes 0 and then 1.
    K -= K % L;
    if (K < 1)
        K = 1;
    job.K = K;
    job.L = L;
    for (int i = 0; i <= 2 * 500; ++i)
        g_lx[i] = static_cast<short>(MP_clampInt(p->lx[i], 0, K));
    job.lx = g_lx;
}

void MP_HDRSpatialTable(int K)
{
    MP_RowWorkerJob rj{};
    rj.radius = K;
    rj.scale = 1.0f / static_cast<float>(K * K);
    TaskFuncParams tp{};
    tp.y0 = -K;
    tp.y1 = K;
    tp.job = &rj;
    MP_TaskRadialKernelWeights(tp);
}

} // namespace MP_HDR
