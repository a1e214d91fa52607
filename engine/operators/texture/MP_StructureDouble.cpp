// Double exposure: a second picture, magnified two-fold and centred on the "Position", mixed in
// after a saturation and contrast change where the luminance mask allows. The first type takes a
// squeezed copy of the image itself, written into its slot first. Results go through the scratch
// buffer, so source and destination may be one buffer.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_Structure.h"
#include "engine/operators/texture/MP_StructureExposure.h"

#include <cstddef>
#include <cstdlib>

using namespace MP_Structure;

namespace {

constexpr int kSelfSlot = 280;

template <bool Blend>
void DoubleRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    const float I = j.struct_strength, k = j.struct_contrast, S = j.sat_shift;
    const HalfTextureMap map(j);
    StructRows<Blend>(tp, 7, [&](int x, int y, const MP_float3& Sc) {
        const float tx = map.X(x), ty = map.Y(y);
        const MP_float3 a = MP_StructAdjustColour<false, false>(
            MP_SampleRGB24Bilinear(tx, ty, j.texture_width, j.texture_height, j.texture), 0.0f, S);
        const MP_float3 c{(a.r - 0.5f) * k + 0.5f, (a.g - 0.5f) * k + 0.5f, (a.b - 0.5f) * k + 0.5f};
        float K;
        const float D = MP_StructMask(params, Sc, K);
        MP_float3 v{(1.0f - I) * Sc.r + I * c.r, (1.0f - I) * Sc.g + I * c.g, (1.0f - I) * Sc.b + I * c.b};
        if (!Blend) {
            v.r = MP_clamp(v.r, 0.0f, 1.0f);
            v.g = MP_clamp(v.g, 0.0f, 1.0f);
            v.b = MP_clamp(v.b, 0.0f, 1.0f);
        }
        MP_float3 e{(1.0f - D) * Sc.r + D * v.r, (1.0f - D) * Sc.g + D * v.g, (1.0f - D) * Sc.b + D * v.b};
        if (Blend) {
            e.r = e.r < 1.0f ? e.r : 1.0f;
            e.g = e.g < 1.0f ? e.g : 1.0f;
            e.b = e.b < 1.0f ? e.b : 1.0f;
        }
        return e;
    });
}

// The image squeezed to the slot picture's size, its high bytes written over the picture.
bool FillSelfSlot(int width, int height, const std::uint16_t* src, const MP_StructSlot& slot)
{
    const std::size_t n = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height);
    auto* small = static_cast<std::uint16_t*>(std::malloc(n * 6u));
    if (!small)
        return false;
    const float tw = static_cast<float>(slot.width), th = static_cast<float>(slot.height);
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    if (MP_MT_ResampleRGB16(tw, th, tw, fw, fh, 0.0f, 0.0f, fw, fh, src, small) != 0) {
        std::free(small);
        return false;
    }
    unsigned char* pixels = MP_GetTextureData(kSelfSlot);
    for (std::size_t i = 0; i < 3 * n; ++i)
        pixels[i] = static_cast<unsigned char>(small[i] >> 8);
    std::free(small);
    return true;
}

} // namespace

void MP_TaskStructureDoubleBlend(TaskFuncParams tp) { DoubleRows<true>(tp); }
void MP_TaskStructureDoubleDirect(TaskFuncParams tp) { DoubleRows<false>(tp); }

int MP_calcPixelStructureDouble(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (!params)
        return -1;
    const int index = MP_StructSlotIndex(params->p[0][0], kSelfSlot, 291);
    // Only a packed 8-bit picture counts: the first type rewrites slot 280 in that layout.
    const MP_StructSlot slot = MP_StructReadSlot(index, 3);
    if (!slot.pixels)
        return -1;
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    std::uint16_t* scratch = MP_StructScratch(width, height);
    if (!scratch)
        return -1;
    if (index == kSelfSlot && !FillSelfSlot(width, height, src, slot))
        return -1;
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    const bool wanted = MP_StructNeedsBlend(params, 6);
    MP_StructFillFrame(width, height, src, params, 6);
    MP_StructRunTable(MP_TaskSplineLUTRow5);
    auto& j = g_StructureJob;
    j.dst = scratch;
    j.texture = slot.pixels;
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    j.struct_strength = params->p[1][0] * 0.75f;
    j.struct_contrast = params->p[2][0] * 2.0f;
    j.sat_shift = params->p[3][0] * 2.0f - 1.0f;
    j.struct_pos_x = params->p[4][0];
    j.struct_pos_y = params->p[4][1];
    return MP_StructRunScratch(width, height, dst, wanted ? MP_TaskStructureDoubleBlend : MP_TaskStructureDoubleDirect);
}
