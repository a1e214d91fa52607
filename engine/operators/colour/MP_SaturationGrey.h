#pragma once
// The colour-intensity curve table, shared with the highlight protection.

#include "engine/core/MP_TaskPool.h"

// MP_SharedFloatTable[i] = (ln(1 + i/65535))^P x a over the task's index range; P and a are
// k[0] and k[1] of the colour job block.
void MP_TaskColorIntensityTable(TaskFuncParams tp);
