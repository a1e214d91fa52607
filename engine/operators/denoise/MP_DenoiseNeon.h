#pragma once
// Neon light: the job block and workers of its source file. One run at a time.

#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_DenoiseNeon {

struct MP_JobBlock {
    MP_PowLUTJob power;  // darkening exponent e; MP_TaskPowLUT reads it at the start of the block
    int width;
    int height;
    float colour[3];  // neon colour: target of the mask and colour of the glow
    float gain;       // g
    float opacity;
    int blend;
    const std::uint16_t* source;
    std::uint16_t* dest;
    std::int16_t* plane;  // 0..32767
};

extern MP_JobBlock g_job;

// Rows [y0, y1) of the neon plane from the source.
void MP_TaskNeonLightMask(TaskFuncParams tp);
// Output rows [y0, y1): the plain rule and the one with selection, layer blend and opacity.
void MP_TaskNeonLight(TaskFuncParams tp);
void MP_TaskNeonLightBlend(TaskFuncParams tp);

} // namespace MP_DenoiseNeon
