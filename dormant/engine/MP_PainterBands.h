#pragma once
// Row bands of the painter's engine functions.

#include "engine/core/MP_TaskPool.h"

// End of band i (1-based) of n over [lo, hi): min(hi, trunc(i x (hi - lo) / n + lo)) in single
// precision; the last band always ends at hi.
int MP_SPBandEnd(int lo, int hi, int n, int i);

// Starts fn on MP_UI_GetThreadCount bands over [lo, hi) (empty bands are not submitted) with a
// copy of tp whose y0, y1, band and bands are set, then waits for all of them.
void MP_SPRunBands(MP_TaskFunc fn, const TaskFuncParams* tp, int lo, int hi);

// The painter's effect steps: fn on 3 x MP_UI_GetThreadCount bands over [lo, hi), band k ending
// at MP_SPBandEnd (empty bands are not submitted), then waits. More bands than workers even out
// rows of uneven cost (masks cover only part of a row).
void MP_SPRunEffectBands(MP_TaskFunc fn, const TaskFuncParams* tp, int lo, int hi);

// Slider values: NaN and values below 0 give 0, values above 1 give 1.
float MP_SPClamp01(float v);
