#pragma once
// Lookup tables and reference pictures built once at engine start-up and shared read-only by
// the operators afterwards. Entry i of the 65,536-entry tables stands for the 16-bit value i.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

extern float MP_ExpTable[65536];         // exp(-i / 65535)
extern float MP_SqrtTable[65536];        // sqrt(i / 65535)
extern float MP_Root4Table[65536];       // sqrt(sqrt(i / 65535))
extern float MP_Log2Table[65536];        // log2(1 + i / 65535); entry 0 is 0.001
// Entry j + 65536 is j clamped to -32767..32767, for j = -65536..65535.
extern std::int16_t MP_ClampShortTable[131072];
// Second-neighbour weights of the alignment's bilinear resampling, 0..16384 (14-bit fixed point).
extern int ZoomTable[256];
// Colour direction of (i, j, k) / 32 packed as 0x00RRGGBB, entry (i x 32 + j) x 32 + k.
extern std::uint32_t MP_NormalTable[32768];
// Hue, saturation, value x 65535 of (r, g, b) / 127, entry ((r x 128 + g) x 128 + b) x 3.
constexpr int MP_RGBTOHSV_LEVELS = 128;
extern std::uint16_t MP_RGBToHSVTable[MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * 3];

constexpr int MP_COLORWHEEL_SIZE = 80;
constexpr int MP_MANDELBROT_SIZE = 250;
extern std::uint16_t MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
extern std::uint16_t MP_MandelbrotPicture[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

// Fills MP_RGBToHSVTable on the task pool (rows are the red levels) and waits.
void MP_InitRGBToHSVTable();
void MP_TaskRGBToHSVTable(TaskFuncParams tp);
void MP_InitNormalTable();

// The exp, sqrt, fourth-root and log2 tables in one loop.
void MP_FillScalarTables();
void MP_FillClampShortTable();
// The linear zoom shape: entry k = truncate(clamp(k / 255, 0, 1) x 16384).
void MP_FillLinearZoomTable();
// Pixel (c, r) is the colour wheel at (c / 80, r / 80), each channel truncated to 16 bits.
void MP_FillColorWheelPicture();
