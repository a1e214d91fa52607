#pragma once
// The position picker's view and the small RGB16 drawing functions it is built from.
//
// An RGB16 picture is three uint16 per pixel; pixel (x, y) starts at (y x stride + x) x 3. The
// drawing functions skip every pixel outside W x H.

#include <cstdint>

// Dotted line: L = |(x1, y1) - (x0, y0)| (1 when not positive), dots at the truncated points
// x0 + (x1 - x0) / L x (i + 0.5), i = 0 .. trunc(L) - 1. A line with a coordinate that is not
// finite, or longer than 2^24 pixels, draws nothing. Stride W. Return 0, or -2 for a null picture.
int MP_DrawLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1,
                     int red, int green, int blue);
// The same dots blended: channel = trunc(old x (1 - alpha) + colour x alpha).
int MP_DrawBlendedLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1,
                            int red, int green, int blue, float alpha);
// The same dots with a 3 x 3 pen.
int MP_DrawThickLineRGB16(std::uint16_t* picture, int W, int H, float x0, float y0, float x1, float y1,
                          int red, int green, int blue);

// Handle square of half-size s around (x, y), the centre kept one pixel inside the picture:
// border 0x3FFF, inside 0xFFFF, corners left out. Like the grid below: 0, or -2 for a null picture.
int MP_DrawPickerHandle(int x, int y, int W, int H, int stride, int s, std::uint16_t* picture);
// The same blended with o = trunc(alpha x 256): channel = (o x value + old x (256 - o)) >> 8.
int MP_DrawPickerHandleBlended(int x, int y, int W, int H, int stride, int s, std::uint16_t* picture, float alpha);

// Dotted grid of n parts: the outer rows and columns in 0xBFFF, the inner ones lighten half-way.
int MP_DrawGridRGB16(std::uint16_t* picture, int W, int H, int stride, int n);

// Grid of 5 parts, the spline through the six points (x1, y1, ..., x6, y6) drawn three rows thick
// (blue below 0, orange above 1, tinted by the kind) and blended handles at the points. Returns 0,
// or -2 for a null picture or points.
int MP_DrawCurveView(std::uint16_t* picture, int W, int H, int stride, const float* points, int kind);

// Renders the picker view into `output` (W x H ARGB32). Geometry, relative to the view: point
// (x, y); line (x0, y0, x1, y1); triangle (x0, y0, ..., x2, y2); curve (x1, y1, ..., x6, y6);
// colour wheel (x, y, r, g, b). Returns 0; -2 when the output or the geometry is null or the
// scratch buffer cannot be had; -99 for a non-positive size; MP_ENGINEBUSY (-9) while an operator
// runs (nothing drawn in these cases). Overwrites the scratch buffer and MP_WorkTable[0..255].
int MP_UI_DrawPositionPickerView(int sourceWidth, int sourceHeight, const std::uint16_t* source, int W, int H,
                                 std::uint32_t* output, const float* geometry, int backgroundRed,
                                 int backgroundGreen, int backgroundBlue, bool fillBackground, bool drawSource,
                                 bool pointMode, bool lineMode, bool triangleMode, bool curveMode,
                                 bool colorWheelMode, int markerStyle, int kind, bool diagonal);
