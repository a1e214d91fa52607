#pragma once
// Separable box blurs on running sums. Each pass is a row (horizontal) box of 2r + 1 samples
// followed by a column (vertical) box of the same radius; several passes approach a bell shape.
// The radius of every pass is limited to width - 1. 16-bit results are ((S >> 8) x D) >> 8 with
// D = floor(65536 / (2r + 1)), after the row pass and again after the column pass.
//
// Size-and-pass members take a total size K and a pass count P. Equal split: every pass has
// r = K / P. Ceiling split: passes take min(rest, ceil(K / P)) of the size, passes of 0 skipped.
// When no pass runs the source is copied into a different destination.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY (no scratch image or work memory; nothing is written);
// MP_ZEROPOINTER (source or destination missing); MP_BADSIZE (width or height below 1).
// Source and destination may be one buffer. The bytes-per-pixel arguments are accepted for
// the callers' signature; every member knows its own layout.

#include "engine/core/MP_Params.h"

#include <cstdint>

// Signed 16-bit plane, edges clamped (wrap-around for the Wrap member), calling thread; the
// record holds the size in p[0][0] and the pass count in p[1][0] (equal split).
int MP_BlurBox(int width, int height, const std::int16_t* source, std::int16_t* destination, int sourceBpp,
               int destinationBpp, const MP_Params* params);
int MP_BlurBoxWrap(int width, int height, const std::int16_t* source, std::int16_t* destination, int sourceBpp,
                   int destinationBpp, const MP_Params* params);
// Unsigned 16-bit plane, wrap-around edges, calling thread; K = trunc(p[0][0]),
// P = trunc(p[1][0]), ceiling split.
int MP_BlurUnsignedShortBuffer(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, const MP_Params* params);

// Signed 16-bit plane, edges clamped, task pool, equal split.
int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height, const std::int16_t* source,
                                    std::int16_t* destination, int sourceBpp, int destinationBpp);
int MP_MT_BlurShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                              const std::int16_t* source, std::int16_t* destination, int sourceBpp,
                                              int destinationBpp, std::int16_t* scratch);
// Unsigned 16-bit plane, edges clamped, task pool: ceiling split; the scratch-buffer member
// uses the equal split.
int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const std::uint16_t* source, std::uint16_t* destination, int sourceBpp,
                                            int destinationBpp);
int MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                      const std::uint16_t* source, std::uint16_t* destination,
                                                      int sourceBpp, int destinationBpp, std::uint16_t* scratch);

// RGB16, edges clamped, task pool, equal split.
int MP_MT_BlurRGB16KernelSize(int size, int passes, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination, int sourceBpp, int destinationBpp);
int MP_MT_BlurRGB16KernelSizeWithBuffer(int size, int passes, int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                        std::uint16_t* scratch);
// One row pass or one column pass of the given radius, RGB16, task pool.
int MP_MT_BlurRGB16Horizontal(int radius, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination);
int MP_MT_BlurRGB16Vertical(int radius, int width, int height, const std::uint16_t* source,
                            std::uint16_t* destination);
// RGB16 blurring the first and third sample of every pixel only; the middle sample of the
// destination is not written.
int MP_MT_BlurRGB16Glow(int size, int passes, int width, int height, const std::uint16_t* source,
                        std::uint16_t* destination, int sourceBpp, int destinationBpp);

// Float plane, calling thread: each direction normalised by 1 / (2r + 1); the column pass
// writes no value below 0.
int MP_BlurFloatBuffer(int size, int passes, int width, int height, const float* source, float* destination,
                       int sourceBpp, int destinationBpp);
// Three floats per pixel, task pool: raw row sums, column sums times (1 / (2r + 1)) / (2r + 1).
int MP_MT_BlurFloatRGB(int size, int passes, int width, int height, const float* source, float* destination,
                       int sourceBpp, int destinationBpp);
