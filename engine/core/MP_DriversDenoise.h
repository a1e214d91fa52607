/*
 * Declares thirty-three noise-reduction family drivers and no helpers. All of them have the one
 * common signature, so each can be called through a single function-pointer type. Their only
 * settings argument is the MP_Params pointer, and one width and height describe both buffers.
 */
#pragma once
// Operator drivers of the noise-reduction family (engine/operators/denoise/).
// Each takes (width, height, source RGB16, destination RGB16, 6, 6, params) and returns
// an engine result code; source and destination may be one buffer.

#include "engine/core/MP_Params.h"

// Both buffers hold width x height x 3 values at 6 bytes per pixel, so a 640 x 480 image is
// 921,600 values. When src and dst are one buffer, the input is replaced by the result, so a
// caller that compares before and after must keep a copy.
int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLocalContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelColorContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelColorClouds(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelBalanceChroma(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelColorSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSkySmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelImageBloom(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelNeonLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
