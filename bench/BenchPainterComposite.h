/*
 * A quality argument chooses which of two slot-0 setups the constructor fills in: a composite mask
 * over a reversed copy of the picture, or a texture mask over a generated texture registered under
 * kSlot. Both setups share one mask taken from the source's green channel, and both write into the
 * shared benchmark destination. flags() works out afterwards which setup was made, and run() hands
 * those flags to MP_UI_CalcSPEffects, so run() can be repeated on one object. The pointers in d
 * point into this object's vectors, which is why copying is deleted.
 */
#pragma once
// The painter record the composite and texture benchmarks run on the 24-megapixel picture: one
// composite mask (tiling, zoom 0.8, scrolled, contrast and saturation away from neutral) or one
// texture mask of a 512 x 512 8-bit texture in slot 1000, masks and composite picture at the
// picture's size, over the whole picture.
#include "bench/BenchOperatorPicture.h"
#include "dormant/engine/MP_PainterEffects.h"
#include "engine/core/MP_Buffers.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

struct MP_BenchPainterComposite {
    static constexpr int kSlot = 1000;
    static constexpr int kTexture = 512;

    std::vector<std::uint16_t> unprocessed, mask, picture;
    // Value-initialised, so every field not set below is zero or null; flags() depends on
    // composite_mask[0] staying null in the texture setup.
    SPEffectData d{};

    // quality < 0: the composite mask; otherwise the texture mask at that quality.
    MP_BenchPainterComposite(MP_BenchImages& im, int quality)
        : unprocessed(im.src.rbegin(), im.src.rend()), mask(static_cast<std::size_t>(MP_BENCH_WIDTH) * MP_BENCH_HEIGHT)
    {
        // Green is sample 3*i+1; setting bit 8 raises a green of 0 to 256 and turns 0x1234 into
        // 0x1334.
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = static_cast<std::uint16_t>(im.src[3 * i + 1] | 0x100);  // never 0: every pixel is worked
        d.brush_x = -1;
        d.brush_y = -1;
        // Mask and picture share one size, so each mask sample lines up with exactly one pixel.
        d.width = MP_BENCH_WIDTH;
        d.height = MP_BENCH_HEIGHT;
        d.mask_width = MP_BENCH_WIDTH;
        d.mask_height = MP_BENCH_HEIGHT;
        d.unprocessed = unprocessed.data();
        d.processed = im.src.data();
        d.result = im.dst.data();
        if (quality < 0) {
            // Reversed sample by sample, as unprocessed is; it lives as long as this object, which
            // holds the only pointer to it.
            picture.assign(im.src.rbegin(), im.src.rend());
            d.composite_mask[0] = mask.data();
            d.composite_picture[0] = picture.data();
            d.composite_active[0] = 1;
            d.composite_strength[0] = 0.8f;
            d.composite_zoom[0] = 0.8f;
            d.composite_scroll_h[0] = 0.2f;
            d.composite_scroll_v[0] = -0.1f;
            d.composite_tiling[0] = 1;
            d.composite_luminance[0] = 1.3f;
            d.composite_contrast[0] = 0.7f;
            d.composite_saturation[0] = 0.6f;
            d.composite_auto_aspect[0] = 1;
            d.composite_picture_width[0] = MP_BENCH_WIDTH;
            d.composite_picture_height[0] = MP_BENCH_HEIGHT;
            // Returning here leaves every texture field zero and kSlot unregistered.
            return;
        }
        // Three bytes per texel: 512 x 512 x 3 = 786432 bytes.
        auto* texels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(kTexture) * kTexture * 3));
        for (int y = 0; y < kTexture; ++y)
            for (int x = 0; x < kTexture; ++x)
                for (int c = 0; c < 3; ++c)
                    texels[(static_cast<std::size_t>(y) * kTexture + x) * 3 + c] =
                        static_cast<unsigned char>((x * 7 + y * 13 + c * 50 + ((x * y) >> 6)) & 0xFF);
        // Clears whatever an earlier object left in the slot before the new texture goes in.
        MP_UI_FreeTexture(kSlot);
        MP_UI_SetTexture(kSlot, kTexture, kTexture, texels, 3);
        d.texture_mask[0] = mask.data();
        d.texture_active[0] = 1;
        d.texture_strength[0] = 0.8f;
        d.texture_index[0] = kSlot;
        d.texture_quality[0] = quality;
        d.texture_scale[0] = 4.0f;
        d.texture_luminance[0] = 1.1f;
        d.texture_contrast[0] = 0.2f;
        d.texture_gamma_r[0] = 0.4f;
        d.texture_gamma_g[0] = 0.5f;
        d.texture_gamma_b[0] = 0.6f;
        d.texture_color_source[0] = 0.3f;
        d.texture_specularity[0] = 60.0f;
        d.texture_image_structure[0] = 1.0f;
        d.texture_distort_h[0] = 0.3f;
        d.texture_distort_v[0] = 0.3f;
    }
    // Runs for both setups, and frees the slot even when the composite setup never filled it.
    ~MP_BenchPainterComposite() { MP_UI_FreeTexture(kSlot); }
    MP_BenchPainterComposite(const MP_BenchPainterComposite&) = delete;
    MP_BenchPainterComposite& operator=(const MP_BenchPainterComposite&) = delete;

    unsigned flags() const { return d.composite_mask[0] ? SP_FLAG_COMPOSITES : SP_FLAG_TEXTURES; }
    int run() { return MP_UI_CalcSPEffects(&d, flags()); }
};
