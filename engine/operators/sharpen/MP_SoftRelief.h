#pragma once
// Soft relief: the plane workers and the two row workers. They read an
// MP_Operators::MP_JobBlock (width, height, radius, pow_exponent, amount, line_r, line_g,
// line_b, light_x, light_y, light_z, opacity, blend_type, src, dst, half_lum_plane,
// float_plane) and the kernel half-widths of the record.

#include "engine/core/MP_TaskPool.h"

// Rows [y0, y1): half_lum_plane = the 14-bit luminance of src >> 1 (0..32767).
void MP_TaskHalfLuminancePlane(TaskFuncParams tp);
// Rows [y0, y1): float_plane = half_lum_plane x 2^-15.
void MP_TaskHalfLuminanceToFloat(TaskFuncParams tp);
// Rows [y0, y1): plain 16-bit form, and with the selection of row 7, layer blend and opacity.
void MP_TaskSoftReliefRow(TaskFuncParams tp);
void MP_TaskSoftReliefBlendRow(TaskFuncParams tp);
