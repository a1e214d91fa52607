#pragma once
// Gradient HD sharpening and gradient softening: the local contrast mixed into the source by
// an edge mask (u^e for sharpening, (1 - u)^e for softening). The mix workers read an
// MP_Operators::MP_JobBlock (width, height, src, dst, aux = mask plane, effect_image,
// strength, opacity, blend_type).

#include "engine/core/MP_TaskPool.h"

// Rows [y0, y1): 14-bit fixed-point mix, and the float mix with the selection of row 6, layer
// blend and opacity.
void MP_TaskGradientMixRow(TaskFuncParams tp);
void MP_TaskGradientMixBlendRow(TaskFuncParams tp);
