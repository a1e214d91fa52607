#pragma once
// Fractal grain. For now the driver copies the source into the destination and records each
// call, so the operators that chain it can be checked; the grain itself comes later in place.

#include "engine/core/MP_Params.h"

#include <vector>

struct MP_FractalGrainCall {
    float rows[6][12];  // p[0..5][0..11] of the record handed in
    float progressOffset;
    float progressRange;
    bool inPlace;
};

// Calls since the last clear, in order; and a result code the next calls return (0 normally).
std::vector<MP_FractalGrainCall>& MP_FractalGrainCalls();
void MP_FractalGrainSetResult(int code);
