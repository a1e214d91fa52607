#pragma once
// Eight interleaved RGB pixels to three channel vectors and back, for the wide (AVX2) loops of
// the colour operators. Only call these from functions built with the same target attribute,
// and only when MP_CpuUseAVX2() allows it.

#include "engine/core/MP_Cpu.h"

#include <cstdint>

#include <immintrin.h>

namespace rgblanes {

// Blend masks: in the three 8-sample blocks of 8 pixels, channel c of pixel 3m + q lies at
// position 3m + q + c of a block; these masks pick positions {1,4,7}, {2,5} and {0,3,6}.
constexpr int kAt147 = 0x92;
constexpr int kAt25 = 0x24;
constexpr int kAt036 = 0x49;

// The three blocks gathered by position reorder each channel with one permutation.
MP_AVX2 inline __m256i permR() { return _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5); }
MP_AVX2 inline __m256i permG() { return _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6); }
MP_AVX2 inline __m256i permB() { return _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7); }
// Their inverses, for the way back.
MP_AVX2 inline __m256i unpermR() { return _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5); }
MP_AVX2 inline __m256i unpermG() { return _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2); }
MP_AVX2 inline __m256i unpermB() { return _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7); }

// 24 samples at s (8 pixels) as 32-bit channel values.
MP_AVX2 inline void load8(const std::uint16_t* s, __m256i& r, __m256i& g, __m256i& b)
{
    const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)));
    const __m256i c = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16)));
    r = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, m, kAt147), c, kAt25), permR());
    g = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, m, kAt25), c, kAt036), permG());
    b = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(_mm256_blend_epi32(a, m, kAt036), c, kAt147), permB());
}

// Three blocks of eight interleaved float samples (8 pixels) as channel vectors.
MP_AVX2 inline void split8f(__m256 v0, __m256 v1, __m256 v2, __m256& r, __m256& g, __m256& b)
{
    r = _mm256_permutevar8x32_ps(_mm256_blend_ps(_mm256_blend_ps(v0, v1, kAt147), v2, kAt25), permR());
    g = _mm256_permutevar8x32_ps(_mm256_blend_ps(_mm256_blend_ps(v0, v1, kAt25), v2, kAt036), permG());
    b = _mm256_permutevar8x32_ps(_mm256_blend_ps(_mm256_blend_ps(v0, v1, kAt036), v2, kAt147), permB());
}

// The same as floats (exact: every 16-bit value is a float).
MP_AVX2 inline void load8f(const std::uint16_t* s, __m256& r, __m256& g, __m256& b)
{
    __m256i ri, gi, bi;
    load8(s, ri, gi, bi);
    r = _mm256_cvtepi32_ps(ri);
    g = _mm256_cvtepi32_ps(gi);
    b = _mm256_cvtepi32_ps(bi);
}

// Channel values 0..65535 stored as 24 interleaved 16-bit samples at d.
MP_AVX2 inline void store8(std::uint16_t* d, __m256i r, __m256i g, __m256i b)
{
    const __m256i rp = _mm256_permutevar8x32_epi32(r, unpermR());
    const __m256i gp = _mm256_permutevar8x32_epi32(g, unpermG());
    const __m256i bp = _mm256_permutevar8x32_epi32(b, unpermB());
    const __m256i a = _mm256_blend_epi32(_mm256_blend_epi32(rp, gp, kAt147), bp, kAt25);
    const __m256i m = _mm256_blend_epi32(_mm256_blend_epi32(bp, rp, kAt147), gp, kAt25);
    const __m256i c = _mm256_blend_epi32(_mm256_blend_epi32(gp, rp, kAt25), bp, kAt147);
    const __m256i am = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, m), 0xD8);
    const __m256i cc = _mm256_permute4x64_epi64(_mm256_packus_epi32(c, c), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), am);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm256_castsi256_si128(cc));
}

// Channel floats stored as 24 interleaved floats at d.
MP_AVX2 inline void store8f(float* d, __m256 r, __m256 g, __m256 b)
{
    const __m256 rp = _mm256_permutevar8x32_ps(r, unpermR());
    const __m256 gp = _mm256_permutevar8x32_ps(g, unpermG());
    const __m256 bp = _mm256_permutevar8x32_ps(b, unpermB());
    _mm256_storeu_ps(d, _mm256_blend_ps(_mm256_blend_ps(rp, gp, kAt147), bp, kAt25));
    _mm256_storeu_ps(d + 8, _mm256_blend_ps(_mm256_blend_ps(bp, rp, kAt147), gp, kAt25));
    _mm256_storeu_ps(d + 16, _mm256_blend_ps(_mm256_blend_ps(gp, rp, kAt25), bp, kAt147));
}

// trunc(v) keeping its low 16 bits: NaN and values out of int range give 0, as cvttss2si's
// 0x80000000 does in the scalar loops.
MP_AVX2 inline __m256i lowIndex8(__m256 v)
{
    return _mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_set1_epi32(0xFFFF));
}

// min(max(v, 0), hi) truncated; NaN gives 0 (maxps returns its second operand for NaN).
MP_AVX2 inline __m256i clampTrunc8(__m256 v, __m256 hi)
{
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), hi));
}

// MP_StoreU16 of eight values: clamp to 0..1 (NaN to 0), times 65535, truncated.
MP_AVX2 inline __m256i storeU16x8(__m256 v)
{
    const __m256 x = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    return _mm256_cvttps_epi32(_mm256_mul_ps(x, _mm256_set1_ps(65535.0f)));
}

// The scalar helpers of MP_Math.h eight lanes at a time, with their exact NaN and signed-zero
// behaviour (MP_fmin and MP_fmax: fminLanes and fmaxLanes of MP_PixelLanes.inc).
// MP_clamp01: 0..1, NaN and -0 to +0.
MP_AVX2 inline __m256 clamp01x8(__m256 v)
{
    return _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
}
// MP_TruncToInt(v, 0, 65535): a table index, NaN to 0.
MP_AVX2 inline __m256i index16x8(__m256 v) { return clampTrunc8(v, _mm256_set1_ps(65535.0f)); }
// MP_ClampU16 of eight values on the 0..65535 scale.
MP_AVX2 inline __m256i clampU16x8(__m256 v) { return clampTrunc8(v, _mm256_set1_ps(65535.0f)); }
// table[k] for eight indices.
MP_AVX2 inline __m256 gather8(const float* table, __m256i k) { return _mm256_i32gather_ps(table, k, 4); }
MP_AVX2 inline __m256i gather8(const std::int32_t* table, __m256i k)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), k, 4);
}
// Lanes where the mask is set take a, the others b.
MP_AVX2 inline __m256 select8(__m256 mask, __m256 a, __m256 b) { return _mm256_blendv_ps(b, a, mask); }
// MP_fabs: the sign bit cleared.
MP_AVX2 inline __m256 abs8(__m256 v) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v); }

} // namespace rgblanes
