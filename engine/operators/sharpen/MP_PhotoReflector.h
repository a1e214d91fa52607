#pragma once
// Photo reflector: the two row workers. They read an MP_Operators::MP_JobBlock (width, height,
// radius, pow_exponent, light_x, light_y, light_z, line_r, line_g, line_b, opacity, blend_type,
// src, dst, float_plane) and the kernel half-widths of the record.

#include "engine/core/MP_TaskPool.h"

// Rows [y0, y1): plain 16-bit form, and with the selection of row 3, layer blend and opacity.
void MP_TaskAddReflectorRow(TaskFuncParams tp);
void MP_TaskAddReflectorBlendRow(TaskFuncParams tp);
