#pragma once
// Veiling glare removal: the table worker and the two row workers. The workers read an
// MP_Operators::MP_JobBlock (src, dst, lum_plane, radius, loop_step, amount, opacity,
// blend_type) and the kernel half-widths of the record.

#include "engine/core/MP_TaskPool.h"

// For the table indices [y0, y1): the masking curve of row 2 into MP_SplineTable, the glare
// curve (i / 65535)^(1 - amount x 0.5) into MP_WorkTable and MP_RangeWeightTable with e = 0.01.
void MP_TaskVeilingGlareLUT(TaskFuncParams tp);
// Rows [y0, y1): plain 16-bit form, and with the selection of row 4, layer blend and opacity.
void MP_TaskVeilingGlareRow(TaskFuncParams tp);
void MP_TaskVeilingGlareBlendRow(TaskFuncParams tp);
