#pragma once
// A LUT made from a photograph: node levels from the picture's per-channel quantiles, an exponent
// from its median, and for type 2 a pull towards luma for hues that are rare or unsaturated.

#include <QtCore/QString>

#include <cstdint>

constexpr int PP_LUT_IMAGE_SIDE = 1000;

// picture: PP_LUT_IMAGE_SIDE^2 RGB16 pixels; table: N^3 entries of three floats, red fastest.
// N is 2..64, type 1 or 2.
void PPMakeLUTFromPicture(const std::uint16_t *picture, int N, int type, float *table);

// The LUT's title for a picture path: the part after the last "/", cut before its last ".";
// fallback when that is empty.
QString PPLUTTitleFromPath(const QString &path, const QString &fallback);
