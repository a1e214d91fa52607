#pragma once
// Superquadric kernel profile, loop step and the work units of the HD kernels.

#include "engine/core/MP_Params.h"

// Fills lx (half-widths for row offsets -500..500, all odd or 0) and lx_max for radius r
// with the record's kernel exponent; above 500 the profile stays empty and lx_max is 501.
void MP_calcKernelShape(int r, MP_Params* params);

// loopstep + kernelsize / (int)cpu_loopstep_mulitplier, the divisor taken as at least 1.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// Work units of the HD, UHD and U2HD denoise and sharpen kernels (from p[1][0]); 0 for any
// other key. Matches like the classifiers: a table name matches when it begins with the key.
int MP_GetHDKernelWorkUnits(const char* key, const MP_Params* params);
