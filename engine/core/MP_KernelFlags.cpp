/*
 * Holds one CPU-only flag per kernel in a file-local array indexed by MP_ForceCPUKernel, with a
 * key string per flag in the same order. The getter and setter check the index, so an out-of-range
 * read returns 0 and an out-of-range write is dropped.
 */
#include "engine/core/MP_KernelFlags.h"

// Entry k is the key of flag k, so this list must follow the enum's order.
const char* const MP_ForceCPUKernelKeys[MP_FORCECPU_COUNT] = {
    "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorIntensity",
    "MP_calcPixelDeNoiseMedian",   "MP_calcPixelSharpen",                "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",    "MP_calcPixelHDLumSharpen",           "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",       "MP_calcPixelHDRlinear",              "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
};

namespace {
// Written once at start-up before any operator runs, then only read.
int g_forceCPU[MP_FORCECPU_COUNT] = {};
}

int MP_GetForceCPUFlag(int kernel)
{
    if (kernel < 0 || kernel >= MP_FORCECPU_COUNT)
        return 0;
    return g_forceCPU[kernel];
}

void MP_SetForceCPUFlag(int kernel, int value)
{
    if (kernel < 0 || kernel >= MP_FORCECPU_COUNT)
        return;
    g_forceCPU[kernel] = value;
}
