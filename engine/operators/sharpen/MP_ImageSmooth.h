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
