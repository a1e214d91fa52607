/*
 * Holds the engine-wide alignment, stencil, painter and sharpening settings as file-level and
 * exported globals, with setters that write them and getters that read them back.
 * MP_UI_SetAlignQuality rewrites the fixed alignment values and copies one row of kAlignPresets
 * into the exported MP_align_ globals, which other code reads directly; MP_SetStencilQuality picks
 * one stencil search record in the same way. The start values of both groups equal preset 1, so
 * the engine acts as if quality 1 were chosen until a setter runs. Nothing here locks.
 */
#include "engine/core/MP_NeighbourSettings.h"

#include "engine/core/MP_Settings.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Index into kAlignPresets; starts at 1 to match the MP_align_ start values below.
int g_alignQuality = 1;
// Same values as stencil preset 1 in MP_SetStencilQuality.
MP_StencilSearchSettings g_stencil{5, 1.0f, 0.75f, 0.25f};
int g_alignDetailSwitch = 1;
int g_grey16BrushWrap = 0;
float g_hdrWeightFloor = 0.0f;

} // namespace

int MP_MAX_KS_KERNELSIZE = 50;
int MP_KS_SAMPLEDIVISOR = 93;
SPCreateMaskBuffer MP_CreateMaskCache;

// The fixed values MP_UI_SetAlignQuality writes plus row 1 of kAlignPresets, so these equal the
// result of MP_UI_SetAlignQuality(1) before it is ever called.
int MP_align_max_passes = 5;
float MP_align_pass_min_improvement = 0.002f;
int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.10f;
int MP_align_scroll_abtastrate = 37;
int MP_align_scroll_skiplimit_y = 30;
int MP_align_scroll_skiplimit_x = 2147483647;
int MP_align_detail_skiplimit = 30;
float MP_align_zoom_percent = 0.10f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_centre_abtastrate = 100;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_centre_abtastrate = 100;
float MP_align_rotate_centerspan = 1.0f;
int MP_align_rotate_singleskip = 1;

namespace {

// Only the values that differ between presets; rows are filled by position, so field order must
// match the column order of kAlignPresets.
struct SAlignPreset {
    int maxPasses, scrollSkipY, detailSkip;
    float scrollRadius, zoomPercent;
    int zoomSteps, zoomCentreSteps, zoomRate, zoomCentreRate;
    float rotateMaxAngle;
    int rotateSteps, rotateCentreSteps, rotateRate, rotateCentreRate;
};

// One row per quality 0..4, indexed directly by g_alignQuality.
constexpr SAlignPreset kAlignPresets[5] = {
    {4, 20, 20, 0.06f, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80},
    {5, 30, 30, 0.10f, 0.10f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100},
    {6, 40, 60, 0.16f, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100},
    {7, 50, 90, 0.24f, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100},
    {7, 70, 120, 0.30f, 0.20f, 360, 7, 200, 200, 8.0f, 325, 7, 200, 200},
};

// Name left-aligned in 31 columns, lines ended with CR LF like the rest of the block.
void printInt(const char* name, int v) { printf("%-31s: %d\r\n", name, v); }
void printFloat(const char* name, float v) { printf("%-31s: %f\r\n", name, double(v)); }

// Lists the MTB size from MP_UI_GetAlignMTBSize, the fixed values and the scroll, zoom and rotate
// values; the pass count, skip limits and centre sample rates are not printed.
void printAlignSettings(int quality)
{
    const char* dashes = "----------------------------------------- \r\n";
    printf("%s", dashes);
    printf("Align Quality: %d\r\n", quality);
    printf("%s", dashes);
    printInt("MP_align_mtb_size", MP_UI_GetAlignMTBSize());
    printInt("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
    printInt("MP_align_use_self_congruence", MP_align_use_self_congruence);
    printInt("MP_align_pass_reduce", MP_align_pass_reduce);
    printf("\r\n");
    printFloat("MP_def_pic_min_equality", MP_def_pic_min_equality);
    printFloat("MP_align_minimum_improvement", MP_align_minimum_improvement);
    printFloat("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
    printf("\r\n");
    printInt("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
    printf("\r\n");
    printFloat("MP_align_scroll_radius", MP_align_scroll_radius);
    printInt("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
    printf("\r\n");
    printFloat("MP_align_zoom_percent", MP_align_zoom_percent);
    printInt("MP_align_zoom_steps", MP_align_zoom_steps);
    printInt("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
    printInt("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
    printFloat("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
    printf("\r\n");
    printFloat("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
    printInt("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
    printInt("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
    printInt("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
    printFloat("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
    printInt("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
    printf("%s", dashes);
}

} // namespace

// Each call first rewrites the fixed values, so an earlier direct write to one of them is lost.
// Quality 7 falls back to 1 and gives MP_align_max_passes 5; quality 4 gives 7 passes and 360 zoom
// steps.
void MP_UI_SetAlignQuality(int quality)
{
    g_alignQuality = (quality < 0 || quality > 4) ? 1 : quality;
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_scroll_abtastrate = 37;
    MP_align_scroll_skiplimit_x = 2147483647;
    MP_align_pass_min_improvement = 0.002f;

    // g_alignQuality is within 0..4 here because of the range check above.
    const SAlignPreset& p = kAlignPresets[g_alignQuality];
    MP_align_max_passes = p.maxPasses;
    MP_align_scroll_skiplimit_y = p.scrollSkipY;
    MP_align_detail_skiplimit = p.detailSkip;
    MP_align_scroll_radius = p.scrollRadius;
    MP_align_zoom_percent = p.zoomPercent;
    MP_align_zoom_steps = p.zoomSteps;
    MP_align_zoom_centersteps = p.zoomCentreSteps;
    MP_align_zoom_abtastrate = p.zoomRate;
    MP_align_zoom_centre_abtastrate = p.zoomCentreRate;
    MP_align_rotate_maxangle = p.rotateMaxAngle;
    MP_align_rotate_anglesteps = p.rotateSteps;
    MP_align_rotate_centersteps = p.rotateCentreSteps;
    MP_align_rotate_abtastrate = p.rotateRate;
    MP_align_rotate_centre_abtastrate = p.rotateCentreRate;

    // Printed after every value is set, so the block shows the new preset.
    if (MP_UI_GetVerbose())
        printAlignSettings(g_alignQuality);
}
int MP_UI_GetAlignQuality() { return g_alignQuality; }

// Qualities 5..98 and above 100 match no case and keep the current record: after quality 3,
// MP_SetStencilQuality(50) leaves points per ray at 9.
void MP_SetStencilQuality(int quality)
{
    if (quality < 0 || quality == 100)
        quality = 0;
    switch (quality) {
    case 0: g_stencil = {3, 1.0f, 0.75f, 0.2f}; break;
    case 1: g_stencil = {5, 1.0f, 0.75f, 0.25f}; break;
    case 2: g_stencil = {7, 1.0f, 0.75f, 0.3f}; break;
    case 3: g_stencil = {9, 1.1f, 0.75f, 0.35f}; break;
    case 4: g_stencil = {11, 1.2f, 0.75f, 0.4f}; break;
    case 99: g_stencil = {2, 1.0f, 0.75f, 0.1f}; break;
    default: break;
    }
}
void MP_SetStencilSearchSettings(const MP_StencilSearchSettings& s) { g_stencil = s; }
MP_StencilSearchSettings MP_GetStencilSearchSettings() { return g_stencil; }

void MP_SetAlignDetailSwitch(int n) { g_alignDetailSwitch = n; }
int MP_GetAlignDetailSwitch() { return g_alignDetailSwitch; }
void MP_SetGrey16BrushWrap(int n) { g_grey16BrushWrap = n; }
int MP_GetGrey16BrushWrap() { return g_grey16BrushWrap; }
void MP_SetHDRWeightFloor(float h) { g_hdrWeightFloor = h; }
float MP_GetHDRWeightFloor() { return g_hdrWeightFloor; }

// std::free does nothing with null, so a second call only resets the fields again; the message
// prints only when verbose is exactly 1.
void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_CreateMaskCache.pixels);
    MP_CreateMaskCache.pixels = nullptr;
    MP_CreateMaskCache.width = 0;
    MP_CreateMaskCache.height = -1;
    if (MP_UI_GetVerbose() == 1)
        printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
