#pragma once
// Result codes, calculation modes and limits shared by the whole engine.

enum {
    MP_SUCCESS = 0,
    MP_OUTOFMEMORY = -1,
    MP_ZEROPOINTER = -2,
    MP_OPENCLFAILED = -6,
    MP_NORESOLUTION = -7,
    MP_NOPATH = -8,
    MP_ENGINEBUSY = -9,  // another operator run holds the engine's shared state
    MP_BADSIZE = -99
};

enum {
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3
};

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500

#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

// The float nearest 1/65535, used wherever a 16-bit channel becomes 0..1.
#define MP_INV65535 1.5259022e-05f
