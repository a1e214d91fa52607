#pragma once
// The row workers of the per-pixel colour drivers with a wide (AVX2) step of eight pixels beside
// the scalar one. A driver gives both forms of its pixel work; the wide form must do the same
// operations in the same order (no fused multiply-add), so both give the same samples. The
// wide step runs only when MP_CpuUseAVX2() allows it; the pixels left at a band's or span's end
// go through the scalar form. Full-path workers leave out spans outside the selective area.
// Drivers whose pixel work is long also give a 16-lane form (AVX-512), written once with their
// 8-lane form against the names of MP_ColourLanes.h.

#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourLanes.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cstddef>
#include <cstdint>

// The shared lane steps and HSV forms at both widths: colourdrv::w8 (AVX2) and colourdrv::w16 (AVX-512).
MP_TARGET_AVX2_BEGIN
namespace colourdrv::w8 {
using namespace lanes8;
#include "engine/operators/colour/MP_PixelLanes.inc"
#include "engine/operators/colour/MP_HsvLanes.inc"
} // namespace colourdrv::w8
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace colourdrv::w16 {
using namespace lanes16;
#include "engine/operators/colour/MP_PixelLanes.inc"
#include "engine/operators/colour/MP_HsvLanes.inc"
} // namespace colourdrv::w16
MP_TARGET_AVX512_END

namespace colourdrv {

// Eight pixels: their 16-bit values as 32-bit lanes and the same scaled to 0..1.
using Pixels8 = w8::Pixels;

// Wide forms of a driver's pixel work over eight pixels at s:
// FastPixels8 writes the 24 samples at d; FullPixels8 writes the 24 results (0..1) at r for the
// epilogue; UnitPixels8 gives the three channel results (0..1) of a UnitPixel in out.
using FastPixels8 = void (*)(const MP_ColourJob&, const std::uint16_t*, std::uint16_t*);
using FullPixels8 = void (*)(const MP_ColourJob&, const std::uint16_t*, float*);
using UnitPixels8 = w8::UnitLanes;
using UnitPixels16 = w16::UnitLanes;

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

// The workers of a UnitPixel driver with its wide forms, G groups of lanes a step; Pixel16, when
// given, takes the pixels first where AVX-512 may run.
template <UnitPixel Pixel, UnitPixels8 Pixel8, int G = 1, UnitPixels16 Pixel16 = nullptr>
void taskUnitFastWide(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if constexpr (Pixel16 != nullptr)
        if (MP_CpuUseAVX512())
            i = w16::unitFastSteps<Pixel16, G>(j, i, end);
    if (MP_CpuUseAVX2())
        i = w8::unitFastSteps<Pixel8, G>(j, i, end);
    for (; i < end; i += 3) {
        float r[3];
        Pixel(j, j.src + i, r);
        j.dst[i] = MP_StoreU16(r[0]);
        j.dst[i + 1] = MP_StoreU16(r[1]);
        j.dst[i + 2] = MP_StoreU16(r[2]);
    }
}

template <UnitPixel Pixel, UnitPixels8 Pixel8, int G = 1, UnitPixels16 Pixel16 = nullptr>
void taskUnitFullWide(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    const bool widest = Pixel16 != nullptr && MP_CpuUseAVX512();
    fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        int m = 0;
        if constexpr (Pixel16 != nullptr)
            if (widest)
                m = w16::unitFullSteps<Pixel16, G>(j, s, r, n);
        if (wide)
            m += w8::unitFullSteps<Pixel8, G>(j, s + 3 * m, r + 3 * m, n - m);
        for (int i = m; i < n; ++i)
            Pixel(j, s + 3 * i, r + 3 * i);
    });
}

} // namespace colourdrv
