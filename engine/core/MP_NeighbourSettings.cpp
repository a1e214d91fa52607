#include "engine/core/MP_NeighbourSettings.h"

#include "engine/core/MP_Settings.h"

#include <cstdio>
#include <cstdlib>

namespace {

int g_alignQuality = 1;
MP_StencilSearchSettings g_stencil{5, 1.0f, 0.75f, 0.25f};
int g_alignDetailSwitch = 1;
int g_grey16BrushWrap = 0;
float g_hdrWeightFloor = 0.0f;

} // namespace

int MP_MAX_KS_KERNELSIZE = 50;
int MP_KS_SAMPLEDIVISOR = 93;
SPCreateMaskBuffer MP_CreateMaskCache;

int MP_align_max_passes = 5;
float MP_align_pass_min_improvement = 0.002f;
int MP_align_skip_on_no_change = 1;

void MP_UI_SetAlignQuality(int quality)
{
    g_alignQuality = (quality < 0 || quality > 4) ? 1 : quality;
    static const int kMaxPasses[5] = {4, 5, 6, 7, 7};
    MP_align_max_passes = kMaxPasses[g_alignQuality];
    MP_align_pass_min_improvement = 0.002f;
    MP_align_skip_on_no_change = 1;
}
int MP_UI_GetAlignQuality() { return g_alignQuality; }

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

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_CreateMaskCache.pixels);
    MP_CreateMaskCache.pixels = nullptr;
    MP_CreateMaskCache.width = 0;
    MP_CreateMaskCache.height = -1;
    if (MP_UI_GetVerbose() == 1)
        printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
