#pragma once
// Threshold bitmaps, the memory probe, the zoom table and the alignment passes that the series
// calls: translation, rotation, zoom and the detail passes. Every pass notes its
// call in the call record (MP_StandInCalls.h), through which tests script other results; without
// a script each returns its own result.

#include <cstdint>

// How many buffers of width x height x bytesPerPixel bytes (plus 64 KB) fit into the memory the
// system reports available: 1..64.
int MP_GetMaxImageBufferCount(int width, int height, int bytesPerPixel);

// Threshold bitmap (one level byte per pixel) of an RGB16 image at the current MTB size; the
// three threshold fractions go to the pointers that are not null. g: task group 0..63 for the
// row bands, below 0 all in the calling thread.
void MP_CalcMTB(int g, const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* low,
                float* mid, float* high);
// Smooths a bitmap in place with a box of 2 x radius taps per direction; scratch holds
// width x height bytes. Unchanged when its row buffer cannot be had.
void MP_ReduceMTB(int g, int radius, int width, int height, std::uint8_t* bitmap, std::uint8_t* scratch);
// Share of agreeing pixels between the image's smoothed bitmap and the reference, 0..1.
float MP_CalcMTBDifference(int g, const std::uint8_t* reference, std::uint8_t* scratch, std::uint8_t* bitmap,
                           const std::uint16_t* image, int width, int height);
// Share of equal bytes of two bitmaps on every fourth row and column, 0..1; 0 when either is null.
float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height);
// The same over every pixel.
float MP_CalcMTBEqualityFull(const std::uint8_t* a, const std::uint8_t* b, int width, int height);
// Over every pixel on task group 0: shares of a equal to b, and to b turned by 180 degrees.
// Writes nothing while an operator holds the engine or when its counters cannot be had.
void MP_MT_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height, float* same,
                           float* turned);

// Fills ZoomTable, the 256 bilinear weights of the alignment resampling, with shape 1..6;
// any other shape gives all zeros.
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
