// Rainbow: a ring band around a centre below the chosen point, coloured by a 23-step spectrum,
// with a wavering band profile and brightness along the arc and soft ends.

#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <algorithm>
#include <cmath>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

constexpr float kPi = 3.14159265f;

const float kSpectrum[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Light colour l times the envelope e of pixel (x, y); false outside the arc.
inline bool rainbowLight(const MP_JobBlock& j, int x, int y, float le[3])
{
    const float dx = j.centre_x - static_cast<float>(x), dy = j.centre_y - static_cast<float>(y);
    const float r2 = dx * dx + dy * dy;
    // The negated test also drops NaN distances.
    if (!(j.rainbow_inner2 < r2 && r2 < j.rainbow_outer2))
        return false;
    // a is the angle over π. A pixel straight above the centre gives 0.5, pixels towards the left
    // give values near 0, and pixels towards the right give values near 1.
    const float a = std::atan2(dy, dx) / kPi;
    if (!(j.rainbow_left <= a && a <= 1.0f - j.rainbow_right))
        return false;
    const float w = j.rainbow_width;
    // t runs from 0 at radius R(1 − w) to 1 at radius R(1 + w). At radius R it is 0.5.
    const float t = (std::sqrt(r2 / j.rainbow_outer2) * (1.0f + w) - (1.0f - w)) / (2.0f * w);
    const float g = 1.0f + 0.03f * (std::sin(6.35f * kPi * a) + std::cos(5.39f * kPi * a));
    // u bends t about 0.5 with the exponent g, which stays within 1 ± 0.06 and wavers along the
    // arc.
    const float u = t > 0.5f ? 0.5f + 0.5f * std::pow(2.0f * t - 1.0f, g) : 0.5f - 0.5f * std::pow(1.0f - 2.0f * t, g);
    const float q = MP_clamp(22.0f * u, 0.0f, 22.0f);
    // The envelope is a tent peaking at q = 11, shaped by MP_SplineTable. The index is clamped to
    // the table's 0 … 65535.
    float e = MP_SplineTable[MP_clampInt(static_cast<int>((1.0f - std::fabs(q - 11.0f) / 11.0f) * 65535.0f), 0, 65535)];
    // Both ends fade over the last 0.1 of the arc.
    if (a < j.rainbow_left + 0.1f)
        e *= std::pow(10.0f * (a - j.rainbow_left), 0.75f);
    if (a > 0.9f - j.rainbow_right)
        e *= std::pow(std::max(0.0f, 1.0f - 10.0f * (a - (0.9f - j.rainbow_right))), 0.75f);
    // i is capped at 21 so that i + 1 stays inside the 23 entries.
    const int i = MP_min(21, static_cast<int>(q));
    const float f = q - static_cast<float>(i);
    // sigma pulls the spectrum colour towards grey 0.5, more where the envelope is strong.
    const float sigma = (0.3f + 0.145f * (std::sin(7.31f * kPi * a) + std::cos(5.73f * kPi * a))) * e;
    for (int k = 0; k < 3; ++k) {
        const float c = ((1.0f - f) * kSpectrum[k][i] + f * kSpectrum[k][i + 1]) / 256.0f;
        le[k] = ((1.0f - sigma) * c + 0.5f * sigma) * e * j.strength;
    }
    return true;
}

} // namespace

// Fills MP_SplineTable with v^0.85 over 0 … 1. The table must be complete before any rainbow row
// task reads it.
void MP_TaskRainbowTable(TaskFuncParams tp)
{
    for (int v = tp.y0; v < tp.y1; ++v)
        MP_SplineTable[v] = std::pow(static_cast<float>(v) / 65535.0f, 0.85f);
}

void MP_TaskRainbow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            float le[3];
            if (!rainbowLight(j, x, y, le)) {
                // Pixels outside the arc are copied unchanged.
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint16_t>(
                    MP_min(65535, static_cast<int>(s[k]) + static_cast<int>(MP_clamp(le[k], 0.0f, 1.0f) * 65535.0f)));
        }
    }
}

void MP_TaskRainbowBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // On the blend path the light is added to the colour passed in, and each channel is capped at
    // 1.
    MP_Artistic::MP_FinishRows(tp, 7, [&](int x, int y, std::size_t, const MP_float3& o) {
        float le[3];
        if (!rainbowLight(j, x, y, le))
            return o;
        return MP_float3{std::min(1.0f, o.r + le[0]), std::min(1.0f, o.g + le[1]), std::min(1.0f, o.b + le[2])};
    });
}

int MP_calcPixelRegenbogen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    // The half-width of the band, relative to R, spans 0.01 to 0.25.
    const float w = 0.01f + 0.24f * MP_LightFraction(params, 2);
    // For example, 1200×800 with fraction 0.5 gives R = 600.
    const float R = static_cast<float>(MP_max(width, height)) * MP_LightFraction(params, 1);
    job.rainbow_width = w;
    job.rainbow_inner2 = R * (1.0f - w) * R * (1.0f - w);
    job.rainbow_outer2 = R * (1.0f + w) * R * (1.0f + w);
    job.centre_x = static_cast<float>(width) * finite(params->p[5][0]);
    // The ring's centre sits 0.3 of the height below the chosen point.
    job.centre_y = static_cast<float>(height) * (finite(params->p[5][1]) + 0.3f);
    // The trims span 0 … 0.4 of the arc at each end. The right end is trimmed fully when its
    // fraction is 0.
    job.rainbow_left = 0.4f * MP_LightFraction(params, 3);
    job.rainbow_right = 0.4f * (1.0f - MP_LightFraction(params, 4));
    job.strength = MP_LightFraction(params, 0);
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.blend_type = MP_LightBlendMode(params, 6);
    job.opacity = MP_LightOpacity(params, 6);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    // The table parts run and complete before the row pass that reads the table.
    MP_MT_RunTableParts(MP_TaskRainbowTable, &tp, MP_UI_GetThreadCount());
    MP_LightRunRows(MP_LightBlendWanted(params, 6) ? MP_TaskRainbowBlend : MP_TaskRainbow, height, true);
    return 0;
}
