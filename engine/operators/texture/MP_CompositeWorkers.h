#pragma once
// Row workers of the composite operators (Pastell, the black/white-point operators, luminance
// flattening). Each reads the job block handed in tp.job: src the source, dst the destination
// slot, aux the processed slot. Their final blends are the members of MP_FinalBlend.h.

#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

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
