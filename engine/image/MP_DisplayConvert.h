#pragma once
// Copies and display/video conversions of engine images on the task pool.
//
// Layouts: RGB16 = three uint16 per pixel (R, G, B); Grey16 = one uint16; ARGB32 = one uint32
// 0xAARRGGBB; RGB24 = three bytes R, G, B. Rows are packed. 16 to 8 bits is the high byte,
// 8 to 16 bits is b x 257.
//
// These functions share the image utilities' job block and task group 0: run one at a time.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Engine-wide table that display functions fill just before they read it. Entries 0..255 are the
// pixel table of MP_TaskGrey16ToARGB32ByTable.
extern int MP_IntTable[65536];

// Copies width x height RGB16 pixels. Buffers must not overlap. Nothing happens for a null
// buffer or a non-positive size.
void MP_MT_CopyRGB16(const std::uint16_t* source, std::uint16_t* destination, int width, int height);
// out = 0xFF000000 | (R >> 8) << 16 | (G >> 8) << 8 | (B >> 8).
void MP_MT_RGB16ToARGB32(int width, int height, const std::uint16_t* source, std::uint32_t* destination);
// Converts the top-left width x height rectangle of a source with sourceRowLength pixels per row
// and sourceHeight rows. Nothing happens when the rectangle does not fit inside the source.
void MP_MT_RGB16ToRGB24(int width, int height, int sourceRowLength, int sourceHeight,
                        const std::uint16_t* source, std::uint8_t* destination);
// Each channel becomes byte x 257; mirror turns each row left-right, flip turns the rows upside down.
void MP_MT_RGB24ToRGB16(int width, int height, std::uint16_t* destination, const std::uint8_t* source,
                        int mirror, int flip);

// Row worker: paints a rectangle of a Grey16 plane into the top-left corner of an ARGB32 buffer,
// destination pixel (x - x0, y - y0) = MP_IntTable[v >> 8]. The band's rows are source rows.
// The caller fills g_JobBlock (MP_ImageJob.h): src16 and width (its row length) and height (its
// rows), dst32 with destWidth and destHeight, and rectX0, rectX1 (exclusive) and rectY0; it fills
// MP_IntTable[0..255], points the record's job at the block and starts the bands on group 0.
// Pixels outside the source or the destination are skipped.
void MP_TaskGrey16ToARGB32ByTable(TaskFuncParams tp);
