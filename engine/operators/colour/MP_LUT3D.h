#pragma once
// 3D colour tables (N x N x N entries of three floats 0..1, red index fastest, then green,
// then blue): applying one to an RGB16 image, and deriving a working table from a loaded one.

// Applies the table in place by trilinear interpolation; a blend mode above 0 lays the table's
// colour over the pixel with that layer rule. Nothing happens for N < 1 or a missing buffer.
void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int blendMode, unsigned short* image);
// The same with the picture read from source (of the same size; may be image itself).
void MP_calcLUTtoImageFrom(int width, int height, int N, const float* lut, int blendMode, const unsigned short* source,
                           unsigned short* image);

// Fades src toward the identity by strength and applies, in this order, brightness, contrast,
// saturation (neutral 0.5), black, white, red, green, blue balance (neutral 0.5) and the
// protections of lights, shadows, saturation, skin and sky (neutral 0). dst must not be src.
void MP_calcLUTtoLUTCalc(int N, const float* src, float* dst, float strength, float brightness, float contrast,
                         float saturation, float blackBalance, float whiteBalance, float redBalance,
                         float greenBalance, float blueBalance, float protectLights, float protectShadows,
                         float protectSaturation, float protectSkin, float protectSky);
