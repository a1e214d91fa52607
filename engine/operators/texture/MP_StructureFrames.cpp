// Film frame, projection and vignette structures: a whole-image picture from the texture slots
// multiplies, hosts or vignettes the image. Results go through the scratch buffer, so source and
// destination may be one buffer.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_Structure.h"

#include <cmath>
#include <cstddef>

using namespace MP_Structure;

namespace {

// Film frame: t x source x I + (1 - I) x source with the picture stretched over the image.
template <bool Blend>
void FilmframeRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const float I = Blend ? j.struct_strength : MP_clamp(j.struct_strength, 0.0f, 1.0f);
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    const float tw = static_cast<float>(j.texture_width), th = static_cast<float>(j.texture_height);
    StructRows<Blend>(tp, 3, [&](int x, int y, const MP_float3& S) {
        // The picture is stretched over the whole image: tx = x x tw / fw.
        const MP_float3 t = MP_SampleRGB24Bilinear((1.0f / fw) * tw * static_cast<float>(x),
                                                   static_cast<float>(y) / fh * th, j.texture_width,
                                                   j.texture_height, j.texture);
        return MP_float3{t.r * S.r * I + (1.0f - I) * S.r, t.g * S.g * I + (1.0f - I) * S.g,
                         t.b * S.b * I + (1.0f - I) * S.b};
    });
}

// Projection: the source shrunk toward the centre by the room's green, lit by its red.
template <bool Blend>
void ProjectionRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // a is 0.1..0.9 for sliders in 0..1. c falls from 1 - sqrt(0.1), about 0.68, at slider 0 to 0
    // at slider 1.
    const float a = j.struct_strength, c = j.struct_shape;
    const bool mirror = j.struct_mirror > 0.5f;
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    const float tw = static_cast<float>(j.texture_width), th = static_cast<float>(j.texture_height);
    StructRows<Blend>(tp, 5, [&](int x, int y, const MP_float3&) {
        const float u = static_cast<float>(x) * (1.0f / fw), v = static_cast<float>(y) / fh;
        const MP_float2 room = MP_SampleRGB24BilinearPair(tw * u, th * v, j.texture_width, j.texture_height, j.texture);
        // With c = 0, green 0 keeps full size (D = 1) and green 1 halves it (D = 0.5).
        const float D = 1.0f / (c + 1.0f + room.g);
        // The source is shrunk toward the centre; for example, u = 1 with D = 0.5 reads at 0.75.
        float sx = (u - 0.5f) * D + 0.5f, sy = (v - 0.5f) * D + 0.5f;
        // Mirroring flips both axes through the centre.
        if (mirror) {
            sx = 1.0f - sx;
            sy = 1.0f - sy;
        }
        MP_float3 s{0.0f, 0.0f, 0.0f};
        if (sx >= 0.0f && sx < 1.0f && sy >= 0.0f && sy < 1.0f)
            s = MP_SampleRGB16Bilinear(fw * sx, fh * sy, j.width, j.height, j.src);
        // Shade runs from 1 at green 0 to 0.5 at green 1.
        const float shade = (1.0f - room.g) * 0.5f + 0.5f;
        const float amb = (1.0f - a) * room.r;
        return MP_float3{(s.r * a + amb) * shade, (s.g * a + amb) * shade, (s.b * a + amb) * shade};
    });
}

// Vignette gain f = 1 - d x (1 - green / 65535) at the warped picture position.
struct VignetteGain {
    const MP_Operators::MP_JobBlock& j;
    float o;  // the row's warped coordinate
    float operator()(int x) const
    {
        const float a = (static_cast<float>(x) / static_cast<float>(j.width) - 0.5f) * 2.0f;
        // MP_WorkTable holds i / 65535 raised to struct_shape, so w = sign(a) x |a|^shape. For
        // example, shape 2 and a = 0.5 give 0.25.
        const float w = MP_sign(a) * MP_WorkTable[static_cast<int>(std::fabs(a) * 65535.0f) & 65535];
        // The picture is read over three quarters of its width, offset by up to a quarter through
        // the position slider.
        const float tx = ((w * 0.5f + 0.5f) * 0.75f + (1.0f - j.struct_pos_x) * 0.25f) * static_cast<float>(j.texture_width);
        const float ty = ((o * 0.5f + 0.5f) * 0.75f + (1.0f - j.struct_pos_y) * 0.25f) * static_cast<float>(j.texture_height);
        const int gv = MP_SampleRGB24GreenBilinear(tx, ty, j.texture_width, j.texture_height, j.texture);
        const float d = j.struct_strength;
        // d is -2..2. A negative d gives gains above 1 and lightens the image; d above 1 can give
        // negative gains.
        return static_cast<float>(gv) / 65535.0f * d + 1.0f - d;
    }
};

float VignetteRowCoordinate(const MP_Operators::MP_JobBlock& j, int y)
{
    const float b = (static_cast<float>(y) / static_cast<float>(j.height) - 0.5f) * 2.0f;
    // The row coordinate warps with the same exponent as the column table, computed directly by
    // pow.
    return MP_sign(b) * std::pow(std::fabs(b), j.struct_shape);
}

} // namespace

void MP_TaskStructureFilmframeBlend(TaskFuncParams tp) { FilmframeRows<true>(tp); }
void MP_TaskStructureFilmframeDirect(TaskFuncParams tp) { FilmframeRows<false>(tp); }
void MP_TaskStructureProjectionBlend(TaskFuncParams tp) { ProjectionRows<true>(tp); }
void MP_TaskStructureProjectionDirect(TaskFuncParams tp) { ProjectionRows<false>(tp); }

// This runs as a table pass over indices 0..65535, after struct_shape has been set.
void MP_TaskVignettePowLUT(TaskFuncParams tp)
{
    const float e = Job(tp).struct_shape;
    for (int i = tp.y0; i < tp.y1; ++i)
        MP_WorkTable[i] = std::pow(static_cast<float>(i) / 65535.0f, e);
}

void MP_TaskStructureVignetteBlend(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // Darkening gains are held at 0 or above, lightening results at 1 or below.
    const bool dark = j.struct_strength >= 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const VignetteGain gain{j, VignetteRowCoordinate(j, y)};
        // The worker runs one row per call because the gain functor holds that row's warped
        // coordinate.
        TaskFuncParams row = tp;
        row.y0 = y;
        row.y1 = y + 1;
        StructRows<true>(row, 5, [&](int x, int, const MP_float3& S) {
            const float f = gain(x);
            if (dark)
                return MP_float3{std::fmax(0.0f, S.r * f), std::fmax(0.0f, S.g * f), std::fmax(0.0f, S.b * f)};
            return MP_float3{std::fmin(1.0f, S.r * f), std::fmin(1.0f, S.g * f), std::fmin(1.0f, S.b * f)};
        });
    }
}

void MP_TaskStructureVignetteDirect(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const bool dark = j.struct_strength >= 0.0f;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const VignetteGain gain{j, VignetteRowCoordinate(j, y)};
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const float f = gain(x);
            for (int c = 0; c < 3; ++c) {
                // The direct path works on raw 16-bit values, held to 0..65535.
                const float v = static_cast<float>(s[c]) * f;
                d[c] = dark ? MP_ClampU16(std::fmax(0.0f, v)) : MP_ClampU16(std::fmin(65535.0f, v));
            }
        }
    }
}

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    // Slots 300..329, layer row 2, geometry row 3. Strength is passed raw, and only the direct
    // worker clamps it.
    return RunOverlay(width, height, src, dst, params, 300, 329, 2, 3, MP_TaskStructureFilmframeBlend,
                      MP_TaskStructureFilmframeDirect,
                      [&](MP_Operators::MP_JobBlock& j) { j.struct_strength = params->p[1][0]; });
}

int MP_calcPixelStructureProjection(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                    MP_Params* params)
{
    // Slots 340..345, layer row 4, geometry row 5.
    return RunOverlay(width, height, src, dst, params, 340, 345, 4, 5, MP_TaskStructureProjectionBlend,
                      MP_TaskStructureProjectionDirect, [&](MP_Operators::MP_JobBlock& j) {
                          j.struct_strength = params->p[1][0] * 0.8f + 0.1f;
                          j.struct_shape = 1.0f - std::sqrt(MP_clamp01(params->p[2][0]) * 0.9f + 0.1f);
                          j.struct_mirror = params->p[3][0];
                      });
}

int MP_calcPixelStructureVignette(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return RunOverlay(width, height, src, dst, params, 240, 260, 4, 5, MP_TaskStructureVignetteBlend,
                      MP_TaskStructureVignetteDirect, [&](MP_Operators::MP_JobBlock& j) {
                          // Strength runs -2..2 and the shape exponent 1..2 for sliders in 0..1.
                          j.struct_strength = params->p[1][0] * 4.0f - 2.0f;
                          j.struct_shape = params->p[2][0] + 1.0f;
                          j.struct_pos_x = params->p[3][0];
                          j.struct_pos_y = params->p[3][1];
                          // The table needs struct_shape set and must run before the row passes
                          // that RunOverlay starts after prepare.
                          MP_StructRunTable(MP_TaskVignettePowLUT);
                      });
}
