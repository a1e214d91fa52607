#pragma once
// One vocabulary for the colour operators' wide loops at two widths: lanes8 (AVX2, 8 floats)
// and lanes16 (AVX-512, 16 floats). A loop written once against these names is compiled for
// each width by including it twice, inside "#pragma GCC target" regions of the matching target
// and with "using namespace lanes8" or "using namespace lanes16" (see MP_ColourWide.h). Float
// lanes take the compiler's own + - * / (no fused multiply-add: the project builds with
// -ffp-contract=off), so a loop does the same operations in the same order at both widths and
// gives the scalar loop's results bit for bit.

#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cstdint>

#include <immintrin.h>

#define MP_LANES8 __attribute__((target("avx2"), always_inline)) inline
#define MP_LANES16 __attribute__((target(MP_AVX512_TARGET), always_inline)) inline

namespace lanes8 {

using VF = __m256;  // float lanes
using VI = __m256i; // 32-bit integer lanes
using VM = __m256;  // lane masks: all bits set or clear
constexpr int kLanes = 8;

MP_LANES8 VF setf(float x) { return _mm256_set1_ps(x); }
MP_LANES8 VF zerof() { return _mm256_setzero_ps(); }
// kLanes floats at a 32-byte boundary.
MP_LANES8 VF loadf(const float* p) { return _mm256_load_ps(p); }
// kLanes floats anywhere, and back.
MP_LANES8 VF loaduf(const float* p) { return _mm256_loadu_ps(p); }
MP_LANES8 void storeuf(float* p, VF x) { _mm256_storeu_ps(p, x); }
MP_LANES8 VF vsqrt(VF x) { return _mm256_sqrt_ps(x); }
MP_LANES8 VF vmin(VF a, VF b) { return _mm256_min_ps(a, b); }
MP_LANES8 VF vmax(VF a, VF b) { return _mm256_max_ps(a, b); }
MP_LANES8 VF vfloor(VF x) { return _mm256_floor_ps(x); }
MP_LANES8 VF vtrunc(VF x) { return _mm256_round_ps(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
MP_LANES8 VF vabs(VF x) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), x); }
MP_LANES8 VF tof(VI x) { return _mm256_cvtepi32_ps(x); }
// Truncated toward zero; NaN and values out of int range give INT_MIN, as in the scalar loops.
MP_LANES8 VI truncToInt(VF x) { return _mm256_cvttps_epi32(x); }

MP_LANES8 VM lt(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
MP_LANES8 VM le(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_LE_OQ); }
MP_LANES8 VM gt(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
MP_LANES8 VM ge(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_GE_OQ); }
MP_LANES8 VM eq(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_EQ_OQ); }
MP_LANES8 VM ordered(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_ORD_Q); }
MP_LANES8 VM unordered(VF a, VF b) { return _mm256_cmp_ps(a, b, _CMP_UNORD_Q); }
MP_LANES8 VM mor(VM a, VM b) { return _mm256_or_ps(a, b); }
MP_LANES8 VM mand(VM a, VM b) { return _mm256_and_ps(a, b); }
// b where a is clear.
MP_LANES8 VM mandnot(VM a, VM b) { return _mm256_andnot_ps(a, b); }
MP_LANES8 bool any(VM m) { return _mm256_movemask_ps(m) != 0; }
MP_LANES8 bool all(VM m) { return _mm256_movemask_ps(m) == 0xFF; }
// Lanes where m is set take a, the others b.
MP_LANES8 VF select(VM m, VF a, VF b) { return _mm256_blendv_ps(b, a, m); }
MP_LANES8 VI selecti(VM m, VI a, VI b)
{
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(b), _mm256_castsi256_ps(a), m));
}
// x where m is set, +0 elsewhere.
MP_LANES8 VF keep(VM m, VF x) { return _mm256_and_ps(m, x); }

MP_LANES8 VI seti(int x) { return _mm256_set1_epi32(x); }
MP_LANES8 VI add32(VI a, VI b) { return _mm256_add_epi32(a, b); }
MP_LANES8 VI sub32(VI a, VI b) { return _mm256_sub_epi32(a, b); }
MP_LANES8 VI and32(VI a, VI b) { return _mm256_and_si256(a, b); }
MP_LANES8 VI mullo32(VI a, VI b) { return _mm256_mullo_epi32(a, b); }
template <int N>
MP_LANES8 VI srai32(VI a) { return _mm256_srai_epi32(a, N); }
MP_LANES8 VI min32(VI a, VI b) { return _mm256_min_epi32(a, b); }
MP_LANES8 VI max32(VI a, VI b) { return _mm256_max_epi32(a, b); }
template <int N>
MP_LANES8 VI srli32(VI a) { return _mm256_srli_epi32(a, N); }
MP_LANES8 VI minu32(VI a, VI b) { return _mm256_min_epu32(a, b); }
MP_LANES8 VM eq32(VI a, VI b) { return _mm256_castsi256_ps(_mm256_cmpeq_epi32(a, b)); }
MP_LANES8 VM gt32(VI a, VI b) { return _mm256_castsi256_ps(_mm256_cmpgt_epi32(a, b)); }

MP_LANES8 VF gather(const float* table, VI k) { return _mm256_i32gather_ps(table, k, 4); }
MP_LANES8 VI gather(const std::int32_t* table, VI k)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), k, 4);
}
// eight[k] for k in 0..7.
MP_LANES8 VF pick8(const float* eight, VI k) { return _mm256_permutevar8x32_ps(_mm256_loadu_ps(eight), k); }

// kLanes interleaved RGB pixels (3 x kLanes samples) as channel lanes and back; the stored
// values are saturated to 0..65535.
// kLanes 16-bit values of a plane as lanes and back (stored saturated to 0..65535).
MP_LANES8 VI loadPlane(const std::uint16_t* s)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
}
MP_LANES8 void storePlane(std::uint16_t* d, VI v)
{
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(packed));
}
MP_LANES8 void loadRGB(const std::uint16_t* s, VI& r, VI& g, VI& b) { rgblanes::load8(s, r, g, b); }
MP_LANES8 void storeRGB(std::uint16_t* d, VI r, VI g, VI b) { rgblanes::store8(d, r, g, b); }
MP_LANES8 void storeRGBf(float* d, VF r, VF g, VF b) { rgblanes::store8f(d, r, g, b); }

} // namespace lanes8

namespace lanes16 {

using VF = __m512;
using VI = __m512i;
using VM = __mmask16;
constexpr int kLanes = 16;

MP_LANES16 VF setf(float x) { return _mm512_set1_ps(x); }
MP_LANES16 VF zerof() { return _mm512_setzero_ps(); }
// kLanes floats at a 64-byte boundary.
MP_LANES16 VF loadf(const float* p) { return _mm512_load_ps(p); }
// kLanes floats anywhere, and back.
MP_LANES16 VF loaduf(const float* p) { return _mm512_loadu_ps(p); }
MP_LANES16 void storeuf(float* p, VF x) { _mm512_storeu_ps(p, x); }
MP_LANES16 VF vsqrt(VF x) { return _mm512_sqrt_ps(x); }
MP_LANES16 VF vmin(VF a, VF b) { return _mm512_min_ps(a, b); }
MP_LANES16 VF vmax(VF a, VF b) { return _mm512_max_ps(a, b); }
MP_LANES16 VF vfloor(VF x) { return _mm512_roundscale_ps(x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
MP_LANES16 VF vtrunc(VF x) { return _mm512_roundscale_ps(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
MP_LANES16 VF vabs(VF x)
{
    return _mm512_castsi512_ps(_mm512_andnot_si512(_mm512_castps_si512(_mm512_set1_ps(-0.0f)), _mm512_castps_si512(x)));
}
MP_LANES16 VF tof(VI x) { return _mm512_cvtepi32_ps(x); }
MP_LANES16 VI truncToInt(VF x) { return _mm512_cvttps_epi32(x); }

MP_LANES16 VM lt(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_LT_OQ); }
MP_LANES16 VM le(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_LE_OQ); }
MP_LANES16 VM gt(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_GT_OQ); }
MP_LANES16 VM ge(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_GE_OQ); }
MP_LANES16 VM eq(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_EQ_OQ); }
MP_LANES16 VM ordered(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_ORD_Q); }
MP_LANES16 VM unordered(VF a, VF b) { return _mm512_cmp_ps_mask(a, b, _CMP_UNORD_Q); }
MP_LANES16 VM mor(VM a, VM b) { return static_cast<VM>(a | b); }
MP_LANES16 VM mand(VM a, VM b) { return static_cast<VM>(a & b); }
MP_LANES16 VM mandnot(VM a, VM b) { return static_cast<VM>(~a & b); }
MP_LANES16 bool any(VM m) { return m != 0; }
MP_LANES16 bool all(VM m) { return m == 0xFFFF; }
MP_LANES16 VF select(VM m, VF a, VF b) { return _mm512_mask_blend_ps(m, b, a); }
MP_LANES16 VI selecti(VM m, VI a, VI b) { return _mm512_mask_blend_epi32(m, b, a); }
MP_LANES16 VF keep(VM m, VF x) { return _mm512_maskz_mov_ps(m, x); }

MP_LANES16 VI seti(int x) { return _mm512_set1_epi32(x); }
MP_LANES16 VI add32(VI a, VI b) { return _mm512_add_epi32(a, b); }
MP_LANES16 VI sub32(VI a, VI b) { return _mm512_sub_epi32(a, b); }
MP_LANES16 VI and32(VI a, VI b) { return _mm512_and_si512(a, b); }
MP_LANES16 VI mullo32(VI a, VI b) { return _mm512_mullo_epi32(a, b); }
template <int N>
MP_LANES16 VI srai32(VI a) { return _mm512_srai_epi32(a, N); }
MP_LANES16 VI min32(VI a, VI b) { return _mm512_min_epi32(a, b); }
MP_LANES16 VI max32(VI a, VI b) { return _mm512_max_epi32(a, b); }
template <int N>
MP_LANES16 VI srli32(VI a) { return _mm512_srli_epi32(a, N); }
MP_LANES16 VI minu32(VI a, VI b) { return _mm512_min_epu32(a, b); }
MP_LANES16 VM eq32(VI a, VI b) { return _mm512_cmpeq_epi32_mask(a, b); }
MP_LANES16 VM gt32(VI a, VI b) { return _mm512_cmpgt_epi32_mask(a, b); }

MP_LANES16 VF gather(const float* table, VI k) { return _mm512_i32gather_ps(k, table, 4); }
MP_LANES16 VI gather(const std::int32_t* table, VI k) { return _mm512_i32gather_epi32(k, table, 4); }
MP_LANES16 VF pick8(const float* eight, VI k)
{
    return _mm512_permutexvar_ps(k, _mm512_castps256_ps512(_mm256_loadu_ps(eight)));
}

// Word positions of the interleaved samples: the loads pick channel c of pixel p at 3p + c
// from the 48 samples; the stores put channel c of pixel p, held at 16c + p, back there.
struct alignas(64) WordIndex {
    std::uint16_t at[32];
};
constexpr WordIndex channelWords(int c)
{
    WordIndex w{};
    for (int p = 0; p < 16; ++p)
        w.at[p] = static_cast<std::uint16_t>(3 * p + c);
    return w;
}
constexpr WordIndex interleavedWords(int first)
{
    WordIndex w{};
    for (int i = 0; i < 32; ++i) {
        const int k = first + i;
        w.at[i] = static_cast<std::uint16_t>(k < 48 ? 16 * (k % 3) + k / 3 : 0);
    }
    return w;
}
inline constexpr WordIndex kLoadR = channelWords(0), kLoadG = channelWords(1), kLoadB = channelWords(2);
inline constexpr WordIndex kStoreLow = interleavedWords(0), kStoreHigh = interleavedWords(32);

MP_LANES16 __m512i words(const WordIndex& w) { return _mm512_load_si512(w.at); }

MP_LANES16 VI loadPlane(const std::uint16_t* s)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
}
MP_LANES16 void storePlane(std::uint16_t* d, VI v)
{
    const __m512i clamped = _mm512_min_epi32(_mm512_max_epi32(v, _mm512_setzero_si512()), _mm512_set1_epi32(65535));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm512_cvtepi32_epi16(clamped));
}
MP_LANES16 void loadRGB(const std::uint16_t* s, VI& r, VI& g, VI& b)
{
    const __m512i lo = _mm512_loadu_si512(s);
    const __m512i hi = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32)));
    r = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(_mm512_permutex2var_epi16(lo, words(kLoadR), hi)));
    g = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(_mm512_permutex2var_epi16(lo, words(kLoadG), hi)));
    b = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(_mm512_permutex2var_epi16(lo, words(kLoadB), hi)));
}

MP_LANES16 void storeRGB(std::uint16_t* d, VI r, VI g, VI b)
{
    const __m512i zero = _mm512_setzero_si512(), top = _mm512_set1_epi32(65535);
    const __m256i rw = _mm512_cvtepi32_epi16(_mm512_min_epi32(_mm512_max_epi32(r, zero), top));
    const __m256i gw = _mm512_cvtepi32_epi16(_mm512_min_epi32(_mm512_max_epi32(g, zero), top));
    const __m256i bw = _mm512_cvtepi32_epi16(_mm512_min_epi32(_mm512_max_epi32(b, zero), top));
    const __m512i rg = _mm512_inserti64x4(_mm512_castsi256_si512(rw), gw, 1);
    const __m512i bb = _mm512_castsi256_si512(bw);
    _mm512_storeu_si512(d, _mm512_permutex2var_epi16(rg, words(kStoreLow), bb));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32),
                        _mm512_castsi512_si256(_mm512_permutex2var_epi16(rg, words(kStoreHigh), bb)));
}

// The float store, block m of 16 positions: red and green from the pair, blue laid over its
// lanes.
struct alignas(64) LaneIndex {
    std::int32_t pair[16];
    std::int32_t blue[16];
    unsigned short blueLanes;
};
constexpr LaneIndex floatBlock(int m)
{
    LaneIndex x{};
    for (int i = 0; i < 16; ++i) {
        const int k = 16 * m + i, c = k % 3, p = k / 3;
        x.pair[i] = c == 1 ? 16 + p : p;
        x.blue[i] = p;
        if (c == 2)
            x.blueLanes = static_cast<unsigned short>(x.blueLanes | (1u << i));
    }
    return x;
}
inline constexpr LaneIndex kFloatBlocks[3] = {floatBlock(0), floatBlock(1), floatBlock(2)};

MP_LANES16 void storeRGBf(float* d, VF r, VF g, VF b)
{
    for (int m = 0; m < 3; ++m) {
        const LaneIndex& x = kFloatBlocks[m];
        const VF rg = _mm512_permutex2var_ps(r, _mm512_load_si512(x.pair), g);
        _mm512_storeu_ps(d + 16 * m, _mm512_mask_permutexvar_ps(rg, x.blueLanes, _mm512_load_si512(x.blue), b));
    }
}

} // namespace lanes16
