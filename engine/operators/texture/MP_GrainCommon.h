#pragma once
// What the seven grain operators share: their job block, the row-band and table schedules, the
// mask tables (T in MP_WorkTable, Ti = trunc(16384 T) in MP_SharedIntLUT), the seeding of the
// engine generator and streams from the video frame, the brightness index and the two finishes
// (the layer finish of the full path, the 14-bit mix of the direct path). One run at a time.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstddef>
#include <cstdint>

namespace MP_Grain {

constexpr std::uint16_t kNeutral = 32639;  // 0x7F7F, the fractal and analog planes' zero
constexpr int kFractalStreams = 8;
constexpr int kAnalogLayers = 7;

enum MP_GrainVariant { MP_GRAIN_RGB = 0, MP_GRAIN_HSV = 1, MP_GRAIN_HSL = 2 };

struct MP_GrainJob : MP_Operators::MP_JobBlock {
    int maskRow;                 // the "Maskierung" spline row
    int geometryRow;
    int variant;
    std::uint32_t wr, wg, wb;    // brightness weights, trunc(16383 x lum)
    // AddGrain
    std::int32_t amplitude;      // A
    std::uint32_t seed;          // S
    std::int16_t* noise;         // W x H noise plane (AddGrain), w x h level noise (fractal)
    // Fractal
    std::uint16_t* fractal;      // the fractal plane, neutral 32639
    std::int32_t levelW, levelH; // the level's plane size
    std::int32_t levelAmp;       // a
    std::uint32_t streams[kFractalStreams];
    // Analog
    std::uint16_t* grain;        // seven planes of W x H, neutral 32639 each
    const std::uint16_t* green;  // the grain picture's green channel, tw x th
    std::int32_t tw, th;
    float grainSize;             // s
    float splatFactor;           // f
    float tint[3];
    std::int32_t tintQ[3];       // trunc(16384 x tint)
};

extern MP_GrainJob g_GrainJob;

inline MP_GrainJob& jobOf(const TaskFuncParams& tp)
{
    return *static_cast<MP_GrainJob*>(static_cast<MP_Operators::MP_JobBlock*>(tp.job));
}

// A stored fraction held to 0..1, NaN as 0.
inline float MP_GrainFraction(const MP_Params* params, int row, int column = 0)
{
    return MP_clamp01(params->p[row][column]);
}

// One generator step on a 32-bit state: 15 bits.
inline int MP_GrainStep(std::uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

// The engine's video frame index as the grain sees it: trunc(rate x time), NaN as 0, held to
// 0..2^31 - 1.
int MP_GrainFrameIndex();

// The generator reseeded for the current video frame (17351 draws discarded first for the
// fractal family); the state is set into the engine generator and returned.
std::uint32_t MP_GrainSeedFrame(bool discard);
// Streams 0..count-1 drawn from the engine generator, each advanced `rounds` times; set into
// the engine streams and into `out`.
void MP_GrainSeedStreams(int count, int rounds, std::uint32_t* out);

// Frame fields of the job (size, source, destination, record, layer row, rows of the mask and
// area, brightness weights); true when the full path is needed. Call after the geometry
// preparation.
bool MP_GrainFillFrame(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                       int maskRow, int layerRow, int geometryRow, int variant);
// T and Ti from the job's mask row, on the task pool.
void MP_GrainMaskTables(MP_Params* params);
// A pass over `height` rows in the row-band schedule; progress after passes 0, 8, 16 ... when
// `progress` is set.
void MP_GrainRunRows(MP_TaskFunc fn, MP_Params* params, int height, bool progress);

// Brightness index of a 16-bit source pixel.
inline int MP_GrainLum(const MP_GrainJob& j, const std::uint16_t* s)
{
    return static_cast<int>((j.wr * s[0] + j.wg * s[1] + j.wb * s[2]) >> 14) & 0xFFFF;
}

inline std::uint16_t MP_GrainClamp16(std::int64_t v)
{
    return static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// Direct path of one channel: (w new + (16384 - w) old) >> 14.
inline std::uint16_t MP_GrainMix(int w, int fresh, int old)
{
    return static_cast<std::uint16_t>((w * fresh + (16384 - w) * old) >> 14);
}

// The value (HSV) or lightness (HSL) of a colour 0..1, with hue and saturation.
inline void MP_GrainToShade(int variant, const MP_float3& c, float& h, float& s, float& v)
{
    if (variant == MP_GRAIN_HSV)
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
    else
        MP_RGBtoHSL(c.r, c.g, c.b, &h, &s, &v);
}
inline MP_float3 MP_GrainFromShade(int variant, float h, float s, float v)
{
    MP_float3 o{};
    if (variant == MP_GRAIN_HSV)
        MP_HSVtoRGB(h, s, v, &o.r, &o.g, &o.b);
    else
        MP_HSLtoRGB(h, s, v, &o.r, &o.g, &o.b);
    return o;
}
inline int MP_GrainIndex(float v) { return MP_TruncToInt(v * 65535.0f, 0, 65535); }

// Full path over the task's rows: grained(x, y, at, S) returns the grain result res; the layer
// finish of the job's geometry row follows.
template <class Grained>
inline void MP_GrainFinishRows(const TaskFuncParams& tp, Grained&& grained)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_Artistic::MP_FinishRows(tp, j.geometryRow, grained);
}

// Direct path over the task's rows: pixel(s, d, at) writes d.
template <class Pixel>
inline void MP_GrainDirectRows(const TaskFuncParams& tp, Pixel&& pixel)
{
    const MP_GrainJob& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + 3 * row;
        std::uint16_t* d = j.dst + 3 * row;
        for (std::size_t x = 0; x < w; ++x, s += 3, d += 3)
            pixel(s, d, row + x);
    }
}

// The common finishes of a grain given per channel as the grained 16-bit values `fresh`:
// res = fresh x mw / 65535 + (1 - mw) c (full path) and the 14-bit mix (direct path).
inline MP_float3 MP_GrainMaskMix(const int fresh[3], float mw, const MP_float3& c)
{
    return MP_float3{static_cast<float>(fresh[0]) * mw / 65535.0f + (1.0f - mw) * c.r,
                     static_cast<float>(fresh[1]) * mw / 65535.0f + (1.0f - mw) * c.g,
                     static_cast<float>(fresh[2]) * mw / 65535.0f + (1.0f - mw) * c.b};
}

// The RGB kinds' final rows, whose grain gives the grained 16-bit values of a pixel:
// grained(j, s, at, fresh). The full path mixes through the mask, the direct path by Ti.
template <class Grained>
inline void MP_GrainRGBFinishRows(const TaskFuncParams& tp, Grained&& grained)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainFinishRows(tp, [&](int, int, std::size_t at, const MP_float3& S) {
        const std::uint16_t* s = j.src + 3 * at;
        int fresh[3];
        grained(j, s, at, fresh);
        return MP_GrainMaskMix(fresh, MP_WorkTable[MP_GrainLum(j, s)], S);
    });
}

template <class Grained>
inline void MP_GrainRGBDirectRows(const TaskFuncParams& tp, Grained&& grained)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainDirectRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, std::size_t at) {
        int fresh[3];
        grained(j, s, at, fresh);
        const int w = MP_SharedIntLUT[MP_GrainLum(j, s)];
        for (int k = 0; k < 3; ++k)
            d[k] = MP_GrainMix(w, fresh[k], s[k]);
    });
}

// Shade variants: the source's shade grained by shift(v) (the new value or lightness); res
// mixes the converted colour by the tint weight t and the mask weight.
template <class Shift>
inline MP_float3 MP_GrainShadeFull(const MP_GrainJob& j, const MP_float3& c, const float t[3], Shift&& shift)
{
    float h, s, v;
    MP_GrainToShade(j.variant, c, h, s, v);
    const float mw = MP_WorkTable[MP_GrainIndex(v)];
    const MP_float3 g = MP_GrainFromShade(j.variant, h, s, shift(v));
    const float cs[3] = {c.r, c.g, c.b}, gs[3] = {g.r, g.g, g.b};
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float ct = (1.0f - t[k]) * cs[k] + t[k] * gs[k];
        out[k] = (1.0f - mw) * cs[k] + mw * ct;
    }
    return MP_float3{out[0], out[1], out[2]};
}

template <class Shift>
inline void MP_GrainShadeDirect(const MP_GrainJob& j, const std::uint16_t* s16, std::uint16_t* d, const float t[3],
                                Shift&& shift)
{
    const MP_float3 c = MP_Geometry::MP_GeoPixel(s16);
    float h, s, v;
    MP_GrainToShade(j.variant, c, h, s, v);
    const int w = MP_SharedIntLUT[MP_GrainIndex(v)];
    const MP_float3 g = MP_GrainFromShade(j.variant, h, s, shift(v));
    const float cs[3] = {c.r, c.g, c.b}, gs[3] = {g.r, g.g, g.b};
    for (int k = 0; k < 3; ++k) {
        const float ct = (1.0f - t[k]) * cs[k] + t[k] * gs[k];
        d[k] = MP_GrainMix(w, MP_StoreU16(ct), s16[k]);
    }
}

} // namespace MP_Grain

// Table worker: T and Ti over the entries [y0, y1) from the job's mask row.
void MP_TaskGrainMaskTable(TaskFuncParams tp);
