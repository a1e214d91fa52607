#pragma once
// The searches of the global alignment passes over smoothed threshold bitmaps, apart from the
// passes so that the found move can be checked on its own.

#include <cstdint>

namespace MP_Align {

struct SBitmapPair {
    const std::uint8_t* bitmap;     // the exposure's smoothed bitmap
    const std::uint8_t* reference;  // the master's
    int width;
    int height;
    int dx = 0;                     // the rotation measure reads the bitmap this much further
    int dy = 0;
};

// Sampled share of equal pixels with the exposure turned by theta (radians) about (cx, cy).
float MP_CalcRotateEquality(const SBitmapPair& p, float theta, float cx, float cy, float best);
// The same with the exposure scaled by z about (cx, cy).
float MP_CalcZoomEquality(const SBitmapPair& p, float z, float cx, float cy, float best);

// Share of equal pixels on every fourth row and column of the reference, with the exposure's
// bitmap read (dx, dy) further, over the part both cover; at (0, 0) MP_CalcMTBEquality.
float ShiftedEquality(const SBitmapPair& p, int dx, int dy);

// Best translation; false when it is (0, 0).
bool SearchShift(const SBitmapPair& p, float radiusFactor, int* dx, int* dy);

struct SMove {
    float value;  // angle in radians, or zoom factor
    float cx;
    float cy;
    float best;   // the share it reached
};
// Best rotation and zoom from the starting share b0; value stays 0 (1) when nothing beats b0.
SMove SearchRotation(const SBitmapPair& p, int pass, float b0);
SMove SearchZoom(const SBitmapPair& p, int pass, float b0);
// The found turn brought to about a tenth of a pixel at the corners, as a turn about the middle;
// p's shift becomes the one that goes with it. best stays as found.
SMove RefineRotation(SBitmapPair& p, const SMove& m);

// Source positions of the result corners (0,0), (w,0), (0,h), (w,h) as X, Y pairs.
void RotationCorners(float theta, float cx, float cy, int width, int height, float corners[8]);
void ZoomCorners(float z, float cx, float cy, int width, int height, float corners[8]);

} // namespace MP_Align
