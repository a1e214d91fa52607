#pragma once
// The 360-degree panorama viewer's perspective view and the polar remap of the texture operators.
// Both use task group 0 and the image utilities' one-at-a-time rule.

#include <cstdint>

// Perspective view of an equirectangular RGB16 panorama looking along yaw and pitch (radians);
// a larger zoom narrows the view. The view's pixels are 0xFFRRGGBB, row y at y x rowLength.
// View width and height are meant as multiples of 32; rows past the last multiple of 32 are
// left alone. Nothing happens for a null buffer, a size that is not positive, or while an
// operator runs.
void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int viewRowLength,
                            int panoramaWidth, int panoramaHeight, const std::uint16_t* panorama,
                            std::uint32_t* view);

// Turns an RGB16 image about (centreX x width, centreY x height): angle 0.5 is no turn and each
// 0.25 a quarter turn; spiral 0.5 adds no twist; zoom 0 keeps the scale (x 0.9995). With wrap the
// picture tiles, otherwise the uncovered area is black. Source and destination may be the same.
// 0; -1 (MP_OUTOFMEMORY) when the working image cannot be allocated; -2 for a null buffer.
int MP_MT_CalcPolarDistortion(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              float angle, float spiral, float zoom, float centreX, float centreY, int wrap);
