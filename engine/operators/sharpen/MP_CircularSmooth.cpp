// Shared steps of the circular-kernel smoothing, glare and local-contrast drivers.

#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/sharpen/MP_ImageSmooth.h"

namespace MP_CircularSmooth {

MP_DenoiseCircular::MP_KernelSize kernelOf(const MP_Params* p) { return MP_DenoiseCircular::MP_CircularKernelSize(p); }

// Radius and step come from kernelOf, and the radial weight scale is derived from that same
// radius, so the three job fields always describe one kernel size.
void setKernel(MP_Operators::MP_JobBlock& j, const MP_Params* p)
{
    const MP_DenoiseCircular::MP_KernelSize k = kernelOf(p);
    j.radius = k.r;
    j.loop_step = k.step;
    j.radial_scale = MP_RadialWeightScale(k.r);
}

// Each i fills two slots placed symmetrically about the table's zero, rw[i] and rw[-1 - i]. Both
// bounds are clamped to 0..65536, so a range beyond the table is cut short and an inverted range
// writes nothing. For example, i = 0 gives 1 / e.
void fillRangeWeights(int first, int end, float e)
{
    float* rw = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO;
    for (int i = MP_clampInt(first, 0, 65536); i < MP_clampInt(end, 0, 65536); ++i)
        rw[i] = rw[-1 - i] = 1.0f / (static_cast<float>(i) * 1.5259022e-05f + e);
}

// The twelve values of row `row` go to MP_CalcSplineTable with the even-indexed ones first and the
// odd-indexed ones after.
void fillCurve(int first, int end, const MP_Params* p, int row)
{
    const float* c = p->p[row];
    MP_CalcSplineTable(first, end, MP_SplineTable, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                       c[11]);
}

void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

} // namespace MP_CircularSmooth
