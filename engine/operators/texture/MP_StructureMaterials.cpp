// Material structures: a small material picture tiled over the image at a period set by the
// shorter image side, used as a displacement and as a shading map. Results go through the
// scratch buffer, so source and destination may be one buffer.

#include "engine/core/MP_DriversTexture.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_Structure.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

using namespace MP_Structure;

namespace {

// Picture position of image pixel (x, y): one picture spans 1 / A pixels, its corner at the
// image centre (the stone shifted by its "Position").
struct Tiling {
    // ax and ay are texels per image pixel, and ox and oy the texel offsets. For example, with a
    // 1000x800 image, a 64-texel picture and struct_scale 1/800: ax = 0.08, so one picture spans
    // 800 pixels. ox = 1000 * 0.5 * 0.08 = 40, so tx(500) = 0 at the centre column.
    float ax, ay, ox, oy;
    explicit Tiling(const MP_Operators::MP_JobBlock& j, float shiftX = 0.0f, float shiftY = 0.0f)
    {
        const float tw = static_cast<float>(j.texture_width), th = static_cast<float>(j.texture_height);
        ax = tw * j.struct_scale;
        ay = th * j.struct_scale;
        // The offset is half the image in texels plus shiftX whole pictures. So tx at the centre
        // pixel is -tw * shiftX, and the picture is moved by that fraction of its own width.
        ox = static_cast<float>(j.width) * 0.5f * tw * j.struct_scale + tw * shiftX;
        oy = static_cast<float>(j.height) * 0.5f * th * j.struct_scale + th * shiftY;
    }
    float tx(int x) const { return static_cast<float>(x) * ax - ox; }
    float ty(int y) const { return static_cast<float>(y) * ay - oy; }
};

// Cloth, linen, crack (Stone false) and stone: green as height, displacing along the diagonal.
template <bool Blend, bool Stone>
void ReliefRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // Stone passes Position minus 0.5, so a Position of 0.5 keeps the corner at the centre. A
    // Position of 0.75 moves it by a quarter picture: the centre then reads texel -0.25 * tw.
    const Tiling tile = Stone ? Tiling(j, j.struct_pos_x - 0.5f, j.struct_pos_y - 0.5f) : Tiling(j);
    const float g = j.struct_emboss, delta = j.struct_shift;
    // Stone gets a steeper rise than the others. With g = 0.5, the factor k below runs from 0.5 at
    // t = 0 up to 1.4 (rise 1.8) or 1.75 (rise 2.5) at t = 1.
    const float rise = (Stone ? 2.5f : 1.8f) * g;
    StructRows<Blend>(tp, Stone ? 7 : 5, [&](int x, int y, const MP_float3&) {
        // Stone reads the 16-bit turned picture that MP_calcPixelStructureStone builds; the other
        // kinds read green from the 24-bit texture. The maths below treats t as a 0..1 height.
        const float t = Stone ? MP_SampleRGB16GreenBilinearWrap(tile.tx(x), tile.ty(y), j.texture_width,
                                                                j.texture_height, j.struct_texture16)
                              : MP_SampleRGB24GreenBilinearWrapFloat(tile.tx(x), tile.ty(y), j.texture_width,
                                                                     j.texture_height, j.texture);
        // sh spans -delta..delta, and mid-green (t = 0.5) leaves the pixel in place. With t = 0.75
        // and delta = 10, sh = 5, and the source is read at (x - 5, y + 5), so the displacement
        // runs along one diagonal.
        const float sh = (2.0f * t - 1.0f) * delta;
        const MP_float3 c = MP_SampleRGB16Bilinear(static_cast<float>(x) - sh, static_cast<float>(y) + sh, j.width,
                                                   j.height, j.src);
        // k = 1 - g at t = 0 and 1 - g + rise at t = 1. With g = 1 (cloth), black green gives 0
        // and full green gives 1.8.
        const float k = 1.0f - g + t * rise;
        return MP_float3{c.r * k, c.g * k, c.b * k};
    });
}

// Paper: red and blue as slopes, green as a tinted shading.
template <bool Blend>
void PaperRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const Tiling tile(j);
    const float g = j.struct_emboss, delta = j.struct_shift;
    StructRows<Blend>(tp, 5, [&](int x, int y, const MP_float3&) {
        // All three picture channels are used: red and blue for the shift, green for the shading.
        const MP_float3 t = MP_SampleRGB24BilinearWrap(tile.tx(x), tile.ty(y), j.texture_width, j.texture_height, j.texture);
        // Red moves the read point in x and blue moves it in y with the opposite sign. t.r = 1
        // reads from x + delta, and t.b = 1 reads from y - delta.
        const MP_float3 c = MP_SampleRGB16Bilinear(static_cast<float>(x) + (2.0f * t.r - 1.0f) * delta,
                                                   static_cast<float>(y) - (2.0f * t.b - 1.0f) * delta, j.width,
                                                   j.height, j.src);
        // Each channel's factor is tint * g * t.g + 1 - g. With g = 0.5, t.g = 1 and a prepared
        // tint of 1.5, the factor is 0.75 + 0.5 = 1.25. With t.g = 0 it is 0.5 whatever the tint.
        const float gt = g * t.g, keep = 1.0f - g;
        return MP_float3{(j.struct_tint[0] * gt + keep) * c.r, (j.struct_tint[1] * gt + keep) * c.g,
                         (j.struct_tint[2] * gt + keep) * c.b};
    });
}

// Metal: red and blue as the normal, lit from the "Lichtquelle", green as the sheen.
template <bool Blend>
void MetalRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const Tiling tile(j);
    // The shift is multiplied by emboss, so an emboss of 0 also removes the displacement.
    const float e = j.struct_emboss, shift = j.struct_shift * e;
    const float lx = j.struct_light_x, ly = j.struct_light_y;
    // This is the squared length of the light vector (lx, ly, 1). It is computed once per task,
    // not per pixel.
    const float lightNorm = ly * ly + lx * lx + 1.0f;
    // For p[2][0] up to 1, e is at most 0.4, so sheen stays at or below 1.
    const float sqrtE = std::sqrt(e), sheen = std::sqrt(e / 0.4f);
    StructRows<Blend>(tp, 6, [&](int x, int y, const MP_float3&) {
        const MP_float3 t = MP_SampleRGB24BilinearWrap(tile.tx(x), tile.ty(y), j.texture_width, j.texture_height, j.texture);
        // Red and blue map to slopes of -8..8: 0 gives 8, 0.5 gives 0, and 1 gives -8.
        const float nx = 8.0f - 16.0f * t.r, ny = 8.0f - 16.0f * t.b;
        const MP_float3 c = MP_SampleRGB16Bilinear(static_cast<float>(x) - nx * shift,
                                                   static_cast<float>(y) + ny * shift, j.width, j.height, j.src);
        const float num = ny * ly + nx * lx + 1.0f;
        // L is the cosine between the normal (nx, ny, 1) and the light (lx, ly, 1), and it is 0
        // when the surface faces away. A flat texel under a centred light gives num = 1 and L = 1.
        const float L = num > 0.0f ? num / std::sqrt((ny * ny + nx * nx + 1.0f) * lightNorm) : 0.0f;
        const float q = 2.0f * t.g - 1.0f;
        // A positive a mixes the colour toward 1, and a negative a pushes it away from 1. Full
        // green with e = 0.4 gives a = sqrt(0.4), about 0.63.
        const float a = q * sqrtE;
        // With e = 0.4, q = 0 and L = 1: k = 1 - 0.4 + 0 + 1 * 1 = 1.6, so lit flat areas
        // brighten.
        const float k = 1.0f - e + q * e + L * L * sheen;
        return MP_float3{((1.0f - a) * c.r + a) * k, ((1.0f - a) * c.g + a) * k, ((1.0f - a) * c.b + a) * k};
    });
}

// A 1000x800 image gives 800.
float ShorterSide(int width, int height) { return static_cast<float>(width < height ? width : height); }

// Cloth, linen and crack share this setup and differ only in the index range passed on. The lambda
// fills the job fields that ReliefRows reads.
int RunRelief(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int first, int last)
{
    return RunOverlay(width, height, src, dst, params, first, last, 4, 5, MP_TaskStructureMaterialBlend,
                      MP_TaskStructureMaterialDirect, [&](MP_Operators::MP_JobBlock& j) {
                          // With p[1][0] = 0 one picture spans the shorter side. With p[1][0] = 1
                          // six pictures fit along it, which is about 133 pixels each on an
                          // 800-pixel side.
                          j.struct_scale = (params->p[1][0] * 5.0f + 1.0f) / ShorterSide(width, height);
                          j.struct_emboss = params->p[2][0];
                          // The maximum shift is 20 pixels at p[3][0] = 1, multiplied by
                          // previewscalingfactor.
                          j.struct_shift = params->p[3][0] * 20.0f * params->previewscalingfactor;
                      });
}

} // namespace

// Each entry point fixes the template arguments. The Material pair serves cloth, linen and crack,
// because RunRelief hands exactly these to RunOverlay.
void MP_TaskStructureMaterialBlend(TaskFuncParams tp) { ReliefRows<true, false>(tp); }
void MP_TaskStructureMaterialDirect(TaskFuncParams tp) { ReliefRows<false, false>(tp); }
void MP_TaskStructureStoneBlend(TaskFuncParams tp) { ReliefRows<true, true>(tp); }
void MP_TaskStructureStoneDirect(TaskFuncParams tp) { ReliefRows<false, true>(tp); }
void MP_TaskStructurePaperBlend(TaskFuncParams tp) { PaperRows<true>(tp); }
void MP_TaskStructurePaperDirect(TaskFuncParams tp) { PaperRows<false>(tp); }
void MP_TaskStructureMetalBlend(TaskFuncParams tp) { MetalRows<true>(tp); }
void MP_TaskStructureMetalDirect(TaskFuncParams tp) { MetalRows<false>(tp); }

int MP_calcPixelStructureCloth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return RunRelief(width, height, src, dst, params, 4, 10);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return RunRelief(width, height, src, dst, params, 46, 52);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return RunRelief(width, height, src, dst, params, 11, 17);
}

int MP_calcPixelStructureStone(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (!params)
        return -1;
    // A picture whose slot.pixels is null ends the call with -1 before the image is checked.
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 200, 227), 3);
    if (!slot.pixels)
        return -1;
    // An empty image or a null buffer returns 0 without writing, but a missing picture still
    // reports -1 above.
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // This is the number of samples, three per picture pixel, not bytes.
    const std::size_t count = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height) * 3u;
    auto* converted = static_cast<std::uint16_t*>(std::malloc(count * sizeof(std::uint16_t)));
    auto* turned = static_cast<std::uint16_t*>(std::malloc(count * sizeof(std::uint16_t)));
    // rc stays -1 unless every step succeeds: both allocations, the scratch buffer and the polar
    // distortion.
    int rc = -1;
    if (converted && turned && MP_StructScratch(width, height)) {
        for (std::size_t i = 0; i < count; ++i)
            converted[i] = static_cast<std::uint16_t>(slot.pixels[i] << 8);
        // For p[4][0] in 0..1, the first distortion setting runs from 0.5 to 1. A nonzero return
        // skips the overlay and leaves rc at -1.
        if (MP_MT_CalcPolarDistortion(slot.width, slot.height, converted, turned, params->p[4][0] * 0.5f + 0.5f, 0.5f,
                                      0.0f, 0.5f, 0.5f, 1) == 0) {
            rc = RunOverlay(width, height, src, dst, params, 200, 227, 6, 7, MP_TaskStructureStoneBlend,
                            MP_TaskStructureStoneDirect, [&](MP_Operators::MP_JobBlock& j) {
                                // The divisor is twice the shorter side, so with p[1][0] = 0 one
                                // stone spans 1600 pixels on an 800-pixel side. With p[1][0] = 1
                                // it spans 400 pixels.
                                j.struct_scale = (params->p[1][0] * 3.0f + 1.0f) / (2.0f * ShorterSide(width, height));
                                j.struct_emboss = params->p[2][0];
                                j.struct_shift = params->p[3][0] * 20.0f * params->previewscalingfactor;
                                j.struct_pos_x = params->p[5][0];
                                j.struct_pos_y = params->p[5][1];
                                // The job keeps a pointer to turned, which is freed below. The job
                                // must not be used to sample after this function returns.
                                j.struct_texture16 = turned;
                            });
        }
    }
    // Both frees run on every path past the allocations, because std::free ignores a null pointer.
    std::free(converted);
    std::free(turned);
    return rc;
}

int MP_calcPixelStructurePaper(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return RunOverlay(width, height, src, dst, params, 18, 24, 4, 5, MP_TaskStructurePaperBlend,
                      MP_TaskStructurePaperDirect, [&](MP_Operators::MP_JobBlock& j) {
                          j.struct_scale = (params->p[1][0] * 5.0f + 1.0f) / ShorterSide(width, height);
                          j.struct_emboss = params->p[2][0];
                          // The shift comes from the emboss slider p[2][0], not from p[3][0]. p[3]
                          // holds the tint here.
                          j.struct_shift = params->p[2][0] * 30.0f * params->previewscalingfactor;
                          float tint[3], cmax = 0.001f;
                          for (int c = 0; c < 3; ++c) {
                              // The 0.001 floor on each tint and on cmax keeps the division below
                              // away from zero.
                              tint[c] = std::fmax(params->p[3][2 + c], 0.001f);
                              cmax = std::fmax(cmax, tint[c]);
                          }
                          // Per channel (ck / cmax + 0.5), so the worker only multiplies.
                          for (int c = 0; c < 3; ++c)
                              j.struct_tint[c] = tint[c] / cmax + 0.5f;
                      });
}

int MP_calcPixelStructureMetal(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return RunOverlay(width, height, src, dst, params, 25, 31, 5, 6, MP_TaskStructureMetalBlend,
                      MP_TaskStructureMetalDirect, [&](MP_Operators::MP_JobBlock& j) {
                          // Metal grows only to 2.5 pictures along the shorter side at p[1][0] =
                          // 1.
                          j.struct_scale = (params->p[1][0] * 1.5f + 1.0f) / ShorterSide(width, height);
                          j.struct_emboss = params->p[2][0] * 0.4f;
                          j.struct_shift = params->p[3][0] * 16.0f * params->previewscalingfactor;
                          // A light slider at 0.5 becomes 0, which is a light straight ahead of
                          // the surface.
                          j.struct_light_x = params->p[4][0] - 0.5f;
                          j.struct_light_y = params->p[4][1] - 0.5f;
                      });
}
