#pragma once
// Row-range operations on the overlay record of the series calculation: the false-colour heat map
// of an image's brightness, the recomputation of output rows from the image and its luminance and
// correction planes, and the 16-bit plane of luminance plus correction.
//
// Several jobs may run these at once on disjoint row ranges of one record: they read the shared
// inputs and write only their own rows. Rows outside 0..height-1 are never touched.

#include <cstdint>

struct OverlayObject {
    std::int32_t width;                 // pixels per row of every image and plane below
    std::int32_t height;                // rows
    const std::uint16_t* image;         // RGB16 picture the overlay is made from
    const std::uint16_t* luminance;     // Grey16 luminance plane
    const std::int16_t* correction;     // signed correction plane, one value per pixel
    std::uint16_t* outputImage;         // RGB16, written by the heat map and the row recomputation
    std::uint16_t* outputPlane;         // 16-bit plane, written by MP_CalcOverlayGrey16Rows
};

// The 256-entry false-colour ramp (RGB16 triples) from magenta over blue, cyan, green and yellow
// towards red.
void MP_BuildFalseColorRamp(std::uint16_t ramp[256 * 3]);

// Output pixel = ramp[((R + G + B) / 3) >> 8] for rows [firstRow, endRow). Needs image and output.
void MP_CalcFalseColorHeatmap(const OverlayObject* record, int firstRow, int endRow);

// Recomputes rows [firstRow, endRow) of the output image: with w = luminance + 2 x curve[correction]
// (at least 32, curve = MP_CurveTable) and n = 2^31 / w, each channel becomes
// min(65535, channel x (w x n mod 2^32) / 2^31). Nothing without the output image or an input.
void MP_CalcOverlayRows(const OverlayObject* record, int firstRow, int endRow);

// Output plane rows [firstRow, endRow) = luminance + 2 x correction limited to 0..65535, or 65535
// minus that when invert is set. Nothing unless the output image, the image, both planes and the
// output plane are present.
void MP_CalcOverlayGrey16Rows(const OverlayObject* record, int firstRow, int endRow, bool invert);
