#pragma once
// Per-kernel CPU-only flags (0 = a device may be used, 1 = keep on the CPU), set at start-up
// from "kernel.ini" or the kernel speed comparison and read by the CPU-only classifier.

enum MP_ForceCPUKernel {
    MP_FORCECPU_REEXPOSEPICTURE = 0,
    MP_FORCECPU_SYNTHETICEXPOSEPICTURE,
    MP_FORCECPU_COLORINTENSITY,
    MP_FORCECPU_DENOISEMEDIAN,
    MP_FORCECPU_SHARPEN,
    MP_FORCECPU_COLORSPACECONVERSION,
    MP_FORCECPU_DENOISELUMHD,
    MP_FORCECPU_HDLUMSHARPEN,
    MP_FORCECPU_HDRLUMENTROPY,
    MP_FORCECPU_HDRLUMRGB,
    MP_FORCECPU_HDRLINEAR,
    MP_FORCECPU_HDRLOGLINEAR,
    MP_FORCECPU_HDRQUADRICLINEAR,
    MP_FORCECPU_HDRSATLIG,
    MP_FORCECPU_COUNT
};

// Kernel key of each flag, in the order above ("forceCPU_" + key names it in kernel.ini).
extern const char* const MP_ForceCPUKernelKeys[MP_FORCECPU_COUNT];

// Out-of-range indices read as 0 and are ignored when set.
int MP_GetForceCPUFlag(int kernel);
void MP_SetForceCPUFlag(int kernel, int value);
