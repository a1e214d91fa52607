/*
 * Holds the one job block of the geometry operators and the driver frame around their main pass.
 * MP_GeoValidCall checks the call, and MP_GeoFillFrame writes size, blend type, clamped opacity,
 * record and source into g_GeometryJob. MP_GeoRunFrame prepares the area sets, picks the blended
 * or plain worker, runs it into a scratch block and copies the result out. Workers reach the block
 * through tp.job, so a driver sets its own fields before calling MP_GeoRunFrame.
 */
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include "engine/operators/artistic/MP_FinalBlend.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/image/MP_DisplayConvert.h"

#include <cstring>

namespace MP_Geometry {

MP_Operators::MP_JobBlock g_GeometryJob = {};

bool MP_GeoNeedsFinish(const MP_Params* params, int layerRow)
{
    const float type = params->p[layerRow][0];
    const float opacity = params->p[layerRow][1] * 0.01f;
    // Opacity is read in percent: 99.5 becomes 0.995 and picks the blended worker, as does a NaN
    // opacity.
    return type >= 1.0f || !(opacity >= 1.0f) || params->geometry_needed != 0;
}

void MP_FillJobFrame(MP_Operators::MP_JobBlock& j, int width, int height, const std::uint16_t* src, MP_Params* params,
                     int layerRow)
{
    j.width = width;
    j.height = height;
    j.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1]));
    j.params = params;
    j.src = src;
}

void MP_GeoFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow)
{
    MP_FillJobFrame(g_GeometryJob, width, height, src, params, layerRow);
}

bool MP_GeoValidCall(int width, int height, const std::uint16_t* src, const std::uint16_t* dst,
                     const MP_Params* params)
{
    return width > 0 && height > 0 && src && dst && params;
}

int MP_GeoRunFrame(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                   int layerRow, int geometryRow, MP_TaskFunc blended, MP_TaskFunc plain, int progressEvery,
                   bool poolCopy)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    // Workers write into this scratch block; the destination is touched only by the copy after all
    // passes.
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return -1;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    const bool finish = MP_GeoNeedsFinish(params, layerRow);
    MP_GeoFillFrame(width, height, src, params, layerRow);
    g_GeometryJob.dst = scratch;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_GeometryJob, params);
    MP_GroupProgress progress{progressEvery, 0};
    MP_MT_RunRowPasses(finish ? blended : plain, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
    // Stopped passes leave rows of the shared block uncomputed: keep the destination then.
    if (MP_UI_GetAbort())
        return 0;
    if (poolCopy)
        MP_MT_CopyRGB16(scratch, dst, width, height);
    else
        std::memcpy(dst, scratch, bytes);
    return 0;
}

} // namespace MP_Geometry

// The geometry drivers and their outside callers prepare area row 4.
void MP_TaskGeometryBlendRow(TaskFuncParams tp) { MP_FinalBlendRows(tp, 4); }
