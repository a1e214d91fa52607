#pragma once
// The colour-scheme table of the colour harmonic, derived from a reference picture.

#include <cstdint>

// The texture slot 950..979 that the "Typ" value chooses (values outside 0..1 kept to the ends).
int MP_ColorHarmonicSlot(float typ);

// Fills the N x N x N table (red index fastest) from the RGB16 picture's channel quantiles and
// median; mode 2 also pulls hues the picture lacks toward grey. False, nothing written, when the
// picture is missing, N < 2 or the histograms cannot be had.
bool MP_CalcColorSchemeLUT(const std::uint16_t* picture, int width, int height, float* lut, int N, int mode);
