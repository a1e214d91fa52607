#pragma once
// Light tuner and the scaled power table. The workers read an MP_Operators::MP_JobBlock
// (width, height, radius, pow_exponent, light_x, light_y, light_z, opacity, blend_type, src,
// dst, float_plane) and the kernel half-widths of the record.

#include "engine/core/MP_TaskPool.h"

// Table indices [y0, y1): MP_WorkTable[i] = (i x 65537 / 2^32)^e x (e x 0.5 + 1), e the job's
// pow_exponent.
void MP_TaskScaledPowLUT(TaskFuncParams tp);
// Rows [y0, y1): plain 16-bit form, and with the selection of row 4, layer blend and opacity.
void MP_TaskLightTunerRow(TaskFuncParams tp);
void MP_TaskLightTunerBlendRow(TaskFuncParams tp);
