/*
 * Declares the HDR merge and focus-stacking drivers, each with the common signature and no helpers
 * beside them. The argument list carries only one source image, so any further input image a merge
 * uses must reach the driver through MP_Params or through state outside the arguments. Width and
 * height describe source and destination alike.
 */
#pragma once
// Operator drivers of the HDR merge and focus-stacking family (engine/operators/hdr/).
// Each takes (width, height, source RGB16, destination RGB16, 6, 6, params) and returns
// an engine result code; source and destination may be one buffer.

#include "engine/core/MP_Params.h"

// At 6 bytes per pixel, a 4000 x 3000 result is 36,000,000 values, or 72,000,000 bytes. When src
// and dst are one buffer, that single source image is overwritten by the merged result.
int MP_calcPixelHDRaverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRlinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRloglinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRsatlig(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRdetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackrgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackvar(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackmse(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackmce(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
