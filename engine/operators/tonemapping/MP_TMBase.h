#pragma once
// Base tone mapping with caller buffers: the local tone mapping that the iterative operators
// run once per iteration. It allocates nothing and reports no progress.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Source and destination are RGB16 and may be one buffer; plane (width x height Grey16) and
// copy (width x height RGB16, the pre-filter copy) belong to the caller. MP_SUCCESS, or
// MP_OUTOFMEMORY for a null plane or copy (after the geometry sets of row 7 were prepared).
int MP_calcPixelTMbaseWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* dst,
                                  int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                  std::uint16_t* plane, std::uint16_t* copy);

// Range weight, square root, gradation and TMBaseCurveLUT for the task's index range.
void MP_TaskTMbaseLUTs(TaskFuncParams tp);
void MP_TaskTMbaseBlend(TaskFuncParams tp);
void MP_TaskTMbase(TaskFuncParams tp);
void MP_TaskTMbase3x3(TaskFuncParams tp);
