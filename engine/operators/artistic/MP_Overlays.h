#pragma once
// Flag and motif overlays from the texture slots. The row workers read the artistic file's
// MP_Operators::MP_JobBlock (width, height, texture_zoom, strength, opacity, texture_width,
// texture_height, texture, blend_type, src, dst).

#include "engine/core/MP_TaskPool.h"

void MP_TaskFlagsRow(TaskFuncParams tp);
void MP_TaskFlagsBlendRow(TaskFuncParams tp);
void MP_TaskMotivRow(TaskFuncParams tp);
void MP_TaskMotivBlendRow(TaskFuncParams tp);
