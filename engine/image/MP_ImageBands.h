#pragma once
// Band counts of the image utilities and the one-pass band runner they share.

#include "engine/core/MP_TaskPool.h"

// Caps the worker count n by image size, first matching line:
// n > 8 below 250,000 pixels: 8; n > 12 below 500,000: 12; n > 16 below 1,000,000: 16;
// n > 32 below 1,500,000: 32; otherwise n. The pixel count is taken in 64 bits.
int MP_FourStepBandCount(int workers, int width, int height);
// The same without the 12-band step: 8, 16 or 32 bands.
int MP_ThreeStepBandCount(int workers, int width, int height);

// One pass of `bands` bands over rows 0..height-1 on task group 0, then waits. Band j (1-based)
// ends at min(height, truncate(j x height / bands)) in float, the last one at the height.
// With skipEmpty a band without rows is not started; otherwise every band is started.
void MP_MT_RunImageBands(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int bands, bool skipEmpty);
