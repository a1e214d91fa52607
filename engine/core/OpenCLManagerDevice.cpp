// Device runs of the execution manager without an OpenCL runtime: no device is ever set up
// (the largest allocations of the OpenCL modes stay 0), and every device run reports that
// nothing ran, so the executor computes on the CPU.
#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_Types.h"

OpenCLManager::OpenCLManager() = default;

OpenCLManager::~OpenCLManager() = default;

int OpenCLManager::executeWholeImage(const char*, int, int, unsigned short*, unsigned short*, int, int, MP_Params*,
                                     int, float, float, bool, bool)
{
    return MP_OPENCLFAILED;
}

int OpenCLManager::createStripeBuffers(int, const char*, int, int, int, int) { return MP_OPENCLFAILED; }

int OpenCLManager::executeStripe(const unsigned short*, int, int, int, unsigned short*, MP_Params*, int)
{
    return MP_OPENCLFAILED;
}

void OpenCLManager::releaseStripeBuffers() {}

bool OpenCLManager::moveChainToHost(unsigned short*, int, int, int) { return false; }
