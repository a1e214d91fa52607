#pragma once
// Pixel transfers between FreeImage bitmaps and engine RGB16 buffers (three uint16 per pixel,
// rows top-down), a noise estimate and an accumulator for image stacking.
//
// FreeImage stores rows bottom-up: bitmap scanline i is engine row height - 1 - i everywhere.
// Every transfer checks the bitmap against the stated type and size and does nothing when it does
// not match (or a buffer is null). All run row bands on the task pool and share the image
// utilities' work context with them: one at a time, from one thread.

#include <cstdint>

struct FIBITMAP;

// 48-bit RGB bitmap: each scanline's width x 6 bytes are copied unchanged. The pitch is the byte
// distance of two scanlines (FreeImage_GetPitch).
void MP_MT_CopyFIBitmapRGB16(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination);
// Standard bitmap of 24 or 32 bits per pixel (bytes B, G, R[, A]): each channel becomes v x 256;
// alpha is ignored. The pitch is not used.
void MP_MT_CopyFIBitmap8ToRGB16(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination);
// Float RGB bitmap: stretched from its own range to 0..65535 through a power curve whose exponent
// is 1 / (gamma + ln(ln(max - min) + 1)) (the logarithm term only above a range of 1).
// Negative and non-finite samples are set to 0 in the bitmap first.
void MP_MT_ConvertFIBitmapFloatToRGB16(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination);
// Float RGB bitmap of the same size: each sample v becomes (v / 65535) ^ gamma.
void MP_MT_ConvertRGB16ToFIBitmapFloat(int width, int height, FIBITMAP* bitmap, const std::uint16_t* source);
// Float RGB bitmap of the same size from three floats per pixel: each sample v becomes v ^ gamma;
// samples that are not above 0 (or NaN) become 0.
void MP_MT_ConvertFloatRGBToFIBitmap(int width, int height, FIBITMAP* bitmap, const float* source);

// Ten times the noise deviation of an RGB16 image estimated with a 3 x 3 Laplacian difference
// mask over every step-th row and column. 0 for images too small for the mask.
float MP_EstimateDeNoise(int width, int height, const std::uint16_t* source, int step);

// accumulator[k] += source[k] for all 3 x width x height samples. The 64-bit sums hold any
// number of frames. Returns 0, or -2 for a null buffer.
int MP_MT_AccumulateRGB16(int width, int height, std::int64_t* accumulator, const std::uint16_t* source);
