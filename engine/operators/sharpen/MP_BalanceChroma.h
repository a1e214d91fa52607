#pragma once
// Chroma-balance row workers: each pixel's colour pulled towards the grey of its own luminance
// step by step, then re-spread by a normalised logarithmic curve, limited by the masking curve.
// The chroma-balance driver fills the job block and the two tables before the rows run.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_BalanceChroma {

struct MP_JobBlock {
    int width;
    int height;
    float amount;         // reduction strength, p[0][0] x 0.1
    float log_exponent;   // exponent of the log curve, 1.25 .. 2.75
    float log_scale;      // 1 / ln(2)^log_exponent
    float opacity;        // layer opacity, 0..1
    int blend_type;       // layer blend type
    int iteration_count;  // 1..20
    const std::uint16_t* src;
    std::uint16_t* dst;   // written directly; may be src
};

extern MP_JobBlock g_job;

} // namespace MP_BalanceChroma

// Table worker over the entries [y0, y1): the log curve into MP_WorkTable, the masking curve of
// row 2 into MP_SplineTable.
void MP_TaskBalanceChromaLUT(TaskFuncParams tp);
// Rows [y0, y1): plain, and with the selection, layer blend and opacity.
void MP_TaskBalanceChromaRow(TaskFuncParams tp);
void MP_TaskBalanceChromaBlendRow(TaskFuncParams tp);
