#pragma once
// The selective painter's effect pass: from the post-processed picture, its unprocessed original
// and the painter's masks, one call recomputes the painter result in the square around the last
// brush position or over the whole picture. GUI thread only; the pass takes the engine for its
// run and every step waits for its tasks before the next one starts.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

constexpr int SP_EFFECT_SLOTS = 15;
constexpr int SP_COMPOSITE_MASKS = 8;
constexpr int SP_TEXTURE_MASKS = 16;

// Effect slots, in the order of the record's effect arrays.
enum SPEffectSlot {
    SP_ORIGINALBLEND = 0,
    SP_EXPOSE_NEG = 1,
    SP_EXPOSE = 2,
    SP_COLORINTENSITY = 3,
    SP_COLORINTENSITY_NEG = 4,
    SP_COLORSHIFT = 5,
    SP_SHARPEN = 6,
    SP_BLUR = 7,
    SP_DETAILS = 8,
    SP_DETAILS_NEG = 9,
    SP_CONTRAST = 10,
    SP_CONTRAST_NEG = 11,
    SP_REDEYES = 12,
    SP_BEAUTY = 13,
    SP_EFFECTBLEND = 14
};

// Flags of MP_UI_CalcSPEffects.
constexpr unsigned SP_FLAG_EFFECTS = 1;
constexpr unsigned SP_FLAG_COMPOSITES = 4;
constexpr unsigned SP_FLAG_TEXTURES = 8;

// The painter window owns the record and every buffer it points to; the pass reads the record
// and writes only `result`. Pictures are RGB16 of width x height, masks Grey16 and composite
// pictures RGB16 of mask_width x mask_height. The window fills and reads it field by field:
// the order, types and array sizes are fixed.
struct SPEffectData {
    int brush_x;         // brush centre in mask pixels; a negative value selects the whole picture
    int brush_y;
    float brush_radius;  // the square reaches trunc(brush_radius x 707) mask pixels to each side
    unsigned width;
    unsigned height;
    std::uint16_t* unprocessed;  // input of post-processing
    std::uint16_t* processed;    // post-processed picture, the start of every call
    std::uint16_t* result;       // painter result; may be the same buffer as processed
    unsigned mask_width;
    unsigned mask_height;
    std::uint16_t* effect_mask[SP_EFFECT_SLOTS];  // null = none
    int effect_active[SP_EFFECT_SLOTS];           // the slot takes part only at exactly 1
    float effect_strength[SP_EFFECT_SLOTS];       // 0..1
    std::uint16_t* composite_mask[SP_COMPOSITE_MASKS];
    std::uint16_t* composite_picture[SP_COMPOSITE_MASKS];
    int composite_active[SP_COMPOSITE_MASKS];
    float composite_strength[SP_COMPOSITE_MASKS];
    float composite_zoom[SP_COMPOSITE_MASKS];
    float composite_scroll_h[SP_COMPOSITE_MASKS];
    float composite_scroll_v[SP_COMPOSITE_MASKS];
    int composite_tiling[SP_COMPOSITE_MASKS];
    float composite_luminance[SP_COMPOSITE_MASKS];
    float composite_contrast[SP_COMPOSITE_MASKS];
    float composite_saturation[SP_COMPOSITE_MASKS];
    int composite_auto_aspect[SP_COMPOSITE_MASKS];
    float composite_aspect[SP_COMPOSITE_MASKS];
    int composite_picture_width[SP_COMPOSITE_MASKS];
    int composite_picture_height[SP_COMPOSITE_MASKS];
    std::uint16_t* texture_mask[SP_TEXTURE_MASKS];
    int texture_active[SP_TEXTURE_MASKS];
    float texture_strength[SP_TEXTURE_MASKS];
    int texture_index[SP_TEXTURE_MASKS];  // engine texture slot 0..1279, -1 = none
    int texture_quality[SP_TEXTURE_MASKS];
    float texture_scale[SP_TEXTURE_MASKS];
    float texture_scale_h[SP_TEXTURE_MASKS];
    float texture_scale_v[SP_TEXTURE_MASKS];
    float texture_profile_h[SP_TEXTURE_MASKS];
    float texture_profile_v[SP_TEXTURE_MASKS];
    float texture_offset_h[SP_TEXTURE_MASKS];
    float texture_offset_v[SP_TEXTURE_MASKS];
    float texture_luminance[SP_TEXTURE_MASKS];
    float texture_contrast[SP_TEXTURE_MASKS];
    float texture_gamma_r[SP_TEXTURE_MASKS];
    float texture_gamma_g[SP_TEXTURE_MASKS];
    float texture_gamma_b[SP_TEXTURE_MASKS];
    float texture_color_source[SP_TEXTURE_MASKS];
    float texture_specularity[SP_TEXTURE_MASKS];
    float texture_image_structure[SP_TEXTURE_MASKS];
    float texture_distort_h[SP_TEXTURE_MASKS];
    float texture_distort_v[SP_TEXTURE_MASKS];
};

// What the scratch plane holds (none at the start of every call).
enum SPScratchTag {
    SP_SCRATCH_NONE = 0,
    SP_SCRATCH_SHARPEN = 1,
    SP_SCRATCH_BLUR = 2,
    SP_SCRATCH_DETAILS = 3,
    SP_SCRATCH_DETAILS_NEG = 4,
    SP_SCRATCH_BEAUTY = 5,
    SP_SCRATCH_TEXTURE = 6
};

// Recomputes the painter result over the region (flags: SP_FLAG_EFFECTS, SP_FLAG_COMPOSITES,
// SP_FLAG_TEXTURES; other bits ignored). MP_SUCCESS; MP_ZEROPOINTER for a null record or picture;
// MP_NORESOLUTION when a picture or mask dimension is 0; MP_ENGINEBUSY while an operator run holds
// the engine; MP_OUTOFMEMORY when a work buffer cannot be had. Nothing is changed on a failure.
int MP_UI_CalcSPEffects(SPEffectData* data, unsigned flags);

// One effect slot alone, as the pass would run it (tables, region, copy, scratch), with the given
// variant of its row worker; the slot runs whether or not it is enabled, as long as it has a mask.
// The same codes as the pass; MP_BADSIZE for a slot outside 0..14, MP_ZEROPOINTER for a slot
// without a mask, MP_OUTOFMEMORY when its scratch could not be prepared (the region then holds
// the copy of `processed`).
int MP_CalcSPEffectSlot(SPEffectData* data, int slot, int variant);

// Effect name of a slot ("OriginalBlend" .. "EffectBlend"), "" outside 0..14.
const char* MP_SPEffectName(int slot);

// The driver frame every effect driver shares: what it writes into its source file's job block
// before the row bands run.
struct SPEffectFrame {
    SPEffectData* data;
    int slot;
    int x0;
    int x1;
    const int* columnTable;  // mask column of each picture column
    const int* rowTable;     // mask row of each picture row
    const std::uint16_t* scratch;
};

// Fills the job block, cuts rows [y0, y1) into 3 x workers bands, runs fn on them and waits.
void MP_SPRunEffectDriver(SPEffectFrame* job, MP_TaskFunc fn, SPEffectData* data, int slot, int x0, int y0, int x1,
                          int y1, const int* columnTable, const int* rowTable, const std::uint16_t* scratch);

// The slot's strength factor trunc(strength x factor x 16384), the strength taken into 0..1
// (NaN as 0) first.
int MP_SPStrengthFactor(const SPEffectData* data, int slot, float factor = 1.0f);
