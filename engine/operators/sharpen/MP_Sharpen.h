#pragma once
// Sharpen and its reduced chain form, the luminance-selective erosion and dilation, the
// contrast-weighted average, artefact reduction and error-diffusion dithering: row workers and
// the helpers their drivers share. The drivers are declared in engine/core/MP_DriversSharpen.h.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cstdint>

namespace MP_SharpenOps {

// Side of the square weight grids of the erosion and the contrast-weighted average.
constexpr int kGridSide = 41;
constexpr int kGridReach = 20;

// Column x + dx of a 3 x 3 .. 21 x 21 window: wrapped around in panorama mode, else clamped.
inline int MP_WindowColumn(int x, int width, bool wrap)
{
    if (wrap)
        return ((x % width) + width) % width;
    return x < 0 ? 0 : (x >= width ? width - 1 : x);
}
// The current progress step at offset + range x fraction.
void MP_ReportStepFraction(float fraction);
// Quantisation level counts of the artefact reduction's "Dither" and of DitherFS's "Intensität"
// (fractions held to 0..1 first).
float MP_RemoveArtifactsLevels(float dither);
float MP_DitherFSLevels(float intensity);

} // namespace MP_SharpenOps

void MP_TaskSharpenRow(TaskFuncParams tp);
void MP_TaskSharpenBlendRow(TaskFuncParams tp);
void MP_TaskSubSharpenRow(TaskFuncParams tp);
void MP_TaskSubSharpenBlendRow(TaskFuncParams tp);

void MP_TaskErodeRow(TaskFuncParams tp);
void MP_TaskDilateRow(TaskFuncParams tp);
void MP_TaskErodeDilateBlendRow(TaskFuncParams tp);
void MP_TaskDopplerRow(TaskFuncParams tp);
void MP_TaskDopplerBlendRow(TaskFuncParams tp);
void MP_TaskRemoveArtifactsRow(TaskFuncParams tp);
