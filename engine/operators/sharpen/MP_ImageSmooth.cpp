// Circular-kernel edge-preserving smoothing: the range and power tables.

#include "engine/operators/sharpen/MP_ImageSmooth.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"

#include <cmath>

float MP_RangeWeightTable[MP_SIGNED_TABLE_SIZE];
float MP_SignedPowTable[MP_SIGNED_TABLE_SIZE];

void MP_TaskImageSmoothLUT(TaskFuncParams tp)
{
    const auto* job = static_cast<const MP_ImageSmoothLUTJob*>(tp.job);
    if (!job)
        return;
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    MP_TaskSplineLUTRow2(tp);
    const float e = job->smooth_exponent;
    float* pw = MP_SignedPowTable + MP_SIGNED_TABLE_ZERO;
    float* rw = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO;
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * 1.5259022e-05f;
        pw[i] = pw[-1 - i] = powf(x, e);
        rw[i] = rw[-1 - i] = 1.0f / (x + 0.05f);
    }
}
