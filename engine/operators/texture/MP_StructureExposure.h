#pragma once
// Row workers of the double exposure, the dust and the light structure.

#include "engine/core/MP_TaskPool.h"

void MP_TaskStructureDoubleBlend(TaskFuncParams tp);
void MP_TaskStructureDoubleDirect(TaskFuncParams tp);
void MP_TaskStructureDustSprites(TaskFuncParams tp);
void MP_TaskStructureLightBlend(TaskFuncParams tp);
void MP_TaskStructureLightDirect(TaskFuncParams tp);
