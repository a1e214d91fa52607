// Fog: a band of coloured, textured fog along a line; densest on the line, thinning out
// quadratically, and bright pixels take less of it when the structure is high.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// s = 2 w d of pixel (x, y): d is its distance to the (uncut) line in image fractions.
inline float fogBand(const MP_JobBlock& j, float invWidth, int x, int y)
{
    const float u = static_cast<float>(x) * invWidth;
    const float v = static_cast<float>(y) / static_cast<float>(j.height);
    // t projects the pixel onto the line in picture fractions (u = x/W, v = y/H), and (ex, ey) is
    // the perpendicular offset.
    const float t = ((u - j.fog_line[0]) * j.fog_line[2] + (v - j.fog_line[1]) * j.fog_line[3]) / j.fog_length2;
    const float ex = u - (j.fog_line[0] + t * j.fog_line[2]);
    const float ey = v - (j.fog_line[1] + t * j.fog_line[3]);
    // The result s < 1 holds within 1/(2·fog_band) of the line. For example, fog_band = 2 gives a
    // half-width of a quarter of the picture, and fog_band = 0 fogs everything.
    return 2.0f * j.fog_band * std::sqrt(ex * ex + ey * ey);
}

// Fog weight F of a pixel inside the band (s < 1).
inline float fogWeight(const MP_JobBlock& j, const MP_Params* p, int x, int y, float s, const std::uint16_t* px)
{
    // The texture's green channel is sampled bilinearly with wrapping and stretched over the whole
    // picture.
    const float T = MP_SampleRGB24GreenBilinearWrapFloat(
        static_cast<float>(x) * static_cast<float>(j.texture_width - 1) / static_cast<float>(j.width),
        static_cast<float>(y) * static_cast<float>(j.texture_height - 1) / static_cast<float>(j.height),
        j.texture_width, j.texture_height, j.texture);
    const float l = (p->lumr * px[0] + p->lumg * px[1] + p->lumb * px[2]) / 65535.0f;
    // For example, T = 0.8, s = 0.5, strength 1, structure 1 and luminance 0.5 give F =
    // 0.8·0.75·0.5 = 0.3.
    return MP_clamp01(T * (1.0f - s * s) * j.strength * (1.0f - j.fog_structure * l));
}

} // namespace

void MP_TaskFog(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const float invW = 1.0f / static_cast<float>(j.width);
    // The fog colour is scaled to the 16-bit range so it mixes directly with source values.
    const float c[3] = {j.line_r * 65535.0f, j.line_g * 65535.0f, j.line_b * 65535.0f};
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const float band = fogBand(j, invW, x, y);
            // Pixels outside the band, or with a NaN distance, are copied unchanged.
            if (!(band < 1.0f)) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            const float F = fogWeight(j, tp.params, x, y, band, s);
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint16_t>(MP_clamp((1.0f - F) * s[k] + F * c[k], 0.0f, 65535.0f));
        }
    }
}

void MP_TaskFogBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const float invW = 1.0f / static_cast<float>(j.width);
    // Layer row 7 finishes each pixel. The callback returns the fogged colour in 0..1, reading the
    // source pixel at `at` for its luminance.
    MP_Artistic::MP_FinishRows(tp, 7, [&](int x, int y, std::size_t at, const MP_float3& o) {
        const float band = fogBand(j, invW, x, y);
        if (!(band < 1.0f))
            return o;
        const float F = fogWeight(j, tp.params, x, y, band, j.src + 3 * at);
        return MP_float3{(1.0f - F) * o.r + F * j.line_r, (1.0f - F) * o.g + F * j.line_g,
                         (1.0f - F) * o.b + F * j.line_b};
    });
}

int MP_calcPixelTiltFog(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // An empty slot or a picture of another pixel size leaves the destination untouched.
    const int slot = 520 + static_cast<int>(7.0f * MP_LightFraction(params, 0) + 0.05f);
    const TextureSlot t = MP_GetTextureSlot(slot);
    if (!t.pixels || t.width <= 0 || t.height <= 0 || t.bytesPerPixel != 3)
        return -1;
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    // Slider 1 gives a band of 0, so the fog covers the whole picture.
    job.fog_band = 4.0f * (1.0f - MP_LightFraction(params, 1));
    job.strength = MP_LightFraction(params, 2);
    job.fog_structure = MP_LightFraction(params, 3);
    const float x1 = finite(params->p[4][0]), y1 = finite(params->p[4][1]);
    job.fog_line[0] = x1;
    job.fog_line[1] = y1;
    job.fog_line[2] = finite(params->p[4][2]) - x1;
    job.fog_line[3] = finite(params->p[4][3]) - y1;
    const float l2 = job.fog_line[2] * job.fog_line[2] + job.fog_line[3] * job.fog_line[3];
    // Coincident end points, or an infinite length, use 0.001 so the projection in fogBand never
    // divides by zero.
    job.fog_length2 = l2 > 0.0f && std::isfinite(l2) ? l2 : 0.001f;
    job.line_r = MP_LightFraction(params, 5, 2);
    job.line_g = MP_LightFraction(params, 5, 3);
    job.line_b = MP_LightFraction(params, 5, 4);
    job.texture = t.pixels;
    job.texture_width = t.width;
    job.texture_height = t.height;
    // Geometry must be prepared before MP_LightBlendWanted reads geometry_needed.
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.blend_type = MP_LightBlendMode(params, 6);
    job.opacity = MP_LightOpacity(params, 6);
    // The blend variant replaces the plain task when a blend is wanted, so only one pass writes
    // dst.
    MP_LightRunRows(MP_LightBlendWanted(params, 6) ? MP_TaskFogBlend : MP_TaskFog, height, true);
    return 0;
}
