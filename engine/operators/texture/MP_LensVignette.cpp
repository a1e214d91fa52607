// Vignette and centre light: per-pixel light falloff around a centre. Both are pixel-local, so
// source and destination may be one buffer; neither can fail.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/texture/MP_LensFrame.h"
#include "engine/operators/texture/MP_Structure.h"

#include <algorithm>
#include <cstddef>

void MP_TaskVignette(TaskFuncParams tp);
void MP_TaskVignetteDirect(TaskFuncParams tp);
void MP_TaskCenterLight(TaskFuncParams tp);
void MP_TaskCenterLightDirect(TaskFuncParams tp);

using MP_Lens::g_LensJob;
using MP_Operators::MP_JobBlock;

namespace {

// Aspect scaling and centre of rows 2 and 3 (both operators).
void setShape(MP_JobBlock& j, const MP_Params* params, int width, int height)
{
    const float a = MP_Lens::MP_LensFraction(params, 2);
    const float m = static_cast<float>(std::min(width, height));
    // a = 0 measures both offsets in short sides (a round falloff; 1600 x 900 gives kx = 1.78, ky
    // = 1), and a = 1 gives kx = ky = 1, following the picture's aspect.
    j.lens_kx = static_cast<float>(width) / m * (1.0f - a) + a;
    j.lens_ky = static_cast<float>(height) / m * (1.0f - a) + a;
    j.lens_cx = MP_Lens::MP_LensFraction(params, 3, 0);
    j.lens_cy = MP_Lens::MP_LensFraction(params, 3, 1);
}

// Squared aspect-scaled offset of (x, y) from the centre.
inline float offset2(const MP_JobBlock& j, int x, int y)
{
    // The offset is taken in fractions of each side around the 0..1 centre, then scaled by the
    // aspect factors.
    const float dx = (static_cast<float>(x) / static_cast<float>(j.width) - j.lens_cx) * j.lens_kx;
    const float dy = (static_cast<float>(y) / static_cast<float>(j.height) - j.lens_cy) * j.lens_ky;
    return dx * dx + dy * dy;
}

// The vignette of one pixel, v in channel units (0..1 or 0..65535; Y in the same units).
inline void vignette(const MP_JobBlock& j, const MP_Params* p, int x, int y, const float v[3], float out[3])
{
    const float A = j.lens_floor;
    const float d = MP_sqrt(offset2(j, x, y) + A * A);
    // A / d is at most 1, reaching 1 at the centre, and indexes the falloff table filled before
    // the rows run.
    const float f = MP_WorkTable[MP_Lens::MP_LensIndex(A / d)];
    float t[3] = {v[0], v[1], v[2]};
    if (j.lens_tinted) {
        // Falloff 0.25 or below takes the full tinted grey, and 0.75 or above keeps the colour.
        const float N = MP_clamp01(2.0f * (f - 0.25f));
        const float Y = p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2];
        for (int c = 0; c < 3; ++c)
            t[c] = Y * j.lens_tint[c] * (1.0f - N) + v[c] * N;
    }
    // A falloff of 0 brightens to the largest float instead of dividing by 0 (0 x g stays 0).
    const float g = j.lens_amount > 0.0f ? 1.0f / std::max(f, 1e-30f) : f;
    // lens_weight mixes the effect with the original; s = 0 gives weight 0 and leaves the picture
    // unchanged.
    const float w = j.lens_weight;
    for (int c = 0; c < 3; ++c)
        out[c] = t[c] * w * g + (1.0f - w) * v[c];
}

inline float centreGamma(const MP_JobBlock& j, int x, int y)
{
    // Inside offset 0.5 the gamma falls to 1 - lens_amount at the centre; outside, it rises to (1
    // + lens_border)^3 at offset 1. Both sides give 1 at 0.5, and a gamma below 1 brightens.
    const float k = 1.5f - 2.0f * MP_sqrt(offset2(j, x, y));
    if (k > 0.5f)
        return 1.0f - MP_clamp(k - 0.5f, 0.0f, 1.0f) * j.lens_amount;
    const float b = 1.0f + MP_clamp(0.5f - k, 0.0f, 1.0f) * j.lens_border;
    return b * b * b;
}

template <class Pixel>
void directRows(const TaskFuncParams& tp, Pixel pixel)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3)
            pixel(j, x, y, s, d);
    }
}

} // namespace

void MP_TaskVignette(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    // 6 matches the number the driver passed to MP_MT_PrepareGeometrySets.
    MP_Lens::MP_LensFinishRows(tp, 6, [&](int x, int y, std::size_t, const MP_float3& S) {
        const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
        const float v[3] = {S.r, S.g, S.b};
        float r[3];
        vignette(j, p, x, y, v, r);
        return MP_float3{r[0], r[1], r[2]};
    });
}

void MP_TaskVignetteDirect(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    directRows(tp, [p](const MP_JobBlock& j, int x, int y, const std::uint16_t* s, std::uint16_t* d) {
        const float v[3] = {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
        float r[3];
        vignette(j, p, x, y, v, r);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_ClampU16(r[c]);
    });
}

void MP_TaskCenterLight(TaskFuncParams tp)
{
    MP_Lens::MP_LensFinishRows(tp, 5, [&](int x, int y, std::size_t, const MP_float3& S) {
        const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
        const float g = centreGamma(j, x, y);
        return MP_float3{MP_clamp(MP_pow(S.r, g), 0.0f, 1.0f), MP_clamp(MP_pow(S.g, g), 0.0f, 1.0f),
                         MP_clamp(MP_pow(S.b, g), 0.0f, 1.0f)};
    });
}

void MP_TaskCenterLightDirect(TaskFuncParams tp)
{
    directRows(tp, [](const MP_JobBlock& j, int x, int y, const std::uint16_t* s, std::uint16_t* d) {
        const float g = centreGamma(j, x, y);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(MP_pow(static_cast<float>(s[c]) * (1.0f / 65535.0f), g));
    });
}

int MP_calcPixelVignette(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    // Strength s runs from -1.95 to 1.95; its sign picks brightening or darkening in vignette.
    const float s = 3.9f * (MP_Lens::MP_LensFraction(params, 0) - 0.5f);
    // sharp 1..6 gives a falloff exponent of 3..108.
    const float sharp = 5.0f * MP_Lens::MP_LensFraction(params, 1) + 1.0f;
    MP_JobBlock& j = g_LensJob;
    // The falloff curve: the structure vignette's table worker reads its exponent from struct_shape.
    j.struct_shape = 3.0f * sharp * sharp;
    // Runs before the row tasks so the falloff lookup is ready.
    MP_Lens::MP_LensRunTable(MP_TaskVignettePowLUT, params, &j);
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 5);
    j.lens_amount = s;
    // The floor shrinks with strength from 2 to 0.05; a small floor makes A / d fall off quickly
    // away from the centre.
    j.lens_floor = 2.0f - MP_fabs(s);
    j.lens_weight = MP_sqrt(MP_fabs(2.0f * s));
    setShape(j, params, width, height);
    for (int c = 0; c < 3; ++c)
        j.lens_tint[c] = MP_Lens::MP_LensFraction(params, 4, 2 + c);
    // A grey tint (three equal channels) skips the luminance mix in vignette.
    j.lens_tinted = j.lens_tint[0] != j.lens_tint[1] || j.lens_tint[1] != j.lens_tint[2];
    MP_Lens::MP_LensRunRows(full ? MP_TaskVignette : MP_TaskVignetteDirect, params, height, 4);
    return 0;
}

int MP_calcPixelCenterLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_JobBlock& j = g_LensJob;
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 4);
    // amount runs from -1 to 1 and border from 1 down to -1, giving a centre gamma of 0..2 and an
    // edge gamma of 0..8.
    j.lens_amount = 2.0f * MP_Lens::MP_LensFraction(params, 0) - 1.0f;
    j.lens_border = 1.0f - 2.0f * MP_Lens::MP_LensFraction(params, 1);
    setShape(j, params, width, height);
    MP_Lens::MP_LensRunRows(full ? MP_TaskCenterLight : MP_TaskCenterLightDirect, params, height, 4);
    return 0;
}
