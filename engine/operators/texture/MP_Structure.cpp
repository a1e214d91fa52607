// The structure file's frame: slot choice, blend decision, passes and the scratch copy.

#include "engine/operators/texture/MP_Structure.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/core/MP_TaskPoolGroups.h"

#include <cmath>
#include <cstring>

namespace MP_Structure {

MP_Operators::MP_JobBlock g_StructureJob{};

int MP_StructSlotIndex(float fraction, int first, int last)
{
    // Presets may carry any value: hold it to the slider range so the slot stays in the set.
    const float f = MP_clamp01(fraction);
    return first + static_cast<int>(f * static_cast<float>(last - first) + 0.05f);
}

MP_StructSlot MP_StructReadSlot(int index, int bytesPerPixel)
{
    const TextureSlot s = MP_GetTextureSlot(index);
    // A picture of another layout would be read at the wrong stride: count it as empty.
    if (!s.pixels || s.bytesPerPixel != bytesPerPixel || s.width <= 0 || s.height <= 0)
        return MP_StructSlot{nullptr, 0, 0};
    return MP_StructSlot{s.pixels, s.width, s.height};
}

bool MP_StructNeedsBlend(const MP_Params* params, int layerRow)
{
    const float type = params->p[layerRow][0];
    const float opacity = params->p[layerRow][1] * 0.01f;
    return params->geometry_needed != 0 || type >= 1.0f || !(opacity >= 1.0f);
}

void MP_StructFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow)
{
    MP_Geometry::MP_FillJobFrame(g_StructureJob, width, height, src, params, layerRow);
}

void MP_StructRunPasses(MP_TaskFunc worker, int height)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_StructureJob, g_StructureJob.params);
    MP_GroupProgress progress{4, 0};
    MP_MT_RunRowPasses(worker, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
}

void MP_StructRunTable(MP_TaskFunc worker)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_StructureJob, g_StructureJob.params);
    MP_MT_RunTableParts(worker, &tp, MP_UI_GetThreadCount());
}

std::uint16_t* MP_StructScratch(int width, int height)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    return reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
}

int MP_StructRunScratch(int width, int height, std::uint16_t* dst, MP_TaskFunc worker)
{
    std::uint16_t* scratch = g_StructureJob.dst;
    MP_StructRunPasses(worker, height);
    // Skipped bands leave rows of the scratch buffer without a result: keep the destination.
    if (MP_UI_GetAbort())
        return 0;
    std::memcpy(dst, scratch, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
    return 0;
}

} // namespace MP_Structure
