#pragma once
// Scaling a rectangle of an image to a target size.
//
// Every operation takes the target size dstW x dstH (truncated to whole pixels), the target row
// length dstStride in pixels, the source size srcW x srcH, the rectangle x0, y0, x1, y1 in source
// pixels (x1, y1 are its right and bottom edges: the whole image is 0, 0, srcW, srcH), the source
// and the target. Target pixel (i, j) maps to source point (x0 + i x sx, y0 + j x sy) with
// sx = (x1 - x0) / dstW and sy = (y1 - y0) / dstH: pixel edges align, no half-pixel offset.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER when a buffer is missing; MP_BADSIZE for an empty target
// or source, a stride below the target width, a rectangle that is not finite or (for the copy)
// not inside the source; MP_OUTOFMEMORY when the column table cannot be allocated. Nothing is
// written unless the result is MP_SUCCESS.

#include <cstdint>

// Plain copy when the rectangle has the target size, bilinear when either direction shrinks by
// less than 2 (or grows), area average otherwise. The pool form runs the copy on this thread.
int MP_ResampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                     float y1, const std::uint16_t* source, std::uint16_t* target);
int MP_MT_ResampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const std::uint16_t* source, std::uint16_t* target);

// The methods behind the two entries.
int MP_ResampleRGB16Copy(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                         float x1, float y1, const std::uint16_t* source, std::uint16_t* target);
int MP_ResampleRGB16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                             float x1, float y1, const std::uint16_t* source, std::uint16_t* target);
int MP_MT_ResampleRGB16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                float x1, float y1, const std::uint16_t* source, std::uint16_t* target);
int MP_ResampleRGB16AreaAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                float x1, float y1, const std::uint16_t* source, std::uint16_t* target);
int MP_MT_ResampleRGB16AreaAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                   float y0, float x1, float y1, const std::uint16_t* source, std::uint16_t* target);

// Bilinear on a Grey16 plane, whatever the ratio, on the task pool.
int MP_MT_ResampleGrey16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                 float x1, float y1, const std::uint16_t* source, std::uint16_t* target);

// Box average of a signed 16-bit plane over a window of about one source step centred on the
// mapped top-left corner of each target pixel, on this thread.
int MP_ResampleShortBufferBoxAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                     float y0, float x1, float y1, const std::int16_t* source, std::int16_t* target);
