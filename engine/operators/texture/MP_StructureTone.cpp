// Toned structure: the image toned with the colours of a small turned texture, keeping every
// pixel's luminance, then dark and bright tones pulled toward mid-grey. Writes the destination
// directly: every pixel reads only its own source pixel.

#include "engine/core/MP_DriversTexture.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_Structure.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

using namespace MP_Structure;

namespace {

template <bool Blend>
void ToneRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    const float Z = j.struct_window, I = j.struct_strength;
    const float Ls = j.struct_shadow, Lh = j.struct_highlight;
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    const float tw = static_cast<float>(j.texture_width), th = static_cast<float>(j.texture_height);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    StructRows<Blend>(tp, 9, [&](int x, int y, const MP_float3& S) {
        // The image maps onto a window of width Z centred in the texture. With Z = 0.5, x = 0
        // reads 0.25 * tw and x = width reads 0.75 * tw.
        const float tx = (static_cast<float>(x) / fw * Z + 0.5f * (1.0f - Z)) * tw;
        const float ty = (static_cast<float>(y) / fh * Z + 0.5f * (1.0f - Z)) * th;
        const MP_float3 a = MP_StructAdjustColour<true, true>(
            MP_SampleRGB16Bilinear(tx, ty, j.texture_width, j.texture_height, j.struct_texture16), j.hue_shift,
            j.sat_shift);
        float K;
        // MP_StructMask also sets K. D is the weight of the toned result against the source S in
        // the final mix.
        const float D = MP_StructMask(params, S, K);
        const MP_float3 T{K * a.r, K * a.g, K * a.b};
        const float F = lr * T.r + lg * T.g + lb * T.b;
        // Scaling by I * K / F gives c * T a luminance of exactly I * K, because the luminance of
        // T is F. A texture colour with no luminance falls back to I.
        const float c = F > 0.0f ? I * K / F : I;
        const MP_float3 C1{(1.0f - I) * S.r + c * T.r, (1.0f - I) * S.g + c * T.g, (1.0f - I) * S.b + c * T.b};
        // The 0.001 keeps E above zero, so the division by E below stays finite for non-negative
        // colours.
        const float E = lr * C1.r + lg * C1.g + lb * C1.b + 0.001f;
        const float L = E < 0.5f ? Ls : Lh;
        // The luminance moves to (1 - L) * E + 0.5 * L, times 0.999. With E = 0.2 and Ls = 0.5,
        // the target is 0.35 and g is about 1.75.
        const float g = ((1.0f - L) * E + L * 0.5f) * 0.999f / E;
        MP_float3 e{((C1.r + 0.001f) * g) * D + (1.0f - D) * S.r, ((C1.g + 0.001f) * g) * D + (1.0f - D) * S.g,
                    ((C1.b + 0.001f) * g) * D + (1.0f - D) * S.b};
        // Only the blend path caps the values at 1 here.
        if (Blend) {
            e.r = std::fmin(e.r, 1.0f);
            e.g = std::fmin(e.g, 1.0f);
            e.b = std::fmin(e.b, 1.0f);
        }
        return e;
    });
}

} // namespace

void MP_TaskStructureToneBlend(TaskFuncParams tp) { ToneRows<true>(tp); }
void MP_TaskStructureToneDirect(TaskFuncParams tp) { ToneRows<false>(tp); }

int MP_calcPixelStructureTone(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!params)
        return -1;
    // No picture in the slot returns -1 before anything is allocated.
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 140, 171), 6);
    if (!slot.pixels)
        return -1;
    // The byte count allows three 16-bit channels per picture pixel.
    const std::size_t bytes = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height) * 6u;
    auto* turned = static_cast<std::uint16_t*>(std::malloc(bytes));
    if (!turned)
        return -1;
    const float angle = params->p[2][0];
    if (MP_MT_CalcPolarDistortion(slot.width, slot.height, reinterpret_cast<const std::uint16_t*>(slot.pixels), turned,
                                  1.0f - angle, 0.5f, 0.0f, 0.5f, 0.5f, 0) != 0) {
        std::free(turned);
        return -1;
    }
    // An empty image or a null buffer frees turned and still returns 0.
    if (width > 0 && height > 0 && src && dst) {
        // The geometry sets, the blend test, the frame fill and the spline table are all set up
        // before the job fields are written and the passes run.
        MP_MT_PrepareGeometrySets(width, height, 9, params);
        const bool wanted = MP_StructNeedsBlend(params, 8);
        MP_StructFillFrame(width, height, src, params, 8);
        MP_StructRunTable(MP_TaskSplineLUTRow7);
        auto& j = g_StructureJob;
        j.dst = dst;
        j.struct_texture16 = turned;
        j.texture_width = slot.width;
        j.texture_height = slot.height;
        j.struct_strength = params->p[1][0];
        j.hue_shift = params->p[3][0] - 0.5f;
        j.sat_shift = params->p[4][0] * 2.0f - 1.0f;
        j.struct_shadow = params->p[5][0];
        j.struct_highlight = params->p[6][0];
        j.struct_window =
            0.95f - (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(0.5f - angle), 0.25f))) * 0.85f;
        // wanted is decided before MP_StructFillFrame runs, and it picks the blend or the direct
        // row task.
        MP_StructRunPasses(wanted ? MP_TaskStructureToneBlend : MP_TaskStructureToneDirect, height);
    }
    std::free(turned);
    return 0;
}
