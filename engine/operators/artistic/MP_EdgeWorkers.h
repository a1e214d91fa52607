#pragma once
// Shared edge workers of the artistic and contrast operators: the power tables, the float
// luminance plane, the gradient weight tables and the gradient-magnitude planes. The workers
// read an MP_Operators::MP_JobBlock (width, height, radius, pow_exponent, src, dst,
// float_plane) and the kernel half-widths of the record.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// The record's luminance weights truncated to 14 bits (each held to 0..16384), and the 14-bit
// luminance index of a pixel: unsigned sums, so weights summing above 1 cannot overflow, and the
// index held to 0..65535 for the 65,536-entry tables.
struct MP_Lum14 {
    std::uint32_t r, g, b;
};
inline MP_Lum14 MP_Lum14Of(const MP_Params* p)
{
    return {static_cast<std::uint32_t>(MP_TruncToInt(p->lumr * 16384.0f, 0, 16384)),
            static_cast<std::uint32_t>(MP_TruncToInt(p->lumg * 16384.0f, 0, 16384)),
            static_cast<std::uint32_t>(MP_TruncToInt(p->lumb * 16384.0f, 0, 16384))};
}
inline int MP_Lum14Index(const MP_Lum14& w, const std::uint16_t* s)
{
    const std::uint32_t n = (w.r * s[0] + w.g * s[1] + w.b * s[2]) >> 14;
    return n > 65535u ? 65535 : static_cast<int>(n);
}

// Weights by pixel offset k = -500..500 at [500 + k].
constexpr int MP_GRADIENT_HALF = 500;
extern float MP_GradientWeights[2 * MP_GRADIENT_HALF + 1];
extern float MP_GradientAbsWeights[2 * MP_GRADIENT_HALF + 1];

// Table indices [y0, y1): MP_WorkTable[i] = (i x 65537 / 2^32)^pow_exponent.
void MP_TaskPowExponentLUT(TaskFuncParams tp);
// Rows [y0, y1): float_plane = the 14-bit luminance of src x 65537 / 2^32.
void MP_TaskLuminanceFloatPlane(TaskFuncParams tp);
// Rows [y0, y1) of the Grey16 plane dst: trunc(MP_WorkTable[trunc(u x 65535)] x 65535), u the
// edge strength of the window (clipped at the borders); the inverse form indexes by 1 - u.
void MP_TaskGradientMagnitudePlane(TaskFuncParams tp);
void MP_TaskInvGradientMagnitudePlane(TaskFuncParams tp);

// The reach of a walk with radius r: max(r, lx_max), held to 1..500.
int MP_GradientReach(int r, const MP_Params* p);
// Fills both tables out to `reach` with sign(k) x r / (|k| + 1).
void MP_FillGradientRatioWeights(int r, int reach);
// Fills both tables out to `reach` with the Gaussian derivative sign(k) / (pi r²) exp(-k² / r²).
void MP_FillGradientGaussWeights(int r, int reach);
// W bands of fn over rows 0..height-1 in one group, then waits.
void MP_MT_RunWorkerBands(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers);

struct MP_GradientSums {
    float H, V;
};
// The normalised gradient sums H / SH and V / SV around (x, y) over the float plane with centre
// value m: rows clipped, columns clipped or (panorama) taken modulo the width.
MP_GradientSums MP_GradientAt(const float* plane, int w, int h, int x, int y, int r, int reach, const MP_Params* p,
                              bool panorama, float m);
// The same walk before the normalisation: the weighted sums H, V and the weight sums SH, SV.
struct MP_GradientRawSums {
    float H, V, SH, SV;
};
MP_GradientRawSums MP_GradientRawAt(const float* plane, int w, int h, int x, int y, int r, int reach,
                                    const MP_Params* p, bool panorama, float m);
