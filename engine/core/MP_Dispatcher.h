#pragma once
// CPU operator dispatcher: maps a kernel key to its operator driver and runs it.

#include "engine/core/MP_Params.h"

// Operator driver: (width, height, source RGB16, destination RGB16, source bytes per pixel,
// destination bytes per pixel, params) -> engine result code. Source and destination may be
// one buffer.
using MP_KernelDriver = int (*)(int width, int height, unsigned short* src, unsigned short* dst,
                                int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);
// The one driver shape with a leading int, which the dispatcher passes as 4.
using MP_KernelDriverWithLead = int (*)(int lead, int width, int height, unsigned short* src, unsigned short* dst,
                                        int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);

// Operator family a driver belongs to (engine/operators/<family>/, declared in MP_Drivers<Family>.h).
enum MP_KernelFamily {
    MP_FAMILY_COLOUR,
    MP_FAMILY_HDR,
    MP_FAMILY_TONEMAPPING,
    MP_FAMILY_DENOISE,
    MP_FAMILY_SHARPEN,
    MP_FAMILY_GEOMETRY,
    MP_FAMILY_ARTISTIC,
    MP_FAMILY_TEXTURE
};

struct MP_KernelDispatchEntry {
    const char* key;
    MP_KernelDriver driver;                 // null when driverWithLead is set
    MP_KernelDriverWithLead driverWithLead; // called with 4 in front of the usual arguments
    MP_KernelFamily family;
};

// Every kernel key in dispatch order (MP_DispatchTable.cpp); no key is a prefix of another.
extern MP_KernelDispatchEntry MP_KernelDispatchTable[];
extern const int MP_KernelDispatchTableSize;

// Stand-in for a driver that is not built yet: leaves the destination untouched, returns 0
// and, while verbose, logs the key the first time it runs.
int MP_KernelNotBuiltYet(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                         int dstBytesPerPixel, MP_Params* params);

// The table entry whose key equals the given key exactly, or null.
MP_KernelDispatchEntry* MP_FindKernelDispatchEntry(const char* key);

// Stores the progress state (step, offset, range) for the drivers, then returns -2 when src
// or dst is null, otherwise runs the driver whose key equals the given key exactly and
// returns its result; a key that names no driver (unknown, a prefix, empty) runs nothing
// and returns 0 with dst untouched.
int MP_ExecuteKernelOnCPU(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                          int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId, float offset,
                          float range);

// Runs the driver of the entry whose key equals `key` directly, for a driver that chains another
// operator: the progress globals stay as the caller narrowed them. While the entry holds the
// not-built stand-in (or the key names no entry) src is copied into a distinct dst
// (width x height x dstBytesPerPixel bytes) and 0 is returned.
int MP_RunChainedOperator(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                          int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);

// Pixels one OpenCL launch of the kernel may cover: fewer for a larger reach.
int MP_GetPixelPerKernelPack(const char* key, const MP_Params* params);
