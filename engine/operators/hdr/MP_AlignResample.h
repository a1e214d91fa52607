#pragma once
// The pixel movers of the alignment passes: banded copy, shift, rotation and zoom rows, the
// bilinear sampler weighted through ZoomTable, and the row resamplers with their column table.

#include "engine/operators/hdr/MP_AlignJob.h"

#include <cstdint>

// Copies width x height RGB16 pixels; g < 0 (or 64 and more) in the calling thread at once,
// otherwise in `bands` row bands on task group g.
void MP_MT_CopyRGB16InGroup(int bands, int g, int width, int height, const std::uint16_t* src, std::uint16_t* dst);

// result(x, y) = source(clamp(x + dx), clamp(y + dy)) for rows firstRow .. endRow-1.
void MP_ShiftImageRows(int dx, int dy, int width, int height, int firstRow, int endRow, std::uint16_t* dst,
                       const std::uint16_t* src);
// corners: source positions of the result corners (0,0), (w,0), (0,h), (w,h) as X, Y pairs.
// Pixels whose source falls outside keep what dst holds.
void MP_RotateImageRows(int interpolation, int width, int height, int firstRow, int endRow, const float corners[8],
                        std::uint16_t* dst, const std::uint16_t* src);
// Rows whose source row lies outside are left alone; columns may come from a column table.
void MP_ZoomImageRows(int interpolation, int width, int height, int firstRow, int endRow, const float corners[8],
                      std::uint16_t* dst, const std::uint16_t* src, const MP_Align::SColumn* columns);

void MP_SampleRGB16BilinearClamp(float x, float y, int width, int height, const std::uint16_t* src,
                                 std::uint16_t out[3]);
// One result row of width pixels at source row y and x = x0 + i x dx (accumulated).
void MP_ResampleRowRGB16(float x0, float dx, float y, int width, int height, const std::uint16_t* src,
                         std::uint16_t* row);
// The same, writing only pixels whose truncated source column lies inside.
void MP_ResampleRowRGB16Inside(float x0, float dx, float y, int width, int height, const std::uint16_t* src,
                               std::uint16_t* row);
void MP_ResampleRowRGB16Table(float y, int width, int height, const std::uint16_t* src, std::uint16_t* row,
                              const MP_Align::SColumn* columns);
void MP_ResampleRowRGB16TableInside(float y, int width, int height, const std::uint16_t* src, std::uint16_t* row,
                                    const MP_Align::SColumn* columns);
void MP_CalcResampleColumnTable(float x0, float dx, int width, MP_Align::SColumn* columns);

// The row workers' task callbacks, reading the job block (src, dst, size, shift, corners, table).
void MP_TaskShiftImageRows(TaskFuncParams tp);
void MP_TaskRotateImageRows(TaskFuncParams tp);
void MP_TaskZoomImageRows(TaskFuncParams tp);
