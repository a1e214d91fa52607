/*
 * Declares the row workers of each local tone-mapping operator in three forms: a Blend one, used
 * when a layer, opacity or geometry applies; a 3x3 one, used at radius 1; and a plain one
 * otherwise. These are the three forms a driver's worker choice picks from, and each runs over the
 * band of rows given in its TaskFuncParams.
 */
#pragma once
// Row workers of the local tone-mapping operators (drivers: engine/core/MP_DriversToneMapping.h).
// Each takes one band of rows of the family's job block.

#include "engine/core/MP_TaskPool.h"

// Within each group of three the order is Blend, plain, 3x3, the same order as an OperatorShape's
// blended, plain and small3x3 fields.
void MP_TaskTMmeandiffBlend(TaskFuncParams tp);
void MP_TaskTMmeandiff(TaskFuncParams tp);
void MP_TaskTMmeandiff3x3(TaskFuncParams tp);
void MP_TaskTMmeanlogBlend(TaskFuncParams tp);
void MP_TaskTMmeanlog(TaskFuncParams tp);
void MP_TaskTMmeanlog3x3(TaskFuncParams tp);
void MP_TaskTMmeanlinBlend(TaskFuncParams tp);
void MP_TaskTMmeanlin(TaskFuncParams tp);
void MP_TaskTMmeanlin3x3(TaskFuncParams tp);

void MP_TaskTMmeanexpBlend(TaskFuncParams tp);
void MP_TaskTMmeanexp(TaskFuncParams tp);
void MP_TaskTMmeanexp3x3(TaskFuncParams tp);
void MP_TaskTMfattalBlend(TaskFuncParams tp);
void MP_TaskTMfattal(TaskFuncParams tp);
void MP_TaskTMfattal3x3(TaskFuncParams tp);
void MP_TaskTMintenseBlend(TaskFuncParams tp);
void MP_TaskTMintense(TaskFuncParams tp);
void MP_TaskTMintense3x3(TaskFuncParams tp);

void MP_TaskTMgradlumBlend(TaskFuncParams tp);
void MP_TaskTMgradlum(TaskFuncParams tp);
void MP_TaskTMgradlum3x3(TaskFuncParams tp);
void MP_TaskTMconstgradlumBlend(TaskFuncParams tp);
void MP_TaskTMconstgradlum(TaskFuncParams tp);
void MP_TaskTMconstgradlum3x3(TaskFuncParams tp);
void MP_TaskTMsigmoidBlend(TaskFuncParams tp);
void MP_TaskTMsigmoid(TaskFuncParams tp);
void MP_TaskTMsigmoid3x3(TaskFuncParams tp);
void MP_TaskTMlummeangradBlend(TaskFuncParams tp);
void MP_TaskTMlummeangrad(TaskFuncParams tp);
void MP_TaskTMlummeangrad3x3(TaskFuncParams tp);
