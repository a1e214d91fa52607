#pragma once
// SoftDetail and SoftContrast with caller buffers: the finishing passes of the iterative tone
// mapping. For now they check their planes and report progress but leave the image as it is;
// every call is recorded so the caller's sequence can be checked.

#include "engine/core/MP_Params.h"

#include <cstdint>

// In place on `image` (RGB16) with the caller's Grey16 plane and two RGB16 scratch planes; the
// source is not read. SoftDetail: MP_OUTOFMEMORY when any plane is null, and the progress at
// offset + range at its end either way. SoftContrast: MP_OUTOFMEMORY at once when the first or
// second plane is null.
int MP_calcPixelSoftDetailWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                      int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                      std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2);
int MP_calcPixelSoftContrastWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                        int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                        std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2);

// One recorded call: rows 0..4 of the record (12 values each), the buffers and the progress
// share it was given.
struct MP_SoftFinishCall {
    bool contrast;  // SoftContrast, else SoftDetail
    int width, height;
    const std::uint16_t* src;
    std::uint16_t* image;
    std::uint16_t *grey, *rgb1, *rgb2;
    float rows[5][12];
    float progressOffset, progressRange;
};
constexpr int MP_SOFT_FINISH_LOG = 64;
struct MP_SoftFinishLog {
    int count;  // calls since the last clear; only the first MP_SOFT_FINISH_LOG are kept
    MP_SoftFinishCall calls[MP_SOFT_FINISH_LOG];
};
MP_SoftFinishLog& MP_SoftFinishCalls();
void MP_ClearSoftFinishCalls();
