#pragma once
// The painter's effects that look beyond the pixel: Sharpen against the luminance plane, Blur
// toward a blurred copy, the local-tone effects Details, Details_Neg and Beauty against the
// blurred luminance plane, and Redeyes. Each driver runs the effect driver frame
// (MP_SPRunEffectDriver) over [x0, x1) x [y0, y1) of `result` in place, reading the scratch plane
// the pass prepared (indexed by picture coordinates); the variant picks the damped row worker.

#include "dormant/engine/MP_PainterEffects.h"

#include <cstdint>

void MP_CalcSPEffects_Sharpen(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable, const std::uint16_t* luminance, int variant);
void MP_CalcSPEffects_Blur(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                           const int* rowTable, const std::uint16_t* blurred);
void MP_CalcSPEffects_Details(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable, const std::uint16_t* luminance, int variant);
void MP_CalcSPEffects_Details_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                  const int* columnTable, const int* rowTable, const std::uint16_t* luminance,
                                  int variant);
void MP_CalcSPEffects_Redeyes(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable);
void MP_CalcSPEffects_Beauty(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                             const int* rowTable, const std::uint16_t* luminance, int variant);

// Row workers (variant 0 / variant 1).
void MP_TaskSPSharpen(TaskFuncParams tp);
void MP_TaskSPSharpenDamped(TaskFuncParams tp);
void MP_TaskSPBlur(TaskFuncParams tp);
void MP_TaskSPDetails(TaskFuncParams tp);
void MP_TaskSPDetailsDamped(TaskFuncParams tp);
void MP_TaskSPDetailsNeg(TaskFuncParams tp);
void MP_TaskSPDetailsNegDamped(TaskFuncParams tp);
void MP_TaskSPRedeyes(TaskFuncParams tp);
void MP_TaskSPBeauty(TaskFuncParams tp);
void MP_TaskSPBeautyDamped(TaskFuncParams tp);
