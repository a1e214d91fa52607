#pragma once
// In-place transform of an exposure image before it is compressed into a side file, and its
// inverse. Flags (bits): 2 row deltas, 1 byte planes, 4 planar 8 x 8 cosine transform, 8 the same
// with the coefficients grouped by frequency. Encoding applies 2, 1, 4, 8; decoding undoes them
// in the order 8, 4, 1, 2.

#include <cstdint>

// Flags outside 1, 2, 4, 8, or 4 and 8 together: a layout nobody writes.
enum { MP_BLOCKDCT_BADFLAGS = -10 };

// Both return 0, MP_OUTOFMEMORY when the one scratch buffer cannot be had, MP_ZEROPOINTER for a
// null image of positive size, or MP_BLOCKDCT_BADFLAGS; on any negative result the buffer is
// unchanged. Neither reads nor writes outside the 6 x width x height bytes, whatever they hold.
int MP_EncodeBlockDCT(std::uint16_t* image, int width, int height, int flags);
int MP_DecodeBlockDCT(std::uint16_t* image, int width, int height, int flags);

// Coefficients of every whole 8 x 8 block of src into the same block of dst (offset by 32767,
// 1/64 of the orthonormal scale); values outside whole blocks untouched; nothing below 8 rows.
void MP_ForwardDCT8x8Plane(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
// Samples of every whole block of coefficients in src into dst; the rest of dst untouched.
void MP_InverseDCT8x8Plane(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
