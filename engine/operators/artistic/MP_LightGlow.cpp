// Lens glow: two superellipse glows of one size around a light source, the first broken
// into rays, added to the picture and laid over it by the final blend.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

void MP_TaskLensGlow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float r = j.glow_radius, q = j.glow_exponent;
    // Rows of this band are rejected as a whole only when all of them lie more than the radius
    // above or below the light. In that case the loop below still copies every pixel unchanged.
    const bool active = !(static_cast<float>(tp.y0) > j.light_y + r || j.light_y - r >= static_cast<float>(tp.y1));
    const float rq = std::pow(r, q);
    // A zero radius gives rq = 0. Since D is never negative, D < rq then never holds and invRq is
    // never used.
    const float invRq = rq > 0.0f ? 1.0f / rq : 0.0f;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        const float dy = j.light_y - static_cast<float>(y);
        // The vertical term of the superellipse distance depends only on the row, so it is
        // computed once per row.
        const float dyq = std::pow(std::fabs(dy), q);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            float c[3] = {s[0] * (1.0f / 65535.0f), s[1] * (1.0f / 65535.0f), s[2] * (1.0f / 65535.0f)};
            if (active) {
                const float dx = j.light_x - static_cast<float>(x);
                // D < rq tests the superellipse |dx|^q + |dy|^q < r^q. With q = 2 this is a plain
                // circle of radius r.
                const float D = dyq + std::pow(std::fabs(dx), q);
                if (D < rq) {
                    // The falloff runs from 1 at the light to 0 at the rim. For example, D = rq /
                    // 4 gives 1 - sqrt(0.25) = 0.5.
                    const float fall = 1.0f - std::sqrt(D * invRq);
                    // Element 0 with rays (mix 1) adds f², element 1 without (mix 0) adds f⁴.
                    const float m = 0.5f + 0.5f * j.glow_ray_strength * std::sin(j.glow_rays * std::atan2(dy, dx));
                    // m lies in 0.5 ± 0.5·strength, so glow_rays bright and dark sectors go round
                    // the light. With fall 0.5 and m = 1, add = 0.25 + 0.0625 = 0.3125 times each
                    // light channel.
                    const float f0 = m * fall, f1 = fall * fall;
                    const float add = f0 * f0 + f1 * f1;
                    for (int k = 0; k < 3; ++k)
                        c[k] += add * j.light_rgb[k];
                }
            }
            // The sum can exceed 1, so it is clamped to [0, 1] before scaling back, and the cast
            // truncates.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint16_t>(MP_clamp01(c[k]) * 65535.0f);
        }
    }
}

// Returns 0 without work for an empty size or null buffers, and MP_OUTOFMEMORY when no buffer is
// available. It builds the shared job, runs the glow over row bands and then runs the optional
// final blend.
int MP_calcPixelLensGlow(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // Six bytes per pixel: three 16-bit channels.
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    std::uint16_t* copy = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!copy)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 8, params);
    // job.src points at this copy, so every pass reads the untouched picture even when dst and src
    // are the same buffer.
    std::memcpy(copy, src, bytes);
    // A non-finite light position falls back to 0, the left or top edge.
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    MP_JobBlock& job = g_LightJob;
    // g_LightJob is shared by the light effects, so it is reset so that no field from an earlier
    // effect leaks in.
    job = MP_JobBlock{};
    const float a = MP_LightFraction(params, 0);
    // For example, a 1000×600 picture with fraction 0.25 gives 2 · 0.25 · 600 = 300 pixels.
    job.glow_radius = 2.0f * MP_LightFraction(params, 1) * static_cast<float>(MP_min(width, height));
    // Fraction 0 gives 0.4, 0.5 gives 2 (a circle), and 1 gives 3.6.
    job.glow_exponent = 4.0f * (0.5f + 0.8f * (MP_LightFraction(params, 2) - 0.5f));
    job.glow_rays = 3.0f + 47.0f * MP_LightFraction(params, 3);
    job.glow_ray_strength = MP_LightFraction(params, 4);
    job.light_x = static_cast<float>(width) * finite(params->p[5][0]);
    job.light_y = static_cast<float>(height) * finite(params->p[5][1]);
    // The +0.001 keeps the length nonzero for a black colour, so the division below is defined.
    float n[3] = {MP_LightFraction(params, 6, 2) + 0.001f, MP_LightFraction(params, 6, 3) + 0.001f,
                  MP_LightFraction(params, 6, 4) + 0.001f};
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The colour is scaled to length a. For example, white becomes about 0.577·a in each channel.
    for (int k = 0; k < 3; ++k)
        job.light_rgb[k] = a * n[k] / len;
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = copy;
    job.dst = dst;
    job.aux = dst;
    job.blend_type = MP_LightBlendMode(params, 7);
    job.opacity = MP_LightOpacity(params, 7);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    MP_GroupProgress g{1, 0};
    MP_MT_RunRowPasses(MP_TaskLensGlow, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &g);
    // The blend uses parameter group 7 and runs only when MP_LightBlendWanted asks for it.
    if (MP_LightBlendWanted(params, 7))
        MP_LightRunRows(MP_TaskLayerBlendGeo8, height, false);
    return 0;
}
