/*
 * Defines the painting operators' shared job block `g_PaintingJob` and the difference-power table,
 * and runs their passes over them. `MP_PaintRunChunks` and `MP_PaintRunTables` build each task
 * from `g_PaintingJob`, so a driver fills that block first; the geometry frame helper can do this.
 * `MP_PaintNeedsBlend` chooses between a blending worker and a direct worker.
 * `MP_PaintLuminancePlane` runs its own single pass with a row-worker job and leaves
 * `g_PaintingJob` alone.
 */
#include "engine/operators/artistic/MP_Painting.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>

namespace MP_Painting {

MP_Operators::MP_JobBlock g_PaintingJob = {};
float g_DiffPowTable[kDiffTableSize];

namespace {

// Passes the finished chunk's end row to the row progress report.
void afterChunk(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

} // namespace

void MP_PaintFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow)
{
    MP_Geometry::MP_FillJobFrame(g_PaintingJob, width, height, src, params, layerRow);
}

bool MP_PaintNeedsBlend(const MP_Params* params, int layerRow)
{
    // The layer type comes from column 0 of the layer row and the opacity from column 1, clamped
    // to 0..1.
    return MP_NeedsLayerBlend(MP_GetLayerType(params->p[layerRow][0]),
                              MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1])), params);
}

void MP_PaintRunChunks(MP_TaskFunc fn, int height, bool progress)
{
    // The task points at `g_PaintingJob` and its params, so width, height and params must be set
    // before this is called.
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_PaintingJob, g_PaintingJob.params);
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), progress ? afterChunk : nullptr, nullptr);
}

void MP_PaintLuminancePlane(int width, int height, const std::uint16_t* src, std::uint16_t* grey, MP_Params* params)
{
    MP_RowWorkerJob job{};
    job.width = width;
    job.src = src;
    job.grey = grey;
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &job;
    MP_MT_RunSinglePass(MP_TaskLuminancePlane, &tp, height, MP_UI_GetThreadCount());
}

void MP_PaintRunTables(MP_TaskFunc fn, MP_Params* params)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_PaintingJob, params);
    MP_MT_RunTableParts(fn, &tp, MP_UI_GetThreadCount());
}

// Each entry is written twice, at 65536 + i and 65536 - i, so a signed difference looks up the
// same value either way. The +0.001 keeps the exponent above zero, so i = 0 gives 0 rather than
// 0^0 = 1.
void MP_PaintFillDiffPow(int first, int end, float e)
{
    const float x = e + 0.001f;
    for (int i = MP_max(first, 0); i < end && i < 65536; ++i) {
        const float v = powf(static_cast<float>(i) / 65535.0f, x);
        g_DiffPowTable[65536 + i] = v;
        g_DiffPowTable[65536 - i] = v;
    }
}

} // namespace MP_Painting
