#pragma once
// Posterize and the shared region row workers of the polygon operator. The workers read the
// artistic file's MP_Operators::MP_JobBlock; the fields each one reads are listed with it.

#include "engine/core/MP_TaskPool.h"

// Table indices [y0, y1): MP_WorkTable[i] = the level factor of luminance i (level_step).
void MP_TaskPosterizeLUT(TaskFuncParams tp);
// Rows [y0, y1) of src into dst: every channel times the level factor of the pixel's 14-bit
// luminance; plain 16-bit form, and the layer and area finish of geometry row 2.
void MP_TaskPosterizeRow(TaskFuncParams tp);
void MP_TaskPosterizeBlendRow(TaskFuncParams tp);

// The finish of the polygon picture: aux over src into dst with geometry row 9 (blend_type,
// opacity).
void MP_TaskPolygonizeBlendRow(TaskFuncParams tp);
// In place on src: pixels on a region border (label_plane differs from one of the four
// neighbours, clamped at the image) mixed toward line_r/g/b by strength.
void MP_TaskRegionOutlineRow(TaskFuncParams tp);
// In place on src: every pixel the colour of its region, entry label_plane[pixel] of the table
// aux (four 16-bit values per entry, the fourth unread).
void MP_TaskRegionFillRow(TaskFuncParams tp);
// In place on dst: the luminance pulled toward that of src by strength.
void MP_TaskLuminanceRestoreRow(TaskFuncParams tp);
