#include "engine/operators/colour/MP_LUT3D.h"

#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <immintrin.h>

namespace {

// The job block of the LUT functions (separate from the operator family's).
struct LUTJob {
    int width;
    int N;
    const float* lut;
    int blendMode;
    std::uint16_t* image;
    const std::uint16_t* source;  // rows copied into image just before they are applied
    const float* src;
    float* dst;
    float strength;
    float a[13];
};
LUTJob g_lutJob;

// Lower index, upper index (both clamped to the table) and fraction of one channel.
struct Axis {
    int i0, i1;
    float t;
};

inline Axis axisOf(std::uint16_t v, float f, int last)
{
    // x lies in 0..last for every 16-bit value: truncation and the upper clamp are all that
    // remains of the clamp to the table.
    const float x = f * (static_cast<float>(v) * MP_COLOUR_SCALE);
    int t0 = static_cast<int>(x);
    t0 = t0 > last ? last : t0;
    Axis a;
    a.i0 = t0;
    a.i1 = t0 + 1 > last ? last : t0 + 1;
    a.t = x - static_cast<float>(t0);
    return a;
}

// The table with every entry padded to four floats, so that the three channels of a corner
// are one vector load and interpolate together, with the same products and sums per channel
// as one at a time. Each red row carries one more entry, a copy of its last, so that the two
// red neighbours of a cell are always next to each other (at the top end both are the last
// entry, as the clamp gives). Kept between calls and rebuilt when the caller's table changes.
std::vector<float> g_paddedLUT;

// The caller's table g_paddedLUT was last built from; a call with the same table keeps it.
std::vector<float> g_paddedFrom;

// Cubes above this size are interpolated from the caller's table directly.
constexpr int kPaddedMaxN = 129;

void padTable(int N, const float* lut)
{
    const std::size_t rows = static_cast<std::size_t>(N) * N, row = static_cast<std::size_t>(N) + 1;
    const std::size_t floats = 3 * rows * static_cast<std::size_t>(N);
    if (g_paddedFrom.size() == floats && std::memcmp(g_paddedFrom.data(), lut, floats * sizeof(float)) == 0)
        return;
    g_paddedFrom.assign(lut, lut + floats);
    // Four floats per entry, 16-byte aligned: vector's allocator gives at least that.
    g_paddedLUT.resize(4 * rows * row);
    float* P = g_paddedLUT.data();
    for (std::size_t r = 0; r < rows; ++r) {
        const float* s = lut + 3 * N * r;
        float* d = P + 4 * row * r;
        for (std::size_t i = 0; i < row; ++i) {
            const std::size_t k = i < static_cast<std::size_t>(N) ? i : i - 1;
            d[4 * i] = s[3 * k];
            d[4 * i + 1] = s[3 * k + 1];
            d[4 * i + 2] = s[3 * k + 2];
            d[4 * i + 3] = 0.0f;
        }
    }
}

inline __m128 lerp4(__m128 a, __m128 b, __m128 t, __m128 u)
{
    return _mm_add_ps(_mm_mul_ps(a, u), _mm_mul_ps(b, t));
}

inline float lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }

// The colours of pixel x of a span (only kept when blending).
template <bool Blend>
inline float* resAt(float* res, int x)
{
    if constexpr (Blend)
        return res + 3 * static_cast<std::size_t>(x);
    return res;
}

// Blend: the colour is kept as floats in res for the layer epilogue, which lays it over the
// pixel; otherwise it is stored. MP_StoreU16 clamps to 0..1 and stores NaN (from a damaged
// table) as 0.
template <bool Blend>
inline void storeResult(std::uint16_t* px, float* res, float r, float g, float b)
{
    if constexpr (Blend) {
        res[0] = r;
        res[1] = g;
        res[2] = b;
    } else {
        px[0] = MP_StoreU16(r);
        px[1] = MP_StoreU16(g);
        px[2] = MP_StoreU16(b);
    }
}

// MP_StoreU16 in the lanes: max takes 0 for NaN, min keeps what is below 1.
inline __m128i storeLanes(__m128 res)
{
    const __m128 c = _mm_min_ps(_mm_max_ps(res, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    return _mm_cvttps_epi32(_mm_mul_ps(c, _mm_set1_ps(65535.0f)));
}

// The first entries of the four green/blue corner rows around a pixel; row and plane are the
// table's strides in entries.
struct Corners
{
    std::size_t g0b0, g1b0, g0b1, g1b1;
};
inline Corners cornersOf(const Axis& ag, const Axis& ab, std::size_t row, std::size_t plane)
{
    const std::size_t b0 = static_cast<std::size_t>(ab.i0) * plane, b1 = static_cast<std::size_t>(ab.i1) * plane;
    const std::size_t g0 = static_cast<std::size_t>(ag.i0) * row, g1 = static_cast<std::size_t>(ag.i1) * row;
    return {b0 + g0, b0 + g1, b1 + g0, b1 + g1};
}

// One pixel from the padded table; row and plane are its strides in entries.
template <bool Blend>
inline void paddedPixel(std::uint16_t* px, float* res, const float* P, float f, int last, std::size_t row,
                        std::size_t plane)
{
    const __m128 one = _mm_set1_ps(1.0f);
    const Axis ar = axisOf(px[0], f, last);
    const Axis ag = axisOf(px[1], f, last);
    const Axis ab = axisOf(px[2], f, last);
    const auto [g0b0, g1b0, g0b1, g1b1] = cornersOf(ag, ab, row, plane);
    const __m128 tr = _mm_set1_ps(ar.t), ur = _mm_sub_ps(one, tr);
    const __m128 tg = _mm_set1_ps(ag.t), ug = _mm_sub_ps(one, tg);
    const __m128 tb = _mm_set1_ps(ab.t), ub = _mm_sub_ps(one, tb);
    auto at = [&](std::size_t i) { return _mm_load_ps(P + 4 * i); };
    const __m128 c00 = lerp4(at(g0b0 + ar.i0), at(g0b0 + ar.i1), tr, ur);
    const __m128 c10 = lerp4(at(g1b0 + ar.i0), at(g1b0 + ar.i1), tr, ur);
    const __m128 c01 = lerp4(at(g0b1 + ar.i0), at(g0b1 + ar.i1), tr, ur);
    const __m128 c11 = lerp4(at(g1b1 + ar.i0), at(g1b1 + ar.i1), tr, ur);
    const __m128 c = lerp4(lerp4(c00, c10, tg, ug), lerp4(c01, c11, tg, ug), tb, ub);
    if constexpr (!Blend) {
        const __m128i q = storeLanes(c);
        px[0] = static_cast<std::uint16_t>(_mm_cvtsi128_si32(q));
        px[1] = static_cast<std::uint16_t>(_mm_extract_epi16(q, 2));
        px[2] = static_cast<std::uint16_t>(_mm_extract_epi16(q, 4));
    } else {
        alignas(16) float out[4];
        _mm_store_ps(out, c);
        storeResult<true>(px, res, out[0], out[1], out[2]);
    }
}

// n pixels from px on (res: their colours when Blend).
template <bool Blend>
void lutSpan(const LUTJob& j, std::uint16_t* px, float* res, int n)
{
    const int N = j.N;
    const int last = N - 1;
    const float f = static_cast<float>(last);
    const std::size_t N2 = static_cast<std::size_t>(N) * N;
    const std::size_t row = static_cast<std::size_t>(N) + 1, plane = row * N;
    const float* P = g_paddedLUT.data();
    const float* L = j.lut;
    if (N <= kPaddedMaxN) {
        for (int x = 0; x < n; ++x, px += 3)
            paddedPixel<Blend>(px, resAt<Blend>(res, x), P, f, last, row, plane);
        return;
    }
    for (int x = 0; x < n; ++x, px += 3) {
        const Axis ar = axisOf(px[0], f, last);
        const Axis ag = axisOf(px[1], f, last);
        const Axis ab = axisOf(px[2], f, last);
        const auto [g0b0, g1b0, g0b1, g1b1] = cornersOf(ag, ab, static_cast<std::size_t>(N), N2);
        float out[3];
        for (int c = 0; c < 3; ++c) {
            const float c00 = lerp(L[(g0b0 + ar.i0) * 3 + c], L[(g0b0 + ar.i1) * 3 + c], ar.t);
            const float c10 = lerp(L[(g1b0 + ar.i0) * 3 + c], L[(g1b0 + ar.i1) * 3 + c], ar.t);
            const float c01 = lerp(L[(g0b1 + ar.i0) * 3 + c], L[(g0b1 + ar.i1) * 3 + c], ar.t);
            const float c11 = lerp(L[(g1b1 + ar.i0) * 3 + c], L[(g1b1 + ar.i1) * 3 + c], ar.t);
            out[c] = lerp(lerp(c00, c10, ag.t), lerp(c01, c11, ag.t), ab.t);
        }
        storeResult<Blend>(px, resAt<Blend>(res, x), out[0], out[1], out[2]);
    }
}

// Byte mask for _mm_shuffle_epi8 that moves the 16-bit samples e[0..7] of one vector to lanes
// 0..7 (-1: zero), to gather one channel of eight interleaved pixels.
__m128i channelMask(const int (&e)[8])
{
    alignas(16) std::int8_t m[16];
    for (int i = 0; i < 8; ++i) {
        m[2 * i] = static_cast<std::int8_t>(e[i] < 0 ? -1 : 2 * e[i]);
        m[2 * i + 1] = static_cast<std::int8_t>(e[i] < 0 ? -1 : 2 * e[i] + 1);
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

// Lanes of pixels 2i and 2i + 1, four each.
alignas(32) constexpr int kPairLanes[4][8] = {
    {0, 0, 0, 0, 1, 1, 1, 1}, {2, 2, 2, 2, 3, 3, 3, 3}, {4, 4, 4, 4, 5, 5, 5, 5}, {6, 6, 6, 6, 7, 7, 7, 7}};

// One padded entry of each of two pixels.
__attribute__((target("avx2"), always_inline)) inline __m256 pairOf(const float* a, const float* b)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_load_ps(a)), _mm_load_ps(b), 1);
}

// lerp4 on two pixels.
__attribute__((target("avx2"), always_inline)) inline __m256 lerp8(__m256 a, __m256 b, __m256 t, __m256 u)
{
    return _mm256_add_ps(_mm256_mul_ps(a, u), _mm256_mul_ps(b, t));
}

// Positions and fractions of eight pixels, found in the lanes: entry offsets (in floats) of the
// lower corner and the steps to the green and blue neighbours, and the fractions of the axes.
struct LutGroup {
    alignas(32) int base[8];
    alignas(32) int dg[8];
    alignas(32) int db[8];
    __m256 t[3];
};

// What every group needs: the channel masks of _mm_shuffle_epi8 and the table's shape.
struct LutGroupConsts {
    __m128i mask[3][3];  // channel, source vector (samples 0..7, 8..15, 16..23)
    float f;
    int last, row, plane;
};

LutGroupConsts groupConsts(int N)
{
    LutGroupConsts k;
    const int e[3][3][8] = {{{0, 3, 6, -1, -1, -1, -1, -1}, {-1, -1, -1, 1, 4, 7, -1, -1}, {-1, -1, -1, -1, -1, -1, 2, 5}},
                            {{1, 4, 7, -1, -1, -1, -1, -1}, {-1, -1, -1, 2, 5, -1, -1, -1}, {-1, -1, -1, -1, -1, 0, 3, 6}},
                            {{2, 5, -1, -1, -1, -1, -1, -1}, {-1, -1, 0, 3, 6, -1, -1, -1}, {-1, -1, -1, -1, -1, 1, 4, 7}}};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v)
            k.mask[c][v] = channelMask(e[c][v]);
    k.last = N - 1;
    k.f = static_cast<float>(k.last);
    k.row = N + 1;
    k.plane = k.row * N;
    return k;
}

// axisOf for eight pixels at once.
__attribute__((target("avx2"), always_inline)) inline void prepareGroup(const std::uint16_t* px,
                                                                        const LutGroupConsts& k, LutGroup& g)
{
    const __m128i s[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(px)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 8)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 16))};
    const __m256 f8 = _mm256_set1_ps(k.f), scale8 = _mm256_set1_ps(MP_COLOUR_SCALE);
    const __m256i last8 = _mm256_set1_epi32(k.last), oneI8 = _mm256_set1_epi32(1);
    const __m256i row8 = _mm256_set1_epi32(k.row), plane8 = _mm256_set1_epi32(k.plane);
    __m256i i0[3], i1[3];
    for (int c = 0; c < 3; ++c) {
        const __m128i v16 = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(s[0], k.mask[c][0]), _mm_shuffle_epi8(s[1], k.mask[c][1])),
                                         _mm_shuffle_epi8(s[2], k.mask[c][2]));
        const __m256 v = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v16));
        const __m256 xv = _mm256_mul_ps(f8, _mm256_mul_ps(v, scale8));
        i0[c] = _mm256_min_epi32(_mm256_cvttps_epi32(xv), last8);
        i1[c] = _mm256_min_epi32(_mm256_add_epi32(i0[c], oneI8), last8);
        g.t[c] = _mm256_sub_ps(xv, _mm256_cvtepi32_ps(i0[c]));
    }
    const __m256i at =
        _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(i0[2], plane8), _mm256_mullo_epi32(i0[1], row8)), i0[0]);
    _mm256_store_si256(reinterpret_cast<__m256i*>(g.base), _mm256_slli_epi32(at, 2));
    _mm256_store_si256(reinterpret_cast<__m256i*>(g.dg),
                       _mm256_slli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(i1[1], i0[1]), row8), 2));
    _mm256_store_si256(reinterpret_cast<__m256i*>(g.db),
                       _mm256_slli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(i1[2], i0[2]), plane8), 2));
}

// Interpolates the eight pixels of a prepared group, two at a time, one in each half
// of a 256-bit register, with the products and sums of paddedPixel in the same order.
template <bool Blend>
__attribute__((target("avx2"), always_inline)) inline void applyGroup(std::uint16_t* px, float* res, const float* P,
                                                                      const LutGroup& g)
{
    const __m256 one8 = _mm256_set1_ps(1.0f);
    for (int k = 0; k < 8; k += 2) {
        const __m256i sel = _mm256_load_si256(reinterpret_cast<const __m256i*>(kPairLanes[k / 2]));
        const __m256 tr = _mm256_permutevar8x32_ps(g.t[0], sel), ur = _mm256_sub_ps(one8, tr);
        const __m256 tg = _mm256_permutevar8x32_ps(g.t[1], sel), ug = _mm256_sub_ps(one8, tg);
        const __m256 tb = _mm256_permutevar8x32_ps(g.t[2], sel), ub = _mm256_sub_ps(one8, tb);
        const float* pa = P + g.base[k];
        const float* pb = P + g.base[k + 1];
        const int ga = g.dg[k], gb = g.dg[k + 1], ba = g.db[k], bb = g.db[k + 1];
        // Red neighbours are 4 floats apart (the padded row), green and blue ones ga/gb, ba/bb.
        const __m256 c00 = lerp8(pairOf(pa, pb), pairOf(pa + 4, pb + 4), tr, ur);
        const __m256 c10 = lerp8(pairOf(pa + ga, pb + gb), pairOf(pa + ga + 4, pb + gb + 4), tr, ur);
        const __m256 c01 = lerp8(pairOf(pa + ba, pb + bb), pairOf(pa + ba + 4, pb + bb + 4), tr, ur);
        const __m256 c11 =
            lerp8(pairOf(pa + ga + ba, pb + gb + bb), pairOf(pa + ga + ba + 4, pb + gb + bb + 4), tr, ur);
        const __m256 c = lerp8(lerp8(c00, c10, tg, ug), lerp8(c01, c11, tg, ug), tb, ub);
        std::uint16_t* o = px + 3 * k;
        if constexpr (!Blend) {
            // MP_StoreU16 in the lanes, as storeLanes.
            const __m256 cl = _mm256_min_ps(_mm256_max_ps(c, _mm256_setzero_ps()), one8);
            const __m256i q32 = _mm256_cvttps_epi32(_mm256_mul_ps(cl, _mm256_set1_ps(65535.0f)));
            const __m256i q = _mm256_packus_epi32(q32, _mm256_setzero_si256());
            const __m128i qa = _mm256_castsi256_si128(q), qb = _mm256_extracti128_si256(q, 1);
            // Four samples: the fourth is the next pixel's red, written again by it.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), qa);
            if (k < 6) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 3), qb);
            } else {
                const int rg = _mm_cvtsi128_si32(qb);
                std::memcpy(o + 3, &rg, 4);
                o[5] = static_cast<std::uint16_t>(_mm_extract_epi16(qb, 2));
            }
        } else {
            alignas(32) float out[8];
            _mm256_store_ps(out, c);
            storeResult<true>(o, res + 3 * k, out[0], out[1], out[2]);
            storeResult<true>(o + 3, res + 3 * k + 3, out[4], out[5], out[6]);
        }
    }
}

// Eight pixels at a time; the next group is prepared before the current one is interpolated, so
// that its offsets are in memory when they are read. Single pixels finish the span.
template <bool Blend>
MP_AVX2 void lutSpanAVX2(const LutGroupConsts& k, std::uint16_t* px, float* res, int n)
{
    const float* P = g_paddedLUT.data();
    const int groups = n / 8;
    LutGroup g[2];
    if (groups > 0)
        prepareGroup(px, k, g[0]);
    for (int i = 0; i < groups; ++i) {
        if (i + 1 < groups)
            prepareGroup(px + 24 * (i + 1), k, g[(i + 1) & 1]);
        applyGroup<Blend>(px + 24 * i, resAt<Blend>(res, 8 * i), P, g[i & 1]);
    }
    px += 24 * static_cast<std::size_t>(groups);
    for (int x = 8 * groups; x < n; ++x, px += 3)
        paddedPixel<Blend>(px, resAt<Blend>(res, x), P, k.f, k.last, static_cast<std::size_t>(k.row),
                           static_cast<std::size_t>(k.plane));
}

// True when the blend mode lays the table's colour over the pixel (not normal, not a number
// that is no mode).
bool blends(int mode)
{
    return MP_DispatchLayerMethod(mode, [](auto t) { return decltype(t)::value != 0; });
}

void lutRowRange(const LUTJob& j, int mode, int y0, int y1)
{
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    const bool wide = j.N <= kPaddedMaxN && MP_CpuUseAVX2();
    if (!blends(mode)) {
        if (wide) {
            const LutGroupConsts k = groupConsts(j.N);
            for (int y = y0; y < y1; ++y)
                lutSpanAVX2<false>(k, j.image + stride * static_cast<std::size_t>(y), nullptr, j.width);
        } else {
            for (int y = y0; y < y1; ++y)
                lutSpan<false>(j, j.image + stride * static_cast<std::size_t>(y), nullptr, j.width);
        }
        return;
    }
    // Spans of colours, then the family's layer epilogue over them at full opacity: the rule,
    // the clamp and the store, chosen once per call instead of a table loop for every mode.
    MP_ColourJob layer{};
    layer.blendMode = mode;
    layer.opacity = 1.0f;
    const LutGroupConsts k = groupConsts(j.N);
    alignas(32) float res[3 * MP_COLOUR_SPAN];
    for (int y = y0; y < y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = j.width - x0 < MP_COLOUR_SPAN ? j.width - x0 : MP_COLOUR_SPAN;
            std::uint16_t* px = j.image + stride * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x0);
            if (wide)
                lutSpanAVX2<true>(k, px, res, n);
            else
                lutSpan<true>(j, px, res, n);
            MP_ColourEpilogueSpanArea(px, res, px, n, nullptr, layer);
        }
}

void taskLUTToImage(TaskFuncParams tp)
{
    const LUTJob& j = *static_cast<const LUTJob*>(tp.job);
    const int mode = j.blendMode > 0 ? j.blendMode : 0;
    if (!j.source || j.source == j.image) {
        lutRowRange(j, mode, tp.y0, tp.y1);
        return;
    }
    // Each row is copied and then applied while it is still in cache: one pass over memory
    // instead of a whole-picture copy followed by the table.
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t at = stride * static_cast<std::size_t>(y);
        std::memcpy(j.image + at, j.source + at, stride * sizeof(std::uint16_t));
        lutRowRange(j, mode, y, y + 1);
    }
}

inline void clamp3(float* c)
{
    c[0] = MP_clamp01(c[0]);
    c[1] = MP_clamp01(c[1]);
    c[2] = MP_clamp01(c[2]);
}

inline void towardIdentity(float* c, const float* I, float w)
{
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - w) * c[i] + w * I[i];
}

constexpr float kNeutral[13] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
constexpr unsigned kBits[13] = {0x1,    0x2,     0x4,     0x100,   0x200,   0x400,   0x800,
                                0x1000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000};
constexpr unsigned kHueMask = 0x1f0303;

void taskLUTCalc(TaskFuncParams tp)
{
    const LUTJob& j = *static_cast<const LUTJob*>(tp.job);
    const float* a = j.a;
    unsigned flags = 0;
    for (int i = 0; i < 13; ++i)
        if (MP_fabs(a[i] - kNeutral[i]) > 0.001f)
            flags |= kBits[i];
    const int N = j.N;
    const float f = static_cast<float>(N > 1 ? N - 1 : 1);
    for (int bi = tp.y0; bi < tp.y1; ++bi)
        for (int gi = 0; gi < N; ++gi)
            for (int ri = 0; ri < N; ++ri) {
                const std::size_t at = ((static_cast<std::size_t>(bi) * N + gi) * N + ri) * 3;
                const float I[3] = {static_cast<float>(ri) / f, static_cast<float>(gi) / f, static_cast<float>(bi) / f};
                float H = 0.0f, S = 0.0f, V = 0.0f;
                if (flags & kHueMask) {
                    float x = I[0], y = I[1], z = I[2], k = 0.0f;
                    if (y < z) {
                        const float s = y;
                        y = z;
                        z = s;
                        k = -1.0f;
                    }
                    if (x < y) {
                        const float s = x;
                        x = y;
                        y = s;
                        k = -1.0f / 3.0f - k;
                    }
                    const float ch = x - MP_fmin(y, z);
                    H = MP_fabs(k + (y - z) / (6.0f * ch + 1e-20f));
                    S = ch / (x + 1e-20f);
                    V = x;
                }
                float c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = (j.src[at + i] - I[i]) * j.strength + I[i];
                if (flags & 0x1) {
                    if (2.0f * a[0] > 1.0f) {
                        const float s = (2.0f * a[0] - 1.0f) * 0.75f * V;
                        for (float& v : c)
                            v = v * (1.0f - s) + s;
                    } else {
                        const float m = 1.0f - (1.0f - V * V) * (1.0f - 2.0f * a[0]);
                        for (float& v : c)
                            v = v * m;
                    }
                    clamp3(c);
                }
                if (flags & 0x2) {
                    const float s = MP_sqrt(MP_fmax(0.0f, 1.0f - MP_fabs(V - 0.5f) * 2.0f)) * (2.0f * a[1] - 1.0f);
                    for (float& v : c)
                        v = (v - 0.5f) * s + v;
                    clamp3(c);
                }
                if (flags & 0x4) {
                    float q = 2.0f * a[2];
                    if (q > 1.0f)
                        q = MP_pow(q, 2.5f);
                    const float m = (c[0] + c[1] + c[2]) * 0.333333f;
                    for (float& v : c)
                        v = (v - m) * q + m;
                    clamp3(c);
                }
                if (flags & 0x100) {
                    const float u = (1.0f - V) * (1.0f - V);
                    const float g = (a[3] - 0.5f) * 3.0f + 1.0f;
                    for (float& v : c)
                        v = u * v * g + v * (1.0f - u);
                    clamp3(c);
                }
                if (flags & 0x200) {
                    const float u = V * V * (1.0f - V);
                    const float g = (a[4] - 0.5f) * 3.0f + 1.0f;
                    for (float& v : c)
                        v = u * v * g + v * (1.0f - u);
                    clamp3(c);
                }
                for (int ch = 0; ch < 3; ++ch)
                    if (flags & (0x400u << ch)) {
                        const float own = 1.5f - a[5 + ch];
                        const float other = a[5 + ch] + 0.5f;
                        for (int i = 0; i < 3; ++i)
                            c[i] = MP_pow(c[i], i == ch ? own : other);
                    }
                if (flags & 0x10000)
                    towardIdentity(c, I, V * a[8]);
                if (flags & 0x20000)
                    towardIdentity(c, I, (1.0f - V) * a[9]);
                if (flags & 0x40000)
                    towardIdentity(c, I, S * a[10]);
                if (flags & 0x80000)
                    towardIdentity(c, I, MP_calcSkinWeight(H, S, V, a[11]) * a[11]);
                if (flags & 0x100000) {
                    float w = 0.0f;
                    if (H >= 0.48f && H <= 0.718f)
                        w = a[12] * MP_sqrt(MP_fmax(0.0f, (1.0f - MP_fabs(0.599f - H) / 0.119f) * S));
                    towardIdentity(c, I, w);
                }
                clamp3(c);
                j.dst[at] = c[0];
                j.dst[at + 1] = c[1];
                j.dst[at + 2] = c[2];
            }
}

// Bands of `total` rows (image rows or blue indices), one wait at the end.
void runBands(MP_TaskFunc fn, int total)
{
    TaskFuncParams tp{};
    tp.job = &g_lutJob;
    MP_MT_RunSinglePass(fn, &tp, total, MP_UI_GetThreadCount());
}

// The picture's rows go to the pass's tasks in chunks: each row is worked on by itself.
MP_SharedRowPass g_imagePass;

void runImageRows(int height)
{
    TaskFuncParams tp{};
    tp.job = &g_lutJob;
    const MP_BandSchedule s{height, 1, MP_WorkerBands()};
    MP_StartSharedRowPass(g_imagePass, MP_TaskSharedRows<g_imagePass>, taskLUTToImage, tp, s, 0, 0);
    MP_MT_WaitForTasks();
}

} // namespace

void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int blendMode, unsigned short* image)
{
    MP_calcLUTtoImageFrom(width, height, N, lut, blendMode, image, image);
}

void MP_calcLUTtoImageFrom(int width, int height, int N, const float* lut, int blendMode, const unsigned short* source,
                           unsigned short* image)
{
    if (width <= 0 || height <= 0 || N < 1 || !lut || !image || !source)
        return;
    const double t0 = MP_GetTime();
    g_lutJob.width = width;
    g_lutJob.N = N;
    g_lutJob.lut = lut;
    g_lutJob.blendMode = blendMode;
    g_lutJob.image = image;
    g_lutJob.source = source;
    if (N <= kPaddedMaxN)
        padTable(N, lut);
    runImageRows(height);
    if (MP_UI_GetVerbose())
        printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetTimeSince(t0));
}

void MP_calcLUTtoLUTCalc(int N, const float* src, float* dst, float strength, float brightness, float contrast,
                         float saturation, float blackBalance, float whiteBalance, float redBalance,
                         float greenBalance, float blueBalance, float protectLights, float protectShadows,
                         float protectSaturation, float protectSkin, float protectSky)
{
    if (N < 1 || !src || !dst || src == dst)
        return;
    const double t0 = MP_GetTime();
    g_lutJob.N = N;
    g_lutJob.src = src;
    g_lutJob.dst = dst;
    g_lutJob.strength = strength;
    const float a[13] = {brightness,   contrast,       saturation,     blackBalance,      whiteBalance,
                         redBalance,   greenBalance,   blueBalance,    protectLights,     protectShadows,
                         protectSaturation, protectSkin, protectSky};
    for (int i = 0; i < 13; ++i)
        g_lutJob.a[i] = a[i];
    runBands(taskLUTCalc, N);
    if (MP_UI_GetVerbose())
        printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetTimeSince(t0));
}
