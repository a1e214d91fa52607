// Grey conversion with six hue weights, the photographic colour filter, colour intensity and
// the two vibrance operators.

#include "engine/operators/colour/MP_SaturationGrey.h"

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace colourdrv;

// Greyscale ------------------------------------------------------------------------------------

namespace {

// k[0..6]: the hue weights w0..w6 (w6 = w0).
inline float greyValue(const float* w, float R, float G, float B)
{
    const float mx = MP_fmax(MP_fmax(R, G), B);
    const float mn = MP_fmin(MP_fmin(R, G), B);
    float d = mx - mn;
    if (!(d > 0.0f))
        d = 0.001f;
    const float mean = (R + G + B) * 0.3333f;
    float S = 0.0f, H = 0.0f;
    if (mx > 0.0f) {
        S = d / mx;
        H = hueDegrees(R, G, B, mx, d);
    }
    const int k = MP_TruncToInt(H / 60.0f, 0, 5);
    const float lo = 60.0f * static_cast<float>(k);
    const float W = ((lo + 60.0f - H) * w[k] + (H - lo) * w[k + 1]) * 0.016666668f;
    return (W * S + (1.0f - S)) * mean;
}

void taskGreyFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        const std::uint16_t g = MP_ClampU16(greyValue(j.k, s[0], s[1], s[2]));
        d[0] = d[1] = d[2] = g;
    });
}

void taskGreyFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fullRows(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        for (int i = 0; i < n; ++i, s += 3, r += 3)
            r[0] = r[1] = r[2] = MP_clamp01(greyValue(j.k, s[0], s[1], s[2]) * MP_COLOUR_SCALE);
    });
}

} // namespace

int MP_calcPixelGreyscale(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 6, 7);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int i = 0; i < 6; ++i)
        j.k[i] = 2.0f * params->p[i][0];
    j.k[6] = j.k[0];
    MP_ColourRunPasses(full ? taskGreyFull : taskGreyFast, 4);
    return MP_SUCCESS;
}

// Colour filter -----------------------------------------------------------------------------------

namespace {

const float kSectorColours[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// k[0..2]: filter F, k[3]: 1 / (F_R + F_G + F_B) or 1, k[4]: colour kept, k[5]: limit of o
// (65535 on the fast path, 1 on the full path).
inline void filterPixel(const float* k, float R, float G, float B, float* out)
{
    const float o = MP_fmin((R * k[0] + G * k[1] + B * k[2]) * k[3], k[5]);
    const float mean = MP_fmax((R + G + B) * 0.33333f, 0.001f);
    const float u = o / mean * k[4];
    const float rest = (1.0f - k[4]) * o;
    out[0] = u * R + rest;
    out[1] = u * G + rest;
    out[2] = u * B + rest;
}

void taskFilterFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        float r[3];
        filterPixel(j.k, s[0], s[1], s[2], r);
        d[0] = MP_ClampU16(r[0]);
        d[1] = MP_ClampU16(r[1]);
        d[2] = MP_ClampU16(r[2]);
    });
}

void taskFilterFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fullRows(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        for (int i = 0; i < n; ++i, s += 3, r += 3) {
            filterPixel(j.k, s[0] * MP_COLOUR_SCALE, s[1] * MP_COLOUR_SCALE, s[2] * MP_COLOUR_SCALE, r);
            r[0] = MP_clamp01(r[0]);
            r[1] = MP_clamp01(r[1]);
            r[2] = MP_clamp01(r[2]);
        }
    });
}

} // namespace

int MP_calcPixelColorFilter(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float h = params->p[0][0] * 6.0f;
    if (!std::isfinite(h))
        h = 0.0f;
    const float l = std::floor(h);
    const float f = h - l;
    // The sector index modulo 6, also for hues far outside one turn.
    int sector = static_cast<int>(std::fmod(l, 6.0f));
    if (sector < 0)
        sector += 6;
    const float d = 4.0f * params->p[1][0];
    const float a = (1.0f - d) * 0.5f;

    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c)
        j.k[c] = (f * kSectorColours[(sector + 1) % 6][c] + (1.0f - f) * kSectorColours[sector][c]) * d + a;
    const float sum = j.k[0] + j.k[1] + j.k[2];
    j.k[3] = sum > 0.0f ? 1.0f / sum : 1.0f;
    j.k[4] = 1.0f - params->p[2][0];
    j.k[5] = full ? 1.0f : 65535.0f;
    MP_ColourRunPasses(full ? taskFilterFull : taskFilterFast, 4);
    return MP_SUCCESS;
}

// Colour intensity and vibrance --------------------------------------------------------------------

// Job constants: k[0] exponent P, k[1] factor a, k[2] strength s, k[3..5] luminance weights.

void MP_TaskColorIntensityTable(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fillLogPowTable(MP_SharedFloatTable, tp.y0, tp.y1, j.k[0], j.k[1]);
}

namespace {

void taskMaskTable(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedCurveTable, tp.y0, tp.y1); }

// The vibrance operators fill both tables band by band.
void taskVibranceTables(TaskFuncParams tp)
{
    MP_TaskColorIntensityTable(tp);
    taskMaskTable(tp);
}

// The lifted source colour c' of a pixel (also the epilogue's source colour).
inline void lifted(const std::uint16_t* s, float* c)
{
    for (int i = 0; i < 3; ++i)
        c[i] = static_cast<float>(s[i]) * MP_COLOUR_SCALE * 0.999f + 0.001f;
}

// The curve colour V = min(F x q, 1) and the mask m of a lifted colour c.
inline float curveAndMask(const MP_ColourJob& j, const float* c, float* V)
{
    float F[3];
    for (int i = 0; i < 3; ++i)
        F[i] = MP_SharedFloatTable[index16(c[i] * 65535.0f)];
    const float sumF = F[0] + F[1] + F[2];
    const float q = sumF > 0.0f ? (c[0] + c[1] + c[2]) / sumF : 1.0f;
    for (int i = 0; i < 3; ++i)
        V[i] = MP_fmin(F[i] * q, 1.0f);
    const float L = c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5];
    return MP_SharedCurveTable[index16(L * 65535.0f)];
}

inline void intensityPixel(const MP_ColourJob& j, const float* c, float* out)
{
    float V[3];
    const float m = curveAndMask(j, c, V);
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - m) * c[i] + m * V[i];
}

// Smart: 0 plain vibrance, 1 weighted once more by saturation.
template <int Smart>
inline void vibrancePixel(const MP_ColourJob& j, const float* c, float* out)
{
    float V[3];
    const float m = curveAndMask(j, c, V);
    const float mx = MP_fmax(MP_fmax(c[0], c[1]), c[2]);
    const float mn = MP_fmin(MP_fmin(c[0], c[1]), c[2]);
    float d = mx - mn;
    if (!(d > 0.0f))
        d = 0.001f;
    float S = 0.0f, D = 150.0f;
    if (mx != 0.0f) {
        S = d / mx;
        const float H = hueDegrees(c[0], c[1], c[2], mx, d);
        D = H < 30.0f ? H + 150.0f : MP_fabs(210.0f - H);
    }
    const float s = j.k[2];
    const float k = s < 0.5f ? 0.6f * S * S + 0.4f * s : (MP_sqrt(D / 180.0f) + S) * 0.5f;
    float E = 1.0f - k;
    if constexpr (Smart != 0)
        E *= s < 0.5f ? S : 1.0f - S;
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - E) * c[i] + E * ((1.0f - m) * c[i] + m * V[i]);
}

template <void (*Pixel)(const MP_ColourJob&, const float*, float*)>
void taskLiftedFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        float c[3], r[3];
        lifted(s, c);
        Pixel(j, c, r);
        d[0] = MP_StoreU16(r[0]);
        d[1] = MP_StoreU16(r[1]);
        d[2] = MP_StoreU16(r[2]);
    });
}

// The epilogue takes c', not the stored pixel, as its source colour.
template <void (*Pixel)(const MP_ColourJob&, const float*, float*)>
void taskLiftedFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    float o[3 * MP_COLOUR_SPAN], res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            for (int i = 0; i < 3 * n; i += 3) {
                lifted(j.src + at + i, o + i);
                Pixel(j, o + i, res + i);
            }
            epilogueSpanFromColours(o, res, j.dst + at, x0, n, y, j);
        }
}

int runLifted(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, bool vibrance,
              MP_TaskFunc fast, MP_TaskFunc full)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool needFull = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    const float s = params->p[0][0];
    j.k[0] = logPowExponent(s);
    j.k[1] = logPowFactor(j.k[0]);
    j.k[2] = s;
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    if (vibrance) {
        MP_ColourRunTableStage(taskVibranceTables, MP_ColourSmallTableParts());
    } else {
        MP_ColourRunTableStage(MP_TaskColorIntensityTable, MP_UI_GetThreadCount());
        MP_ColourRunTableStage(taskMaskTable, MP_UI_GetThreadCount());
    }
    MP_ColourRunPasses(needFull ? full : fast, 8);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runLifted(width, height, src, dst, params, false, taskLiftedFast<intensityPixel>,
                     taskLiftedFull<intensityPixel>);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runLifted(width, height, src, dst, params, true, taskLiftedFast<vibrancePixel<0>>,
                     taskLiftedFull<vibrancePixel<0>>);
}

int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    return runLifted(width, height, src, dst, params, true, taskLiftedFast<vibrancePixel<1>>,
                     taskLiftedFull<vibrancePixel<1>>);
}
