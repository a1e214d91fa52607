#include "engine/operators/artistic/MP_FinalBlend.h"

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
