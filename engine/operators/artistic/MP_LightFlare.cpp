// Lens flare: twenty glows, discs and rings along the line from a light source through the
// picture centre, added to the picture and laid over it by the final blend.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

// Must equal the number of rows in kFlare, because place and the task loops index it up to this
// count.
constexpr int kElements = 20;

// Negative positions lie behind the light source; positions above 1 lie beyond the picture centre
// toward the mirrored side.
struct FlareElement {
    float position;  // along the axis: 0 at the light source, 1 at the picture centre
    float size;      // fraction of min(W, H) per unit of the size scale
    int type;        // profile type 1..5
    float n;         // ray modulation
    float rgb[3];
};

// Elements 3 and 4 sit on the source itself at the largest size and in neutral grey. Type 4
// entries become rings because place gives them an inner bound.
const FlareElement kFlare[kElements] = {
    {-0.72f, 0.11f, 3, 0.5f, {0.12f, 0.12f, 0.26f}}, {-0.55f, 0.04f, 2, 0.2f, {0.12f, 0.28f, 0.16f}},
    {-0.30f, 0.15f, 1, 0.2f, {0.16f, 0.15f, 0.10f}}, {0.0f, 2.0f, 2, 1.0f, {0.80f, 0.80f, 0.80f}},
    {0.0f, 2.0f, 5, 0.0f, {0.80f, 0.80f, 0.80f}},    {0.0f, 0.43f, 4, 0.3f, {0.08f, 0.04f, 0.04f}},
    {0.55f, 0.10f, 3, 0.5f, {0.10f, 0.10f, 0.26f}},  {0.60f, 0.20f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
    {0.65f, 0.13f, 3, 0.5f, {0.15f, 0.20f, 0.25f}},  {0.90f, 0.11f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.05f, 0.01f, 2, 0.2f, {0.10f, 0.30f, 0.10f}},  {1.20f, 0.02f, 2, 0.2f, {0.10f, 0.20f, 0.10f}},
    {1.38f, 0.12f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.53f, 0.17f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.58f, 0.08f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.82f, 0.09f, 3, 0.5f, {0.08f, 0.14f, 0.06f}},
    {1.85f, 0.04f, 2, 0.2f, {0.06f, 0.08f, 0.16f}},  {2.30f, 0.28f, 3, 0.5f, {0.19f, 0.17f, 0.04f}},
    {2.70f, 0.50f, 4, 0.3f, {0.10f, 0.10f, 0.10f}},  {3.30f, 0.90f, 4, 0.3f, {0.09f, 0.05f, 0.03f}},
};

// The values of one element for the image and settings of the job.
struct Placed {
    // Centre and radius in pixels.
    float cx, cy, r;
    // The outer and inner bounds are radii raised to the flare exponent, compared with |dx|^p +
    // |dy|^p. invOuter scales that sum back to 0..1.
    float outer, inner, invOuter;
    int x0, x1;  // inclusive column range, clipped to the picture (x0 > x1: none)
    float rgb[3];
};

// Disc brightening outwards (types 1 and 3).
inline float disc(float u) { return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f; }

// The input s runs from 0 at the rim to 1 at the centre. Type 1 peaks at s = 0.1 and fades to 0 at
// both the rim and the centre; for example, s = 0.55 gives disc(0.45) = 0.5. Type 4 is a thin ring
// peaking at s = 0.05. Type 5 and any other value fall to s^4.
inline float profile(int type, float s)
{
    switch (type) {
    case 1:
        return disc(1.0f - s);
    case 2:
        return s * s;
    case 3:
        return disc(1.0f - std::sqrt(std::sqrt(s * s * s)));
    case 4: {
        const float u = 1.0f - s;
        if (u < 0.9f)
            return 0.0f;
        return u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
    }
    default:
        return s * s * s * s;
    }
}

// Column bound trunc(v) clipped to -1 .. width (the float is clamped before the conversion).
inline int column(float v, int width) { return static_cast<int>(MP_clamp(v, -1.0f, static_cast<float>(width))); }

// Each centre moves along the line from the source to the picture centre. The radius works out to
// min(W, H)·size·scale; for example, 1000×800, size 0.11 and scale 1 give r = 88.
void place(const MP_JobBlock& j, Placed* e)
{
    const float ax = 0.5f * static_cast<float>(j.width) - j.light_x;
    const float ay = 0.5f * static_cast<float>(j.height) - j.light_y;
    const float p = j.flare_exponent;
    for (int i = 0; i < kElements; ++i) {
        const FlareElement& f = kFlare[i];
        Placed& q = e[i];
        q.cx = j.light_x + f.position * ax;
        q.cy = j.light_y + f.position * ay;
        q.r = static_cast<float>(MP_min(j.width, j.height)) / 2.0f * f.size * 2.0f * j.size;
        q.outer = std::pow(q.r, p);
        q.inner = f.type == 4 ? std::pow(0.85f * q.r, p) : 0.0f;
        // A radius of 0 gives outer = 0, so no pixel passes M < outer. The value 1 only avoids
        // dividing by zero.
        q.invOuter = q.outer != 0.0f ? 1.0f / q.outer : 1.0f;
        q.x0 = MP_max(0, column(q.cx - q.r, j.width));
        // A centre far to the left clamps x1 to -1, below x0 = 0, so the element covers no column.
        q.x1 = MP_min(j.width - 1, column(q.cx + q.r, j.width));
        for (int k = 0; k < 3; ++k)
            q.rgb[k] = f.rgb[k] * j.light_rgb[k];
    }
}

} // namespace

// Every task places all elements again from the job block. Per row, it keeps only the elements
// whose vertical extent covers that row, and the pixel loop visits just those.
void MP_TaskLensFlare(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    Placed e[kElements];
    place(j, e);
    const float p = j.flare_exponent;
    // The driver snaps exponents within 0.001 of 2 to exactly 2, so round discs take this
    // multiply-only path instead of pow.
    const bool circle = p == 2.0f;
    const float rays = j.flare_rays, rayStrength = j.flare_ray_strength;
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float inv = 1.0f / 65535.0f;
    int active[kElements];
    float dy[kElements], dyp[kElements];
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float fy = static_cast<float>(y);
        int count = 0;
        for (int i = 0; i < kElements; ++i) {
            dy[i] = e[i].cy - fy;
            // The vertical term depends only on the row, so it is computed once and shared by
            // every pixel of the row.
            dyp[i] = circle ? dy[i] * dy[i] : std::pow(std::fabs(dy[i]), p);
            if (e[i].cy - e[i].r <= fy && fy <= e[i].cy + e[i].r && e[i].x0 <= e[i].x1)
                active[count++] = i;
        }
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            float c[3] = {s[0] * inv, s[1] * inv, s[2] * inv};
            for (int a = 0; a < count; ++a) {
                const int i = active[a];
                const Placed& q = e[i];
                if (x < q.x0 || x > q.x1)
                    continue;
                const float dx = q.cx - static_cast<float>(x);
                const float M = (circle ? dx * dx : std::pow(std::fabs(dx), p)) + dyp[i];
                // For type 4 this keeps only the ring between 0.85 r and r, measured in the
                // p-norm.
                if (!(q.inner < M && M < q.outer))
                    continue;
                // Elements without rays (N = 0) skip the angle: m x 0 adds nothing.
                const float N = kFlare[i].n;
                const float m = N != 0.0f ? std::sin(std::atan2(dy[i], dx) * rays) * rayStrength * 0.5f + 0.5f : 0.0f;
                // With p = 2, the second factor is 1 − distance / r. The ray term lies in 0.5 ±
                // 0.5·rayStrength, and N sets how much of it shapes S, so S stays in 0..1.
                const float S = (m * N + (1.0f - N)) * (1.0f - std::sqrt(M * q.invOuter));
                const float v = profile(kFlare[i].type, S);
                for (int k = 0; k < 3; ++k)
                    c[k] += v * q.rgb[k];
            }
            // Light from all elements is summed first, and each channel is clamped once at the
            // end.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint16_t>(MP_clamp01(c[k]) * 65535.0f);
        }
    }
}

int MP_calcPixelLensFlare(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    int result = 0;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    float scale = MP_LightFraction(params, 1);
    if (MP_UI_GetVideoProcessing()) {
        const float t = finite(MP_UI_GetVideoTime());
        // During video, the size wobbles by at most about ±1 % over time.
        scale = MP_clamp(scale * (1.0f + 0.005f * std::cos(0.83f * t) + 0.005f * std::sin(0.97f * t)), 0.0f, 2.0f);
    }
    // Six bytes per pixel: three 16-bit channels.
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    std::uint16_t* copy = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!copy)
        return MP_OUTOFMEMORY;
    // Geometry row 8 must be prepared before MP_LightBlendWanted reads geometry_needed.
    MP_MT_PrepareGeometrySets(width, height, 8, params);
    const bool blend = MP_LightBlendWanted(params, 7);
    // The untouched picture is copied only when the blend pass will read it.
    if (blend)
        std::memcpy(copy, src, bytes);

    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    const float strength = 2.0f * MP_LightFraction(params, 0);
    // The slider maps to an exponent of 0.4..3.6, with the midpoint at 2 (a circle). For example,
    // 0.25 gives (−0.25·0.8 + 0.5)·4 = 1.2.
    float p = ((MP_LightFraction(params, 2) - 0.5f) * 0.8f + 0.5f) * 4.0f;
    if (std::fabs(p - 2.0f) < 0.001f)
        p = 2.0f;
    job.flare_exponent = p;
    // The ray count runs from 3 to 50: slider 0 gives trunc(0.47) + 3 = 3, and slider 1 gives
    // trunc(47.47) + 3 = 50.
    job.flare_rays = static_cast<float>(static_cast<int>((MP_LightFraction(params, 3) + 0.01f) * 47.0f) + 3);
    job.flare_ray_strength = MP_LightFraction(params, 4);
    job.size = scale;
    // Light sources far off the picture are clamped: their elements stay off it.
    job.light_x = static_cast<float>(width) * MP_clamp(finite(params->p[5][0]), -64.0f, 64.0f);
    job.light_y = static_cast<float>(height) * MP_clamp(finite(params->p[5][1]), -64.0f, 64.0f);
    // Adding 0.001 keeps the length non-zero for black. The colour then has unit length times
    // strength 0..2; for example, all zeros become 0.577·strength per channel.
    float n[3] = {MP_LightFraction(params, 6, 2) + 0.001f, MP_LightFraction(params, 6, 3) + 0.001f,
                  MP_LightFraction(params, 6, 4) + 0.001f};
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k)
        job.light_rgb[k] = n[k] / len * strength;
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.blend_type = MP_LightBlendMode(params, 7);
    job.opacity = MP_LightOpacity(params, 7);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    // Progress is reported after every group.
    MP_GroupProgress g{1, 0};
    MP_MT_RunRowPasses(MP_TaskLensFlare, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &g);
    if (blend) {
        // The copy is the unchanged picture, the flare-lit destination the effect and the output.
        job.src = copy;
        job.aux = dst;
        // The final blend reads the unchanged picture from copy and the flare-lit pixels from dst,
        // and writes back into dst.
        MP_LightRunRows(MP_TaskLayerBlendGeo8, height, false);
    }
    return 0;
}
