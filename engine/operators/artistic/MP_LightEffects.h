#pragma once
// Light effects: rain and snow, time of day and season, lightning, starry sky and moon.
// The drivers share one job block and the band helpers below; each operator keeps its own
// source file.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cstddef>

namespace MP_Light {

extern MP_Operators::MP_JobBlock g_LightJob;

// A slider fraction from a stored stack: 0..1, NaN as 0.
inline float MP_LightFraction(const MP_Params* p, int row, int column = 0) { return MP_clamp01(p->p[row][column]); }

// Layer row: blend mode (truncated, 0 for NaN or negative) and opacity fraction.
int MP_LightBlendMode(const MP_Params* p, int row);
float MP_LightOpacity(const MP_Params* p, int row);
// The final blend is wanted (call after the geometry row was prepared).
bool MP_LightBlendWanted(const MP_Params* p, int layerRow);

// Row bands over the whole image; progress after groups 0, 8, 16, ... when `progress`.
void MP_LightRunRows(MP_TaskFunc fn, int height, bool progress);
// Relative rows -k..k-1 cut in the image's group count (height H): task rows carry relative values.
void MP_LightRunRelativeRows(MP_TaskFunc fn, int imageHeight, int k);
// MP_ReportProgress at offset + f x range of the running step.
void MP_LightReport(float f);

inline std::size_t MP_LightPixels(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }

} // namespace MP_Light

// Row workers.
void MP_TaskRainStreaks(TaskFuncParams tp);
void MP_TaskSnowFlakes(TaskFuncParams tp);
void MP_TaskDaytimeTables(TaskFuncParams tp);
void MP_TaskDaytime(TaskFuncParams tp);
void MP_TaskDaytimeBlend(TaskFuncParams tp);
void MP_TaskFlashAddLight(TaskFuncParams tp);
void MP_TaskFlashBlend(TaskFuncParams tp);
void MP_TaskStarsPowTable(TaskFuncParams tp);
void MP_TaskStars(TaskFuncParams tp);
void MP_TaskStarsBlend(TaskFuncParams tp);
void MP_TaskMoonDisc(TaskFuncParams tp);
void MP_TaskMoonGlow(TaskFuncParams tp);
void MP_TaskMoonAdd(TaskFuncParams tp);
void MP_TaskMoonBlend(TaskFuncParams tp);
void MP_TaskFog(TaskFuncParams tp);
void MP_TaskFogBlend(TaskFuncParams tp);
void MP_TaskLensGlow(TaskFuncParams tp);
// Column bands x0 .. x1 - 1 over all rows.
void MP_TaskReflection(TaskFuncParams tp);
void MP_TaskReflectionBlend(TaskFuncParams tp);
void MP_TaskRainbowTable(TaskFuncParams tp);
void MP_TaskRainbow(TaskFuncParams tp);
void MP_TaskRainbowBlend(TaskFuncParams tp);
void MP_TaskLensFlare(TaskFuncParams tp);
// Rows y0 .. y1 - 1 of the curtain: every task walks every step of the line.
void MP_TaskPolarCurtain(TaskFuncParams tp);

// One streak of the bolt and its branches into the light buffer of g_LightJob; recursive, on
// the driver's thread.
void MP_FlashStreak(int mainStreak, float b, float radius, float energy, float decrement, float accumulator,
                    float increment, float x, float y, float dx, float dy, float d0x, float d0y, const float colour[3],
                    int width, int height, MP_Params* params);
