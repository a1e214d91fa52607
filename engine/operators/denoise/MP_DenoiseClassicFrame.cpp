// Row groups, table fill and worker choice of the classic 3 x 3 denoise drivers.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

#include <cstddef>
#include <cstring>

namespace MP_DenoiseClassic {

// Shared job block of every classic driver; zero at start and cleared again by the drivers before
// each use.
MP_JobBlock g_ClassicJob = {};

namespace {

// Task record shared by every band of a pass: the full column range, the record and the job block,
// with the row range left at zero here.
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

// The configured thread count, kept in 1..64.
int MP_ClassicWorkers() { return MP_clampInt(MP_UI_GetThreadCount(), 1, 64); }

bool MP_ClassicBlended(const MP_Params* params, int layerRow) { return MP_DenoiseHD::MP_UseBlendedWorker(params, layerRow); }

void MP_RunFilterGroups(MP_TaskFunc worker, MP_Params* params, int every)
{
    const TaskFuncParams tp = taskRecord(params);
    // A negative step counts as 0, which reports no progress.
    MP_GroupProgress g{every < 0 ? 0 : every, 0};
    MP_MT_RunRowPasses(worker, &tp, g_ClassicJob.height, MP_ClassicWorkers(), MP_ReportEveryNthGroup, &g);
}

void MP_RunTableFill(MP_TaskFunc worker, MP_Params* params, int parts)
{
    const TaskFuncParams tp = taskRecord(params);
    MP_MT_RunTableParts(worker, &tp, parts);
}

int MP_RunScratchDriver(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                        int geometryRow, bool geometryFirst, void (*passes)(MP_Params* params))
{
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (geometryFirst)
        MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    // Three 16-bit channels make 6 bytes a pixel; 1000 x 1000 takes 6,000,000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (!geometryFirst)
        MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    MP_JobBlock& j = g_ClassicJob;
    // Cleared so that fields of an earlier operator, such as effect or share, do not carry into
    // these passes.
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.source = src;
    j.dest = scratch;
    passes(params);
    // The passes write only the scratch image, so src and dst may be one buffer; the copy comes
    // once all passes are done.
    std::memcpy(dst, scratch, bytes);
    return MP_SUCCESS;
}

// Effect over source, layer row 4 and geometry row 5 (iterative and gap-fill final passes).
void MP_TaskDeNoiseIterativeBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    const bool geometry = p->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(W);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < W; ++x) {
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            const MP_float3 src = MP_Converted(j.source + at);
            const float wa = geometry ? MP_calcGeometryMethodOpacity(x, y, W, H, 5, p) : 1.0f;
            // The negated test also sends a NaN opacity to the plain copy.
            if (!(wa > 0.0f)) {
                MP_StoreConverted(j.dest + at, src);
                continue;
            }
            MP_StoreBlendedTail(j.dest + at, src, MP_Converted(j.effect + at), wa, j.layertype, j.layeropa);
        }
    }
}

void MP_TaskDeNoiseGapfillBlend(TaskFuncParams tp) { MP_TaskDeNoiseIterativeBlend(tp); }

} // namespace MP_DenoiseClassic
