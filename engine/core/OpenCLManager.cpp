/*
 * Holds the process-wide execution manager and its two entry runs. executeKernel writes the image
 * size and a zero row offset into the record, then passes a private copy of the key to
 * executeWholeImage. executeOnCPU sets the mode to CPU and refreshes the unit multiplier and
 * kernel shape before it calls the CPU dispatcher.
 */
#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Settings.h"

#include <cstring>

OpenCLManager* g_OpenCLManager = nullptr;

OpenCLManager* OpenCLManager::getInstance()
{
    // Created on the first call; after deleteInstance, the next call builds a new manager.
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::deleteInstance()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

OpenCLManager::OpenCLManager()
{
    // Reserves room for 1024 events up front, beyond the 256 the array holds inline.
    kernel_events.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    releaseDevice();
}

int OpenCLManager::executeKernel(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                                 int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId,
                                 float offset, float range, bool upload, bool download)
{
    // An aborted run reports success and leaves dst and the record untouched.
    if (MP_UI_GetAbort() == 1)
        return MP_SUCCESS;
    // Copies at most 255 characters, and the last byte of the zero-initialised buffer is never
    // written, so the key stays terminated even when truncated.
    std::strncpy(m_key, key, sizeof(m_key) - 1);
    params->width = width;
    params->height = height;
    params->y_offset = 0;
    return executeWholeImage(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                             offset, range, upload, download);
}

int OpenCLManager::executeOnCPU(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                                int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId,
                                float offset, float range)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    // The radius is scaled by the multiplier, truncated, and kept at 1 or more: radius 10 with
    // multiplier 1.5 gives 15, and radius 0 gives 1.
    int r = static_cast<int>(static_cast<float>(MP_GetKernelRadius(key, params)) * params->unit_kernel_multiplier);
    MP_calcKernelShape(r < 1 ? 1 : r, params);
    return MP_ExecuteKernelOnCPU(key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                                 offset, range);
}
