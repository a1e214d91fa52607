#pragma once
// The range tables of the circular-kernel edge-preserving smoothing and their table worker,
// which the variance denoise runs too.

#include "engine/core/MP_TaskPool.h"

// 131,072 floats indexed by a signed luminance difference d = -65,536..65,535; the entry for
// d = 0 lies 65,536 entries from the start and entry -1 - i equals entry i, so a negative
// difference -k weighs like the positive difference k - 1.
constexpr int MP_SIGNED_TABLE_SIZE = 131072;
constexpr int MP_SIGNED_TABLE_ZERO = 65536;
extern float MP_RangeWeightTable[MP_SIGNED_TABLE_SIZE];  // 1 / (i / 65535 + 0.05)
extern float MP_SignedPowTable[MP_SIGNED_TABLE_SIZE];    // (i / 65535)^smooth_exponent

// The task's job of MP_TaskImageSmoothLUT: each driver hands its own record, so the smoothing
// and the variance drivers share the worker without sharing a job block.
struct MP_ImageSmoothLUTJob {
    float smooth_exponent;
};

// For the table indices [y0, y1): MP_SplineTable from the spline of row 2 of the task's record,
// MP_SignedPowTable and MP_RangeWeightTable at i and -1 - i.
void MP_TaskImageSmoothLUT(TaskFuncParams tp);

// MP_RangeWeightTable at i and -1 - i with e = 0.05 for the table indices [y0, y1).
void MP_TaskChannelSmoothLUT(TaskFuncParams tp);
// Rows [y0, y1) of the smoothing main passes; they read an MP_Operators::MP_JobBlock (src,
// dst, lum_plane, radius, loop_step, the strengths or nothing, opacity, blend_type) and the
// kernel half-widths of the record. The plain forms store 16-bit values directly, the blended
// forms add the selection (row 5 or 4), the layer blend and the opacity.
void MP_TaskChannelSmoothRow(TaskFuncParams tp);
void MP_TaskChannelSmoothBlendRow(TaskFuncParams tp);
void MP_TaskImageSmoothRow(TaskFuncParams tp);
void MP_TaskImageSmoothBlendRow(TaskFuncParams tp);
