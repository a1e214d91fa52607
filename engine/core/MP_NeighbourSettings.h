#pragma once
// Engine values owned by the merge, alignment, stencil, sharpening and painter code that engine
// start-up gives their start values and engine release frees. Each is a plain stored value.

#include <cstdint>

// Alignment preset 0..4; any other value selects 1. Prints the settings block when verbose.
void MP_UI_SetAlignQuality(int quality);
int MP_UI_GetAlignQuality();
// Alignment settings the preset sets; the passes and the series alignment read them without
// locks, so they are set only while no alignment runs.
extern int MP_align_max_passes;
extern float MP_align_pass_min_improvement;
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern int MP_align_scroll_skiplimit_y;
extern int MP_align_scroll_skiplimit_x;
extern int MP_align_detail_skiplimit;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_centre_abtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_centre_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;

// Stencil match search: points per ray, outer and inner ring factors, ray density.
struct MP_StencilSearchSettings {
    int pointsPerRay;
    float outerRing;
    float innerRing;
    float rayDensity;
};
// Presets 0 (also 100 and every negative value), 1-4 and 99; any other value leaves the settings.
void MP_SetStencilQuality(int quality);
void MP_SetStencilSearchSettings(const MP_StencilSearchSettings& s);
MP_StencilSearchSettings MP_GetStencilSearchSettings();

// Switch read by the detail alignment pass.
void MP_SetAlignDetailSwitch(int n);
int MP_GetAlignDetailSwitch();
// Panorama wrap of the grey16 brush and the local blur.
void MP_SetGrey16BrushWrap(int n);
int MP_GetGrey16BrushWrap();
// Floor h of the HDR weight curves: a weight w becomes (1 - h) x w + h.
void MP_SetHDRWeightFloor(float h);
float MP_GetHDRWeightFloor();

// Camera-shake sharpening: largest kernel half-size and the sampling divisor of its estimate.
extern int MP_MAX_KS_KERNELSIZE;
extern int MP_KS_SAMPLEDIVISOR;

// The selective painter's cached prepared copy (RGB16, width x height) and its cache keys.
struct SPCreateMaskBuffer {
    std::uint16_t* pixels = nullptr;  // std::malloc'ed, owned by the engine
    int width = 0;                    // 0 when released
    int height = -1;                  // -1 when released
    int type = -1;                    // preparation type; -1 before the first preparation
};
extern SPCreateMaskBuffer MP_CreateMaskCache;
// Frees the copy and resets width and height (the preparation type stays).
void MP_UI_ReleaseCreateMaskBuffer();
