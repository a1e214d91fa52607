#pragma once
// Wax picture and foil relief: the luminance read as a relief under a point light. The row
// workers read the artistic file's MP_Operators::MP_JobBlock (width, height, radius, light_x,
// light_y, light_z, opacity, blend_type, src, dst, float_plane), MP_WorkTable (the shading curve)
// and the gradient weight tables, and the kernel half-widths of the record.

#include "engine/core/MP_TaskPool.h"

void MP_TaskWaxPaintRow(TaskFuncParams tp);
void MP_TaskWaxPaintBlendRow(TaskFuncParams tp);
void MP_TaskPlasticsRow(TaskFuncParams tp);
void MP_TaskPlasticsBlendRow(TaskFuncParams tp);
