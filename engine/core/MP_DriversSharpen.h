/*
 * Declares the sharpening, smoothing and contrast drivers under the common signature, with one
 * exception. The Gauss aura driver takes an extra leading int before width, so its address has a
 * different type from the others. It cannot be stored in a pointer to the shared signature without
 * a wrapper that supplies that int. All the others take their settings from the MP_Params pointer
 * and size both buffers from width and height.
 */
#pragma once
// Operator drivers of the sharpening, smoothing and contrast family (engine/operators/sharpen/).
// Each takes (width, height, source RGB16, destination RGB16, 6, 6, params) and returns
// an engine result code; source and destination may be one buffer.

#include "engine/core/MP_Params.h"

// Both buffers hold width x height x 3 values, so an 800 x 600 image is 1,440,000 values, or
// 2,880,000 bytes. When src equals dst, the source is overwritten, so rerunning a driver on the
// original needs a copy kept beforehand.
int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelRAWGeometry(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelColorEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelChannelSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelImageSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelGaussSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// Takes one leading int, which the dispatcher passes as 4.
int MP_calcPixelGaussAura(int lead, int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelVeilingGlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSubSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLightTuner(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftRelief(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAddReflector(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDitherFS(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelErode(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDilate(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDoppler(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
