#pragma once
// Decoded FreeImage bitmaps of every supported image type into top-down RGB16.

#include <cstdint>

struct FIBITMAP;

// Converts the bitmap into destination (width x height x 3 values of the bitmap's size). With
// engineTransfer the engine's FreeImage transfers (and for the other types row bands) run on the
// task pool, from the GUI thread only; without, everything runs on the calling thread, so loader
// threads may use it. 8-bit channels become v x 256; float pictures are
// stretched from their own range (negative and non-finite samples become 0 in the bitmap itself).
// Types without a rule (32-bit integer, double, complex), a bitmap without pixels or a failed
// conversion leave the destination as it was and return false. The bitmap stays with the caller.
// On the GUI thread the options' luminance weights are applied again afterwards.
bool ConvertFiBitmapToRGB48(FIBITMAP *bitmap, uint16_t *destination, bool engineTransfer);
