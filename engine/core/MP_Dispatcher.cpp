#include "engine/core/MP_Dispatcher.h"

#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_KernelTables.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
// Entry being dispatched, for the not-built-yet log; one operator runs at a time.
int g_dispatchIndex = -1;
} // namespace

// Logs each table index at most once; the flag vector is sized lazily under the mutex.
int MP_KernelNotBuiltYet(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    static std::mutex mutex;
    static std::vector<char> logged;
    const int i = g_dispatchIndex;
    if (i < 0 || i >= MP_KernelDispatchTableSize || !MP_UI_GetVerbose())
        return MP_SUCCESS;
    std::lock_guard<std::mutex> lock(mutex);
    logged.resize(static_cast<std::size_t>(MP_KernelDispatchTableSize), 0);
    if (!logged[static_cast<std::size_t>(i)]) {
        logged[static_cast<std::size_t>(i)] = 1;
        printf("MP_ExecuteKernelOnCPU: no driver built yet for %s\r\n", MP_KernelDispatchTable[i].key);
    }
    return MP_SUCCESS;
}

MP_KernelDispatchEntry* MP_FindKernelDispatchEntry(const char* key)
{
    const MP_KernelKeyMatcher match(key);
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i)
        if (match.equals(MP_KernelDispatchTable[i].key))
            return &MP_KernelDispatchTable[i];
    return nullptr;
}

int MP_ExecuteKernelOnCPU(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                          int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId, float offset,
                          float range)
{
    // Progress is stored even when the buffers are null and the call fails.
    MP_CurrentProgressStep = stepId;
    MP_CurrentProgressOffset = offset;
    MP_CurrentProgressRange = range;
    if (!src || !dst)
        return MP_ZEROPOINTER;

    // Keys come from preset, project and add-on files: only an exact key runs a driver, so a
    // prefix such as "MP_calcPixel" or an empty key cannot run a whole family of drivers.
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(key);
    if (!e)
        return MP_SUCCESS;
    const int outer = g_dispatchIndex;
    // The index is the pointer offset into the table, so the third entry gives 2. The outer value
    // is restored afterwards, so a driver that dispatches another operator is named again once
    // that inner call returns.
    g_dispatchIndex = static_cast<int>(e - MP_KernelDispatchTable);
    int result = MP_SUCCESS;
    if (e->driverWithLead)
        result = e->driverWithLead(4, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    else if (e->driver)
        result = e->driver(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    g_dispatchIndex = outer;
    return result;
}

int MP_RunChainedOperator(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                          int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params)
{
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(key);
    if (e && e->driverWithLead)
        return e->driverWithLead(4, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    if (e && e->driver && e->driver != &MP_KernelNotBuiltYet)
        return e->driver(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    // A chain step that is not built yet passes its input on unchanged.
    if (src && dst && src != dst && width > 0 && height > 0 && dstBytesPerPixel > 0)
        std::memcpy(dst, src,
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                        static_cast<std::size_t>(dstBytesPerPixel));
    return MP_SUCCESS;
}

namespace {
// Truncation of a double toward zero, clamped to lo..hi; NaN gives lo.
int truncClamped(double v, int lo, int hi)
{
    // NaN fails every comparison, so it takes this branch.
    if (!(v >= lo))
        return lo;
    if (v >= hi)
        return hi;
    return static_cast<int>(v);
}

// k = 25 falls in the 21..30 band and gives 88 rows.
int rowsForReach(int k)
{
    if (k <= 2) return 128;
    if (k <= 10) return 112;
    if (k <= 20) return 96;
    if (k <= 30) return 88;
    if (k <= 50) return 80;
    if (k <= 70) return 72;
    if (k <= 110) return 64;
    if (k <= 150) return 56;
    if (k <= 250) return 48;
    if (k <= 350) return 40;
    if (k <= 450) return 36;
    return 32;
}
} // namespace

int MP_GetPixelPerKernelPack(const char* key, const MP_Params* params)
{
    // Radius 10 with multiplier 2.5 gives reach 25.
    const float reach = static_cast<float>(MP_GetKernelRadius(key, params)) * params->unit_kernel_multiplier;
    const int k = truncClamped(reach, INT_MIN, INT_MAX);
    int rows = rowsForReach(k);
    // Exponent 1 keeps 88 and exponent 0 halves it to 44; a reach of 2 or less is not scaled.
    if (k > 2)
        rows = truncClamped((params->kernel_exponent + 1.0) * 0.5 * rows, INT_MIN, INT_MAX);
    // Positive work units replace the reach-based count.
    const int units = MP_GetHDKernelWorkUnits(key, params);
    if (units > 0)
        rows = units;
    if (rows < 2)
        rows = 2;
    if (rows > 256)
        rows = 256;
    // Computed in 64 bits and capped at INT_MAX: 88 rows times a limit of 4096 gives 360448.
    const std::int64_t pixels = static_cast<std::int64_t>(rows) * MP_UI_GetMaxPixelPerKernelPack();
    return pixels > INT_MAX ? INT_MAX : static_cast<int>(pixels);
}
