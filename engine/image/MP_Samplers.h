#pragma once
// Bilinear samplers of RGB16 (three uint16 per pixel) and RGB24 (three bytes per pixel) images at a
// fractional position, plus a nearest-pixel fetch.
//
// Coordinates are in pixel units: pixel (i, j) is returned unchanged at x = i, y = j. Weights are
// 14-bit fixed point, the vertical pass first. 16-bit sources give 0..65535, 8-bit sources
// value x 256 (0..65280); float results are that integer times 1.5259022e-05.
//
// Edge rules:
// - clamp: columns and rows are held to the image; a coordinate below 0 (or NaN) samples the
//   first column (row), one at or beyond the size the last one;
// - wrap: the image tiles the plane; coordinates more than 10 tiles away are reduced with fmodf
//   first, NaN and infinities sample column (row) 0;
// - far edges: for coordinates the caller keeps at 0 or above; indices at or beyond the size use
//   the last column (row).
//
// Pure functions: any number of threads may call them at once. The source must hold at least
// one pixel.

#include "engine/core/MP_LayerMethod.h"

#include <cstdint>

struct MP_float2 {
    float r, g;
};

// Accumulators of MP_SampleRGB24BilinearWrapFmod: first picture R, G, B; second picture R, B.
struct MP_SampleAccumulators {
    std::int32_t r1, g1, b1;
    std::int32_t r2, b2;
};

// Clamped edges, RGB16 source.
MP_float3 MP_SampleRGB16Bilinear(float x, float y, int width, int height, const std::uint16_t* src);
float MP_SampleRGB16BilinearR(float x, float y, int width, int height, const std::uint16_t* src);
float MP_SampleRGB16BilinearG(float x, float y, int width, int height, const std::uint16_t* src);
float MP_SampleRGB16BilinearB(float x, float y, int width, int height, const std::uint16_t* src);
void MP_SampleRGB16BilinearInt(float x, float y, int width, int height, const std::uint16_t* src,
                               int* r, int* g, int* b);
void MP_SampleRGB16BilinearAddInt(float x, float y, int width, int height, const std::uint16_t* src,
                                  int* r, int* g, int* b);
void MP_SampleRGB16BilinearShort(float x, float y, int width, int height, const std::uint16_t* src,
                                 std::uint16_t* r, std::uint16_t* g, std::uint16_t* b);
void MP_SampleRGB16BilinearShortPair(float x, float y, int width, int height, const std::uint16_t* src,
                                     std::uint16_t* r, std::uint16_t* g);
int MP_SampleRGB16GreenBilinearInt(float x, float y, int width, int height, const std::uint16_t* src);

// Clamped edges, RGB24 source.
MP_float3 MP_SampleRGB24Bilinear(float x, float y, int width, int height, const std::uint8_t* src);
MP_float2 MP_SampleRGB24BilinearPair(float x, float y, int width, int height, const std::uint8_t* src);
int MP_SampleRGB24GreenBilinear(float x, float y, int width, int height, const std::uint8_t* src);

// Wrap-around edges.
MP_float3 MP_SampleRGB16BilinearWrap(float x, float y, int width, int height, const std::uint16_t* src);
void MP_SampleRGB16BilinearWrapInt(float x, float y, int width, int height, const std::uint16_t* src,
                                   int* r, int* g, int* b);
float MP_SampleRGB16GreenBilinearWrap(float x, float y, int width, int height, const std::uint16_t* src);
MP_float3 MP_SampleRGB24BilinearWrap(float x, float y, int width, int height, const std::uint8_t* src);
int MP_SampleRGB24GreenBilinearWrap(float x, float y, int width, int height, const std::uint8_t* src);
float MP_SampleRGB24GreenBilinearWrapFloat(float x, float y, int width, int height, const std::uint8_t* src);
// Two pictures of one size sampled at one place; the values are added to the accumulators.
void MP_SampleRGB24BilinearWrapFmod(float x, float y, int width, int height, const std::uint8_t* first,
                                    const std::uint8_t* second, MP_SampleAccumulators* acc);

// Far edges only.
void MP_SampleRGB16BilinearIntUpperClamp(float x, float y, int width, int height, const std::uint16_t* src,
                                         int* r, int* g, int* b);
void MP_SampleRGB16NearestInt(float x, float y, int width, int height, const std::uint16_t* src,
                              int* r, int* g, int* b);
