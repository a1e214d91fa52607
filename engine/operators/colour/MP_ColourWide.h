#pragma once
// The row workers of the per-pixel colour drivers with a wide (AVX2) step of eight pixels beside
// the scalar one. A driver gives both forms of its pixel work; the wide form must do the same
// operations in the same order (no fused multiply-add), so both give the same samples. The
// wide step runs only when MP_CpuUseAVX2() allows it; the pixels left at a band's or span's end
// go through the scalar form. Full-path workers leave out spans outside the selective area.

#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cstddef>
#include <cstdint>

namespace colourdrv {

// Eight pixels: their 16-bit values as 32-bit lanes and the same scaled to 0..1.
struct Pixels8 {
    __m256i v[3];
    __m256 c[3];
};

MP_AVX2 inline Pixels8 loadPixels8(const std::uint16_t* s)
{
    Pixels8 p;
    rgblanes::load8(s, p.v[0], p.v[1], p.v[2]);
    const __m256 scale = _mm256_set1_ps(MP_COLOUR_SCALE);
    for (int i = 0; i < 3; ++i)
        p.c[i] = _mm256_mul_ps(_mm256_cvtepi32_ps(p.v[i]), scale);
    return p;
}

// c[0] w[0] + c[1] w[1] + c[2] w[2] in the scalar order: a weighted luminance of eight pixels.
MP_AVX2 inline __m256 weightedSum8(const __m256* c, const float* w)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(w[0])), _mm256_mul_ps(c[1], _mm256_set1_ps(w[1]))),
                         _mm256_mul_ps(c[2], _mm256_set1_ps(w[2])));
}

// MP_normalize of (c + 0.001) for eight sample colours, in its order of operations: every
// channel is at least 0.001, so the length is positive and the zero-length case never arises.
MP_AVX2 inline void unitDirection8(const __m256* c, __m256& ux, __m256& uy, __m256& uz)
{
    const __m256 milli = _mm256_set1_ps(0.001f);
    ux = _mm256_add_ps(c[0], milli);
    uy = _mm256_add_ps(c[1], milli);
    uz = _mm256_add_ps(c[2], milli);
    const __m256 len = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(uy, uy), _mm256_mul_ps(ux, ux)), _mm256_mul_ps(uz, uz)));
    const __m256 inv = _mm256_div_ps(_mm256_set1_ps(1.0f), len);
    ux = _mm256_mul_ps(ux, inv);
    uy = _mm256_mul_ps(uy, inv);
    uz = _mm256_mul_ps(uz, inv);
}

// Wide forms of a driver's pixel work over eight pixels at s:
// FastPixels8 writes the 24 samples at d; FullPixels8 writes the 24 results (0..1) at r for the
// epilogue; UnitPixels8 gives the three channel results (0..1) of a UnitPixel in out.
using FastPixels8 = void (*)(const MP_ColourJob&, const std::uint16_t*, std::uint16_t*);
using FullPixels8 = void (*)(const MP_ColourJob&, const std::uint16_t*, float*);
using UnitPixels8 = void (*)(const MP_ColourJob&, const Pixels8&, __m256*);

template <FastPixels8 Wide>
MP_AVX2 std::size_t fastWideSteps(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    std::size_t i = first;
    for (; i + 24 <= end; i += 24)
        Wide(j, j.src + i, j.dst + i);
    return i;
}

template <FullPixels8 Wide>
MP_AVX2 int fullWideSteps(const MP_ColourJob& j, const std::uint16_t* s, float* r, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
        Wide(j, s + 3 * i, r + 3 * i);
    return i;
}

// fastRows with the wide step: fn(s, d) is the scalar form for one pixel.
template <FastPixels8 Wide, class Fn>
inline void fastRowsWide(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX2())
        i = fastWideSteps<Wide>(j, i, end);
    for (; i < end; i += 3)
        fn(j.src + i, j.dst + i);
}

// fullRowsInArea with the wide step: fn(s, r, n) is the scalar form for n pixels.
template <FullPixels8 Wide, class Fn>
inline void fullRowsWide(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    const bool wide = MP_CpuUseAVX2();
    fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        const int m = wide ? fullWideSteps<Wide>(j, s, r, n) : 0;
        fn(s + 3 * m, r + 3 * m, n - m);
    });
}

// The workers of a UnitPixel driver with its wide form, G groups of eight pixels a step: where
// a group's chain of table reads and divisions is long, the others' work fills its waits.
template <UnitPixels8 Pixel8, int G>
MP_AVX2 std::size_t unitFastGroupSteps(const MP_ColourJob& j, std::size_t i, std::size_t end)
{
    for (; i + 24 * G <= end; i += 24 * G) {
        __m256 out[G][3];
        for (int g = 0; g < G; ++g)
            Pixel8(j, loadPixels8(j.src + i + 24 * g), out[g]);
        for (int g = 0; g < G; ++g)
            rgblanes::store8(j.dst + i + 24 * g, rgblanes::storeU16x8(out[g][0]), rgblanes::storeU16x8(out[g][1]),
                             rgblanes::storeU16x8(out[g][2]));
    }
    if constexpr (G > 1)
        return unitFastGroupSteps<Pixel8, 1>(j, i, end);
    else
        return i;
}

template <UnitPixels8 Pixel8, int G>
MP_AVX2 int unitFullGroupSteps(const MP_ColourJob& j, const std::uint16_t* s, float* r, int n)
{
    int i = 0;
    for (; i + 8 * G <= n; i += 8 * G) {
        __m256 out[G][3];
        for (int g = 0; g < G; ++g)
            Pixel8(j, loadPixels8(s + 3 * i + 24 * g), out[g]);
        for (int g = 0; g < G; ++g)
            rgblanes::store8f(r + 3 * i + 24 * g, out[g][0], out[g][1], out[g][2]);
    }
    if constexpr (G > 1)
        return i + unitFullGroupSteps<Pixel8, 1>(j, s + 3 * i, r + 3 * i, n - i);
    else
        return i;
}

template <UnitPixel Pixel, UnitPixels8 Pixel8, int G = 1>
void taskUnitFastWide(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX2())
        i = unitFastGroupSteps<Pixel8, G>(j, i, end);
    for (; i < end; i += 3) {
        float r[3];
        Pixel(j, j.src + i, r);
        j.dst[i] = MP_StoreU16(r[0]);
        j.dst[i + 1] = MP_StoreU16(r[1]);
        j.dst[i + 2] = MP_StoreU16(r[2]);
    }
}

template <UnitPixel Pixel, UnitPixels8 Pixel8, int G = 1>
void taskUnitFullWide(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        const int m = wide ? unitFullGroupSteps<Pixel8, G>(j, s, r, n) : 0;
        for (int i = m; i < n; ++i)
            Pixel(j, s + 3 * i, r + 3 * i);
    });
}

} // namespace colourdrv
