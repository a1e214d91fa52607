#pragma once
// Frame, local black-and-white threshold and hue-keeping solarisation. The row workers read the
// artistic file's MP_Operators::MP_JobBlock: the frame line_r/g/b, corner_exponent and
// border_width with MP_WorkTable as its power table; the threshold radius, loop_step,
// white_quantile and lum_plane with MP_SplineTable; solarize_scale; and each the layer values,
// src and dst (one buffer allowed: every pixel is read before it is written).

#include "engine/core/MP_TaskPool.h"

// Table indices [y0, y1): MP_WorkTable[i] = powf(i x 65537 / 2^32, corner_exponent).
void MP_TaskBorderPowLUT(TaskFuncParams tp);
void MP_TaskBorderRow(TaskFuncParams tp);
void MP_TaskBorderBlendRow(TaskFuncParams tp);
// Rows [y0, y1): lum_plane = the high byte of the 14-bit luminance of src.
void MP_TaskBlackWhitePlane(TaskFuncParams tp);
void MP_TaskBlackWhiteRow(TaskFuncParams tp);
void MP_TaskBlackWhiteBlendRow(TaskFuncParams tp);
void MP_TaskColorSolarizeRow(TaskFuncParams tp);
void MP_TaskColorSolarizeBlendRow(TaskFuncParams tp);
