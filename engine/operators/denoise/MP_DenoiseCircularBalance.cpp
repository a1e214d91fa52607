// Chroma balance driver: per-pixel saturation evening on the rows of the chroma-balance
// workers. Allocates nothing; source and destination may be one buffer.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/sharpen/MP_BalanceChroma.h"

#include <cmath>

namespace {
// Evens saturation per pixel over 16-bit RGB. The driver first sets the iteration count and
// logarithm values in the shared MP_BalanceChroma::g_job and builds the tables with
// MP_TaskBalanceChromaLUT. Only then does it set amount, opacity, blend type, size and buffers,
// and it runs row passes of the plain or blended worker, with reportRows forwarding progress. With
// p[0][0] = 1 and 10 iterations, the exponent is (0.075 + 0.125) × 10 = 2.0. Null pointers return
// MP_ZEROPOINTER, and a non-positive size returns MP_BADSIZE.
void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }
}

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    MP_MT_PrepareGeometrySets(width, height, 4, params);

    MP_BalanceChroma::MP_JobBlock& j = MP_BalanceChroma::g_job;
    const float p0 = params->p[0][0];
    j.iteration_count = MP_TruncToInt(params->p[1][0] * 19.0f + 0.1f, 0, 19) + 1;
    j.log_exponent = (p0 * 0.1f * 1.5f * static_cast<float>(j.iteration_count) / 20.0f + 0.5f - 0.375f) * 10.0f;
    j.log_scale = 1.0f / powf(logf(2.0f), j.log_exponent);

    const int n = MP_UI_GetThreadCount();
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;
    MP_MT_RunTableParts(MP_TaskBalanceChromaLUT, &tp, n);

    j.amount = p0 * 0.1f;
    j.opacity = MP_GetLayerOpacity(params->p[3][1]);
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.width = width;
    j.height = height;
    j.src = src;
    j.dst = dst;
    const MP_TaskFunc worker = MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskBalanceChromaBlendRow
                                                                                    : MP_TaskBalanceChromaRow;
    MP_MT_RunRowPasses(worker, &tp, height, n, reportRows, nullptr);
    return MP_SUCCESS;
}
