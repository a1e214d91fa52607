#pragma once
// Pop-art tiles and psychedelic colours: one hue rotation behind both. The row workers read the
// artistic file's MP_Operators::MP_JobBlock (width, height, hue_shift, sat_shift, colour_spread,
// tile_count, opacity, blend_type, src, dst).

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_TaskPool.h"

// Rotates the hue of c (0..1) by offsetDegrees + hueShift x 360 and adds satShift to the
// saturation (held to 0.001..1). Black stays black; an unusable angle gives c back.
MP_float3 MP_RotateHue(const MP_float3& c, float offsetDegrees, float hueShift, float satShift);
// Any angle into 0..360 in one step (large stored spreads must not loop).
float MP_WrapDegrees(float h);

void MP_TaskPopartRow(TaskFuncParams tp);
void MP_TaskPopartBlendRow(TaskFuncParams tp);
void MP_TaskPsychoRow(TaskFuncParams tp);
void MP_TaskPsychoBlendRow(TaskFuncParams tp);
