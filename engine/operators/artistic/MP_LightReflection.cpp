// Reflection: the rows below a horizon show the rows above it, mixed over their own content
// and displaced by a wave that grows with the distance from the horizon. Column bands write
// into a copy of the source, which is copied into the destination at the end.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

constexpr float kPi = 3.14159265f;

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

struct RowMap {
    bool mirrored;
    float alpha;  // a (1 - sqrt(d))
    float ys;     // source row of the mirror sample
};

// The mapping of row y, once per row: plain path with the moving wave (c = 0.3), blended path
// with a still one (c = 0.15).
RowMap rowMap(const MP_JobBlock& j, int y, bool blended)
{
    RowMap m{false, 0.0f, 0.0f};
    const float fy = static_cast<float>(y);
    if (fy < j.horizon)
        return m;
    const float h = static_cast<float>(j.height);
    const float d = (fy - j.horizon) / h;
    const float phi1 = blended ? 0.0f : 0.89f * j.reflection_time;
    const float phi2 = blended ? 0.0f : 1.07f * j.reflection_time;
    const float c = blended ? 0.15f : 0.3f;
    const float b = j.refraction;
    const float wave = std::sin(67.735207f * kPi * b * fy / h + phi1) + std::cos(91.563248f * kPi * b * fy / h - phi2);
    m.mirrored = true;
    m.alpha = j.strength * (1.0f - std::sqrt(d));
    m.ys = MP_clamp(j.horizon - j.zoom * h * (d + c * b * d * d * wave), 0.0f, h - 1.0f);
    return m;
}

inline MP_float3 mirrorMix(const MP_JobBlock& j, const RowMap& m, int x, const MP_float3& o)
{
    const MP_float3 s = MP_SampleRGB16Bilinear(static_cast<float>(x), m.ys, j.width, j.height, j.src);
    const float keep = 1.0f - j.strength;
    return MP_float3{keep * o.r + m.alpha * s.r, keep * o.g + m.alpha * s.g, keep * o.b + m.alpha * s.b};
}

} // namespace

void MP_TaskReflection(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float inv = 1.0f / 65535.0f;
    for (int y = 0; y < j.height; ++y) {
        const RowMap m = rowMap(j, y, false);
        const std::uint16_t* s = j.src + 3 * (w * static_cast<std::size_t>(y) + tp.x0);
        std::uint16_t* d = j.dst + 3 * (w * static_cast<std::size_t>(y) + tp.x0);
        for (int x = tp.x0; x < tp.x1; ++x, s += 3, d += 3) {
            MP_float3 v{s[0] * inv, s[1] * inv, s[2] * inv};
            if (m.mirrored)
                v = mirrorMix(j, m, x, v);
            d[0] = static_cast<std::uint16_t>(MP_clamp01(v.r) * 65535.0f);
            d[1] = static_cast<std::uint16_t>(MP_clamp01(v.g) * 65535.0f);
            d[2] = static_cast<std::uint16_t>(MP_clamp01(v.b) * 65535.0f);
        }
    }
}

void MP_TaskReflectionBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = 0; y < j.height; ++y) {
        const RowMap m = rowMap(j, y, true);
        for (int x = tp.x0; x < tp.x1; ++x)
            MP_Artistic::MP_FinishPixel(j, tp.params, 5, x, y, w * static_cast<std::size_t>(y) + x,
                                        [&](int, int, std::size_t, const MP_float3& o) {
                                            return m.mirrored ? mirrorMix(j, m, x, o) : o;
                                        });
    }
}

int MP_calcPixelReflection(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    std::uint16_t* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    std::memcpy(scratch, src, bytes);
    const float hy = params->p[3][1];
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = scratch;
    job.strength = MP_LightFraction(params, 0);
    job.zoom = 2.0f * MP_LightFraction(params, 1) + 0.5f;
    job.refraction = MP_LightFraction(params, 2);
    // A horizon off the picture's rows (or NaN) clamps to its edges.
    job.horizon = static_cast<float>(height) * (std::isnan(hy) ? 0.0f : MP_clamp(hy, -1.0f, 1.0f));
    const float t = MP_UI_GetVideoTime();
    job.reflection_time = std::isfinite(t) ? t : 0.0f;
    job.blend_type = MP_LightBlendMode(params, 4);
    job.opacity = MP_LightOpacity(params, 4);
    const MP_TaskFunc fn = MP_LightBlendWanted(params, 4) ? MP_TaskReflectionBlend : MP_TaskReflection;

    // Column bands: the group count follows the height, the band ends the width.
    MP_BandSchedule s = MP_MakeBandSchedule(height, MP_UI_GetThreadCount());
    s.height = width;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    tp.bands = s.bands;
    tp.y1 = height;
    int first = 0;
    for (int i = 0; i < s.passes; ++i) {
        int end = first;
        for (int j = 1; j <= s.bands; ++j) {
            end = MP_max(first, MP_BandEndRow(s, i, j));
            tp.x0 = first;
            tp.x1 = end;
            tp.band = j - 1;
            MP_MT_StartTask(fn, &tp);
            first = end;
        }
        MP_MT_WaitForTasks();
        if (i % 8 == 0)
            MP_LightReport(static_cast<float>(end) / static_cast<float>(width));
    }
    // An abort after the passes leaves the destination as it was.
    if (MP_UI_GetAbort())
        return 0;
    std::memcpy(dst, scratch, bytes);
    return 0;
}
