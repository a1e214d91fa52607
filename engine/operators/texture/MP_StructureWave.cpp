// Wave and puzzle structures: the picture's red and blue are surface slopes; the wave refracts
// the image through them and shades it, the puzzle only shades. Results go through the scratch
// buffer, so source and destination may be one buffer.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_Structure.h"

#include <cmath>
#include <cstddef>

using namespace MP_Structure;

namespace {

template <bool Blend>
void WaveRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // As with metal, the shift is multiplied by emboss. At p[1][0] = 1 and p[2][0] = 1 (without
    // preview scaling), a slope of 8 moves the read point by 8 * 0.4 * 256, about 819 pixels.
    const float e = j.struct_emboss, shift = e * j.struct_shift;
    const float lx = j.struct_light_x, ly = j.struct_light_y;
    const float lightNorm = ly * ly + lx * lx + 1.0f;
    const float sqrtE = std::sqrt(e), sheen = std::sqrt(e / 0.4f);
    // sx and sy stretch one picture over the whole image: x = width reaches texture_width. The
    // wave has no scale setting.
    const float sx = (1.0f / static_cast<float>(j.width)) * static_cast<float>(j.texture_width);
    const float sy = static_cast<float>(j.texture_height) / static_cast<float>(j.height);
    StructRows<Blend>(tp, 5, [&](int x, int y, const MP_float3&) {
        const MP_float3 t = MP_SampleRGB24BilinearWrap(sx * static_cast<float>(x), static_cast<float>(y) * sy,
                                                       j.texture_width, j.texture_height, j.texture);
        const float nx = 8.0f - 16.0f * t.r, ny = 8.0f - 16.0f * t.b;
        const MP_float3 c = MP_SampleRGB16Bilinear(static_cast<float>(x) - nx * shift,
                                                   static_cast<float>(y) + ny * shift, j.width, j.height, j.src);
        const float num = ny * ly + nx * lx + 1.0f;
        const float L = num > 0.0f ? num / std::sqrt((ny * ny + nx * nx + 1.0f) * lightNorm) : 0.0f;
        // Unlike metal, the sheen term comes from the brightness of the displaced source pixel,
        // not from green. Mid-grey gives b = 0 and white gives 1.
        const float b = (c.g + c.r + c.b) * 0.33333f * 2.0f - 1.0f;
        const float a = b * sqrtE;
        // For e = 0.4, L = 1 and b = 0: k = 1 + 1 - 0.4 = 1.6.
        const float k = L * L * sheen + 1.0f - e + b * e;
        return MP_float3{((1.0f - a) * c.r + a) * k, ((1.0f - a) * c.g + a) * k, ((1.0f - a) * c.b + a) * k};
    });
}

// Light factor B of the puzzle surface at (x, y): 1.2 x cos^(4 g) from the table.
struct PuzzleLight {
    // It keeps a reference to the job, so it must not outlive the job block.
    const MP_Operators::MP_JobBlock& j;
    // struct_scale counts pictures across the width and across the height, from 1 at p[1][0] = 0
    // to 4 at p[1][0] = 1.
    float sx, sy, lightNorm;
    explicit PuzzleLight(const MP_Operators::MP_JobBlock& job)
        : j(job),
          sx((1.0f / static_cast<float>(job.width)) * job.struct_scale * static_cast<float>(job.texture_width)),
          sy((1.0f / static_cast<float>(job.height)) * job.struct_scale * static_cast<float>(job.texture_height)),
          lightNorm(job.struct_light_y * job.struct_light_y + job.struct_light_x * job.struct_light_x + 1.0f)
    {
    }
    float operator()(int x, int y) const
    {
        const MP_float3 t = MP_SampleRGB24BilinearWrap(sx * static_cast<float>(x), static_cast<float>(y) * sy,
                                                       j.texture_width, j.texture_height, j.texture);
        // The normal is (nx, ny, 2) with nx and ny in -0.5..0.5, so the slopes stay shallow
        // compared with the metal and wave kinds.
        const float nx = t.r - 0.5f, ny = t.b - 0.5f;
        const float dp = ny * j.struct_light_y + nx * j.struct_light_x + 2.0f;
        // Writing the test as !(dp > 0) also sends a NaN dot product to 0.
        if (!(dp > 0.0f))
            return 0.0f;
        const float cosine = dp / std::sqrt((ny * ny + nx * nx + 4.0f) * lightNorm);
        // The cosine is turned into one of 65536 table entries. A cosine of 1 gives 1.2, and a
        // cosine of 0.5 with emboss 0.5 gives 0.25 * 1.2 = 0.3.
        return MP_WorkTable[static_cast<int>(MP_clamp(cosine, 0.0f, 1.0f) * 65535.0f) & 65535];
    }
};

} // namespace

void MP_TaskStructureWaveBlend(TaskFuncParams tp) { WaveRows<true>(tp); }
void MP_TaskStructureWaveDirect(TaskFuncParams tp) { WaveRows<false>(tp); }

// Here y0..y1 are table indices, not image rows. The table must be full before the puzzle row
// tasks read it.
void MP_TaskPuzzleShadeLUT(TaskFuncParams tp)
{
    // An emboss of 0 makes every entry pow(x, 0) * 1.2 = 1.2, which is a flat, uniform
    // brightening.
    const float e = 4.0f * Job(tp).struct_emboss;
    for (int i = tp.y0; i < tp.y1; ++i)
        MP_WorkTable[i] = std::pow(static_cast<float>(i) / 65535.0f, e) * 1.2f;
}

void MP_TaskStructurePuzzleBlend(TaskFuncParams tp)
{
    const PuzzleLight light(Job(tp));
    StructRows<true>(tp, 5, [&](int x, int y, const MP_float3& S) {
        const float B = light(x, y);
        return MP_float3{B * S.r, B * S.g, B * S.b};
    });
}

// The direct path writes the destination in place of the scratch route. Each pixel reads only its
// own source pixel.
void MP_TaskStructurePuzzleDirect(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const PuzzleLight light(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const float B = light(x, y);
            for (int c = 0; c < 3; ++c)
                d[c] = MP_ClampU16(std::fmin(65535.0f, B * static_cast<float>(s[c])));
        }
    }
}

int MP_calcPixelStructureWave(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return RunOverlay(width, height, src, dst, params, 400, 403, 4, 5, MP_TaskStructureWaveBlend,
                      MP_TaskStructureWaveDirect, [&](MP_Operators::MP_JobBlock& j) {
                          j.struct_emboss = params->p[1][0] * 0.4f;
                          // The full slider gives 256 pixels times previewscalingfactor, before
                          // WaveRows multiplies it by emboss.
                          j.struct_shift = params->p[2][0] * 256.0f * params->previewscalingfactor;
                          j.struct_light_x = params->p[3][0] - 0.5f;
                          j.struct_light_y = params->p[3][1] - 0.5f;
                      });
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    return RunOverlay(width, height, src, dst, params, 33, 39, 4, 5, MP_TaskStructurePuzzleBlend,
                      MP_TaskStructurePuzzleDirect, [&](MP_Operators::MP_JobBlock& j) {
                          j.struct_emboss = params->p[2][0];
                          j.struct_scale = params->p[1][0] * 3.0f + 1.0f;
                          j.struct_light_x = params->p[3][0] - 0.5f;
                          j.struct_light_y = params->p[3][1] - 0.5f;
                          // The table is filled from struct_emboss, so it must run after that
                          // field is set three lines above.
                          MP_StructRunTable(MP_TaskPuzzleShadeLUT);
                      });
}
