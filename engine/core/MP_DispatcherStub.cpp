// Placeholder until the dispatch table exists: no key matches, dst stays untouched.
#include "engine/core/MP_Dispatcher.h"

int MP_ExecuteKernelOnCPU(const char*, int, int, unsigned short*, unsigned short*, int, int, MP_Params*, int, float,
                          float)
{
    return 0;
}
