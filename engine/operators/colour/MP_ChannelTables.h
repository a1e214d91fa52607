#pragma once
// The three per-channel power tables that the channel gamma and the colour balance share:
// red in MP_SharedFloatTable, green in MP_SharedCurveTable, blue in MP_SharedFloatTable2.

#include "engine/core/MP_TaskPool.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstdint>

// Table stage: T_c[i] = (i/65535)^e_c with the exponents in k[0..2] of the job block.
void MP_TaskChannelPowTables(TaskFuncParams tp);
// Each channel looked up in its own table at its own 16-bit value (results 0..1).
void MP_ChannelTablePixel(const MP_ColourJob& job, const std::uint16_t* s, float* out);
// Both row workers (fast or full path) of an operator whose three channel tables are filled.
MP_TaskFunc MP_ChannelTableTask(bool full);
// (1 - slider) x 1.99 + 0.005: 1.995 at 0, 1 at 0.5, 0.005 at 1.
float MP_ChannelGammaExponent(float slider);
