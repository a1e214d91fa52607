#pragma once
// The circular-kernel frame: radius and step, the weight, table and luminance passes, the
// neighbourhood walk over a stepped circular kernel and the blended tail, shared by the colour,
// colour-cloud and banding denoise and the local contour and colour contrast operators.
//
// A run fills the one static job block and the file's tables, then runs passes that never
// overlap; the main pass reads only the source, the luminance plane and the tables, and writes
// only `out`. One operator of the frame runs at a time.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstdint>

namespace MP_DenoiseCircular {

constexpr float kQ = 1.0f / 65535.0f;
constexpr int kHalf = 500;  // largest kernel row or column offset

struct MP_JobBlock {
    int width;
    int height;
    int radius;      // r, 1..500
    int step;        // 1 or more
    int reach;       // largest column offset the weight table holds for this run
    float scale;     // 65535 / (2 r²)
    float strength;  // s, as the operator derives it
    float opacity;   // o
    int blend;       // b
    int panorama;    // columns wrap
    const std::uint16_t* source;
    std::uint16_t* out;
    const std::uint16_t* plane;
    const std::uint16_t* current;  // the destination as the current image (detail recovery)
    // Image bloom: the complement tint V - t of the colour temperature, per channel.
    float tint[3];
};

extern MP_JobBlock g_job;

// Tables of the frame, refilled by the LUT pass of every run.
extern float g_colorRange[131072];    // entry 65536 + d: 1 / (|d| / 65535 + 0.001)
extern float g_flatRange[65536];      // A[i] = 1 / (i / 65535 + 0.01)
extern float g_detail[65536];         // D, ColorClouds (squared) or DeNoiseBanding
extern float g_contourRange[131072];  // entry 65536 + d: 1 / (|d| / 65535 + 0.01)
extern float g_contrastPower[65536];  // P[i] = (i / 65535)^(1 + 4 i / 65535) x s
// g_detail also holds Flatten's P[i] = (i / 65535)^s.

struct MP_KernelSize {
    int r;
    int step;
};
// r0 = trunc(p[0][0] x 500 x psf x multiplier) held in 0..500; step = MP_calcLoopstep (at least
// 1); r = r0 - r0 mod step, at least 1.
MP_KernelSize MP_CircularKernelSize(const MP_Params* p);
// r0 = trunc(p[0][0] x 50 / 3 x psf x multiplier); r = r0 - r0 mod 4 with step 4, or r = 1 with
// step 1 when that is 0.
MP_KernelSize MP_DeNoiseColorKernelSize(const MP_Params* p);
// r0 = trunc(p[0][0] x 50 x psf x multiplier) held in 0..500; step = MP_calcLoopstep, at least
// 1; r = r0 - r0 mod step, at least 1 (flatten).
MP_KernelSize MP_FlattenKernelSize(const MP_Params* p);
// The same r0 with step 4: r = r0 - r0 mod 4, at least 1 (detail recovery).
MP_KernelSize MP_RecoverKernelSize(const MP_Params* p);

// LUT workers; the task's rows are the table index range. Each also fills the masking curve
// of row 2 into MP_SplineTable.
void MP_TaskDeNoiseColorLUT(TaskFuncParams tp);
void MP_TaskColorCloudsLUT(TaskFuncParams tp);
void MP_TaskDeNoiseBandingLUT(TaskFuncParams tp);
void MP_TaskLocalContourLUT(TaskFuncParams tp);
void MP_TaskColorContrastLUT(TaskFuncParams tp);
void MP_TaskDeNoiseFlattenLUT(TaskFuncParams tp);

// Row workers (rows [y0, y1); DeNoiseColor's also columns [x0, x1)).
void MP_TaskDeNoiseColor(TaskFuncParams tp);
void MP_TaskDeNoiseColorBlend(TaskFuncParams tp);
void MP_TaskColorClouds(TaskFuncParams tp);
void MP_TaskColorCloudsBlend(TaskFuncParams tp);
void MP_TaskDeNoiseBanding(TaskFuncParams tp);
void MP_TaskDeNoiseBandingBlend(TaskFuncParams tp);
void MP_TaskLocalContour(TaskFuncParams tp);
void MP_TaskLocalContourBlend(TaskFuncParams tp);
void MP_TaskColorContrast(TaskFuncParams tp);
void MP_TaskColorContrastBlend(TaskFuncParams tp);
void MP_TaskDeNoiseFlatten(TaskFuncParams tp);
void MP_TaskDeNoiseFlattenBlend(TaskFuncParams tp);
void MP_TaskDeNoiseRecover(TaskFuncParams tp);
void MP_TaskDeNoiseRecoverBlend(TaskFuncParams tp);

// Colour and sky smoothing: the edge, range and hue tables (strength holds sigma), the two
// plain workers and the shared blended one.
void MP_TaskColorSmoothLUT(TaskFuncParams tp);
void MP_TaskColorSmooth(TaskFuncParams tp);
void MP_TaskSkySmooth(TaskFuncParams tp);
void MP_TaskColorSmoothBlend(TaskFuncParams tp);
// Image bloom: plain and blended workers (strength holds s, tint the complement tint).
void MP_TaskImageBloom(TaskFuncParams tp);
void MP_TaskImageBloomBlend(TaskFuncParams tp);

// How one operator's driver differs from the others.
struct MP_CircularShape {
    enum Buffers {
        OutputInScratch,  // output from the scratch, plane allocated, copied out at the end
        PlaneInScratch    // plane from the scratch, the destination written directly
    };
    enum Order {
        LuminanceFirst,   // luminance, weights, LUT
        LuminanceLast     // weights, LUT, luminance
    };
    Buffers buffers;
    Order order;
    bool denoiseColorKernel;  // radius rule and column-piece chunks of DeNoiseColor
    bool smallPassPieces;     // min(16, N) weight and LUT pieces instead of N
    float strength;
    MP_TaskFunc lut;
    MP_TaskFunc plain;
    MP_TaskFunc blended;
    MP_KernelSize (*kernel)(const MP_Params*) = nullptr;  // radius rule other than the two above
    bool planeFromDestination = false;  // luminance of the current image (detail recovery)
};

// The whole driver. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched), MP_ZEROPOINTER or
// MP_BADSIZE.
int MP_RunCircular(const MP_CircularShape& shape, int width, int height, const std::uint16_t* src,
                   std::uint16_t* dst, MP_Params* params);

// ---- the walk -------------------------------------------------------------------------------

inline const float* weightRow(int ky)
{
    return MP_RadialWeightTable + static_cast<std::size_t>(ky + kHalf) * MP_RADIAL_TABLE_SIDE + kHalf;
}

// The first offset >= lo on the grid start, start + step, ...
inline int firstOnGrid(int start, int lo, int step)
{
    return start >= lo ? start : start + ((lo - start + step - 1) / step) * step;
}

// Visits every sample of the walk around (x, y): add(spatial weight, pixel index). A pixel
// whose walk finds no sample (pictures narrower or lower than the step) takes its centre alone,
// as a flat neighbourhood would; the result is false then.
template <class Add>
inline bool walk(const MP_JobBlock& j, const MP_Params* p, int x, int y, Add&& add)
{
    const int r = j.radius, step = j.step, w = j.width, h = j.height;
    const std::size_t sw = static_cast<std::size_t>(w);
    int ky = -r;
    if (y - r < 0)
        ky = j.panorama ? -y : firstOnGrid(-r, -y, step);
    const int kyEnd = MP_min(r, h - 1 - y);
    bool any = false;
    for (; ky <= kyEnd; ky += step) {
        const int hw = MP_clampInt(p->lx[kHalf + ky], 0, j.reach);
        const std::size_t row = static_cast<std::size_t>(y + ky) * sw;
        const float* wrow = weightRow(ky);
        if (!j.panorama) {
            const int kxEnd = MP_min(hw, w - 1 - x);
            for (int kx = firstOnGrid(-hw, -x, step); kx <= kxEnd; kx += step) {
                add(wrow[kx], row + static_cast<std::size_t>(x + kx));
                any = true;
            }
        } else {
            int col = (x - hw) % w;
            if (col < 0)
                col += w;
            for (int kx = -hw; kx <= hw; kx += step) {
                add(wrow[kx], row + static_cast<std::size_t>(col));
                any = true;
                col += step;
                if (col >= w)
                    col %= w;
            }
        }
    }
    if (!any)
        add(weightRow(0)[0], static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x));
    return any;
}

inline float lumOf(const MP_Params* p, float r, float g, float b) { return r * p->lumr + g * p->lumg + b * p->lumb; }

// Weighted sums of a walk: weights, colours, plane luminances, luminance deviations.
struct MP_WalkSums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, n = 0.0f, dev = 0.0f;
};

// Colour sums with the range weight range[N] of each sample's plane luminance N; the caller
// points `range` at entry 65536 - Lc of a 131,072-entry table.
inline MP_WalkSums rangeColourSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, const float* range)
{
    MP_WalkSums a;
    const std::uint16_t* plane = j.plane;
    const std::uint16_t* src = j.source;
    walk(j, p, x, y, [&](float ws, std::size_t at) {
        const float w = ws * range[plane[at]];
        const std::uint16_t* c = src + 3 * at;
        a.w += w;
        a.r += w * c[0];
        a.g += w * c[1];
        a.b += w * c[2];
    });
    return a;
}

// Runs pixel(job, params, x, y, index, source pixel, output pixel) over the task's rows and
// columns (all columns when the task gives none).
template <class Pixel>
void rowsOf(TaskFuncParams tp, Pixel&& pixel)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int x0 = MP_max(0, tp.x0), x1 = MP_min(j.width, tp.x1 > 0 ? tp.x1 : j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            pixel(j, tp.params, x, y, at, j.source + 3 * at, j.out + 3 * at);
        }
}

// The masking curve at a 16-bit luminance.
float curveAt(int lum);

// The blended tail: layer blend and opacity, then the selection blend when g < 1, stored.
inline void blendedTail(const MP_float3& c, MP_float3 res, float g, int blend, float opacity, std::uint16_t* d)
{
    MP_calcLayerMethodOpacity(c, res, blend, opacity);
    if (g < 1.0f)
        MP_calcGeometryMethodBlend(c, res, g);
    d[0] = MP_StoreU16(res.r);
    d[1] = MP_StoreU16(res.g);
    d[2] = MP_StoreU16(res.b);
}

// The selection opacity of a blended worker's pixel: 1 without geometry.
float selectionAt(const MP_Params* p, int x, int y, int width, int height);

// Stores the source pixel through the 0..1 conversion (outside the selection).
inline void storeSource(const std::uint16_t* s, std::uint16_t* d)
{
    d[0] = MP_StoreU16(s[0] * kQ);
    d[1] = MP_StoreU16(s[1] * kQ);
    d[2] = MP_StoreU16(s[2] * kQ);
}

// A blended worker's pixel: the selection opacity first (outside the selection the source is
// stored through the conversion), then result(c) on the source colour c in 0..1 and the tail.
template <class Result>
inline void blendedPixel(const MP_JobBlock& j, const MP_Params* p, int x, int y, const std::uint16_t* s,
                         std::uint16_t* d, Result&& result)
{
    const float g = selectionAt(p, x, y, j.width, j.height);
    if (!(g > 0.0f)) {
        storeSource(s, d);
        return;
    }
    const MP_float3 c{s[0] * kQ, s[1] * kQ, s[2] * kQ};
    blendedTail(c, result(c), g, j.blend, j.opacity, d);
}

} // namespace MP_DenoiseCircular
