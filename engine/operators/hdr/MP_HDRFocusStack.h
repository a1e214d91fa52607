#pragma once
// Focus-stack weight maps: a sharpness measure averaged over the kernel footprint, times a gain,
// minus a threshold, encoded as an HDRWeightMap. Shared entry points of the eight measure keys.

#include "engine/core/MP_Params.h"

namespace MP_HDR {

// The sharpness measures of the plain and pyramid variants.
enum MP_FocusKind { MP_FOCUS_CUBIC = 0, MP_FOCUS_RMS = 1, MP_FOCUS_ABS = 2, MP_FOCUS_LUMDEV = 3 };
// Threshold rules besides the four measures.
constexpr int MP_FOCUS_LIN = 4;
constexpr int MP_FOCUS_LUM = 5;

struct MP_FocusConstants {
    int r;        // footprint radius, at least 1
    float gain;   // (2 p[2][0])^3
    float threshold;
    int d;        // window length of the window sums
};
// The constants of a focus operator for a width x height picture (rule: a kind or LIN / LUM).
MP_FocusConstants MP_FocusStackConstants(int rule, int width, int height, const MP_Params* p);
// Level size of scale 1, 0.5 or 0.25: truncated, at least one pixel.
int MP_FocusLevelSize(int size, float scale);

} // namespace MP_HDR

int MP_calcFocusStack(int kind, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params);
int MP_calcFocusStackPyramid(int kind, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params);
