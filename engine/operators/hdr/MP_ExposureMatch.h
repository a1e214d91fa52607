#pragma once
// Exposure matching: bends (gamma) or scales (gain) one exposure so that its mean luminance
// comes closest to a target, searching on a quarter-size copy of the preview and applying the
// best curve to the full image and then the preview.

#include "engine/core/MP_Params.h"

#include <cstdint>

// width x height is the preview's size, fullWidth x fullHeight the full image's; current and
// target are means 0..1. 0, or -1 when the working buffers cannot be had (nothing changed).
int MP_MatchExposureByGamma(int fullWidth, int fullHeight, int width, int height, float current, float target,
                            std::uint16_t* fullImage, std::uint16_t* previewImage);
int MP_MatchExposureByGain(int fullWidth, int fullHeight, int width, int height, float current, float target,
                           std::uint16_t* fullImage, std::uint16_t* previewImage);

// Re-expose curve from p[0][0] to p[1][0] through a 65,536-entry table; source and destination
// may be one buffer. -1 (destination unchanged) when the table cannot be had, else 0.
int MP_ApplyReExposeTable(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          const MP_Params* params);
// Gain 10|a| + 1 (a = 2 p[1][0] - 1 >= 0) or its reciprocal, cut at 65535. Returns 0.
int MP_ApplyGainTable(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      const MP_Params* params);
// The plain weighted mean luminance 0..1 the image would have under that gain.
float MP_GetAverageLuminanceWithGain(int width, int height, const std::uint16_t* image, const MP_Params* params);
