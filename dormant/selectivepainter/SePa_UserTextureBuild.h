#pragma once
// Making a seamless 1024 x 1024 texture from a picture: the stretch, the optional brightness
// matching and the three ways of matching the borders so that the picture tiles without a seam.
// Plain functions over two RGB16 work pictures of 1024 x 1024 (P the texture, Q scratch).

#include "engine/core/MP_Params.h"

#include <cstdint>
#include <functional>

struct FIBITMAP;

// The edge matching chosen when a texture is made; the number is what the verbose log prints.
enum ETextureCreateMode {
    TextureCreateNone = 0,      // "Kein Kantenangleich"
    TextureCreateSymmetry = 1,  // "Symmetrie": each half blended with its mirror image
    TextureCreateRadial = 2,    // "Radial": blended with a copy shifted by half the side
    TextureCreateStencil = 3,   // "StencilCopy": seams healed with stamps from the best places
};

namespace SePa {

// Stamp radius of the stencil mode when the structure size was not chosen.
constexpr float kDefaultStampRadius = 0.05f;

// dst(x, y) = src((x + dx) mod 1024, (y + dy) mod 1024); dst and src are distinct.
void ShiftTextureWrapped(const std::uint16_t *src, std::uint16_t *dst, int dx, int dy);
// Mode 1: the mirror blend across the columns into Q (progress 0.6), then across the rows back
// into P.
void MirrorBlendTexture(std::uint16_t *p, std::uint16_t *q, const std::function<void(float)> &progress = {});
// Mode 2: P blended with its copy shifted by 512 in both directions (made in Q).
void RadialBlendTexture(std::uint16_t *p, std::uint16_t *q);
// Mode 3: the seams of P healed with 2n zigzag stamps of radius t, then the two places where
// they cross the middle lines with one stamp each. progress gets the fractions 0.5 .. 0.8.
// Returns the number of stamps searched.
int StencilHealTexture(std::uint16_t *p, std::uint16_t *q, float t, const std::function<void(float)> &progress = {});
// The stamps of mode 3 along both seams of the shifted picture: 2n positions and radii.
int StencilSeamStampCount(float t);
void StencilSeamStamps(float t, float *x, float *y, float *radius);

// Five soft-contrast passes on P with the panorama mode on (restored on return), so that the
// picture's brightness evens out and wraps around. The engine's result of the last failing pass,
// else 0.
int MatchTextureBrightness(std::uint16_t *p);
// Called with the record before each soft-contrast pass (tests watch the passes through it).
void SetTextureBrightnessHook(std::function<void(const MP_Params &)> hook);

// Steps 6 to 9 of making a texture: the bitmap stretched to 1024 x 1024 (Catmull-Rom) into P,
// brightness matching when asked, then the edge matching of mode with stamp radius t. progress
// gets the fractions 0.35 .. 0.8. False (P undefined) when the bitmap cannot be stretched or
// converted.
bool BuildUserTexture(FIBITMAP *bitmap, ETextureCreateMode mode, float t, bool matchBrightness, std::uint16_t *p,
                      std::uint16_t *q, const std::function<void(float)> &progress = {});

} // namespace SePa
