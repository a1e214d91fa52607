#pragma once
// The painter's per-pixel effects: the blends with the unprocessed picture, ColorShift, and the
// raising and lowering pairs of colour intensity, exposure and contrast. Each driver runs the
// effect driver frame (MP_SPRunEffectDriver) over [x0, x1) x [y0, y1) of `result` in place; the
// variant picks the second row worker where there is one.

#include "dormant/engine/MP_PainterEffects.h"

void MP_CalcSPEffects_OriginalBlend(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                    const int* columnTable, const int* rowTable);
void MP_CalcSPEffects_Expose_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                 const int* columnTable, const int* rowTable, int variant);
void MP_CalcSPEffects_Expose(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                             const int* rowTable, int variant);
void MP_CalcSPEffects_ColorIntensity(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                     const int* columnTable, const int* rowTable, int variant);
void MP_CalcSPEffects_ColorIntensity_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                         const int* columnTable, const int* rowTable, int variant);
void MP_CalcSPEffects_ColorShift(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                 const int* columnTable, const int* rowTable);
void MP_CalcSPEffects_Contrast(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                               const int* rowTable, int variant);
void MP_CalcSPEffects_Contrast_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                   const int* columnTable, const int* rowTable, int variant);
void MP_CalcSPEffects_EffectBlend(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                  const int* columnTable, const int* rowTable);

// Row workers (variant 0 / variant 1).
void MP_TaskSPOriginalBlend(TaskFuncParams tp);
void MP_TaskSPExposeNeg(TaskFuncParams tp);
void MP_TaskSPExposeNegLum(TaskFuncParams tp);
void MP_TaskSPExpose(TaskFuncParams tp);
void MP_TaskSPExposeLum(TaskFuncParams tp);
void MP_TaskSPColorIntensity(TaskFuncParams tp);
void MP_TaskSPColorIntensitySat(TaskFuncParams tp);
void MP_TaskSPColorIntensityNeg(TaskFuncParams tp);
void MP_TaskSPColorIntensityNegSat(TaskFuncParams tp);
void MP_TaskSPColorShift(TaskFuncParams tp);
void MP_TaskSPContrast(TaskFuncParams tp);
void MP_TaskSPContrastMid(TaskFuncParams tp);
void MP_TaskSPContrastNeg(TaskFuncParams tp);
void MP_TaskSPContrastNegMid(TaskFuncParams tp);
void MP_TaskSPEffectBlend(TaskFuncParams tp);
