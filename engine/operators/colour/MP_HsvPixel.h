#pragma once
// Hue, saturation and value (value = the largest channel) of a pixel and the way back, as the
// HSL, palette and spectrum operators compute them per pixel. Their lane forms are
// colourdrv::w8::hsvOf and w16::hsvOf (MP_HsvLanes.inc, through MP_ColourWide.h).

#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Math.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>

namespace colourdrv {

// H in degrees 0..360, S and V 0..1; the spread is raised to 0.001 when not positive, so a grey
// pixel has S = 0.001 / V and hue 0. Black gives (0, 0, 0).
inline void hsvOf(float R, float G, float B, float& H, float& S, float& V)
{
    V = MP_fmax(MP_fmax(R, G), B);
    float d = V - MP_fmin(MP_fmin(R, G), B);
    if (!(d > 0.0f))
        d = 0.001f;
    if (!(V > 0.0f)) {
        H = S = V = 0.0f;
        return;
    }
    S = d / V;
    H = hueDegrees(R, G, B, V, d);
}

// The colour of sector position c (hue in sixths of a turn) with saturation S and value V into
// out; false for a sector outside 0..5 (also NaN), which leaves the caller's own colour.
inline bool hsvSectorColour(float c, float S, float V, float* out)
{
    const float k = floorf(c);
    if (!(k >= 0.0f && k <= 5.0f))
        return false;
    const float f = c - k;
    const float p = (1.0f - S) * V;
    const float q = (1.0f - f * S) * V;
    const float t = (1.0f - (1.0f - f) * S) * V;
    switch (static_cast<int>(k)) {
    case 0: out[0] = V; out[1] = t; out[2] = p; break;
    case 1: out[0] = q; out[1] = V; out[2] = p; break;
    case 2: out[0] = p; out[1] = V; out[2] = t; break;
    case 3: out[0] = p; out[1] = q; out[2] = V; break;
    case 4: out[0] = t; out[1] = p; out[2] = V; break;
    default: out[0] = V; out[1] = p; out[2] = q; break;
    }
    return true;
}

} // namespace colourdrv
