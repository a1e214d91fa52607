#pragma once
// Small helpers the per-pixel colour drivers share beyond the frame: argument checks, the hue of
// a pixel in degrees, the logarithm-power curve of the intensity and vibrance operators, spline
// rows into a table, and an epilogue whose source colour is given as floats.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace colourdrv {

inline bool badArguments(int width, int height, const unsigned short* src, const unsigned short* dst,
                         const MP_Params* p)
{
    return width <= 0 || height <= 0 || !src || !dst || !p;
}

inline int badResult(const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return p && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
}

// Prepares the geometry row, then fills the job block (in that order: the preparation uses the
// block). True when the full-epilogue worker is needed.
inline bool beginColourJob(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                           int layerRow, int geometryRow)
{
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    return MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
}

// A luminance weight in 14-bit fixed point, kept to 0..16384. Three such weights times 65535
// pass INT_MAX: index sums over three channels are taken in unsigned arithmetic.
inline int weight14(float w) { return MP_TruncToInt(w * 16384.0f, 0, 16384); }

inline std::size_t rowStart(const MP_ColourJob& j, int y)
{
    return 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(y);
}

inline int spanLength(const MP_ColourJob& j, int x0)
{
    return j.width - x0 < MP_COLOUR_SPAN ? j.width - x0 : MP_COLOUR_SPAN;
}

// Table index of a value on the 0..65535 scale (NaN to 0).
inline int index16(float v) { return MP_TruncToInt(v, 0, 65535); }

// Hue in degrees 0..360 of a colour with maximum mx and spread d (d > 0).
inline float hueDegrees(float r, float g, float b, float mx, float d)
{
    float h;
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    return h;
}

// The exponent P of the logarithm-power curve for a strength s: s x 0.25 below 0.5, then
// P = (t - 0.375) x 10 from 0.5 on, else t x 10.
inline float logPowExponent(float s)
{
    const float t = s < 0.5f ? s * 0.25f : s;
    return (t >= 0.5f ? t - 0.375f : t) * 10.0f;
}

// 1 / (ln 2)^P, so that the curve ends at 1.
inline float logPowFactor(float P) { return 1.0f / MP_pow(logf(2.0f), P); }

// table[i] = (ln(1 + i/65535))^P x a for first <= i < end.
inline void fillLogPowTable(float* table, int first, int end, float P, float a)
{
    for (int i = first; i < end; ++i)
        table[i] = MP_pow(logf(static_cast<float>(i) * MP_COLOUR_SCALE + 1.0f), P) * a;
}

// A spline row of the record into table[first, end).
inline void splineRowToTable(const MP_Params* p, int row, float* table, int first, int end)
{
    const float* r = p->p[row];
    MP_CalcSplineTable(first, end, table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

// Runs fn(src, res, n) over every span of the band's rows and lays the results over the source
// with the frame's epilogue; fn fills the 3n results of n pixels from their 16-bit values.
template <class Fn>
inline void fullRows(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    float res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            fn(j.src + at, res, n);
            MP_ColourEpilogueSpan(j.src + at, res, j.dst + at, x0, n, y, j);
        }
}

// Every span of the band's rows that the selective area reaches gets fn(at, n, area): at is the
// span's first sample, area its n weights (null when the record has no area). On the spans it
// does not reach, the operator's work is left out and the epilogue's source `from` is stored as
// it is, which gives the same samples.
template <class Fn>
inline void spansInArea(const TaskFuncParams& tp, const MP_ColourJob& j, const std::uint16_t* from, Fn fn)
{
    const bool geometry = j.params && j.params->geometry_needed != 0;
    float area[MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            if (!MP_ColourSpanArea(x0, n, y, j, area)) {
                MP_ColourSourceSpan(from + at, j.dst + at, n);
                continue;
            }
            fn(at, n, geometry ? area : nullptr);
        }
}

// fullRows that leaves out the operator's work on spans the area does not reach.
template <class Fn>
inline void fullRowsInArea(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    float res[3 * MP_COLOUR_SPAN];
    spansInArea(tp, j, j.src, [&](std::size_t at, int n, const float* area) {
        fn(j.src + at, res, n);
        MP_ColourEpilogueSpanArea(j.src + at, res, j.dst + at, n, area, j);
    });
}

// Runs fn(px, out) for every pixel of the band's rows, px the source and out the destination pixel.
template <class Fn>
inline void fastRows(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    const std::size_t end = rowStart(j, tp.y1);
    for (std::size_t i = rowStart(j, tp.y0); i < end; i += 3)
        fn(j.src + i, j.dst + i);
}

// A pixel's 16-bit values scaled to 0..1.
inline void unitColour(const std::uint16_t* s, float* c)
{
    c[0] = static_cast<float>(s[0]) * MP_COLOUR_SCALE;
    c[1] = static_cast<float>(s[1]) * MP_COLOUR_SCALE;
    c[2] = static_cast<float>(s[2]) * MP_COLOUR_SCALE;
}

// Both workers of an operator whose pixel function fn(s, r) gives the 0..1 result r of the
// pixel with 16-bit values s: the fast path stores r truncated, the full path lays it over the
// source with the epilogue.
template <class Fn>
inline void fastUnitRows(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        float r[3];
        fn(s, r);
        d[0] = MP_StoreU16(r[0]);
        d[1] = MP_StoreU16(r[1]);
        d[2] = MP_StoreU16(r[2]);
    });
}

template <class Fn>
inline void fullUnitRows(const TaskFuncParams& tp, const MP_ColourJob& j, Fn fn)
{
    fullRows(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        for (int i = 0; i < n; ++i, s += 3, r += 3)
            fn(s, r);
    });
}

// The two workers of such an operator from its pixel function.
using UnitPixel = void (*)(const MP_ColourJob&, const std::uint16_t*, float*);

template <UnitPixel Pixel>
void taskUnitFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastUnitRows(tp, j, [&](const std::uint16_t* s, float* r) { Pixel(j, s, r); });
}

template <UnitPixel Pixel>
void taskUnitFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fullUnitRows(tp, j, [&](const std::uint16_t* s, float* r) { Pixel(j, s, r); });
}

} // namespace colourdrv
