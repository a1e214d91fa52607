#pragma once
// Gaussian smoothing and aura: a repeated box blur whose size follows the smaller picture side.
// GaussSmooth replaces the picture by the blur; GaussAura screens the blur over a darkened copy
// of the picture and stretches the result to the full black-to-white range.
//
// Both write dst directly; every output pixel reads only its own source and blurred pixel, so
// src and dst may be one buffer.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Blur size of both operators: trunc(min(w, h) x p^1.3 x 0.48), NaN as 0, held within
// 0..2 x max(w, h).
int MP_GaussBlurSize(int width, int height, float slider);

// GaussAura with the caller's blurred image and blur scratch (w x h RGB16 each): the blur goes
// into `blurred` through `blurScratch`. MP_OUTOFMEMORY at once, with nothing touched, when
// `blurred` is null, and likewise when the blur scratch is null or the blur fails; MP_BADSIZE
// for fewer than one pass. Like the driver, it rewrites the caller's record for the stretch
// (rows cleared, normal layer at 100 %, the geometry in row 1, lummin and lummax measured).
int MP_calcPixelGaussAuraWithBuffers(int passes, int width, int height, unsigned short* src, unsigned short* dst,
                                     int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                     unsigned short* blurred, unsigned short* blurScratch);

// Row workers over MP_Operators::MP_JobBlock (width, height, strength, opacity, blend_type, src,
// dst, blurred); GaussAura's read the darkening curve from MP_WorkTable.
void MP_TaskGaussSmoothRow(TaskFuncParams tp);
void MP_TaskGaussSmoothBlendRow(TaskFuncParams tp);
void MP_TaskGaussAuraRow(TaskFuncParams tp);
void MP_TaskGaussAuraBlendRow(TaskFuncParams tp);
