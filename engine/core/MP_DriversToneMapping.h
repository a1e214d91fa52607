/*
 * Declares the tone-mapping and retinex drivers, fourteen entry points with the same signature and
 * pixel contract as the texture family, so the same function-pointer type holds either family.
 * Each returns an engine result code, and all settings travel in MP_Params.
 */
#pragma once
// Operator drivers of the tone-mapping family (engine/operators/tonemapping/).
// Each takes (width, height, source RGB16, destination RGB16, 6, 6, params) and returns
// an engine result code; source and destination may be one buffer.

#include "engine/core/MP_Params.h"

int MP_calcPixelTMmeandiff(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanlog(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanlin(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanexp(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMsigmoid(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMintense(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMitercontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// The two retinex drivers carry no TM prefix but keep the family signature, so a caller can handle
// them exactly like the drivers above.
int MP_calcPixelRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLumRetinex(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
