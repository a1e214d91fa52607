#pragma once
// Multi-scale Retinex with colour restoration, on each channel or on the luminance: recursive
// Gaussians (third order, cost independent of the width) cascaded on one float plane in the
// logarithmic domain, mixed into the source by the row-5 curve.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstdint>

// Kept in double, like the recursion itself: for wide scales B is a few millionths, and in
// single precision the rounding of each step shifts the level of a flat line by percents.
struct MP_RecursiveGaussCoefficients {
    double b0, b1, b2, b3, B;
    double invB0;  // 1 / b0: the recursions multiply by it
};
MP_RecursiveGaussCoefficients MP_CalcRecursiveGaussCoefficients(float sigma);

// sigma_k = (L x 0.5) x (k / max(1, n - 1))² + 2 for k = 0..n-1 (n in 1..5).
void MP_CalcRetinexScales(int n, int L, float* sigma);
// The largest-scale base: max(width, height) / 20 in 20..250.
int MP_RetinexLargestScale(int width, int height);
// The scale count of p[0][0] (NaN as 0, clamped to 0..1): (int)(p x 4 + 1).
int MP_RetinexScaleCount(float p0);

// One line of n samples, forward from w[-3..-1] = x[0], backward from y[n..n+2] = w[n-1];
// wbuf and ybuf hold n + 3 values each. in and out may be one line.
void MP_RecursiveGaussLine(const float* in, float* out, double* wbuf, double* ybuf, int n,
                           const MP_RecursiveGaussCoefficients& c);
// The same over samples `stride` apart (a column).
void MP_RecursiveGaussLineStrided(const float* in, float* out, std::ptrdiff_t stride, double* wbuf, double* ybuf, int n,
                                  const MP_RecursiveGaussCoefficients& c);
// `lines` lines of n samples at once, MP_RETINEX_LINE_BLOCK neighbouring lines at a time, sample
// i of line k at k x lineStride + i x sampleStride: the arithmetic of MP_RecursiveGaussLine per
// line. Columns of a plane (lineStride 1, sampleStride width) and rows (width, 1) both walk
// their block side by side. buf holds MP_RetinexBlockBufferSize(n) values; in and out may be one.
constexpr int MP_RETINEX_LINE_BLOCK = 8;
std::size_t MP_RetinexBlockBufferSize(int n);
void MP_RecursiveGaussLines(const float* in, float* out, int lines, int n, std::ptrdiff_t lineStride,
                            std::ptrdiff_t sampleStride, double* buf, const MP_RecursiveGaussCoefficients& c);

// Band j of n over T items: [j x T / n, (j + 1) x T / n) in 64-bit integers, the last ending at T.
void MP_RetinexBand(std::int64_t T, int n, int j, std::int64_t* first, std::int64_t* end);

// The cores: the full Retinex image (RGB16) of the source. False when their storage cannot be had.
bool MP_MT_CalcRetinexRGB(const std::uint16_t* src, std::uint16_t* out, int width, int height, int channels,
                          float d, int scales, int step, float offset, float range);
bool MP_MT_CalcRetinexLuminance(const std::uint16_t* src, std::uint16_t* out, int width, int height, int channels,
                                float d, int scales, int step, float offset, float range, const MP_Params* params);

void MP_TaskRetinexWeightLUT(TaskFuncParams tp);
void MP_TaskRetinexChannelPlane(TaskFuncParams tp);
void MP_TaskLumRetinexPlane(TaskFuncParams tp);
void MP_TaskRecursiveGauss(TaskFuncParams tp);
void MP_TaskRetinexLogSet(TaskFuncParams tp);
void MP_TaskRetinexLogAdd(TaskFuncParams tp);
void MP_TaskRetinexColorRestore(TaskFuncParams tp);
void MP_TaskLumRetinexColorRestore(TaskFuncParams tp);
void MP_TaskRetinexNormalize(TaskFuncParams tp);
void MP_TaskRetinexBlend(TaskFuncParams tp);
void MP_TaskRetinexBlendFast(TaskFuncParams tp);
