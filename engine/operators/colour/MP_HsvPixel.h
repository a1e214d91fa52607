#pragma once
// Hue, saturation and value (value = the largest channel) of a pixel and the way back, as the
// HSL, palette and spectrum operators compute them per pixel.

#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Math.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_RgbLanes.h"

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

// The same eight lanes at a time, with the scalar forms' operations in their order.

// hsvOf of eight colours made from samples (or their squares): finite, not negative, no -0, so
// the plain maximum and minimum give MP_fmax's and MP_fmin's results. The hue takes one
// division: its three numerators are never -0 (x - x is +0), so adding the sector's 0 to the red
// quotient leaves it as it was.
MP_AVX2 inline void hsvOfWide(__m256 R, __m256 G, __m256 B, __m256& H, __m256& S, __m256& V)
{
    using namespace rgblanes;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 mx = _mm256_max_ps(_mm256_max_ps(R, G), B);
    __m256 d = _mm256_sub_ps(mx, _mm256_min_ps(_mm256_min_ps(R, G), B));
    d = select8(_mm256_cmp_ps(d, zero, _CMP_GT_OQ), d, _mm256_set1_ps(0.001f));
    const __m256 isR = _mm256_cmp_ps(R, mx, _CMP_EQ_OQ);
    const __m256 isG = _mm256_cmp_ps(G, mx, _CMP_EQ_OQ);
    const __m256 num = select8(isR, _mm256_sub_ps(G, B), select8(isG, _mm256_sub_ps(B, R), _mm256_sub_ps(R, G)));
    const __m256 add = select8(isR, zero, select8(isG, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f)));
    __m256 h = _mm256_mul_ps(_mm256_add_ps(_mm256_div_ps(num, d), add), _mm256_set1_ps(60.0f));
    h = select8(_mm256_cmp_ps(h, zero, _CMP_LT_OQ), _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
    const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_GT_OQ);
    H = _mm256_and_ps(lit, h);
    S = _mm256_and_ps(lit, _mm256_div_ps(d, mx));
    V = _mm256_and_ps(lit, mx);
}

// hsvSectorColour of eight lanes; the mask is set where the sector lies in 0..5 (out holds
// the sector colour there, anything elsewhere).
MP_AVX2 inline __m256 hsvSectorColourWide(__m256 c, __m256 S, __m256 V, __m256* out)
{
    using namespace rgblanes;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 k = _mm256_floor_ps(c);
    const __m256 valid = _mm256_and_ps(_mm256_cmp_ps(k, _mm256_setzero_ps(), _CMP_GE_OQ),
                                       _mm256_cmp_ps(k, _mm256_set1_ps(5.0f), _CMP_LE_OQ));
    const __m256 f = _mm256_sub_ps(c, k);
    const __m256 p = _mm256_mul_ps(_mm256_sub_ps(one, S), V);
    const __m256 q = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(f, S)), V);
    const __m256 t = _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, f), S)), V);
    // k from 1, 2, 3, 4, 5 on: each channel's choice changes at some of these steps.
    const __m256 ge1 = _mm256_cmp_ps(k, one, _CMP_GE_OQ);
    const __m256 ge2 = _mm256_cmp_ps(k, _mm256_set1_ps(2.0f), _CMP_GE_OQ);
    const __m256 ge3 = _mm256_cmp_ps(k, _mm256_set1_ps(3.0f), _CMP_GE_OQ);
    const __m256 ge4 = _mm256_cmp_ps(k, _mm256_set1_ps(4.0f), _CMP_GE_OQ);
    const __m256 ge5 = _mm256_cmp_ps(k, _mm256_set1_ps(5.0f), _CMP_GE_OQ);
    // Sectors 0..5: red V q p p t V, green t V V q p p, blue p p t V V q.
    out[0] = select8(ge5, V, select8(ge4, t, select8(ge2, p, select8(ge1, q, V))));
    out[1] = select8(ge4, p, select8(ge3, q, select8(ge1, V, t)));
    out[2] = select8(ge5, q, select8(ge3, V, select8(ge2, t, p)));
    return valid;
}

} // namespace colourdrv
