#pragma once
// Row workers of the under-water, fractal and kaleidoscope operators, and the C64 palette.
// They read the artistic file's MP_Operators::MP_JobBlock.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Under water: per-row channel factors; plain 16-bit form and the layer and area finish (row 2).
void MP_TaskUnderWaterRow(TaskFuncParams tp);
void MP_TaskUnderWaterBlendRow(TaskFuncParams tp);
// Fractal: iteration counts to colours; plain and finished (row 6).
void MP_TaskMandelbrotRow(TaskFuncParams tp);
void MP_TaskMandelbrotBlendRow(TaskFuncParams tp);
// One rotate-and-maximum pass of the kaleidoscope from src into dst.
void MP_TaskKaleidoskopRow(TaskFuncParams tp);

// The escape count of c = (cr, ci) within `iterations` steps, or -1 for a point taken to lie in
// the set (no escape, or a cycle found).
int MP_MandelbrotCount(float cr, float ci, int iterations);

// The 16 colours of the C64 operator, 8 bits per channel.
extern const std::uint8_t MP_C64Palette[16][3];
// Index of the nearest palette colour to an 8-bit average; the lower index wins a tie.
int MP_C64Nearest(int r, int g, int b);
