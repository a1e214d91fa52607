#pragma once
// Per-key decisions taken before an operator runs. Keys are "MP_calcPixel" + the operator's
// name; every classifier matches with MP_KernelKeyMatcher (an entry matches when it begins
// with the whole key). A null key matches nothing.

#include "engine/core/MP_Params.h"

// 1 when the operator with these parameter rows changes the image, 0 when it does not.
int MP_IsKernelActive(const char* key, const MP_Params* params);
// 1 when the operator must see the whole image at once (no device stripes).
int MP_IsWholeImageKernel(const char* key);
// 1 keep on the CPU, 0 a device may be used, or the kernel's CPU-only flag.
int MP_IsCPUOnlyKernel(const char* key);
// 1 for the operators that write the selection mask.
int MP_IsMaskKernel(const char* key);
// 1 for the local tone-mapping operators.
int MP_IsToneMappingKernel(const char* key);
// 1 for the operators that blend with the chain's input image.
int MP_IsOriginalBlendKernel(const char* key);

// Reach in pixels before the unit multiplier; 500 for a key in no list; the most negative
// int when the product is NaN or outside the int range.
int MP_GetKernelRadius(const char* key, const MP_Params* params);
// The radius the kernel's shape is built for: MP_GetKernelRadius, except for the local tone
// mappers, which take their slider rows clamped to 0..1 (NaN as 0) and so their radius too.
int MP_GetShapeRadius(const char* key, const MP_Params* params);
// Rows a device stripe must overlap for a kernel profile of `radius`: the radius, raised for
// the kernels whose reach is not their profile's (the pencil drawing reaches
// max(2, trunc(25 x scale x unit multiplier)) rows, at most 500; the HD and U2HD luminance keys
// their search plus patch radius L + K; colour clouds and banding their walk radius).
int MP_GetStripeReach(const char* key, const MP_Params* params, int radius);
// Row of p holding the operator's six-point curve, or -1.
int MP_GetSplineRow(const char* key);
// Row of p holding the operator's selective-area geometry sets, or -1.
int MP_GetGeometryRow(const char* key);
// 0.9 for ten local tone mappers, 1.0 for every other key.
float MP_GetLoopstepFactor(const char* key);
