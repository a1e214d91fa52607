/*
 * Provides the drivers' argument check, the setup of a layer row in the job block, and the final
 * blend workers. Each blend worker runs MP_FinishRows with an effect that ignores the base colour
 * and reads the aux pixel at the same index, so the workers differ only in the geometry row they
 * pass.
 */
#include "engine/operators/artistic/MP_FinalBlend.h"

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"

bool MP_Artistic::MP_ValidCall(int width, int height, const unsigned short* src, const unsigned short* dst,
                               const MP_Params* params, int& result)
{
    // Missing pointers are reported before the size, so a null buffer with a zero width gives
    // MP_ZEROPOINTER.
    if (!src || !dst || !params) {
        result = MP_ZEROPOINTER;
        return false;
    }
    if (width <= 0 || height <= 0) {
        result = MP_BADSIZE;
        return false;
    }
    return true;
}

bool MP_Artistic::MP_SetLayerRow(MP_Operators::MP_JobBlock& j, const MP_Params* params, int row)
{
    j.blend_type = MP_GetLayerType(params->p[row][0]);
    // Opacity is held to 0..1 before it decides whether a blend is needed.
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[row][1]));
    return MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
}

void MP_FinalBlendRows(const TaskFuncParams& tp, int geometryRow)
{
    const std::uint16_t* aux = static_cast<const MP_Operators::MP_JobBlock*>(tp.job)->aux;
    MP_Artistic::MP_FinishRows(tp, geometryRow, [aux](int, int, std::size_t at, const MP_float3&) {
        return MP_Geometry::MP_GeoPixel(aux + 3 * at);
    });
}

void MP_TaskArtisticBlendRow(TaskFuncParams tp) { MP_FinalBlendRows(tp, 6); }

void MP_TaskLayerBlendGeo2(TaskFuncParams tp) { MP_FinalBlendRows(tp, 2); }
void MP_TaskLayerBlendGeo3(TaskFuncParams tp) { MP_FinalBlendRows(tp, 3); }
void MP_TaskLayerBlendGeo4(TaskFuncParams tp) { MP_FinalBlendRows(tp, 4); }
void MP_TaskLayerBlendGeo5(TaskFuncParams tp) { MP_FinalBlendRows(tp, 5); }
void MP_TaskLayerBlendGeo6(TaskFuncParams tp) { MP_FinalBlendRows(tp, 6); }
void MP_TaskLayerBlendGeo7(TaskFuncParams tp) { MP_FinalBlendRows(tp, 7); }
void MP_TaskLayerBlendGeo8(TaskFuncParams tp) { MP_FinalBlendRows(tp, 8); }
void MP_TaskLayerBlendGeo9(TaskFuncParams tp) { MP_FinalBlendRows(tp, 9); }
