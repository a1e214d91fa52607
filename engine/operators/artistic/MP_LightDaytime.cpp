// Time of day (the light and tone curve of a chosen hour, mixed in by a luminance mask) and
// season (three colour operators with settings interpolated over the year).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

// There are 25 hourly light values, so hour 23 can interpolate toward entry 24. The result A
// becomes a colour temperature of A * 15500 + 1000, so 0.25 gives 4875.
const float kLight[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f, 0.38f, 0.36f, 0.3538f, 0.3538f,
                          0.36f, 0.38f, 0.41f, 0.43f, 0.45f, 0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
// Hourly brightness B sets the tone gamma (1 - B / 2) * 1.99 + 0.005: B = 0 gives 1.995, squared
// to about 3.98. B = 1.01 gives about 0.99, which is used as is.
const float kBright[25] = {0.0f,  0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f, 0.95f, 0.98f, 1.01f, 1.0f,
                           0.98f, 0.95f, 0.91f, 0.86f, 0.80f, 0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.0f,  0.0f};

// Season points (winter, spring, summer, autumn, winter): palette rows 0-7, temperature, highlights.
const float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.30f, 0.80f, 0.62f, 0.80f, 0.30f},
    {0.40f, 0.85f, 0.58f, 0.65f, 0.40f}, {0.50f, 0.55f, 0.50f, 0.43f, 0.50f}, {0.50f, 0.50f, 0.50f, 0.42f, 0.50f},
    {0.46f, 0.50f, 0.50f, 0.47f, 0.46f}, {0.40f, 0.50f, 0.50f, 0.50f, 0.40f}, {0.28f, 0.40f, 0.50f, 0.39f, 0.28f},
    {0.10f, 0.45f, 0.50f, 0.25f, 0.10f},
};

// The three tables of the time of day: pre-curve T, tone curve P, mask Q.
float g_DayT[65536];
// Tone curve P and mask Q are indexed by 16-bit value; Q is scaled so that 32767 means full
// weight.
std::int32_t g_DayP[65536];
std::int32_t g_DayQ[65536];

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Fixed-point constants in units of 1/16384.
struct DayPixel {
    int a, cr, cg, cb, lr, lg, lb;
};

DayPixel dayConstants(const MP_JobBlock& j, const MP_Params* p)
{
    DayPixel d;
    // a is the mean light, and each channel is later scaled by 1 + a - c: light (1, 0.8, 0.6)
    // gives a = 0.8, so red is multiplied by 0.8 and blue by 1.2.
    d.a = static_cast<int>((j.light_rgb[0] + j.light_rgb[1] + j.light_rgb[2]) / 3.0f * 16384.0f);
    d.cr = static_cast<int>(j.light_rgb[0] * 16384.0f);
    d.cg = static_cast<int>(j.light_rgb[1] * 16384.0f);
    d.cb = static_cast<int>(j.light_rgb[2] * 16384.0f);
    d.lr = static_cast<int>(p->lumr * 16384.0f);
    d.lg = static_cast<int>(p->lumg * 16384.0f);
    d.lb = static_cast<int>(p->lumb * 16384.0f);
    return d;
}

// The integer pixel formula of the time of day.
inline void dayPixel(const DayPixel& k, const std::uint16_t* s, int out[3])
{
    // Each channel first passes the pre-curve T; R1..B1 are the tinted values, clamped to 0..65535
    // so they can index P.
    const int TR = static_cast<int>(g_DayT[s[0]]), TG = static_cast<int>(g_DayT[s[1]]), TB = static_cast<int>(g_DayT[s[2]]);
    const std::int64_t R1 = MP_clampInt(static_cast<int>((static_cast<std::int64_t>(k.a - k.cr + 16384) * TR) >> 14), 0, 65535);
    const std::int64_t G1 = MP_clampInt(static_cast<int>((static_cast<std::int64_t>(k.a - k.cg + 16384) * TG) >> 14), 0, 65535);
    const std::int64_t B1 = MP_clampInt(static_cast<int>((static_cast<std::int64_t>(k.a - k.cb + 16384) * TB) >> 14), 0, 65535);
    // The luminance of the untinted T values picks the mask weight; the index is clamped to the
    // table.
    const std::int64_t lum = (static_cast<std::int64_t>(TB) * k.lb + static_cast<std::int64_t>(TG) * k.lg +
                              static_cast<std::int64_t>(TR) * k.lr) >> 14;
    const std::int64_t wt = g_DayQ[lum < 0 ? 0 : (lum > 65535 ? 65535 : lum)];
    // Mixes the tone-curved tinted value with the untinted pre-curve value by wt / 32768: wt = 0
    // keeps T, and wt = 32767 keeps almost all of P.
    out[0] = static_cast<int>((g_DayP[R1] * wt + (32767 - wt) * TR) >> 15);
    out[1] = static_cast<int>((g_DayP[G1] * wt + (32767 - wt) * TG) >> 15);
    out[2] = static_cast<int>((g_DayP[B1] * wt + (32767 - wt) * TB) >> 15);
}

} // namespace

// Fills table entries y0..y1 with T = x^light_exponent and P = x^light_gamma, both scaled to
// 0..65535. Q comes from a cubic spline through params row 1, with x at even and y at odd indices,
// clamped to 0..1.
void MP_TaskDaytimeTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const float* s = tp.params->p[1];
    for (int v = tp.y0; v < tp.y1; ++v) {
        const float x = static_cast<float>(v) / 65535.0f;
        g_DayT[v] = MP_clamp(powf(x, j.light_exponent) * 65535.0f, 0.0f, 65535.0f);
        g_DayP[v] = static_cast<std::int32_t>(MP_clamp(powf(x, j.light_gamma) * 65535.0f, 0.0f, 65535.0f));
        const float q = MP_cubicSpline(x, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], 1);
        g_DayQ[v] = static_cast<std::int32_t>(MP_clamp01(q) * 32767.0f);
    }
}

// Writes the daytime colour straight into dst, with no blending.
void MP_TaskDaytime(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const DayPixel k = dayConstants(j, tp.params);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3, d += 3) {
            int o[3];
            dayPixel(k, s, o);
            d[0] = static_cast<std::uint16_t>(o[0]);
            d[1] = static_cast<std::uint16_t>(o[1]);
            d[2] = static_cast<std::uint16_t>(o[2]);
        }
    }
}

void MP_TaskDaytimeBlend(TaskFuncParams tp)
{
    const DayPixel k = dayConstants(jobOf(tp), tp.params);
    // MP_FinishRows gets a callback that returns the daytime colour of source pixel at, scaled to
    // 0..1; the callback ignores its other arguments.
    MP_Artistic::MP_FinishRows(tp, 3, [&](int, int, std::size_t at, const MP_float3&) {
        int o[3];
        dayPixel(k, jobOf(tp).src + 3 * at, o);
        return MP_float3{static_cast<float>(o[0]) * MP_INV65535, static_cast<float>(o[1]) * MP_INV65535,
                         static_cast<float>(o[2]) * MP_INV65535};
    });
}

int MP_calcPixelDaytime(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Bad input returns 0, the same value as success.
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // The 0.9999 keeps h below 24, so i + 1 stays within the 25 hourly entries: fraction 0.5 gives
    // h = 11.9988, i = 11, r = 0.9988.
    const float h = MP_LightFraction(params, 0) * 24.0f * 0.9999f;
    const int i = MP_min(23, static_cast<int>(h));
    const float r = h - static_cast<float>(i);
    const float A = r * kLight[i + 1] + (1.0f - r) * kLight[i];
    MP_JobBlock& job = g_LightJob;
    // The job is reset so that values from an earlier run do not carry into this one.
    job = MP_JobBlock{};
    MP_ColorTemperatureToRGB(A * 15500.0f + 1000.0f, &job.light_rgb[0], &job.light_rgb[1], &job.light_rgb[2]);
    const float B = r * kBright[i + 1] + (1.0f - r) * kBright[i];
    float g = (1.0f - 0.5f * B) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g = g * g;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    const float m = MP_GetAverageLuminanceFast(static_cast<float>(width), static_cast<float>(height), src);
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.light_gamma = g;
    // An average luminance of 0.5 leaves the pre-curve as identity; 0.8 gives exponent 1.51, which
    // darkens it.
    job.light_exponent = (m - 0.5f) * 1.7f + 1.0f;
    job.blend_type = MP_LightBlendMode(params, 2);
    job.opacity = MP_LightOpacity(params, 2);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    // The tables must be complete before the pixel pass reads them.
    MP_MT_RunTableParts(MP_TaskDaytimeTables, &tp, MP_UI_GetThreadCount());
    MP_LightRunRows(MP_LightBlendWanted(params, 2) ? MP_TaskDaytimeBlend : MP_TaskDaytime, height, true);
    return 0;
}

int MP_calcPixelYeartime(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytesPerPixel,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // Four seasons: fraction 0.5 gives dd = 1.9998, so i = 1 and the settings lie almost at column
    // 2.
    const float dd = MP_LightFraction(params, 0) * 4.0f * 0.9999f;
    const int i = MP_min(3, static_cast<int>(dd));
    const float r = dd - static_cast<float>(i);
    float season[10];
    for (int k = 0; k < 10; ++k)
        season[k] = r * kSeason[k][i + 1] + (1.0f - r) * kSeason[k][i];
    (void)dstBytesPerPixel;
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    auto* inter = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    if (!inter)
        return -1;
    MP_Params* copy = new MP_Params(*params);
    float geometry[MP_MAX_PARAMETERSETS];
    // The caller's geometry row 2 is saved first, because the copy's rows are rewritten for each
    // operator.
    std::memcpy(geometry, params->p[2], sizeof geometry);
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    // combo zeroes a row and sets its second entry to 100; slider zeroes a row and sets its first
    // entry to v.
    auto combo = [&](int row) {
        std::memset(copy->p[row], 0, sizeof copy->p[row]);
        copy->p[row][1] = 100.0f;
    };
    auto slider = [&](int row, float v) {
        std::memset(copy->p[row], 0, sizeof copy->p[row]);
        copy->p[row][0] = v;
    };

    // Palette: rows 0-7 come from the season, row 8 is the combo and row 9 the geometry. It reads
    // src and writes inter.
    for (int k = 0; k < 8; ++k)
        slider(k, season[k]);
    combo(8);
    std::memcpy(copy->p[9], geometry, sizeof geometry);
    MP_calcPixelColorPalette(width, height, src, inter, 6, 6, copy);

    slider(0, season[8]);
    // Temperature: row 1 gets six points, x = 0, 0.2 .. 1, all at y = 1, and the operator runs in
    // place on inter.
    std::memset(copy->p[1], 0, sizeof copy->p[1]);
    for (int k = 0; k < 6; ++k) {
        copy->p[1][2 * k] = 0.2f * static_cast<float>(k);
        copy->p[1][2 * k + 1] = 1.0f;
    }
    combo(2);
    std::memcpy(copy->p[3], geometry, sizeof geometry);
    MP_calcPixelColorTemperature(width, height, inter, inter, 6, 6, copy);

    // Light and shadow: rows 0-3 are set here, with highlights from season[9], the combo in row 4
    // and geometry in row 5; this operator also runs in place.
    slider(0, 1.0f);
    slider(1, 0.0f);
    slider(2, season[9]);
    slider(3, 0.5f);
    combo(4);
    std::memcpy(copy->p[5], geometry, sizeof geometry);
    MP_calcPixelLightShadow(width, height, inter, inter, 6, 6, copy);
    delete copy;

    // With a blend, the result is layered on src into dst through aux; otherwise inter is copied
    // as 6-byte pixels.
    if (MP_LightBlendWanted(params, 1)) {
        MP_JobBlock& job = g_LightJob;
        job = MP_JobBlock{};
        job.width = width;
        job.height = height;
        job.params = params;
        job.blend_type = MP_LightBlendMode(params, 1);
        job.opacity = MP_LightOpacity(params, 1);
        job.src = src;
        job.aux = inter;
        job.dst = dst;
        MP_LightRunRows(MP_TaskLayerBlendGeo2, height, false);
    } else {
        std::memcpy(dst, inter, bytes);
    }
    MP_Free(inter);
    return 0;
}
