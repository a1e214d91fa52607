#pragma once
// The final blend that lays an effect image over the unchanged picture: layer blend mode and
// opacity of the job block, then the selective-area opacity of a geometry row. One pixel
// formula behind every name: the artistic file's worker, the geometry file's worker, the eight
// members named after the geometry row their drivers prepared, and the blended row workers of
// the artistic operators, which compute their effect colour on the way.
//
// Job block fields read: width, height, blend_type, opacity (a fraction), src (base), aux
// (effect), dst (output; may be aux or src: every pixel is read before it is written).
// The record's geometry_needed and prepared sets decide the area opacity. No progress.

#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstddef>
#include <cstdint>

namespace MP_Artistic {

// The drivers' argument check: MP_ZEROPOINTER for a missing buffer or record, MP_BADSIZE for an
// empty picture (into `result`); true when the driver has work to do.
bool MP_ValidCall(int width, int height, const unsigned short* src, const unsigned short* dst,
                  const MP_Params* params, int& result);

// Blend type and opacity of layer row `row` into the job block; true when the finish is needed
// (call after the geometry preparation).
bool MP_SetLayerRow(MP_Operators::MP_JobBlock& j, const MP_Params* params, int row);

// The finish of pixel (x, y) at index `at` (pixels from the image start) of the job block:
// outside the selection the base through the conversion, inside the layer result of
// effect(S) mixed by the area opacity.
template <class Effect>
inline void MP_FinishPixel(const MP_Operators::MP_JobBlock& j, const MP_Params* params, int geometryRow, int x,
                           int y, std::size_t at, Effect&& effect)
{
    const std::uint16_t* s = j.src + 3 * at;
    const MP_float3 S = MP_Geometry::MP_GeoPixel(s);
    float t = 1.0f;
    if (params->geometry_needed != 0) {
        t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, geometryRow, params);
        if (!(t > 0.0f)) {
            MP_Geometry::MP_GeoStore(j.dst + 3 * at, S);
            return;
        }
    }
    const MP_float3 E = effect(x, y, at, S);
    MP_Geometry::MP_GeoStore(j.dst + 3 * at, MP_Geometry::MP_GeoFinish(S, E, j.blend_type, j.opacity, t));
}

// Every pixel of the task's rows through MP_FinishPixel; effect(x, y, at, S) gives the effect colour.
template <class Effect>
inline void MP_FinishRows(const TaskFuncParams& tp, int geometryRow, Effect&& effect)
{
    const MP_Operators::MP_JobBlock& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x)
            MP_FinishPixel(j, tp.params, geometryRow, x, y, row + x, effect);
    }
}

} // namespace MP_Artistic

// The effect image `aux` over `src` into `dst`, rows [tp.y0, tp.y1); `geometryRow` is the row
// the caller prepared.
void MP_FinalBlendRows(const TaskFuncParams& tp, int geometryRow);

// The artistic file's final blend (its drivers prepare geometry row 6).
void MP_TaskArtisticBlendRow(TaskFuncParams tp);

void MP_TaskLayerBlendGeo2(TaskFuncParams tp);
void MP_TaskLayerBlendGeo3(TaskFuncParams tp);
void MP_TaskLayerBlendGeo4(TaskFuncParams tp);
void MP_TaskLayerBlendGeo5(TaskFuncParams tp);
void MP_TaskLayerBlendGeo6(TaskFuncParams tp);
void MP_TaskLayerBlendGeo7(TaskFuncParams tp);
void MP_TaskLayerBlendGeo8(TaskFuncParams tp);
void MP_TaskLayerBlendGeo9(TaskFuncParams tp);
