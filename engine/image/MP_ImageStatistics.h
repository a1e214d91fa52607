#pragma once
// Luminance statistics, flips, border and white values, colour temperature gains and the
// megapixel fit of whole images. Images are RGB16 (three unsigned 16-bit samples per pixel,
// rows packed); luminance uses the engine's luminance weights.

#include <cstdint>

// Left-right mirror and upside-down flip in place, on the task pool. Bands that start while the
// engine abort flag is set do nothing.
void MP_MT_MirrorRGB16Horizontal(std::uint16_t* image, int width, int height);
void MP_MT_FlipRGB16Vertical(std::uint16_t* image, int width, int height);

// Mean colour of the four border bands (trunc(size / 25), at most 10 pixels thick) of a
// 0xAARRGGBB picture, sampled every 4th pixel; each output may be null. No sample gives 0.
void MP_CalcBorderColorARGB32(int width, int height, const std::uint32_t* picture, std::uint8_t* red,
                              std::uint8_t* green, std::uint8_t* blue);

// Mean luminance 0..1: every 4th pixel of every 4th row in fixed point; every pixel; every
// pixel on the task pool; mid-tones counted most. A missing or empty image gives 0.
float MP_GetAverageLuminanceFast(float width, float height, const std::uint16_t* image);
float MP_GetAverageLuminance(float width, float height, const std::uint16_t* image);
float MP_MT_GetAverageLuminance(float width, float height, const std::uint16_t* image);
float MP_GetWeightedAverageLuminance(float width, float height, const std::uint16_t* image);

// Smallest and largest luminance in 14-bit fixed point, as 0..1; each output may be null.
// A missing or empty image reports (2^31 - 1) / (65535 x 16384) and 0.
void MP_GetMinMaxLuminance(float width, float height, const std::uint16_t* image, float* minimum, float* maximum);
void MP_MT_GetMinMaxLuminance(float width, float height, const std::uint16_t* image, float* minimum, float* maximum);

// Red, green and blue gains 0..1 of a colour temperature in kelvin; each output may be null.
void MP_ColorTemperatureToRGB(float kelvin, float* red, float* green, float* blue);

// Mean colour 0..1 of every 4th pixel of every 4th row (the last four columns are never
// sampled); each output may be null. No sample gives 0. Prints the values.
void MP_GetWhiteValueFromPicture(float width, float height, const std::uint16_t* image, float* red, float* green,
                                 float* blue);

// Gains of a colour temperature (kelvin >= 0, or not a number), or the squared white value of
// the picture (kelvin < 0).
void MP_GetWhiteBalanceGains(float kelvin, float width, float height, const std::uint16_t* image, float* red,
                             float* green, float* blue);

// Shrinks width x height in steps of 0.0001 of its size until it fits into megapixels x 10^6
// pixels; stores the scale, clamped to 0..1, as the engine's preview scaling factor.
void MP_CalcSizeForMegapixels(float width, float height, float megapixels, float* fittedWidth, float* fittedHeight,
                              float* scale);
