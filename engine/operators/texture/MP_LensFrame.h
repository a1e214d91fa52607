#pragma once
// What the lens operators share (vignette and centre light, tilt shift, directional, radial and
// chromatic blurs, and the focus, bokeh and grain operators after them): the row-band schedule
// with its progress rule, the table schedule, the layer finish, the line distance and the motion
// span. The job block is MP_Operators::MP_JobBlock with its lens fields; one run at a time.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cstddef>
#include <cstdint>

namespace MP_Lens {

// The job block of every lens driver.
extern MP_Operators::MP_JobBlock g_LensJob;

// A stored fraction (slider, position, line end, colour) held to 0..1, NaN as 0: stored stacks
// are not checked, and spans, radii and table indices are computed from these values.
inline float MP_LensFraction(const MP_Params* params, int row, int column = 0)
{
    return MP_clamp01(params->p[row][column]);
}

// 0..1 to a 65,536-entry table index.
inline int MP_LensIndex(float v) { return MP_TruncToInt(v * 65535.0f, 0, 65535); }

// The row-band schedule over the picture's rows with progress after passes 0, every,
// 2 x every ... (1: after every pass).
void MP_LensRunRows(MP_TaskFunc fn, MP_Params* params, int height, int progressEvery);
// The table schedule over the 65,536 entries with `job` as the task's job block.
void MP_LensRunTable(MP_TaskFunc fn, MP_Params* params, void* job);

// The column-comb schedule over `rows` rows of `columns` columns: passes of rows as the row-band
// schedule cuts them, each with n tasks (n the bands per pass) taking the columns l, l + n, ...
// (first column in x0, the step in bands, the rows in y0, y1); a wait and progress end / rows
// after each pass.
void MP_LensRunCombs(MP_TaskFunc fn, MP_Params* params, void* job, int rows, int columns);

// Frame fields of the job block (size, source, record, blend type and opacity of `layerRow`);
// returns true when the full worker is needed (a blend type, an opacity below 100 or a selective
// area). Call after MP_MT_PrepareGeometrySets.
bool MP_LensFillFrame(int width, int height, const std::uint16_t* src, std::uint16_t* out, MP_Params* params,
                      int layerRow);

// The scratch image for a W x H RGB16 picture, null when it cannot be had.
std::uint16_t* MP_LensScratch(int width, int height);
// The scratch image into the destination, unless the engine's abort flag is set (stopped passes
// leave rows of the scratch image uncomputed).
void MP_LensCopyOut(const std::uint16_t* scratch, std::uint16_t* dst, int width, int height);

// True for a call with work to do: positive size, both pictures and the record present.
inline bool MP_LensValidCall(int width, int height, const void* src, const void* dst, const MP_Params* params)
{
    return width > 0 && height > 0 && src && dst && params;
}

// Full-path rows: the layer finish of MP_Artistic::MP_FinishPixel around effect(x, y, at, S).
template <class Effect>
inline void MP_LensFinishRows(const TaskFuncParams& tp, int geometryRow, Effect&& effect)
{
    MP_Artistic::MP_FinishRows(tp, geometryRow, effect);
}

// Distance of pixel (x, y) from the unbounded line of the job block, in fractions of the sides.
struct MP_LensLine {
    float x1, y1, dx, dy, m;
    float invW, invH;
    float distance(int x, int y) const
    {
        const float u = static_cast<float>(x) * invW, v = static_cast<float>(y) * invH;
        const float t = ((u - x1) * dx + (v - y1) * dy) / m;
        const float ex = u - (x1 + t * dx), ey = v - (y1 + t * dy);
        return MP_sqrt(ex * ex + ey * ey);
    }
};
// The line row `row` (x1, y1, x2, y2 held to 0..1) into the job block.
void MP_LensSetLine(MP_Operators::MP_JobBlock& j, const MP_Params* params, int row);
MP_LensLine MP_LensLineOf(const MP_Operators::MP_JobBlock& j);

// The motion span of a line vector (dx, dy) in pixels: `count` samples from (x + startX,
// y + startY) stepping (stepX, stepY); the mean is `scale` x the sum of the 16-bit samples.
struct MP_MotionSpan {
    int length;    // L
    int reach;     // B
    int thinning;  // k
    int count;     // a = ceil(B / k)
    float startX, startY;
    float stepX, stepY;
    float scale;   // k / B / 65535
};
MP_MotionSpan MP_LensMotionSpan(float dx, float dy, float previewScale);

// The mean colour (0..1) of the span around (x, y): columns wrap in panorama mode, else they are
// clamped; rows are clamped. With `checked` false every sample must lie inside.
void MP_LensSpanMean(const MP_MotionSpan& s, const std::uint16_t* src, int width, int height, int x, int y,
                     bool panorama, bool checked, float mean[3]);

} // namespace MP_Lens
