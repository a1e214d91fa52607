#pragma once
// Row workers of the composite operators (Pastell, the black/white-point operators, luminance
// flattening). Each reads the job block handed in tp.job: src the source, dst the destination
// slot, aux the processed slot. Their final blends are the members of MP_FinalBlend.h.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cstdint>

// dst = (aux x f + src x (16384 - f)) >> 14 per channel, f = trunc(opacity x 16384).
void MP_TaskOpacityMixInt(TaskFuncParams tp);
// Clears histogram `tp.band` of histogram_block (65,536 ints) and counts the red, green and
// blue values of the task's rows into it.
void MP_TaskChannelHistogram(TaskFuncParams tp);
// The pastel tone of src into dst with strength pastell_strength.
void MP_TaskPastellTone(TaskFuncParams tp);
// Flatness of the 7 x 7 neighbourhood into dst (Grey16) and the grey value into grey16_plane.
void MP_TaskFlattenLuminancePlanes(TaskFuncParams tp);
// Mixes the processed image dst (in place) towards the power curve flatten_exponent by the
// luminance band table (MP_CalcLuminanceBandTable) and the flatness plane in aux (Grey16).
void MP_TaskFlattenLuminanceMix(TaskFuncParams tp);

// The eight histogram tasks over the job's rows (band i ends at min(trunc((i + 1) x 0.125 x
// height), height)), one wait, then the eight added into the first histogram of the block.
void MP_MT_CountChannelHistograms(MP_Operators::MP_JobBlock* job, MP_Params* params);

// What the composite drivers share: a composite copies the caller's record into a working
// record, writes each sub-operator's rows into it and runs the sub-operators one after another
// on its result buffer; its own layer and selective area act last, over the source.
namespace MP_Composite {

// The job block of the composite drivers (one run at a time).
extern MP_Operators::MP_JobBlock g_CompositeJob;

// A stored fraction held to 0..1, NaN as 0 (stored stacks are not checked).
inline float Fraction(const MP_Params* params, int row, int column = 0) { return MP_clamp01(params->p[row][column]); }

// "clear row k": all 256 values 0; "row k = (0, 100)": normal blend at 100 %.
void ClearRow(MP_Params& rec, int row);
void ClearAllRows(MP_Params& rec);
void NormalLayer(MP_Params& rec, int row);
// A spline row of six points (x[i], y[i]).
void SetCurve(MP_Params& rec, int row, const float x[6], const float y[6]);
// The six points at x = 0, 0.2 .. 1.
void SetCurveY(MP_Params& rec, int row, const float y[6]);

// A W x H RGB16 result buffer (null when it cannot be had); freed with MP_Free.
std::uint16_t* AllocImage(int width, int height);
void CopyImage(std::uint16_t* dst, const std::uint16_t* src, int width, int height);

// True when the composite's own layer needs the final blend: blend mode above 0, opacity below
// 100 % or a selective area in its geometry row. Decided before the sub-operators run, because
// they prepare geometry sets of their own.
bool NeedsOwnBlend(const MP_Params* params, int layerRow, int geometryRow);
// Prepares the caller's geometry row (after the last sub-operator) and blends `result` over the
// source into the destination with `blend`, in the row bands of the lens frame, no progress.
void BlendOwnLayer(MP_TaskFunc blend, int width, int height, const std::uint16_t* src, const std::uint16_t* result,
                   std::uint16_t* dst, MP_Params* params, int layerRow, int geometryRow);
// The last step of a composite: the own layer over the source, or the result copied (nothing
// when the result is the destination already).
void FinishOwnLayer(MP_TaskFunc blend, bool needed, int width, int height, const std::uint16_t* src,
                    const std::uint16_t* result, std::uint16_t* dst, MP_Params* params, int layerRow, int geometryRow);

// A sub-operator by kernel key on the working record; its result code.
int RunStep(const char* key, int width, int height, std::uint16_t* in, std::uint16_t* out, MP_Params* rec);

// offset + fraction x range of the current step.
void ReportFraction(float fraction);

// 16,384-bin luminance histogram over every third pixel of every third row, bin
// (wr R + wg G + wb B) >> 16 with w = trunc(16383 x lum weight), held to the table; returns the
// number of samples.
std::int64_t CountLuminanceSamples(int width, int height, const std::uint16_t* src, const MP_Params* params,
                                   std::int32_t* bins);

} // namespace MP_Composite
