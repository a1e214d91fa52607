#pragma once
// The composite and texture steps of the painter's effect pass, and the luminance plane they
// and the local-tone effects read. Each fills its source file's job block, runs its tasks and
// waits. The luminance map is complete; the composite and texture renderers do not yet change
// the result (the normal map is not made: MP_CalcSPUVMap returns null).

#include "dormant/engine/MP_PainterEffects.h"

#include <cstdint>

// Composite curve table of composite mask k.
void MP_CalcSPCompositeTable(SPEffectData* data, int k);
// Blends composite mask k into `result` over [x0, x1) x [y0, y1).
void MP_CalcSPCompositeMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, const int* columnTable,
                            const int* rowTable);

// plane[y x W + x] = ((R + G + B) x 5461) >> 14 of the `result` pixel over the columns
// max(0, x0 - border) .. min(W, x1 + border) - 1 and the same rows; the rest of the plane is left
// as it was.
void MP_CalcSPLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1, int border);
void MP_TaskSPLuminanceMap(TaskFuncParams tp);

// Gradient pairs behind the luminance plane over the region widened by the border.
void MP_CalcGradientFromLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1,
                                     int border, float scale);
// Specular and colour tables of texture mask k.
void MP_CalcSPPhongTable(SPEffectData* data, int k);
// The normal map of the texture of texture mask k, or null.
unsigned char* MP_CalcSPUVMap(SPEffectData* data, int k);
// Renders texture mask k into `result` over the region.
void MP_CalcSPTextureMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, int width, int height,
                          const int* columnTable, const int* rowTable, std::uint16_t* scratch,
                          unsigned char* normalMap);
