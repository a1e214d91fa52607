#pragma once
// CPU operator dispatcher: runs the driver whose kernel key matches.

#include "engine/core/MP_Params.h"

int MP_ExecuteKernelOnCPU(const char* key, int w, int h, unsigned short* src, unsigned short* dst, int sbpp,
                          int dbpp, MP_Params* p, int stepId, float offset, float range);
