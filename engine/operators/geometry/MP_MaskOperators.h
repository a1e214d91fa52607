#pragma once
// Row workers of the mask operators: the kind workers of the plane-kind masks (they read
// lum_plane and src of MP_MaskPlanes::g_MaskJob and write work_plane) and the generators of the
// shaped and colour-range masks (they write dst).

#include "engine/core/MP_TaskPool.h"

void MP_TaskLuminanceMaskRow(TaskFuncParams tp);
void MP_TaskSaturationMaskRow(TaskFuncParams tp);
void MP_TaskColorMaskRow(TaskFuncParams tp);
void MP_TaskHighlightsMaskRow(TaskFuncParams tp);
void MP_TaskMidtonesMaskRow(TaskFuncParams tp);
void MP_TaskShadowsMaskRow(TaskFuncParams tp);
void MP_TaskChannelRMaskRow(TaskFuncParams tp);
void MP_TaskChannelGMaskRow(TaskFuncParams tp);
void MP_TaskChannelBMaskRow(TaskFuncParams tp);
void MP_TaskMinMaxMaskRow(TaskFuncParams tp);
void MP_TaskGradationMaskRow(TaskFuncParams tp);

void MP_TaskGradientMaskRow(TaskFuncParams tp);
void MP_TaskVignetteMaskRow(TaskFuncParams tp);
void MP_TaskSkinMaskRow(TaskFuncParams tp);
void MP_TaskSkyMaskRow(TaskFuncParams tp);
void MP_TaskGrassMaskRow(TaskFuncParams tp);

// The mask buffers of the chain when both planes exist for exactly this size; otherwise false
// (a chain left early or a direct caller may hold planes of another size).
bool MP_MaskBuffersFor(int width, int height, unsigned short** sel, unsigned short** work);
