#pragma once
// Row workers shared by many operator families (circular-kernel weights, 14-bit luminance
// plane) and the CPU texel fetches.

#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Circular-kernel weights: entry (ky, kx), ky, kx = -500..500, at (ky + 500) x 1001 + (kx + 500).
constexpr int MP_RADIAL_TABLE_SIDE = 1001;
extern float MP_RadialWeightTable[MP_RADIAL_TABLE_SIDE * MP_RADIAL_TABLE_SIDE];

// The job block the two workers read through TaskFuncParams::job. A driver either passes one
// of these or puts one at the start of its own job block.
struct MP_RowWorkerJob {
    int radius;                 // weights: columns -radius..radius are filled
    float scale;                // weights: distance scale s
    int width;                  // luminance: pixels per row
    const std::uint16_t* src;   // luminance: RGB16 image
    std::uint16_t* grey;        // luminance: Grey16 plane
};

// The distance scale of radius r: 65535 / ((r x 2) x r) in single precision (infinite for r = 0).
float MP_RadialWeightScale(int r);

// Rows y0..y1 (inclusive kernel row offsets, unlike the half-open ranges of other workers) of
// MP_RadialWeightTable: entry = MP_ExpTable[trunc((kx² + ky²) x s)] (the table of engine
// start-up), the index clamped to 0..65535 with NaN as 0 (so r = 0 gives 1 at the centre).
// Rows and columns are kept in -500..500.
void MP_TaskRadialKernelWeights(TaskFuncParams tp);
// Image rows y0 .. y1-1 of the grey plane: (wb B + wg G + wr R) >> 14 with w = trunc(lum x 16384)
// of the task's record, each weight kept in 0..16384 and the result capped at 65535.
void MP_TaskLuminancePlane(TaskFuncParams tp);
// A second name for MP_TaskLuminancePlane: the same job record, the same values.
void MP_TaskLuminanceGrey16(TaskFuncParams tp);

// Fills the weight table for radius r on the pool: the Gaussian of sigma r, out to
// max(r, reach) rows and columns (kept within 500). Pass the largest half-width the kernel
// walk reads (the record's lx_max, which the odd half-widths of the kernel shape can put one
// column past r), so the walk never reads weights left by an earlier operator.
void MP_MT_CalcRadialKernelWeights(int r, int reach);
// The same with a distance scale of the caller's (a flat kernel takes 1 / r²).
void MP_MT_CalcRadialKernelWeightsScaled(int r, int reach, float scale);
// The Grey16 luminance plane of an RGB16 image on the pool, with the weights of the record.
// MP_SUCCESS, MP_ZEROPOINTER for a missing buffer or record, MP_BADSIZE for a size that is not positive.
int MP_MT_CalcLuminancePlane(int width, int height, const std::uint16_t* src, std::uint16_t* grey,
                             const MP_Params* params);

// CPU texel fetches; positions are truncated toward zero (NaN as 0).
// Clamped to the picture; 8-bit RGB channels shifted left by 8.
void MP_tex2D8intClip(float x, float y, int width, int height, const std::uint8_t* picture, int* r, int* g, int* b);
// Clamped to the picture; 16-bit RGB channels unchanged.
void MP_tex2D16intClipInt(float x, float y, int width, int height, const std::uint16_t* picture, int* r, int* g,
                          int* b);
// Wrapped around both edges; channels x 1.5259022e-05 into rgb[0..2].
void MP_tex2D16intSeemlessXY(float x, float y, int width, int height, const std::uint16_t* picture, float* rgb);
