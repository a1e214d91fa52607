#pragma once
// Iterative tone mapping: several gentle passes of the base tone mapping, each finished by a
// local-contrast pass, then a luminance mask, layer blend and selective areas against the source.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// The driver of both kernel keys: brilliance finishes each iteration with SoftContrast,
// contrast with SoftDetail. MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched.
int MP_calcTMiterative(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                       int dstBytesPerPixel, MP_Params* params, bool brilliance, bool contrast);

// Mixes `processed` back towards `source` in place by the row-5 curve of the source luminance
// (14-bit weights of 16383); nothing when every y of the curve is above 0.999.
void MP_MT_ApplyLuminanceSplineMask(int width, int height, const std::uint16_t* source, std::uint16_t* processed,
                                    const MP_Params* params);
void MP_TaskLuminanceSplineMask(TaskFuncParams tp);
// Layer type, opacity and geometry of the record: the work image over the source into the destination.
void MP_TaskLayerGeometryBlend(TaskFuncParams tp);
