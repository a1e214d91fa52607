/*
 * Declares the driver entry points for the texture, style, grain, structure and lens operators.
 * Every one has the same C-style signature, so any of them fits a single function-pointer type
 * int(*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*) and a caller can hold
 * or call them without knowing which operator it has. Each pixel is three 16-bit channels, hence 6
 * bytes per pixel, and MP_Params carries each operator's settings. A maintainer changing one
 * signature here breaks that shared shape for every caller that treats the family uniformly.
 */
#pragma once
// Operator drivers of the texture, style, grain and lens family (engine/operators/texture/).
// Each takes (width, height, source RGB16, destination RGB16, 6, 6, params) and returns
// an engine result code; source and destination may be one buffer.

#include "engine/core/MP_Params.h"

// Width and height are in pixels, and each buffer spans width x height x bytesPerPixel bytes; for
// example, 1920 x 1080 x 6 comes to 12,441,600 bytes. The call reads that many bytes from src and
// writes that many to dst. With the two byte counts both 6, a row of w pixels is 6w bytes, so row
// y of a buffer begins 6wy bytes in.
int MP_calcPixelPolfilter(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelPastell(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// The two black-and-white drivers share one signature, so changing either one alone makes it
// differ from its sibling and from the rest of the family.
int MP_calcPixelWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelReduceFog(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelChromaticAberration(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAddGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelCenterLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFocus(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltShift(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltGamma(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelBWcorrection(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelToneCalibrate(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelChromaticZoom(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDirBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHorBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelVerBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDirSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelRadialBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLightBorder(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLightWindow(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureTone(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureDust(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureGlow(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureSpot(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureFirework(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureDouble(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCloth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureMetal(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleButtercream(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleHolga(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleOrton(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLomo(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleDragan(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLithPrint(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleInfrared(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleHighKey(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleLowKey(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStyleCross(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// Structure overlays: film frame, projection and vignette.
int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// This redeclares a function already declared above. C++ accepts it only while the parameter lists
// match; editing the types in one copy alone would declare a second, overloaded function with no
// definition behind it.
int MP_calcPixelStructureProjection(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureVignette(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// Material structures.
int MP_calcPixelStructureCloth(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// These material drivers are also declared above. Any change to a signature has to be made in both
// places, or the two declarations stop naming the same function.
int MP_calcPixelStructureLinen(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureMetal(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// Wave and puzzle structures.
int MP_calcPixelStructureWave(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// This repeats the earlier declaration, so the same rule holds: both copies must stay identical.
int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// Toned structure.
int MP_calcPixelStructureTone(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
