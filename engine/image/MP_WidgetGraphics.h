#pragma once
// Small pictures of the GUI's controls, drawn into ARGB32 buffers on the calling thread.
//
// A picture is a pointer, width W, height H and stride S in pixels (pixel (x, y) at y x S + x).
// Every pixel written is opaque. The int drawing functions return 0 when done, -2 (MP_ZEROPOINTER)
// for a null picture and -99 (MP_BADSIZE) when W or H is not positive or S < W; nothing is drawn
// in either failure case.

#include <cstdint>

// Colour of the wheel at (x, y), each 0..1 of its square: white centre, hue by angle with red at
// the top, darkening to a black rim; black outside the disc. Outputs may be null.
void MP_GetColorWheelRGB(float x, float y, float* red, float* green, float* blue);
// Wheel position whose colour lies nearest (least squared RGB distance) to the given colour.
void MP_FindColorWheelPosition(float red, float green, float blue, float* x, float* y);

int MP_UI_DrawColorWheel(std::uint32_t* picture, int W, int H, int S);
// The wheel as grey trunc((cR wR + cG wG + cB wB) x 255); the weights need not sum to 1.
int MP_UI_DrawColorWheelLuminance(std::uint32_t* picture, int W, int H, int S, float wR, float wG, float wB);
// Contrast curve of the compression fraction a (0..1) on the preview background with a dotted grid.
int MP_UI_DrawSigmoidCurve(std::uint32_t* picture, int W, int H, int S, float a);

// Histogram of an RGB16 source, W bins per channel. The flags are on when not 0; the full grid
// when it is 1. Returns -2 for a null source or picture (background and grid are drawn when the
// picture exists), -1 when its working arrays cannot be allocated.
int MP_UI_DrawHistogram(const std::uint16_t* source, std::uint32_t* picture, int S, int sourceWidth,
                        int sourceHeight, int W, int H, int showLuminance, int showRed, int showGreen,
                        int showBlue, int cumulative, int fullGrid);
// Dotted line from (x0, y0) to (x1, y1): at most H dots, one per unit of length; dots outside
// W x H are skipped. Colour bytes are clamped to 0..255.
int MP_DrawLineARGB32(std::uint32_t* picture, int S, int W, int H, float x0, float y0, float x1, float y1,
                      int red, int green, int blue);

// White superellipse of exponent a on dark grey, with a white centre column and middle row.
int MP_UI_DrawQualityCurve(std::uint32_t* picture, int W, int H, int S, float a);
// Grey ramp under the curve x^p on dark grey.
int MP_UI_DrawOptimizeCurve(std::uint32_t* picture, int W, int H, int S, float p);

// Colours of the temperatures left..right kelvin across the bar, with a marker at the fraction m of
// the width. Returns the temperature at the marker, left + (right - left) x m, also when the size
// is bad (nothing drawn); -2.0 for a null picture.
float MP_UI_DrawColorTemperatureBar(std::uint32_t* picture, int W, int H, int S, float kelvinLeft,
                                    float kelvinRight, float m);

// Colour field of the interface-style window with a 7 x 7 marker at (markerX, markerY), fractions
// of W and H. Returns the field colour under the marker as 0xRRGGBB, 0x5F5F5F when the marker lies
// outside the field, the picture is null or the size is bad.
int MP_UI_DrawStyleSelectPreview(std::uint32_t* picture, int W, int H, int S, float markerX, float markerY,
                                 bool bright);
// Position (fractions) on a W x H grid of the field whose colour is nearest to colour (0xRRGGBB);
// (0.5, 0.5) when nothing is nearer than the start distance. Nothing when a pointer is null.
void MP_UI_FindStyleSelectPosition(int W, int H, int colour, bool bright, float* x, float* y);
