#pragma once
// The operator parameter record. Its layout is shared byte for byte with the device
// program's Params structure and uploaded as one block, so every offset is fixed.

#include "engine/core/MP_Types.h"

#include <cstddef>
#include <cstdint>

struct MP_Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    std::uint32_t padding_;
    // Opaque 8-byte depth-map reference; nothing reads it. Kept as a fixed-width
    // integer so the record has the same size whatever the pointer size.
    std::uint64_t depthmap;
};

static_assert(sizeof(MP_Params) == 13768, "MP_Params must be 13,768 bytes");
static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, lumg) == 8);
static_assert(offsetof(MP_Params, lumb) == 12);
static_assert(offsetof(MP_Params, lummin) == 16);
static_assert(offsetof(MP_Params, lummax) == 20);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, kernel_exponent) == 28);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(MP_Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(MP_Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(MP_Params, tmedgeprotectexp) == 48);
static_assert(offsetof(MP_Params, tmedgeprotectmul) == 52);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, height) == 332);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, b) == 368);
static_assert(offsetof(MP_Params, c) == 396);
static_assert(offsetof(MP_Params, d) == 424);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
static_assert(offsetof(MP_Params, depthmap) == 13760);

// Zeroes the record and fills the caller fields from the engine settings
// (loop step, luminance weights, preview scaling factor, kernel exponent).
void MP_InitParamsFromSettings(MP_Params* params, float previewScalingFactor);
