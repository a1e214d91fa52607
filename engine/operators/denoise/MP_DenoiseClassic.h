#pragma once
// The frame of the classic 3 x 3 denoise drivers (median, min-max, average and the chain's
// average sub-pass, and the variance, iterative and gap-fill drivers that build on it): the job
// block, the row groups of the filter passes with their progress rule, the table fill, the
// worker choice, the 16-bit conversion, the window columns and the blended tail.
//
// Every driver runs on the caller's thread, one operator at a time: the job block and the
// engine tables (MP_WorkTable, MP_SplineTable) are shared statics written only between passes.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_Types.h"

#include <cstdint>

namespace MP_DenoiseClassic {

struct MP_JobBlock {
    int width;
    int height;
    int radius;        // 1 for the 3 x 3 operators
    int step;          // sampling step
    int reach;         // widest column offset a kernel row reads (variance)
    float weightscale; // spatial weight scale
    float strength;    // s of the running operator
    float minmax;      // min-max share k = 0.99 x s^0.25
    float share;       // mean share v of the sub-pass
    float threshold;   // gap fill: the pass's deviation threshold t
    float smoothing;   // gap fill: the pass's mean share q
    int layertype;     // layer blend mode, trunc(p[L][0])
    float layeropa;    // layer opacity, p[L][1] x 0.01
    const std::uint16_t* source;
    std::uint16_t* dest;
    const std::uint16_t* effect;  // filtered image of a final blend pass
    const std::uint16_t* lumplane;
};

extern MP_JobBlock g_ClassicJob;

// The single-precision 1/65535 of every 16-bit to float conversion.
constexpr float kToFloat = 1.5259022e-05f;

// Worker count N (1..64) of the pool as configured.
int MP_ClassicWorkers();

// Whether the layer row and the record's geometry flag select the blended worker.
bool MP_ClassicBlended(const MP_Params* params, int layerRow);

// Filter pass over rows 0..height-1 of the job block in row groups (about 64 x N rows each,
// a wait after each); after the wait of group j with j mod `every` = 0 the dispatcher's
// progress step gets offset + range x (end row of the group) / height. `every` 0: no progress.
void MP_RunFilterGroups(MP_TaskFunc worker, MP_Params* params, int every);
// Table fill: the 65,536 entries in `parts` bands, every band submitted, then a wait.
void MP_RunTableFill(MP_TaskFunc worker, MP_Params* params, int parts);

// The drivers that filter into the engine scratch block: no record or an empty picture is
// success without work, a missing image MP_ZEROPOINTER. The selection sets of `geometryRow` are
// prepared before the scratch block is taken (`geometryFirst`) or after it; a missing scratch
// block gives MP_OUTOFMEMORY with the destination untouched. Otherwise the job block is cleared
// and given the size, `source` and `dest` = scratch, `passes` runs the operator's table and
// filter passes, and the scratch image is copied into the destination.
int MP_RunScratchDriver(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                        int geometryRow, bool geometryFirst, void (*passes)(MP_Params* params));

// The argument rule of the drivers: no record or an empty picture is success without work, a
// missing image MP_ZEROPOINTER; MP_ClassicGoOn when the driver has work to do.
constexpr int MP_ClassicGoOn = 1;
inline int MP_ClassicArguments(int width, int height, const void* src, const void* dst, const MP_Params* params)
{
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    return src && dst ? MP_ClassicGoOn : MP_ZEROPOINTER;
}

// Masking-curve index of a luminance on the 0..1 scale: trunc(lum x 65535), kept in the table
// (NaN as 0) so that records whose weights sum above 1 cannot read outside it.
inline int MP_CurveIndex(float lum) { return MP_TruncToInt(lum * 65535.0f, 0, 65535); }
// The same for a value already on the 0..65535 scale.
inline int MP_TableIndex(float v) { return MP_TruncToInt(v, 0, 65535); }
// Fixed-point luminance weight: trunc(lum x scale), kept in 0..scale.
inline int MP_FixedWeight(float lum, float scale) { return MP_TruncToInt(lum * scale, 0, static_cast<int>(scale)); }

// Neighbour columns of x: clamped to the picture, or wrapped in panorama mode.
inline int MP_LeftColumn(int x, int width, bool panorama)
{
    return x > 0 ? x - 1 : (panorama ? width - 1 : 0);
}
inline int MP_RightColumn(int x, int width, bool panorama)
{
    return x < width - 1 ? x + 1 : (panorama ? 0 : width - 1);
}

inline MP_float3 MP_Converted(const std::uint16_t* p)
{
    return MP_float3{static_cast<float>(p[0]) * kToFloat, static_cast<float>(p[1]) * kToFloat,
                     static_cast<float>(p[2]) * kToFloat};
}

inline void MP_StoreConverted(std::uint16_t* out, const MP_float3& c)
{
    out[0] = MP_StoreU16(c.r);
    out[1] = MP_StoreU16(c.g);
    out[2] = MP_StoreU16(c.b);
}

// The blended tail from the layer step on: layer rule and opacity with the clamp to 0..1, the
// selection mix with the area opacity w, store. f arrives after the operator's curve mix.
inline void MP_StoreBlendedTail(std::uint16_t* out, const MP_float3& src, MP_float3 f, float w, int layertype,
                                float layeropa)
{
    MP_calcLayerMethodOpacity(src, f, layertype, layeropa);
    MP_calcGeometryMethodBlend(src, f, w);
    MP_StoreConverted(out, f);
}

// Median workers: plain or blended, columns clamped or wrapped.
void MP_TaskDeNoiseMedian(TaskFuncParams tp);
void MP_TaskDeNoiseMedianBlend(TaskFuncParams tp);
void MP_TaskDeNoiseMedianPanorama(TaskFuncParams tp);
void MP_TaskDeNoiseMedianBlendPanorama(TaskFuncParams tp);
// The fifth smallest of nine values given row by row (three rows of three).
std::uint16_t MP_Median9(const std::uint16_t* v);

// Min-max: table worker (reciprocals into MP_WorkTable, curve of row 1) and row workers.
void MP_TaskDeNoiseMinMaxLUT(TaskFuncParams tp);
void MP_TaskDeNoiseMinMax(TaskFuncParams tp);
void MP_TaskDeNoiseMinMaxBlend(TaskFuncParams tp);

// Average: table worker (difference powers into MP_WorkTable, curve of row 1) and row workers.
void MP_TaskDeNoiseAverageLUT(TaskFuncParams tp);
void MP_TaskDeNoiseAverage(TaskFuncParams tp);
void MP_TaskDeNoiseAverageBlend(TaskFuncParams tp);
void MP_TaskSubDeNoiseAverage(TaskFuncParams tp);
void MP_TaskSubDeNoiseAverageGeometry(TaskFuncParams tp);

// Variance: plain and blended row workers over the bilateral kernel of radius `radius`.
void MP_TaskDeNoiseVariance(TaskFuncParams tp);
void MP_TaskDeNoiseVarianceBlend(TaskFuncParams tp);

// Iterative: one min-max step of strength `minmax` (the reciprocal computed in place, the curve
// in MP_SplineTable), and the final blend of `effect` over `source` (layer row 4, geometry row 5).
void MP_TaskDeNoiseIterative(TaskFuncParams tp);
void MP_TaskDeNoiseIterativeBlend(TaskFuncParams tp);

// Gap fill: the pass workers (selection first / columns wrapped) and the final blend, which is
// the iterative one's.
void MP_TaskDeNoiseGapfill(TaskFuncParams tp);
void MP_TaskDeNoiseGapfillGeometry(TaskFuncParams tp);
void MP_TaskDeNoiseGapfillPanorama(TaskFuncParams tp);
void MP_TaskDeNoiseGapfillGeometryPanorama(TaskFuncParams tp);
void MP_TaskDeNoiseGapfillBlend(TaskFuncParams tp);

} // namespace MP_DenoiseClassic
