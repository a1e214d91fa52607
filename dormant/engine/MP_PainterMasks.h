#pragma once
// Operations of the selective painter and the colour module on whole Grey16 masks. Rows are split
// over the task pool; the functions run on the GUI thread, one at a time, and take the engine for
// their run: while an operator run holds it they return MP_ENGINEBUSY or, without a result, do
// nothing.

#include <cstdint>

// Draws the rectangle [left, right) x [top, bottom) of the mask (clamped to the mask) into the
// destination, whose row stride is destinationWidth: pixel = table[mask >> 8] with a 256-entry
// table of grey v = trunc(255 x (i / 255)^gamma) (gamma clamped to [0.001, 1e9]), v x 0x01010101
// in alpha mode, else 0xFF000000 + v x 0x010101, each colour byte B then (B x tint) >> 8.
// Nothing is written for a missing buffer or a non-positive size.
void MP_MT_CalcSPGrey16ToARGB32(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                                int destinationWidth, int destinationHeight, const std::uint16_t* mask,
                                std::uint32_t* destination, int alphaMode, float gamma, int red, int green,
                                int blue);

// Combines the source mask into the target: 0 copy, 1 max, 2 min, 3 absolute difference; any other
// operation changes nothing. -2 for a missing mask, -7 for a non-positive size, else 0.
int MP_MT_CalcSPGrey16PasteBoolean(int operation, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* target);

// The soft erosion and the 3 x 3 median of the mask operators (MP_MT_SoftErodeGrey16,
// MP_MT_MedianGrey16), taking the engine for their run: -2, -7, -1 (no scratch), -9 or 0.
int MP_MT_CalcGrey16SoftErode(int passes, int width, int height, std::uint16_t* mask);
int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask);
