#pragma once
// The composite and texture steps of the painter's effect pass, and the luminance plane they
// and the local-tone effects read. Each fills its source file's job block, runs its tasks and
// waits. GUI thread only: the tables and the normal map are engine-wide and hold the values of
// the last mask rendered.

#include "dormant/engine/MP_PainterEffects.h"

#include <cstdint>

// Composite curve table of composite mask k: entry i = trunc(powf(i / 65535, p) x 65535) with p
// from the mask's luminance (2 - v, squared above 1, else (p - 1) x 0.75 + 1).
void MP_CalcSPCompositeTable(SPEffectData* data, int k);
void MP_TaskSPCompositeTable(TaskFuncParams tp);
// Blends composite mask k into `result` over [x0, x1) x [y0, y1): its picture zoomed, scrolled
// and aspect-corrected over the whole picture, contrast, saturation and the curve table applied.
void MP_CalcSPCompositeMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, const int* columnTable,
                            const int* rowTable);
void MP_TaskSPCompositeMask(TaskFuncParams tp);
// Mid-tone contrast (factor cf, 1024 neutral) and saturation (factor sf, 0 neutral) of one
// sample of 0..65535 per channel.
void MP_CalcSPContrastSaturation(int r, int g, int b, int cf, int sf, int* outR, int* outG, int* outB);
// The composite curve table (65,536 entries) as the last composite mask left it.
const int* MP_SPCompositeTable();

// plane[y x W + x] = ((R + G + B) x 5461) >> 14 of the `result` pixel over the columns
// max(0, x0 - border) .. min(W, x1 + border) - 1 and the same rows; the rest of the plane is left
// as it was.
void MP_CalcSPLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1, int border);
void MP_TaskSPLuminanceMap(TaskFuncParams tp);

// Gradient pairs behind the luminance plane over the region widened by the border, neighbours
// wrapped across the picture's edges: pair y x W + x at plane[W x H + 2 (y x W + x)], each
// ((int)(g x scale) >> 4) + 32768 kept in 16 bits.
void MP_CalcGradientFromLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1,
                                     int border, float scale);
void MP_TaskSPGradientFromLuminanceMap(TaskFuncParams tp);
// Specular table S and colour tables TR, TG, TB of texture mask k.
void MP_CalcSPPhongTable(SPEffectData* data, int k);
void MP_TaskSPPhongTable(TaskFuncParams tp);
// The four float tables (65,536 entries each) as the last texture mask left them: 0 S, 1 TR,
// 2 TG, 3 TB; null for another number.
const float* MP_SPPhongTable(int which);
// The normal map of the texture of texture mask k in the engine's scratch block (byte 0 the
// horizontal slope + 128, byte 1 the grey, byte 2 the vertical slope + 128), or null when the
// slot does not hold 8-bit RGB pixels or no block could be had. Valid until the next user of
// the block.
unsigned char* MP_CalcSPUVMap(SPEffectData* data, int k);
void MP_TaskSPUVMapGrey(TaskFuncParams tp);
void MP_TaskSPUVMapSlopes(TaskFuncParams tp);
// Renders texture mask k into `result` over the region, reading the luminance plane and the
// gradient pairs of the scratch plane and the normal map; nothing when the slot does not hold
// 8-bit RGB pixels or the map is null.
void MP_CalcSPTextureMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, int width, int height,
                          const int* columnTable, const int* rowTable, std::uint16_t* scratch,
                          unsigned char* normalMap);
void MP_TaskSPTextureMask(TaskFuncParams tp);
// The per-column or per-row profile of a texture mask (n entries from the profile value f). The
// renderer does not apply it.
void MP_SPTextureProfile(float* profile, int n, float f);
