#pragma once
// Row workers of soft contour, intense glow, border light and luminance contrast, over
// MP_Operators::MP_JobBlock (see MP_SoftContrastDetail.h for the shared elements).

#include "engine/core/MP_TaskPool.h"

// Soft contour: the three-valued map of each pixel against the mean of its clipped 7 x 7
// window (centre excluded).
void MP_TaskSoftContourPlane(TaskFuncParams tp);
void MP_TaskSoftContourRow(TaskFuncParams tp);
void MP_TaskSoftContourBlendRow(TaskFuncParams tp);
// Intense glow: grey_plane holds three planes (red, green, blue) of c >> 1.
void MP_TaskSoftRGBContrastPlanes(TaskFuncParams tp);
void MP_TaskSoftRGBContrastRow(TaskFuncParams tp);
void MP_TaskSoftRGBContrastBlendRow(TaskFuncParams tp);
// Border light: one task over all rows writes the frame of edge values around 16384.
void MP_TaskSoftBorderlightFrame(TaskFuncParams tp);
void MP_TaskSoftBorderlightRow(TaskFuncParams tp);
void MP_TaskSoftBorderlightBlendRow(TaskFuncParams tp);
// Luminance contrast: the brightness curve in MP_WorkTable, the mask curve in MP_SplineTable.
void MP_TaskLuminanceContrastPlane(TaskFuncParams tp);
void MP_TaskLuminanceContrastRow(TaskFuncParams tp);
void MP_TaskLuminanceContrastBlendRow(TaskFuncParams tp);
