#pragma once
// Threshold bitmaps, the memory probe, the zoom table and the alignment passes that the series
// calls. Until the passes are built they are stand-ins that change nothing: every pass answers
// -4 (no alignment needed) and leaves its image untouched; each call is noted in the stand-in
// record (MP_StandInCalls.h), through which tests script other results.

#include <cstdint>

// How many buffers of width x height x bytesPerPixel bytes (plus 64 KB) can be had at once: 1..64.
int MP_GetMaxImageBufferCount(int width, int height, int bytesPerPixel);

// Threshold bitmap (one byte per pixel) of an RGB16 image; the three threshold fractions go to
// the pointers that are not null.
void MP_CalcMTB(int g, const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* low,
                float* mid, float* high);
// Smooths a bitmap in place; scratch holds width x height bytes.
void MP_ReduceMTB(int g, int radius, int width, int height, std::uint8_t* bitmap, std::uint8_t* scratch);
// Share of agreeing pixels between the image's smoothed bitmap and the reference, 0..1.
float MP_CalcMTBDifference(int g, const std::uint8_t* reference, std::uint8_t* scratch, std::uint8_t* bitmap,
                           const std::uint16_t* image, int width, int height);
// Share of equal bytes of two bitmaps, 0..1; 0 when either is null.
float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height);

// The 256-entry interpolation table of the zoom and rotation resampling for a shape index.
void MP_UI_CalcZoomTable(int shape);

// Results of the passes.
enum EAlignResult : int {
    eALIGN_IMPROVED = 0,
    eALIGN_OUT_OF_MEMORY = -1,
    eALIGN_MISSING_BUFFER = -2,
    eALIGN_TOO_LITTLE_INFORMATION = -3,
    eALIGN_NOT_NEEDED = -4,
    eALIGN_NO_IMPROVEMENT = -5,
};

int AlignScroll(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
                float accuracy, float radiusFactor, float* eq0, float* eq1, int* left, int* top, int* right,
                int* bottom, const std::uint8_t* reference);
int AlignRotate(int pass, int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width,
                int height, int interpolation, float accuracy, float step, float fraction, float* eq0, float* eq1,
                int* left, int* top, int* right, int* bottom, const std::uint8_t* reference);
int AlignZoom(int pass, int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width,
              int height, int interpolation, float accuracy, float step, float fraction, float* eq0, float* eq1,
              int* left, int* top, int* right, int* bottom, const std::uint8_t* reference);
int AlignDetail(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
                int interpolation, float accuracy, float radiusFactor, int cellSize, float fraction, float* eq0,
                float* eq1, const std::uint8_t* reference);
int AlignMikro(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
               int interpolation, float* eq0, float* eq1, const std::uint8_t* reference);
